/*
 * Checks what the user types into a grid cell against the cell's kind, and gives the text the cell
 * stores or none. StoredForTyping chooses the check by kind. Numbers, amounts, rates and dates are
 * turned into whole integers, such as paise, ten-thousandths or yyyymmdd. They are compared with
 * the kind's min and max and, except for dates, written back in one fixed form. KindRule and
 * MissingDay give the words shown to the user on a refusal, using the same formatting helpers.
 * SplitDate is shared by ParseDate and MissingDay, so both read a date in the same fixed form.
 */
#include "forms/CellKind.h"

#include <chrono>

#include "forms/Amount.h"
#include "forms/Text.h"

namespace forms {

namespace {

// An empty text counts as all digits; ParseRate relies on this for ".5" and "12.", and
// StoredNumber tests emptiness itself.
bool AllDigits(std::string_view s) {
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// Leading zeros are stripped before the length test, so "-007" becomes "-7" if it is in range, and
// "-0" is stored "0".
std::optional<std::string> StoredNumber(const CellKind& kind, std::string_view typed) {
  bool negative = false;
  std::string_view digits = typed;
  if (!digits.empty() && digits.front() == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  if (digits.empty() || !AllDigits(digits)) return std::nullopt;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 18) return std::nullopt;  // beyond any range a column takes
  // At most 18 digits stay below the int64 limit of about 9.22e18, so this cannot overflow.
  std::int64_t value = 0;
  for (char ch : digits) value = value * 10 + (ch - '0');
  if (negative) value = -value;
  if (value < kind.min || value > kind.max) return std::nullopt;
  return std::to_string(value);
}

// A rate with at most four decimals, in ten-thousandths: "-12.5" is -125000.
std::optional<std::int64_t> ParseRate(std::string_view typed) {
  bool negative = false;
  if (!typed.empty() && typed.front() == '-') {
    negative = true;
    typed.remove_prefix(1);
  }
  const std::size_t dot = typed.find('.');
  const std::string_view whole = typed.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : typed.substr(dot + 1);
  // An empty text, ".", or a lone "-" has no digits and is refused.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // Twelve whole digits times 10^4 is at most 16 digits, so the sum below cannot overflow.
  if (!AllDigits(whole) || !AllDigits(fraction) || fraction.size() > 4 || whole.size() > 12) return std::nullopt;
  std::int64_t value = 0;
  for (char ch : whole) value = value * 10 + (ch - '0');
  // Always four fraction steps: "12.5" gives 12, then 125, 1250, 12500, 125000.
  for (std::size_t i = 0; i < 4; ++i) value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  return negative ? -value : value;
}

std::string FormatRate(std::int64_t value) {
  const bool negative = value < 0;
  // The magnitude is worked unsigned, so the smallest int64 also has one.
  const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
  std::string fraction = std::to_string(magnitude % 10000);
  // Pads the fraction to four digits: 125 becomes "0125", shown "0.0125"; 125000 shows "12.5000".
  fraction.insert(0, 4 - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

// yyyymmdd as dd/mm/yyyy.
std::string FormatYmd(std::int64_t ymd) {
  auto two = [](std::int64_t n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
  std::string year = std::to_string(ymd / 10000);
  // Years below 1000 are padded to four digits; 20050813 shows "13/08/2005".
  year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
  return two(ymd % 100) + "/" + two(ymd / 100 % 100) + "/" + year;
}

}  // namespace

std::string KindRule(const CellKind& kind) {
  switch (kind.type) {
    case CellKind::Type::Any:
      return {};
    case CellKind::Type::Text:
      // Text with maxLength 0 has no limit, so it gives no rule.
      return kind.maxLength > 0 ? "Maximum Length = " + std::to_string(kind.maxLength) + "." : std::string();
    case CellKind::Type::Digits:
      return "Digits only. Maximum Length = " + std::to_string(kind.maxLength) + ".";
    case CellKind::Type::Number:
      return "Should be a whole number from " + std::to_string(kind.min) + " to " + std::to_string(kind.max);
    case CellKind::Type::Amount:
      return "Amount should be from " + FormatPaise(kind.min) + " to " + FormatPaise(kind.max) +
             ", with at most two decimals";
    case CellKind::Type::Date:
      return "Date should be of format DD/MM/YYYY eg 13/08/2005, from " + FormatYmd(kind.min) + " to " +
             FormatYmd(kind.max);
    case CellKind::Type::Rate:
      return "Rate should be from " + FormatRate(kind.min) + " to " + FormatRate(kind.max) +
             ", with at most four decimals";
  }
  // Reached only for a type value outside the enum.
  return {};
}

namespace {

// The day, month and year of a text of the form dd/mm/yyyy, whatever their
// values; none for a text of another form.
struct DateParts {
  int day, month, year;
  // Not always a real date: 31/02/2014 gives 20140231, which MissingDay compares with the range.
  std::int64_t Ymd() const { return std::int64_t(year) * 10000 + month * 100 + day; }
};

std::optional<DateParts> SplitDate(std::string_view text) {
  // The positions are fixed, so "1/2/2014" is refused; each field then has exactly its two or four
  // characters.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  const std::string_view dd = text.substr(0, 2), mm = text.substr(3, 2), yyyy = text.substr(6, 4);
  if (!AllDigits(dd) || !AllDigits(mm) || !AllDigits(yyyy)) return std::nullopt;
  DateParts parts{(dd[0] - '0') * 10 + (dd[1] - '0'), (mm[0] - '0') * 10 + (mm[1] - '0'), 0};
  for (char ch : yyyy) parts.year = parts.year * 10 + (ch - '0');
  return parts;
}

// The number of days of a month from 1 to 12.
int DaysIn(int month, int year) {
  using namespace std::chrono;
  // The month must be 1 to 12, as the callers check first; leap years count, so February 2024
  // gives 29 and February 2023 gives 28.
  const year_month_day_last last{std::chrono::year{year}, month_day_last{std::chrono::month{unsigned(month)}}};
  return int(unsigned(last.day()));
}

}  // namespace

std::optional<std::int64_t> ParseDate(std::string_view text) {
  const std::optional<DateParts> parts = SplitDate(text);
  // Month and day zero are refused here, so DaysIn never sees a month outside 1 to 12.
  if (!parts || parts->month < 1 || parts->month > 12 || parts->day < 1) return std::nullopt;
  if (parts->day > DaysIn(parts->month, parts->year)) return std::nullopt;
  return parts->Ymd();
}

std::string MissingDay(const CellKind& kind, std::string_view typed) {
  if (kind.type != CellKind::Type::Date) return {};
  const std::optional<DateParts> parts = SplitDate(typed);
  if (!parts || parts->month < 1 || parts->month > 12) return {};
  // Day 0 is also missing, so "00/02/2014" in range is told "has no day 0".
  if (parts->day >= 1 && parts->day <= DaysIn(parts->month, parts->year)) return {};
  if (parts->Ymd() < kind.min || parts->Ymd() > kind.max) return {};
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // The year is shown as typed, from the text after the second slash.
  return std::string(typed) + " is not a date: " + kMonths[parts->month - 1] + " " + std::string(typed.substr(6)) +
         " has no day " + std::to_string(parts->day) + ".";
}

std::optional<std::string> StoredForTyping(const CellKind& kind, std::string_view typed) {
  // An empty text passes every kind before any check and clears the cell.
  if (typed.empty()) return std::string();
  switch (kind.type) {
    case CellKind::Type::Any:
      return std::string(typed);
    case CellKind::Type::Text:
      // Length counts characters with Utf8Length, not bytes.
      if (kind.maxLength > 0 && Utf8Length(typed) > std::size_t(kind.maxLength)) return std::nullopt;
      return std::string(typed);
    case CellKind::Type::Digits:
      // A Digits kind with maxLength 0 refuses every non-empty text.
      if (!AllDigits(typed) || typed.size() > std::size_t(kind.maxLength)) return std::nullopt;
      return std::string(typed);
    case CellKind::Type::Number:
      return StoredNumber(kind, typed);
    case CellKind::Type::Amount: {
      const std::optional<std::int64_t> paise = ParsePaise(typed);
      if (!paise || *paise < kind.min || *paise > kind.max) return std::nullopt;
      return FormatPaise(*paise);
    }
    case CellKind::Type::Rate: {
      const std::optional<std::int64_t> rate = ParseRate(typed);
      if (!rate || *rate < kind.min || *rate > kind.max) return std::nullopt;
      return FormatRate(*rate);
    }
    case CellKind::Type::Date: {
      const std::optional<std::int64_t> ymd = ParseDate(typed);
      if (!ymd || *ymd < kind.min || *ymd > kind.max) return std::nullopt;
      // A date is kept as typed, since SplitDate accepts only the fixed dd/mm/yyyy form.
      return std::string(typed);
    }
  }
  // Reached only for a type value outside the enum, which refuses the text.
  return std::nullopt;
}

}  // namespace forms

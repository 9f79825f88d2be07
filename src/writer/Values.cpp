/*
 * Turns grid and box texts into upload-file fields and back. Amounts are read as whole paise and
 * written with two decimals, dates are checked against the calendar and packed as ddmmyyyy, and
 * year texts give a start year or a six-character code. A text that fails these checks throws a
 * forms::RuntimeError carrying error 13, and Describe builds the message from an Origin so that it
 * names the grid, record and column. DateText and WholeText write into the caller's buffer and
 * return a view into it; DateField and Whole copy that view into a string before the buffer goes
 * away.
 */
#include "writer/Values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "forms/CellKind.h"
#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "forms/Text.h"
#include "window/frmKep.h"

namespace kep::writer {

namespace {

// The error number that every type-mismatch failure here carries.
constexpr long kTypeMismatch = 13;

// The 27EQ name is tested before the general sprAnnexure prefix, so that grid is called the
// collectee grid. A grid of any other name is named as it stands.
std::string GridLabel(const forms::Sheet& grid) {
  const std::string& name = grid.Name();
  if (name == "sprChallan") return "the challan grid";
  if (name == "sprSalary") return "the salary grid";
  if (name == "sprAnnexure27EQ") return "the collectee grid";
  if (name.rfind("sprAnnexure", 0) == 0) return "the deductee grid";
  return name;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The value of a digit; above 9 for any other character.
unsigned DigitValue(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned('0'); }

}  // namespace

// Records count from row 3, so a row is shown less two: row 3 is record 1 and row 6 is record 4.
std::string Describe(const Origin& origin) {
  if (origin.grid)
    return fmt::format("{}, record {}, column {}", GridLabel(*origin.grid), origin.row - 2, origin.col);
  if (origin.box) return fmt::format("the box {}", origin.box);
  return {};
}

std::optional<std::int64_t> ParsePaise(std::string_view text) {
  // The usual shape, digits, a point and two decimals ("2500.00"), read at once.
  if (text.size() >= 4 && text.size() <= 18 && text[text.size() - 3] == '.') {
    // Each integer character goes through DigitValue. A blank, a sign or any other non-digit gives
    // more than 9 and sets `other`, which sends the text on to the full reading below. "2500.00"
    // gives 2500 * 100 + 0 * 10 + 0 = 250000.
    std::int64_t value = 0;
    bool other = false;  // a character that is no digit
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
      const unsigned digit = DigitValue(text[i]);
      other |= digit > 9;
      value = value * 10 + digit;
    }
    const unsigned d1 = DigitValue(text[text.size() - 2]), d2 = DigitValue(text[text.size() - 1]);
    if (!(other | (d1 > 9) | (d2 > 9))) return value * 100 + d1 * 10 + d2;
  }
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A seventeenth integer digit refuses the text, so rupees stays below 10^16 and rupees * 100 +
  // paise stays well inside 64 bits.
  std::int64_t rupees = 0;
  std::size_t i = 0, digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    if (digits >= 16) return std::nullopt;  // beyond any amount a statement carries
    rupees = rupees * 10 + (text[i] - '0');
  }
  std::int64_t paise = 0;
  std::size_t decimals = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++decimals) {
      if (decimals >= 2) return std::nullopt;
      paise = paise * 10 + (text[i] - '0');
    }
  }
  // Anything left over, such as a letter, a second point or an inner blank, refuses the text, and
  // so does a text with no digit at all ("", "-", "."). One decimal counts tenths: "1500.5" gives
  // 150000 + 50 = 150050, and "12." gives 1200.
  if (i != text.size() || digits + decimals == 0) return std::nullopt;
  if (decimals == 1) paise *= 10;
  const std::int64_t value = rupees * 100 + paise;
  return negative ? -value : value;
}

std::string FormatPaise(std::int64_t paise) {
  const bool negative = paise < 0;
  // The magnitude is negated in unsigned arithmetic, so the most negative 64-bit value formats
  // too. The 32-character buffer holds the sign, at most 18 rupee digits, the point and two
  // decimals; -5 gives "-0.05".
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(paise) : static_cast<std::uint64_t>(paise);
  char text[32];
  char* end = text;
  if (negative) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, magnitude / 100).ptr;
  const auto cents = static_cast<char>(magnitude % 100);
  *end++ = '.';
  *end++ = static_cast<char>('0' + cents / 10);
  *end++ = static_cast<char>('0' + cents % 10);
  return std::string(text, end);
}

std::int64_t ReadAmount(const forms::Sheet& grid, int row, int col) {
  return ReadAmount(grid.TextView(row, col), grid, row, col);
}

void NotAnAmount(std::string_view text, const forms::Sheet& grid, int row, int col) {
  throw forms::RuntimeError(
      kTypeMismatch,
      fmt::format("Type mismatch: {} holds \"{}\", which is not an amount", Describe(Cell(grid, row, col)), text));
}

std::string DateField(const forms::Sheet& grid, int row, int col) {
  return DateField(grid.TextView(row, col), grid, row, col);
}

// DateText packs the date into this local buffer, and it is copied into the string before the
// buffer goes out of scope.
std::string DateField(std::string_view t, const forms::Sheet& grid, int row, int col) {
  char buffer[8];
  return std::string(DateText(t, buffer, grid, row, col));
}

namespace {

[[noreturn]] void NotADate(std::string_view t, const forms::Sheet& grid, int row, int col) {
  throw forms::RuntimeError(kTypeMismatch, fmt::format("Type mismatch: {} holds \"{}\", which is not a date dd/mm/yyyy",
                                                       Describe(Cell(grid, row, col)), t));
}

}  // namespace

std::string_view DateText(std::string_view t, char (&buffer)[8], const forms::Sheet& grid, int row, int col) {
  if (forms::EmptyDate(t)) return {};
  if (t.size() != 10 || t[2] != '/' || t[5] != '/') NotADate(t, grid, row, col);
  const unsigned d1 = DigitValue(t[0]), d2 = DigitValue(t[1]), m1 = DigitValue(t[3]), m2 = DigitValue(t[4]);
  const unsigned y1 = DigitValue(t[6]), y2 = DigitValue(t[7]), y3 = DigitValue(t[8]), y4 = DigitValue(t[9]);
  if ((d1 > 9) | (d2 > 9) | (m1 > 9) | (m2 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9) | (y4 > 9))
    NotADate(t, grid, row, col);
  const unsigned d = d1 * 10 + d2, m = m1 * 10 + m2, y = y1 * 1000 + y2 * 100 + y3 * 10 + y4;
  // Gregorian leap years apply, so 29/02/2000 passes and 29/02/2100 fails. No range of years is
  // checked here.
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1] + (m == 2 && leap)) NotADate(t, grid, row, col);
  // The slashes are dropped: "07/04/2013" becomes "07042013".
  buffer[0] = t[0];
  buffer[1] = t[1];
  buffer[2] = t[3];
  buffer[3] = t[4];
  std::memcpy(buffer + 4, t.data() + 6, 4);
  return {buffer, 8};
}

// Nothing is trimmed, so a leading blank fails, and whatever follows the four digits is ignored.
int YearNumber(std::string_view yearText) {
  if (yearText.size() < 4 || !IsDigit(yearText[0]) || !IsDigit(yearText[1]) || !IsDigit(yearText[2]) ||
      !IsDigit(yearText[3]))
    throw forms::RuntimeError(kTypeMismatch, fmt::format("Type mismatch: \"{}\" is not a financial year", yearText));
  return (yearText[0] - '0') * 1000 + (yearText[1] - '0') * 100 + (yearText[2] - '0') * 10 + (yearText[3] - '0');
}

int ChosenYear(const frmKep& form) { return YearNumber(form.cboFinYr.Text()); }

// The text is trimmed first. If it has fewer than four characters, substr keeps the whole of it as
// the first part.
std::string YearCode(std::string_view yearText) {
  const std::string t = forms::Trim(yearText);
  return t.substr(0, 4) + t.substr(t.size() >= 2 ? t.size() - 2 : 0);
}

// Half is rounded away from zero before the cast truncates toward zero: 2.5 gives 3, -2.5 gives -3
// and 2.4 gives 2.
std::string_view WholeText(double value, char (&buffer)[24]) {
  const auto whole = static_cast<long long>(value < 0 ? value - 0.5 : value + 0.5);
  return {buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, whole).ptr - buffer)};
}

std::string Whole(double value) {
  char buffer[24];
  return std::string(WholeText(value, buffer));
}

}  // namespace kep::writer

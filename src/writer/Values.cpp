#include "writer/Values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "forms/Text.h"
#include "window/frmKep.h"

namespace kep::writer {

namespace {

constexpr long kTypeMismatch = 13;

std::string GridLabel(const forms::Sheet& grid) {
  const std::string& name = grid.Name();
  if (name == "sprChallan") return "the challan grid";
  if (name == "sprSalary") return "the salary grid";
  if (name.rfind("sprAnnexure", 0) == 0) return "the deductee grid";
  return name;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Describe(const Origin& origin) {
  if (origin.grid)
    return fmt::format("{}, record {}, column {}", GridLabel(*origin.grid), origin.row - 2, origin.col);
  if (origin.box) return fmt::format("the box {}", origin.box);
  return {};
}

std::optional<std::int64_t> ParsePaise(std::string_view text) {
  // The usual shape, digits, a point and two decimals ("2500.00"), read at once.
  if (text.size() >= 4 && text.size() <= 18 && text[text.size() - 3] == '.') {
    std::int64_t value = 0;
    bool digits = true;
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
      digits = digits && IsDigit(text[i]);
      value = value * 10 + (text[i] - '0');
    }
    const char d1 = text[text.size() - 2], d2 = text[text.size() - 1];
    if (digits && IsDigit(d1) && IsDigit(d2)) return value * 100 + (d1 - '0') * 10 + (d2 - '0');
  }
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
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
  if (i != text.size() || digits + decimals == 0) return std::nullopt;
  if (decimals == 1) paise *= 10;
  const std::int64_t value = rupees * 100 + paise;
  return negative ? -value : value;
}

std::string FormatPaise(std::int64_t paise) {
  const bool negative = paise < 0;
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
  if (t.empty()) return {};
  bool shaped = t.size() == 10 && t[2] == '/' && t[5] == '/';
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) shaped = shaped && IsDigit(t[i]);
  if (!shaped) NotADate(t, grid, row, col);
  const int d = (t[0] - '0') * 10 + (t[1] - '0');
  const int m = (t[3] - '0') * 10 + (t[4] - '0');
  const int y = (t[6] - '0') * 1000 + (t[7] - '0') * 100 + (t[8] - '0') * 10 + (t[9] - '0');
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1] + (m == 2 && leap)) NotADate(t, grid, row, col);
  for (std::size_t i = 0, k = 0; i < 10; ++i)
    if (i != 2 && i != 5) buffer[k++] = t[i];
  return {buffer, 8};
}

int YearNumber(std::string_view yearText) {
  if (yearText.size() < 4 || !IsDigit(yearText[0]) || !IsDigit(yearText[1]) || !IsDigit(yearText[2]) ||
      !IsDigit(yearText[3]))
    throw forms::RuntimeError(kTypeMismatch, fmt::format("Type mismatch: \"{}\" is not a financial year", yearText));
  return (yearText[0] - '0') * 1000 + (yearText[1] - '0') * 100 + (yearText[2] - '0') * 10 + (yearText[3] - '0');
}

int ChosenYear(const frmKep& form) { return YearNumber(form.cboFinYr.Text()); }

std::string YearCode(std::string_view yearText) {
  const std::string t = forms::Trim(yearText);
  return t.substr(0, 4) + t.substr(t.size() >= 2 ? t.size() - 2 : 0);
}

std::string_view WholeText(double value, char (&buffer)[24]) {
  const auto whole = static_cast<long long>(value < 0 ? value - 0.5 : value + 0.5);
  return {buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, whole).ptr - buffer)};
}

std::string Whole(double value) {
  char buffer[24];
  return std::string(WholeText(value, buffer));
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace kep::writer

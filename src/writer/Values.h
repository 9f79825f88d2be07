#pragma once
// How the upload file encodes values: amounts as whole paise written "0.00",
// dates as ddmmyyyy, financial years as six digits, and where a field's text
// came from, so that a failure can point the user at the cell or the box.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
}

namespace kep::writer {

// Where a field's text comes from: a grid cell, a box of the particulars page,
// or the writer itself (neither set).
struct Origin {
  const forms::Sheet* grid = nullptr;
  int row = 0;
  int col = 0;
  const char* box = nullptr;
};

inline Origin Cell(const forms::Sheet& grid, int row, int col) { return Origin{&grid, row, col, nullptr}; }
inline Origin Box(const char* name) { return Origin{nullptr, 0, 0, name}; }

// "the deductee grid, record 4, column 15", "the box txtName", or "" for the writer's own values.
std::string Describe(const Origin& origin);

// An amount typed in a cell: optional blanks around, an optional sign, digits
// and at most two decimals ("1500", "1500.5", "-12.00", ".50"). Anything else,
// the empty text included, is not an amount.
std::optional<std::int64_t> ParsePaise(std::string_view text);
// The "0.00" pattern: at least one integer digit, a point, two decimals.
std::string FormatPaise(std::int64_t paise);

// Reads a cell that must hold an amount; fails the write (run-time error 13)
// with a message naming the grid, the record and the column when it does not.
std::int64_t ReadAmount(const forms::Sheet& grid, int row, int col);
// The same for `text`, already read from that cell (a row reader's).
[[noreturn]] void NotAnAmount(std::string_view text, const forms::Sheet& grid, int row, int col);
inline std::int64_t ReadAmount(std::string_view text, const forms::Sheet& grid, int row, int col) {
  if (const auto paise = ParsePaise(text)) return *paise;
  NotAnAmount(text, grid, row, col);
}

// A date cell (dd/mm/yyyy, a real calendar date) as ddmmyyyy; "" for an empty
// cell. Any other text fails the write, naming the cell.
std::string DateField(const forms::Sheet& grid, int row, int col);
std::string DateField(std::string_view text, const forms::Sheet& grid, int row, int col);
// The same, written into `buffer`, which the result points into.
std::string_view DateText(std::string_view text, char (&buffer)[8], const forms::Sheet& grid, int row, int col);

// The number formed by the first four characters of a year's text ("2012-2013"
// gives 2012); a text that does not begin with four digits fails (error 13).
int YearNumber(std::string_view yearText);
// The start year of the financial year chosen now in cboFinYr.
int ChosenYear(const frmKep& form);
// A year shown as "2010-2011" written as six digits: the first four characters
// and the last two ("201011").
std::string YearCode(std::string_view yearText);

// A whole number as plain decimal text (line and batch numbers, counts).
std::string Whole(double value);
// The same, written into `buffer`, which the result points into.
std::string_view WholeText(double value, char (&buffer)[24]);

// `text` without the blanks around it, as the program's Trim.
inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace kep::writer

/*
 * Supplies the pieces the pre-creation checks share: the heading a message quotes, the character
 * tests for the upload file and for a PAN, the search for a row's first unwritable cell, and the
 * box that reports a failure.
 */
#include "create/CheckText.h"

#include "forms/Sheet.h"
#include "forms/Text.h"
#include "window/frmKep.h"

namespace kep::create {

namespace {
constexpr const char* kAllowed =
    " holds \"^\", a line break or another character that cannot be written to the statement file. Only letters, "
    "digits, blanks and the signs of an English keyboard other than \"^\" are allowed.";
}

std::string QuotedHeading(const forms::Sheet& grid, int col) {
  std::string heading;
  // Back-quotes are dropped before the trim, so blanks next to a removed back-quote are trimmed as
  // well.
  for (char c : grid.TextView(forms::Sheet::kHeadingRow, col))
    if (c != '`') heading += c;
  return forms::Trim(heading);
}

bool IsWritableText(std::string_view text) {
  // The bytes are read unsigned, so any byte above 0x7F compares high and fails; 0x20 to 0x7E is
  // blank through "~".
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E || c == '^') return false;
  return true;
}

bool IsPanText(std::string_view pan) {
  // Lower-case letters fail, so "abcde1234f" is refused even though it has ten characters.
  if (pan.size() != 10) return false;
  for (char c : pan)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

int FirstUnwritableColumn(const forms::Sheet& grid, int row) {
  // Columns start at 1, which leaves 0 free to mean that every cell can be written.
  for (int c = 1; c <= grid.MaxCols(); ++c)
    if (!IsWritableText(grid.TextView(row, c))) return c;
  return 0;
}

std::string UnwritableCellMessage(const forms::Sheet& grid, int row, int col, const char* inGrid) {
  return QuotedHeading(grid, col) + " for record number " + std::to_string(RecordNumber(row)) + inGrid + kAllowed;
}

std::string UnwritableBoxMessage(const std::string& boxName) { return boxName + kAllowed; }

void ShowCheckMessage(frmKep& form, const std::string& text, forms::MsgIcon icon) {
  form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, icon, kTitle);
}

}  // namespace kep::create

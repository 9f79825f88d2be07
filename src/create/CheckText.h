#pragma once
// What the pre-creation checks share: the wording of their messages, the
// heading a message quotes, and the test of the characters that the upload
// file can carry.

#include <string>
#include <string_view>

#include "forms/Desktop.h"

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace create {

// The closing phrases that name the grid in a check's message.
inline constexpr const char* kInChallanDetails = " in challan details";
inline constexpr const char* kInAnnexure1Details = " in Annexure I details";
inline constexpr const char* kInAnnexure2Details = " in Annexure II details";

// The heading of `col` as a message quotes it: row 0 of the grid now, every
// back-quote (the rupee sign of amount headings) removed, blanks trimmed.
std::string QuotedHeading(const forms::Sheet& grid, int col);

// The record number a message shows for grid row `row`.
inline int RecordNumber(int row) { return row - 2; }

// Whether the upload file can carry the text: printable ASCII only (blank to
// "~"), without the field separator "^". A line break, a tab, another control
// character or a character outside ASCII cannot be written.
bool IsWritableText(std::string_view text);

// Whether a PAN can go to the statement file: ten capital letters and
// digits. The words that stand in for a PAN ("PANAPPLIED", "PANINVALID",
// "PANNOTAVBL") are such texts.
bool IsPanText(std::string_view pan);

// The first column of `row` (1 to the last) whose text cannot be written; 0
// when every cell can.
int FirstUnwritableColumn(const forms::Sheet& grid, int row);

// The refusal of an unwritable cell: its heading, the record number and the
// grid's closing phrase.
std::string UnwritableCellMessage(const forms::Sheet& grid, int row, int col, const char* inGrid);
// The same for a box of the particulars, named as the user knows it.
std::string UnwritableBoxMessage(const std::string& boxName);

// A check's message: OK only, the given icon, the title "Kep".
void ShowCheckMessage(frmKep& form, const std::string& text, forms::MsgIcon icon = forms::MsgIcon::None);

}  // namespace create

}  // namespace kep

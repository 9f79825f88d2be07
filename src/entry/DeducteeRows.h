#pragma once
// Adding and deleting deductee rows of Annexure I. "Insert Row" appends empty
// rows at the end of the current form's grid (refused while there is no
// challan, and refused whole when more rows are asked for than the grid can
// still take); in a correction each new row reads "Add" and the first insertion
// records the base after which every row is an added one. "Delete Row"
// removes one row by its record number, never one of the imported rows, and
// numbers the rows again without gaps.

#include <optional>
#include <string_view>

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace entry {

// Both grids' Delete Row take whole numbers only: a number with a fractional
// part names no row, so nothing is deleted and the user is told why.
inline constexpr const char* kWholeRowNumberOnly =
    "Please enter a whole row number; a number with a fractional part names no row";

// The whole number a row dialog returned, or none when it has a fractional part.
std::optional<long long> WholeRowNumber(double n);

// How many rows an Add Rows count appends: its whole part, none below 1.
long long RowsToAppend(double count);

// Insert Row adds every row asked for or none: when `count` more rows would
// take `grid` past the most a grid holds (forms::Sheet::kMaxDataRows data
// rows), the user is told how many can still be added, naming the grid by
// `gridName`, and the answer is false. A count that fits, none included,
// passes without a word.
bool RowsFit(frmKep& form, const forms::Sheet& grid, long long count, std::string_view gridName);

// Appends `count` rows (its whole part) to the grid of the form in txtFormNo,
// as Insert Row does after its dialog (the caller runs the lock pass).
void AppendDeductees(frmKep& form, double count);

void cmdInsert2_Click(frmKep& form);
void cmdDelete2_Click(frmKep& form);

}  // namespace entry

}  // namespace kep

#pragma once
// The salary grid's events: the update-mode rules of a correction row, the
// totals of columns 10 and 30, the once-only PAN update and the column tips.
// The formula columns 13, 14, 16, 21, 22, 27 and 31 are kept by the grid
// itself (model/ColumnKinds.h), whoever changes the cells they read.
//
// No exception leaves a handler: an unexpected error ends it with the error
// box.

#include <cstdint>
#include <optional>
#include <string>

namespace forms {
class Sheet;
}
namespace kep {
class frmKep;
}

namespace kep::entry {

// The handlers, as the grid raises them (col, row). Change is also run from
// code by the salary Insert Row of a correction, for column 2 of each new row.
void sprSalary_Change(frmKep& form, int col, int row);
void sprSalary_Click(frmKep& form, int col, int row);
// The tip of a salary column: none where the column keeps the grid's own
// behaviour, "" where the tip is switched off.
std::optional<std::string> SalaryColumnTip(int col);

// The sum in paise of two amount cells of a salary row, an empty cell
// counting 0; none when either holds text that is not an amount.
std::optional<std::int64_t> funSumSalaryCells(const forms::Sheet& grid, int row, int colA, int colB);

}  // namespace kep::entry

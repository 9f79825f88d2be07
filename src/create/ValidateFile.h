#pragma once
// The checks run before a statement file is written. Each shows its own
// message at the first failure and returns false; true means the statement
// may be written. An unexpected error inside a check shows the error trap's
// message and also returns false, so that Create File stops.

#include <cstddef>
#include <string>
#include <vector>

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace basValidateFile {

// The whole statement, in a fixed order: the particulars, then the challans,
// the current form's deductees and (Form 24Q, Q4) the salary rows, then for a
// correction the receipt numbers and the last TAN, and last the quarter. A
// failed particulars field makes tab 1 current and takes the focus; a failed
// grid check makes its tab current and leaves the focus alone.
bool funValidateStatement(frmKep& form);

// The challan grid. Its empty rows at the bottom are not checked (the writers
// leave out the same rows: entry/BlankRows.h).
bool funValidateChallans(frmKep& form);
// The deductee grid of the form chosen on the start screen; for a regular
// statement it ends with the deductee serial check.
bool funValidateDeductees(frmKep& form);
// The salary grid. Its empty rows at the bottom are not checked (the writer
// leaves out the same rows: entry/BlankRows.h).
bool funValidateSalary(frmKep& form);

// Under each challan, the deductee rows' serials (column 11, in grid order)
// must rise and end at the number of rows booked under that challan.
bool funCheckDeducteeSerials(frmKep& form, const forms::Sheet& grid);
// Whether each entry is at least the one before it.
bool funIsAscending(const std::vector<double>& list, std::size_t n);
// Whether no two neighbouring entries are equal.
bool funHasNoDuplicate(const std::vector<double>& list, std::size_t n);

}  // namespace basValidateFile

}  // namespace kep

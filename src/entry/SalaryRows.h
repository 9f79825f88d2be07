#pragma once
// Adding and deleting salary rows of Annexure II (Form 24Q only). New rows go
// at the end with the four Chapter VI-A deductions preset to "0.00"; the
// serial numbers in column 1 are record numbers in a regular statement, and in
// a correction prepared from a consolidated file the added rows ("Add") count
// on from the salary base the import stored (row 1, column 34). The base is
// checked before anything changes: a missing or broken base refuses the
// command and leaves the grid as it was, and so does a count of more rows
// than the grid can still take.

namespace kep {

class frmKep;

namespace entry {

inline constexpr const char* kBadSalaryBase =
    "The first serial number for added salary rows, stored by the import, is missing or not a whole "
    "number. Salary rows cannot be added or deleted in this correction.";

void cmdInsert3_Click(frmKep& form);
void cmdDelete3_Click(frmKep& form);

}  // namespace entry

}  // namespace kep

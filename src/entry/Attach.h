#pragma once
// The handlers this folder connects to the main window's controls; the
// window is composed in app/KepWindow.cpp.

namespace kep {
class frmKep;
}

namespace kep::entry {
// The particulars page: key filters and leaving checks, the category,
// ministry, update-details and regular-statement rules, focus positions.
void AttachParticulars(frmKep& form);
// The challan grid's events.
void AttachChallanGrid(frmKep& form);
// The four deductee grids' events.
void AttachDeducteeGrids(frmKep& form);
// The salary grid's events.
void AttachSalaryGrid(frmKep& form);
// "Insert Row" and "Delete Row" of the Challan tab.
void AttachChallanRows(frmKep& form);
// "Insert Row" and "Delete Row" of Annexure I (deductees) and Annexure II
// (salaries).
void AttachDeducteeRows(frmKep& form);
void AttachSalaryRows(frmKep& form);
}  // namespace kep::entry

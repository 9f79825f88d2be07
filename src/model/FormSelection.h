#pragma once
// Choosing the form number lays the window out for that form. The handler of
// cboform is connected by kep::model::AttachFormSelection (model/Attach.h).

namespace kep {

class frmKep;

namespace basGlobalFunctions {

// Row 2 of challan columns 1 to 23 reads 1 to 23.
void prcNumberChallanColumns(frmKep& form);

// Each form's heading routine: the Form tab's deductor or collector wording,
// the challan grid's form-dependent headings and notes, and the heading rows of
// the form's own deductee grid (24Q also the salary grid's printed numbers).
// An unexpected error ends the routine with the bare "<number>:<description>"
// message; what was written before it stays.
void prcSetHeadings24Q(frmKep& form);
void prcSetHeadings26Q(frmKep& form);
void prcSetHeadings27Q(frmKep& form);
void prcSetHeadings27EQ(frmKep& form);

}  // namespace basGlobalFunctions

}  // namespace kep

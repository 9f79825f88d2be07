#pragma once
// Filling a deductee row from its challan. The caller has made deducteeRow the
// addressed row of the form's deductee grid; the routine finds the challan by
// the row's column-1 serial (challanRow when none matches), copies the
// challan's particulars and amounts into the row and, except for Form 27EQ,
// sets the row's reason list. False after its own message when it failed.
// Defined with the deductee grids' rules.

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

bool funFillDeducteeFromChallanRow24Q(frmKep& form, long deducteeRow, long challanRow);
bool funFillDeducteeFromChallanRow26Q(frmKep& form, long deducteeRow, long challanRow);
bool funFillDeducteeFromChallanRow27Q(frmKep& form, long deducteeRow, long challanRow);
bool funFillDeducteeFromChallanRow27EQ(frmKep& form, long deducteeRow, long challanRow);

}  // namespace kep::basGlobalFunctions

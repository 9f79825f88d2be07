#pragma once
// Fixed column lists of the correction edit rules.

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The deductee columns that a row deducted at a higher rate may not change.
void prcInitHigherRateColumns(frmKep& form);
// The challan columns locked on an "Update" row of an imported challan, by
// booking status (P; M or O).
void prcInitChallanLockColumns(frmKep& form);

}  // namespace kep::basGlobalFunctions

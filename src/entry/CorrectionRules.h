#pragma once
// Fixed column lists of the correction edit rules.

#include <vector>

namespace forms {
class Sheet;
}
namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The deductee columns that a row deducted at a higher rate may not change.
void prcInitHigherRateColumns(frmKep& form);
// The challan columns locked on an "Update" row of an imported challan, by
// booking status (P; M or O).
void prcInitChallanLockColumns(frmKep& form);

// Locks (lock true) or opens the listed columns of every "Update" row whose
// remark (remarkCol) marks a higher rate and whose PAN (panCol) fails the PAN
// structure test. The pass itself comes with the deductee grids' correction
// rules; until then it changes nothing.
void prcApplyHigherRateLocks(frmKep& form, bool lock, int remarkCol, forms::Sheet& grid, int panCol,
                             const std::vector<int>& columns);

}  // namespace kep::basGlobalFunctions

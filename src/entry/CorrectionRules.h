#pragma once
// The correction edit rules: the fixed column lists they work on and the rules
// of a booked challan (an imported challan that the tax network has booked and
// the user has marked "Update").

#include <string_view>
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

// True for a booked challan update: `status` (the challan's booking status,
// column 33) is "P", "M" or "O" and column 2 of `row` of `grid` reads
// "Update". Leaves the grid's addressed cell on column 2 of that row.
bool funIsBookedChallanUpdate(frmKep& form, std::string_view status, int row, forms::Sheet& grid);

// Sets the lock (never the colour) of the columns a booked challan keeps in
// challan row `row` of sprChallan: the provisionally booked list for status
// "P", the matched/overbooked list for any other status. Three columns follow
// the year: the cheque number only before 2013-14, the minor head only from
// 2013-14, the fee only from 2012-13; with no year chosen all three stay as
// they are. Unlocking (locked false) touches only a row whose mode reads "Add"
// or "Update": an imported row the user has not marked keeps its locks, so it
// takes no edit that the correction file would leave out.
void prcLockBookedChallanColumns(frmKep& form, bool locked, int row);
// The booked-challan message for the challan grid's addressed row.
void prcMsgBookedChallanUpdate(frmKep& form);

// The PAN of a row may be updated once: locks column `panCol` of the grid's
// addressed row when its PAN counter (column `counterCol`) is above 1 and
// opens it otherwise. An empty counter is written as 0. A counter that is
// not a whole number (a damaged import) keeps the PAN locked and says so.
void prcLockByCounter(frmKep& form, forms::Sheet& grid, int counterCol, int panCol);
// A click on a PAN: from the first data row on, a row in mode "PAN Update"
// or "Update" (column `modeCol`) whose PAN counter is above 1 gets its PAN
// locked and the once-only message. Returns true when it refused.
bool prcCheckPanUpdateOnce(frmKep& form, forms::Sheet& grid, int row, int modeCol, int counterCol, int panCol);

}  // namespace kep::basGlobalFunctions

namespace kep {

// The locks of a deductee row added to a correction, one procedure per form,
// run for column 2 and the new row once the row reads "Add". They come with
// the deductee grids' correction rules; until then they change nothing.
void prcApplyDeducteeRowMode24Q(frmKep& form, int col, int row);
void prcApplyDeducteeRowMode26Q(frmKep& form, int col, int row);
void prcApplyDeducteeRowMode27Q(frmKep& form, int col, int row);
void prcApplyDeducteeRowMode27EQ(frmKep& form, int col, int row);

// Numbers the added rows of each challan in `deducteeGrid` on from the
// challan's next serial. Comes with the deductee grids' correction rules;
// until then it changes nothing.
void funArrangeSerialNo(frmKep& form, forms::Sheet& deducteeGrid);

}  // namespace kep

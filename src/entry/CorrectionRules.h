#pragma once
// The correction edit rules of the grids: which cells of a challan, deductee
// or salary row a correction may still change, and the column lists they work
// on. A correction changes records of an earlier statement, and the tax
// network fixes what each kind of record may change:
//
// - a deductee row of Form 24Q, 26Q or 27Q in mode "Update" whose remark is
//   "C" (deducted at a higher rate) and whose PAN fails the PAN structure test
//   may change only its PAN, date of payment and amount paid; the remark "C"
//   of an "Update" row never changes, and a row with remark "C" is never
//   deleted;
// - an imported challan booked by the tax network ("P", "M" or "O") that is
//   marked "Update" keeps its amounts and, when matched or overbooked, its
//   bank particulars;
// - a PAN that has been updated before (PAN counter above 1) is not updated
//   again;
// - an imported deductee row marked "Update" stays under its challan;
// - added deductee rows are numbered within their challan on from the
//   challan's next serial.
//
// Every rule changes only the lock of a cell, never its colour; the only texts
// written are an empty PAN counter made "0", an empty next serial made "1",
// and the serials of added rows.

#include <string_view>
#include <vector>

#include "entry/ChallanGrid.h"

namespace forms {
class Sheet;
}
namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// ---- column lists, filled once at start-up

// The deductee columns that a row deducted at a higher rate may not change.
void prcInitHigherRateColumns(frmKep& form);
// The challan columns locked on an "Update" row of an imported challan, by
// booking status (P; M or O).
void prcInitChallanLockColumns(frmKep& form);

// ---- PAN structure

// True for ten characters: five capital letters, four digits, a capital
// letter, with the fourth one of A B C E F G H J L P T. The words that stand
// in for a PAN ("PANNOTAVBL" and the like) fail.
bool funIsValidPAN(std::string_view pan);

// ---- rows deducted at a higher rate

// True for a row of `grid` in mode "Update" (column 2) whose remark (column
// remarkCol) is "C" and whose PAN (column panCol) fails funIsValidPAN.
bool funIsHigherRateUpdateRow(frmKep& form, int remarkCol, int row, forms::Sheet& grid, int panCol);
// "For tax deducted/collected at higher rate, update is allowed only for PAN,
// Date of Payment and Amount of Payment".
void prcMsgHigherRateUpdate(frmKep& form);
// Sets the lock of the higher-rate columns of `row` in the grid of the form
// in gstrFormNo (24Q, 26Q or 27Q; any other form: nothing). For 26Q from
// 2013-14 the book-entry column stays locked whatever `locked` is.
void prcLockHigherRateColumns(frmKep& form, bool locked, int row);
// The same over every "Update" row of `grid`: with `lock` on only the rows
// with remark "C" and a PAN that fails the test are locked; with it off every
// "Update" row is opened.
void prcApplyHigherRateLocks(frmKep& form, bool lock, int remarkCol, forms::Sheet& grid, int panCol,
                             const std::vector<int>& columns);
// Locks the remark of an "Update" row whose remark is "C", whatever its PAN.
void prcLockHigherRateRemark(frmKep& form, int remarkCol, int row, forms::Sheet& grid);
// A click on such a remark: "Update not allowed for Remarks in case of Tax
// deducted/collected at higher rate." Nothing for the heading rows.
void prcMsgHigherRateRemark(frmKep& form, forms::Sheet& grid, int row, int modeCol, int remarkCol);
// True, after its message (title "Kep 3.8"), when `row` is marked "Delete"
// and its remark is "C": such a row may not be deleted. The Create File
// checks stop there.
bool funRefuseHigherRateDelete(frmKep& form, int remarkCol, int row, forms::Sheet& grid);

// ---- the challan of an imported deductee row

// Locks column 1 (the challan serial) of an "Update" row: an imported row
// cannot be moved to another challan. Other modes leave it as it is.
void prcLockUpdateRowKey(frmKep& form, int row, forms::Sheet& grid);

// ---- booked challans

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

// ---- PAN updated once

// The PAN of a row may be updated once: locks column `panCol` of the grid's
// addressed row when its PAN counter (column `counterCol`) is above 1 and
// opens it otherwise. An empty counter is written as 0. A counter that is
// not a whole number (a damaged import) keeps the PAN locked and says so,
// unless `tell` is false (a pick whose Change, which tells, follows).
void prcLockByCounter(frmKep& form, forms::Sheet& grid, int counterCol, int panCol, bool tell = true);
// A click on a PAN: from the first data row on, a row in mode "PAN Update"
// or "Update" (column `modeCol`) whose PAN counter is above 1 gets its PAN
// locked and the once-only message. Returns true when it refused.
bool prcCheckPanUpdateOnce(frmKep& form, forms::Sheet& grid, int row, int modeCol, int counterCol, int panCol);

}  // namespace kep::basGlobalFunctions

namespace kep {

// ---- deductee rows of a correction

// The locks of a deductee row added to a correction, one procedure per form,
// run by Insert Row for column 2 and the new row once the row reads "Add":
// the row opens, its serial (column 11) and the form's hidden columns lock.
// The 26Q and 27EQ ones end with the cell-lock pass over all grids.
void prcApplyDeducteeRowMode24Q(frmKep& form, int col, int row);
void prcApplyDeducteeRowMode26Q(frmKep& form, int col, int row);
void prcApplyDeducteeRowMode27Q(frmKep& form, int col, int row);
void prcApplyDeducteeRowMode27EQ(frmKep& form, int col, int row);
// The same for the grid of `formNo`, with the cell-lock pass of 26Q and 27EQ
// run or skipped: Insert Row skips it for each new row and runs it once after
// the last (the locks come out the same).
void prcApplyDeducteeRowMode(frmKep& form, std::string_view formNo, int col, int row, entry::LockPass pass);

// The mode rules of a deductee row in a correction, for the grid of `formNo`
// ("24Q", "26Q", "27Q" or "27EQ"); each does nothing in a regular statement
// or while column 2 of the row is empty.
//
// After a pick in column 2 (the grid's ComboSelChange): the row opens;
// "PAN Update" locks it all but the mode and the PAN (24Q opens the PAN, the
// other forms let the PAN counter decide); "Update" in 26Q, 27Q and 27EQ lets
// the counter decide the PAN (an unreadable counter is told of by the Change
// that follows); the hidden columns lock (24Q also column 11);
// 24Q, 26Q and 27Q then set gstrFormNo to their form and apply the
// higher-rate lock.
void prcApplyDeducteeModePick(frmKep& form, std::string_view formNo, int row);
// When column 2 is left (the grid's Change): the row opens; "PAN Update"
// locks it all but the mode and a PAN the counter allows; "Add" and "Update"
// lock the copied, computed and earlier-statement columns (6 and the
// certificate before 2013-14, 27 before 2010-11), the higher-rate columns of
// a higher-rate row and its remark "C", and a PAN updated before; the hidden
// columns lock in every mode.
void prcApplyDeducteeModeChange(frmKep& form, std::string_view formNo, int row);

// ---- numbering of added deductee rows

// Numbers the added rows ("Add") of each challan in `deducteeGrid` on from
// the challan's next serial (challan column 31; empty becomes "1"), in grid
// order, and locks their serial. Nothing while the grid has no data row or
// its addressed cell reports no chosen list item (the grid events call it
// with the mode cell addressed).
void funArrangeSerialNo(frmKep& form, forms::Sheet& deducteeGrid);
// The numbering itself, without the guard: Delete Row runs it so that the
// remaining added rows close up at once. A next serial that is not a whole
// number leaves that challan's rows as they are and says so, once.
void prcNumberAddedDeductees(frmKep& form, forms::Sheet& deducteeGrid);

}  // namespace kep

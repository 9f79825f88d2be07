// The revised-return box says which kind of statement is in the window; every
// change of its text switches the particulars and the six grids between the
// regular and the correction lock pattern. Only lock flags change, never a
// cell's colour. The heading rows and the row-header column stay locked in both
// patterns: "every cell" means the data cells. The exceptions: the
// receipt-number boxes turn grey while locked, and the grids' update-mode
// column is grey while locked and white while the user picks in it.

#include <exception>
#include <initializer_list>

#include "window/ErrorTrap.h"
#include "app/Attach.h"
#include "window/frmKep.h"
#include "entry/CellLocks.h"
#include "entry/DeductorFields.h"
#include "model/Columns.h"

namespace kep::app {

namespace {

using forms::Sheet;

// Column 2 of every grid holds the row's update mode in a correction.
constexpr int kUpdateModeCol = col::deductee::DeducteeUpdateMode;
static_assert(kUpdateModeCol == col::challan::ChallanUpdateMode && kUpdateModeCol == col::salary::SalaryUpdateMode);

void LockHeadings(Sheet& grid, int col) {
  for (int row = Sheet::kHeadingRow; row < Sheet::kFirstDataRow; ++row) grid.SetLock(row, col, true);
}

// Every data cell takes `locked`; the heading rows and column 0 are locked.
// The columns are set all at once, in one walk over the rows.
void LockDataCells(Sheet& grid, bool locked) {
  grid.SetColumnLock(Sheet::kAll, locked);
  grid.SetColumnLock(0, true);
  if (!locked)
    for (int col = 1; col <= grid.MaxCols(); ++col) LockHeadings(grid, col);
}

// The data cells of one column take `locked`, whatever single cells held.
void LockDataColumn(Sheet& grid, int col, bool locked) {
  grid.SetColumnLock(col, locked);
  if (!locked) LockHeadings(grid, col);
}

void ApplyRegularLocks(frmKep& form) {
  basGlobalFunctions::prcUnlockDeductorFields(form);
  basGlobalFunctions::prcLockReceiptNumbers(form);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.txtLastTaxDedAcc, &form.cboUpdateDet})
    c->SetLocked(true);
  for (Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                      &form.sprAnnexure27EQ, &form.sprSalary}) {
    LockDataCells(*grid, false);
    LockDataColumn(*grid, kUpdateModeCol, true);
  }
  for (Sheet* grid : {&form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q, &form.sprAnnexure27EQ,
                      &form.sprChallan, &form.sprSalary})
    grid->SetEnabled(true);
  for (forms::CommandButton* b :
       {&form.cmdInsert1, &form.cmdInsert2, &form.cmdInsert3, &form.cmdDelete1, &form.cmdDelete2, &form.cmdDelete3})
    b->SetEnabled(true);
}

void ApplyCorrectionLocks(frmKep& form) {
  if (form.state.statement.gblnOldFormat) {
    basGlobalFunctions::prcUnlockDeductorFields(form);
  } else {
    basGlobalFunctions::prcLockDeductorFields(form);
  }
  form.txtLastTaxDedAcc.SetLocked(true);
  LockDataCells(form.sprChallan, true);
  LockDataColumn(form.sprChallan, kUpdateModeCol, false);
  for (Sheet* grid : {&form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q, &form.sprAnnexure27EQ}) {
    // An opened working file brought its own locks; only the mode column opens.
    if (!form.state.statement.gblnStatementOpened) LockDataCells(*grid, true);
    LockDataColumn(*grid, kUpdateModeCol, false);
  }
  LockDataCells(form.sprSalary, true);
  LockDataColumn(form.sprSalary, kUpdateModeCol, false);
  form.cboUpdateDet.SetLocked(false);
}

void OnRevisedReturnChanged(frmKep& form) {
  try {
    if (form.txtRevisedRet.Text() == "No") {
      ApplyRegularLocks(form);
    } else {
      ApplyCorrectionLocks(form);
    }
    basGlobalFunctions::prcColourUpdateModeColumns(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachRevisedReturnLocks(frmKep& form) {
  form.txtRevisedRet.Change.Connect([&form] { OnRevisedReturnChanged(form); });
}

}  // namespace kep::app

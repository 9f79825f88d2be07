// What ends every import: the imported rows are counted (Delete Row refuses
// them; a correction marks them "Delete" instead), and the columns an
// imported deductee row may not change in a correction are locked.

#include <exception>

#include "import/Import.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

namespace {

namespace d = col::deductee;

// The columns locked on every imported row of the Form 26Q, 27Q and 27EQ
// grids, in the order they are locked: the row header, the particulars
// copied from the challan, the PAN and the totals as imported.
constexpr int kFixedLocks[] = {0,  d::BsrCode, d::DateOfDeposit, d::TransferVoucherNo, d::SectionCode,
                               d::TdsToAllocate, d::InterestToAllocate, d::OthersToAllocate, d::AllocationTotal,
                               d::LastDeducteePan, d::TotalTaxDeducted, d::LastTotalTaxDeducted,
                               d::LastTotalTaxDeposited};
// The adjustment remark is locked and greyed too before 2010-11.
constexpr int kRemarkCol = col::ann26q::AdjustmentRemark;

}  // namespace

void prcCountImportedRows(frmKep& form) {
  try {
    KepState& s = form.state;
    s.imported.gdblImportedChallans = form.sprChallan.MaxRows() - 2;
    s.imported.gdblImportedSalaries = form.sprSalary.MaxRows() - 2;
    const std::string& formNo = form.cboform.Text();
    forms::Sheet* grid = formNo == "24Q" || formNo == "26Q" || formNo == "27Q" ? form.AnnexureOf(formNo)
                                                                             : &form.sprAnnexure27EQ;
    s.imported.gdblImportedDeductees = grid->MaxRows() - 2;
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
  }
}

void prcLockImportedColumns(frmKep& form) {
  try {
    const std::string& formNo = form.txtFormNo.Text();
    if (formNo != "26Q" && formNo != "27Q" && formNo != "27EQ") return;
    forms::Sheet& grid = *form.AnnexureOf(formNo);
    const bool before2010 = !model::YearChosen(form) || model::ChosenStartYear(form) < 2010;
    for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
      for (int c : kFixedLocks) grid.SetLock(r, c, true);
      if (before2010) {
        grid.SetLock(r, kRemarkCol, true);
        grid.SetBackColor(r, kRemarkCol, forms::colours::LockedCell);
      }
    }
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
  }
}

}  // namespace kep::basGlobalFunctions

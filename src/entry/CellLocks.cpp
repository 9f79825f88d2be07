#include "entry/CellLocks.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "entry/CorrectionRules.h"
#include "model/Columns.h"
#include "model/YearCells.h"
#include "model/YearChoice.h"

namespace kep::basGlobalFunctions {

namespace {

using forms::Sheet;
namespace cc = col::challan;
namespace d = col::deductee;
namespace sal = col::salary;

constexpr std::string_view kAdd = "Add";
constexpr std::string_view kUpdate = "Update";

// Columns locked in every data row, whatever the year; their colour is the
// grid's own (grey in the designs, except salary column 1, which stays white).
constexpr int kChallanFixed[] = {cc::LastTotalTaxDeposited, cc::TotalTaxDeposited, cc::LastBsrCode,
                                 cc::LastDateOfDeposit, cc::LastTransferVoucherNo};
// The deductee section code is locked too, but the year rule opens it again
// from 2013-14 (DeducteeRow).
constexpr int kDeducteeFixed[] = {0,
                                  d::BsrCode,
                                  d::DateOfDeposit,
                                  d::TransferVoucherNo,
                                  d::TdsToAllocate,
                                  d::InterestToAllocate,
                                  d::OthersToAllocate,
                                  d::AllocationTotal,
                                  d::LastDeducteePan,
                                  d::TotalTaxDeducted,
                                  d::LastTotalTaxDeducted,
                                  d::LastTotalTaxDeposited};
constexpr int kSalaryFixedFirst[] = {sal::SalarySerialNo, sal::TotalDeduction16, sal::SalaryIncome,
                                     sal::GrossTotalIncome};
constexpr int kSalaryFixedLast[] = {sal::TotalChapterVIA, sal::TotalTaxableIncome, sal::TaxPayableAfterRelief,
                                    sal::LastGrossTotalIncome, sal::TaxShortfall};

// Column 27 of the 26Q, 27Q and 27EQ grids: the adjustment remark.
constexpr int kRemarkCol = col::ann26q::AdjustmentRemark;
static_assert(kRemarkCol == col::ann27q::AdjustmentRemark && kRemarkCol == col::ann27eq::AdjustmentRemark);

template <std::size_t N>
void LockCells(Sheet& grid, int row, const int (&cols)[N]) {
  for (int c : cols) grid.SetLock(row, c, true);
}

// Locks the listed columns in every data row at once: the lock becomes the
// column's own, so that no row keeps a copy of it (the first pass over a
// large statement would otherwise store one per cell). The heading rows keep
// the locks they had, and a pass that changes none tells no heading changed:
// the grid's view then fits no column again.
template <std::size_t N>
void LockColumns(Sheet& grid, const int (&cols)[N]) {
  for (int c : cols) grid.SetDataRowsLock(c, true);
}

bool AddOrUpdate(std::string_view mode) { return mode == kAdd || mode == kUpdate; }

// What the deductee grid of the statement's form needs of the pass.
struct DeducteeGrid {
  Sheet* grid = nullptr;
  void (*enableFields)(frmKep&, bool) = nullptr;
  // Column 27 with no year or one before 2010-11: 26Q empties it, 27Q and
  // 27EQ keep its text; 24Q has no such column (its 27 is a hidden copy).
  bool hasRemark = false;
  bool emptiesRemark = false;
};

DeducteeGrid DeducteeGridOf(frmKep& form) {
  const std::string& formNo = form.txtFormNo.Text();
  if (formNo == "24Q") return {&form.sprAnnexure24Q, prcEnableFields24Q, false, false};
  if (formNo == "26Q") return {&form.sprAnnexure26Q, prcEnableFields26Q, true, true};
  if (formNo == "27Q") return {&form.sprAnnexure27Q, prcEnableFields27Q, true, false};
  if (formNo == "27EQ") return {&form.sprAnnexure27EQ, prcEnableFields27EQ, true, false};
  return {};
}

// One run of the pass: what it reads once, and whether a row needed the year
// that is not there.
class CellLockPass {
 public:
  explicit CellLockPass(frmKep& form) : form_(form), cons_(form.state.statement.gblnConsImported) {
    year_ = model::ChosenStartYear(form);
    // The before-2010 test, and "no year" as the remark column reads it.
    remarkClosed_ = (year_ > 0 && year_ < 2010) || !model::YearChosen(form);
  }

  // The fixed locks of every data row of the three grids, column by column;
  // the row steps then leave them out.
  void LockFixedColumns(const DeducteeGrid& dg) {
    LockColumns(form_.sprChallan, kChallanFixed);
    if (dg.grid) LockColumns(*dg.grid, kDeducteeFixed);
    LockColumns(form_.sprSalary, kSalaryFixedFirst);
    LockColumns(form_.sprSalary, kSalaryFixedLast);
    fixedByColumn_ = true;
  }

  // The heading row of the challan grid is never typed into.
  void LockChallanHeadings() {
    Sheet& g = form_.sprChallan;
    for (int c = 0; c <= g.MaxCols(); ++c) g.SetLock(Sheet::kHeadingRow, c, true);
  }

  void ChallanRow(int r) {
    Sheet& g = form_.sprChallan;
    if (!fixedByColumn_) LockCells(g, r, kChallanFixed);
    if (cons_ && !AddOrUpdate(g.TextView(r, cc::ChallanUpdateMode))) return;
    if (!HaveYear()) return;
    bool fee = year_ >= 2012;
    // A booked challan that is being updated keeps its fee, locked.
    if (cons_ && funIsBookedChallanUpdate(form_, g.TextView(r, cc::BookingStatus), r, g)) fee = false;
    g.SetRow(r);
    prcEnableChallanFee(form_, fee);
    prcEnableChallanMinorHead(form_, year_ >= 2013, g.TextView(r, cc::BookEntry));
  }

  void DeducteeRow(const DeducteeGrid& dg, int r) {
    Sheet& g = *dg.grid;
    if (!fixedByColumn_) LockCells(g, r, kDeducteeFixed);
    if (dg.hasRemark && remarkClosed_) {
      g.SetLock(r, kRemarkCol, true);
      g.SetBackColor(r, kRemarkCol, forms::colours::LockedCell);
      if (dg.emptiesRemark) g.SetText(r, kRemarkCol, "");
    }
    // The section code is locked here unless the year rule below settles it
    // (it closes it before 2013-14 and opens it from then on).
    if ((cons_ && !AddOrUpdate(g.TextView(r, d::DeducteeUpdateMode))) || !HaveYear()) {
      g.SetLock(r, d::SectionCode, true);
      return;
    }
    g.SetRow(r);
    dg.enableFields(form_, year_ >= 2013);
  }

  void SalaryRow(int r) {
    Sheet& g = form_.sprSalary;
    if (!fixedByColumn_) LockCells(g, r, kSalaryFixedFirst);
    // 80CCF is claimed for 2010-11 and 2011-12 only, 80CCG from 2012-13 on;
    // the column that does not apply is closed, the other left as it is.
    // Decided from the year itself, so a flag left from another statement
    // cannot open the wrong one.
    if (year_ < 2010) {
      CloseCells(g, r, {sal::Deduction80CCF, sal::Deduction80CCG});
    } else if (year_ <= 2011) {
      CloseCells(g, r, {sal::Deduction80CCG});
    } else {
      CloseCells(g, r, {sal::Deduction80CCF});
    }
    if (!fixedByColumn_) LockCells(g, r, kSalaryFixedLast);
    if (cons_ && g.TextView(r, sal::SalaryUpdateMode) != kAdd) return;
    if (!HaveYear()) return;
    g.SetRow(r);
    prcEnableFieldsSalary(form_, year_ >= 2013);
  }

  // One message when a row needed a year and none is chosen.
  void ReportMissingYear() {
    if (!yearMissing_) return;
    form_.desktop().MsgBox("Please select financial year", forms::MsgButtons::OkOnly, forms::MsgIcon::Critical,
                           kTitle);
  }

 private:
  bool HaveYear() {
    if (year_ > 0) return true;
    yearMissing_ = true;
    return false;
  }

  static void CloseCells(Sheet& g, int r, std::initializer_list<int> cols) {
    for (int c : cols) {
      g.SetLock(r, c, true);
      g.SetBackColor(r, c, forms::colours::LockedCell);
    }
  }

  frmKep& form_;
  const bool cons_;
  int year_ = 0;  // the start year of cboFinYr; 0 for none ("Select", an empty box)
  bool remarkClosed_ = false;
  bool yearMissing_ = false;
  bool fixedByColumn_ = false;
};

}  // namespace

std::vector<int> funColumnsLockedInEveryRow(frmKep& form, const forms::Sheet& grid) {
  std::vector<int> cols;
  auto add = [&cols](const auto& list) { cols.insert(cols.end(), std::begin(list), std::end(list)); };
  if (&grid == &form.sprChallan) add(kChallanFixed);
  if (&grid == DeducteeGridOf(form).grid) add(kDeducteeFixed);
  if (&grid == &form.sprSalary) {
    add(kSalaryFixedFirst);
    add(kSalaryFixedLast);
  }
  std::sort(cols.begin(), cols.end());
  return cols;
}

void prcColourUpdateModeColumns(frmKep& form) {
  constexpr int kModeCol = d::DeducteeUpdateMode;
  static_assert(kModeCol == cc::ChallanUpdateMode && kModeCol == sal::SalaryUpdateMode);
  const forms::Colour colour = form.txtRevisedRet.Text() == "Yes" ? forms::colours::White : forms::colours::LockedCell;
  for (Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                      &form.sprAnnexure27EQ, &form.sprSalary})
    if (grid->ColumnBackColor(kModeCol) != colour) grid->SetColumnBackColor(kModeCol, colour);
}

void prcLockGridCells(frmKep& form) {
  try {
    prcColourUpdateModeColumns(form);
    CellLockPass pass(form);
    const DeducteeGrid dg = DeducteeGridOf(form);
    {
      model::RedrawOff quietChallans(form.sprChallan);
      model::RedrawOff quietSalaries(form.sprSalary);
      std::optional<model::RedrawOff> quietDeductees;
      if (dg.grid) quietDeductees.emplace(*dg.grid);

      pass.LockChallanHeadings();
      pass.LockFixedColumns(dg);
      for (int r = Sheet::kFirstDataRow, last = form.sprChallan.MaxRows(); r <= last; ++r) pass.ChallanRow(r);
      if (dg.grid)
        for (int r = Sheet::kFirstDataRow, last = dg.grid->MaxRows(); r <= last; ++r) pass.DeducteeRow(dg, r);
      for (int r = Sheet::kFirstDataRow, last = form.sprSalary.MaxRows(); r <= last; ++r) pass.SalaryRow(r);
    }
    pass.ReportMissingYear();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void prcLockDeducteeRowCells(frmKep& form, forms::Sheet& grid, int row) {
  try {
    const DeducteeGrid dg = DeducteeGridOf(form);
    if (dg.grid != &grid || !grid.IsDataRow(row)) return;
    CellLockPass pass(form);
    pass.DeducteeRow(dg, row);
    pass.ReportMissingYear();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace kep::basGlobalFunctions

#include "entry/ChallanGrid.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "entry/CellLocks.h"
#include "entry/CellRefusal.h"
#include "entry/CorrectionRules.h"
#include "model/Columns.h"
#include "model/YearCells.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "entry/Attach.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

namespace c = col::challan;
namespace gf = basGlobalFunctions;
using forms::Sheet;

bool IsCorrection(const frmKep& form) { return form.txtRevisedRet.Text() != "No"; }


// The start year in cboFinYr; 0 while no year is chosen.
void LockRow(Sheet& grid, int row, bool locked) {
  for (int col = 1; col <= grid.MaxCols(); ++col) grid.SetLock(row, col, locked);
}

bool IsAddOrUpdate(std::string_view mode) { return mode == "Add" || mode == "Update"; }

// The booked-challan lock of a consolidated correction: a booked challan
// being updated gets its status's columns locked, a row marked "Add" or
// "Update" otherwise gets them opened (an unmarked row keeps its locks).
void ApplyBookedChallanLock(frmKep& form, int row) {
  if (!form.state.statement.gblnConsImported) return;
  Sheet& grid = form.sprChallan;
  const bool locked = gf::funIsBookedChallanUpdate(form, grid.TextView(row, c::BookingStatus), row, grid);
  gf::prcLockBookedChallanColumns(form, locked, row);
}

// Change, step 1: the mode rules of a correction, after column 2 changed.
void ApplyModeRules(frmKep& form, int row) {
  Sheet& grid = form.sprChallan;
  const std::string mode = grid.Text(row, c::ChallanUpdateMode);
  if (mode.empty()) {
    LockRow(grid, row, true);
    grid.SetLock(row, c::ChallanUpdateMode, false);
    return;
  }
  LockRow(grid, row, false);
  // An "Update" that no list pick brought (typed, or left from an earlier
  // pick) is chosen again from the list.
  if (form.state.grids.gintChallanUpdateCount < 1 && mode == "Update" && form.state.statement.gblnCorrectionChosen)
    grid.SetComboIndex(row, c::ChallanUpdateMode, 0);
  if (!IsAddOrUpdate(mode)) return;
  for (int col : {c::LastTotalTaxDeposited, c::TotalTaxDeposited, c::LastBsrCode, c::LastDateOfDeposit,
                  c::LastTransferVoucherNo})
    grid.SetLock(row, col, true);
  if (model::ChosenStartYear(form) >= 2013) {
    grid.SetLock(row, c::ChallanSectionCode, true);
    grid.SetLock(row, c::ChequeDdNo, true);
  } else {
    grid.SetLock(row, c::MinorHead, true);
  }
}

// Change, step 4: from 2013-14 the minor head is entered only for a challan
// not deposited by book entry.
void ApplyMinorHeadRule(frmKep& form, int row) {
  const int year = model::ChosenStartYear(form);
  if (year < 2013 || row < Sheet::kFirstDataRow) return;
  Sheet& grid = form.sprChallan;
  const std::string_view bookEntry = grid.TextView(row, c::BookEntry);
  if (bookEntry == "Select" || bookEntry == "Yes" || bookEntry.empty()) {
    model::ResetCell(grid, row, c::MinorHead);
    model::CloseCell(grid, row, c::MinorHead);
  } else {
    model::OpenCell(grid, row, c::MinorHead);
  }
}

// ComboSelChange, step 3: the deductee reasons follow the challan's section.
// Forms 24Q, 27Q and 27EQ give the list to the whole reason column. For
// 26Q the list depends on the section, so only the rows of this challan get
// it; every other row keeps the list of its own challan.
void ApplySectionChange(frmKep& form, int row) {
  Sheet& challans = form.sprChallan;
  form.state.grids.gstrSection26Q = challans.Text(row, c::ChallanSectionCode);
  if (form.cboFinYr.ListIndex() <= 0) return;
  const std::string formNo = form.cboform.Text();
  const std::optional<std::string> list =
      SectionReasonList(formNo, model::ChosenStartYear(form), form.state.grids.gstrSection26Q);
  Sheet* deductees = form.AnnexureOf(formNo);
  if (!list || !deductees) return;
  constexpr int kReason = col::deductee::ReasonCode;
  if (formNo != "26Q") {
    deductees->SetColumnComboList(kReason, *list);
    return;
  }
  const std::string_view serial = challans.TextView(row, c::ChallanSerialNo);
  if (serial.empty()) return;
  for (int r = Sheet::kFirstDataRow; r <= deductees->MaxRows(); ++r)
    if (deductees->TextView(r, col::deductee::ChallanSerialNo) == serial) deductees->SetComboList(r, kReason, *list);
}

}  // namespace

std::optional<std::string> SectionReasonList(std::string_view formNo, int startYear, std::string_view section) {
  const bool from2010 = startYear >= 2010;
  if (formNo == "24Q" || formNo == "27Q") return from2010 ? "\tA\tB\tC" : "\tA\tB";
  if (formNo == "27EQ") return from2010 ? std::optional<std::string>("\tA\tB") : std::nullopt;
  if (formNo != "26Q") return std::nullopt;
  std::string list = "\tA\tB - In case of 15G/15H";
  if (!from2010) return list;
  list += "\tC";
  if (section == "94F") return list;
  if (section == "94C") return list + "\tY\tT";
  return list + "\tY";
}

void sprChallan_Change(frmKep& form, int col, int row) {
  try {
    const bool dataRow = form.sprChallan.IsDataRow(row);
    if (dataRow && IsCorrection(form) && col == c::ChallanUpdateMode) ApplyModeRules(form, row);
    form.state.grids.gintChallanUpdateCount = 0;
    if (dataRow) ApplyBookedChallanLock(form, row);
    ApplyMinorHeadRule(form, row);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void sprChallan_ComboSelChange(frmKep& form, int col, int row, LockPass pass) {
  try {
    Sheet& grid = form.sprChallan;
    const bool dataRow = grid.IsDataRow(row);
    if (dataRow && col == c::ChallanUpdateMode) {
      if (grid.TextView(row, c::ChallanUpdateMode) == "Update" && form.state.statement.gblnCorrectionChosen) {
        ++form.state.grids.gintChallanUpdateCount;
        grid.SetComboIndex(row, c::ChallanUpdateMode, 0);
      }
      if (IsCorrection(form)) LockRow(grid, row, grid.TextView(row, c::ChallanUpdateMode).empty());
    }
    if (dataRow && col == c::ChallanSectionCode) ApplySectionChange(form, row);
    if (pass != LockPass::Skip) gf::prcLockGridCells(form);
    if (dataRow) ApplyBookedChallanLock(form, row);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void sprChallan_Click(frmKep& form, int col, int row) {
  try {
    if (!form.state.statement.gblnConsImported || !form.sprChallan.IsDataRow(row)) return;
    Sheet& grid = form.sprChallan;
    const std::string status = grid.Text(row, c::BookingStatus);
    if (!gf::funIsBookedChallanUpdate(form, status, row, grid)) return;
    const std::vector<int>& cols =
        status == "P" ? form.state.grids.gintChallanLockColsP : form.state.grids.gintChallanLockColsMO;
    if (std::find(cols.begin(), cols.end(), col) == cols.end()) return;
    grid.SetRow(row);
    gf::prcMsgBookedChallanUpdate(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

std::optional<std::string> ChallanColumnTip(int col) {
  switch (col) {
    case c::ChallanSectionCode: return "Field is applicable only upto FY 2012-13";
    case c::FeeAmount: return "Field is applicable only from FY 2012-13 onwards";
    case c::MinorHead: return "Field is applicable only from FY 2013-14 onwards";
    default: return std::nullopt;
  }
}

void AttachChallanGrid(frmKep& form) {
  Sheet& grid = form.sprChallan;
  // The design: the mode (until a correction opens it), the earlier
  // statement's values and the total are never typed into and are grey; the
  // book-entry and minor-head lists.
  for (int col : {c::ChallanUpdateMode, c::LastTotalTaxDeposited, c::TotalTaxDeposited, c::LastBsrCode,
                  c::LastDateOfDeposit, c::LastTransferVoucherNo})
    grid.SetColumnBackColor(col, forms::colours::LockedCell);
  grid.SetColumnComboList(c::BookEntry, "Select\tYes\tNo");
  grid.SetColumnComboList(c::MinorHead, "Select\t200\t400");

  AttachCellRefusal(form, grid);
  grid.Change.Connect([&form](int col, int row) { sprChallan_Change(form, col, row); });
  grid.ComboSelChange.Connect([&form](int col, int row) { sprChallan_ComboSelChange(form, col, row); });
  grid.Click.Connect([&form](int col, int row) { sprChallan_Click(form, col, row); });
  grid.TextTipFetch.Connect([](int col, int, int&, long&, std::string& tipText, bool& showTip) {
    if (std::optional<std::string> tip = ChallanColumnTip(col)) {
      tipText = *tip;
      showTip = true;
    } else if (col >= c::ChallanSerialNo && col <= c::MinorHead && col != c::LastDateOfDeposit) {
      showTip = false;
    }
  });
  // The grid's LostFocus has nothing to clear here: a cell edit ends (and
  // raises Change) before the focus leaves the grid.
}

}  // namespace kep::entry

#include "entry/DeducteeGrid.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/CellLocks.h"
#include "entry/CellRefusal.h"
#include "entry/CorrectionRules.h"
#include "entry/DeducteeGridForms.h"
#include "entry/FreeText.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "entry/Attach.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

namespace d = col::deductee;
namespace gf = basGlobalFunctions;
using forms::Sheet;

constexpr int kFirstYearOfNewColumns = 2013;

constexpr std::string_view kAdd = "Add";
constexpr std::string_view kUpdate = "Update";

// Painted grey in the grids' design: the columns the user never types into
// (the update mode until a correction opens it; see prcColourUpdateModeColumns).
constexpr int kGreyCols[] = {d::DeducteeUpdateMode, d::BsrCode,          d::DateOfDeposit,
                             d::TransferVoucherNo,  d::SectionCode,      d::TdsToAllocate,
                             d::InterestToAllocate, d::OthersToAllocate, d::AllocationTotal,
                             d::LastDeducteePan,    d::TotalTaxDeducted, d::LastTotalTaxDeducted,
                             d::LastTotalTaxDeposited};

// A pick in column 1 raises ComboSelChange and then Change for the same
// cell. The first fills the row (or refuses the serial); the second would
// only do it again, with the same message a second time. What the first
// found is kept here for the Change that follows it.
struct LinkMemo {
  int row = 0;  // 0: no pick pending
  bool linked = false;
};

bool IsCorrection(const frmKep& form) { return form.txtRevisedRet.Text() != "No"; }

bool Contains(std::span<const int> cols, int col) { return std::find(cols.begin(), cols.end(), col) != cols.end(); }

bool HasHigherRateRules(const DeducteeGridForm& f) { return f.higherRateCols != nullptr; }

void Critical(frmKep& form, const std::string& text) {
  form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

// Column 1: the row takes the particulars of the challan it names. False
// when the handler ends here (a blank serial, or no challan carries it).
bool LinkChallan(frmKep& form, const DeducteeGridForm& f, Sheet& grid, int row) {
  grid.SetPosition(row, d::ChallanSerialNo);
  const std::string serial = grid.Text(row, d::ChallanSerialNo);
  if (serial.empty()) {
    form.desktop().MsgBox("Challan Serial Number Cannot Be Blank ", forms::MsgButtons::OkOnly, forms::MsgIcon::None,
                          kTitle);
    return false;
  }
  if (!f.fillBySerial(form, std::to_string(row), serial)) {
    Critical(form, "error in updating challan information in deductee record");
    return false;
  }
  return true;
}

// A name or a code with a caret or a control character, typed or pasted, and
// a code with anything but letters and digits, is refused with its message;
// the cell keeps what it held. A code the column keeps in capitals is stored
// so.
void EditCheck(frmKep& form, const DeducteeGridForm& f, int col, int row, std::string& text, bool& refuse) {
  if (!Contains(f.freeTextCols, col) || !(form.*f.grid).IsDataRow(row)) return;
  const auto code = std::find_if(f.codeCols.begin(), f.codeCols.end(), [col](const CodeColumn& c) { return c.col == col; });
  const bool isCode = code != f.codeCols.end();
  if (const char* fault = isCode ? CodeFaultIn(text) : FreeTextFaultIn(text)) {
    Critical(form, fault);
    refuse = true;
    return;
  }
  if (isCode && code->upper) ToCapitals(text);
}

// Locks the form's higher-rate columns of a higher-rate row, opens them on
// any other (in the grid that gstrFormNo names).
void ApplyHigherRateLock(frmKep& form, const DeducteeGridForm& f, Sheet& grid, int row) {
  if (!HasHigherRateRules(f)) return;
  const bool higherRate = gf::funIsHigherRateUpdateRow(form, d::ReasonCode, row, grid, d::DeducteePan);
  gf::prcLockHigherRateColumns(form, higherRate, row);
}

void LockHigherRateRemark(frmKep& form, const DeducteeGridForm& f, Sheet& grid, int row) {
  if (HasHigherRateRules(f)) gf::prcLockHigherRateRemark(form, d::ReasonCode, row, grid);
}

// Change, step 2: the lock pattern of the mode chosen in column 2 (the
// correction rules), then, for an "Add" or "Update" row, the row's own year
// rule once more: the pattern opens the row before it locks its columns, and
// the cells its year closes (the section and certificate before 2013-14, the
// 27Q non-resident columns before then, the book entry from then on) must
// stay closed. A higher-rate row then keeps its columns and its remark "C"
// locked, whatever the year rule opened.
void ApplyModeLocks(frmKep& form, const DeducteeGridForm& f, Sheet& grid, int row) {
  if (!IsCorrection(form)) return;
  prcApplyDeducteeModeChange(form, f.formNo, row);
  const std::string_view mode = grid.TextView(row, d::DeducteeUpdateMode);
  if ((mode != kAdd && mode != kUpdate) || !model::YearChosen(form)) return;
  grid.SetRow(row);
  f.enableFields(form, model::ChosenStartYear(form) >= kFirstYearOfNewColumns);
  if (!HasHigherRateRules(f)) return;
  if (gf::funIsHigherRateUpdateRow(form, d::ReasonCode, row, grid, d::DeducteePan))
    gf::prcLockHigherRateColumns(form, true, row);
  gf::prcLockHigherRateRemark(form, d::ReasonCode, row, grid);
}

// The added rows of a correction are numbered within their challan.
void ArrangeSerials(frmKep& form, Sheet& grid, int row) {
  if (grid.TextView(row, d::DeducteeUpdateMode) != kAdd || form.state.statement.gintStatementMode != 2) return;
  grid.SetPosition(row, d::DeducteeUpdateMode);
  funArrangeSerialNo(form, grid);
}

void Change(frmKep& form, const DeducteeGridForm& f, LinkMemo& memo, int col, int row) {
  const LinkMemo pick = std::exchange(memo, LinkMemo{});
  try {
    Sheet& grid = form.*f.grid;
    if (!grid.IsDataRow(row)) return;
    if (col == d::ChallanSerialNo) {
      // The pick's own ComboSelChange has linked the row (or refused) already.
      if (pick.row == row) {
        if (!pick.linked) return;
      } else if (!LinkChallan(form, f, grid, row)) {
        return;
      }
    }
    if (col == d::DeducteeUpdateMode) ApplyModeLocks(form, f, grid, row);
    if (col == d::ReasonCode) ApplyHigherRateLock(form, f, grid, row);
    LockHigherRateRemark(form, f, grid, row);
    // A corrected PAN reopens the higher-rate columns; an invalid one closes them.
    if (col == d::DeducteePan && grid.TextView(row, d::DeducteeUpdateMode) == kUpdate) {
      ApplyHigherRateLock(form, f, grid, row);
      LockHigherRateRemark(form, f, grid, row);
    }
    ArrangeSerials(form, grid, row);
    gf::prcLockUpdateRowKey(form, row, grid);
    if (col == d::SectionCode && f.reasonListForSection && model::YearChosen(form) &&
        model::ChosenStartYear(form) >= kFirstYearOfNewColumns)
      f.reasonListForSection(form, d::ReasonCode, row);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void ComboSelChange(frmKep& form, const DeducteeGridForm& f, LinkMemo& memo, int col, int row) {
  memo = {};
  try {
    Sheet& grid = form.*f.grid;
    if (!grid.IsDataRow(row)) return;
    if (col == d::DeducteeUpdateMode) prcApplyDeducteeModePick(form, f.formNo, row);
    if (col == d::ChallanSerialNo) {
      memo.row = row;
      memo.linked = LinkChallan(form, f, grid, row);
      if (!memo.linked) return;
    }
    ArrangeSerials(form, grid, row);
    // Only this row's cells changed: its locks are all the pass would redo.
    gf::prcLockDeducteeRowCells(form, grid, row);
    // The grid here keeps no edit state that a pick would have to end.
    gf::prcLockUpdateRowKey(form, row, grid);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void Click(frmKep& form, const DeducteeGridForm& f, int col, int row) {
  try {
    Sheet& grid = form.*f.grid;
    if (!grid.IsDataRow(row)) return;
    if (HasHigherRateRules(f)) {
      const std::vector<int>& cols = form.state.grids.*f.higherRateCols;
      if (std::find(cols.begin(), cols.end(), col) != cols.end() &&
          gf::funIsHigherRateUpdateRow(form, d::ReasonCode, row, grid, d::DeducteePan))
        gf::prcMsgHigherRateUpdate(form);
    }
    if (col == d::DeducteePan)
      gf::prcCheckPanUpdateOnce(form, grid, row, d::DeducteeUpdateMode, f.panCounterCol, d::DeducteePan);
    if (col == d::ReasonCode && HasHigherRateRules(f))
      gf::prcMsgHigherRateRemark(form, grid, row, d::DeducteeUpdateMode, d::ReasonCode);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void DeducteeColumnTip(const DeducteeGridForm& f, int col, std::string& tipText, bool& showTip) {
  if (Contains(f.tipsOff, col)) showTip = false;
  for (const ColumnTip& tip : f.tips) {
    if (tip.col != col) continue;
    tipText = tip.text;
    showTip = true;
  }
}

void AttachDeducteeGrids(frmKep& form) {
  for (const DeducteeGridForm& f : DeducteeGridForms()) {
    Sheet& grid = form.*f.grid;
    for (int col : kGreyCols) grid.SetColumnBackColor(col, forms::colours::LockedCell);
    auto memo = std::make_shared<LinkMemo>();
    grid.EditCheck.Connect([&form, &f](int col, int row, std::string& text, bool& refuse) {
      EditCheck(form, f, col, row, text, refuse);
    });
    AttachCellRefusal(form, grid);
    grid.Change.Connect([&form, &f, memo](int col, int row) { Change(form, f, *memo, col, row); });
    grid.ComboSelChange.Connect([&form, &f, memo](int col, int row) { ComboSelChange(form, f, *memo, col, row); });
    grid.Click.Connect([&form, &f](int col, int row) { Click(form, f, col, row); });
    grid.TextTipFetch.Connect([&f](int col, int, int&, long&, std::string& tipText, bool& showTip) {
      DeducteeColumnTip(f, col, tipText, showTip);
    });
  }
}

}  // namespace kep::entry

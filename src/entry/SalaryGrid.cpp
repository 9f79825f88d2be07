#include "entry/SalaryGrid.h"

#include <exception>
#include <string>
#include <string_view>

#include "entry/CellRefusal.h"
#include "entry/CorrectionRules.h"
#include "entry/FreeText.h"
#include "forms/Amount.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "entry/Attach.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

namespace s = col::salary;
namespace gf = basGlobalFunctions;
using forms::Sheet;

constexpr const char* kTitle = "Kep";
constexpr const char* kDateTip = "Date Should be of Format DD/MM/YYYY eg 13/08/2005";
constexpr const char* kFrom2013Tip = "Field is applicable only from FY 2013-14 onwards";

bool IsCorrection(const frmKep& form) { return form.txtRevisedRet.Text() != "No"; }


void LockRow(Sheet& grid, int row, bool locked) {
  for (int col = 1; col <= grid.MaxCols(); ++col) grid.SetLock(row, col, locked);
}

void Critical(frmKep& form, const std::string& text) {
  form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

// Change, step 1: the rules of the row's update mode in a correction.
void ApplyModeRules(frmKep& form, int row) {
  Sheet& grid = form.sprSalary;
  const std::string mode = grid.Text(row, s::SalaryUpdateMode);
  if (mode.empty()) {
    LockRow(grid, row, true);
    grid.SetLock(row, s::SalaryUpdateMode, false);
    return;
  }
  LockRow(grid, row, false);
  if (mode == "PAN Update") {
    LockRow(grid, row, true);
    grid.SetPosition(row, s::PanCounter);
    gf::prcLockByCounter(form, grid, s::PanCounter, s::EmployeePan);
    grid.SetLock(row, s::SalaryUpdateMode, false);
  } else if (mode == "Delete") {
    LockRow(grid, row, true);
    grid.SetLock(row, s::SalaryUpdateMode, false);
  } else if (mode == "Add") {
    for (int col : {s::TotalSalary, s::TotalDeduction16, s::SalaryIncome, s::GrossTotalIncome})
      grid.SetLock(row, col, true);
    const int year = model::ChosenStartYear(form);  // 0: none chosen
    if (year != 0 && year < 2010) {
      for (int col : {s::Deduction80CCF, s::Deduction80CCG}) {
        grid.SetText(row, col, "0.00");
        grid.SetLock(row, col, true);
        grid.SetBackColor(row, col, forms::colours::LockedCell);
      }
    }
    for (int col : {s::TotalChapterVIA, s::TotalTaxableIncome, s::TaxPayableAfterRelief, s::TotalTds,
                    s::LastGrossTotalIncome})
      grid.SetLock(row, col, true);
  }
}

// Change, step 2: a total the grid has no formula for. A term that is not an
// amount (only an import can leave one) leaves the total empty, with a word
// to the user rather than a wrong figure.
void WriteTotal(frmKep& form, int row, int result, int colA, int colB) {
  Sheet& grid = form.sprSalary;
  const std::optional<std::int64_t> total = funSumSalaryCells(grid, row, colA, colB);
  grid.SetText(row, result, total ? forms::FormatPaise(*total) : std::string());
  if (!total)
    Critical(form, "Column " + std::to_string(colA) + " or " + std::to_string(colB) + " of record " +
                       std::to_string(row - 2) + " does not hold an amount; column " + std::to_string(result) +
                       " is left empty.");
}

// A name with a caret or a control character, and a PAN with anything but
// letters and digits, typed or pasted, is refused; the cell keeps what it
// held. A PAN is stored in capitals, as the deductee grids store theirs.
void EditCheck(frmKep& form, int col, int row, std::string& text, bool& refuse) {
  if (col != s::EmployeePan && col != s::EmployeeName) return;
  if (!form.sprSalary.IsDataRow(row)) return;
  const bool pan = col == s::EmployeePan;
  if (const char* message = pan ? CodeFaultIn(text) : FreeTextFaultIn(text)) {
    Critical(form, message);
    refuse = true;
    return;
  }
  if (pan) ToCapitals(text);
}

}  // namespace

std::optional<std::int64_t> funSumSalaryCells(const Sheet& grid, int row, int colA, int colB) {
  std::int64_t total = 0;
  for (int col : {colA, colB}) {
    const std::string_view text = grid.TextView(row, col);
    if (text.empty()) continue;
    const std::optional<std::int64_t> paise = forms::ParsePaise(text);
    // Far beyond any column's range: unknown rather than an overflow.
    if (!paise || *paise <= -(std::int64_t(1) << 60) || *paise >= (std::int64_t(1) << 60)) return std::nullopt;
    total += *paise;
  }
  return total;
}

void sprSalary_Change(frmKep& form, int col, int row) {
  try {
    if (!form.sprSalary.IsDataRow(row)) return;
    if (IsCorrection(form) && col == s::SalaryUpdateMode) ApplyModeRules(form, row);
    if (col == s::SalaryCurrentEmployer || col == s::SalaryPreviousEmployers)
      WriteTotal(form, row, s::TotalSalary, s::SalaryCurrentEmployer, s::SalaryPreviousEmployers);
    if (col == s::TdsCurrentEmployer || col == s::TdsPreviousEmployers)
      WriteTotal(form, row, s::TotalTds, s::TdsCurrentEmployer, s::TdsPreviousEmployers);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void sprSalary_Click(frmKep& form, int col, int row) {
  try {
    if (col == s::EmployeePan)
      gf::prcCheckPanUpdateOnce(form, form.sprSalary, row, s::SalaryUpdateMode, s::PanCounter, s::EmployeePan);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

std::optional<std::string> SalaryColumnTip(int col) {
  switch (col) {
    case s::EmployedFrom:
    case s::EmployedTo: return kDateTip;
    case s::SalaryCurrentEmployer:
    case s::SalaryPreviousEmployers:
    case s::TdsCurrentEmployer:
    case s::TdsPreviousEmployers:
    case s::HigherRateNoPan: return kFrom2013Tip;
    default: break;
  }
  if ((col >= s::SalarySerialNo && col <= s::EmployeeCategory) || (col >= s::TotalSalary && col <= s::DeductionOtherChapterVIA))
    return std::string();
  return std::nullopt;
}

void AttachSalaryGrid(frmKep& form) {
  Sheet& grid = form.sprSalary;
  // The design: the mode (until a correction opens it) and the computed
  // columns are grey.
  for (int col : {s::SalaryUpdateMode, s::TotalSalary, s::TotalDeduction16, s::SalaryIncome, s::GrossTotalIncome,
                  s::TotalChapterVIA, s::TotalTaxableIncome, s::TaxPayableAfterRelief, s::TotalTds, s::TaxShortfall})
    grid.SetColumnBackColor(col, forms::colours::LockedCell);

  grid.EditCheck.Connect([&form](int col, int row, std::string& text, bool& refuse) {
    EditCheck(form, col, row, text, refuse);
  });
  AttachCellRefusal(form, grid);
  grid.Change.Connect([&form](int col, int row) { sprSalary_Change(form, col, row); });
  grid.Click.Connect([&form](int col, int row) { sprSalary_Click(form, col, row); });
  grid.TextTipFetch.Connect([](int col, int, int&, long&, std::string& tipText, bool& showTip) {
    const std::optional<std::string> tip = SalaryColumnTip(col);
    if (!tip) return;
    showTip = !tip->empty();
    if (showTip) tipText = *tip;
  });
}

}  // namespace kep::entry

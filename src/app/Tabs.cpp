// The tab strip's set-up, run after every change of the current tab, by the
// user or from code, and the three hidden "Next" commands that other parts of
// the program press to move to a tab together with its set-up.
//
// Entering a grid tab applies the year-dependent cell rules to every row of
// its grid; entering Annexure I also re-fills every deductee row from its
// challan and rebuilds the challan-serial list of column 1; entering
// Annexure II writes the salary headings that depend on the year. The grid
// tabs are refused until a financial year is chosen. Each step reads the
// current tab afresh, because a refusal moves to the Form tab (and runs the
// whole set-up for it) part way through.

#include "app/Tabs.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/ErrorTrap.h"
#include "app/Attach.h"
#include "app/HelpAndPrinting.h"
#include "window/frmKep.h"
#include "entry/DeducteeFromChallan.h"
#include "entry/DeductorFields.h"
#include "model/ColumnLayout.h"
#include "model/Columns.h"
#include "model/Headings.h"
#include "model/HeadingsText.h"
#include "model/YearCells.h"
#include "model/YearChoice.h"

namespace kep {

void prcShowTabs(frmKep& form) {
  for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) form.tabKep.SetTabVisible(tab, true);
}

void prcHideTabs(frmKep& form) {
  for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1, tabs::Annexure2})
    form.tabKep.SetTabVisible(tab, false);
}

namespace app {

namespace {

namespace gf = basGlobalFunctions;
using model::FormKind;

constexpr const char* kSelect = "Select";

// Column 27 of the 26Q, 27Q and 27EQ grids is hidden, and the printed numbers
// of row 2 close up from it to this column.
constexpr int kRemarkCol = col::ann26q::AdjustmentRemark;
constexpr int kLastRenumberedCol = 40;

bool OnTab(const frmKep& form, int tab) { return form.tabKep.Tab() == tab; }

bool FormChosen(const frmKep& form) { return form.cboform.Text() != kSelect; }

// The grid tabs wait for a year: the user is taken back to the Form tab, to
// the year list.
void RefuseWithoutYear(frmKep& form) {
  form.desktop().MsgBox("Please select financial year", forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  form.tabKep.SetTab(tabs::Particulars);
  form.cboFinYr.SetFocus();
}

// ---- step 3: the start screen hides the statement tabs and commands; "BACK"
// is on every tab but the start screen

void ShowOrHideTabs(frmKep& form) {
  form.CommandBack.SetVisible(!OnTab(form, tabs::Start));
  if (OnTab(form, tabs::Start)) {
    prcHideTabs(form);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cmdSave, &form.cmdOpen, &form.cmdCreate,
                                                                    &form.cmdPrint, &form.Label19})
      c->SetVisible(false);
  } else {
    prcShowTabs(form);
  }
}

// ---- step 4: the Challan tab

void SetUpChallanTab(frmKep& form) {
  if (!OnTab(form, tabs::Challan) || !FormChosen(form)) return;
  if (!model::YearChosen(form)) {
    RefuseWithoutYear(form);
    return;
  }
  namespace c = col::challan;
  const int startYear = model::ChosenStartYear(form);
  const bool keepCells = form.state.statement.gblnConsImported;
  forms::Sheet& grid = form.sprChallan;
  model::RedrawOff quiet(grid);
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    // 4LC is a section code from 2011-12 on.
    if (startYear < 2011 && grid.TextView(r, c::ChallanSectionCode) == "4LC")
      model::ResetCell(grid, r, c::ChallanSectionCode);
    if (keepCells) continue;
    grid.SetRow(r);
    gf::prcEnableChallanFee(form, startYear >= 2012);
    gf::prcEnableChallanMinorHead(form, startYear >= 2013, grid.TextView(r, c::BookEntry));
  }
}

// ---- step 5: the Form tab

void SetUpFormTab(frmKep& form) {
  if (!OnTab(form, tabs::Particulars)) return;
  form.VScroll1.SetVisible(true);
  const bool mobileYear = model::YearChosen(form) && model::ChosenStartYear(form) >= 2010;
  form.txtMobile.SetBackColor(mobileYear ? forms::colours::White : forms::colours::ButtonFace);
}

// ---- step 6: the Annexure I tab

// The per-form routines of a deductee row.
struct DeducteeRowRoutines {
  bool (*fill)(frmKep&, long, gf::ChallanRow);
  void (*enableFields)(frmKep&, bool);
};

DeducteeRowRoutines RoutinesFor(FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      return {gf::funFillDeducteeFromChallanRow24Q, gf::prcEnableFields24Q};
    case FormKind::F26Q:
      return {gf::funFillDeducteeFromChallanRow26Q, gf::prcEnableFields26Q};
    case FormKind::F27Q:
      return {gf::funFillDeducteeFromChallanRow27Q, gf::prcEnableFields27Q};
    case FormKind::F27EQ:
      break;
  }
  return {gf::funFillDeducteeFromChallanRow27EQ, gf::prcEnableFields27EQ};
}

// Re-fills every deductee row of the chosen form from its challan and applies
// the year's cell rules to it. The challans are looked up through the
// challan grid's index of its serials. A row whose serial no challan carries is not re-filled;
// the pass goes on with its year rules and the next row. False when a fill
// routine failed (after its own message): the rows after it stay as they were.
bool RefillDeducteeRows(frmKep& form) {
  const std::optional<FormKind> kind = model::FormKindOf(form.cboform.Text());
  if (!kind) return true;
  forms::Sheet& grid = *form.AnnexureOf(form.cboform.Text());
  const DeducteeRowRoutines routines = RoutinesFor(*kind);
  const int startYear = model::ChosenStartYear(form);
  const bool keepCells = form.state.statement.gblnConsImported;

  model::RedrawOff quiet(grid);
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    const std::string_view serial = grid.TextView(r, col::deductee::ChallanSerialNo);
    if (!serial.empty()) {
      const int challanRow = form.sprChallan.FindRows(col::challan::ChallanSerialNo, serial).first;
      if (challanRow != 0) {
        grid.SetRow(r);
        if (!routines.fill(form, r, gf::ChallanRow{challanRow})) return false;
      }
    }
    // Column 27 exists from 2010-11 for Form 26Q.
    if (*kind == FormKind::F26Q && startYear > 0 && startYear < 2010) grid.SetText(r, col::ann26q::AdjustmentRemark, "");
    // 4LC is a section code from 2011-12 on.
    if (*kind == FormKind::F27Q && startYear < 2011 && grid.TextView(r, col::ann27q::SectionCode) == "4LC")
      model::ResetCell(grid, r, col::ann27q::SectionCode);
    if (keepCells) continue;
    grid.SetRow(r);
    routines.enableFields(form, startYear >= 2013);
  }
  return true;
}

// False when the set-up ends here.
bool SetUpAnnexure1Tab(frmKep& form) {
  if (!OnTab(form, tabs::Annexure1)) return true;
  if (!model::YearChosen(form)) {
    RefuseWithoutYear(form);
    return false;
  }
  if (!RefillDeducteeRows(form)) return false;
  form.cmdNext1.Press();
  return true;
}

// ---- step 7: the Annexure II tab

std::string Heading80CCE(int startYear) {
  const char* which = startYear >= 2011 ? "80CCD (1)" : "80CCD";
  return std::string("Aggregate Amount of Deductions Under Sections 80C, 80CCC and ") + which +
         " (Total to be limited to amount specified in section 80CCE) " + model::headings_text::kBq;
}

std::string HeadingTotalSalary(int startYear) {
  using model::headings_text::B;
  const std::string sum = startYear >= 2013 ? B(13) + "(8 + 9)" + B(13) : B(15);
  return "Total Amount of Salary" + sum + model::headings_text::kBq;
}

std::string HeadingTotalTds(int startYear) {
  using model::headings_text::B;
  const std::string sum = startYear >= 2013 ? B(6) + "(28 + 29)" + B(12) : B(13);
  return "Total Amount of Tax Deducted at Source for the Whole Year" + sum + model::headings_text::kBq;
}

void SetUpAnnexure2Tab(frmKep& form) {
  if (!OnTab(form, tabs::Annexure2) || !FormChosen(form)) return;
  if (!model::YearChosen(form)) {
    RefuseWithoutYear(form);
    return;
  }
  namespace s = col::salary;
  const int startYear = model::ChosenStartYear(form);
  forms::Sheet& grid = form.sprSalary;
  grid.SetText(forms::Sheet::kHeadingRow, s::Deduction80CCE, Heading80CCE(startYear));
  if (!form.state.statement.gblnConsImported) {
    model::RedrawOff quiet(grid);
    for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
      grid.SetRow(r);
      gf::prcEnableFieldsSalary(form, startYear >= 2013);
    }
  }
  grid.SetText(forms::Sheet::kHeadingRow, s::TotalSalary, HeadingTotalSalary(startYear));
  grid.SetText(forms::Sheet::kHeadingRow, s::TotalTds, HeadingTotalTds(startYear));
}

// ---- the set-up

void tabKep_Click(frmKep& form) {
  try {
    funEnableDisableVScroll(form);
    prcRenameFields(form);
    ShowOrHideTabs(form);
    SetUpChallanTab(form);
    SetUpFormTab(form);
    if (!SetUpAnnexure1Tab(form)) return;
    SetUpAnnexure2Tab(form);
    prcHideColumn(form, kRemarkCol, forms::Sheet::kNumberRow, kLastRenumberedCol);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// ---- the "Next" commands

// The challan serials, in grid order, become the item list of deductee
// column 1: each serial followed by a Tab, so the list ends with an empty
// item. One list serves the whole column.
void cmdNext1_Click(frmKep& form) {
  try {
    std::vector<std::string>& serials = form.state.grids.gstrChallanNos;
    serials.clear();
    const forms::Sheet& challans = form.sprChallan;
    serials.reserve(static_cast<std::size_t>(std::max(challans.DataRowCount(), 0)));
    std::string list;
    for (int r = forms::Sheet::kFirstDataRow; r <= challans.MaxRows(); ++r) {
      const std::string_view serial = challans.TextView(r, col::challan::ChallanSerialNo);
      serials.emplace_back(serial);
      list += serial;
      list += '\t';
    }
    // Setting a column's list walks every row of the grid: a list that is
    // already the column's (a press for each deductee line a correction
    // adds) is left as it is.
    forms::Sheet* grid = form.AnnexureOf(form.cboform.Text());
    if (grid && grid->ColumnComboList(col::deductee::ChallanSerialNo) != list)
      grid->SetColumnComboList(col::deductee::ChallanSerialNo, list);
    form.tabKep.SetTab(tabs::Annexure1);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void cmdNext_Click(frmKep& form) {
  try {
    form.sprChallan.SetRedraw(true);
    form.tabKep.SetTab(tabs::Challan);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void cmdNext2_Click(frmKep& form) {
  try {
    form.tabKep.SetTab(tabs::Annexure2);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// ---- the tab in view hidden

// A tab hidden while it is in view (Annexure II when the statement is cleared
// or its quarter or form changes) gives way to the Form tab, with the Form
// tab's set-up, so that the window never shows a page whose tab is gone.
// While the Form tab is hidden too (the way back to the start screen) the
// caller chooses the tab itself; a move onto a hidden tab is the mover's.
class TabInView {
 public:
  explicit TabInView(frmKep& form) : form_(form), tab_(form.tabKep.Tab()), visible_(Visible()) {}

  // Run after every change of the tab strip.
  void Changed() {
    const forms::TabStrip& strip = form_.tabKep;
    const bool hiddenInView = strip.Tab() == tab_ && visible_ && !Visible();
    tab_ = strip.Tab();
    visible_ = Visible();
    if (hiddenInView && strip.TabVisible(tabs::Particulars)) form_.tabKep.SetTab(tabs::Particulars);
  }

 private:
  bool Visible() const { return form_.tabKep.TabVisible(form_.tabKep.Tab()); }

  frmKep& form_;
  int tab_;
  bool visible_;
};

}  // namespace

void AttachTabs(frmKep& form) {
  form.tabKep.Click.Connect([&form](int) { tabKep_Click(form); });
  form.tabKep.Observe([inView = std::make_shared<TabInView>(form)] { inView->Changed(); });
  form.cmdNext.Click.Connect([&form] { cmdNext_Click(form); });
  form.cmdNext1.Click.Connect([&form] { cmdNext1_Click(form); });
  form.cmdNext2.Click.Connect([&form] { cmdNext2_Click(form); });
}

}  // namespace app

}  // namespace kep

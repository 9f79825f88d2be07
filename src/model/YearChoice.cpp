#include "model/YearChoice.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "window/frmKep.h"
#include "model/ColumnLayout.h"
#include "model/Columns.h"
#include "model/Headings.h"
#include "model/QuarterRules.h"
#include "model/ReasonLists.h"
#include "model/SectionLists.h"
#include "model/YearCells.h"

namespace kep::model {

namespace {

constexpr const char* kSelect = "Select";
constexpr const char* kZeroAmount = "0.00";
constexpr int kNoYear = 0;  // the start year the year rules read for "Select"

// The grid of the chosen form that carries the adjustment-remark column 27;
// none for Form 24Q or no form.
forms::Sheet* RemarkGridOf(frmKep& form) {
  const std::optional<FormKind> kind = FormKindOf(form.cboform.Text());
  if (!kind || *kind == FormKind::F24Q) return nullptr;
  return form.AnnexureOf(form.cboform.Text());
}

// What the handler remembers between runs: the choice the last run accepted,
// to go back to when a year is refused, and whether it is going back now (the
// change back raises Click again, which must then do nothing).
struct YearChoiceMemory {
  std::string accepted;
  bool restoring = false;
};

// ---- the year steps

// Turns away a year none of whose quarters may be prepared yet, before any
// other step runs. Only a choice that would rebuild the quarter list can be
// refused. Returns true when the year was refused.
bool RefuseUnpreparedYear(frmKep& form, YearChoiceMemory& memory, const std::string& year) {
  const KepState& s = form.state;
  if (s.statement.gblnConsImported || !s.statement.gblnFinYearSet) return false;
  const QuarterOffer offer = OfferQuarters(form.cboform.Text(), year, form.desktop().Today());
  if (!offer.refused) return false;
  form.desktop().MsgBox(offer.message, forms::MsgButtons::OkOnly, offer.icon, kTitle);

  const bool hadYear = IsYear(memory.accepted);
  memory.restoring = true;
  try {
    if (!hadYear || !form.cboFinYr.SetText(memory.accepted)) form.cboFinYr.SetListIndex(0);
  } catch (...) {
    memory.restoring = false;
    throw;
  }
  memory.restoring = false;
  if (!hadYear) {
    // With no year before, the window is as the no-year choice left it; the
    // refusal also clears what a year would show.
    form.txtAssessYr.SetText("");
    form.cboQuarter.Clear();
    form.cboQuarter.AddItem(kSelect);
    form.cboQuarter.SetText(kSelect);
  }
  return true;
}

// 2010-2011 gives the assessment year 2011-2012.
void ShowAssessmentYear(frmKep& form, const std::string& year) {
  const std::string last4 = year.size() >= 4 ? year.substr(year.size() - 4) : year;
  form.txtAssessYr.SetText(last4 + "-" + std::to_string(StartYearOf(last4) + 1));
}

// ---- the Form 24Q salary columns

// 80CCF is entered for 2010-11 and 2011-12 only, 80CCG from 2012-13; a closed
// column reads "0.00". Only a regular statement's fourth quarter has them.
// With no year (startYear 0) both close.
void SetSalaryDeductionColumns(frmKep& form, int startYear) {
  if (form.txtRevisedRet.Text() == "Yes" || form.cboQuarter.Text() != "Q4") return;
  namespace s = col::salary;
  forms::Sheet& grid = form.sprSalary;
  const bool open80CCF = startYear == 2010 || startYear == 2011;
  const bool open80CCG = startYear >= 2012;
  RedrawOff quiet(grid);
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    for (auto [c, open] : {std::pair{s::Deduction80CCF, open80CCF}, std::pair{s::Deduction80CCG, open80CCG}}) {
      if (open) {
        OpenCell(grid, r, c);
      } else {
        grid.SetText(r, c, kZeroAmount);
        CloseCell(grid, r, c);
      }
    }
  }
}

// "Super Senior Citizen" is a category from 2011-12. Choosing 2010-11 empties
// the categories its list does not offer; the older years leave them.
void SetEmployeeCategoryList(frmKep& form, int startYear) {
  const std::string list = startYear >= 2011 ? "Women\tSenior Citizen\tSuper Senior Citizen\tOthers"
                                             : "Women\tSenior Citizen\tOthers";
  forms::Sheet& grid = form.sprSalary;
  constexpr int kCategory = col::salary::EmployeeCategory;
  if (startYear == 2010) {
    RedrawOff quiet(grid);
    for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
      const std::string_view category = grid.TextView(r, kCategory);
      if (!category.empty() && !ListOffers(list, category)) grid.SetText(r, kCategory, "");
    }
  }
  grid.SetColumnComboList(kCategory, list);
}

// ---- the mobile number, which exists from 2010-11

void EnableMobile(frmKep& form) {
  form.lblMob.SetEnabled(true);
  form.txtMobile.SetEnabled(true);
  form.txtMobile.SetBackColor(forms::colours::White);
}

void DisableMobile(frmKep& form) {
  form.lblMob.SetEnabled(false);
  form.txtMobile.SetText("");
  form.txtMobile.SetEnabled(false);
  form.txtMobile.SetBackColor(forms::colours::ButtonFace);
}

// ---- column 27 (adjustment or threshold remarks) of the 26Q, 27Q, 27EQ grids

enum class Remark { Open, Close, EmptyAndClose };

void SetRemarkColumn(forms::Sheet& grid, Remark how) {
  constexpr int kRemark = col::ann26q::AdjustmentRemark;
  RedrawOff quiet(grid);
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    if (how == Remark::Open) {
      OpenCell(grid, r, kRemark);
      continue;
    }
    if (how == Remark::EmptyAndClose) grid.SetText(r, kRemark, "");
    CloseCell(grid, r, kRemark);
  }
}

// Form 26Q from 2010 on: the deductee section list of the year, then row by
// row column 27 opens and a section the year no longer offers (94I) goes back
// to "Select".
void Open26QRemarksAndCheck94I(frmKep& form, int startYear) {
  ApplyDeducteeSectionList26Q(form, startYear);
  forms::Sheet& grid = form.sprAnnexure26Q;
  const bool reset94I = Resets94I(form, startYear);
  RedrawOff quiet(grid);
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    OpenCell(grid, r, col::ann26q::AdjustmentRemark);
    if (reset94I && grid.TextView(r, col::ann26q::SectionCode) == "94I")
      ResetCell(grid, r, col::ann26q::SectionCode);
  }
}

// ---- the year steps by form

void ApplyYearFrom2010(frmKep& form, int startYear) {
  form.state.statement.gblnFinYearBefore2010 = false;
  const std::optional<FormKind> kind = FormKindOf(form.cboform.Text());
  if (kind) {
    ApplyReasonColumn(form, startYear);
    if (*kind == FormKind::F24Q) {
      SetSalaryDeductionColumns(form, startYear);
      SetEmployeeCategoryList(form, startYear);
    } else if (*kind == FormKind::F27Q) {
      ApplySectionLists27Q(form, startYear);
    } else if (*kind == FormKind::F27EQ) {
      ApplyCollectionLists27EQ(form, startYear);
    }
  }
  EnableMobile(form);
  if (kind == FormKind::F26Q) {
    Open26QRemarksAndCheck94I(form, startYear);
  } else if (forms::Sheet* grid = RemarkGridOf(form)) {
    SetRemarkColumn(*grid, Remark::Open);
  }
}

void ApplyYearBefore2010(frmKep& form, int startYear) {
  form.state.statement.gblnFinYearBefore2010 = true;
  const std::optional<FormKind> kind = FormKindOf(form.cboform.Text());
  if (kind) {
    switch (*kind) {
      case FormKind::F24Q:
        ApplyReasonColumn(form, startYear);
        SetSalaryDeductionColumns(form, startYear);
        SetEmployeeCategoryList(form, startYear);
        break;
      case FormKind::F26Q:
        ApplyReasonColumn(form, startYear);
        ApplyDeducteeSectionList26Q(form, startYear);
        break;
      case FormKind::F27Q:
        ApplyReasonColumn(form, startYear);
        ApplySectionLists27Q(form, startYear);
        break;
      case FormKind::F27EQ:
        ApplyCollectionLists27EQ(form, startYear);
        break;
    }
  }
  DisableMobile(form);
  // Form 26Q keeps its remarks behind the closed cells; the others lose them.
  if (forms::Sheet* grid = RemarkGridOf(form))
    SetRemarkColumn(*grid, kind == FormKind::F26Q ? Remark::Close : Remark::EmptyAndClose);
}

// The quarter list follows the year only while a year is in use: the first
// choice after a working file was opened keeps the saved quarter. A statement
// from a consolidated file keeps its quarter box as the import left it.
void RebuildQuarterList(frmKep& form) {
  KepState& s = form.state;
  if (s.statement.gblnConsImported) return;
  form.cboQuarter.SetEnabled(true);
  if (s.statement.gblnFinYearSet) {
    basGlobalFunctions::prcLoadQuarters(form);
  } else {
    s.statement.gblnFinYearSet = true;
  }
}

// The particulars fields of 2013-14 follow the year still chosen.
void ApplyFields2013(frmKep& form) {
  if (form.cboFinYr.Text() == kSelect) return;
  prcFieldEnableDisable2013(form, ChosenStartYear(form) >= 2013);
}

void RunYearSteps(frmKep& form, const std::string& year) {
  const int startYear = StartYearOf(year);
  ShowAssessmentYear(form, year);
  if (startYear >= 2010) {
    ApplyYearFrom2010(form, startYear);
  } else {
    ApplyYearBefore2010(form, startYear);
  }
  RebuildQuarterList(form);
  ApplyFields2013(form);
}

// ---- the no-year steps (they leave the assessment year on screen and touch no
// section list)

void ApplyNoYearFlags(frmKep& form) {
  form.state.statement.gblnFinYearBefore2010 = true;
  prcFieldEnableDisable2013(form, false);
}

void ApplyNoYearForm(frmKep& form) {
  const std::optional<FormKind> kind = FormKindOf(form.cboform.Text());
  if (!kind || *kind == FormKind::F27EQ) return;
  ApplyReasonColumn(form, kNoYear);
  if (*kind == FormKind::F24Q) SetSalaryDeductionColumns(form, kNoYear);
}

void EmptyRemarkColumn(frmKep& form) {
  if (forms::Sheet* grid = RemarkGridOf(form)) SetRemarkColumn(*grid, Remark::EmptyAndClose);
}

void ResetQuarterBox(frmKep& form) {
  form.cboQuarter.SetText(kSelect);
  form.cboQuarter.SetEnabled(false);
}

void RunNoYearSteps(frmKep& form) {
  ApplyNoYearFlags(form);
  ApplyNoYearForm(form);
  DisableMobile(form);
  EmptyRemarkColumn(form);
  ResetQuarterBox(form);
  prcFieldEnableDisable2013(form, false);
}

void cboFinYr_Click(frmKep& form, YearChoiceMemory& memory) {
  if (memory.restoring) return;
  const std::string year = form.cboFinYr.Text();
  if (!IsYear(year)) {
    RunNoYearSteps(form);
  } else {
    // A refused year is turned away before any of its steps runs.
    if (RefuseUnpreparedYear(form, memory, year)) return;
    RunYearSteps(form, year);
  }
  memory.accepted = form.cboFinYr.Text();
}

}  // namespace

int StartYearOf(std::string_view yearText) {
  if (yearText.size() < 4) return 0;
  int n = 0;
  for (char c : yearText.substr(0, 4)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsYear(std::string_view yearText) { return !yearText.empty() && yearText != kSelect; }

bool YearChosen(const frmKep& form) { return IsYear(form.cboFinYr.Text()); }

int ChosenStartYear(const frmKep& form) {
  const std::string& year = form.cboFinYr.Text();
  return IsYear(year) ? StartYearOf(year) : 0;
}

void AttachYearChoice(frmKep& form) {
  auto memory = std::make_shared<YearChoiceMemory>();
  form.cboFinYr.Click.Connect([&form, memory] { cboFinYr_Click(form, *memory); });
  form.cboFinYr.GotFocus.Connect([] {});
  form.cboFinYr.LostFocus.Connect([&form] { form.lblFinYr.SetForeColor(forms::colours::Black); });
}

}  // namespace kep::model

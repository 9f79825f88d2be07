// The form-number choice on the start screen: it opens the regular/correction
// choice, shows the form's deductee grid, hides its working columns, gives its
// combo columns their lists, writes its titles and runs its heading routine.

#include "model/FormSelection.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "window/ErrorTrap.h"
#include "model/Attach.h"
#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/ComboList.h"
#include "model/CountryCodes.h"
#include "model/Headings.h"

namespace kep {

namespace {

using model::FormKind;
using Grid = forms::Sheet frmKep::*;

// One column of the form's deductee grid, and whether SetUpForm hides it (true) or unhides it
// (false).
struct ColumnShow {
  int col;
  bool hidden;
};

// One combo column to fill: the grid as a member pointer into frmKep, the column, and the list
// text built by model::ComboList.
struct ColumnList {
  Grid grid;
  int col;
  std::string items;
};

// What one form's branch of the handler sets, apart from its heading routine.
struct FormSetUp {
  Grid annexure;
  std::vector<ColumnShow> columns;  // on the form's own deductee grid, in order
  std::vector<ColumnList> lists;    // in order
};

// The 26Q section list is shared by the challan column and, with two more codes joined on, by the
// 26Q deductee grid.
std::string SectionList26Q() {
  return model::ComboList({"Select", "193", "94A", "94B", "94C", "94D", "94F", "94G", "94H", "94I", "94J", "94L", "4BB", "4EE",
                "194"});
}
std::string SectionList27Q() { return model::ComboList({"Select", "94E", "96A", "96B", "96C", "96D", "195"}); }
// Form 27EQ's collection codes A to I; the same list serves the challan grid and the 27EQ deductee
// grid.
std::string CollectionList27EQ() { return model::ComboList({"Select", "A", "B", "C", "D", "E", "F", "G", "H", "I"}); }

// The 27Q branch rebuilds the two long code lists from nothing each time, so
// the program-wide texts are read here, after they have been rebuilt.
FormSetUp SetUpFor(FormKind kind, KepState& state) {
  namespace cc = col::challan;
  switch (kind) {
    case FormKind::F24Q: {
      namespace a = col::ann24q;
      // Form 24Q hides five deductee columns and unhides the deductee reference column with false.
      // Its challan grid also gets the book-entry and minor-head lists, which no other branch
      // sets.
      return {&frmKep::sprAnnexure24Q,
              {{a::DeducteeCode, true},
               {a::PurchaseValue, true},
               {a::RateOfDeduction, true},
               {a::BookEntryOrCash, true},
               {a::DeducteeRefNo, false},
               {a::GrossingUp, true}},
              {{&frmKep::sprChallan, cc::ChallanSectionCode, model::ComboList({"Select", "92A", "92B"})},
               {&frmKep::sprAnnexure24Q, a::SectionCode, model::ComboList({"Select", "92A", "92B", "92C"})},
               {&frmKep::sprChallan, cc::BookEntry, model::ComboList({"Select", "Yes", "No"})},
               {&frmKep::sprChallan, cc::MinorHead, model::ComboList({"Select", "200", "400"})}}};
    }
    case FormKind::F26Q: {
      namespace a = col::ann26q;
      // The deductee section list is the challan list joined by a tab to a second list holding 4IA
      // and 4IB.
      return {&frmKep::sprAnnexure26Q,
              {{a::HiddenDeducteePan, true},
               {a::HiddenTotalTaxDeducted, true},
               {a::HiddenTotalTaxDeposited, true},
               {a::HiddenTds, true},
               {a::HiddenSurcharge, true}},
              {{&frmKep::sprChallan, cc::ChallanSectionCode, SectionList26Q()},
               {&frmKep::sprAnnexure26Q, a::SectionCode, SectionList26Q() + '\t' + model::ComboList({"4IA", "4IB"})}}};
    }
    case FormKind::F27Q: {
      namespace a = col::ann27q;
      state.grids.gstrRemittanceList = model::RemittanceListText();
      state.grids.gstrCountryList = model::CountryListText();
      // The last two lists are read from the texts just stored in state.grids, so the grid and
      // state hold the same lists.
      return {&frmKep::sprAnnexure27Q,
              {{a::HiddenSurcharge, true},
               {a::HiddenEducationCess, true},
               {a::HiddenDeducteePan, true},
               {a::HiddenTotalTaxDeducted, true},
               {a::HiddenTotalTaxDeposited, true},
               {a::HiddenTds, true}},
              {{&frmKep::sprChallan, cc::ChallanSectionCode, SectionList27Q()},
               {&frmKep::sprAnnexure27Q, a::SectionCode, SectionList27Q()},
               {&frmKep::sprAnnexure27Q, a::TdsRateBasis, model::ComboList({"Select", "A", "B"})},
               {&frmKep::sprAnnexure27Q, a::RemittanceNature, state.grids.gstrRemittanceList},
               {&frmKep::sprAnnexure27Q, a::DeducteeCountry, state.grids.gstrCountryList}}};
    }
    case FormKind::F27EQ: {
      namespace a = col::ann27eq;
      return {&frmKep::sprAnnexure27EQ,
              {{a::HiddenDeducteePan, true},
               {a::HiddenTotalTaxDeducted, true},
               {a::HiddenTotalTaxDeposited, true},
               {a::HiddenTds, true},
               {a::HiddenSurcharge, true},
               {a::HiddenEducationCess, true}},
              {{&frmKep::sprChallan, cc::ChallanSectionCode, CollectionList27EQ()},
               {&frmKep::sprAnnexure27EQ, a::SectionCode, CollectionList27EQ()}}};
    }
  }
  // Reached only for a value outside the four enumerators. Here annexure is null, so SetUpForm
  // hides all four deductee grids and sets no column or list.
  return {};
}

// Picks the form's prcSetHeadings routine; a value outside the four does nothing.
void RunHeadingRoutine(frmKep& form, FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      basGlobalFunctions::prcSetHeadings24Q(form);
      break;
    case FormKind::F26Q:
      basGlobalFunctions::prcSetHeadings26Q(form);
      break;
    case FormKind::F27Q:
      basGlobalFunctions::prcSetHeadings27Q(form);
      break;
    case FormKind::F27EQ:
      basGlobalFunctions::prcSetHeadings27EQ(form);
      break;
  }
}

// The branch of the chosen form.
void SetUpForm(frmKep& form, FormKind kind) {
  // These undo the hiding that cboform_Click does for a chosen form, so a recognised form number
  // ends with both shown.
  form.Label5.SetVisible(true);
  form.OptionCorrection.SetVisible(true);

  const FormSetUp setUp = SetUpFor(kind, form.state);
  // Exactly one of the four deductee grids stays visible: the one whose member pointer equals
  // setUp.annexure.
  for (Grid grid : {&frmKep::sprAnnexure26Q, &frmKep::sprAnnexure24Q, &frmKep::sprAnnexure27Q,
                    &frmKep::sprAnnexure27EQ})
    (form.*grid).SetVisible(grid == setUp.annexure);

  // Hidden flags are set in table order, before the combo lists and before the heading routine.
  for (const ColumnShow& c : setUp.columns) (form.*setUp.annexure).SetColHidden(c.col, c.hidden);
  for (const ColumnList& l : setUp.lists) (form.*l.grid).SetColumnComboList(l.col, l.items);

  const model::FormTitles& titles = model::FormTitlesFor(kind);
  form.Label19.SetCaption(titles.label19);
  form.lblTitle.SetCaption(titles.lblTitle);

  // Only Form 24Q fills the salary grid's two combo columns; for other forms these columns keep
  // whatever lists they had.
  if (kind == FormKind::F24Q) {
    form.sprSalary.SetColumnComboList(col::salary::HigherRateNoPan, model::ComboList({"Select", "Y", "N"}));
    form.sprSalary.SetColumnComboList(col::salary::EmployeeCategory, model::ComboList({"", "Women", "Senior Citizen", "Others"}));
  }

  // Any std::exception inside the routine is reported there and does not propagate, so the salary
  // columns below are still hidden.
  RunHeadingRoutine(form, kind);

  // The whole range from LastGrossTotalIncome through PanCounter is hidden here, columns between
  // them included. The starting layout hides only those two columns.
  if (kind == FormKind::F24Q) {
    for (int c = col::salary::LastGrossTotalIncome; c <= col::salary::PanCounter; ++c)
      form.sprSalary.SetColHidden(c, true);
  }
}

// Runs on every click of cboform. "Select" counts as no form chosen and disables both options and
// the OK button.
void cboform_Click(frmKep& form) {
  const std::string formNo = form.cboform.Text();
  const bool chosen = formNo != "Select";

  // The regular/correction choice opens once a form is chosen.
  if (chosen) form.txtFormNo.SetText(formNo);
  // Going back to Select leaves txtFormNo with the earlier form number, since it is only written
  // for a chosen form.
  form.OptionRegular.SetEnabled(chosen);
  form.OptionCorrection.SetEnabled(chosen);
  form.cmdok.SetEnabled(chosen);
  if (!chosen) {
    form.Label5.SetVisible(true);
    form.OptionCorrection.SetVisible(true);
  } else {
    // The salary tab exists only for Form 24Q in Q4: the quarter choice shows
    // it again.
    form.Label5.SetVisible(false);
    form.OptionCorrection.SetVisible(false);
    form.sprSalary.SetVisible(false);
    form.tabKep.SetTabVisible(tabs::Annexure2, false);
    form.tabKep.SetTabEnabled(tabs::Annexure2, false);
    form.cmdNext2.SetVisible(false);
  }

  // Row 2 of the challan columns is renumbered on every click, whichever form is chosen, before
  // the form's heading routine runs.
  basGlobalFunctions::prcNumberChallanColumns(form);

  // Both captions use the raw text, so with nothing chosen they read "Form Select".
  form.Label20.SetCaption("Has regular statement for Form " + formNo + " filed for earlier period");
  form.Label40.SetCaption("Receipt No. of earlier statement filed for Form " + formNo);

  // The quarters that may be prepared replace this list once a year is chosen.
  form.cboQuarter.SetToolTipText("Financial Year must be selected first");
  // Every click empties the quarter list and refills it with Select and Q1 to Q4, dropping
  // whatever a year choice put there.
  form.cboQuarter.Clear();
  for (const char* q : {"Select", "Q1", "Q2", "Q3", "Q4"}) form.cboQuarter.AddItem(q);

  // A chosen text that names none of the four forms gets no set-up. Label5 and OptionCorrection
  // then stay hidden, and the grids keep their previous state.
  if (const auto kind = model::FormKindOf(formNo)) SetUpForm(form, *kind);
}

// The heading routine of one form; see FormSelection.h.
void SetHeadings(frmKep& form, FormKind kind, forms::Sheet& annexure) {
  // A std::exception from any step below skips the remaining steps; exceptions of other types are
  // not caught here.
  try {
    const model::PartyCaptions& c = model::PartyCaptionsFor(kind);
    form.Frame3.SetCaption(c.frame3);
    form.Frame4.SetCaption(c.frame4);
    form.Label25.SetCaption(c.label25);
    // A form without a tool tip leaves cboDedType's tool tip as the previous form set it.
    if (c.dedTypeToolTip) form.cboDedType.SetToolTipText(*c.dedTypeToolTip);
    form.lblRevised.SetCaption(c.lblRevised);
    form.lblIndicate.SetCaption(c.lblIndicate);
    form.lbllastdedtype.SetCaption(c.lbllastdedtype);

    // The challan grid's headings depend on the form as well, so both grids are rewritten on each
    // form change.
    model::WriteHeadings(form.sprChallan, model::ChallanFormHeadings(kind));
    model::WriteHeadings(annexure, model::AnnexureFormHeadings(kind));
    // Only 24Q renumbers the salary grid.
    if (kind == FormKind::F24Q) model::WriteHeadings(form.sprSalary, model::SalaryFormHeadings());
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
  }
}

}  // namespace

namespace basGlobalFunctions {

void prcNumberChallanColumns(frmKep& form) {
  for (int c = col::challan::ChallanSerialNo; c <= col::challan::DeducteeDepositTotal; ++c)
    form.sprChallan.SetText(forms::Sheet::kNumberRow, c, std::to_string(c));
}

// Each wrapper binds a form kind to its own deductee grid; pairing a kind with another form's grid
// would write that form's headings into it.
void prcSetHeadings24Q(frmKep& form) { SetHeadings(form, FormKind::F24Q, form.sprAnnexure24Q); }
void prcSetHeadings26Q(frmKep& form) { SetHeadings(form, FormKind::F26Q, form.sprAnnexure26Q); }
void prcSetHeadings27Q(frmKep& form) { SetHeadings(form, FormKind::F27Q, form.sprAnnexure27Q); }
void prcSetHeadings27EQ(frmKep& form) { SetHeadings(form, FormKind::F27EQ, form.sprAnnexure27EQ); }

}  // namespace basGlobalFunctions

namespace model {

// Lays out the grids before connecting the handler, so the first click starts from the starting
// layout. The lambda holds form by reference, so form must outlive the connection.
void AttachFormSelection(frmKep& form) {
  ApplyLayoutDesign(form);
  form.cboform.Click.Connect([&form] { cboform_Click(form); });
}

}  // namespace model

}  // namespace kep

// "BACK" returns to the start screen and discards the statement, asking first
// when anything was entered; the hidden twin resets without asking, for code
// that abandons an import.

#include "app/StatementReset.h"

#include <exception>

#include "window/ErrorTrap.h"
#include "app/Attach.h"
#include "app/Tabs.h"
#include "app/WindowState.h"
#include "window/frmKep.h"
#include "entry/ParticularsLists.h"

namespace kep {

namespace basGlobalFunctions {

bool funIsStatementEmpty(frmKep& form) {
  try {
    frmKep& f = form;
    for (const forms::TextBox* box :
         {&f.txtYr,       &f.txtArea,     &f.txtAreaRes,     &f.txtBranch,       &f.txtDedTypeRes, &f.txtEmail,
          &f.txtEmailRes, &f.txtFlat,     &f.txtFlatRes,     &f.txtLastTaxDedAcc, &f.txtName,      &f.txtNameRes,
          &f.txtPAN,      &f.txtPhone,    &f.txtPhoneRes,    &f.txtPin,          &f.txtPinRes,     &f.txtPremises,
          &f.txtPremisesRes, &f.txtRoad,  &f.txtRoadRes,     &f.txtPreRcptNo,    &f.txtRcptNo,     &f.txtSTD,
          &f.txtSTDRes,   &f.txtTaxDedAccNo, &f.txtTown,     &f.txtTownRes,      &f.txtAssessYr,   &f.txtMinOther,
          &f.txtDDOCode,  &f.txtDDOReg,   &f.txtPAOCode,     &f.txtPAOReg})
      if (!box->Text().empty()) return false;
    // Index 0 is "Select"; no choice at all counts as empty too.
    for (const forms::ComboBox* list : {&f.cbochange, &f.cboChangeResDedTax, &f.cboDedType, &f.cboFinYr, &f.cboState,
                                        &f.cboStateRes, &f.cboUpdateDet, &f.cboStateName, &f.cboMinistryName})
      if (list->ListIndex() >= 1) return false;
    // Salary rows count whatever the quarter: a reset that asks nothing must
    // not carry them into the next statement.
    for (const forms::Sheet* grid : {&f.sprChallan, &f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q,
                                     &f.sprAnnexure27EQ, &f.sprSalary})
      if (grid->DataRowCount() > 0) return false;
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace basGlobalFunctions

namespace app {

namespace {

namespace gf = basGlobalFunctions;

// Tabs 1 to 4 hidden and the start screen shown.
void ShowStartTabOnly(frmKep& form) {
  prcHideTabs(form);
  form.tabKep.SetTabVisible(tabs::Start, true);
}

// ... and made current (its tab set-up hides the statement commands).
void ShowStartScreenOnly(frmKep& form) {
  ShowStartTabOnly(form);
  form.tabKep.SetTab(tabs::Start);
}

// Nothing was entered: back to the start screen without emptying anything.
void ReturnUnasked(frmKep& form) {
  KepState& s = form.state;
  gf::prcResetFormCombo(form);
  gf::prcDisableModeOptions(form);
  gf::prcShowCorrectionOption(form);
  ShowStartTabOnly(form);
  metLoadDeductorLists(form);
  form.tabKep.SetTab(tabs::Start);
  s.statement.gintStatementMode = 0;
  s.statement.gdblAnnexRows = 0;
  s.statement.gstrFinYear.clear();
  s.grids.gstrSection26Q.clear();
  s.statement.gblnDataLoaded = false;
  s.files.ForgetStatementFiles();
  gf::prcShowFromStart(form);
}

void DiscardConfirmed(frmKep& form) {
  KepState& s = form.state;
  gf::prcResetStartPanel(form);
  gf::prcResetFormCombo(form);
  gf::prcResetImportCounts(form);
  // A half-cleared window is not filled further: its message has been shown.
  if (!gf::prcClearStatement(form)) return;
  gf::prcDisableModeOptions(form);
  gf::prcShowCorrectionOption(form);
  form.txtRevisedRet.SetText("No");
  ShowStartScreenOnly(form);
  s.statement.gintStatementMode = 0;
  s.statement.gdblAnnexRows = 0;
  s.statement.gstrLastDedType.clear();
  metLoadDeductorLists(form);
  s.statement.gblnDataLoaded = false;
  gf::prcShowFromStart(form);
}

void OnBack(frmKep& form) {
  try {
    if (gf::funIsStatementEmpty(form)) {
      ReturnUnasked(form);
      return;
    }
    if (form.desktop().MsgBox("The information you have entered will be lost Click OK to continue",
                              forms::MsgButtons::OkCancel, forms::MsgIcon::None, kTitle) != forms::MsgAnswer::Ok)
      return;
    DiscardConfirmed(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// The silent reset leaves the statement variables and the import counts to
// its caller.
void OnHiddenBack(frmKep& form) {
  try {
    gf::prcResetStartPanel(form);
    gf::prcResetFormCombo(form);
    gf::prcDisableModeOptions(form);
    gf::prcShowCorrectionOption(form);
    if (!gf::prcClearStatement(form)) return;
    form.cboform.SetEnabled(true);
    form.txtRevisedRet.SetText("No");
    ShowStartScreenOnly(form);
    gf::prcShowFromStart(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachStatementReset(frmKep& form) {
  form.CommandBack.Click.Connect([&form] { OnBack(form); });
  form.cmdHiddenBack.Click.Connect([&form] { OnHiddenBack(form); });
}

}  // namespace app

}  // namespace kep

// Locking of the particulars, the update-details choice of a correction and
// the regular-statement declaration.
//
// A correction's particulars come from the earlier statement and stay locked
// until "Other Deductor Details" is chosen; "Select" locks them again. Locking
// changes only lock flags (and the two period lists' enabled state), never a
// colour or a text, but for the two receipt-number boxes: those are grey
// while locked and white while open.

#include <exception>
#include <initializer_list>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "entry/CorrectionRules.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsAttach.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "model/YearChoice.h"

namespace kep {

namespace {

// The eight boxes that apply from this financial year on.
constexpr int kFirst2013Year = 2013;
constexpr const char* kOtherDeductorDetails = "Other Deductor Details";
constexpr int kOtherDeductorDetailsIndex = 1;

void SetLocks(std::initializer_list<forms::Control*> controls, bool locked) {
  for (forms::Control* c : controls) c->SetLocked(locked);
}

bool NoneOrSelect(const forms::ComboBox& list) { return list.ListIndex() < 0 || list.Text() == "Select"; }

bool IsRevisedReturn(const frmKep& form) { return form.txtRevisedRet.Text() == "Yes"; }

bool IsFourthQuarter(const frmKep& form) { return form.cboQuarter.Text() == "Q4"; }

void EnableAll(std::initializer_list<forms::Control*> controls) {
  for (forms::Control* c : controls) c->SetEnabled(true);
}

// "Other Deductor Details": every particular but the TAN may change.
void OpenParticularsForUpdate(frmKep& f) {
  basGlobalFunctions::prcUnlockDeductorFields(f);
  f.txtTaxDedAccNo.SetLocked(true);
  if (model::ChosenStartYear(f) >= kFirst2013Year) {
    // The alternate contacts, the TAN registration number and the AIN,
    // whatever the category: the box keeps the colour its rule gave it.
    SetLocks({&f.txtTANReg, &f.txtSTDAlternate, &f.txtPhoneAlternate, &f.txtEmailAlternate, &f.txtSTDResAlternate,
              &f.txtPhoneResAlternate, &f.txtEmailResAlternate, &f.txtAIN},
             false);
  }
}

// ... and the grids and row commands are usable.
void OpenForUpdate(frmKep& f) {
  OpenParticularsForUpdate(f);
  const bool q4 = IsFourthQuarter(f);
  EnableAll({&f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q, &f.sprAnnexure27EQ});
  if (q4) f.sprSalary.SetEnabled(true);
  f.sprChallan.SetEnabled(true);
  EnableAll({&f.cmdInsert1, &f.cmdInsert2});
  if (q4) f.cmdInsert3.SetEnabled(true);
  EnableAll({&f.cmdDelete1, &f.cmdDelete2});
  if (q4) f.cmdDelete3.SetEnabled(true);
}

// A revised return on "Select" keeps its grids and row commands usable.
void EnableGridsOfRevisedReturn(frmKep& f) {
  const bool q4 = IsFourthQuarter(f);
  EnableAll({&f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q, &f.sprAnnexure27EQ, &f.sprSalary,
             &f.sprChallan, &f.cmdInsert1, &f.cmdInsert2});
  if (q4) f.cmdInsert3.SetEnabled(true);
  EnableAll({&f.cmdDelete2, &f.cmdDelete1});
  if (q4) f.cmdDelete3.SetEnabled(true);
}

// The higher-rate locks of the statement's deductee grid, chosen by the form
// number of the statement in hand.
void ReapplyHigherRateLocks(frmKep& f) {
  namespace d = col::deductee;
  const KepState& s = f.state;
  if (s.statement.gstrFormNo == "24Q") {
    basGlobalFunctions::prcApplyHigherRateLocks(f, true, d::ReasonCode, f.sprAnnexure24Q, d::DeducteePan,
                                                s.grids.gintHigherRateCols24Q);
  } else if (s.statement.gstrFormNo == "26Q") {
    basGlobalFunctions::prcApplyHigherRateLocks(f, true, d::ReasonCode, f.sprAnnexure26Q, d::DeducteePan,
                                                s.grids.gintHigherRateCols26Q);
  } else if (s.statement.gstrFormNo == "27Q") {
    basGlobalFunctions::prcApplyHigherRateLocks(f, true, d::ReasonCode, f.sprAnnexure27Q, d::DeducteePan,
                                                s.grids.gintHigherRateCols27Q);
  }
}

void cboUpdateDet_Click(frmKep& form) {
  try {
    forms::ComboBox& list = form.cboUpdateDet;
    if (NoneOrSelect(list)) {
      basGlobalFunctions::prcLockDeductorFields(form);
      // A TAN changed while the particulars were open cannot be locked away
      // again: the statement stays in update mode.
      if (form.txtLastTaxDedAcc.Text() != form.txtTaxDedAccNo.Text() && IsRevisedReturn(form)) {
        form.desktop().MsgBox("Since you have updated TAN, you cannot make any other changes.",
                              forms::MsgButtons::OkOnly, forms::MsgIcon::Information, kTitle);
        if (list.ListIndex() != kOtherDeductorDetailsIndex) list.SetListIndex(kOtherDeductorDetailsIndex);
        return;
      }
    }
    if (list.Text() == kOtherDeductorDetails) OpenForUpdate(form);
    if (IsRevisedReturn(form) && NoneOrSelect(list)) EnableGridsOfRevisedReturn(form);
    // With imported or opened rows in the grids, the rows deducted at a higher
    // rate are locked again (27EQ has no such rows).
    if (form.state.statement.gblnDataLoaded) ReapplyHigherRateLocks(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void cboRegSmt_Click(frmKep& form) {
  KepState& s = form.state;
  forms::ComboBox& list = form.cboRegSmt;
  forms::TextBox& receipt = form.txtEarlierReceiptNo;
  if (s.statement.gintStatementMode == 0) {
    list.SetEnabled(true);
    list.SetBackColor(forms::colours::White);
    receipt.SetLocked(true);
    receipt.SetBackColor(forms::colours::ReadOnlyField);
  } else if (s.statement.gintStatementMode == 1 && list.Text() == "N") {
    ShowConfirmationBox(form,
                        " Option you have selected is ''No''. Kindly confirm that there is no statement filed for Form " +
                            form.cboform.Text() + "\r\n" +
                            " earlier, if found, the statement will be rejected at Ruk central system. ");
  }
  if (list.Text() == "Y") {
    receipt.SetLocked(false);
    receipt.SetBackColor(forms::colours::White);
  } else {
    receipt.SetText("");
    receipt.SetLocked(true);
    receipt.SetBackColor(forms::colours::ReadOnlyField);
  }
}

}  // namespace

namespace basGlobalFunctions {

void prcUnlockDeductorFields(frmKep& form) {
  try {
    frmKep& f = form;
    SetLocks({&f.txtArea,         &f.txtAreaRes,     &f.txtBranch,      &f.txtDedTypeRes,    &f.txtEmail,
              &f.txtEmailRes,     &f.txtName,        &f.txtNameRes,     &f.txtPhoneRes,      &f.txtPin,
              &f.txtPinRes,       &f.txtPremises,    &f.txtPremisesRes, &f.txtRoad,          &f.txtRoadRes,
              &f.txtTaxDedAccNo,  &f.txtPhone,       &f.txtTown,        &f.txtTownRes,       &f.txtFlatRes,
              &f.txtPAN,          &f.txtSTD,         &f.txtSTDRes,      &f.txtFlat,          &f.cboState,
              &f.cboStateRes,     &f.cboUpdateDet,   &f.cbochange,      &f.cboChangeResDedTax, &f.cboDedType,
              &f.cboMinistryName, &f.cboStateName,   &f.txtPAOCode,     &f.txtPAOReg,        &f.txtDDOCode,
              &f.txtDDOReg,       &f.txtMinOther,    &f.txtMobile},
             false);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void prcLockDeductorFields(frmKep& form) {
  try {
    frmKep& f = form;
    SetLocks({&f.txtArea,        &f.txtAreaRes,      &f.txtBranch,     &f.txtDedTypeRes,  &f.txtEmail,
              &f.txtEmailRes,    &f.txtName,         &f.txtNameRes,    &f.txtPhone,       &f.txtPhoneRes,
              &f.txtPin,         &f.txtPinRes,       &f.txtPremises,   &f.txtPremisesRes, &f.txtRoad,
              &f.txtRoadRes,     &f.txtTaxDedAccNo,  &f.txtTown,
              &f.txtTownRes,     &f.txtYr,           &f.txtPAN,        &f.txtSTD,         &f.txtSTDRes,
              &f.txtFlat,        &f.cboState,        &f.cboStateRes,   &f.cbochange,      &f.cboChangeResDedTax,
              &f.txtFlatRes,     &f.cboMinistryName, &f.cboStateName,  &f.txtPAOCode,     &f.txtPAOReg,
              &f.txtTANReg,      &f.txtDDOCode,      &f.txtDDOReg,     &f.cboDedType,     &f.txtMinOther,
              &f.txtMobile,      &f.txtSTDAlternate, &f.txtPhoneAlternate, &f.txtEmailAlternate,
              &f.txtSTDResAlternate, &f.txtPhoneResAlternate, &f.txtEmailResAlternate, &f.txtAIN},
             true);
    prcLockReceiptNumbers(f);
    f.cboFinYr.SetEnabled(false);
    f.cboQuarter.SetEnabled(false);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void prcLockReceiptNumbers(frmKep& form) {
  const bool correction = IsRevisedReturn(form);
  for (forms::TextBox* box : {&form.txtRcptNo, &form.txtPreRcptNo}) {
    const bool open = correction && forms::Trim(box->Text()).empty();
    box->SetLocked(!open);
    box->SetBackColor(open ? forms::colours::White : forms::colours::ReadOnlyField);
  }
}

void prcLockCorrectionParticulars(frmKep& form) {
  try {
    prcLockDeductorFields(form);
    if (form.cboUpdateDet.Text() == kOtherDeductorDetails) OpenParticularsForUpdate(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace basGlobalFunctions

namespace entry {

void RunRegularStatementDeclaration(frmKep& form) { cboRegSmt_Click(form); }

void AttachUpdateDetails(frmKep& form) {
  form.cboUpdateDet.Click.Connect([&form] { cboUpdateDet_Click(form); });
  form.cboRegSmt.Click.Connect([&form] { cboRegSmt_Click(form); });
}

}  // namespace entry

}  // namespace kep

#include "entry/DeductorFields.h"

#include <exception>

#include "app/ErrorTrap.h"
#include "app/frmKep.h"
#include "model/DeductorCategories.h"

namespace kep {

namespace {

void SetLocks(std::initializer_list<forms::Control*> controls, bool locked) {
  for (forms::Control* c : controls) c->SetLocked(locked);
}

}  // namespace

void prcDisableControls(frmKep& form, std::initializer_list<forms::Control*> controls) {
  try {
    for (forms::Control* c : controls) {
      if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
        box->SetEnabled(false);
        box->SetBackColor(forms::colours::ReadOnlyField);
        box->SetText("");
      } else if (auto* list = dynamic_cast<forms::ComboBox*>(c)) {
        list->SetEnabled(false);
        list->SetBackColor(forms::colours::ReadOnlyField);
        list->SetListIndex(-1);
      }
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void funEnableDisableVScroll(frmKep& form) {
  try {
    if (form.tabKep.Tab() == tabs::Particulars) {
      form.VScroll1.SetVisible(true);
      form.VScroll1.SetSmallChange(1);
      form.VScroll1.SetLargeChange(3);
      form.VScroll1.SetMin(0);
      form.VScroll1.SetMax(32);
    } else {
      form.VScroll1.SetVisible(false);
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void metadditemsforcons(frmKep& form, const std::string& DedValPassed) {
  try {
    model::FillDeductorCategoryList(form.cboDedType, model::DeductorListVariantFor(DedValPassed));
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace kep

namespace kep::basGlobalFunctions {

void prcUnlockDeductorFields(frmKep& form) {
  try {
    frmKep& f = form;
    SetLocks({&f.txtArea,       &f.txtAreaRes,     &f.txtBranch,    &f.txtDedTypeRes,  &f.txtEmail,
              &f.txtEmailRes,   &f.txtName,        &f.txtNameRes,   &f.txtPhoneRes,    &f.txtPin,
              &f.txtPinRes,     &f.txtPremises,    &f.txtPremisesRes, &f.txtRoad,      &f.txtRoadRes,
              &f.txtTaxDedAccNo, &f.txtPhone,      &f.txtTown,      &f.txtTownRes,     &f.txtFlatRes,
              &f.txtPAN,        &f.txtSTD,         &f.txtSTDRes,    &f.txtFlat,        &f.cboState,
              &f.cboStateRes,   &f.cboUpdateDet,   &f.cbochange,    &f.cboChangeResDedTax, &f.cboDedType,
              &f.cboMinistryName, &f.cboStateName, &f.txtPAOCode,   &f.txtPAOReg,      &f.txtDDOCode,
              &f.txtDDOReg,     &f.txtMinOther,    &f.txtMobile},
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
              &f.txtPin,         &f.txtPinRes,       &f.txtPremises,   &f.txtPremisesRes, &f.txtPreRcptNo,
              &f.txtRcptNo,      &f.txtRoad,         &f.txtRoadRes,    &f.txtTaxDedAccNo, &f.txtTown,
              &f.txtTownRes,     &f.txtYr,           &f.txtPAN,        &f.txtSTD,         &f.txtSTDRes,
              &f.txtFlat,        &f.cboState,        &f.cboStateRes,   &f.cbochange,      &f.cboChangeResDedTax,
              &f.txtFlatRes,     &f.cboMinistryName, &f.cboStateName,  &f.txtPAOCode,     &f.txtPAOReg,
              &f.txtTANReg,      &f.txtDDOCode,      &f.txtDDOReg,     &f.cboDedType,     &f.txtMinOther,
              &f.txtMobile,      &f.txtSTDAlternate, &f.txtPhoneAlternate, &f.txtEmailAlternate,
              &f.txtSTDResAlternate, &f.txtPhoneResAlternate, &f.txtEmailResAlternate, &f.txtAIN},
             true);
    f.cboFinYr.SetEnabled(false);
    f.cboQuarter.SetEnabled(false);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace kep::basGlobalFunctions

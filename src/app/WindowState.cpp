#include "app/WindowState.h"

#include <exception>
#include <initializer_list>

#include "entry/ParticularsAttach.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "model/Columns.h"

namespace kep::basGlobalFunctions {

namespace {

// The small routines show an unexpected error as "<number>:<description>".
template <typename F>
void Guarded(frmKep& form, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
  }
}

// The hidden row-1 cells that keep the base of rows added in a correction:
// the deductee base in the challan grid, the salary base and the last gross
// income in the salary grid.
constexpr int kStoredDeducteeBaseCol = col::challan::HiddenTransferVoucherNo;
constexpr int kStoredSalaryBaseCol = col::salary::SalaryBaseCount;
constexpr int kStoredLastGrossIncomeCol = col::salary::LastGrossTotalIncome;

}  // namespace

void prcGreyPeriodControls(frmKep& form) {
  Guarded(form, [&] {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cboFinYr, &form.cboQuarter, &form.txtYr})
      c->SetBackColor(forms::colours::ReadOnlyField);
  });
}

void prcEnablePeriodControls(frmKep& form) {
  Guarded(form, [&] {
    form.cboQuarter.SetEnabled(true);
    form.cboFinYr.SetEnabled(true);
    form.cboDedType.SetEnabled(true);
    form.txtYr.SetEnabled(true);
    form.txtYr.SetLocked(false);
    form.cboQuarter.SetText("Select");
    form.cboQuarter.SetEnabled(false);
    // "Select" runs the declaration even when it is chosen already (choosing
    // it again from code raises nothing): before the regular statement
    // starts, in statement mode 0, that opens the list a correction closed.
    if (form.cboRegSmt.ListIndex() == 0) {
      entry::RunRegularStatementDeclaration(form);
    } else {
      form.cboRegSmt.SetText("Select");
    }
    form.txtRevisedRet.SetText("No");
  });
}

void prcWhitePeriodControls(frmKep& form) {
  Guarded(form, [&] {
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&form.cboDedType, &form.cboFinYr, &form.cboQuarter, &form.txtYr})
      c->SetBackColor(forms::colours::White);
  });
}

void prcResetImportCounts(frmKep& form) {
  Guarded(form, [&] {
    form.state.imported.gdblImportedFiles = 0;
    prcResetImportedRowCounts(form);
  });
}

void prcResetImportedRowCounts(frmKep& form) {
  Guarded(form, [&] {
    form.state.imported.gdblImportedChallans = 0;
    form.state.imported.gdblImportedDeductees = 0;
    form.state.imported.gdblImportedSalaries = 0;
  });
}

void prcDisableUpdateDetails(frmKep& form) {
  Guarded(form, [&] {
    form.cboUpdateDet.SetEnabled(false);
    form.cboUpdateDet.SetBackColor(forms::colours::ReadOnlyField);
  });
}

void prcEnableUpdateDetails(frmKep& form) {
  Guarded(form, [&] {
    form.cboUpdateDet.SetEnabled(true);
    form.cboUpdateDet.SetBackColor(forms::colours::WindowBackground);
  });
}

void prcClearReceiptNumbers(frmKep& form) {
  Guarded(form, [&] {
    KepState& s = form.state;
    form.txtRcptNo.SetText("");
    form.txtPreRcptNo.SetText("");
    s.statement.gblnConsImported = false;
    s.statement.gblnStatementOpened = false;
    s.statement.gblnOldFormat = false;
    form.sprSalary.SetText(forms::Sheet::kNoteRow, kStoredLastGrossIncomeCol, "");
    form.sprSalary.SetText(forms::Sheet::kNoteRow, kStoredSalaryBaseCol, "");
    form.sprChallan.SetText(forms::Sheet::kNoteRow, kStoredDeducteeBaseCol, "");
    s.statement.gblnFinYearBefore2010 = false;
  });
}

void prcEnableFormCombo(frmKep& form) {
  Guarded(form, [&] { form.cboform.SetEnabled(true); });
}

void prcDisableFormCombo(frmKep& form) {
  Guarded(form, [&] { form.cboform.SetEnabled(false); });
}

void prcResetFormCombo(frmKep& form) {
  Guarded(form, [&] { form.cboform.SetListIndex(0); });
}

void prcDisableModeOptions(frmKep& form) {
  Guarded(form, [&] {
    form.OptionRegular.SetEnabled(false);
    form.OptionCorrection.SetEnabled(false);
    form.cmdok.SetEnabled(false);
  });
}

void prcShowCorrectionOption(frmKep& form) {
  Guarded(form, [&] {
    form.Label5.SetVisible(true);
    form.OptionCorrection.SetVisible(true);
  });
}

void prcResetStartPanel(frmKep& form) {
  Guarded(form, [&] {
    // Choosing the option from code runs its handling; when it is chosen
    // already the handling is run all the same, so the statement kind and the
    // start screen always end as the Regular option leaves them.
    if (form.OptionRegular.Value()) {
      form.OptionRegular.Click.Raise();
    } else {
      form.OptionRegular.SetValue(true);
    }
    form.cboform.SetEnabled(true);
    form.cmdok.SetVisible(true);
    form.cmdOpentab.SetVisible(false);
  });
}

bool prcClearStatement(frmKep& form) {
  try {
    frmKep& f = form;
    for (forms::TextBox* box :
         {&f.txtYr,       &f.txtArea,     &f.txtAreaRes,     &f.txtBranch,       &f.txtDedTypeRes, &f.txtEmail,
          &f.txtEmailRes, &f.txtFlat,     &f.txtFlatRes,     &f.txtLastTaxDedAcc, &f.txtName,      &f.txtNameRes,
          &f.txtPAN,      &f.txtPhone,    &f.txtPhoneRes,    &f.txtPin,          &f.txtPinRes,     &f.txtPremises,
          &f.txtPremisesRes, &f.txtRoad,  &f.txtRoadRes,     &f.txtPreRcptNo,    &f.txtRcptNo,     &f.txtSTD,
          &f.txtSTDRes,   &f.txtTaxDedAccNo, &f.txtTown,     &f.txtTownRes,      &f.txtAssessYr,   &f.txtEarlierReceiptNo})
      box->SetText("");
    // Choosing "Select" runs each list's own rule (the year list's among them).
    for (forms::ComboBox* list : {&f.cboRegSmt, &f.cbochange, &f.cboChangeResDedTax, &f.cboDedType, &f.cboFinYr,
                                  &f.cboState, &f.cboStateRes, &f.cboDedType, &f.cboStateName, &f.cboMinistryName})
      list->SetListIndex(0);
    for (forms::TextBox* box : {&f.txtMinOther, &f.txtPAOCode, &f.txtDDOCode, &f.txtPAOReg, &f.txtDDOReg,
                                &f.txtTANReg, &f.txtLastDedType, &f.txtMobile})
      box->SetText("");
    prcClearReceiptNumbers(form);
    for (forms::Sheet* grid : {&f.sprChallan, &f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q,
                               &f.sprAnnexure27EQ, &f.sprSalary})
      grid->ClearDataRows();
    // Neither Save nor Select Path proposes this statement's files for the next.
    f.state.files.ForgetStatementFiles();
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

void prcShowFromStart(frmKep& form) {
  frmKep& f = form;
  for (forms::Sheet* grid :
       {&f.sprChallan, &f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q, &f.sprAnnexure27EQ, &f.sprSalary})
    grid->GoToStart();
  f.VScroll1.SetValue(f.VScroll1.Min());
}

}  // namespace kep::basGlobalFunctions

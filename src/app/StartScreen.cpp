// The start screen: the choice between a regular and a correction statement,
// "Click to Continue ", "Open a Saved Correction File " and the scrolling
// reminder.

#include <exception>
#include <initializer_list>

#include "window/ErrorTrap.h"
#include "app/Attach.h"
#include "app/Tabs.h"
#include "app/WindowState.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "entry/DeductorFields.h"
#include "forms/Text.h"

namespace kep::app {

namespace {

namespace gf = basGlobalFunctions;

constexpr const char* kCorrectionNotice =
    "\r\nPlease import latest Consolidated TDS/TCS file to prepare correction statement. ";

void OnRegularChosen(frmKep& form) {
  try {
    gf::prcEnableFormCombo(form);
    gf::prcDisableUpdateDetails(form);
    gf::prcClearReceiptNumbers(form);
    if (!form.cmdok.Visible()) {
      form.cmdok.SetVisible(true);
      form.cmdOpentab.SetVisible(false);
      form.cmdImpCons.SetVisible(false);
      form.state.statement.gblnCorrectionChosen = false;
    }
    form.state.statement.gintStatementMode = 0;
    // A regular statement has no deductor details to update.
    forms::ComboBox& update = form.cboUpdateDet;
    update.SetEnabled(false);
    update.SetLocked(true);
    update.SetBackColor(forms::colours::ReadOnlyField);
    update.Clear();
    update.SetListIndex(-1);
    gf::prcUnlockDeductorFields(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void OnCorrectionChosen(frmKep& form) {
  try {
    KepState& s = form.state;
    if (!ShowConfirmationBox(form, kCorrectionNotice)) {
      form.OptionCorrection.SetValue(false);
      form.OptionRegular.SetValue(true);
      return;
    }
    gf::prcDisableFormCombo(form);
    gf::prcEnableUpdateDetails(form);
    if (form.cmdok.Visible()) {
      form.cmdok.SetVisible(false);
      form.cmdOpentab.SetVisible(true);
      form.cmdImpCons.SetVisible(true);
      s.statement.gblnCorrectionChosen = true;
    }
    s.statement.gintStatementMode = 2;
    forms::ComboBox& update = form.cboUpdateDet;
    update.SetLocked(true);
    update.SetEnabled(true);
    update.SetBackColor(forms::colours::WindowBackground);
    update.Clear();
    update.AddItem("Select");
    update.AddItem("Other Deductor Details");
    update.SetListIndex(0);
    // The import or the open that follows fills and opens the particulars.
    gf::prcLockDeductorFields(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// "Click to Continue ": a regular statement starts on the Form tab.
void OnContinue(frmKep& form) {
  try {
    KepState& s = form.state;
    prcShowTabs(form);
    form.tabKep.SetTab(tabs::Particulars);
    form.tabKep.SetTabVisible(tabs::Start, false);
    form.Label19.SetVisible(true);
    s.statement.gblnFinYearSet = true;
    if (!s.statement.gblnCorrectionChosen) {
      gf::prcResetImportedRowCounts(form);
      gf::prcEnablePeriodControls(form);
      gf::prcWhitePeriodControls(form);
    }
    for (forms::CommandButton* b : {&form.cmdSave, &form.cmdOpen, &form.cmdCreate, &form.cmdPrint})
      b->SetVisible(true);
    s.statement.gstrConsFileRef.clear();
    form.VScroll1.SetVisible(true);
    gf::prcShowFromStart(form);
    s.statement.gintStatementMode = 1;
    form.txtYr.SetFocus();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// "Open a Saved Correction File ": a correction never carries the answer on an
// earlier regular statement, nor its receipt number, whether or not the open
// loaded anything.
void OnOpenSavedCorrection(frmKep& form) {
  try {
    form.cmdOpen.Press();
    if (form.state.statement.gintStatementMode != 2) return;
    form.cboRegSmt.SetListIndex(0);
    form.cboRegSmt.SetEnabled(false);
    form.cboRegSmt.SetBackColor(forms::colours::ReadOnlyField);
    form.txtEarlierReceiptNo.SetText("");
    form.txtEarlierReceiptNo.SetLocked(true);
    form.txtEarlierReceiptNo.SetBackColor(forms::colours::ReadOnlyField);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// One tick moves the message one character to the left; the character that
// leaves on the left comes back on the right. The first tick only takes over
// the caption set at start-up.
void OnTimerTick(frmKep& form) {
  std::string& text = form.state.mstrFlashText;
  if (!forms::Trim(text).empty()) {
    const std::string first = forms::Utf8Left(text, 1);
    form.lblFlashMsg.SetCaption(text.substr(first.size()) + first);
  }
  text = form.lblFlashMsg.Caption();
}

}  // namespace

void AttachStartScreen(frmKep& form) {
  form.OptionRegular.Click.Connect([&form] { OnRegularChosen(form); });
  form.OptionCorrection.Click.Connect([&form] { OnCorrectionChosen(form); });
  form.cmdok.Click.Connect([&form] { OnContinue(form); });
  form.cmdOpentab.Click.Connect([&form] { OnOpenSavedCorrection(form); });
  form.Timer1.Elapsed.Connect([&form] { OnTimerTick(form); });
}

}  // namespace kep::app

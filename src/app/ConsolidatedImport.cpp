// The consolidated import command. An import either completes or leaves
// nothing behind: a refused check or a failed import clears the particulars
// and every grid and puts the start screen back, with the Correction option.

#include "app/ConsolidatedImport.h"

#include <exception>
#include <string>

#include "app/Tabs.h"
#include "app/WindowState.h"
#include "app/frmRRNo.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsLists.h"
#include "import/Import.h"
#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "app/Attach.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace kep::app {

namespace {

namespace gf = basGlobalFunctions;
using forms::MsgIcon;

// The start screen with an empty statement, as before the import.
void RestoreStartScreen(frmKep& form) {
  gf::prcResetImportCounts(form);
  gf::prcClearStatement(form);
  gf::prcShowCorrectionOption(form);
  form.txtRevisedRet.SetText("No");
  prcHideTabs(form);
  form.tabKep.SetTabVisible(tabs::Start, true);
  form.tabKep.SetTab(tabs::Start);
}

std::string ClosingNotice(const KepState& s) {
  std::string notice = "File Imported successfully";
  if (s.gblnUnmatchedChallan)
    notice += "\r\nStatement contains unmatched Challan. The same has been highlighted in red color.";
  if (s.gblnInvalidPAN) notice += "\r\nStatement contains invalid PANs. The same has been highlighted in red color.";
  if (s.gblnOverbookedChallan)
    notice += "\r\nStatement contains overbooked Challan. The same has been highlighted in blue color.";
  return notice;
}

void EmptyEveryGrid(frmKep& form) {
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ, &form.sprSalary})
    grid->ClearDataRows();
}

// The correction screens after a successful import.
void ShowCorrection(frmKep& form) {
  KepState& s = form.state;
  form.tabKep.SetTab(tabs::Particulars);
  form.tabKep.SetTabVisible(tabs::Start, false);
  s.gblnDataLoaded = true;
  if (s.gintStatementMode == 2) {
    form.cboRegSmt.SetListIndex(0);
    form.cboRegSmt.SetEnabled(false);
    form.cboRegSmt.SetBackColor(forms::colours::ReadOnlyField);
    form.txtEarlierReceiptNo.SetText("");
    form.txtEarlierReceiptNo.SetLocked(true);
    form.txtEarlierReceiptNo.SetBackColor(forms::colours::ReadOnlyField);
  }
  gf::prcGreyPeriodControls(form);
  gf::prcLockDeductorFields(form);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cmdSave, &form.cmdCreate, &form.cmdPrint})
    c->SetVisible(true);
  prcShowTabs(form);
  form.Label19.SetVisible(true);
  if (s.gstrImportDedType == "O" || s.gstrImportDedType == "C") form.cboUpdateDet.SetListIndex(1);
}

void cmdImpCons_Click(frmKep& form) {
  try {
    KepState& s = form.state;
    s.gstrFilePath.clear();
    if (!gf::funShowOpenDialog(form, form.CDlgfileImport, s.gstrFilePath)) {
      ShowMessage(form, "Path not found", MsgIcon::Information);
      return;
    }
    // The file is read once, read-only; it is not held open.
    const std::optional<import::ImportFile> file = import::ImportFile::Load(s.gstrFilePath);
    if (!file) {
      ShowMessage(form, "Path not found", MsgIcon::Information);
      return;
    }
    ImportConsolidatedFile(form, *file);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// The import of a validated statement file; its button is never shown.
void cmdImport_Click(frmKep& form) {
  try {
    KepState& s = form.state;
    s.gblnReceiptNoAccepted = false;
    s.gstrFilePath.clear();
    if (!gf::funShowOpenDialog(form, form.CDlgfileImport, s.gstrFilePath)) {
      ShowMessage(form, "Path not found", MsgIcon::Information);
      return;
    }
    const std::optional<import::ImportFile> file = import::ImportFile::Load(s.gstrFilePath);
    if (!file || !gf::funCheckImportFile(form, *file)) {
      if (!file) ShowMessage(form, "Path not found", MsgIcon::Information);
      RestoreStartScreen(form);
      return;
    }
    EmptyEveryGrid(form);
    prcShowTabs(form);
    if (!gf::funImportStatementFile(form, *file)) {
      RestoreStartScreen(form);
      return;
    }
    s.gdblImportedFiles += 1;
    ShowMessage(form, "File Imported successfully", MsgIcon::Information);
    form.tabKep.SetTab(tabs::Particulars);
    ShowReceiptNumberDialog(form);
    if (!s.gblnReceiptNoAccepted) return;
    gf::prcLockDeductorFields(form);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cmdSave, &form.cmdCreate, &form.cmdPrint})
      c->SetVisible(true);
    prcShowTabs(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void ImportConsolidatedFile(frmKep& form, const import::ImportFile& file) {
  KepState& s = form.state;
  s.gblnConsImported = true;
  s.gblnUnmatchedChallan = false;
  s.gblnInvalidPAN = false;
  s.gblnOverbookedChallan = false;
  s.gblnReceiptNoAccepted = false;
  if (!gf::funCheckImportFile(form, file)) {
    RestoreStartScreen(form);
    return;
  }
  ShowConfirmationBox(form);
  if (!s.gblnMsgBoxOK) return;
  metLoadDeductorLists(form);
  if (form.txtRevisedRet.Text() == "No") EmptyEveryGrid(form);
  prcShowTabs(form);
  if (!gf::funImportStatementFile(form, file)) {
    RestoreStartScreen(form);
    return;
  }
  s.gdblImportedFiles += 1;
  ShowMessage(form, ClosingNotice(s), MsgIcon::Information);
  ShowCorrection(form);
}

void AttachConsolidatedImport(frmKep& form) {
  form.cmdImpCons.Click.Connect([&form] { cmdImpCons_Click(form); });
  form.cmdImport.Click.Connect([&form] { cmdImport_Click(form); });
}

}  // namespace kep::app

// The consolidated import command. An import either completes or leaves the
// window as it was: the file is read and checked whole (import/ParsedStatement.h)
// before anything on the screen changes, and only an accepted file is
// written onto the window.

#include "app/ConsolidatedImport.h"

#include <exception>
#include <string>

#include "app/Tabs.h"
#include "app/WindowState.h"
#include "app/frmRRNo.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsLists.h"
#include "import/Import.h"
#include "import/ImportContext.h"
#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "app/Attach.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace kep::app {

namespace {

namespace gf = basGlobalFunctions;
using forms::MsgIcon;

// The messages of a refused file.
void ShowRefusal(frmKep& form, const import::Refusal& refusal) {
  for (const import::RefusalMessage& m : refusal.messages) ShowMessage(form, m.text, m.icon);
}

std::string ClosingNotice(const KepState& s) {
  std::string notice = "File Imported successfully";
  if (s.imported.gblnUnmatchedChallan)
    notice += "\r\nStatement contains unmatched Challan. The same has been highlighted in red color.";
  if (s.imported.gblnInvalidPAN)
    notice += "\r\nStatement contains invalid PANs. The same has been highlighted in red color.";
  if (s.imported.gblnOverbookedChallan)
    notice += "\r\nStatement contains overbooked Challan. The same has been highlighted in blue color.";
  return notice;
}

void EmptyEveryGrid(frmKep& form) {
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ, &form.sprSalary})
    grid->ClearDataRows();
}

// The correction screens after a successful import. `keptParticulars`: the
// file wrote no particulars onto the statement, whose particulars keep the
// locks of its update-details choice.
void ShowCorrection(frmKep& form, bool keptParticulars) {
  KepState& s = form.state;
  form.tabKep.SetTab(tabs::Particulars);
  form.tabKep.SetTabVisible(tabs::Start, false);
  s.statement.gblnDataLoaded = true;
  if (s.statement.gintStatementMode == 2) {
    form.cboRegSmt.SetListIndex(0);
    form.cboRegSmt.SetEnabled(false);
    form.cboRegSmt.SetBackColor(forms::colours::ReadOnlyField);
    form.txtEarlierReceiptNo.SetText("");
    form.txtEarlierReceiptNo.SetLocked(true);
    form.txtEarlierReceiptNo.SetBackColor(forms::colours::ReadOnlyField);
  }
  gf::prcGreyPeriodControls(form);
  if (keptParticulars) {
    gf::prcLockCorrectionParticulars(form);
  } else {
    gf::prcLockDeductorFields(form);
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cmdSave, &form.cmdCreate, &form.cmdPrint})
    c->SetVisible(true);
  prcShowTabs(form);
  form.Label19.SetVisible(true);
  if (s.imported.gstrImportDedType == "O" || s.imported.gstrImportDedType == "C") form.cboUpdateDet.SetListIndex(1);
  gf::prcShowFromStart(form);
}

void cmdImpCons_Click(frmKep& form) {
  try {
    std::string path;
    if (!gf::funShowOpenDialog(form, form.CDlgfileImport, path, gf::FileKind::Consolidated)) {
      ShowMessage(form, "Path not found", MsgIcon::Information);
      return;
    }
    // The file is read once, read-only; it is not held open.
    const std::optional<import::ImportFile> file = import::ImportFile::Load(path);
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
    std::string path;
    if (!gf::funShowOpenDialog(form, form.CDlgfileImport, path, gf::FileKind::Consolidated)) {
      ShowMessage(form, "Path not found", MsgIcon::Information);
      return;
    }
    const std::optional<import::ImportFile> file = import::ImportFile::Load(path);
    if (!file) {
      ShowMessage(form, "Path not found", MsgIcon::Information);
      return;
    }
    const import::ParseResult parsed =
        import::ParseStatementFile(*file, import::ContextOf(form, s.statement.gblnConsImported, true));
    if (parsed.refusal) {
      ShowRefusal(form, *parsed.refusal);
      return;
    }
    gf::prcTakeCheckedValues(form, *parsed.values);
    EmptyEveryGrid(form);
    prcShowTabs(form);
    if (!gf::funApplyStatement(form, *file, *parsed.statement)) return;
    s.imported.gdblImportedFiles += 1;
    ShowMessage(form, "File Imported successfully", MsgIcon::Information);
    form.tabKep.SetTab(tabs::Particulars);
    gf::prcShowFromStart(form);
    if (!ShowReceiptNumberDialog(form)) return;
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
  const bool emptied = form.txtRevisedRet.Text() == "No";
  const import::ParseResult parsed = import::ParseStatementFile(file, import::ContextOf(form, true, emptied));
  if (parsed.refusal && parsed.refusal->checked) {
    ShowRefusal(form, *parsed.refusal);
    return;
  }
  // The values the file brings (its reference, form, year and last deductor
  // type) and the import's own flags go into the state only once the file is
  // accepted: a file refused after the "as on" box, or a box closed, leaves
  // them as they were, and a later save or Create File writes what it would
  // have written before.
  if (!ShowConfirmationBox(form, parsed.values->asOnText.value_or(""))) return;
  if (parsed.refusal) {
    ShowRefusal(form, *parsed.refusal);
    return;
  }
  gf::prcTakeCheckedValues(form, *parsed.values);
  s.statement.gblnConsImported = true;
  s.imported.gblnUnmatchedChallan = false;
  s.imported.gblnInvalidPAN = false;
  s.imported.gblnOverbookedChallan = false;
  // A file imported onto the statement that writes no particulars (batches of
  // challans, deductees, salaries or PANs only) leaves the particulars'
  // lists and choices as they are: the deductor category and the two
  // address-change answers stay what the statement's batch header carries.
  const bool keptParticulars = !emptied && !parsed.statement->WritesParticulars();
  if (!keptParticulars) metLoadDeductorLists(form);
  if (emptied) EmptyEveryGrid(form);
  prcShowTabs(form);
  if (!gf::funApplyStatement(form, file, *parsed.statement)) return;
  s.imported.gdblImportedFiles += 1;
  // Create File proposes the file just imported as the consolidated file.
  s.files.gstrSelectedConsPath = file.Path();
  ShowMessage(form, ClosingNotice(s), MsgIcon::Information);
  ShowCorrection(form, keptParticulars);
}

void AttachConsolidatedImport(frmKep& form) {
  form.cmdImpCons.Click.Connect([&form] { cmdImpCons_Click(form); });
  form.cmdImport.Click.Connect([&form] { cmdImport_Click(form); });
}

}  // namespace kep::app

// The Save and Open buttons of the main window: the commands around the
// working-file save and open of src/workfile.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "app/StatementReset.h"
#include "app/WindowState.h"
#include "forms/Desktop.h"
#include "model/ColumnLayout.h"
#include "entry/DeductorFields.h"
#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "app/Attach.h"
#include "window/frmKep.h"
#include "workfile/FileSet.h"
#include "workfile/OpenStatement.h"
#include "workfile/Recovery.h"
#include "workfile/SaveStatement.h"
#include "workfile/ParseWorkfile.h"
#include "workfile/StatementStamp.h"

namespace kep::app {


namespace {

namespace gf = basGlobalFunctions;

// Column 27 of the 26Q, 27Q and 27EQ grids is hidden after an open, and the
// printed numbers of row 2 close up from it to column 38.
constexpr int kHiddenRemarkCol = 27;
constexpr int kLastRenumberedCol = 38;
constexpr int kDateOfDeduction26Q = 25;
constexpr double kDateOfDeductionWidth = 18.5;

SaveResult Save(frmKep& form) {
  KepState& s = form.state;
  try {
    // The name of the statement as last opened or saved is proposed.
    std::string path = s.files.gstrStatementPath;
    if (!gf::funShowSaveDialog(form, form.CDlgfileImport, path)) {
      ShowMessage(form, "Path not found", forms::MsgIcon::Information);
      return SaveResult::Failed;
    }
    if (path.empty()) return SaveResult::Cancelled;
    bool declined = false;
    if (!basSave::funSaveStatement(form, path, &declined)) {
      // The user chose to keep what another window or program saved there.
      if (declined) return SaveResult::Cancelled;
      ShowMessage(form, "File Not saved properly", forms::MsgIcon::Critical);
      return SaveResult::Failed;
    }
    s.files.gstrStatementPath = path;
    return SaveResult::Saved;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return SaveResult::Failed;
  }
}

// The command answers through the state: its callers press its button. It
// takes the focus first, as a click on its button does, so that the box
// that had it is checked as it is left; a refusal saves nothing.
void cmdSave_Click(frmKep& form) {
  if (!form.cmdSave.TakeFocus()) {
    form.state.files.saveResult = SaveResult::Cancelled;
    return;
  }
  form.state.files.saveResult = Save(form);
}

// A statement with data is saved or dropped first; the user then opens on the
// empty statement. False when the command ends here.
bool ReadyToOpen(frmKep& form) {
  if (gf::funIsStatementEmpty(form)) return true;
  const forms::MsgAnswer answer = form.desktop().MsgBox(
      "The information you have entered will be lost press Yes to save it and No to continue without saving",
      forms::MsgButtons::YesNoCancel, forms::MsgIcon::None, kTitle);
  if (answer == forms::MsgAnswer::No) {
    gf::prcClearStatement(form);
  } else if (answer == forms::MsgAnswer::Yes) {
    // Only a statement that is safely saved is cleared.
    if (gf::prcPressSave(form) == SaveResult::Saved) gf::prcClearStatement(form);
  }
  return false;
}

void ShowOpenedStatement(frmKep& form, const std::string& path, const StatementStamp& stamp) {
  const bool correction = form.txtRevisedRet.Text() == "Yes";
  form.tabKep.SetTabVisible(tabs::Start, false);
  // A reopened correction behaves like the imported one: its particulars lock
  // as the import left them, whatever the loading of the header opened.
  if (correction) gf::prcLockCorrectionParticulars(form);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.Label19, &form.cmdCreate, &form.cmdSave,
                                                                  &form.cmdPrint})
    c->SetVisible(true);
  if (correction) gf::prcGreyPeriodControls(form);
  prcHideColumn(form, kHiddenRemarkCol, forms::Sheet::kNumberRow, kLastRenumberedCol);
  if (form.cboform.Text() == "26Q") form.sprAnnexure26Q.SetColWidth(kDateOfDeduction26Q, kDateOfDeductionWidth);
  gf::prcShowFromStart(form);
  ShowMessage(form, "File Opened Successfully", forms::MsgIcon::Information);
  form.state.statement.gblnDataLoaded = true;
  // The statement in hand is replaced even where Open had nothing to clear
  // first: what was chosen for it goes with it.
  form.state.files.ForgetStatementFiles();
  form.state.files.gstrStatementPath = path;
  form.state.files.statementStamp = stamp;
}

void cmdOpen_Click(frmKep& form) {
  try {
    if (!ReadyToOpen(form)) return;
    std::string path;
    if (!gf::funShowOpenDialog(form, form.CDlgfileImport, path, gf::FileKind::SavedStatement)) {
      ShowMessage(form, "Path not found", forms::MsgIcon::Information);
      return;
    }
    // The statement's files are read while no other window or program saves
    // or opens it.
    std::optional<workfile::StatementLock> lock(std::in_place, form.desktop().Files(), path);
    if (!lock->Blocked().empty()) {
      ShowMessage(form, "The statement at " + path + " could not be opened: " + lock->Blocked() + ".",
                  forms::MsgIcon::Critical);
      return;
    }
    if (lock->Busy()) {
      ShowMessage(form, "The statement at " + path + " could not be opened: " + lock->BusyText() + ".",
                  forms::MsgIcon::Critical);
      return;
    }
    // A save of this statement that was cut short is finished first; what
    // it has to say waits until the lock is let go.
    Messages shown;
    if (!basSave::FinishInterruptedSave(form, path, shown)) {
      lock.reset();
      ShowMessages(form, shown);
      return;
    }
    // What a save cut short before its record took its name left goes; hidden
    // files of a save beside the statement without its record are told once
    // the Open has said what it has to say.
    forms::FileSystem& files = form.desktop().Files();
    workfile::RemoveRecordStarts(files, path, files.Names(std::filesystem::path(path).parent_path().string()));
    const std::string unrecorded = workfile::UnrecordedHiddenFiles(files, path);
    const auto tellUnrecorded = [&form, &unrecorded] {
      if (!unrecorded.empty()) ShowMessage(form, unrecorded, forms::MsgIcon::Exclamation);
    };
    // The set is read and checked whole before anything on the window
    // changes: a refusal leaves the window as it was. What was read is
    // stamped, for a later Save to tell whether it changed on disk since.
    workfile::OpenParse parsed =
        workfile::ParseWorkfile(workfile::OpenContextOf(form), workfile::FilesAt(path, form.desktop().Files()));
    const StatementStamp stamp = workfile::StampStatement(path);
    lock.reset();
    ShowMessages(form, shown);  // what finishing a save cut short had to say
    if (!parsed.statement) {
      for (const workfile::OpenMessage& m : parsed.refusal.messages)
        form.desktop().MsgBox(m.text, forms::MsgButtons::OkOnly, m.icon, m.title);
      tellUnrecorded();
      return;
    }
    if (basSave::funOpenStatement(form, std::move(*parsed.statement)) != workfile::OpenAnswer::Accepted) {
      // A step the checks did not foresee failed: the statement, empty
      // before the open, is emptied again.
      gf::prcClearStatement(form);
      tellUnrecorded();
      return;
    }
    ShowOpenedStatement(form, path, stamp);
    tellUnrecorded();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachSaveOpen(frmKep& form) {
  form.cmdSave.Click.Connect([&form] { cmdSave_Click(form); });
  form.cmdOpen.Click.Connect([&form] { cmdOpen_Click(form); });
}

}  // namespace kep::app

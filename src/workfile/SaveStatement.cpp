#include "workfile/SaveStatement.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "forms/Desktop.h"
#include "forms/FileReplace.h"
#include "forms/RuntimeError.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "workfile/FileSet.h"
#include "workfile/Recovery.h"
#include "workfile/LineChecksum.h"
#include "workfile/OpenStatement.h"
#include "workfile/SaveRecord.h"
#include "workfile/SavedHeader.h"
#include "workfile/StatementStamp.h"
#include "writer/Records.h"

namespace kep::basSave {

namespace {

namespace gf = basGlobalFunctions;

constexpr long kFileError = 75;  // "Path/File access error"
constexpr long kDiskFull = 61;   // "Disk full"

// Writes the new content of one file of the set and syncs it; false when
// any byte failed.
bool WriteFile(forms::FileReplacement& file, const auto& write, forms::FileFailure* error) {
  if (!write(file.Stream())) {
    *error = forms::FileFailure{forms::StreamError(file.Stream()), "cannot write " + file.Path()};
    file.Discard();
    return false;
  }
  return file.Finish(error);
}

// "<what>: <the failure in the user's words>."
std::string InWords(forms::FileSystem& files, const forms::FileFailure& failure, const std::string& what,
                    const std::string& path) {
  if (failure.code == 0) return what + ".";
  return what + ": " + forms::FailureInWords(files, failure.code, path) + ".";
}

// The trap's error for a file that could not be written: the runtime's "Disk
// full" for a full disk, its "Path/File access error" for anything else.
forms::RuntimeError FileError(forms::FileSystem& files, const forms::FileFailure& failure, const std::string& what,
                              const std::string& path) {
  const bool full = failure.code == ENOSPC || failure.code == EDQUOT;
  return forms::RuntimeError(full ? kDiskFull : kFileError,
                             std::string(full ? "Disk full" : "Path/File access error") + "\n\n" +
                                 InWords(files, failure, what, path));
}

// The deductee grid that the form number names; 27EQ's for any other text.
const forms::Sheet& DeducteeGridOf(frmKep& form) {
  if (forms::Sheet* grid = form.AnnexureOf(form.txtFormNo.Text())) return *grid;
  return form.sprAnnexure27EQ;
}

// A failed save says that what was saved before at the path is still there,
// while it is: while every file of the statement holds what it held when the
// save began (`before`; empty when the save failed before it looked).
void SayEarlierSetKept(Messages& shown, bool existedBefore, const std::string& path,
                       const std::vector<std::string>& before = {}) {
  if (existedBefore && (before.empty() || workfile::StatementPrints(path) == before))
    shown.push_back(
        Notice("The statement saved earlier at " + path + " is kept as it was.", forms::MsgIcon::Information));
}

// How one pass of a save under the statement's lock ended.
enum class Pass {
  Saved,
  Failed,
  Ask,  // the statement on disk changed since this window opened or saved it
};

// The grids a save writes, each with the number of its file and what a
// failure to write it says; the salary grid is null where the statement has
// none, and its file of an earlier save goes.
struct Grid {
  const forms::Sheet* grid;
  int number;
  const char* failure;
};
using Grids = Grid[3];

// What the steps of one pass of a save share.
struct PassState {
  PassState(frmKep& form, const std::string& path, Messages& shown)
      : form(form), path(path), files(form.desktop().Files()), shown(shown), stamp(form.state.files.statementStamp) {}

  frmKep& form;
  const std::string& path;
  forms::FileSystem& files;
  // Every message the pass has for the user, shown once the lock is let go.
  Messages& shown;
  // This window's stamp of the statement.
  StatementStamp& stamp;
  bool existedBefore = false;
  // Whether the statement on disk was as this window stamped it when the
  // save went ahead: a save that then fails, whose roll-back may give the
  // earlier files new inodes, stamps them again.
  bool current = false;
  // The fingerprints of the statement's files as the save found them.
  std::vector<std::string> before;
  // Why the last step on the new set's files failed.
  forms::FileFailure failure;

  void Restamp() {
    if (current) stamp = workfile::StampStatement(path);
  }
  // A pass that fails once the save went ahead.
  Pass Failed() {
    Restamp();
    return Pass::Failed;
  }
};

// Says that the statement could not be saved, and why: nothing was changed.
void SayNothingChanged(PassState& pass, const std::string& why) {
  pass.shown.push_back(Notice("The statement could not be saved at " + pass.path + ": " + why +
                                  ". Nothing was changed.",
                              forms::MsgIcon::Critical));
}

// A name whose grid files the folder cannot take is refused before anything
// is written.
bool NameFits(PassState& pass) {
  const std::string tooLong = workfile::NameTooLong(pass.path);
  if (tooLong.empty()) return true;
  SayNothingChanged(pass, tooLong);
  return false;
}

// Another window or program saving or opening this statement goes first:
// false, saying why, when `lock` is not this save's.
bool LockHeld(PassState& pass, const workfile::StatementLock& lock) {
  if (!lock.Blocked().empty()) {
    SayNothingChanged(pass, lock.Blocked());
    return false;
  }
  if (lock.Busy()) {
    SayNothingChanged(pass, lock.BusyText());
    return false;
  }
  return true;
}

// Nor can the save keep the record of its progress where a folder, a link,
// a pipe or a device stands: a link is never read as a record, nor
// written through.
bool RecordNamesFree(PassState& pass) {
  for (const std::string& record : {workfile::MovingRecordPath(pass.path), workfile::WholeRecordPath(pass.path)}) {
    const forms::NameKind kind = pass.files.KindOfName(record);
    const char* what = kind == forms::NameKind::Folder ? "folder"
                       : kind == forms::NameKind::Link ? "link"
                       : kind == forms::NameKind::Other ? "pipe or device"
                                                        : nullptr;
    if (!what) continue;
    SayNothingChanged(pass, std::string("there is a ") + what + " named " +
                                std::filesystem::path(record).filename().string() +
                                " beside it, which is the name of the hidden file in which a save keeps the record "
                                "of its progress. Move that " + what + " away and save again");
    return false;
  }
  return true;
}

// Notes whether a statement was saved at the path before. A folder under the
// statement's name is never replaced.
void CheckStatementName(PassState& pass) {
  pass.existedBefore = pass.files.Kind(pass.path) == forms::FileKind::File;
  if (pass.files.Kind(pass.path) == forms::FileKind::Folder)
    throw forms::RuntimeError(kFileError, "Path/File access error\n\n" + pass.path +
                                              " is a folder, not a file: the statement cannot be saved under that "
                                              "name. Nothing was changed.");
}

// A particulars text that the header cannot keep is refused before anything
// is written.
bool FieldsSavable(PassState& pass) {
  const std::optional<std::string> box = workfile::UnsavableField(pass.form);
  if (!box) return true;
  pass.shown.push_back(Notice("The " + *box +
                                  " holds the character ^, a line break or another control character, which a saved "
                                  "statement cannot keep. Remove it and save again.",
                              forms::MsgIcon::Critical));
  return false;
}

// Nor is a folder under the name of a grid file the save writes; the save
// stops before anything moves.
bool GridNamesFree(PassState& pass, const Grids& grids) {
  for (const Grid& g : grids) {
    const std::string target = workfile::GridFile(pass.path, g.number);
    if (g.grid && pass.files.Kind(target) == forms::FileKind::Folder) {
      pass.shown.push_back(Notice(std::string(g.failure) + "\n\n" + target +
                                      " is a folder, not a file: the statement cannot be saved beside it. Nothing "
                                      "was changed.",
                                  forms::MsgIcon::Critical));
      SayEarlierSetKept(pass.shown, pass.existedBefore, pass.path);
      return false;
    }
  }
  return true;
}

// The statement this window opened or saved here was replaced or changed
// since, by another window or program: the user says whether to replace
// it, with the lock let go while asked. True when the user is to be asked,
// with what is there in `onDisk`, unless it is as `agreed`.
bool MustAsk(PassState& pass, const StatementStamp* agreed, StatementStamp& onDisk) {
  onDisk = workfile::StampStatement(pass.path);
  if (workfile::ChangedSinceStamped(pass.stamp, onDisk) && !(agreed && *agreed == onDisk)) return true;
  pass.current = pass.stamp == onDisk;
  return false;
}

// Writes the header `line` and the grids into `set`. False after a message
// naming the grid file that could not be written; the trap's error when the
// header could not be.
bool WriteNewSet(PassState& pass, workfile::FileSet& set, const std::string& line, const Grids& grids) {
  forms::FileReplacement* header = set.Add(pass.path, &pass.failure);
  // The header is written with its line checksum, through its open temporary.
  if (!header || !WriteFile(
                     *header,
                     [&](std::ostream& out) {
                       return static_cast<bool>(out << workfile::WithLineChecksum(line) << "\r\n");
                     },
                     &pass.failure))
    throw FileError(pass.files, pass.failure, "The statement could not be saved at " + pass.path, pass.path);

  for (const Grid& g : grids) {
    const std::string target = workfile::GridFile(pass.path, g.number);
    if (!g.grid) {
      set.Retire(target);  // a salary file of an earlier save goes with the new set
      continue;
    }
    forms::FileReplacement* file = set.Add(target, &pass.failure);
    if (!file || !WriteFile(*file, [&](std::ostream& out) { return g.grid->SaveToStream(out); }, &pass.failure)) {
      pass.shown.push_back(Notice(std::string(g.failure) + "\n\n" +
                                      InWords(pass.files, pass.failure, target + " could not be written", target),
                                  forms::MsgIcon::Critical));
      SayEarlierSetKept(pass.shown, pass.existedBefore, pass.path, pass.before);
      return false;
    }
  }
  return true;
}

// Moves the new set into place. False after saying why not, whether the
// earlier set is kept, and what stands where another program took the
// save's files over.
bool CommitSet(PassState& pass, workfile::FileSet& set) {
  bool restored = true;
  if (set.Commit(&pass.failure, &restored)) return true;
  pass.shown.push_back(Notice(InWords(pass.files, pass.failure, "The statement could not be saved at " + pass.path,
                                      pass.path),
                              forms::MsgIcon::Critical));
  if (restored) SayEarlierSetKept(pass.shown, pass.existedBefore, pass.path, pass.before);
  if (!set.TakenOver().empty()) pass.shown.push_back(Notice(set.TakenOver(), forms::MsgIcon::Exclamation));
  return false;
}

// A record written without its seal is told once in a window for each
// new reason, with what to do about it: the save is whole, but had it
// been cut short, the next Open would have refused its record.
void TellUnsealed(PassState& pass, const workfile::FileSet& set) {
  std::string& told = pass.form.state.files.toldUnsealed;
  if (set.Unsealed().empty()) {
    told.clear();
  } else if (set.Unsealed() != told) {
    told = set.Unsealed();
    std::string text = "The statement is saved, but its save record could not be sealed: " + set.Unsealed() +
                       ". Should a save be cut short, the next Open could not finish it by itself.";
    if (!set.MendUnsealed().empty()) text += " To mend it, " + set.MendUnsealed() + ".";
    pass.shown.push_back(Notice(text, forms::MsgIcon::Exclamation));
  }
}

// One pass of the save, under the statement's lock: every message it has for
// the user goes to `shown`, to be shown once the lock is let go. It stops to
// Ask, with nothing written, when the statement on disk is no longer as this
// window stamped it, unless it is as `agreed` (what the user already chose
// to replace); `onDisk` is then what is there.
Pass SaveUnderLock(frmKep& form, const std::string& path, const StatementStamp* agreed, Messages& shown,
                   StatementStamp& onDisk) {
  PassState pass(form, path, shown);
  try {
    if (!NameFits(pass)) return Pass::Failed;
    const workfile::StatementLock lock(pass.files, path);
    if (!LockHeld(pass, lock) || !RecordNamesFree(pass)) return Pass::Failed;
    if (!FinishInterruptedSave(form, path, shown)) return Pass::Failed;
    CheckStatementName(pass);
    gf::prcClearBatchHeaderFields(form);
    if (!FieldsSavable(pass)) return Pass::Failed;
    const std::string line = workfile::BuildHeaderLine(form, workfile::FillHeaderBuffers(form));
    const bool salary = form.txtFormNo.Text() == "24Q" && form.cboQuarter.Text() == "Q4";
    const Grids grids = {Grid{&form.sprChallan, 1, "Error in saving challan spread"},
                         Grid{&DeducteeGridOf(form), 2, "Error in saving Annexure spread"},
                         Grid{salary ? &form.sprSalary : nullptr, 3, "Error in saving Salary spread"}};
    if (!GridNamesFree(pass, grids)) return Pass::Failed;
    if (MustAsk(pass, agreed, onDisk)) return Pass::Ask;

    pass.before = workfile::StatementPrints(path);
    workfile::FileSet set(pass.files, path, pass.before);
    if (!WriteNewSet(pass, set, line, grids) || !CommitSet(pass, set)) return pass.Failed();
    pass.stamp = workfile::StampStatement(path);
    shown.push_back(Notice("File saved successfully at " + path, forms::MsgIcon::Information));
    TellUnsealed(pass, set);
    return Pass::Saved;
  } catch (const std::exception& e) {
    pass.Restamp();
    shown.push_back(TrapMessage(e));
    SayEarlierSetKept(shown, pass.existedBefore, path, pass.before);
    return Pass::Failed;
  }
}

}  // namespace

bool FinishInterruptedSave(frmKep& form, const std::string& path, Messages& shown) {
  std::string interrupted;
  switch (workfile::RecoverInterruptedSave(form.desktop().Files(), path, &interrupted)) {
    case workfile::Recovery::Done:
      return true;
    case workfile::Recovery::Failed:
      shown.push_back(Notice("An earlier save of " + path + " was cut short and could not be finished: " + interrupted,
                             forms::MsgIcon::Critical));
      return false;
    case workfile::Recovery::Refused:
      shown.push_back(Notice(interrupted, forms::MsgIcon::Critical));
      return false;
  }
  return false;
}

bool funSaveStatement(frmKep& form, const std::string& path, bool* declined) {
  if (declined) *declined = false;
  std::optional<StatementStamp> agreed;
  for (;;) {
    Messages shown;
    StatementStamp onDisk;
    const Pass pass = SaveUnderLock(form, path, agreed ? &*agreed : nullptr, shown, onDisk);
    // The lock is let go: another window may save or open the statement
    // while these wait for the user.
    ShowMessages(form, shown);
    if (pass == Pass::Ask) {
      const forms::MsgAnswer answer = form.desktop().MsgBox(forms::MessageRequest{
          "The statement at " + path +
              " was changed on disk since it was opened or saved here, by another window or program. Replace it "
              "with the statement in this window?",
          forms::MsgButtons::YesNo, forms::MsgIcon::Exclamation, kTitle, 2});
      if (answer != forms::MsgAnswer::Yes) {
        if (declined) *declined = true;
        return false;
      }
      // The lock is taken again, and the save goes on over what the user saw.
      agreed = onDisk;
      continue;
    }
    if (pass == Pass::Saved) {
      if (form.txtRevisedRet.Text() == "No") form.cmdOpen.SetVisible(true);
      form.cmdCreate.SetVisible(true);
      form.cmdSave.SetVisible(true);
    }
    return pass == Pass::Saved;
  }
}

}  // namespace kep::basSave

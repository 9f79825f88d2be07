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
#include "workfile/LineChecksum.h"
#include "workfile/OpenStatement.h"
#include "workfile/SavedHeader.h"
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

// A failed save says that what was saved before at the path is still there.
void SayEarlierSetKept(frmKep& form, bool existedBefore, const std::string& path) {
  if (existedBefore)
    ShowMessage(form, "The statement saved earlier at " + path + " is kept as it was.", forms::MsgIcon::Information);
}

}  // namespace

bool FinishInterruptedSave(frmKep& form, const std::string& path) {
  std::string interrupted;
  switch (workfile::RecoverInterruptedSave(form.desktop().Files(), path, &interrupted)) {
    case workfile::Recovery::Done:
      return true;
    case workfile::Recovery::Failed:
      ShowMessage(form, "An earlier save of " + path + " was cut short and could not be finished: " + interrupted,
                  forms::MsgIcon::Critical);
      return false;
    case workfile::Recovery::Refused:
      ShowMessage(form, interrupted, forms::MsgIcon::Critical);
      return false;
  }
  return false;
}

bool funSaveStatement(frmKep& form, const std::string& path) {
  forms::FileSystem& files = form.desktop().Files();
  bool existedBefore = false;
  try {
    // A name whose grid files the folder cannot take is refused before anything is written.
    if (const std::string tooLong = workfile::NameTooLong(path); !tooLong.empty()) {
      ShowMessage(form, "The statement could not be saved at " + path + ": " + tooLong + ". Nothing was changed.",
                  forms::MsgIcon::Critical);
      return false;
    }
    // Another window or program saving or opening this statement goes first.
    const workfile::StatementLock lock(files, path);
    if (!lock.Blocked().empty()) {
      ShowMessage(form, "The statement could not be saved at " + path + ": " + lock.Blocked() + ". Nothing was changed.",
                  forms::MsgIcon::Critical);
      return false;
    }
    if (lock.Busy()) {
      ShowMessage(form,
                  "The statement could not be saved at " + path + ": " + workfile::kStatementBusy +
                      ". Nothing was changed.",
                  forms::MsgIcon::Critical);
      return false;
    }
    if (!FinishInterruptedSave(form, path)) return false;
    // Nor can the save keep the record of its progress where a folder stands.
    for (const std::string& record : {workfile::MovingRecordPath(path), workfile::WholeRecordPath(path)})
      if (files.Kind(record) == forms::FileKind::Folder) {
        ShowMessage(form,
                    "The statement could not be saved at " + path + ": there is a folder named " +
                        std::filesystem::path(record).filename().string() +
                        " beside it, which is the name of the hidden file in which a save keeps the record of its "
                        "progress. Move that folder away and save again. Nothing was changed.",
                    forms::MsgIcon::Critical);
        return false;
      }
    existedBefore = files.Kind(path) == forms::FileKind::File;
    // A folder under the statement's name is never replaced.
    if (files.Kind(path) == forms::FileKind::Folder)
      throw forms::RuntimeError(kFileError, "Path/File access error\n\n" + path +
                                                " is a folder, not a file: the statement cannot be saved under that "
                                                "name. Nothing was changed.");
    gf::prcClearBatchHeaderFields(form);
    if (const std::optional<std::string> box = workfile::UnsavableField(form)) {
      ShowMessage(form,
                  "The " + *box +
                      " holds the character ^, a line break or another control character, which a saved statement "
                      "cannot keep. Remove it and save again.",
                  forms::MsgIcon::Critical);
      return false;
    }
    const std::string line = workfile::BuildHeaderLine(form, workfile::FillHeaderBuffers(form));

    struct Grid {
      const forms::Sheet* grid;
      int number;
      const char* failure;
    };
    const bool salary = form.txtFormNo.Text() == "24Q" && form.cboQuarter.Text() == "Q4";
    const Grid grids[] = {Grid{&form.sprChallan, 1, "Error in saving challan spread"},
                          Grid{&DeducteeGridOf(form), 2, "Error in saving Annexure spread"},
                          Grid{salary ? &form.sprSalary : nullptr, 3, "Error in saving Salary spread"}};
    // Nor is a folder under the name of a grid file the save writes; the save
    // stops before anything moves.
    for (const Grid& g : grids) {
      const std::string target = workfile::GridFile(path, g.number);
      if (g.grid && files.Kind(target) == forms::FileKind::Folder) {
        ShowMessage(form,
                    std::string(g.failure) + "\n\n" + target +
                        " is a folder, not a file: the statement cannot be saved beside it. Nothing was changed.",
                    forms::MsgIcon::Critical);
        SayEarlierSetKept(form, existedBefore, path);
        return false;
      }
    }

    workfile::FileSet set(files, path);
    forms::FileFailure failure;
    forms::FileReplacement* header = set.Add(path, &failure);
    if (!header ||
        !WriteFile(*header, [&](std::ostream& out) { return static_cast<bool>(out << line << "\r\n"); }, &failure))
      throw FileError(files, failure, "The statement could not be saved at " + path, path);

    for (const Grid& g : grids) {
      const std::string target = workfile::GridFile(path, g.number);
      if (!g.grid) {
        set.Retire(target);  // a salary file of an earlier save goes with the new set
        continue;
      }
      forms::FileReplacement* file = set.Add(target, &failure);
      if (!file || !WriteFile(*file, [&](std::ostream& out) { return g.grid->SaveToStream(out); }, &failure)) {
        ShowMessage(form,
                    std::string(g.failure) + "\n\n" +
                        InWords(files, failure, target + " could not be written", target),
                    forms::MsgIcon::Critical);
        SayEarlierSetKept(form, existedBefore, path);
        return false;
      }
    }

    if (!gf::funAddLineChecksums(form, header->Temporary(), path)) {
      SayEarlierSetKept(form, existedBefore, path);
      return false;
    }

    bool restored = true;
    if (!set.Commit(&failure, &restored)) {
      ShowMessage(form, InWords(files, failure, "The statement could not be saved at " + path, path),
                  forms::MsgIcon::Critical);
      if (restored) SayEarlierSetKept(form, existedBefore, path);
      return false;
    }

    ShowMessage(form, "File saved successfully at " + path, forms::MsgIcon::Information);
    if (form.txtRevisedRet.Text() == "No") form.cmdOpen.SetVisible(true);
    form.cmdCreate.SetVisible(true);
    form.cmdSave.SetVisible(true);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    SayEarlierSetKept(form, existedBefore, path);
    return false;
  }
}

}  // namespace kep::basSave

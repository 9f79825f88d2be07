#pragma once
// What the save-record fuzz target and its seed maker share: the files that
// a save of a small statement leaves when it is cut short with its record
// whole, and that record.
//
// The statement "stmt" is a fourth-quarter Form 24Q statement (a header and
// three grid files), saved by the program's own Save command (set A). A
// second save of it, its name, a challan and a deductee changed and its
// salary file the same (set B), is cut short once its record is whole and
// sealed, where a save numbers its hidden files: B's temporaries 1 to 4
// (the header first), A's header copy 5, A's grid files set aside 6 to 8.
//   - "moving": cut short before its first move: A in place, B's four
//     temporaries and A's header copy beside it. Finishing it puts A back.
//   - "moved": cut short after its last move, before its record was
//     renamed: B in place, A's four files under their hidden names beside
//     it. Finishing it keeps B.
// These are the files, and the record up to its seal, that a save killed at
// those two places leaves (but for its id, and its lock file, which the
// next Open or Save takes over).
// The save's id is fixed (kSaveId), so that a seed names the hidden files
// that the target makes.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ReadFile.h"
#include "SampleStatement.h"
#include "app/KepWindow.h"
#include "forms/FileReplace.h"
#include "workfile/RecordSeal.h"
#include "workfile/SaveRecord.h"
#include "workfile_fuzz_support.h"

namespace kep::fuzz {

// The id of the save cut short: 12 digits, as a save draws.
inline constexpr const char* kSaveId = "123456789012";

// The files of a folder: each name with its bytes.
using Files = std::map<std::string, std::string>;

// The names of the statement's files, as OwnFiles gives them: the header,
// then the grid files 1 to 3.
inline const std::vector<std::string> kStatementNames = {"stmt", "stmt1.ss3", "stmt2.ss3", "stmt3.ss3"};

struct CutShortSave {
  Files a, b;             // the statement's files of either set
  Files moving, moved;    // the folder as the save left it, its record aside
  std::vector<workfile::SetMember> members;  // as the record names them
  std::string start;      // the record's first write
  std::string sealed;     // the record up to its seal
  std::string record;     // the whole record, sealed with this user's key
};

// A save of the statement at "<folder>/stmt" by the Save command, set B when
// `changed`; its files, or nothing when the save failed.
inline std::optional<Files> SavedStatement(const std::string& folder, bool changed) {
  std::filesystem::create_directories(folder);
  QuietDesktop desktop;
  desktop.savePath = folder + "/stmt";
  KepWindow form(desktop);
  BeginStatement(form, 0);  // Form 24Q, regular
  form.cboFinYr.SetText("2013-2014");
  form.cboQuarter.SetText("Q4");
  if (!sample::FillParticulars(form, sample::Kind::Regular).empty()) return std::nullopt;
  form.sprChallan.SetMaxRows(4);
  form.sprChallan.SetText(3, 1, "1");
  form.sprChallan.SetText(3, 4, changed ? "2500.00" : "1000.00");
  form.sprChallan.SetText(3, 33, "P");
  form.sprChallan.SetText(4, 1, "2");
  forms::Sheet& an = *form.AnnexureOf("24Q");
  an.SetMaxRows(changed ? 5 : 4);
  an.SetText(3, 1, "1");
  an.SetText(4, 1, "2");
  if (changed) an.SetText(5, 1, "2");
  form.sprSalary.SetMaxRows(4);
  form.sprSalary.SetText(3, 3, "ABCPE1234F");
  form.sprSalary.SetText(4, 4, "EMPLOYEE TWO");
  if (changed) form.txtName.SetText("CHANGED NAME");
  form.cmdSave.Press();
  if (form.state.files.saveResult != SaveResult::Saved) return std::nullopt;
  Files files;
  for (const std::string& name : kStatementNames) files[name] = test::ReadFile(folder + "/" + name);
  return files;
}

// The record's name for the hidden file number `number` of the statement's
// file `name`.
inline std::string HiddenOf(const std::string& name, unsigned number) {
  return std::filesystem::path(forms::TemporaryName(name, kSaveId, number)).filename().string();
}

// The save cut short, its statements saved in `scratch` (removed again) and
// its record sealed with the key of this process's user (XDG_CONFIG_HOME):
// nothing, with why in `why`, when a save or the seal failed.
inline std::optional<CutShortSave> MakeCutShortSave(const std::string& scratch, std::string* why) {
  CutShortSave save;
  const std::optional<Files> a = SavedStatement(scratch + "/a", false);
  const std::optional<Files> b = SavedStatement(scratch + "/b", true);
  std::filesystem::remove_all(scratch + "/a");
  std::filesystem::remove_all(scratch + "/b");
  if (!a || !b) {
    *why = "the statement could not be saved";
    return std::nullopt;
  }
  save.a = *a;
  save.b = *b;
  std::vector<std::string> before;
  save.moving = save.a;
  save.moved = save.b;
  for (unsigned k = 0; k < kStatementNames.size(); ++k) {
    const std::string& name = kStatementNames[k];
    before.push_back(forms::FingerprintOf(save.a[name]));
    workfile::SetMember m;
    m.name = name;
    m.target = name;
    m.temporary = HiddenOf(name, k + 1);
    m.aside = HiddenOf(name, k + 5);
    m.temporaryPrint = forms::FingerprintOf(save.b[name]);
    m.asidePrint = forms::FingerprintOf(save.a[name]);
    save.members.push_back(m);
    save.moving[m.temporary] = save.b[name];
    save.moved[m.aside] = save.a[name];
  }
  save.moving[save.members.front().aside] = save.a[kStatementNames.front()];  // the header's copy
  save.start = workfile::RecordStart(kSaveId, before);
  save.sealed = save.start + workfile::RecordMembers(save.members);
  const std::optional<std::string> key = workfile::RecordKey(why);
  const std::optional<std::string> seal = key ? workfile::RecordSeal(*key, save.sealed, why) : std::nullopt;
  if (!seal) return std::nullopt;
  save.record = save.sealed + *seal + '\0';
  return save;
}

}  // namespace kep::fuzz

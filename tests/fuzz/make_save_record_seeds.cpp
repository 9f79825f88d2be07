// Writes the seeds of the save-record fuzz target: the record of the save cut
// short that the target lays out (save_record_fuzz_support.h), whole and
// sealed with a key of this run's own, cut short at four places, in the
// fourth layout, and in the first and third; the same record naming hidden
// files of another save, sealed; the empty record; and what is no record.
// Usage: kep_save_record_seeds <folder>   (see tests/data/fuzz/save-record/README.md)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "save_record_fuzz_support.h"
#include "scratch_folder.h"
#include "workfile/RecordSeal.h"

namespace {

using kep::fuzz::CutShortSave;

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Fields(const std::vector<std::string>& fields) {
  std::string bytes;
  for (const std::string& field : fields) bytes += field + '\0';
  return bytes;
}

// The save's record in the fourth layout: no fingerprints of the statement's
// files as the save found them, no number of files; sealed with `key`.
std::string FourthLayout(const CutShortSave& save, const std::string& key) {
  std::string bytes = Fields({"kep save record 4", kep::fuzz::kSaveId});
  for (const kep::workfile::SetMember& m : save.members)
    bytes += Fields({m.name, m.temporary, m.aside, m.temporaryPrint, m.asidePrint});
  bytes += Fields({"end"});
  return bytes + kep::workfile::RecordSeal(key, bytes).value_or("") + '\0';
}

// The save's record in the third layout (no id, no seal), whole, and in the
// first (whole paths, no fingerprints), cut short in its second file.
std::string ThirdLayout(const CutShortSave& save) {
  std::string bytes = Fields({"kep save record 3"});
  for (const kep::workfile::SetMember& m : save.members)
    bytes += Fields({m.name, m.temporary, m.aside, m.temporaryPrint, m.asidePrint});
  return bytes + Fields({"end"});
}
std::string FirstLayout(const CutShortSave& save) {
  const std::string folder = "/home/user/statements/";
  return Fields({"kep save record 1", folder + save.members[0].name, folder + save.members[0].temporary,
                 folder + save.members[0].aside, folder + save.members[1].name}) +
         folder.substr(0, 6);
}

// The save's record, whole and sealed with `key`, its own id `id` and the
// hidden names of its files as `members` gives them.
std::string Sealed(const CutShortSave& save, const std::string& id,
                   const std::vector<kep::workfile::SetMember>& members, const std::string& key) {
  std::vector<std::string> before;
  for (const std::string& name : kep::fuzz::kStatementNames) before.push_back(forms::FingerprintOf(save.a.at(name)));
  const std::string bytes = kep::workfile::RecordStart(id, before) + kep::workfile::RecordMembers(members);
  return bytes + kep::workfile::RecordSeal(key, bytes).value_or("") + '\0';
}

// The save's record naming, as the earlier file of its deductee file, the
// hidden name that another save (its id one off) gives it: a record must
// not act on a file of another save, though every other file it names is
// its own.
std::string OtherSavesFile(const CutShortSave& save, const std::string& key) {
  std::vector<kep::workfile::SetMember> members = save.members;
  std::string other = kep::fuzz::kSaveId;
  other.back() = other.back() == '9' ? '0' : static_cast<char>(other.back() + 1);
  members[2].aside = std::filesystem::path(forms::TemporaryName(members[2].name, other, 7)).filename().string();
  return Sealed(save, kep::fuzz::kSaveId, members, key);
}

// The record of another save that names every hidden file of this one, each
// with its fingerprint, as its own.
std::string OtherSavesRecord(const CutShortSave& save, const std::string& key) {
  return Sealed(save, "999999999999", save.members, key);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: kep_save_record_seeds <folder>\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const kep::fuzz::ScratchFolder scratch("save-record-seeds");
  // The key is this run's own, never the user's.
  ::setenv("XDG_CONFIG_HOME", (scratch.Path() + "/config").c_str(), 1);
  std::string why;
  const std::optional<CutShortSave> save = kep::fuzz::MakeCutShortSave(scratch.Path() + "/make", &why);
  const std::optional<std::string> key = kep::workfile::RecordKey(&why);
  if (!save || !key) {
    std::fprintf(stderr, "the save cut short cannot be made: %s\n", why.c_str());
    return 1;
  }
  const std::string& whole = save->record;
  Write(folder + "/whole.rec", whole);
  Write(folder + "/cut-in-id.rec", whole.substr(0, whole.find('\0') + 1 + 5));
  Write(folder + "/cut-after-start.rec", save->start);
  Write(folder + "/cut-in-files.rec", whole.substr(0, (save->start.size() + save->sealed.size()) / 2));
  Write(folder + "/cut-in-seal.rec", whole.substr(0, save->sealed.size() + 20));
  Write(folder + "/layout-4.rec", FourthLayout(*save, *key));
  Write(folder + "/other-saves-file.rec", OtherSavesFile(*save, *key));
  Write(folder + "/other-saves-record.rec", OtherSavesRecord(*save, *key));
  Write(folder + "/layout-3.rec", ThirdLayout(*save));
  Write(folder + "/layout-1-cut.rec", FirstLayout(*save));
  Write(folder + "/empty.rec", "");
  Write(folder + "/not-a-record.rec", "kep save recorder\n");
  return 0;
}

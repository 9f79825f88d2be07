// libFuzzer target for the save record: any bytes, lying as the record
// ".stmt.saving" beside a statement whose save was cut short, must be
// followed, refused or found to stand in the way by
// RecoverInterruptedSave, never crash, hang or read out of bounds (the build
// adds AddressSanitizer and UndefinedBehaviorSanitizer).
//
// Each input is tried in two folders, each emptied and filled afresh from
// bytes held in memory: a save of the statement cut short before its first
// move, and one cut short after its last, each with the hidden files it
// left (save_record_fuzz_support.h). A whole record of layout 4 or 5 is
// tried again sealed with this process's key, so that the fuzzer, which
// cannot forge a seal, reaches what the recovery does with a record it
// follows; and, so sealed, with one of its hidden names given another
// save's id.
//
// What a recovery may do, whatever the record says: a refusal changes
// nothing; a record that is no record changes nothing either; else it only
// moves and removes files, and the record goes. A whole record is followed
// only where every hidden name in it carries its own save's id, and removes
// only files it names or that carry that id; one cut short removes only
// hidden files that carry its id. A record as given, whose seal does not
// check, leaves the statement's own files as they were.
//
// The key is this process's own: XDG_CONFIG_HOME is a folder in its scratch
// folder, which goes when the process ends.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/FileReplace.h"
#include "forms/Files.h"
#include "save_record_fuzz_support.h"
#include "scratch_folder.h"
#include "workfile/FileSet.h"
#include "workfile/Recovery.h"
#include "workfile/RecordSeal.h"
#include "workfile/SaveRecord.h"

namespace {

namespace fs = std::filesystem;
using kep::fuzz::Files;
using kep::workfile::Recovery;

constexpr const char* kRecord = ".stmt.saving";

[[noreturn]] void Fail(const std::string& what, const std::string& folder, const std::string& error = "") {
  std::fprintf(stderr, "%s (in %s)%s%s\n", what.c_str(), folder.c_str(), error.empty() ? "" : ": ", error.c_str());
  std::abort();
}

// A folder that each input starts from afresh: the files it holds before
// the record is put in, and their bytes.
struct State {
  std::string folder;
  const Files* files = nullptr;
  std::set<std::string> held;
};

struct Setup {
  kep::fuzz::ScratchFolder scratch{"save-record"};
  kep::fuzz::CutShortSave save;
  std::string key;
  State moving, moved;
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// The names in `folder`.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) Fail("cannot list the folder", folder);
  while (const dirent* e = ::readdir(dir))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  ::closedir(dir);
  return names;
}

void WriteNew(const std::string& path, const std::string& bytes, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0 || ::fchmod(fd, mode) != 0 ||
      ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::close(fd) != 0)
    Fail("cannot write " + path, fs::path(path).parent_path().string());
}

// Empties `folder` and puts `files` and the record `record` in it.
void Restore(const std::string& folder, const Files& files, const std::string& record) {
  for (const std::string& name : Names(folder)) {
    const std::string path = folder + "/" + name;
    if (::unlink(path.c_str()) != 0) fs::remove_all(path);
  }
  for (const auto& [name, bytes] : files) WriteNew(folder + "/" + name, bytes, 0644);
  WriteNew(folder + "/" + kRecord, record, 0600);  // as a save makes it
}

// What `folder` holds: each file with its bytes; anything else, which a
// recovery never makes, is marked as such.
Files Snapshot(const std::string& folder) {
  Files files;
  for (const std::string& name : Names(folder)) {
    const std::string path = folder + "/" + name;
    std::string& bytes = files[name];
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      bytes = "\x01not a file";
    } else {
      bytes.resize(static_cast<std::size_t>(st.st_size));
      if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) Fail("cannot read " + path, folder);
    }
    if (fd >= 0) ::close(fd);
  }
  return files;
}

// Whether `name` is a hidden file of the record's save, or, of a whole
// record, one it names. A record cut short is no list of files to act on:
// only what its save made can go.
bool NamedBy(const kep::workfile::SaveRecord& r, const std::string& name) {
  if (!r.saver.empty() && forms::IdOfTemporary(name) == r.saver) return true;
  if (!r.whole) return false;
  for (const kep::workfile::SetMember& m : r.members)
    for (const std::string* field : {&m.name, &m.temporary, &m.aside})
      if (!field->empty() && fs::path(*field).filename().string() == name) return true;
  return false;
}

// The first hidden name in the whole record `r` that does not carry its
// save's id; "" when every one does. Such a record names another save's
// files (or none at all) as its own.
std::string ForeignHiddenName(const kep::workfile::SaveRecord& r) {
  for (const kep::workfile::SetMember& m : r.members)
    for (const std::string* hidden : {&m.temporary, &m.aside})
      if (!hidden->empty() && forms::IdOfTemporary(*hidden) != r.saver) return *hidden;
  return "";
}

// Whether `after` is `files` and the record `record` as they were.
bool Unchanged(const Files& after, const Files& files, const std::string& record) {
  const auto at = after.find(kRecord);
  if (after.size() != files.size() + 1 || at == after.end() || at->second != record) return false;
  return std::all_of(files.begin(), files.end(), [&after](const auto& file) {
    const auto now = after.find(file.first);
    return now != after.end() && now->second == file.second;
  });
}

// Tries `record` beside the statement in the folder of `state`. `strict`:
// its seal does not check, so the statement's own files must stay as they
// were.
void Try(const State& state, const std::string& record, bool strict) {
  const std::string& folder = state.folder;
  const Files& files = *state.files;
  Restore(folder, files, record);
  std::string error;
  const Recovery result = kep::workfile::RecoverInterruptedSave(forms::RealFileSystem(), folder + "/stmt", &error);
  const Files after = Snapshot(folder);
  kep::workfile::SaveRecord r;
  const bool parsed = kep::workfile::ParseRecord(record, r);
  switch (result) {
    case Recovery::Refused:
      if (error.empty()) Fail("a refusal said nothing", folder);
      if (!Unchanged(after, files, record)) Fail("a refused record changed the folder", folder, error);
      return;
    case Recovery::Failed:
      if (error.empty()) Fail("a failure said nothing", folder);
      if (!after.contains(kRecord) || after.at(kRecord) != record) Fail("a failure took the record", folder, error);
      if (parsed) break;
      if (!Unchanged(after, files, record)) Fail("what is no record changed the folder", folder, error);
      return;
    case Recovery::Done:
      if (!parsed) Fail("what is no record was followed", folder, error);
      if (after.contains(kRecord)) Fail("a record followed was left", folder, error);
      break;
  }
  // A record is acted on only where it is its own save's: a whole one whose
  // hidden names carry another id is refused before any file, itself
  // included, is touched.
  if (r.whole && !Unchanged(after, files, record)) {
    const std::string foreign = ForeignHiddenName(r);
    if (!foreign.empty())
      Fail("a record of save " + r.saver + " was followed, yet it names " + foreign + ", which is not that save's",
           folder, error);
  }
  // Only moves and removals, of what the record names.
  for (const auto& [name, bytes] : after) {
    if (name == kRecord) continue;
    if (!files.contains(name)) Fail("the recovery made " + name, folder, error);
    if (!state.held.contains(bytes)) Fail("the recovery wrote " + name, folder, error);
  }
  for (const auto& [name, bytes] : files)
    if (!after.contains(name) && !NamedBy(r, name))
      Fail("the recovery removed " + name + ", which the record does not name", folder, error);
  if (!strict) return;
  for (const std::string& name : kep::fuzz::kStatementNames) {
    const auto now = after.find(name);
    if (now == after.end() || now->second != files.at(name))
      Fail("a record whose seal does not check changed " + name, folder, error);
  }
}

// The whole record, of layout 4 or 5, sealed with this process's key
// instead of its own seal; nothing for any other record.
std::optional<std::string> Resealed(const std::string& record, bool* sealedHere) {
  *sealedHere = false;
  kep::workfile::SaveRecord r;
  if (!kep::workfile::ParseRecord(record, r) || !r.whole || r.layout < 4) return std::nullopt;
  const std::string& key = TheSetup().key;
  if (kep::workfile::SealMatches(key, r.sealed, r.seal)) {
    *sealedHere = true;
    return std::nullopt;
  }
  const std::optional<std::string> seal = kep::workfile::RecordSeal(key, r.sealed);
  if (!seal) Fail("no seal could be computed", TheSetup().scratch.Path());
  return r.sealed + *seal + '\0';
}

// The whole record `record`, of layout 4 or 5, with one of its hidden names
// that carry its save's id (the `pick`th, counted round) given another id by
// its last digit, and sealed with this process's key: a record that names a
// file of another save among its own. Nothing where it names no such name.
std::optional<std::string> WithOtherSavesName(const std::string& record, std::size_t pick) {
  kep::workfile::SaveRecord r;
  if (!kep::workfile::ParseRecord(record, r) || !r.whole || r.layout < 4) return std::nullopt;
  std::vector<std::size_t> digits;  // in the sealed bytes, the last digit of each such name's id
  std::size_t from = 0;
  for (const kep::workfile::SetMember& m : r.members)
    for (const std::string* hidden : {&m.temporary, &m.aside}) {
      if (hidden->empty() || forms::IdOfTemporary(*hidden) != r.saver) continue;
      const std::size_t at = r.sealed.find('\0' + *hidden + '\0', from);
      if (at == std::string::npos) continue;
      digits.push_back(at + hidden->rfind('-'));  // the field begins at at + 1
      from = at + 1 + hidden->size();
    }
  if (digits.empty()) return std::nullopt;
  std::string sealed = r.sealed;
  char& digit = sealed[digits[pick % digits.size()]];
  digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
  const std::optional<std::string> seal = kep::workfile::RecordSeal(TheSetup().key, sealed);
  if (!seal) Fail("no seal could be computed", TheSetup().scratch.Path());
  return sealed + *seal + '\0';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Setup& s = TheSetup();
  const std::string config = s.scratch.Path() + "/config";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);  // the key is made there, never the user's
  std::string why;
  const std::optional<kep::fuzz::CutShortSave> save = kep::fuzz::MakeCutShortSave(s.scratch.Path() + "/make", &why);
  const std::optional<std::string> key = kep::workfile::RecordKey(&why);
  if (!save || !key) Fail("the cut-short save cannot be made", s.scratch.Path(), why);
  s.save = *save;
  s.key = *key;
  s.moving.folder = s.scratch.Path() + "/moving";
  s.moving.files = &s.save.moving;
  s.moved.folder = s.scratch.Path() + "/moved";
  s.moved.files = &s.save.moved;
  // The save's own record puts A back before the first move and keeps B
  // after the last, with nothing beside them.
  for (State* state : {&s.moving, &s.moved}) {
    fs::create_directories(state->folder);
    for (const auto& [name, bytes] : *state->files) state->held.insert(bytes);
    Restore(state->folder, *state->files, s.save.record);
    std::string error;
    if (kep::workfile::RecoverInterruptedSave(forms::RealFileSystem(), state->folder + "/stmt", &error) !=
            Recovery::Done ||
        Snapshot(state->folder) != (state == &s.moving ? s.save.a : s.save.b))
      Fail("the save's own record was not followed", state->folder, error);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Setup& s = TheSetup();
  const std::string record(reinterpret_cast<const char*>(data), size);
  bool sealedHere = false;
  const std::optional<std::string> resealed = Resealed(record, &sealedHere);
  for (const State* state : {&s.moving, &s.moved}) {
    Try(*state, record, !sealedHere);
    if (resealed) Try(*state, *resealed, false);
  }
  // The same record naming one file of another save, before the first move
  // (where following it would move the most).
  if (const std::optional<std::string> other = WithOtherSavesName(record, size)) Try(s.moving, *other, false);
  return 0;
}

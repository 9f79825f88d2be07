#include "workfile/FileSet.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "workfile/OpenStatement.h"
#include "workfile/RecordSeal.h"

namespace kep::workfile {

using Member = SetMember;

namespace {

// The record: fields ended by a NUL byte, which no name holds. The magic and
// the id of the process that saves, both written as soon as the record is
// made, before any temporary is; then five fields for each file of the set:
// three names in a folder (the file's name in the statement's folder, its
// temporary or "" for a retired file, the hidden name of the earlier file or
// "" for none; these two in the header's folder at the end of its links, in
// the statement's folder for a grid file), then the fingerprints of the
// temporary and of the earlier file ("" for none); then the end mark, and
// the seal of every byte before it (RecordSeal.h). A record without its
// end mark and seal was cut short before any file moved. The earlier layouts
// had no process id and no seal, the first two no fingerprints, and the
// first held whole paths instead of names.
constexpr std::string_view kMagic = "kep save record 4";
constexpr std::string_view kThirdMagic = "kep save record 3";
constexpr std::string_view kSecondMagic = "kep save record 2";
constexpr std::string_view kFirstMagic = "kep save record 1";
constexpr std::string_view kEnd = "end";
constexpr unsigned kRecordMode = 0600;

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string RecordPath(const std::string& path, const char* suffix) { return forms::HiddenName(path, suffix); }

bool Fail(forms::FileFailure* error, int code, std::string text) {
  if (error) *error = forms::FileFailure{code, std::move(text)};
  return false;
}

// Moves the earlier file at `aside` back over `target`, only while it is the
// one of fingerprint `print`: what another program put at the hidden name (a
// link, say) is never moved into the statement's place. Put there between
// the look and the move, a link is taken away again.
bool MoveBack(forms::FileSystem& files, const std::string& aside, const std::string& target, const std::string& print,
              forms::FileFailure* error) {
  const std::optional<std::string> found = forms::Fingerprint(aside);
  if (!found || *found != print || found->starts_with("link "))
    return Fail(error, ENOENT, "the earlier file " + aside + " was removed or replaced by another program");
  if (!files.MoveOver(aside, target, error)) return false;
  if (files.KindOfName(target) != forms::NameKind::Link) return true;
  files.Remove(target);
  return Fail(error, ENOENT, "the earlier file " + aside + " was replaced by another program");
}

// Puts the earlier set back: each earlier file returns from its hidden name,
// a new file with no earlier one goes, and every temporary goes. Each step
// can be done again after a crash in the middle. A file reached through the
// header's link is never removed: only the header's own earlier copy goes
// back over it, unless this process placed it there itself (`placedHere`).
// A name too long for its folder holds no file: a step on it is done.
bool RollBack(forms::FileSystem& files, const std::vector<Member>& members, forms::FileFailure* error) {
  bool ok = true;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const Member& m = *it;
    const bool throughLink = m.name != m.target && !m.placedHere;
    if (!m.aside.empty() && (!m.known || m.asideHere)) {
      if (files.KindOfName(m.aside) != forms::NameKind::None && !MoveBack(files, m.aside, m.target, m.asidePrint, error))
        ok = false;
    } else if (!m.aside.empty()) {
      // Never set aside: the earlier file is still in its place.
    } else if (!m.temporary.empty() && !throughLink && (!m.known || m.placedHere) && !files.Remove(m.target) &&
               errno != ENAMETOOLONG) {
      ok = Fail(error, errno, "cannot remove " + m.target);
    }
    if (!m.temporary.empty()) files.Remove(m.temporary);
  }
  return ok;
}

// The new set is whole: the hidden copy of the earlier one goes. False when
// a file of it could not be removed.
bool Clean(forms::FileSystem& files, const std::vector<Member>& members) {
  bool ok = true;
  for (const Member& m : members)
    if (!m.aside.empty()) ok = files.Remove(m.aside) && ok;
  return ok;
}

bool SyncFoldersOf(forms::FileSystem& files, const std::vector<Member>& members, const std::string& record,
                   forms::FileFailure* error) {
  std::set<std::string> folders{FolderOf(record)};
  for (const Member& m : members) folders.insert(FolderOf(m.target));
  for (const std::string& folder : folders)
    if (!files.SyncFolder(folder, error)) return false;
  return true;
}

// The first fields of a record, written when it is made: the magic and the
// id that the save's hidden names carry.
std::string RecordStart(const std::string& id) {
  std::string bytes(kMagic);
  bytes += '\0';
  bytes += id;
  bytes += '\0';
  return bytes;
}

// The digits of a save's id: more than a process id has (at most 7), so that
// the ids of saves never meet those of the process ids that earlier versions
// named their hidden files by, and few enough to leave a number room beside
// it in a temporary's name.
constexpr std::size_t kSaveIdDigits = 12;
constexpr std::uint64_t kFirstId = 100'000'000'000;
constexpr std::uint64_t kLastId = 999'999'999'999;
// A save numbers its few hidden files with at most 5 digits.
static_assert(kSaveIdDigits + 5 <= forms::kLongestTemporaryId);

// An id for a save of the statement at `path` that no hidden name in its
// folder, or in the folder its header's links lead to, carries: the save's
// hidden files are then its own alone, whatever process ids repeat.
std::string NewSaveId(forms::FileSystem& files, const std::string& path) {
  std::set<std::string> taken;
  std::string target;
  if (!forms::LinkTarget(path, target, nullptr) || target.empty()) target = path;
  for (const std::string& folder : {FolderOf(path), FolderOf(target)})
    for (const std::string& name : files.Names(folder)) taken.insert(forms::IdOfTemporary(name));
  std::random_device random;
  std::uniform_int_distribution<std::uint64_t> pick(kFirstId, kLastId);
  for (;;) {
    const std::string id = std::to_string(pick(random));
    if (!taken.contains(id)) return id;
  }
}

// The fields of each file and the end mark.
std::string RecordMembers(const std::vector<Member>& members) {
  std::string bytes;
  for (const Member& m : members)
    for (const std::string& field :
         {NameOf(m.name), NameOf(m.temporary), NameOf(m.aside), m.temporaryPrint, m.asidePrint}) {
      bytes += field;
      bytes += '\0';
    }
  bytes += kEnd;
  bytes += '\0';
  return bytes;
}

// What a record says.
struct Record {
  std::vector<Member> members;
  bool whole = false;  // it has its end mark (of this layout, followed by its seal, whole or not)
  int layout = 4;      // 1 to 4 (4 for a record cut short before its magic was whole)
  std::string saver;   // the id that the save's hidden names carry (this layout), "" when cut short before it
  std::string sealed;  // the bytes the seal is of, and the seal
  std::string seal;
};

// Reads a record: false when it is not one of ours. Without its end mark,
// `members` holds the files read completely, with the fields as written. A
// record of this layout with its end mark is whole whatever follows it: a
// seal cut short, or none, is a seal that does not check, never a sign of a
// save cut short (the seal is written with the end mark, after every other
// field).
bool ParseRecord(const std::string& bytes, Record& record) {
  std::vector<std::string> fields;
  std::vector<std::size_t> after;  // where the bytes after each field begin
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1) {
    fields.emplace_back(bytes, at, end - at);
    after.push_back(end + 1);
  }
  record = Record{};
  if (fields.empty()) {
    for (const std::string_view magic : {kMagic, kThirdMagic, kSecondMagic, kFirstMagic})
      if (magic.starts_with(bytes)) return true;
    return false;
  }
  if (fields.front() == kFirstMagic) record.layout = 1;
  else if (fields.front() == kSecondMagic) record.layout = 2;
  else if (fields.front() == kThirdMagic) record.layout = 3;
  else if (fields.front() != kMagic) return false;
  const std::size_t per = record.layout >= 3 ? 5 : 3;
  std::size_t i = 1;
  if (record.layout == 4) {
    if (fields.size() < 2) return true;
    record.saver = fields[1];
    if (record.saver.empty() || record.saver.find_first_not_of("0123456789") != std::string::npos) return false;
    i = 2;
  }
  const auto ends = [&](std::size_t k) { return fields[k] == kEnd && k + (record.layout == 4 ? 2 : 1) == fields.size(); };
  for (; i + per <= fields.size() && !ends(i); i += per) {
    Member m{fields[i], "", fields[i + 1], fields[i + 2], "", "", false};
    if (per == 5) {
      m.temporaryPrint = fields[i + 3];
      m.asidePrint = fields[i + 4];
    }
    record.members.push_back(std::move(m));
  }
  if (record.layout == 4) {
    record.whole = i < fields.size() && fields[i] == kEnd;
    if (record.whole) {
      record.sealed = bytes.substr(0, after[i]);
      record.seal = bytes.substr(after[i]);
      if (record.seal.ends_with('\0')) record.seal.pop_back();
    }
    return true;
  }
  record.whole = i < fields.size() && ends(i) && at == bytes.size();
  return true;
}

// One of the statement's own files: its name in the statement's folder, and
// the file a save replaces there (for the header, the file its links lead
// to; for a grid file, the name itself).
struct OwnFile {
  std::string name;
  std::string target;
};

// The header and its grid files.
std::vector<OwnFile> OwnFiles(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string header = NameOf(path);
  std::vector<OwnFile> own;
  std::string target;
  if (!forms::LinkTarget(path, target, nullptr) || target.empty()) target = path;
  own.push_back(OwnFile{header, target});
  for (int number = 1; number <= 3; ++number) {
    const std::string name = NameOf(GridFile(header, number));
    own.push_back(OwnFile{name, forms::InFolder(folder, name)});
  }
  return own;
}

// Turns the members of a record of the statement at `path`, as written, into
// the files they stand for: each name resolved in the statement's folder
// (of a record of the first layout, the name its path ends in), its
// temporary and earlier file beside the file it leads to. False when the
// record names anything but the statement's own files, each once, and
// temporaries of those files.
bool ResolveMembers(const std::string& path, int layout, std::vector<Member>& members) {
  const bool first = layout == 1;
  const std::string folder = FolderOf(path);
  const std::vector<OwnFile> own = OwnFiles(path);
  std::set<std::string> seen;
  // A field of the first layout is a path: its name alone counts; a field of
  // this layout must be a name.
  auto nameIn = [first](const std::string& field, std::string& name) {
    name = first ? NameOf(field) : field;
    return (field.empty() || !name.empty()) && name.find('/') == std::string::npos;
  };
  for (Member& m : members) {
    std::string name, temporary, aside;
    if (!nameIn(m.name, name) || !nameIn(m.temporary, temporary) || !nameIn(m.aside, aside)) return false;
    std::string target;
    for (const OwnFile& o : own) {
      // The first layout named each file by its target, any link followed.
      if (name == o.name || (first && name == NameOf(o.target))) {
        name = o.name;
        target = o.target;
      }
    }
    if (target.empty() || !seen.insert(name).second) return false;
    const std::string where = FolderOf(target);
    for (std::string* hidden : {&temporary, &aside}) {
      if (hidden->empty()) continue;
      if (!forms::IsTemporaryOf(*hidden, NameOf(target))) return false;
      for (const OwnFile& o : own)
        if (forms::InFolder(where, *hidden) == forms::InFolder(folder, o.name)) return false;
    }
    if (!temporary.empty() && temporary == aside) return false;
    m = Member{forms::InFolder(folder, name),
               target,
               temporary.empty() ? "" : forms::InFolder(where, temporary),
               aside.empty() ? "" : forms::InFolder(where, aside),
               m.temporaryPrint,
               m.asidePrint,
               false};
  }
  return true;
}

// Removes what the save of the statement at `path` whose hidden names carry
// the id `saver` left when it was cut short before its record was whole: the
// temporaries of its header and grid files in the statement's folder, regular
// files only. No file had moved yet, so each of them is a copy that the save
// made: it goes also when the file it goes with is missing (the salary file of
// a save to the fourth quarter, say). No other file is touched, nor any folder
// a link leads to. An id of an earlier version was its process id, which other
// saves may have had too: of those, a hidden file whose file is missing stays,
// as it may be the only copy of it.
void RemoveLeftTemporaries(forms::FileSystem& files, const std::string& path, const std::string& saver) {
  const std::string folder = FolderOf(path);
  const std::vector<OwnFile> own = OwnFiles(path);
  const bool ownId = saver.size() == kSaveIdDigits;
  std::vector<std::string> names;
  for (const OwnFile& o : own) names.push_back(o.name);
  for (const std::string& left : forms::LeftTemporaries(files, folder, names)) {
    if (forms::IdOfTemporary(left) != saver) continue;
    for (const OwnFile& o : own)
      if (forms::IsTemporaryOf(left, o.name) &&
          (ownId || files.KindOfName(forms::InFolder(folder, o.name)) != forms::NameKind::None))
        files.Remove(forms::InFolder(folder, left));
  }
}

// The hidden files beside the statement at `path` that go with its header
// and grid files: what a save cut short may have left of its earlier or new
// files.
std::vector<std::string> HiddenFilesOf(forms::FileSystem& files, const std::string& path) {
  std::vector<std::string> names;
  for (const OwnFile& own : OwnFiles(path)) names.push_back(own.name);
  std::vector<std::string> left = forms::LeftTemporaries(files, FolderOf(path), names);
  std::sort(left.begin(), left.end());
  return left;
}

// Whether the file at `path` is gone or is the one of fingerprint `print`
// (or `other`, when given).
bool AbsentOrPrinted(forms::FileSystem& files, const std::string& path, const std::string& print,
                     const std::string& other = "") {
  if (files.KindOfName(path) == forms::NameKind::None) return true;
  const std::optional<std::string> found = forms::Fingerprint(path);
  return found && ((!print.empty() && *found == print) || (!other.empty() && *found == other));
}

// Whether every file that finishing the record would remove or move, or move
// another over, is the one the save made or set aside. A rollback (`moving`
// a whole record) moves the earlier file over the target, or removes a new
// one: the target must be the earlier or the new file, and, while the
// temporary of the new file is still there, not a file with the new content,
// which then is no file this save moved in (a later save of the same content
// wrote it) and may be the only copy of it once the temporary goes.
bool Shown(forms::FileSystem& files, const std::vector<Member>& members, bool whole, bool moving) {
  for (const Member& m : members) {
    if (!m.temporary.empty() && !AbsentOrPrinted(files, m.temporary, m.temporaryPrint)) return false;
    if (!m.aside.empty() && !AbsentOrPrinted(files, m.aside, m.asidePrint)) return false;
    if (!whole || !moving) continue;
    const bool returning = !m.aside.empty() && files.KindOfName(m.aside) != forms::NameKind::None;
    if (returning && !AbsentOrPrinted(files, m.target, m.temporaryPrint, m.asidePrint)) return false;
    if (m.aside.empty() && !m.temporary.empty() && !AbsentOrPrinted(files, m.target, m.temporaryPrint)) return false;
    const bool touched = returning || (m.aside.empty() && !m.temporary.empty());
    if (touched && m.temporaryPrint != m.asidePrint && files.KindOfName(m.temporary) != forms::NameKind::None &&
        files.KindOfName(m.target) != forms::NameKind::None && forms::Fingerprint(m.target) == m.temporaryPrint)
      return false;
  }
  return true;
}

// Whether the save that a whole record tells of reached its new set: every
// file it names holds the new content it records (a file the new set no
// longer has is gone), and none of its temporaries is left. Its record came
// back (from a backup, say, or a `.saved` renamed) after it finished, or it
// was cut short after its last move: either way, the new set stays.
bool ReachedNewSet(forms::FileSystem& files, const std::vector<Member>& members) {
  for (const Member& m : members) {
    if (m.temporary.empty()) {
      if (files.KindOfName(m.target) != forms::NameKind::None) return false;
      continue;
    }
    if (files.KindOfName(m.temporary) != forms::NameKind::None) return false;
    if (files.Kind(m.target) != forms::FileKind::File || forms::Fingerprint(m.target) != m.temporaryPrint)
      return false;
  }
  return true;
}

// Whether a record without its end mark names an earlier grid file that was
// already set aside: the save moved files, so its record was whole once and
// has been cut since. (A grid file steps aside only after its record is
// whole; the header's earlier copy is made before.)
bool SetAsideSince(forms::FileSystem& files, const std::vector<Member>& members) {
  for (std::size_t i = 1; i < members.size(); ++i)
    if (!members[i].aside.empty() && files.KindOfName(members[i].aside) != forms::NameKind::None) return true;
  return false;
}

// Names as a sentence lists them: "a", "a and b", "a, b and c".
std::string InWords(const std::vector<std::string>& names) {
  std::string words;
  for (std::size_t i = 0; i < names.size(); ++i) words += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return words;
}

// Whether this user cannot move the record at `record`, owned by `owner`,
// away: in a folder with the sticky bit only the file's owner, the folder's
// owner and root may rename or remove a file.
bool StuckInSharedFolder(const std::string& record, unsigned owner) {
  const unsigned user = static_cast<unsigned>(::geteuid());
  const std::string folder = FolderOf(record);
  struct stat st {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  return (st.st_mode & S_ISVTX) != 0 && owner != user && static_cast<unsigned>(st.st_uid) != user && user != 0;
}

// What the user can do instead of moving away a record they cannot move:
// take the statement's files that are there to a folder of their own.
std::string KeepingElsewhere(forms::FileSystem& files, const std::string& path) {
  std::vector<std::string> there;
  for (const OwnFile& own : OwnFiles(path))
    if (files.KindOfName(forms::InFolder(FolderOf(path), own.name)) != forms::NameKind::None)
      there.push_back(own.name);
  const std::string names = InWords(there);
  const std::string keep = there.empty() ? "To keep the statement, save it in a folder of your own."
                                         : fmt::format("To keep the statement, copy its file{} {} to a folder of your "
                                                       "own and open or save it there.",
                                                       there.size() == 1 ? "" : "s", names);
  return "It lies in a shared folder where only its owner may move or remove it, so it cannot be moved away from "
         "here. " +
         keep;
}

// What a record that is not followed tells the user: why, that nothing was
// changed, and which hidden files beside the statement may hold its earlier
// or new files, which are kept whatever is done with the record; then to
// move it away, or, when this user cannot (`stuck`), how to keep the
// statement all the same.
std::string RefusalOf(forms::FileSystem& files, const std::string& path, const std::string& record,
                      const std::string& why, bool stuck) {
  const std::vector<std::string> left = HiddenFilesOf(files, path);
  const std::string hidden = InWords(left);
  const std::string kept =
      left.empty() ? ""
                   : fmt::format(" The hidden file{} {} beside it may hold the statement's earlier or new files: {} "
                                 "kept as {}, also once that record is moved away, until you move or remove {}.",
                                 left.size() == 1 ? "" : "s", hidden, left.size() == 1 ? "it is" : "they are",
                                 left.size() == 1 ? "it is" : "they are", left.size() == 1 ? "it" : "them");
  return fmt::format(
      "Beside the statement {} is the hidden file {}, which should tell how to finish a save of this statement "
      "that was cut short, but {}. It was not followed: nothing was changed.{} {}",
      path, NameOf(record), why, kept,
      stuck ? KeepingElsewhere(files, path) : "If you do not know where it comes from, move it away and try again.");
}

// A record names a statement's few files: anything larger, or a name that
// holds no regular file (a pipe would keep the open waiting), is no record.
constexpr std::uint64_t kRecordLimit = 1 << 16;

bool ReadFile(forms::FileSystem& files, const std::string& path, std::uint64_t limit, std::string& bytes) {
  std::optional<std::string> read = forms::ReadRegularFile(files, path, limit, limit);
  if (!read) return false;
  bytes = std::move(*read);
  return true;
}

// Why the record read from `file` cannot have been written by this user's
// program: it belongs to another user, or others may write to it; "" when
// neither.
std::string NotTheUsers(const forms::ReadableFile& file) {
  if (file.Owner() != static_cast<unsigned>(::geteuid())) return "it belongs to another user";
  if ((file.Mode() & 022) != 0) return "others than its owner may write to it";
  return "";
}

// Why a whole record cannot be shown to be one that this user's program
// wrote: of an earlier layout, which had no seal, or not sealed with this
// user's key (or no seal can be computed here to check it by); "" when it
// can, or when it is cut short and so has no seal yet.
std::string NotSealedByThisUser(const Record& r) {
  if (!r.whole || (r.layout < 4 && r.members.empty())) return "";
  if (r.layout < 3)
    return "it was written by an earlier version of this program, which did not note what the files it names held, "
           "so they cannot be shown to be that save's";
  if (r.layout == 3)
    return "it was written by an earlier version of this program, which did not seal it, so it cannot be shown to "
           "be this user's";
  std::string keyMissing, cannot;
  const std::optional<std::string> key = RecordKey(&keyMissing);
  if (!key)
    return "this user's key, which shows the records this user's program wrote, cannot be had (" + keyMissing + ")";
  if (SealMatches(*key, r.sealed, r.seal, &cannot)) return "";
  if (!cannot.empty())
    return "its seal cannot be checked on this machine (" + cannot + "), so it cannot be shown to be this user's";
  return "its seal is not that of this user's program on this machine, so it cannot be shown to be this user's";
}

}  // namespace

std::string MovingRecordPath(const std::string& path) { return RecordPath(path, "saving"); }
std::string WholeRecordPath(const std::string& path) { return RecordPath(path, "saved"); }

std::string LockPath(const std::string& path) { return RecordPath(path, "lock"); }

StatementLock::StatementLock(forms::FileSystem& files, const std::string& path) {
  const std::string lock = LockPath(path);
  const forms::LockAnswer answer = files.Lock(lock, lock_);
  busy_ = answer == forms::LockAnswer::Busy;
  if (answer != forms::LockAnswer::Blocked) return;
  const forms::NameKind kind = files.KindOfName(lock);
  const char* what = kind == forms::NameKind::Link     ? "link"
                     : kind == forms::NameKind::Folder ? "folder"
                                                       : "pipe or device";
  blocked_ = fmt::format("there is a {} named {} beside it, where a save or open keeps its lock. Move it away and try "
                         "again",
                         what, NameOf(lock));
}

std::string NameTooLong(const std::string& path) {
  constexpr std::size_t kLongestName = 255;
  const std::size_t length = NameOf(path).size();
  const std::size_t suffix = NameOf(GridFile("", 1)).size();
  if (length + suffix <= kLongestName) return "";
  return fmt::format(
      "its name is {} bytes long, but a folder takes names of at most {} bytes and the grid files add \"{}\" to "
      "it, so the statement's name may have at most {}",
      length, kLongestName, NameOf(GridFile("", 1)), kLongestName - suffix);
}

Recovery RecoverInterruptedSave(forms::FileSystem& files, const std::string& path, std::string* error) {
  for (const bool moving : {false, true}) {
    const std::string record = moving ? MovingRecordPath(path) : WholeRecordPath(path);
    const forms::FileKind kind = files.Kind(record);
    // A folder of that name is no record (a save says that it stands in the way).
    if (kind == forms::FileKind::None || kind == forms::FileKind::Folder) continue;
    std::string bytes;
    Record r;
    // A save writes its record under its own name: a link there is none.
    std::optional<forms::ReadableFile> file;
    if (files.KindOfName(record) != forms::NameKind::Link) file.emplace(files, record, kRecordLimit);
    std::optional<std::string> read;
    if (file && file->Refused() == forms::ReadableFile::Refusal::None) read = file->Read(kRecordLimit);
    // Another user's record, which this user may not even read, is refused
    // as that user's.
    struct stat st {};
    if (!read && ::lstat(record.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid != ::geteuid()) {
      if (error)
        *error = RefusalOf(files, path, record, "it belongs to another user",
                           StuckInSharedFolder(record, static_cast<unsigned>(st.st_uid)));
      return Recovery::Refused;
    }
    if (!read || !ParseRecord(*read, r)) {
      if (error) *error = fmt::format("{} is not a save record of this program and stands in the way", record);
      return Recovery::Failed;
    }
    // Nothing is done before the record is shown to be this user's program's,
    // of this statement's save: its own files, and each file it acts on
    // printed as it was.
    std::string why = NotTheUsers(*file);
    if (why.empty() && !ResolveMembers(path, r.layout, r.members)) why = "it names files that are not this statement's";
    if (why.empty()) why = NotSealedByThisUser(r);
    // A save's `.saving` record is followed back to the earlier set, unless
    // that save reached its new set: then, as for a `.saved` one, the new set
    // stays and only the earlier set's copies go.
    const bool rollBack = why.empty() && moving && r.whole && !ReachedNewSet(files, r.members);
    if (!why.empty()) {
    } else if (r.whole && r.layout == 4 && !Shown(files, r.members, r.whole, rollBack)) {
      why = "the files it names are not the ones that save wrote or set aside";
    } else if (!r.whole && SetAsideSince(files, r.members)) {
      why = "it is cut short, yet the earlier files it names were already set aside, which a save does only once "
            "its record is whole";
    }
    if (!why.empty()) {
      if (error) *error = RefusalOf(files, path, record, why, StuckInSharedFolder(record, file->Owner()));
      return Recovery::Refused;
    }
    forms::FileFailure failure;
    if (!r.whole) {
      // Cut short before any file moved: what that save made goes.
      if (!r.saver.empty()) RemoveLeftTemporaries(files, path, r.saver);
    } else if (rollBack) {
      if (!RollBack(files, r.members, &failure) || !SyncFoldersOf(files, r.members, record, &failure)) {
        if (error) *error = failure.text;
        return Recovery::Failed;
      }
    } else if (!Clean(files, r.members)) {
      if (error) *error = fmt::format("the earlier files of {} that {} names could not be removed", path, record);
      return Recovery::Failed;
    }
    files.Remove(record);
  }
  return Recovery::Done;
}

FileSet::~FileSet() {
  // The temporaries go first, the record that names their process last.
  entries_.clear();
  record_.reset();
  if (recordState_ == RecordState::Made || recordState_ == RecordState::Written) files_.Remove(MovingRecordPath(path_));
}

bool FileSet::MakeRecord(forms::FileFailure* error) {
  const std::string record = MovingRecordPath(path_);
  record_ = files_.CreateNewFile(record, kRecordMode, error);
  if (!record_) return false;
  recordState_ = RecordState::Made;
  id_ = NewSaveId(files_, path_);
  const std::string start = RecordStart(id_);
  record_->write(start.data(), std::streamsize(start.size()));
  record_->flush();
  if (*record_) return true;
  return Fail(error, forms::StreamError(*record_), "cannot write " + record);
}

forms::FileReplacement* FileSet::Add(const std::string& target, forms::FileFailure* error) {
  // The record is made before any temporary: a save cut short leaves none
  // without it.
  if (entries_.empty() && !MakeRecord(error)) return nullptr;
  Entry e;
  e.name = target;
  e.file = std::make_unique<forms::FileReplacement>(
      files_, target, entries_.empty() ? forms::Links::Follow : forms::Links::Replace,
      [this](const std::string& of) { return NextHiddenName(of); });
  if (!e.file->Open(error)) return nullptr;
  e.target = e.file->Target();
  entries_.push_back(std::move(e));
  return entries_.back().file.get();
}

std::string FileSet::NextHiddenName(const std::string& target) {
  return forms::TemporaryName(target, id_, ++numbered_);
}

void FileSet::Retire(const std::string& target) {
  Entry e;
  e.name = target;
  e.target = target;
  entries_.push_back(std::move(e));
}

bool FileSet::CopyEarlierHeader(Entry& header, forms::FileFailure* error) {
  unsigned mode = 0;
  if (files_.Kind(header.target, &mode) != forms::FileKind::File) return true;
  std::string bytes;
  if (!ReadFile(files_, header.target, UINT64_MAX, bytes)) return Fail(error, errno, "cannot read " + path_);
  // A name that something took since the save chose its id is passed over.
  std::string aside;
  std::unique_ptr<std::ostream> out = forms::CreateUnderNewName(
      files_, [&] { return NextHiddenName(header.target); }, mode, aside, error);
  if (!out) return false;
  header.aside = aside;  // removed with the rest when the commit fails
  header.asideMade = true;
  header.asidePrint = forms::FingerprintOf(bytes);
  out->write(bytes.data(), std::streamsize(bytes.size()));
  out->flush();
  if (!*out) return Fail(error, forms::StreamError(*out), "cannot write " + aside);
  if (!files_.SyncFile(*out, aside, error)) return false;
  auto* file = dynamic_cast<forms::OutFile*>(out.get());
  if (file && !file->Close()) return Fail(error, forms::StreamError(*out), "cannot write " + aside);
  return true;
}

bool FileSet::WriteRecord(forms::FileFailure* error) {
  const std::string record = MovingRecordPath(path_);
  for (Entry& e : entries_) {
    if (!e.file) continue;
    if (e.file->Print().empty()) return Fail(error, errno, "cannot read " + e.file->Temporary());
    e.temporaryPrint = e.file->Print();
  }
  std::string bytes = RecordStart(id_) + RecordMembers(Members());
  std::string why;
  const std::optional<std::string> key = RecordKey(&why);
  // Without the user's key, or a seal computed under it, the record is left
  // unsealed: the save goes on, Unsealed() says why, and only a crash in it
  // would leave a record the next Open cannot follow.
  const std::optional<std::string> seal = key ? RecordSeal(*key, bytes, &why) : std::nullopt;
  unsealed_ = seal ? "" : why;
  const std::string rest = bytes.substr(RecordStart(id_).size()) + seal.value_or("") + '\0';
  bool ok = record_->write(rest.data(), std::streamsize(rest.size())) && record_->flush();
  if (!ok) Fail(error, forms::StreamError(*record_), "cannot write " + record);
  ok = ok && files_.SyncFile(*record_, record, error);
  if (auto* file = dynamic_cast<forms::OutFile*>(record_.get()); ok && file && !file->Close())
    ok = Fail(error, forms::StreamError(*record_), "cannot write " + record);
  record_.reset();
  if (ok && files_.SyncFolder(FolderOf(record), error)) {
    recordState_ = RecordState::Written;
    return true;
  }
  files_.Remove(record);
  recordState_ = RecordState::Gone;
  return false;
}

std::vector<SetMember> FileSet::Members() const {
  std::vector<Member> members;
  for (const Entry& e : entries_)
    members.push_back(Member{e.name, e.target, e.file ? e.file->Temporary() : "", e.aside, e.temporaryPrint,
                             e.asidePrint, e.file && e.file->Placed(), true, e.asideMade});
  return members;
}

bool FileSet::Commit(forms::FileFailure* error, bool* restored) {
  *restored = true;
  if (entries_.empty()) return true;
  const std::string record = MovingRecordPath(path_);
  // Puts the earlier set back after a failed step; the record goes only once
  // that is done.
  auto fail = [&] {
    forms::FileFailure ignored;
    *restored = RollBack(files_, Members(), &ignored) && SyncFoldersOf(files_, Members(), record, &ignored);
    if (*restored) files_.Remove(record);
    recordState_ = *restored ? RecordState::Gone : RecordState::Kept;
    return false;
  };

  // 1. The earlier header is copied, the earlier grid files get their hidden
  // names, and the record says where everything is.
  if (!CopyEarlierHeader(entries_.front(), error)) {
    if (!entries_.front().aside.empty()) files_.Remove(entries_.front().aside);
    return false;
  }
  // A link at a grid file's name steps aside itself, printed by its text.
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const forms::NameKind kind = files_.KindOfName(e.target);
    if (kind != forms::NameKind::File && kind != forms::NameKind::Link) continue;
    const std::optional<std::string> print = forms::Fingerprint(e.target);
    if (!print) {
      if (!entries_.front().aside.empty()) files_.Remove(entries_.front().aside);
      return Fail(error, errno, "cannot read " + e.target);
    }
    // Each earlier file steps aside to a name where nothing stands: it never
    // takes the place of another hidden file.
    for (int attempt = 0; attempt < 100 && (e.aside.empty() || files_.KindOfName(e.aside) != forms::NameKind::None);
         ++attempt)
      e.aside = NextHiddenName(e.target);
    e.asidePrint = *print;
  }
  if (!WriteRecord(error)) {
    if (!entries_.front().aside.empty()) files_.Remove(entries_.front().aside);
    return false;
  }

  // 2. The earlier grid files step aside, the new files take their places,
  // the header last.
  for (std::size_t i = 1; i < entries_.size(); ++i)
    if (!entries_[i].aside.empty()) {
      if (!files_.MoveToNew(entries_[i].target, entries_[i].aside, error)) return fail();
      entries_[i].asideMade = true;
    }
  for (std::size_t i = 1; i <= entries_.size(); ++i) {
    Entry& e = entries_[i % entries_.size()];
    if (e.file && !e.file->Place(error)) return fail();
  }
  if (!SyncFoldersOf(files_, Members(), record, error)) return fail();

  // 3. The new set is whole: the record says so, and the earlier set goes. A
  // file that cannot be removed is only left over under its hidden name.
  const std::string whole = WholeRecordPath(path_);
  if (!files_.MoveOver(record, whole, error)) return fail();
  recordState_ = RecordState::Gone;
  forms::FileFailure ignored;
  files_.SyncFolder(FolderOf(whole), &ignored);
  if (Clean(files_, Members())) files_.Remove(whole);  // else the next Open or Save tries again
  return true;
}

}  // namespace kep::workfile

#include "workfile/FileSet.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "workfile/OpenStatement.h"
#include "workfile/RecordSeal.h"
#include "workfile/SaveRecord.h"

namespace kep::workfile {

using Member = SetMember;

namespace {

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
  // A second link of the file in its place (a save cut short between the
  // link and the unlink of a move): a rename of one over the other would do
  // nothing, so the hidden name goes and the file stays where it is.
  struct stat hidden {}, placed {};
  if (::lstat(aside.c_str(), &hidden) == 0 && ::lstat(target.c_str(), &placed) == 0 && S_ISREG(hidden.st_mode) &&
      hidden.st_dev == placed.st_dev && hidden.st_ino == placed.st_ino)
    return files.Remove(aside) || Fail(error, errno, "cannot remove " + aside);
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
// back over it, unless this save placed it there itself (`placedHere`).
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

// An id for a save of the statement at `path` that no hidden name in its
// folder, or in the folder its header's links lead to, carries: the save's
// hidden files are then its own alone, whatever process ids repeat.
std::string NewSaveId(forms::FileSystem& files, const std::string& path) {
  std::set<std::string> taken;
  std::string target;
  if (!forms::LinkTarget(path, target, nullptr) || target.empty()) target = path;
  for (const std::string& folder : std::set<std::string>{FolderOf(path), FolderOf(target)})
    for (const std::string& name : files.Names(folder)) taken.insert(forms::IdOfTemporary(name));
  for (;;) {
    std::string id = forms::RandomId();
    if (!taken.contains(id)) return id;
  }
}

// The hidden files beside the statement at `path` that go with its header
// and grid files, whose id begins with `id` (all of them for ""): what a
// save cut short may have left of its earlier or new files. Regular files
// only, in the statement's own folder.
std::vector<std::string> HiddenFilesOf(forms::FileSystem& files, const std::string& path, const std::string& id = "") {
  std::vector<std::string> names;
  for (const OwnFile& own : OwnFiles(path)) names.push_back(own.name);
  std::vector<std::string> left;
  for (std::string& name : forms::LeftTemporaries(files, FolderOf(path), names))
    if (forms::IdOfTemporary(name).starts_with(id)) left.push_back(std::move(name));
  std::sort(left.begin(), left.end());
  return left;
}

// The hidden files of the save whose id is `saver` beside the statement at
// `path`: its temporaries and the copies of the earlier files it made or set
// aside.
std::vector<std::string> HiddenFilesOfSave(forms::FileSystem& files, const std::string& path,
                                           const std::string& saver) {
  std::vector<std::string> left = HiddenFilesOf(files, path, saver);
  std::erase_if(left, [&saver](const std::string& name) { return forms::IdOfTemporary(name) != saver; });
  return left;
}

// Why a record cut short before its end mark may not be acted on: its save
// may have moved files of the statement, and so its hidden files may hold
// the only copies of them; "" when it may. A record that noted what the
// statement's files held when its save began may, while every one of them
// still holds just that: whatever the save made or set aside is then a copy.
// One that did not, whatever its layout, may only where no hidden file
// carries its id. A record of the earliest layouts, which named no id, may
// where no earlier grid file it names is already set aside (which a save
// does only once its record is whole).
std::string WhyCutShortKept(forms::FileSystem& files, const std::string& path, const SaveRecord& r) {
  if (r.layout < 4) {
    for (std::size_t i = 1; i < r.members.size(); ++i)
      if (!r.members[i].aside.empty() && files.KindOfName(r.members[i].aside) != forms::NameKind::None)
        return "it is cut short, yet the earlier files it names were already set aside, which a save does only once "
               "its record is whole";
    return "";
  }
  if (r.saver.empty()) return "";
  if (r.started)
    return StatementPrints(path) == r.before
               ? ""
               : "it is cut short, and the statement's files no longer hold what they held when that save began, so "
                 "that save may have moved them, and the hidden files it left may hold the only copies of them";
  if (HiddenFilesOfSave(files, path, r.saver).empty()) return "";
  return "it is cut short before it noted what the statement's files held when that save began, so the hidden files "
         "that save left cannot be shown to be mere copies";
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

// What the user hears of a record cut short before it named its save, which
// was removed: the hidden files `left` beside the statement may be that
// save's, and are kept.
std::string UnnamedSaveLeft(const std::string& path, const std::string& record, const std::vector<std::string>& left) {
  const bool one = left.size() == 1;
  return fmt::format(
      "Beside the statement {} was the hidden file {}, which should tell how to finish a save of this statement that "
      "was cut short, but it was cut short itself before it named that save. It was removed, and nothing else was "
      "changed. The hidden file{} {} beside the statement may hold its earlier or new files: {} kept, until you move "
      "or remove {}.",
      path, NameOf(record), one ? "" : "s", InWords(left), one ? "it is" : "they are", one ? "it" : "them");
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
std::string NotSealedByThisUser(const SaveRecord& r) {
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
  if (answer == forms::LockAnswer::Busy) busy_ = kStatementBusy;
  if (answer == forms::LockAnswer::FolderBusy) busy_ = kFolderBusy;
  if (answer == forms::LockAnswer::Unusable) {
    blocked_ = fmt::format("its lock file {} beside it cannot be used by you (it may belong to another user), nor "
                           "can its folder be locked in its place, so another window could work on the statement at "
                           "the same time. Ask the owner of {} to remove it, or copy the statement's files to a "
                           "folder of your own and open or save it there",
                           NameOf(lock), NameOf(lock));
    return;
  }
  // The user's own lock file: no other user is to blame, but the file system.
  if (answer == forms::LockAnswer::Unlockable) {
    blocked_ = fmt::format("its lock file {} beside it cannot be locked on this file system (for example a network "
                           "folder), nor can its folder, so another window could work on the statement at the same "
                           "time. Copy the statement's files to a folder of your own on this computer and open or "
                           "save it there",
                           NameOf(lock));
    return;
  }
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
  std::string cleared;  // what the user hears of a record that went alone
  for (const bool moving : {false, true}) {
    const std::string record = moving ? MovingRecordPath(path) : WholeRecordPath(path);
    const forms::FileKind kind = files.Kind(record);
    // A folder of that name is no record (a save says that it stands in the way).
    if (kind == forms::FileKind::None || kind == forms::FileKind::Folder) continue;
    SaveRecord r;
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
    } else if (r.whole && r.layout >= 4 && !Shown(files, r.members, r.whole, rollBack)) {
      why = "the files it names are not the ones that save wrote or set aside";
    } else if (!r.whole) {
      why = WhyCutShortKept(files, path, r);
    }
    if (!why.empty()) {
      if (error) *error = RefusalOf(files, path, record, why, StuckInSharedFolder(record, file->Owner()));
      return Recovery::Refused;
    }
    forms::FileFailure failure;
    // A record cut short before it named its save acts on nothing: it goes
    // alone, and the user hears of the hidden files that may be that save's.
    std::vector<std::string> unnamed;
    if (!r.whole && r.layout >= 4 && r.saver.empty()) unnamed = HiddenFilesOf(files, path, r.idBegins);
    if (!r.whole) {
      // Cut short while every file of the statement was as the save found
      // it, or before its save made any hidden file: what that save made goes.
      if (!r.saver.empty())
        for (const std::string& left : HiddenFilesOfSave(files, path, r.saver))
          files.Remove(forms::InFolder(FolderOf(path), left));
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
    if (!unnamed.empty()) cleared = UnnamedSaveLeft(path, record, unnamed);
  }
  if (cleared.empty()) return Recovery::Done;
  if (error) *error = cleared;
  return Recovery::Cleared;
}

FileSet::~FileSet() {
  // The temporaries go first, the record that names their save last.
  entries_.clear();
  record_.reset();
  if (recordState_ == RecordState::Made || recordState_ == RecordState::Written) files_.Remove(MovingRecordPath(path_));
}

bool FileSet::MakeRecord(forms::FileFailure* error) {
  const std::string record = MovingRecordPath(path_);
  record_ = files_.CreateNewFile(record, kRecordMode, error);
  if (!record_) return false;
  recordState_ = RecordState::Made;
  recordFile_ = forms::IdentityOf(*record_);
  id_ = NewSaveId(files_, path_);
  const std::string start = RecordStart(id_, before_);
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
  const std::string start = RecordStart(id_, before_);
  std::string bytes = start + RecordMembers(Members());
  std::string why, mend;
  const std::optional<std::string> key = RecordKey(&why, &mend);
  // Without the user's key, or a seal computed under it, the record is left
  // unsealed: the save goes on, Unsealed() says why and MendUnsealed() what
  // to do, and only a crash in it would leave a record the next Open cannot
  // follow.
  const std::optional<std::string> seal = key ? RecordSeal(*key, bytes, &why, &mend) : std::nullopt;
  unsealed_ = seal ? "" : why;
  mendUnsealed_ = seal ? "" : mend;
  const std::string rest = bytes.substr(start.size()) + seal.value_or("") + '\0';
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

std::string FileSet::NotOwnAnyMore() const {
  const std::string record = MovingRecordPath(path_);
  if (recordFile_.known && !forms::NameHolds(record, recordFile_))
    return "its record " + NameOf(record) + " was removed or replaced";
  for (const Entry& e : entries_)
    if (e.asideMade && forms::Fingerprint(e.aside) != e.asidePrint)
      return "the copy " + NameOf(e.aside) + " of an earlier file was removed or replaced";
  return "";
}

std::vector<std::string> FileSet::NewPrints() const {
  std::vector<std::string> prints = before_;
  const std::vector<OwnFile> own = OwnFiles(path_);
  for (std::size_t k = 0; k < own.size() && k < prints.size(); ++k)
    for (const Entry& e : entries_)
      if (NameOf(e.name) == own[k].name) prints[k] = e.file ? e.temporaryPrint : "";
  return prints;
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
  // that is done. Only while the save's record and what it set aside are
  // still its own and in place: another program that took them (a window
  // without the lock, say, that finished or undid this save) is left to
  // what it did, and the user hears what stands.
  auto fail = [&] {
    if (const std::string why = NotOwnAnyMore(); !why.empty()) {
      *restored = false;
      recordState_ = RecordState::Kept;
      const std::vector<std::string> now = StatementPrints(path_);
      const bool earlier = std::any_of(before_.begin(), before_.end(), [](const std::string& p) { return !p.empty(); });
      const std::string stands =
          now == NewPrints()                ? "The statement in this window is at " + path_ + ", whole."
          : earlier && now == before_       ? "The statement saved earlier at " + path_ + " is kept as it was."
                                            : "The files at " + path_ +
                                        " hold neither the statement saved earlier nor the one in this window, whole.";
      takenOver_ = "While the save ran, another window or program took over its files: " + why +
                   ". Nothing more was changed by this save. " + stands;
      return false;
    }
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

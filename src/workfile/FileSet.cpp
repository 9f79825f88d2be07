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
#include "workfile/Recovery.h"
#include "workfile/SaveRecord.h"
#include "workfile/SetMoves.h"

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

// An id for a save of the statement at `path` that no hidden name in its
// folder, or in the folder its header's links lead to, carries: the save's
// hidden files are then its own alone, whatever process ids repeat.
std::string NewSaveId(forms::FileSystem& files, const std::string& path) {
  std::set<std::string> taken;
  std::string target;
  if (!forms::LinkTarget(path, target, nullptr) || target.empty()) target = path;
  for (const std::string& folder : std::set<std::string>{FolderOf(path), FolderOf(target)}) {
    const std::vector<std::string> names = files.Names(folder);
    for (const std::string& name : names) taken.insert(forms::IdOfTemporary(name));
    // What saves cut short before their record took its name left goes.
    if (folder == FolderOf(path)) RemoveRecordStarts(files, path, names);
  }
  for (;;) {
    std::string id = forms::RandomId();
    if (!taken.contains(id)) return id;
  }
}

bool ReadFile(forms::FileSystem& files, const std::string& path, std::uint64_t limit, std::string& bytes) {
  std::optional<std::string> read = forms::ReadRegularFile(files, path, limit, limit);
  if (!read) return false;
  bytes = std::move(*read);
  return true;
}

}  // namespace

std::string MovingRecordPath(const std::string& path) { return RecordPath(path, "saving"); }
std::string WholeRecordPath(const std::string& path) { return RecordPath(path, "saved"); }
std::string RecordStartPath(const std::string& path, const std::string& id) {
  return forms::HiddenName(path, "saving." + id);
}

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

FileSet::~FileSet() {
  // The temporaries go first, the record that names their save last.
  entries_.clear();
  record_.reset();
  if (recordState_ == RecordState::Made || recordState_ == RecordState::Written) files_.Remove(MovingRecordPath(path_));
}

bool FileSet::MakeRecord(forms::FileFailure* error) {
  const std::string record = MovingRecordPath(path_);
  id_ = NewSaveId(files_, path_);
  // The record's first write is made under a hidden name of its own and
  // synced, and only then, with its folder synced, does the record take its
  // name: a crash or a power cut never leaves a record without its save's
  // id, and never a temporary of the save without its record. A crash
  // before the rename leaves only that hidden name, which holds nothing of
  // the statement.
  const std::string made = RecordStartPath(path_, id_);
  record_ = files_.CreateNewFile(made, kRecordMode, error);
  if (!record_) return false;
  recordFile_ = forms::IdentityOf(*record_);
  const std::string start = RecordStart(id_, before_);
  record_->write(start.data(), std::streamsize(start.size()));
  record_->flush();
  if (!*record_) {
    Fail(error, forms::StreamError(*record_), "cannot write " + made);
  } else if (files_.SyncFile(*record_, made, error) && files_.MoveToNew(made, record, error)) {
    recordState_ = RecordState::Made;
    if (files_.SyncFolder(FolderOf(record), error)) return true;
  }
  record_.reset();
  files_.Remove(recordState_ == RecordState::Made ? record : made);
  recordState_ = RecordState::Gone;
  return false;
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

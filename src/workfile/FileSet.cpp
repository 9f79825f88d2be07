#include "workfile/FileSet.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "workfile/OpenStatement.h"

namespace kep::workfile {

using Member = SetMember;

namespace {

// The record: fields ended by a NUL byte, which no name holds. The magic,
// then five fields for each file of the set: three names in a folder (the
// file's name in the statement's folder, its temporary or "" for a retired
// file, the hidden name of the earlier file or "" for none; these two in the
// header's folder at the end of its links, in the statement's folder for a
// grid file), then the fingerprints of the temporary and of the earlier file
// ("" for none); then the end mark. A record without its end mark was cut
// short before any file moved. The earlier layouts had three fields per
// file, no fingerprints, and the first held whole paths instead of names.
constexpr std::string_view kMagic = "kep save record 3";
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

// Puts the earlier set back: each earlier file returns from its hidden name,
// a new file with no earlier one goes, and every temporary goes. Each step
// can be done again after a crash in the middle.
// A name too long for its folder holds no file: a step on it is done.
bool RollBack(forms::FileSystem& files, const std::vector<Member>& members, forms::FileFailure* error) {
  bool ok = true;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const Member& m = *it;
    if (!m.aside.empty()) {
      if (files.KindOfName(m.aside) != forms::NameKind::None && !files.MoveOver(m.aside, m.target, error)) ok = false;
    } else if (!m.temporary.empty() && !files.Remove(m.target) && errno != ENAMETOOLONG) {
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

std::string RecordBytes(const std::vector<Member>& members) {
  std::string bytes(kMagic);
  bytes += '\0';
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

// Reads a record: false when it is not one of ours. `whole` tells whether it
// has its end mark; without it, `members` holds the files read completely,
// with the fields as written. `layout` tells the layout, 1 to 3 (3 for a
// record cut short before its magic was whole).
bool ParseRecord(const std::string& bytes, std::vector<Member>& members, bool& whole, int& layout) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
    fields.emplace_back(bytes, at, end - at);
  whole = false;
  layout = 3;
  members.clear();
  if (fields.empty())
    return bytes.empty() || std::string_view(kMagic).starts_with(bytes) ||
           std::string_view(kSecondMagic).starts_with(bytes) || std::string_view(kFirstMagic).starts_with(bytes);
  if (fields.front() == kFirstMagic) layout = 1;
  else if (fields.front() == kSecondMagic) layout = 2;
  else if (fields.front() != kMagic) return false;
  const std::size_t per = layout == 3 ? 5 : 3;
  std::size_t i = 1;
  for (; i + per <= fields.size() && !(i + 1 == fields.size() && fields[i] == kEnd); i += per) {
    members.push_back(Member{fields[i], "", fields[i + 1], fields[i + 2], "", ""});
    if (per == 5) {
      members.back().temporaryPrint = fields[i + 3];
      members.back().asidePrint = fields[i + 4];
    }
  }
  whole = i + 1 == fields.size() && fields[i] == kEnd && at == bytes.size();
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
               m.asidePrint};
  }
  return true;
}

// Removes what saves of the statement at `path` cut short before their
// record left: the temporaries of its header and grid files in the
// statement's folder, regular files only. No other file is touched, nor any
// folder a link leads to.
void RemoveLeftTemporaries(forms::FileSystem& files, const std::string& path) {
  const std::string folder = FolderOf(path);
  std::vector<std::string> names;
  for (const OwnFile& own : OwnFiles(path)) names.push_back(own.name);
  for (const std::string& left : forms::LeftTemporaries(files, folder, names))
    files.Remove(forms::InFolder(folder, left));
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
// another over, is the one the save made or set aside.
bool Shown(forms::FileSystem& files, const std::vector<Member>& members, bool whole, bool moving) {
  for (const Member& m : members) {
    if (!m.temporary.empty() && !AbsentOrPrinted(files, m.temporary, m.temporaryPrint)) return false;
    if (!m.aside.empty() && !AbsentOrPrinted(files, m.aside, m.asidePrint)) return false;
    if (!whole || !moving) continue;
    // A rollback moves the earlier file over the target, or removes a new one.
    const bool returning = !m.aside.empty() && files.KindOfName(m.aside) != forms::NameKind::None;
    if (returning && !AbsentOrPrinted(files, m.target, m.temporaryPrint, m.asidePrint)) return false;
    if (m.aside.empty() && !m.temporary.empty() && !AbsentOrPrinted(files, m.target, m.temporaryPrint)) return false;
  }
  return true;
}

std::string RefusalOf(const std::string& path, const std::string& record, const std::string& why) {
  return fmt::format(
      "Beside the statement {} is the hidden file {}, which should tell how to finish a save of this statement "
      "that was cut short, but {}. It was not followed: nothing was changed. If you do not know where it comes "
      "from, move it away and try again.",
      path, NameOf(record), why);
}

// A record cut short was being written before any file moved: what it names
// that exists is a temporary of ours.
void RemoveTemporaries(forms::FileSystem& files, const std::vector<Member>& members) {
  for (const Member& m : members)
    for (const std::string* name : {&m.temporary, &m.aside})
      if (!name->empty()) files.Remove(*name);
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
    std::vector<Member> members;
    bool whole = false;
    int layout = 3;
    // A save writes its record under its own name: a link there is none.
    if (files.KindOfName(record) == forms::NameKind::Link || !ReadFile(files, record, kRecordLimit, bytes) ||
        !ParseRecord(bytes, members, whole, layout)) {
      if (error) *error = fmt::format("{} is not a save record of this program and stands in the way", record);
      return Recovery::Failed;
    }
    // Nothing is done before the record is shown to be this statement's
    // save's: its own files, and each file it acts on printed as it was.
    const char* why = nullptr;
    if (!ResolveMembers(path, layout, members))
      why = "it names files that are not this statement's";
    else if (layout < 3 && !members.empty())
      why = "it was written by an earlier version of this program, which did not note what the files it names "
            "held, so they cannot be shown to be that save's";
    else if (!Shown(files, members, whole, moving))
      why = "the files it names are not the ones that save wrote or set aside";
    if (why) {
      if (error) *error = RefusalOf(path, record, why);
      return Recovery::Refused;
    }
    forms::FileFailure failure;
    if (!whole) {
      RemoveTemporaries(files, members);
    } else if (moving) {
      if (!RollBack(files, members, &failure) || !SyncFoldersOf(files, members, record, &failure)) {
        if (error) *error = failure.text;
        return Recovery::Failed;
      }
    } else if (!Clean(files, members)) {
      if (error) *error = fmt::format("the earlier files of {} that {} names could not be removed", path, record);
      return Recovery::Failed;
    }
    files.Remove(record);
  }
  RemoveLeftTemporaries(files, path);
  return Recovery::Done;
}

forms::FileReplacement* FileSet::Add(const std::string& target, forms::FileFailure* error) {
  Entry e;
  e.name = target;
  e.file = std::make_unique<forms::FileReplacement>(
      files_, target, entries_.empty() ? forms::Links::Follow : forms::Links::Replace);
  if (!e.file->Open(error)) return nullptr;
  e.target = e.file->Target();
  entries_.push_back(std::move(e));
  return entries_.back().file.get();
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
  const std::string aside = forms::TemporaryName(header.target);
  std::unique_ptr<std::ostream> out = files_.CreateNewFile(aside, mode, error);
  if (!out) return false;
  out->write(bytes.data(), std::streamsize(bytes.size()));
  out->flush();
  bool ok = static_cast<bool>(*out);
  if (auto* file = dynamic_cast<forms::OutFile*>(out.get())) ok = file->Close() && ok;
  const int code = forms::StreamError(*out);
  out.reset();
  header.aside = aside;  // removed with the rest when the commit fails
  header.asidePrint = forms::FingerprintOf(bytes);
  if (!ok) return Fail(error, code, "cannot write " + aside);
  return files_.SyncFile(aside, error);
}

bool FileSet::WriteRecord(forms::FileFailure* error) {
  const std::string record = MovingRecordPath(path_);
  for (Entry& e : entries_) {
    if (!e.file) continue;
    const std::optional<std::string> print = forms::Fingerprint(e.file->Temporary());
    if (!print) return Fail(error, errno, "cannot read " + e.file->Temporary());
    e.temporaryPrint = *print;
  }
  const std::string bytes = RecordBytes(Members());
  std::unique_ptr<std::ostream> out = files_.CreateNewFile(record, kRecordMode, error);
  if (!out) return false;
  out->write(bytes.data(), std::streamsize(bytes.size()));
  out->flush();
  bool ok = static_cast<bool>(*out);
  if (auto* file = dynamic_cast<forms::OutFile*>(out.get())) ok = file->Close() && ok;
  const int code = forms::StreamError(*out);
  out.reset();
  if (!ok) Fail(error, code, "cannot write " + record);
  if (ok && files_.SyncFile(record, error) && files_.SyncFolder(FolderOf(record), error)) return true;
  files_.Remove(record);
  return false;
}

std::vector<SetMember> FileSet::Members() const {
  std::vector<Member> members;
  for (const Entry& e : entries_)
    members.push_back(
        Member{e.name, e.target, e.file ? e.file->Temporary() : "", e.aside, e.temporaryPrint, e.asidePrint});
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
    e.aside = forms::TemporaryName(e.target);
    e.asidePrint = *print;
  }
  if (!WriteRecord(error)) {
    if (!entries_.front().aside.empty()) files_.Remove(entries_.front().aside);
    return false;
  }

  // 2. The earlier grid files step aside, the new files take their places,
  // the header last.
  for (std::size_t i = 1; i < entries_.size(); ++i)
    if (!entries_[i].aside.empty() && !files_.MoveOver(entries_[i].target, entries_[i].aside, error)) return fail();
  for (std::size_t i = 1; i <= entries_.size(); ++i) {
    Entry& e = entries_[i % entries_.size()];
    if (e.file && !e.file->Place(error)) return fail();
  }
  if (!SyncFoldersOf(files_, Members(), record, error)) return fail();

  // 3. The new set is whole: the record says so, and the earlier set goes. A
  // file that cannot be removed is only left over under its hidden name.
  const std::string whole = WholeRecordPath(path_);
  if (!files_.MoveOver(record, whole, error)) return fail();
  forms::FileFailure ignored;
  files_.SyncFolder(FolderOf(whole), &ignored);
  if (Clean(files_, Members())) files_.Remove(whole);  // else the next Open or Save tries again
  return true;
}

}  // namespace kep::workfile

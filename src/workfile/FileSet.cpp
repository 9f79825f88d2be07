#include "workfile/FileSet.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "workfile/OpenStatement.h"

namespace kep::workfile {

using Member = SetMember;

namespace {

// The record: fields ended by a NUL byte, which no name holds. The magic,
// then three fields for each file of the set, each a name in a folder: the
// file's name in the statement's folder, its temporary or "" for a retired
// file, the hidden name of the earlier file or "" for none (these two in the
// folder of the file the name leads to), then the end mark. A record without
// its end mark was cut short before any file moved. A record of the first
// layout (kFirstMagic) held whole paths instead of names.
constexpr std::string_view kMagic = "kep save record 2";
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
bool RollBack(forms::FileSystem& files, const std::vector<Member>& members, forms::FileFailure* error) {
  bool ok = true;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const Member& m = *it;
    if (!m.aside.empty()) {
      if (files.Exists(m.aside) && !files.MoveOver(m.aside, m.target, error)) ok = false;
    } else if (!m.temporary.empty() && !files.Remove(m.target)) {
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
    for (const std::string& field : {NameOf(m.name), NameOf(m.temporary), NameOf(m.aside)}) {
      bytes += field;
      bytes += '\0';
    }
  bytes += kEnd;
  bytes += '\0';
  return bytes;
}

// Reads a record: false when it is not one of ours. `whole` tells whether it
// has its end mark; without it, `members` holds the files read completely,
// with the fields as written in `name`, `temporary` and `aside`. `first`
// tells a record of the first layout.
bool ParseRecord(const std::string& bytes, std::vector<Member>& members, bool& whole, bool& first) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
    fields.emplace_back(bytes, at, end - at);
  whole = false;
  first = false;
  members.clear();
  if (fields.empty())
    return bytes.empty() || std::string_view(kMagic).starts_with(bytes) ||
           std::string_view(kFirstMagic).starts_with(bytes);
  if (fields.front() != kMagic && fields.front() != kFirstMagic) return false;
  first = fields.front() == kFirstMagic;
  std::size_t i = 1;
  for (; i + 3 <= fields.size() && !(i + 1 == fields.size() && fields[i] == kEnd); i += 3)
    members.push_back(Member{fields[i], "", fields[i + 1], fields[i + 2]});
  whole = i + 1 == fields.size() && fields[i] == kEnd && at == bytes.size();
  return true;
}

// One of the statement's own files: its name in the statement's folder, and
// the file that name leads to (the name in that folder, any link followed).
struct OwnFile {
  std::string name;
  std::string target;
};

// The header and its grid files.
std::vector<OwnFile> OwnFiles(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string header = NameOf(path);
  std::vector<std::string> names{header};
  for (int number = 1; number <= 3; ++number) names.push_back(NameOf(GridFile(header, number)));
  std::vector<OwnFile> own;
  for (const std::string& name : names) {
    const std::string inFolder = forms::InFolder(folder, name);
    std::string target;
    if (!forms::LinkTarget(inFolder, target, nullptr) || target.empty()) target = inFolder;
    own.push_back(OwnFile{name, target});
  }
  return own;
}

// Turns the members of a record of the statement at `path`, as written, into
// the files they stand for: each name resolved in the statement's folder
// (of a record of the first layout, the name its path ends in), its
// temporary and earlier file beside the file it leads to. False when the
// record names anything but the statement's own files, each once, and
// temporaries of those files.
bool ResolveMembers(const std::string& path, bool first, std::vector<Member>& members) {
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
    for (std::string* hidden : {&temporary, &aside})
      if (!hidden->empty() && !forms::IsTemporaryOf(*hidden, NameOf(target))) return false;
    if (!temporary.empty() && temporary == aside) return false;
    m = Member{forms::InFolder(folder, name), target, temporary.empty() ? "" : forms::InFolder(where, temporary),
               aside.empty() ? "" : forms::InFolder(where, aside)};
  }
  return true;
}

// Removes what saves of the statement at `path` cut short before their
// record left: the temporaries of its header and grid files, beside the
// files they were to replace. No other file is touched.
void RemoveLeftTemporaries(forms::FileSystem& files, const std::string& path) {
  std::map<std::string, std::vector<std::string>> listed;
  for (const OwnFile& own : OwnFiles(path)) {
    const std::string where = FolderOf(own.target);
    auto [names, fresh] = listed.try_emplace(where);
    if (fresh) names->second = files.Names(where);
    for (const std::string& name : names->second)
      if (forms::IsTemporaryOf(name, NameOf(own.target))) files.Remove(forms::InFolder(where, name));
  }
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

StatementLock::StatementLock(forms::FileSystem& files, const std::string& path)
    : busy_(files.Lock(LockPath(path), lock_) == forms::LockAnswer::Busy) {}

Recovery RecoverInterruptedSave(forms::FileSystem& files, const std::string& path, std::string* error) {
  for (const bool moving : {false, true}) {
    const std::string record = moving ? MovingRecordPath(path) : WholeRecordPath(path);
    const forms::FileKind kind = files.Kind(record);
    // A folder of that name is no record (a save says that it stands in the way).
    if (kind == forms::FileKind::None || kind == forms::FileKind::Folder) continue;
    std::string bytes;
    std::vector<Member> members;
    bool whole = false, first = false;
    if (!ReadFile(files, record, kRecordLimit, bytes) || !ParseRecord(bytes, members, whole, first)) {
      if (error) *error = fmt::format("{} is not a save record of this program and stands in the way", record);
      return Recovery::Failed;
    }
    if (!ResolveMembers(path, first, members)) {
      if (error)
        *error = fmt::format(
            "Beside the statement {} is the hidden file {}, which should tell how to finish a save of this "
            "statement that was cut short, but it names files that are not this statement's. It was not "
            "followed: nothing was changed. If you do not know where it comes from, move it away and try again.",
            path, NameOf(record));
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
  e.file = std::make_unique<forms::FileReplacement>(files_, target);
  if (!e.file->Open(error)) return nullptr;
  e.target = e.file->Target();
  entries_.push_back(std::move(e));
  return entries_.back().file.get();
}

void FileSet::Retire(const std::string& target) {
  Entry e;
  e.name = target;
  forms::LinkTarget(target, e.target, nullptr);
  if (e.target.empty()) e.target = target;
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
  if (!ok) return Fail(error, code, "cannot write " + aside);
  return files_.SyncFile(aside, error);
}

bool FileSet::WriteRecord(forms::FileFailure* error) {
  const std::string record = MovingRecordPath(path_);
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
    members.push_back(Member{e.name, e.target, e.file ? e.file->Temporary() : "", e.aside});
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
  for (std::size_t i = 1; i < entries_.size(); ++i)
    if (files_.Kind(entries_[i].target) == forms::FileKind::File)
      entries_[i].aside = forms::TemporaryName(entries_[i].target);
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

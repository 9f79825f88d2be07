#include "forms/FileReplace.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include <fmt/format.h>

namespace forms {

namespace {

constexpr unsigned kNewFileMode = 0666;  // less the user's mask, as for any new file
constexpr int kMostLinks = 40;

bool Fail(FileFailure* error, int code, std::string text) {
  if (error) *error = FileFailure{code, std::move(text)};
  return false;
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// A failure of a step on the temporary is told of the file it replaces.
bool Reword(FileFailure* error, const std::string& path) {
  if (error) error->text = fmt::format("cannot write {}: {}", path, FailureInWords(error->code));
  return false;
}

}  // namespace

bool LinkTarget(const std::string& path, std::string& target, FileFailure* error) {
  namespace fs = std::filesystem;
  fs::path at = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) {
      target = at.string();
      return true;
    }
    const fs::path link = fs::read_symlink(at, ec);
    if (ec) return Fail(error, ec.value(), fmt::format("cannot follow the link {}: {}", at.string(), ec.message()));
    at = at.parent_path() / link;  // an absolute link replaces the whole path
  }
  return Fail(error, ELOOP, fmt::format("cannot write {}: too many levels of symbolic links", path));
}

namespace {

// The longest name a folder takes, in bytes.
constexpr std::size_t kLongestName = 255;
// What a temporary adds to its stem: the leading dot, and ".<id>-<counter>.tmp" with an id and a counter
// of at most 17 digits together (a process id of at most 7 digits and a counter of at most 10).
constexpr std::size_t kTemporaryExtra = 1 + 1 + kLongestTemporaryId + 1 + 4;
constexpr std::size_t kLongestStem = kLongestName - kTemporaryExtra;
constexpr std::size_t kHashDigits = 16;

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stem of a name of the form ".<stem>.<digits>-<digits>.tmp", or nothing.
std::optional<std::string_view> StemOfTemporary(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(".tmp")) return std::nullopt;
  name = name.substr(1, name.size() - 1 - 4);
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || !IsDigits(name.substr(dash + 1))) return std::nullopt;
  const std::size_t dot = name.rfind('.', dash);
  if (dot == std::string_view::npos || !IsDigits(name.substr(dot + 1, dash - dot - 1))) return std::nullopt;
  return name.substr(0, dot);
}

// The name itself when it fits in a stem; else as much of its beginning as
// leaves room for "~" and the hash of the whole name, not cutting a UTF-8
// character.
std::string Shortened(std::string_view name) {
  if (name.size() <= kLongestStem) return std::string(name);
  std::size_t keep = kLongestStem - 1 - kHashDigits;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return fmt::format("{}~{:016x}", name.substr(0, keep), Fnv1a(name));
}

}  // namespace

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

std::string TemporaryStem(const std::string& name) { return Shortened(name); }

std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path(target);
  return InFolder(path.parent_path().string(), fmt::format(".{}.{}-{}.tmp", TemporaryStem(path.filename().string()),
                                                           static_cast<long>(::getpid()), counter++));
}

std::string TemporaryName(const std::string& target, const std::string& id, unsigned number) {
  const std::filesystem::path path(target);
  return InFolder(path.parent_path().string(),
                  fmt::format(".{}.{}-{}.tmp", TemporaryStem(path.filename().string()), id, number));
}

std::string IdOfTemporary(const std::string& name) {
  if (!StemOfTemporary(name)) return "";
  const std::size_t dash = name.rfind('-'), dot = name.rfind('.', dash);
  return name.substr(dot + 1, dash - dot - 1);
}

std::string HiddenName(const std::string& path, const std::string& suffix) {
  const std::filesystem::path p(path);
  return InFolder(p.parent_path().string(), fmt::format(".{}.{}", Shortened(p.filename().string()), suffix));
}

bool IsTemporaryOf(const std::string& name, const std::string& target) {
  const std::optional<std::string_view> stem = StemOfTemporary(name);
  return name != target && stem && *stem == TemporaryStem(target);
}

std::vector<std::string> LeftTemporaries(FileSystem& files, const std::string& folder,
                                         const std::vector<std::string>& names) {
  std::vector<std::string> left;
  for (const std::string& name : files.Names(folder)) {
    const auto named = [&name](const std::string& own) { return name == own; };
    const auto temporary = [&name](const std::string& own) { return IsTemporaryOf(name, own); };
    if (std::none_of(names.begin(), names.end(), named) && std::any_of(names.begin(), names.end(), temporary) &&
        files.KindOfName(InFolder(folder, name)) == NameKind::File)
      left.push_back(name);
  }
  return left;
}

void ClearLeftTemporaries(FileSystem& files, const std::string& path) {
  std::string target;
  if (!LinkTarget(path, target, nullptr) || target.empty()) return;
  const std::filesystem::path at(target);
  const std::string folder = at.parent_path().string();
  for (const std::string& left : LeftTemporaries(files, folder, {at.filename().string()})) {
    // ".<stem>.<process id>-<counter>.tmp": one of a process still at work on it stays.
    const std::size_t dash = left.rfind('-'), dot = left.rfind('.', dash);
    const long pid = std::strtol(left.c_str() + dot + 1, nullptr, 10);
    if (pid > 0 && pid != static_cast<long>(::getpid()) && (::kill(pid_t(pid), 0) == 0 || errno == EPERM)) continue;
    files.Remove(InFolder(folder, left));
  }
}

std::string RandomId() {
  std::random_device random;
  std::uniform_int_distribution<std::uint64_t> pick(100'000'000'000, 999'999'999'999);
  return std::to_string(pick(random));
}

std::unique_ptr<std::ostream> CreateUnderNewName(FileSystem& files, const std::function<std::string()>& next,
                                                 unsigned mode, std::string& name, FileFailure* error) {
  FileFailure failure;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = next();
    if (std::unique_ptr<std::ostream> made = files.CreateNewFile(name, mode, &failure)) return made;
    if (failure.code != EEXIST) break;
  }
  if (error) *error = failure;
  return nullptr;
}

FileReplacement::FileReplacement(FileSystem& files, std::string path, Links links, TemporaryNamer names)
    : files_(files), path_(std::move(path)), links_(links), names_(std::move(names)) {}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Open(FileFailure* error) {
  unsigned mode = kNewFileMode;
  bool keepMode = false;  // of the file replaced; a link replaced gets a new file's
  FileKind kind = FileKind::None;
  if (links_ == Links::Follow) {
    if (!LinkTarget(path_, target_, error)) return false;
    kind = files_.Kind(target_, &mode);
    keepMode = kind == FileKind::File;
  } else {
    target_ = path_;
    switch (files_.KindOfName(target_, &mode)) {
      case NameKind::None: kind = FileKind::None; break;
      case NameKind::File: kind = FileKind::File; keepMode = true; break;
      case NameKind::Folder: kind = FileKind::Folder; break;
      case NameKind::Link: kind = FileKind::File; break;
      case NameKind::Other: kind = FileKind::Other; break;
    }
  }
  switch (kind) {
    case FileKind::Folder:
      return Fail(error, EISDIR, fmt::format("{} is a folder", path_));
    case FileKind::File:
      replacing_ = true;
      break;
    case FileKind::Other:  // a device or a pipe is not replaced by a rename
      return Fail(error, EINVAL, fmt::format("{} is not a file", path_));
    case FileKind::None:
      break;
  }
  if (!keepMode) mode = kNewFileMode;
  // A name a stale temporary holds is passed over.
  FileFailure failure;
  stream_ = CreateUnderNewName(
      files_, [this] { return names_ ? names_(target_) : TemporaryName(target_); }, mode, temporary_, &failure);
  if (!stream_) {
    temporary_.clear();
    return Fail(error, failure.code, fmt::format("cannot write {}: {}", path_, FailureInWords(failure.code)));
  }
  identity_ = IdentityOf(*stream_);
  // The mask of a new file may have taken bits that the replaced file had.
  if (keepMode && !files_.SetMode(*stream_, temporary_, mode, error)) {
    Discard();
    return Reword(error, path_);
  }
  return true;
}

bool FileReplacement::Finish(FileFailure* error) {
  if (!stream_) return Fail(error, 0, fmt::format("cannot write {}", path_));
  stream_->flush();
  if (!*stream_) {
    const int code = StreamError(*stream_);
    Discard();
    return Fail(error, code, fmt::format("cannot write {}: {}", path_, FailureInWords(code)));
  }
  // Synced and printed through the open file, never through its name, which
  // another program may have pointed elsewhere by now.
  if (!files_.SyncFile(*stream_, temporary_, error)) {
    Discard();
    return Reword(error, path_);
  }
  auto* file = dynamic_cast<OutFile*>(stream_.get());
  std::optional<std::string> print = file ? FingerprintOfOpen(file->Descriptor()) : Fingerprint(temporary_);
  print_ = print ? *print : "";
  const bool ok = !file || file->Close();
  const int code = StreamError(*stream_);
  stream_.reset();
  if (!ok) {
    Discard();
    return Fail(error, code, fmt::format("cannot write {}: {}", path_, FailureInWords(code)));
  }
  return true;
}

bool FileReplacement::Place(FileFailure* error) {
  if (temporary_.empty() || stream_) return Fail(error, 0, fmt::format("cannot write {}", path_));
  // What another program put at the temporary's name is never moved into place.
  if (identity_.known && !NameHolds(temporary_, identity_)) {
    Discard();
    return Fail(error, ENOENT, fmt::format("cannot write {}: {}", path_, FailureInWords(ENOENT)));
  }
  if (!files_.MoveOver(temporary_, target_, error)) {
    Discard();
    return Reword(error, path_);
  }
  // Put there between the look and the move, it took the file's place: a
  // link is taken away again, so that nothing is written through it later.
  if (identity_.known && !NameHolds(target_, identity_)) {
    if (files_.KindOfName(target_) == NameKind::Link) files_.Remove(target_);
    temporary_.clear();
    return Fail(error, ENOENT, fmt::format("cannot write {}: {}", path_, FailureInWords(ENOENT)));
  }
  placed_ = true;
  // The rename reaches the disk only with its folder.
  if (files_.SyncFolder(FolderOf(target_), error)) return true;
  if (error) error->text = fmt::format("{} was written, but its folder could not be synced to disk: {}", path_,
                                       FailureInWords(error->code));
  return false;
}

void FileReplacement::Discard() {
  stream_.reset();
  if (!placed_ && !temporary_.empty()) files_.Remove(temporary_);
  temporary_.clear();
}

bool ReplaceFile(FileSystem& files, const std::string& path, const std::function<bool(std::ostream&)>& write,
                 FileFailure* error) {
  FileReplacement file(files, path, Links::Follow);
  if (!file.Open(error)) return false;
  if (!write(file.Stream())) {
    const int code = StreamError(file.Stream());
    file.Discard();
    return Fail(error, code, fmt::format("cannot write {}: {}", path, FailureInWords(code)));
  }
  return file.Commit(error);
}

}  // namespace forms

#include "forms/FileReplace.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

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

std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path(target);
  const std::string folder = path.parent_path().string();
  return fmt::format("{}{}.{}.{}-{}.tmp", folder, folder.empty() ? "" : "/", path.filename().string(),
                     static_cast<long>(::getpid()), counter++);
}

FileReplacement::FileReplacement(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Open(FileFailure* error) {
  if (!LinkTarget(path_, target_, error)) return false;
  unsigned mode = kNewFileMode;
  switch (files_.Kind(target_, &mode)) {
    case FileKind::Folder:
      return Fail(error, EISDIR, fmt::format("{} is a folder", path_));
    case FileKind::File:
      replacing_ = true;
      break;
    case FileKind::Other:  // a device or a pipe is not replaced by a rename
      return Fail(error, EINVAL, fmt::format("{} is not a file", path_));
    case FileKind::None:
      mode = kNewFileMode;
      break;
  }
  // A name a stale temporary holds is passed over.
  FileFailure failure;
  for (int attempt = 0; attempt < 100 && !stream_; ++attempt) {
    temporary_ = TemporaryName(target_);
    stream_ = files_.CreateNewFile(temporary_, mode, &failure);
    if (!stream_ && failure.code != EEXIST) break;
  }
  if (!stream_) {
    temporary_.clear();
    return Fail(error, failure.code, fmt::format("cannot write {}: {}", path_, FailureInWords(failure.code)));
  }
  // The mask of a new file may have taken bits that the replaced file had.
  if (replacing_ && !files_.SetMode(temporary_, mode, error)) {
    Discard();
    return Reword(error, path_);
  }
  return true;
}

bool FileReplacement::Finish(FileFailure* error) {
  if (!stream_) return Fail(error, 0, fmt::format("cannot write {}", path_));
  stream_->flush();
  bool ok = static_cast<bool>(*stream_);
  if (auto* file = dynamic_cast<OutFile*>(stream_.get())) ok = file->Close() && ok;
  const int code = StreamError(*stream_);
  stream_.reset();
  if (!ok) {
    Discard();
    return Fail(error, code, fmt::format("cannot write {}: {}", path_, FailureInWords(code)));
  }
  if (!files_.SyncFile(temporary_, error)) {
    Discard();
    return Reword(error, path_);
  }
  return true;
}

bool FileReplacement::Place(FileFailure* error) {
  if (temporary_.empty() || stream_) return Fail(error, 0, fmt::format("cannot write {}", path_));
  if (!files_.MoveOver(temporary_, target_, error)) {
    Discard();
    return Reword(error, path_);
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
  FileReplacement file(files, path);
  if (!file.Open(error)) return false;
  if (!write(file.Stream())) {
    const int code = StreamError(file.Stream());
    file.Discard();
    return Fail(error, code, fmt::format("cannot write {}: {}", path, FailureInWords(code)));
  }
  return file.Commit(error);
}

}  // namespace forms

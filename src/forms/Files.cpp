#include "forms/Files.h"

#include "forms/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <streambuf>
#include <vector>

namespace forms {

std::string FailureInWords(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EACCES:
    case EPERM:
      return "permission to write there is denied";
    case EROFS:
      return "the disk can only be read";
    case ENOENT:
      return "the folder does not exist";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case EISDIR:
      return "it is a folder";
    case ENAMETOOLONG:
      return "the name is too long";
    case EIO:
      return "the disk reported an error";
    case EXDEV:
      return "the file lies on another disk than its folder's temporary";
    case 0:
      return "it could not be written";
    default:
      return std::strerror(code);
  }
}

namespace {

FileFailure Failed(const std::string& what, const std::string& path) {
  const int code = errno;
  return FileFailure{code, what + " " + path + ": " + std::strerror(code)};
}

bool Report(FileFailure* error, const std::string& what, const std::string& path) {
  if (error) *error = Failed(what, path);
  return false;
}

}  // namespace

// Writes through a buffer of its own, and straight to the file for a block
// larger than the buffer; the first failure's error number is kept. Every
// megabyte written is handed to the disk at once, without waiting for it, so
// that the sync that ends a file's writing finds little left to do and the
// disk works while the writer does.
class OutFile::Buffer : public std::streambuf {
 public:
  explicit Buffer(int fd) : fd_(fd), buffer_(1 << 16) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  ~Buffer() override { Close(); }

  bool Close() {
    if (fd_ < 0) return error_ == 0;
    Drain();
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    return error_ == 0;
  }
  int Error() const { return error_; }
  int Descriptor() const { return fd_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (c != traits_type::eof()) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n <= epptr() - pptr()) {
      std::memcpy(pptr(), s, std::size_t(n));
      pbump(int(n));
      return n;
    }
    if (!Drain()) return 0;
    if (n < epptr() - pptr()) {
      std::memcpy(pptr(), s, std::size_t(n));
      pbump(int(n));
      return n;
    }
    return WriteAll(s, std::size_t(n)) ? n : 0;
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const bool ok = WriteAll(pbase(), std::size_t(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
  }
  bool WriteAll(const char* p, std::size_t n) {
    if (error_ != 0 || fd_ < 0) return n == 0 && error_ == 0;
    while (n > 0) {
      const ssize_t k = ::write(fd_, p, n);
      if (k < 0) {
        if (errno == EINTR) continue;
        error_ = errno;
        return false;
      }
      p += k;
      n -= std::size_t(k);
      written_ += std::size_t(k);
    }
    if (written_ - handedOver_ >= kHandOver) {
      // A hint only: a failure here leaves the data to the sync.
      ::sync_file_range(fd_, off_t(handedOver_), off_t(written_ - handedOver_), SYNC_FILE_RANGE_WRITE);
      handedOver_ = written_;
    }
    return true;
  }

  static constexpr std::size_t kHandOver = std::size_t(1) << 20;

  int fd_;
  std::size_t written_ = 0;     // bytes written to the file
  std::size_t handedOver_ = 0;  // of which the disk was asked to write
  std::vector<char> buffer_;
  int error_ = 0;
};

OutFile::OutFile(int fd) : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(fd)) { rdbuf(buffer_.get()); }

OutFile::~OutFile() { buffer_->Close(); }

bool OutFile::Close() {
  if (!buffer_->Close()) setstate(std::ios::badbit);
  return static_cast<bool>(*this);
}

int OutFile::Error() const { return buffer_->Error(); }

int OutFile::Descriptor() const { return buffer_->Descriptor(); }

int StreamError(const std::ostream& out) {
  const auto* file = dynamic_cast<const OutFile*>(&out);
  return file ? file->Error() : 0;
}

std::unique_ptr<std::ostream> FileSystem::CreateNewFile(const std::string& path, unsigned mode, FileFailure* error) {
  // Read and write: what was written is printed through the open file.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) {
    Report(error, "cannot create", path);
    return nullptr;
  }
  return std::make_unique<OutFile>(fd);
}

FileIdentity IdentityOf(const std::ostream& file) {
  const auto* out = dynamic_cast<const OutFile*>(&file);
  struct stat st {};
  if (!out || out->Descriptor() < 0 || ::fstat(out->Descriptor(), &st) != 0) return FileIdentity{};
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
}

bool NameHolds(const std::string& path, const FileIdentity& file) {
  struct stat st {};
  return file.known && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<std::uint64_t>(st.st_dev) == file.device && static_cast<std::uint64_t>(st.st_ino) == file.inode;
}

// A stream of another kind than OutFile (a test's) has no descriptor: its
// file is reached by its name.
bool FileSystem::SetMode(std::ostream& file, const std::string& path, unsigned mode, FileFailure* error) {
  const auto* out = dynamic_cast<const OutFile*>(&file);
  const bool ok = out ? ::fchmod(out->Descriptor(), mode) == 0 : ::chmod(path.c_str(), mode) == 0;
  return ok || Report(error, "cannot set the permissions of", path);
}

bool FileSystem::SyncFile(std::ostream& file, const std::string& path, FileFailure* error) {
  if (const auto* out = dynamic_cast<const OutFile*>(&file))
    return ::fsync(out->Descriptor()) == 0 || Report(error, "cannot sync", path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Report(error, "cannot open", path);
  const bool ok = ::fsync(fd) == 0;
  if (!ok) Report(error, "cannot sync", path);
  ::close(fd);
  return ok;
}

bool FileSystem::SyncFolder(const std::string& folder, FileFailure* error) {
  const std::string name = folder.empty() ? "." : folder;
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Report(error, "cannot open the folder", name);
  // EINVAL: the file system cannot sync a folder; its renames are as safe as it makes them.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  if (!ok) Report(error, "cannot sync the folder", name);
  ::close(fd);
  return ok;
}

namespace {
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
}  // namespace

bool FileSystem::MoveOver(const std::string& from, const std::string& to, FileFailure* error) {
  return ::rename(from.c_str(), to.c_str()) == 0 || Report(error, "cannot move " + from + " to", to);
}

bool FileSystem::MoveToNew(const std::string& from, const std::string& to, FileFailure* error) {
  const std::string what = "cannot move " + from + " to";
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // A file system that cannot rename without replacing: a second link, which
  // is never made over a name that is taken, then the first name goes.
  if (errno != EINVAL && errno != ENOSYS) return Report(error, what, to);
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return true;
    // What stands is looked at again before the failure is told: the first
    // name gone, the move is done; still the same file as the second, the
    // second goes again and nothing moved.
    const int failed = errno;
    struct stat source {}, made {};
    if (::lstat(from.c_str(), &source) != 0 && errno == ENOENT) return true;
    if (::lstat(to.c_str(), &made) == 0 && SameFile(source, made)) ::unlink(to.c_str());
    errno = failed;
    return Report(error, what, to);
  }
  // Nor hard links (some FUSE and network mounts, or a file of another owner
  // where hard links are protected): a plain rename, once the new name is
  // seen free. The caller holds the statement's lock, and the name carries
  // its save's random id, so nothing else is to take it meanwhile.
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return Report(error, what, to);
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0) {
    errno = EEXIST;
    return Report(error, what, to);
  }
  return ::rename(from.c_str(), to.c_str()) == 0 || Report(error, what, to);
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool FileSystem::Exists(const std::string& path) { return Kind(path) != FileKind::None; }

FileKind FileSystem::Kind(const std::string& path, unsigned* mode) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileKind::None;
  if (mode) *mode = st.st_mode & 07777;
  if (S_ISDIR(st.st_mode)) return FileKind::Folder;
  return S_ISREG(st.st_mode) ? FileKind::File : FileKind::Other;
}

NameKind FileSystem::KindOfName(const std::string& path, unsigned* mode) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return NameKind::None;
  if (mode) *mode = st.st_mode & 07777;
  if (S_ISLNK(st.st_mode)) return NameKind::Link;
  if (S_ISDIR(st.st_mode)) return NameKind::Folder;
  return S_ISREG(st.st_mode) ? NameKind::File : NameKind::Other;
}

std::vector<std::string> FileSystem::Names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec))
    names.push_back(it->path().filename().string());
  return names;
}

namespace {

// A statement's lock: its lock file, held (or -1 for none), and its folder,
// held shared beside the lock file or exclusively in its place (or -1 for
// none).
class HeldLock : public FileLock {
 public:
  HeldLock(int fd, std::string path, int folder) : fd_(fd), path_(std::move(path)), folder_(folder) {}
  ~HeldLock() override {
    // Removed before the lock is let go: whoever opens the name afterwards
    // makes a new lock file, and whoever opened this one and locks it next
    // finds it gone and tries again.
    struct stat held {}, named {};
    if (fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(held, named) &&
        held.st_size == 0)
      ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
    if (folder_ >= 0) ::close(folder_);
  }

 private:
  int fd_;
  std::string path_;
  int folder_;
};

// The folder of `path`, opened and locked shared; -1 where it cannot be
// opened or locked (a folder this user may not read, or a file system
// without such locks), `busy` set where another holds it exclusively.
int LockFolderShared(const std::string& path, bool& busy) {
  busy = false;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_SH | LOCK_NB) == 0) return fd;
  busy = errno == EWOULDBLOCK;
  ::close(fd);
  return -1;
}

// The lock file at `path`, made empty when missing, opened for reading and
// writing where this user may: where flock is carried out as a lock of the
// file's bytes (a network folder, NFS), an exclusive lock needs a file open
// for writing. Where writing is refused (another user's lock file, a disk
// that can only be read), for reading alone, which a local flock takes.
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const int fd = ::open(path.c_str(), O_RDWR | kFlags, 0666);
  if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
  return ::open(path.c_str(), O_RDONLY | kFlags, 0666);
}

}  // namespace

LockAnswer FileSystem::Lock(const std::string& path, std::unique_ptr<FileLock>& lock) {
  // Every holder of a lock file also holds its folder shared; one that
  // cannot use its lock file holds the folder alone instead. So two never
  // work on a statement at once, whoever made its lock file.
  bool folderBusy = false;
  int folder = LockFolderShared(path, folderBusy);
  if (folderBusy) return LockAnswer::FolderBusy;
  const auto answer = [&folder](LockAnswer a) {
    if (folder >= 0) ::close(folder);
    return a;
  };
  // Whether the lock file was this user's own, opened but not locked (a file
  // system without such locks).
  bool ownUnlockable = false;
  // Each try that finds its file removed by the holder letting go is followed by one on the name's new file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Only a lock file that cannot be had goes without: whatever else
    // stands at the name is not passed over in silence.
    struct stat named {};
    if (::lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) return answer(LockAnswer::Blocked);
    const int fd = OpenLockFile(path);
    if (fd < 0) {
      if (::lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) return answer(LockAnswer::Blocked);
      break;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return answer(LockAnswer::Blocked);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool busy = errno == EWOULDBLOCK;
      ::close(fd);
      if (busy) return answer(LockAnswer::Busy);
      ownUnlockable = held.st_uid == ::geteuid();
      break;
    }
    if (::lstat(path.c_str(), &named) == 0 && SameFile(held, named)) {
      lock = std::make_unique<HeldLock>(fd, path, folder);
      return LockAnswer::Locked;
    }
    ::close(fd);
  }
  // No lock file this user can use (another user's that this one may not
  // open, say, none that can be made in a folder this user may not write
  // to, or one the file system does not lock): the folder's own lock, held
  // alone, stands for it.
  if (folder >= 0) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
      lock = std::make_unique<HeldLock>(-1, path, folder);
      return LockAnswer::Locked;
    }
    if (errno == EWOULDBLOCK) return answer(LockAnswer::FolderBusy);
  }
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) return answer(LockAnswer::Unavailable);
  return answer(ownUnlockable ? LockAnswer::Unlockable : LockAnswer::Unusable);
}

FileSystem& RealFileSystem() {
  static FileSystem files;
  return files;
}

std::string FailureInWords(FileSystem& files, int code, const std::string& path) {
  if (code == ENOENT) {
    std::string target;
    if (!LinkTarget(path, target, nullptr) || target.empty()) target = path;
    auto folderThere = [&files](const std::string& file) {
      const std::string folder = std::filesystem::path(file).parent_path().string();
      return files.Kind(folder.empty() ? "." : folder) == FileKind::Folder;
    };
    if (folderThere(path) && folderThere(target))
      return "a file being written there was removed or moved away by another program";
  }
  return FailureInWords(code);
}

namespace {

constexpr std::size_t kPrintedEnd = std::size_t(64) << 10;


std::string Printed(std::uint64_t size, std::uint64_t hash) {
  char text[48];
  std::snprintf(text, sizeof text, "%llu %016llx", static_cast<unsigned long long>(size),
                static_cast<unsigned long long>(hash));
  return text;
}

// Reads `count` bytes at `offset`; false when fewer could be read.
bool ReadAt(int fd, std::uint64_t offset, std::size_t count, std::string& bytes) {
  bytes.resize(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t k = ::pread(fd, bytes.data() + done, count - done, off_t(offset + done));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    done += std::size_t(k);
  }
  return true;
}

}  // namespace

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t from) {
  for (const char c : bytes) from = (from ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return from;
}

std::string FingerprintOf(std::string_view bytes) {
  if (bytes.size() <= 2 * kPrintedEnd) return Printed(bytes.size(), Fnv1a(bytes));
  const std::uint64_t h = Fnv1a(bytes.substr(bytes.size() - kPrintedEnd), Fnv1a(bytes.substr(0, kPrintedEnd)));
  return Printed(bytes.size(), h);
}

std::optional<std::string> Fingerprint(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    const std::filesystem::path text = std::filesystem::read_symlink(path, ec);
    if (ec) return std::nullopt;
    return "link " + text.string();
  }
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> print = FingerprintOfOpen(fd);
  ::close(fd);
  return print;
}

std::optional<std::string> FingerprintOfOpen(int fd) {
  struct stat st {};
  std::optional<std::string> print;
  std::string head, tail;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    if (size <= 2 * kPrintedEnd) {
      if (ReadAt(fd, 0, std::size_t(size), head)) print = Printed(size, Fnv1a(head));
    } else if (ReadAt(fd, 0, kPrintedEnd, head) && ReadAt(fd, size - kPrintedEnd, kPrintedEnd, tail)) {
      print = Printed(size, Fnv1a(tail, Fnv1a(head)));
    }
  }
  return print;
}

ReadableFile::ReadableFile(FileSystem& files, const std::string& path, std::uint64_t limit) {
  switch (files.Kind(path)) {
    case FileKind::Folder:
      refusal_ = Refusal::Folder;
      return;
    case FileKind::Other:
      refusal_ = Refusal::NotAFile;
      return;
    case FileKind::File:
    case FileKind::None:  // the open says why
      break;
  }
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
    error_ = errno;
    refusal_ = Refusal::CannotOpen;
  } else if (S_ISDIR(st.st_mode)) {
    refusal_ = Refusal::Folder;
  } else if (!S_ISREG(st.st_mode)) {
    refusal_ = Refusal::NotAFile;
  } else {
    size_ = static_cast<std::uint64_t>(st.st_size);
    owner_ = static_cast<unsigned>(st.st_uid);
    mode_ = static_cast<unsigned>(st.st_mode & 07777);
    refusal_ = size_ > limit ? Refusal::TooLarge : Refusal::None;
  }
  if (refusal_ != Refusal::None && fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> ReadableFile::Read(std::uint64_t count) {
  if (fd_ < 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::min(count, size_)));
  char chunk[1 << 16];
  while (bytes.size() < count) {
    const ssize_t k = ::read(fd_, chunk, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, count - bytes.size())));
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) {
      error_ = errno;
      return std::nullopt;
    }
    if (k == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(k));
  }
  return bytes;
}

std::optional<std::string> ReadRegularFile(FileSystem& files, const std::string& path, std::uint64_t limit,
                                           std::uint64_t upTo, ReadableFile::Refusal* refusal) {
  ReadableFile file(files, path, limit);
  if (refusal) *refusal = file.Refused();
  if (file.Refused() != ReadableFile::Refusal::None) return std::nullopt;
  std::optional<std::string> bytes = file.Read(upTo);
  if (!bytes && refusal) *refusal = ReadableFile::Refusal::CannotOpen;
  return bytes;
}

}  // namespace forms

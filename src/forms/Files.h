#pragma once
// The file services the program asks of the system: create a file to write,
// sync it to disk, move a finished file over its target, remove a file, test
// what a name is. The desktop hands them out (Desktop::Files), so that a test
// can put a double in their place, for instance one whose stream fails at a
// chosen line or whose sync fails.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// What a name in the file system is, after any symbolic link is followed.
enum class FileKind { None, File, Folder, Other };

// What a name in a folder is itself, a symbolic link not followed.
enum class NameKind { None, File, Folder, Link, Other };

// A failure of a file operation: the system's error number (0 when unknown)
// and a short text for a log or a message.
struct FileFailure {
  int code = 0;
  std::string text;
};

// What failed, in the user's words: "the disk is full", "permission to write
// there is denied", ... (the system's own text for a rarer error).
std::string FailureInWords(int code);

// A file open for writing. It keeps the error number of the first write that
// failed, so that a caller can say why.
class OutFile : public std::ostream {
 public:
  explicit OutFile(int fd);
  ~OutFile() override;
  // Writes what is buffered and closes the file; false when that or any
  // earlier write failed.
  bool Close();
  int Error() const;
  // The open file's descriptor; -1 once closed.
  int Descriptor() const;

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

// The error number behind a failed stream from FileSystem::CreateNewFile:
// its OutFile's, or 0 for a stream of another kind.
int StreamError(const std::ostream& out);

// Which file a name holds: its device and inode. A file made by
// CreateNewFile is known by it, so that a step after the writing can tell
// whether the name still holds that file or another program put something
// else (a link, say) there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool known = false;
  bool operator==(const FileIdentity&) const = default;
};
// The file a stream from CreateNewFile writes; unknown for another stream.
FileIdentity IdentityOf(const std::ostream& file);
// Whether the name `path` itself (a link not followed) holds the file `file`.
bool NameHolds(const std::string& path, const FileIdentity& file);

// An advisory lock taken through FileSystem::Lock, held until it is destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// What FileSystem::Lock found.
enum class LockAnswer {
  Locked,       // the lock is the caller's
  Busy,         // another open of the lock file holds it
  FolderBusy,   // another holds the folder's lock, which stands for a lock file it cannot use
  Unavailable,  // no lock file can be made there (a folder that cannot be written to, ...), nor the folder locked
  Unusable,     // a lock file is there that cannot be used (another user's, ...), nor can the folder be locked
  Unlockable,   // the user's own lock file is there and opens, but neither it nor the folder can be locked on this
                // file system (a network folder without locks, ...)
  Blocked,      // a link, a folder, a pipe or a device stands at the lock file's name
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates `path` for writing, which must not exist yet, with the given
  // permission bits (less the user's mask); nullptr with a reason when it
  // cannot.
  virtual std::unique_ptr<std::ostream> CreateNewFile(const std::string& path, unsigned mode, FileFailure* error);
  // Sets the permission bits of the file `file` (a stream from
  // CreateNewFile, made at `path`): the open file's, never whatever the
  // name holds by now.
  virtual bool SetMode(std::ostream& file, const std::string& path, unsigned mode, FileFailure* error);
  // Flushes the data of the file `file` (a stream from CreateNewFile, made
  // at `path`, its buffer flushed) to disk, through the open file.
  virtual bool SyncFile(std::ostream& file, const std::string& path, FileFailure* error);
  // Flushes a folder's entries (the renames in it) to disk.
  virtual bool SyncFolder(const std::string& folder, FileFailure* error);
  // Renames `from` to `to`, replacing `to`; false with a reason on failure.
  virtual bool MoveOver(const std::string& from, const std::string& to, FileFailure* error);
  // Renames `from` to `to` only where nothing stands at `to`: a file, a link
  // or a folder there stays, and the move fails with EEXIST. Where the file
  // system has no such rename, a second link then the first name removed;
  // where it has no hard links either, a plain rename once `to` is seen free
  // (for a caller whose lock keeps others from the name meanwhile).
  virtual bool MoveToNew(const std::string& from, const std::string& to, FileFailure* error);
  // Removes a file; false when it could not (a missing file is not an error).
  virtual bool Remove(const std::string& path);
  virtual bool Exists(const std::string& path);
  // What `path` is, following links; `mode` receives its permission bits.
  virtual FileKind Kind(const std::string& path, unsigned* mode = nullptr);
  // What the name `path` is itself, a link not followed; `mode` receives
  // the permission bits of a file or folder.
  virtual NameKind KindOfName(const std::string& path, unsigned* mode = nullptr);
  // The names a folder holds ("" the current folder), in no order; none when
  // it cannot be read.
  virtual std::vector<std::string> Names(const std::string& folder);
  // Takes the exclusive advisory lock (flock) of the lock file at `path`
  // without waiting, creating the file, empty, when there is none; a link,
  // a folder or a device there is no lock file. The file is opened for
  // reading and writing, so that a file system that carries flock out as a
  // lock of the file's bytes (NFS) takes the exclusive lock, and for reading
  // alone only where writing it is refused. The lock is held by this
  // open of the file alone, so a second Lock of the same path, in this
  // program or another, is Busy until `lock` is destroyed; a name that holds
  // something other than a file is Blocked. Letting go
  // removes the lock file while it is still held, if it is the one locked
  // and still empty. The lock file's folder is locked too: shared beside
  // the lock file, or, where no lock file can be used (another user's that
  // this one may not open, or none that can be made), exclusively in its
  // place, so that a holder of either keeps the other out.
  virtual LockAnswer Lock(const std::string& path, std::unique_ptr<FileLock>& lock);
};

// The machine's own file system.
FileSystem& RealFileSystem();

// FNV-1a, 64 bits, over `bytes`, carried on from `from` (the hash of what
// came before them; by default, of nothing).
inline constexpr std::uint64_t kFnv1aStart = 14695981039346656037u;
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t from = kFnv1aStart);

// FailureInWords for a failure at `path`, where a missing name is told apart: the
// folder is said not to exist only when it does not (with any link at
// `path` followed); a name missing in a folder that is there is a file being
// written that another program removed or moved away.
std::string FailureInWords(FileSystem& files, int code, const std::string& path);

// What a file is, told by its content so that it survives a move or a copy
// of its folder: "<size> <hash>" with a 64-bit FNV-1a hash of its first and
// last 64 KiB (of the whole file when smaller); for a link, "link <its
// text>". Nothing for a missing name, or one that cannot be read.
std::optional<std::string> Fingerprint(const std::string& path);
// The same for a file that holds `bytes`.
std::string FingerprintOf(std::string_view bytes);
// The same for the open file `fd`, read where it is, whatever its name holds
// by now; nothing when it cannot be read.
std::optional<std::string> FingerprintOfOpen(int fd);

// A name that should hold a file, opened for reading only when it does: what
// the name is is asked of `files` before it is opened (a pipe opened for
// reading would wait for a writer, a device could give bytes without end), and
// asked again of the opened file, opened without waiting, should the name
// have changed in between. A file larger than `limit` is refused unread.
class ReadableFile {
 public:
  enum class Refusal {
    None,        // open: Descriptor() and Size() are the file's
    CannotOpen,  // missing, or the system refused (Error() says why)
    Folder,      // a folder: nothing was opened
    NotAFile,    // a pipe, a device or a socket: nothing was read
    TooLarge,    // larger than the limit: nothing was read (Size() says how large)
  };
  ReadableFile(FileSystem& files, const std::string& path, std::uint64_t limit);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  Refusal Refused() const { return refusal_; }
  int Descriptor() const { return fd_; }
  std::uint64_t Size() const { return size_; }
  int Error() const { return error_; }
  // Who owns the open file, and its permission bits.
  unsigned Owner() const { return owner_; }
  unsigned Mode() const { return mode_; }
  // Reads up to `count` bytes from where the last read ended; fewer only at
  // the file's end; nullopt when the system failed.
  std::optional<std::string> Read(std::uint64_t count);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  int error_ = 0;
  unsigned owner_ = 0, mode_ = 0;
  Refusal refusal_ = Refusal::CannotOpen;
};

// The bytes of the regular file at `path`, at most its first `upTo`; nullopt
// (with the reason in `refusal`) for a name that holds no regular file, or a
// file larger than `limit`.
std::optional<std::string> ReadRegularFile(FileSystem& files, const std::string& path, std::uint64_t limit,
                                           std::uint64_t upTo, ReadableFile::Refusal* refusal = nullptr);

}  // namespace forms

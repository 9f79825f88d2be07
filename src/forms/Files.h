#pragma once
// The file services the program asks of the system: create a file to write,
// sync it to disk, move a finished file over its target, remove a file, test
// what a name is. The desktop hands them out (Desktop::Files), so that a test
// can put a double in their place, for instance one whose stream fails at a
// chosen line or whose sync fails.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace forms {

// What a name in the file system is, after any symbolic link is followed.
enum class FileKind { None, File, Folder, Other };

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

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

// The error number behind a failed stream from FileSystem::CreateNewFile:
// its OutFile's, or 0 for a stream of another kind.
int StreamError(const std::ostream& out);

// An advisory lock taken through FileSystem::Lock, held until it is destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// What FileSystem::Lock found.
enum class LockAnswer {
  Locked,       // the lock is the caller's
  Busy,         // another open of the lock file holds it
  Unavailable,  // no lock file can be had there (a folder that cannot be written to, ...)
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates `path` for writing, which must not exist yet, with the given
  // permission bits (less the user's mask); nullptr with a reason when it
  // cannot.
  virtual std::unique_ptr<std::ostream> CreateNewFile(const std::string& path, unsigned mode, FileFailure* error);
  // Sets the permission bits of a file.
  virtual bool SetMode(const std::string& path, unsigned mode, FileFailure* error);
  // Flushes a closed file's data to disk.
  virtual bool SyncFile(const std::string& path, FileFailure* error);
  // Flushes a folder's entries (the renames in it) to disk.
  virtual bool SyncFolder(const std::string& folder, FileFailure* error);
  // Renames `from` to `to`, replacing `to`; false with a reason on failure.
  virtual bool MoveOver(const std::string& from, const std::string& to, FileFailure* error);
  // Removes a file; false when it could not (a missing file is not an error).
  virtual bool Remove(const std::string& path);
  virtual bool Exists(const std::string& path);
  // What `path` is, following links; `mode` receives its permission bits.
  virtual FileKind Kind(const std::string& path, unsigned* mode = nullptr);
  // The names a folder holds ("" the current folder), in no order; none when
  // it cannot be read.
  virtual std::vector<std::string> Names(const std::string& folder);
  // Takes the exclusive advisory lock (flock) of the lock file at `path`
  // without waiting, creating the file, empty, when there is none; a link,
  // a folder or a device there is no lock file. The lock is held by this
  // open of the file alone, so a second Lock of the same path, in this
  // program or another, is Busy until `lock` is destroyed. Letting go
  // removes the lock file while it is still held, if it is the one locked
  // and still empty.
  virtual LockAnswer Lock(const std::string& path, std::unique_ptr<FileLock>& lock);
};

// The machine's own file system.
FileSystem& RealFileSystem();

}  // namespace forms

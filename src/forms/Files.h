#pragma once
// The file services the program asks of the system: create a file to write,
// move a finished file over its target, remove a file, test that one exists.
// The desktop hands them out (Desktop::Files), so that a test can put a double
// in their place, for instance one whose stream fails at a chosen line.

#include <memory>
#include <ostream>
#include <string>

namespace forms {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens `path` for writing in binary mode, created when absent and emptied
  // when present; nullptr with a reason when it cannot be opened.
  virtual std::unique_ptr<std::ostream> CreateFile(const std::string& path, std::string* error);
  // Renames `from` to `to`, replacing `to`; false with a reason on failure.
  virtual bool MoveOver(const std::string& from, const std::string& to, std::string* error);
  // Removes a file; false when it could not (a missing file is not an error).
  virtual bool Remove(const std::string& path);
  virtual bool Exists(const std::string& path);
};

// The machine's own file system.
FileSystem& RealFileSystem();

}  // namespace forms

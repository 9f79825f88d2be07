#pragma once
// Replacing a set of files as one: every new file is written to a uniquely
// named temporary beside its target, and only when all of them are written
// does the set move into place. The files of the earlier set are first moved
// aside and are put back if any rename fails, so that at every moment either
// the whole earlier set or the whole new set is in place.

#include <string>
#include <vector>

namespace forms {
class FileSystem;
}

namespace kep::workfile {

// A name in the folder of `target` that no file has yet: the target's name,
// the process id and a counter, so a temporary left by an earlier run never
// stands in the way.
std::string UniqueTemporary(forms::FileSystem& files, const std::string& target);

class FileSet {
 public:
  explicit FileSet(forms::FileSystem& files) : files_(files) {}
  // Removes every temporary that was not committed.
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // A new temporary that is to replace `target` on Commit.
  std::string Add(const std::string& target);
  // A file of the earlier set that the new set no longer has: removed on
  // Commit, kept when the commit fails.
  void Retire(const std::string& target);

  // Moves the earlier files aside, the temporaries into place, and then
  // removes what was moved aside. False with a reason when a rename fails; the
  // earlier set is then back in place (`restored` false when even that
  // failed, with the reason naming the files that are left aside).
  bool Commit(std::string* error, bool* restored);

 private:
  struct Entry {
    std::string target;
    std::string temporary;  // "" for a retired file
    std::string aside;      // where the earlier file went, "" when none
    bool placed = false;
  };
  bool RollBack(std::string* error);

  forms::FileSystem& files_;
  std::vector<Entry> entries_;
  bool committed_ = false;
};

}  // namespace kep::workfile

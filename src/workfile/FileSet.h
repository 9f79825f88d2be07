#pragma once
// Replacing the files of a saved statement as one set (docs/working-file-format.md,
// "Replacing an earlier set"). Every new file is written to a uniquely named
// temporary in its target's folder and synced (forms/FileReplace.h); only
// when all of them are written does the set move into place:
//
//   1. the earlier header is copied to a hidden name (so the header path
//      always holds a file the Open dialog can choose);
//   2. the save record, a hidden file beside the header, lists every target,
//      its temporary and the hidden name of its earlier file;
//   3. the earlier grid files move to their hidden names, the new files take
//      their places, the header last;
//   4. the record is renamed to say the new set is whole, and the hidden
//      copies of the earlier set are removed, the record last.
//
// A failure puts the earlier set back at once. A crash anywhere leaves the
// record behind, and RecoverInterruptedSave, at the start of the next Open or
// Save of that path, puts the earlier set back from its hidden copy, or
// removes the copy once the new set is whole.

#include <memory>
#include <string>
#include <vector>

#include "forms/FileReplace.h"

namespace kep::workfile {

// The save record of the statement whose header is at `path`, while the set
// moves ("<folder>/.<name>.saving") and once it is whole (".<name>.saved").
std::string MovingRecordPath(const std::string& path);
std::string WholeRecordPath(const std::string& path);

// Finishes what a save of `path` that was cut short left: puts the earlier
// set back, or removes its hidden copy once the new set is whole. True when
// there was nothing to do or it is done; false with a reason when a file
// could not be moved (the record then stays for the next try).
bool RecoverInterruptedSave(forms::FileSystem& files, const std::string& path, std::string* error);

// A file of a set being replaced: its target, its temporary ("" for a file
// the new set no longer has) and the hidden name of the earlier file ("" for
// none).
struct SetMember {
  std::string target;
  std::string temporary;
  std::string aside;
};

class FileSet {
 public:
  // `path` is the header's path, which names the save record.
  FileSet(forms::FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // A new file that is to replace `target` on Commit; nullptr with a reason
  // when its temporary cannot be created. Write to its Stream(), then
  // Finish() it. The header is added first.
  forms::FileReplacement* Add(const std::string& target, forms::FileFailure* error);
  // A file of the earlier set that the new set no longer has: removed on
  // Commit, kept when the commit fails.
  void Retire(const std::string& target);

  // Moves the set into place. False with a reason when a step failed; the
  // earlier set is then back in place (`restored` false when even that
  // failed: the save record then stays, for the next Open or Save).
  bool Commit(forms::FileFailure* error, bool* restored);

 private:
  struct Entry {
    std::string target;  // the file itself, any link followed
    std::unique_ptr<forms::FileReplacement> file;  // null for a retired file
    std::string aside;   // the hidden name of the earlier file, "" when none
  };
  bool CopyEarlierHeader(Entry& header, forms::FileFailure* error);
  bool WriteRecord(forms::FileFailure* error);
  std::vector<SetMember> Members() const;

  forms::FileSystem& files_;
  std::string path_;
  std::vector<Entry> entries_;
};

}  // namespace kep::workfile

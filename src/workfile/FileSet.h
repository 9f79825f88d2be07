#pragma once
// Replacing the files of a saved statement as one set (docs/working-file-format.md,
// "Replacing an earlier set"). Every new file is written to a uniquely named
// temporary in its target's folder and synced (forms/FileReplace.h); only
// when all of them are written does the set move into place:
//
//   0. the save record, a hidden file beside the header, is made before any
//      temporary, naming the save by its id and noting what the statement's
//      files hold as the save finds them (SaveRecord.h): written and synced
//      under a name of its own (RecordStartPath), then renamed into place;
//   1. the earlier header is copied to a hidden name (so the header path
//      always holds a file the Open dialog can choose);
//   2. the record lists every file of the set, its temporary and the hidden
//      name of its earlier file, each by its name in its folder, and is
//      sealed with the user's key (RecordSeal.h);
//   3. the earlier grid files move to their hidden names, the new files take
//      their places, the header last;
//   4. the record is renamed to say the new set is whole, and the hidden
//      copies of the earlier set are removed, the record last.
//
// A failure puts the earlier set back at once. A crash anywhere leaves the
// record behind, and RecoverInterruptedSave (Recovery.h), at the start of
// the next Open or Save of that path, leaves a whole statement from it or
// refuses it and changes nothing.
//
// The header is written through a link at its name; a grid file, the record,
// the lock and every temporary are made and removed by their own names in
// the statement's folder, a link there replaced or removed itself. Nothing
// reached through the header's link is removed in a rollback, and no hidden
// file is removed without a record that names it or its save.

#include <memory>
#include <string>
#include <vector>

#include "forms/FileReplace.h"

namespace kep::workfile {

// The save record of the statement whose header is at `path`, while the set
// moves ("<folder>/.<name>.saving") and once it is whole (".<name>.saved").
std::string MovingRecordPath(const std::string& path);
std::string WholeRecordPath(const std::string& path);
// Where the save whose id is `id` writes its record's first part before it
// gives it the record's name ("<folder>/.<name>.saving.<id>").
std::string RecordStartPath(const std::string& path, const std::string& id);

// The lock file ("<folder>/.<name>.lock") that a Save or an Open of the
// statement at `path` holds while it works on the statement's files.
std::string LockPath(const std::string& path);

// What a second Save or Open of a statement is told while the first holds
// its lock.
inline constexpr const char* kStatementBusy = "the statement is being saved or opened in another window";
// The same where the lock is its folder's, which stands for lock files that
// cannot be used: the other window may work on another statement there.
inline constexpr const char* kFolderBusy = "a statement in its folder is being saved or opened in another window";

// The lock of the statement at `path`, held from construction to
// destruction: its lock file and its folder (forms::FileSystem::Lock). Where
// neither a lock file can be made (a folder that cannot be written to) nor
// the folder locked, the statement goes unlocked: no save can be made there
// either.
class StatementLock {
 public:
  StatementLock(forms::FileSystem& files, const std::string& path);
  // Whether another Save or Open holds the statement's lock.
  bool Busy() const { return busy_ != nullptr; }
  // What the user is told of it: kStatementBusy or kFolderBusy.
  const char* BusyText() const { return busy_; }
  // What stands at the lock's name instead of a lock file, or a lock file
  // that cannot be used where the folder cannot be locked either, for the
  // user ("there is a link named .<stem>.lock beside it, ..."); "" when
  // nothing does.
  const std::string& Blocked() const { return blocked_; }

 private:
  std::unique_ptr<forms::FileLock> lock_;
  const char* busy_ = nullptr;
  std::string blocked_;
};

// Why the statement at `path` cannot have all its files in its folder (its
// name and a grid file's suffix pass the longest name a folder takes), for
// the user; "" when it can.
std::string NameTooLong(const std::string& path);

// A file of a set being replaced: its name as the statement has it, its
// target (the header's name with any link followed; a grid file's name
// itself), its temporary ("" for a file the new set no longer has) and the
// hidden name of the earlier file ("" for none), with their fingerprints.
struct SetMember {
  std::string name;
  std::string target;
  std::string temporary;
  std::string aside;
  std::string temporaryPrint;
  std::string asidePrint;
  // Whether this save moved the new file to the target itself: a file
  // reached through the header's link is removed in a rollback only then.
  bool placedHere = false;
  // Set by the save itself, which knows what it moved: whether the earlier
  // file is at its hidden name by this save's doing. A rollback
  // there moves back only what the save set aside, and removes only a new
  // file it placed; a rollback from a record knows neither.
  bool known = false;
  bool asideHere = false;
};

class FileSet {
 public:
  // `path` is the header's path, which names the save record; `before`, the
  // fingerprints of the statement's files as the save found them
  // (StatementPrints), which the record notes first.
  FileSet(forms::FileSystem& files, std::string path, std::vector<std::string> before)
      : files_(files), path_(std::move(path)), before_(std::move(before)) {}
  // Removes what a set that was not committed made: its temporaries, then
  // its record.
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // A new file that is to replace `target` on Commit; nullptr with a reason
  // when its temporary cannot be created. The first Add makes the save
  // record, before any temporary. Write to its Stream(), then
  // Finish() it. The header is added first, and written through a link at
  // its name; a link at a grid file's name is replaced itself.
  forms::FileReplacement* Add(const std::string& target, forms::FileFailure* error);
  // A file of the earlier set that the new set no longer has: removed on
  // Commit, kept when the commit fails.
  void Retire(const std::string& target);

  // Moves the set into place. False with a reason when a step failed; the
  // earlier set is then back in place (`restored` false when even that
  // failed: the save record then stays, for the next Open or Save). A save
  // whose record or set-aside copies another program took meanwhile puts
  // nothing back: TakenOver() then says what stands.
  bool Commit(forms::FileFailure* error, bool* restored);

  // What the user hears of a save whose files another window or program
  // took over while it ran, and what stands at the statement's path now;
  // "" for a save that stayed its own.
  const std::string& TakenOver() const { return takenOver_; }

  // Why the save record was written without its seal (no usable key, or no
  // seal computed), for the user; "" when it was sealed.
  const std::string& Unsealed() const { return unsealed_; }
  // What the user can do so that the next record is sealed, in the words
  // that follow "To mend it, "; "" when it was sealed.
  const std::string& MendUnsealed() const { return mendUnsealed_; }

 private:
  struct Entry {
    std::string name;    // the file as the statement names it
    std::string target;  // the file itself: the header's with any link followed
    std::unique_ptr<forms::FileReplacement> file;  // null for a retired file
    std::string aside;   // the hidden name of the earlier file, "" when none
    std::string temporaryPrint, asidePrint;
    bool asideMade = false;  // the earlier file is at `aside` by this save's doing
  };
  // Where the save record is: not made yet, made (its save named), written
  // whole, gone again, or kept for the next Open or Save to finish with.
  enum class RecordState { None, Made, Written, Gone, Kept };
  bool MakeRecord(forms::FileFailure* error);
  // Why the save's record or a copy it set aside is no longer its own and
  // in place; "" while they are.
  std::string NotOwnAnyMore() const;
  // The fingerprints the statement's files have once the new set is in
  // place, in the order of `before_`.
  std::vector<std::string> NewPrints() const;
  // A new hidden name for a file of the set that replaces `target`: the
  // save's id and the next of its numbers.
  std::string NextHiddenName(const std::string& target);
  bool CopyEarlierHeader(Entry& header, forms::FileFailure* error);
  bool WriteRecord(forms::FileFailure* error);
  std::vector<SetMember> Members() const;

  forms::FileSystem& files_;
  std::string path_;
  std::vector<Entry> entries_;
  // The id that the names of this save's hidden files carry, chosen when the
  // record is made so that no hidden name beside the statement carries it
  // yet, and the last number given with it.
  std::string id_;
  unsigned numbered_ = 0;
  std::vector<std::string> before_;
  std::unique_ptr<std::ostream> record_;
  forms::FileIdentity recordFile_;
  RecordState recordState_ = RecordState::None;
  std::string unsealed_;
  std::string takenOver_;
  std::string mendUnsealed_;
};

}  // namespace kep::workfile

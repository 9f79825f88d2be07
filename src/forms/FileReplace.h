#pragma once
// Replacing a file so that neither a failure nor a crash leaves anything but
// the earlier file or the whole new one under its name:
//   1. a uniquely named temporary is created in the target's folder, with the
//      permission bits of the file it replaces;
//   2. the new content is written to it, and its data synced to disk;
//   3. it is renamed over the target, and the folder synced so that the
//      rename itself is on disk.
// A path that is a symbolic link is written through: the file the link (and
// any link it names) points to is replaced and the link stays a link; or,
// when asked, the link itself is replaced by the new file. A
// folder is never replaced. Every step goes through the FileSystem, so a test
// can fail any of them.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/Files.h"

namespace forms {

// The file that writing `path` replaces: `path` itself or, when it is a
// symbolic link, the file at the end of its links (a link to nothing names
// the file to create). False with a reason for a loop of links.
bool LinkTarget(const std::string& path, std::string& target, FileFailure* error);

// A name in the folder of `target` that no file has: ".<stem>.<process
// id>-<counter>.tmp", where the stem is TemporaryStem of the target's name.
// It is never longer than the longest name a folder takes.
std::string TemporaryName(const std::string& target);

// The hidden name ".<stem>.<id>-<number>.tmp" in the folder of `target`: a
// name of the one writer that owns `id` (digits, at most kLongestTemporaryId
// of them with the number) and numbers its files.
std::string TemporaryName(const std::string& target, const std::string& id, unsigned number);
// The digits an id and a number of a temporary's name have room for together.
inline constexpr std::size_t kLongestTemporaryId = 17;

// The digits of a random id (RandomId): more than a process id has (at most
// 7), so that such ids never meet the process ids that earlier versions named
// their hidden files by, and few enough to leave a number of 5 digits room
// beside it in a temporary's name.
inline constexpr std::size_t kRandomIdDigits = 12;
static_assert(kRandomIdDigits + 5 <= kLongestTemporaryId);

// A random id of kRandomIdDigits digits, for the hidden names of one writer
// that no other writer gives, whatever process ids repeat.
std::string RandomId();

// The id in a name of the form ".<stem>.<id>-<number>.tmp", or "" for any
// other name.
std::string IdOfTemporary(const std::string& name);

// The stem of the hidden names that go with a file named `name` (a name
// without its folder): the name itself, cut to its beginning and a hash of
// the whole when the hidden names would be too long for a folder. A name
// that looks like a temporary is a stem like any other: the temporary of a
// temporary is never made.
std::string TemporaryStem(const std::string& name);

// `name` in `folder` ("" for the current folder).
std::string InFolder(const std::string& folder, const std::string& name);

// "<folder of path>/.<stem>.<suffix>": a hidden file that goes with the file
// at `path`, by the stem of its name.
std::string HiddenName(const std::string& path, const std::string& suffix);

// Whether `name` (a name in a folder) is a temporary that TemporaryName made
// for a file named `target`: ".<stem>.<digits>-<digits>.tmp", never `target`
// itself.
bool IsTemporaryOf(const std::string& name, const std::string& target);

// The temporaries of the files named `names` in `folder` that replacements
// cut short left there: the regular files (never a link) of the folder named
// as a temporary of one of them, and not one of those names themselves.
std::vector<std::string> LeftTemporaries(FileSystem& files, const std::string& folder,
                                         const std::vector<std::string>& names);

// Removes the temporaries of the file at `path` (a link followed, as a
// replacement writes through it) that replacements cut short left beside it:
// regular files only, never a link, and none of a process still running.
void ClearLeftTemporaries(FileSystem& files, const std::string& path);

// Creates a new file (FileSystem::CreateNewFile) under the first of the
// names `next` gives, at each call, where nothing stands yet, passing over a
// name that is taken (100 tries at most): the stream, its name in `name`;
// nullptr with the failure in `error` when none could be made.
std::unique_ptr<std::ostream> CreateUnderNewName(FileSystem& files, const std::function<std::string()>& next,
                                                 unsigned mode, std::string& name, FileFailure* error);

// Whether a replacement writes through a link at its path (the file the link
// leads to is replaced) or replaces the link itself.
enum class Links { Follow, Replace };

// The name of a new temporary for `target`: a writer that names its own
// hidden files gives a new one at each call.
using TemporaryNamer = std::function<std::string(const std::string& target)>;

class FileReplacement {
 public:
  // `names` gives the temporary's name (TemporaryName of the target by default).
  FileReplacement(FileSystem& files, std::string path, Links links = Links::Follow, TemporaryNamer names = {});
  // Removes the temporary unless it was placed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Follows the links (or with Links::Replace takes a link as the file to
  // replace), refuses a folder (EISDIR), a pipe or a device, and creates the
  // temporary.
  bool Open(FileFailure* error);
  std::ostream& Stream() { return *stream_; }
  // Syncs the temporary's data, notes its fingerprint and closes it; the
  // target is not touched yet.
  bool Finish(FileFailure* error);
  // Moves the finished temporary over the target and syncs the folder. The
  // temporary's name must still hold the file this replacement made, and
  // the target's name hold it after the move: when another program put
  // something else there, the replacement fails (ENOENT: the file being
  // written was removed or moved away), and a link the move put at the
  // target is removed again.
  bool Place(FileFailure* error);
  bool Commit(FileFailure* error) { return Finish(error) && Place(error); }
  // Closes and removes the temporary.
  void Discard();

  const std::string& Path() const { return path_; }
  const std::string& Target() const { return target_; }
  const std::string& Temporary() const { return temporary_; }
  // Whether a file stood at the target when the replacement was opened.
  bool Replacing() const { return replacing_; }
  // Whether the new file has been moved over the target.
  bool Placed() const { return placed_; }
  // The fingerprint (forms::Fingerprint) of the finished temporary, read
  // through the open file; "" when it could not be read.
  const std::string& Print() const { return print_; }
  // The file the replacement made.
  const FileIdentity& Identity() const { return identity_; }

 private:
  FileSystem& files_;
  std::string path_;
  std::string target_;
  std::string temporary_;
  Links links_;
  TemporaryNamer names_;
  std::unique_ptr<std::ostream> stream_;
  FileIdentity identity_;
  std::string print_;
  bool replacing_ = false;
  bool placed_ = false;
};

// Replaces the file at `path` with what `write` puts in the stream (false
// from it, or a failed stream, stops the replacement and keeps the earlier
// file). False with a reason when any step failed.
bool ReplaceFile(FileSystem& files, const std::string& path, const std::function<bool(std::ostream&)>& write,
                 FileFailure* error);

}  // namespace forms

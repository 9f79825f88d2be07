#include "workfile/Recovery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "workfile/FileSet.h"
#include "workfile/RecordSeal.h"
#include "workfile/SaveRecord.h"
#include "workfile/SetMoves.h"

namespace kep::workfile {

using Member = SetMember;

namespace {

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The hidden files beside the statement at `path` that go with its header
// and grid files, whose id begins with `id` (all of them for ""): what a
// save cut short may have left of its earlier or new files. Regular files
// only, in the statement's own folder.
std::vector<std::string> HiddenFilesOf(forms::FileSystem& files, const std::string& path, const std::string& id = "") {
  std::vector<std::string> names;
  for (const OwnFile& own : OwnFiles(path)) names.push_back(own.name);
  std::vector<std::string> left;
  for (std::string& name : forms::LeftTemporaries(files, FolderOf(path), names))
    if (forms::IdOfTemporary(name).starts_with(id)) left.push_back(std::move(name));
  std::sort(left.begin(), left.end());
  return left;
}

// The hidden files of the save whose id is `saver` beside the statement at
// `path`: its temporaries and the copies of the earlier files it made or set
// aside.
std::vector<std::string> HiddenFilesOfSave(forms::FileSystem& files, const std::string& path,
                                           const std::string& saver) {
  std::vector<std::string> left = HiddenFilesOf(files, path, saver);
  std::erase_if(left, [&saver](const std::string& name) { return forms::IdOfTemporary(name) != saver; });
  return left;
}

// Why a record cut short before its end mark may not be acted on: its save
// may have moved files of the statement, and so its hidden files may hold
// the only copies of them; "" when it may. A record that noted what the
// statement's files held when its save began may, while every one of them
// still holds just that: whatever the save made or set aside is then a copy.
// One that did not, whatever its layout, may only where no hidden file
// carries its id. A record of the earliest layouts, which named no id, may
// where no earlier grid file it names is already set aside (which a save
// does only once its record is whole).
std::string WhyCutShortKept(forms::FileSystem& files, const std::string& path, const SaveRecord& r) {
  if (r.layout < 4) {
    for (std::size_t i = 1; i < r.members.size(); ++i)
      if (!r.members[i].aside.empty() && files.KindOfName(r.members[i].aside) != forms::NameKind::None)
        return "it is cut short, yet the earlier files it names were already set aside, which a save does only once "
               "its record is whole";
    return "";
  }
  // No save leaves a record without its id (it is renamed into place only
  // once its first write is whole and synced): only a copy or a restore
  // does, and the hidden files beside it may then be its save's.
  if (r.saver.empty())
    return HiddenFilesOf(files, path, r.idBegins).empty()
               ? ""
               : "it is cut short before it named that save, as no save leaves it but a copy or a restore of the "
                 "folder can, so the hidden files beside the statement may be that save's and hold the only copies "
                 "of its files";
  if (r.started)
    return StatementPrints(path) == r.before
               ? ""
               : "it is cut short, and the statement's files no longer hold what they held when that save began, so "
                 "that save may have moved them, and the hidden files it left may hold the only copies of them";
  if (HiddenFilesOfSave(files, path, r.saver).empty()) return "";
  return "it is cut short before it noted what the statement's files held when that save began, so the hidden files "
         "that save left cannot be shown to be mere copies";
}

// Whether the file at `path` is gone or is the one of fingerprint `print`
// (or `other`, when given).
bool AbsentOrPrinted(forms::FileSystem& files, const std::string& path, const std::string& print,
                     const std::string& other = "") {
  if (files.KindOfName(path) == forms::NameKind::None) return true;
  const std::optional<std::string> found = forms::Fingerprint(path);
  return found && ((!print.empty() && *found == print) || (!other.empty() && *found == other));
}

// Whether every file that finishing the record would remove or move, or move
// another over, is the one the save made or set aside. A rollback (`moving`
// a whole record) moves the earlier file over the target, or removes a new
// one: the target must be the earlier or the new file, and, while the
// temporary of the new file is still there, not a file with the new content,
// which then is no file this save moved in (a later save of the same content
// wrote it) and may be the only copy of it once the temporary goes.
bool Shown(forms::FileSystem& files, const std::vector<Member>& members, bool whole, bool moving) {
  for (const Member& m : members) {
    if (!m.temporary.empty() && !AbsentOrPrinted(files, m.temporary, m.temporaryPrint)) return false;
    if (!m.aside.empty() && !AbsentOrPrinted(files, m.aside, m.asidePrint)) return false;
    if (!whole || !moving) continue;
    const bool returning = !m.aside.empty() && files.KindOfName(m.aside) != forms::NameKind::None;
    if (returning && !AbsentOrPrinted(files, m.target, m.temporaryPrint, m.asidePrint)) return false;
    if (m.aside.empty() && !m.temporary.empty() && !AbsentOrPrinted(files, m.target, m.temporaryPrint)) return false;
    const bool touched = returning || (m.aside.empty() && !m.temporary.empty());
    if (touched && m.temporaryPrint != m.asidePrint && files.KindOfName(m.temporary) != forms::NameKind::None &&
        files.KindOfName(m.target) != forms::NameKind::None && forms::Fingerprint(m.target) == m.temporaryPrint)
      return false;
  }
  return true;
}

// Whether the save that a whole record tells of reached its new set: every
// file it names holds the new content it records (a file the new set no
// longer has is gone), and none of its temporaries is left. Its record came
// back (from a backup, say, or a `.saved` renamed) after it finished, or it
// was cut short after its last move: either way, the new set stays.
bool ReachedNewSet(forms::FileSystem& files, const std::vector<Member>& members) {
  for (const Member& m : members) {
    if (m.temporary.empty()) {
      if (files.KindOfName(m.target) != forms::NameKind::None) return false;
      continue;
    }
    if (files.KindOfName(m.temporary) != forms::NameKind::None) return false;
    if (files.Kind(m.target) != forms::FileKind::File || forms::Fingerprint(m.target) != m.temporaryPrint)
      return false;
  }
  return true;
}

// Whether the name `path` holds the file of fingerprint `print`.
bool Holds(forms::FileSystem& files, const std::string& path, const std::string& print) {
  return !path.empty() && files.KindOfName(path) != forms::NameKind::None && forms::Fingerprint(path) == print;
}

// The files of the statement saved earlier that a rollback cannot give back
// with the content the record noted: neither in their place nor in their
// hidden copy (as a copy of the folder taken while the save ran can leave
// it). None when the earlier set comes back whole.
std::vector<std::string> EarlierNotThere(forms::FileSystem& files, const std::vector<Member>& members) {
  std::vector<std::string> missing;
  for (const Member& m : members)
    if (!m.asidePrint.empty() && !Holds(files, m.target, m.asidePrint) && !Holds(files, m.aside, m.asidePrint))
      missing.push_back(NameOf(m.name));
  return missing;
}

// The files of the new set that finishing the save cannot put in place with
// the content the record noted: neither in their place nor in their
// temporary. None when the new set can be made whole.
std::vector<std::string> NewNotThere(forms::FileSystem& files, const std::vector<Member>& members) {
  std::vector<std::string> missing;
  for (const Member& m : members) {
    if (m.temporary.empty()) continue;  // a file the new set no longer has
    const bool placed = files.Kind(m.target) == forms::FileKind::File && Holds(files, m.target, m.temporaryPrint);
    if (!placed && !Holds(files, m.temporary, m.temporaryPrint)) missing.push_back(NameOf(m.name));
  }
  return missing;
}

// Whether finishing the save replaces or removes only files that hold the
// earlier or the new content the record noted: a file a new one moves over,
// and a file the new set no longer has, which goes.
bool FinishShown(forms::FileSystem& files, const std::vector<Member>& members) {
  for (const Member& m : members) {
    if (m.temporary.empty()) {
      if (!m.aside.empty() && !AbsentOrPrinted(files, m.target, m.asidePrint)) return false;
    } else if (files.KindOfName(m.temporary) != forms::NameKind::None &&
               !AbsentOrPrinted(files, m.target, m.temporaryPrint, m.asidePrint)) {
      return false;
    }
  }
  return true;
}

// Finishes a save whose earlier set cannot come back whole: each new file
// still under its temporary moves into place (the grid files first, the
// header last, as the save placed them) and a file the new set no longer
// has goes. Each step can be done again after a crash in the middle.
bool FinishSave(forms::FileSystem& files, const std::vector<Member>& members, forms::FileFailure* error) {
  for (std::size_t i = 1; i <= members.size(); ++i) {
    const Member& m = members[i % members.size()];
    if (!m.temporary.empty()) {
      if (files.KindOfName(m.temporary) != forms::NameKind::None && !files.MoveOver(m.temporary, m.target, error))
        return false;
    } else if (!m.aside.empty() && files.KindOfName(m.target) != forms::NameKind::None && !files.Remove(m.target)) {
      if (error) *error = forms::FileFailure{errno, "cannot remove " + m.target};
      return false;
    }
  }
  return true;
}

// Names as a sentence lists them: "a", "a and b", "a, b and c".
std::string InWords(const std::vector<std::string>& names) {
  std::string words;
  for (std::size_t i = 0; i < names.size(); ++i) words += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return words;
}

// Hidden files as a sentence lists them: at most ten by name, then how many
// more there are and in which folder (a folder can hold thousands, left by
// saves of earlier versions).
std::string HiddenInWords(const std::vector<std::string>& names, const std::string& folder) {
  constexpr std::size_t kNamedAtMost = 10;
  if (names.size() <= kNamedAtMost) return InWords(names);
  std::string words;
  for (std::size_t i = 0; i < kNamedAtMost; ++i) words += (i == 0 ? "" : ", ") + names[i];
  return fmt::format("{} and {} more in {}", words, names.size() - kNamedAtMost,
                     folder.empty() ? std::filesystem::current_path().string() : folder);
}

// Which of the hidden files beside the statement at `path` hold what of the
// save a whole record tells of: the statement saved earlier's files and the
// new one's, each by the content the record noted; "" when none does.
std::string WhatHiddenFilesHold(forms::FileSystem& files, const std::string& path,
                                const std::vector<Member>& members) {
  std::vector<std::string> earlier, made;
  for (const Member& m : members) {
    if (Holds(files, m.aside, m.asidePrint) && FolderOf(m.aside) == FolderOf(path)) earlier.push_back(NameOf(m.aside));
    if (Holds(files, m.temporary, m.temporaryPrint) && FolderOf(m.temporary) == FolderOf(path))
      made.push_back(NameOf(m.temporary));
  }
  std::vector<std::string> parts;
  const auto hold = [](const std::vector<std::string>& names, const char* what) {
    return fmt::format("{} {} {}", InWords(names), names.size() == 1 ? "holds a file" : "hold files", what);
  };
  if (!earlier.empty()) parts.push_back(hold(earlier, "of the statement saved earlier"));
  if (!made.empty()) parts.push_back(hold(made, "of the statement that save was writing"));
  if (parts.empty()) return "";
  return " Of them, " + InWords(parts) + ".";
}

// Why a whole record of a save that did not reach its new set is not
// followed where neither its earlier set nor its new one can be had whole.
std::string NeitherWhole(const std::vector<std::string>& earlier, const std::vector<std::string>& made) {
  const auto missing = [](const std::vector<std::string>& names, const char* where) {
    return fmt::format("{} {} neither in {} place nor in {} {}", InWords(names), names.size() == 1 ? "is" : "are",
                       names.size() == 1 ? "its" : "their", names.size() == 1 ? "its" : "their", where);
  };
  return fmt::format(
      "neither the statement saved earlier nor the one that save was writing can be had whole from the files beside "
      "it, as a copy of the folder taken while the save ran can leave them: of the earlier statement, {}; of the new "
      "one, {}",
      missing(earlier, "hidden copy"), missing(made, "temporary"));
}

// Whether this user cannot move the record at `record`, owned by `owner`,
// away: in a folder with the sticky bit only the file's owner, the folder's
// owner and root may rename or remove a file.
bool StuckInSharedFolder(const std::string& record, unsigned owner) {
  const unsigned user = static_cast<unsigned>(::geteuid());
  const std::string folder = FolderOf(record);
  struct stat st {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  return (st.st_mode & S_ISVTX) != 0 && owner != user && static_cast<unsigned>(st.st_uid) != user && user != 0;
}

// What the user can do instead of moving away a record they cannot move:
// take the statement's files that are there to a folder of their own.
std::string KeepingElsewhere(forms::FileSystem& files, const std::string& path) {
  std::vector<std::string> there;
  for (const OwnFile& own : OwnFiles(path))
    if (files.KindOfName(forms::InFolder(FolderOf(path), own.name)) != forms::NameKind::None)
      there.push_back(own.name);
  const std::string names = InWords(there);
  const std::string keep = there.empty() ? "To keep the statement, save it in a folder of your own."
                                         : fmt::format("To keep the statement, copy its file{} {} to a folder of your "
                                                       "own and open or save it there.",
                                                       there.size() == 1 ? "" : "s", names);
  return "It lies in a shared folder where only its owner may move or remove it, so it cannot be moved away from "
         "here. " +
         keep;
}

// What a record that is not followed tells the user: why, that nothing was
// changed, and which hidden files beside the statement may hold its earlier
// or new files, which are kept whatever is done with the record; then to
// move it away, or, when this user cannot (`stuck`), how to keep the
// statement all the same.
std::string RefusalOf(forms::FileSystem& files, const std::string& path, const std::string& record,
                      const std::string& why, bool stuck, const std::string& known = "",
                      const std::string& advice = "") {
  const std::vector<std::string> left = HiddenFilesOf(files, path);
  const std::string hidden = HiddenInWords(left, FolderOf(path));
  const std::string kept =
      left.empty() ? ""
                   : fmt::format(" The hidden file{} {} beside it may hold the statement's earlier or new files: {} "
                                 "kept as {}, also once that record is moved away, until you move or remove {}.",
                                 left.size() == 1 ? "" : "s", hidden, left.size() == 1 ? "it is" : "they are",
                                 left.size() == 1 ? "it is" : "they are", left.size() == 1 ? "it" : "them");
  return fmt::format(
      "Beside the statement {} is the hidden file {}, which should tell how to finish a save of this statement "
      "that was cut short, but {}. It was not followed: nothing was changed.{}{} {}",
      path, NameOf(record), why, kept, known,
      stuck             ? KeepingElsewhere(files, path)
      : advice.empty() ? "If you do not know where it comes from, move it away and try again."
                        : advice);
}

// A record names a statement's few files: anything larger, or a name that
// holds no regular file (a pipe would keep the open waiting), is no record.
constexpr std::uint64_t kRecordLimit = 1 << 16;

// Why the record read from `file` cannot have been written by this user's
// program: it belongs to another user, or others may write to it; "" when
// neither.
std::string NotTheUsers(const forms::ReadableFile& file) {
  if (file.Owner() != static_cast<unsigned>(::geteuid())) return "it belongs to another user";
  if ((file.Mode() & 022) != 0) return "others than its owner may write to it";
  return "";
}

// Why a whole record cannot be shown to be one that this user's program
// wrote: of an earlier layout, which had no seal, or not sealed with this
// user's key (or no seal can be computed here to check it by); "" when it
// can, or when it is cut short and so has no seal yet.
std::string NotSealedByThisUser(const SaveRecord& r) {
  if (!r.whole || (r.layout < 4 && r.members.empty())) return "";
  if (r.layout < 3)
    return "it was written by an earlier version of this program, which did not note what the files it names held, "
           "so they cannot be shown to be that save's";
  if (r.layout == 3)
    return "it was written by an earlier version of this program, which did not seal it, so it cannot be shown to "
           "be this user's";
  std::string keyMissing, cannot;
  const std::optional<std::string> key = RecordKey(&keyMissing);
  if (!key)
    return "this user's key, which shows the records this user's program wrote, cannot be had (" + keyMissing + ")";
  if (SealMatches(*key, r.sealed, r.seal, &cannot)) return "";
  if (!cannot.empty())
    return "its seal cannot be checked on this machine (" + cannot + "), so it cannot be shown to be this user's";
  return "its seal is not that of this user's program on this machine, so it cannot be shown to be this user's";
}

// The names of a whole record's files that do not hold what its save wrote:
// a new file not in its place, a temporary still there, or a file the new
// set no longer has still in its place.
std::vector<std::string> NotAsWritten(forms::FileSystem& files, const std::vector<Member>& members) {
  std::vector<std::string> names;
  for (const Member& m : members)
    if (!ReachedNewSet(files, {m})) names.push_back(NameOf(m.name));
  return names;
}

// What following a record does.
enum class Step {
  DropCutShort,  // a record cut short: what its save made goes, then the record
  Clean,         // the new set is whole: the earlier set's hidden copies go
  RollBack,      // the earlier set comes back whole
  Finish,        // the earlier set cannot come back whole, the new one can: the save is finished
};

// Why the record `r` at `record` (`moving`: the `.saving` one), shown to be
// this user's program's and of this statement's files, may not be followed;
// "" when it may, with the step that follows it in `step`. What recovery
// leaves is always a whole statement: the new set, reached or finished, or
// the earlier one, rolled back; or, for a record cut short, the statement's
// files as its save found them. `known` receives what the hidden files
// beside the statement hold, where the record tells.
std::string WhyNotFollowed(forms::FileSystem& files, const std::string& path, const SaveRecord& r, bool moving,
                           Step& step, std::string& known) {
  if (!r.whole) {
    step = Step::DropCutShort;
    return WhyCutShortKept(files, path, r);
  }
  const std::string notTheSaves = "the files it names are not the ones that save wrote or set aside";
  step = Step::Clean;
  // Of the earlier layouts only a record that names no file gets here.
  if (r.layout < 4) return "";
  known = WhatHiddenFilesHold(files, path, r.members);
  // The save reached its new set (cut short after its last move, or its
  // record came back after it finished): the new set stays.
  if (ReachedNewSet(files, r.members)) return Shown(files, r.members, true, false) ? "" : notTheSaves;
  if (!moving) {
    // A `.saved` record says the new set is whole. Where it is not (a copy
    // of the folder that lost a file), the earlier set's hidden copies may
    // be all that is left of a statement, and what stands at the
    // statement's names is no whole statement: nothing is done.
    const std::vector<std::string> names = NotAsWritten(files, r.members);
    return fmt::format("it says that the statement that save wrote is whole, yet {} {} not hold what that save wrote, "
                       "as a copy of the folder taken while the save ran can leave {}",
                       InWords(names), names.size() == 1 ? "does" : "do", names.size() == 1 ? "it" : "them");
  }
  const std::vector<std::string> earlier = EarlierNotThere(files, r.members);
  if (earlier.empty()) {
    step = Step::RollBack;
    return Shown(files, r.members, true, true) ? "" : notTheSaves;
  }
  const std::vector<std::string> made = NewNotThere(files, r.members);
  if (made.empty()) {
    step = Step::Finish;
    return Shown(files, r.members, true, false) && FinishShown(files, r.members) ? "" : notTheSaves;
  }
  return NeitherWhole(earlier, made);
}

// Follows the record `r` at `record` by `step`, the record going last. False
// with the reason in `error` when a file could not be moved or removed: the
// record then stays, for the next Open or Save to try again.
bool Follow(forms::FileSystem& files, const std::string& path, const std::string& record, const SaveRecord& r,
            Step step, std::string* error) {
  forms::FileFailure failure;
  switch (step) {
    case Step::DropCutShort:
      // Cut short while every file of the statement was as the save found
      // it, or before its save made any hidden file: what that save made goes.
      if (!r.saver.empty())
        for (const std::string& left : HiddenFilesOfSave(files, path, r.saver))
          files.Remove(forms::InFolder(FolderOf(path), left));
      break;
    case Step::RollBack:
      if (!RollBack(files, r.members, &failure) || !SyncFoldersOf(files, r.members, record, &failure)) {
        if (error) *error = failure.text;
        return false;
      }
      break;
    case Step::Finish:
      if (!FinishSave(files, r.members, &failure) || !SyncFoldersOf(files, r.members, record, &failure)) {
        if (error) *error = failure.text;
        return false;
      }
      [[fallthrough]];
    case Step::Clean:
      if (!Clean(files, r.members)) {
        if (error) *error = fmt::format("the earlier files of {} that {} names could not be removed", path, record);
        return false;
      }
      break;
  }
  files.Remove(record);
  return true;
}

}  // namespace

Recovery RecoverInterruptedSave(forms::FileSystem& files, const std::string& path, std::string* error) {
  for (const bool moving : {false, true}) {
    const std::string record = moving ? MovingRecordPath(path) : WholeRecordPath(path);
    const forms::FileKind kind = files.Kind(record);
    // A folder of that name is no record (a save says that it stands in the way).
    if (kind == forms::FileKind::None || kind == forms::FileKind::Folder) continue;
    SaveRecord r;
    // A save writes its record under its own name: a link there is none.
    std::optional<forms::ReadableFile> file;
    if (files.KindOfName(record) != forms::NameKind::Link) file.emplace(files, record, kRecordLimit);
    std::optional<std::string> read;
    if (file && file->Refused() == forms::ReadableFile::Refusal::None) read = file->Read(kRecordLimit);
    // Another user's record, which this user may not even read, is refused
    // as that user's.
    struct stat st {};
    if (!read && ::lstat(record.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid != ::geteuid()) {
      if (error)
        *error = RefusalOf(files, path, record, "it belongs to another user",
                           StuckInSharedFolder(record, static_cast<unsigned>(st.st_uid)));
      return Recovery::Refused;
    }
    if (!read || !ParseRecord(*read, r)) {
      if (error) *error = fmt::format("{} is not a save record of this program and stands in the way", record);
      return Recovery::Failed;
    }
    // Nothing is done before the record is shown to be this user's program's,
    // of this statement's save: its own files, and each file it acts on
    // printed as it was.
    std::string why = NotTheUsers(*file);
    if (why.empty() && !ResolveMembers(path, r.layout, r.saver, r.members))
      why = "it names files that are not this statement's";
    if (why.empty()) why = NotSealedByThisUser(r);
    Step step = Step::Clean;
    std::string known;
    if (why.empty()) why = WhyNotFollowed(files, path, r, moving, step, known);
    if (!why.empty()) {
      // A record cut short before its id was whole, beside hidden files:
      // the user hears how to get a whole statement back.
      const std::string advice =
          !r.whole && r.layout >= 4 && r.saver.empty()
              ? "To get a whole statement back, copy the statement's files again from where they came from, once no "
                "save runs there; or move that record away, open the statement and check its values against what "
                "you know of them, since the hidden files may hold the rest of the statement saved earlier or of the "
                "one that save was writing."
              : "";
      if (error) *error = RefusalOf(files, path, record, why, StuckInSharedFolder(record, file->Owner()), known, advice);
      return Recovery::Refused;
    }
    if (!Follow(files, path, record, r, step, error)) return Recovery::Failed;
  }
  return Recovery::Done;
}

void RemoveRecordStarts(forms::FileSystem& files, const std::string& path, const std::vector<std::string>& names) {
  const std::string folder = FolderOf(path);
  const std::string prefix = NameOf(MovingRecordPath(path)) + ".";
  for (const std::string& name : names) {
    if (!name.starts_with(prefix)) continue;
    const std::string id = name.substr(prefix.size());
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    if (std::any_of(names.begin(), names.end(), [&id](const std::string& n) { return forms::IdOfTemporary(n) == id; }))
      continue;
    const std::string at = forms::InFolder(folder, name);
    if (files.KindOfName(at) != forms::NameKind::File) continue;
    forms::ReadableFile file(files, at, kRecordLimit);
    if (file.Refused() != forms::ReadableFile::Refusal::None || !NotTheUsers(file).empty()) continue;
    const std::optional<std::string> bytes = file.Read(kRecordLimit);
    SaveRecord r;
    if (!bytes || !ParseRecord(*bytes, r) || r.layout != 5 || r.whole || !r.members.empty()) continue;
    if (r.saver.empty() ? !id.starts_with(r.idBegins) : r.saver != id) continue;
    files.Remove(at);
  }
}

std::string UnrecordedHiddenFiles(forms::FileSystem& files, const std::string& path) {
  if (files.KindOfName(MovingRecordPath(path)) != forms::NameKind::None ||
      files.KindOfName(WholeRecordPath(path)) != forms::NameKind::None)
    return "";
  const std::vector<std::string> left = HiddenFilesOf(files, path);
  if (left.empty()) return "";
  const bool one = left.size() == 1;
  return fmt::format(
      "Beside the statement {} {} {}, which a save of this statement makes while it runs, but no record of that "
      "save. The statement may hold files of two saves, as a copy of its folder taken while a save ran can: {} may "
      "hold the rest of one statement, and {} kept. Check the statement's values, or copy the statement again from "
      "where it came from, once no save runs there.",
      path, one ? "is the hidden file" : "are the hidden files", HiddenInWords(left, FolderOf(path)),
      one ? "it" : "they", one ? "it is" : "they are");
}

}  // namespace kep::workfile

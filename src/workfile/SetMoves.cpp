#include "workfile/SetMoves.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>

namespace kep::workfile {

using Member = SetMember;

namespace {

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool Fail(forms::FileFailure* error, int code, std::string text) {
  if (error) *error = forms::FileFailure{code, std::move(text)};
  return false;
}

// Moves the earlier file at `aside` back over `target`, only while it is the
// one of fingerprint `print`: what another program put at the hidden name (a
// link, say) is never moved into the statement's place. Put there between
// the look and the move, a link is taken away again.
bool MoveBack(forms::FileSystem& files, const std::string& aside, const std::string& target, const std::string& print,
              forms::FileFailure* error) {
  // A second link of the file in its place (a save cut short between the
  // link and the unlink of a move): a rename of one over the other would do
  // nothing, so the hidden name goes and the file stays where it is.
  struct stat hidden {}, placed {};
  if (::lstat(aside.c_str(), &hidden) == 0 && ::lstat(target.c_str(), &placed) == 0 && S_ISREG(hidden.st_mode) &&
      hidden.st_dev == placed.st_dev && hidden.st_ino == placed.st_ino)
    return files.Remove(aside) || Fail(error, errno, "cannot remove " + aside);
  const std::optional<std::string> found = forms::Fingerprint(aside);
  if (!found || *found != print || found->starts_with("link "))
    return Fail(error, ENOENT, "the earlier file " + aside + " was removed or replaced by another program");
  if (!files.MoveOver(aside, target, error)) return false;
  if (files.KindOfName(target) != forms::NameKind::Link) return true;
  files.Remove(target);
  return Fail(error, ENOENT, "the earlier file " + aside + " was replaced by another program");
}

// Puts the earlier set back: each earlier file returns from its hidden name,
// a new file with no earlier one goes, and every temporary goes. Each step
// can be done again after a crash in the middle. A file reached through the
// header's link is never removed: only the header's own earlier copy goes
// back over it, unless this save placed it there itself (`placedHere`).
// A name too long for its folder holds no file: a step on it is done.
}  // namespace

bool RollBack(forms::FileSystem& files, const std::vector<Member>& members, forms::FileFailure* error) {
  bool ok = true;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const Member& m = *it;
    const bool throughLink = m.name != m.target && !m.placedHere;
    if (!m.aside.empty() && (!m.known || m.asideHere)) {
      if (files.KindOfName(m.aside) != forms::NameKind::None && !MoveBack(files, m.aside, m.target, m.asidePrint, error))
        ok = false;
    } else if (!m.aside.empty()) {
      // Never set aside: the earlier file is still in its place.
    } else if (!m.temporary.empty() && !throughLink && (!m.known || m.placedHere) && !files.Remove(m.target) &&
               errno != ENAMETOOLONG) {
      ok = Fail(error, errno, "cannot remove " + m.target);
    }
    if (!m.temporary.empty()) files.Remove(m.temporary);
  }
  return ok;
}

// The new set is whole: the hidden copy of the earlier one goes. False when
// a file of it could not be removed.
bool Clean(forms::FileSystem& files, const std::vector<Member>& members) {
  bool ok = true;
  for (const Member& m : members)
    if (!m.aside.empty()) ok = files.Remove(m.aside) && ok;
  return ok;
}

bool SyncFoldersOf(forms::FileSystem& files, const std::vector<Member>& members, const std::string& record,
                   forms::FileFailure* error) {
  std::set<std::string> folders{FolderOf(record)};
  for (const Member& m : members) folders.insert(FolderOf(m.target));
  for (const std::string& folder : folders)
    if (!files.SyncFolder(folder, error)) return false;
  return true;
}

}  // namespace kep::workfile

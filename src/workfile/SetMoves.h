#pragma once
// The steps on the files of a set being replaced (FileSet.h) that a save
// and the recovery of a save cut short share: putting the earlier set back,
// removing the earlier set's hidden copies, and syncing the folders the
// set's renames were made in.

#include <string>
#include <vector>

#include "forms/Files.h"
#include "workfile/FileSet.h"

namespace kep::workfile {

// Puts the earlier set back: each earlier file returns from its hidden name,
// a new file with no earlier one goes, and every temporary goes. Each step
// can be done again after a crash in the middle. A file reached through the
// header's link is never removed: only the header's own earlier copy goes
// back over it, unless this save placed it there itself (`placedHere`).
// A name too long for its folder holds no file: a step on it is done.
bool RollBack(forms::FileSystem& files, const std::vector<SetMember>& members, forms::FileFailure* error);

// The new set is whole: the hidden copy of the earlier one goes. False when
// a file of it could not be removed.
bool Clean(forms::FileSystem& files, const std::vector<SetMember>& members);

// Syncs the folder of the record and of every file of the set.
bool SyncFoldersOf(forms::FileSystem& files, const std::vector<SetMember>& members, const std::string& record,
                   forms::FileFailure* error);

}  // namespace kep::workfile

#pragma once
// What a saved statement's files are on disk, so that a Save can tell whether
// another window or program replaced or changed the statement since this
// window opened or saved it. A file's stamp is its device, inode, size,
// modification time and status change time: a save of the set renames new
// files over the old ones (new inodes), and a program that writes a file in
// place changes its times; it can set the modification time back, never the
// change time.

#include <string>

#include "window/KepState.h"

namespace kep::workfile {

// The header at `path` (any link followed) and its grid files 1 to 3 as
// they are now; a file that is missing or cannot be looked at is stamped
// as missing.
StatementStamp StampStatement(const std::string& path);

// Whether a Save to `path` should ask before replacing the statement there:
// this window stamped that statement when it last opened or saved it, and
// it is not as stamped now. A save to another path asks nothing new.
bool ChangedSinceStamped(const StatementStamp& kept, const StatementStamp& now);

}  // namespace kep::workfile

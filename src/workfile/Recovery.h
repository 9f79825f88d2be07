#pragma once
// Finishing a save that was cut short (docs/working-file-format.md,
// "Replacing an earlier set"): the next Open or Save of the statement reads
// the save record the save left, and acts on it only where what it leaves
// is a whole statement.

#include <string>
#include <vector>

#include "forms/Files.h"

namespace kep::workfile {

enum class Recovery {
  Done,     // nothing to do, or done
  Failed,   // a file could not be moved; the record stays for the next try
  Refused,  // the record cannot be shown to be of this statement's save: it and every file are left alone
};

// Finishes what a save of `path` that was cut short left, where what it
// leaves is a whole statement: puts the earlier set back where every earlier
// file is in its place or its hidden copy; else finishes the save where
// every new file is in its place or its temporary; removes the earlier
// set's hidden copies once the new set is whole; and removes what a save
// cut short before it moved anything made. The record is followed only
// where it is this user's program's, names the statement's own files (its
// header and grid files, by their names in the statement's folder) and
// their temporaries carrying its save's id, and every file it would act on
// has the fingerprint the record gives it. Failed with the reason, or
// Refused with the whole message for the user (naming the hidden files
// beside the statement, and what they hold where the record tells), in
// `error`: a refusal changes no file, the record included.
Recovery RecoverInterruptedSave(forms::FileSystem& files, const std::string& path, std::string* error);

// Removes, of the names `names` in the folder of the statement at `path`
// (its listing), the hidden files under which saves cut short were writing
// their record's first part (RecordStartPath) before it took the record's
// name. A save makes no other file before that, so such a file holds
// nothing of a statement; it goes where it is a regular file of this
// user's, writable by nobody else, that reads as the beginning of a record
// of the id its name carries, and no other hidden file there carries that
// id.
void RemoveRecordStarts(forms::FileSystem& files, const std::string& path, const std::vector<std::string>& names);

// What an Open of the statement at `path` that finds no save record beside
// it, but hidden files of its own files (which a finished save never
// leaves), tells the user after its own messages: the statement may hold
// files of two saves, as a copy of the folder taken while a save ran can;
// "" where there is nothing to tell.
std::string UnrecordedHiddenFiles(forms::FileSystem& files, const std::string& path);

}  // namespace kep::workfile

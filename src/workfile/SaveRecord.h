#pragma once
// The save record's layout (docs/working-file-format.md, "Replacing an
// earlier set"): how a save writes it, and how an Open or Save reads it back
// and resolves the files it names against the statement's folder.
//
// Every field ends in a NUL byte, which no name holds. A save writes its
// record in two writes:
//   - the first, as soon as the record is made and before any temporary is:
//     the magic, the save's id (the digits its hidden names carry), and the
//     fingerprints of the statement's four files as the save found them (the
//     header at the end of its links, then the three grid files; "" for a
//     file that is not there). A record cut short after it can so show
//     whether any file of the statement has moved since.
//   - the second, once every new file is written, before any file moves: the
//     number of files of the set, five fields for each (its name in the
//     statement's folder, its temporary or "" for a retired file, the hidden
//     name of its earlier file or "" for none, then the fingerprints of the
//     temporary and of the earlier file), the end mark, found by its place
//     after the last file, and the seal of every byte before it
//     (RecordSeal.h).
// Earlier layouts are still read: the fourth had no fingerprints of the
// statement's files and no number of files, the third no id and no seal, the
// second no fingerprints at all, and the first held whole paths.

#include <string>
#include <vector>

#include "forms/FileReplace.h"
#include "workfile/FileSet.h"

namespace kep::workfile {

// The digits of a save's id (forms::RandomId).
inline constexpr std::size_t kSaveIdDigits = forms::kRandomIdDigits;

// What a record says.
struct SaveRecord {
  int layout = 5;  // 1 to 5 (5 for a record cut short before its magic was whole)
  // The id that the save's hidden names carry (layouts 4 and 5), "" when cut
  // short before it was whole; then `idBegins` holds the digits that are there.
  std::string saver;
  std::string idBegins;
  // Whether the first write is whole (layout 5): `before` holds the
  // fingerprints of the statement's files as the save found them.
  bool started = false;
  std::vector<std::string> before;
  // The files read completely, with their fields as written (ResolveMembers
  // turns them into the files they stand for).
  std::vector<SetMember> members;
  // Whether it has its end mark: whole whatever follows it, a seal cut short
  // or none being a seal that does not check.
  bool whole = false;
  std::string sealed;  // the bytes the seal is of
  std::string seal;
};

// The first write of a record: the magic, the save's id and the
// fingerprints `before` of the statement's files (StatementPrints).
std::string RecordStart(const std::string& id, const std::vector<std::string>& before);
// The second, the seal aside: the number of files, the fields of each, and
// the end mark.
std::string RecordMembers(const std::vector<SetMember>& members);

// Reads a record: false when it is not one of ours.
bool ParseRecord(const std::string& bytes, SaveRecord& record);

// One of the statement's own files: its name in the statement's folder, and
// the file a save replaces there (for the header, the file its links lead
// to; for a grid file, the name itself).
struct OwnFile {
  std::string name;
  std::string target;
};

// The header and its three grid files, in that order.
std::vector<OwnFile> OwnFiles(const std::string& path);

// The fingerprints of the statement's files at `path` as they are now, in
// the order of OwnFiles: "" for a name that holds nothing (or nothing that
// can be read).
std::vector<std::string> StatementPrints(const std::string& path);

// Turns the members of a record of the statement at `path`, as written, into
// the files they stand for: each name resolved in the statement's folder
// (of a record of the first layout, the name its path ends in), its
// temporary and earlier file beside the file it leads to. False when the
// record names anything but the statement's own files, each once, and
// temporaries of those files; or, of a record that names its save (`saver`,
// layouts 4 and 5), a hidden name that does not carry that save's id: every
// hidden file a record names is its own save's.
bool ResolveMembers(const std::string& path, int layout, const std::string& saver, std::vector<SetMember>& members);

}  // namespace kep::workfile

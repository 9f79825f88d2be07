#pragma once
// Opening a saved working file: the checks of its header line, the restore of
// the particulars, the grids' files and the row locks of the opened grids.

#include <string>
#include <string_view>

#include "workfile/ParseWorkfile.h"

namespace kep {
class frmKep;
}

namespace kep::workfile {

// The largest header line the open reads: a saved header is a few kilobytes,
// so anything longer is not one (and is not read into memory whole).
inline constexpr std::size_t kMaxHeaderLine = 64 * 1024;

// The grid file names of a header path: the suffix appended directly.
inline std::string GridFile(const std::string& path, int number) { return path + std::to_string(number) + ".ss3"; }

}  // namespace kep::workfile

namespace kep::workfile {

// The layouts of a saved header line: the normal one, and the one of a
// correction prepared from a consolidated file, with its markers.
enum class SavedFileKind { Normal, Cons };

// The answer of the open and of its header checks.
enum class OpenAnswer {
  Accepted,  // the check passed, or the statement is open
  Failed,    // refused or failed, after a message or with the caller's to follow
  Refused,   // refused after the refusing routine's own message
};

}  // namespace kep::workfile

namespace kep::basGlobalFunctions {

// Accepted when the header's kind (field 51: "N" regular, "Y" correction) is
// the one chosen on the start screen, or its field 2 is not "BH"; Refused
// after the message "File you are trying to open is " and the kind; Failed
// after a run-time error (a header without field 2, or whose 50th caret ends
// it).
workfile::OpenAnswer funCheckOpenedFileMode(frmKep& form, std::string_view line);
// The layout of a saved header line: Cons for a line of more than 72 carets,
// Normal otherwise.
workfile::SavedFileKind funSavedFileKind(frmKep& form, std::string_view line);
// Restores the particulars from a "BH" header by the loader of its variant:
// exactly 72 carets the normal one, exactly 73
// with field 62 "CONS" the consolidated one. Failed for any other header;
// Accepted for a header whose field 2 is not "BH"; otherwise the loader's
// answer (Accepted when it loaded the header, Refused when it refused it).
workfile::OpenAnswer funCheckSavedHeader(frmKep& form, std::string_view line);

// The row locks of the opened grids, before the cell-lock pass: in a regular
// statement every data row open but its mode column; in a correction the
// challan and salary rows by their modes.
void prcLockOpenedRows(frmKep& form);

}  // namespace kep::basGlobalFunctions

namespace kep::basSave {

// Writes a statement read and checked whole (ParseWorkfile.h) onto the
// window in one pass: the particulars from its header, the grids, the row
// locks and the cell-lock pass. Accepted when the statement is open; Failed
// after a message when a step met what the checks did not foresee.
workfile::OpenAnswer funOpenStatement(frmKep& form, workfile::ParsedWorkfile statement);

}  // namespace kep::basSave

#pragma once
// Reading a saved working file before anything on the window changes: the
// header line and its line checksum, the header's fields as its loaders will take them
// and the grid files, into a parsed statement or a refusal. The open then
// writes a parsed statement onto the window in one pass (OpenStatement.h); a
// refusal leaves the window as it was, since nothing has been written.
//
// The checks come in the order in which the open has always made them, and
// a refusal carries the messages the open shows for it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Desktop.h"
#include "forms/Files.h"
#include "forms/ListChoices.h"
#include "forms/Sheet.h"
#include "window/ParticularsLists.h"

namespace kep {
class frmKep;
}

namespace kep::workfile {

// The entries of a list of the particulars page.

// What the checks read of the window before the open.
struct OpenContext : ParticularsLists {
  bool correctionChosen = false;  // the start screen's choice
  bool regularMode = false;       // a regular statement is under way
  bool consImported = false;
  std::string revisedFlag;  // what an earlier open left
  std::string fileKind;
  std::string formChosen;  // the start screen's form (cboform)
  std::string formNo;      // txtFormNo
  std::string quarter;     // cboQuarter
  double importedChallans = 0;
  double importedDeductees = 0;
  double importedSalaries = 0;
  forms::ListChoices updateDet, regSmt;
  // The columns of the grids the files go to; -1: the form has no deductee grid.
  int challanCols = 0;
  int deducteeCols = -1;
  int salaryCols = 0;
  int salaryRows = 0;  // data rows of the salary grid, which a set without its file leaves
};

OpenContext OpenContextOf(const frmKep& form);

// One message of a refusal, as the open shows it.
struct OpenMessage {
  std::string text;
  forms::MsgIcon icon = forms::MsgIcon::Critical;
  std::string title = "Kep";
};

// A refusal: where (the header's line 1 and its field, or the grid file's
// number with field 0; 0 when the refusal concerns no one place) and the
// messages shown for it.
struct OpenRefusal {
  int line = 0;
  int gridFile = 0;
  int field = 0;
  std::vector<OpenMessage> messages;
};

// A saved statement read whole: the header line as read (with its line checksum), and
// the grids its files hold, checked against the window's grids.
struct ParsedWorkfile {
  std::string line;
  forms::SheetContent challans;
  std::optional<forms::SheetContent> deductees;
  std::optional<forms::SheetContent> salaries;
};

struct OpenParse {
  std::optional<ParsedWorkfile> statement;  // none after a refusal
  OpenRefusal refusal;
};

// The files of a saved set: the header file's bytes (none when it cannot be
// read), whether grid file n (1 to 3) exists, and its content, read when it
// is needed for a grid of `columns` columns: none when it cannot be read or
// is not a grid file, with the reason in `error`.
struct WorkfileSource {
  using GridError = forms::SheetContent::FileError;
  std::string path;  // the header's, for messages
  std::optional<std::string> header;
  std::function<bool(int number)> exists;
  std::function<std::optional<forms::SheetContent>(int number, int columns, GridError& error)> read;
};

OpenParse ParseWorkfile(const OpenContext& context, const WorkfileSource& files);

// The source reading the set whose header is at `path`; whether a grid file
// exists, and what it is before it is read, is asked of `fileSystem`.
WorkfileSource FilesAt(const std::string& path, forms::FileSystem& fileSystem);

}  // namespace kep::workfile

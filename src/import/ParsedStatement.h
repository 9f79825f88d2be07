#pragma once
// A consolidated (or validated) statement file read and checked whole before
// anything on the screen changes: the parser goes from the file's bytes to a
// parsed statement, or to a refusal naming the line and field and carrying
// the message(s) the user is shown. It touches no window.
//
// What the parser needs to know of the statement the file goes onto (the
// form chosen, the receipt numbers, the entries of the particulars' lists,
// the rows a correction batch finds or adds to) comes in an ImportContext,
// which the import command fills from the window. A parsed statement then
// applies onto that window in one pass that cannot fail.
//
// The records are kept as places in the file's bytes: the statement holds
// no copy of a line or a field.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/Desktop.h"
#include "forms/ListChoices.h"
#include "import/ImportFile.h"
#include "model/Headings.h"
#include "window/ParticularsLists.h"

namespace kep::import {

// One message of a refusal, as the import shows it (title "Kep", OK only).
struct RefusalMessage {
  std::string text;
  forms::MsgIcon icon;
};

// A refused file. `checked`: the refusal is one of the checks made before
// the "as on" box (the box is then not shown); otherwise it is shown after
// the user confirms the box. No message at all: an older file header, which
// is refused silently.
struct Refusal {
  long line = 0;
  int field = 0;
  std::vector<RefusalMessage> messages;
  bool checked = false;
};

// The kind of a record line of the regular statement's rows.
enum class RowKind : std::uint8_t { Deductee, Salary, Section };

struct RowLine {
  FileLine line;
  RowKind kind;
};

// A correction batch (C1, C2, C3, C4, C5 or C9): its header and the lines it
// reads, in file order.
struct CorrectionBatch {
  std::string type;
  FileLine header;
  std::vector<FileLine> lines;
  // The batch header writes the particulars: a C1 batch, or a C2 or C3 batch
  // whose header says they changed (field 7 "1").
  bool particulars = false;
};

// The regular statement: the whole file, read by the reader of its form.
struct RegularStatement {
  model::FormKind form = model::FormKind::F26Q;
  FileLine header;                      // the batch header that started it
  std::vector<FileLine> particulars;    // batch headers and challans, in file order
  std::vector<RowLine> rows;            // deductee, salary and section lines, in file order
  long deductees = 0;
  long salaries = 0;
};

// What the file header and the batch headers set, for the confirmation box
// and the rules that follow the import.
struct CheckedValues {
  std::optional<std::string> asOnText;
  double lineCount = 0;
  std::optional<std::string> reference;
  std::string formNo;
  std::string correctionType;
  std::string finYear;
  std::string lastDeductorType;
};

// The dispatched parts of the file, in the order they apply: correction
// batches first where they stand first, then the regular statement (which
// ends the dispatch).
struct ParsedStatement {
  std::vector<CorrectionBatch> corrections;
  std::optional<RegularStatement> regular;

  // Whether applying the statement writes the particulars (a regular batch
  // header, or a correction batch that carries them).
  bool WritesParticulars() const {
    if (regular) return true;
    for (const CorrectionBatch& batch : corrections)
      if (batch.particulars) return true;
    return false;
  }
};

// The entries of a list a field must name.

// A challan row as a deductee fill reads it: whether its amounts read as
// amounts.
struct ChallanFacts {
  bool fillable = true;
};

// The statement the file goes onto, as the parser needs to know it, with the
// particulars' lists its batch header is checked against.
struct ImportContext : ParticularsLists {
  bool consolidated = true;  // a consolidated file (not a validated statement file)
  bool revised = false;      // the statement is a correction already
  bool oldFormat = false;    // the statement came from a file of the older layout
  std::string formNo;        // the form chosen
  std::string orgRRNo;       // the receipt numbers a correction batch must carry
  std::string prevRRNo;
  int chosenStartYear = 0;   // the year chosen (0: none)

  // The grids the file's rows go to (data rows, after the import empties
  // them where it does).
  int challanRows = 0;
  int salaryRows = 0;
  int deducteeRows[4] = {0, 0, 0, 0};  // by model::FormKind
  // The last challan row of each serial.
  std::map<std::string, ChallanFacts, std::less<>> challans;
  // The deductee rows of each grid by challan and deductee serial, counted.
  std::map<std::pair<std::string, std::string>, long, std::less<>> deductees[4];
  // The salary rows by serial, counted.
  std::map<std::string, long, std::less<>> salaries;
};

// Reads and checks `file` whole. Either the statement, or the refusal; the
// values of the checks before the "as on" box once those have passed.
struct ParseResult {
  std::optional<ParsedStatement> statement;
  std::optional<Refusal> refusal;
  std::optional<CheckedValues> values;
};
ParseResult ParseStatementFile(const ImportFile& file, const ImportContext& context);

}  // namespace kep::import

#pragma once
// Importing a consolidated statement file (".tds") of an earlier statement to
// prepare a correction, and the import of a validated statement file: the
// file checks, the dispatcher of batch headers, the shared batch-header and
// challan reader, each form's deductee (and salary) reader, and the counts
// and column locks that end every import.
//
// An import completes or leaves nothing behind: every routine here refuses
// with one message (naming the line and field where there is one) and False;
// the command then clears the statement as it was before the import.

#include <string>

#include "import/ImportFile.h"

namespace kep {
class frmKep;
}

namespace kep::import {

// How the readers move to the deductee and salary tabs. The program presses
// the hidden "Next" buttons only when the kind of line changes (deductee or
// salary), which leaves the window as pressing them for every line would;
// EveryLine presses them for every line, for the test that compares.
enum class NextPresses { OnKindChange, EveryLine };

}  // namespace kep::import

namespace kep::basGlobalFunctions {

// The checks before anything on the screen changes. True when the file may
// be imported; otherwise False after the one message of the check that
// failed. Leaves the "as on" text in gstrMsgBoxText and the file's values
// (line count, reference, form, correction type, year, deductor type) in
// the state.
bool funCheckImportFile(frmKep& form, const std::string& path);
bool funCheckImportFile(frmKep& form, const import::ImportFile& file);

// Hands each batch header of the file to its form's reader (a regular batch)
// or to its correction batch's handler. False after the message of the part
// that failed.
bool funImportStatementFile(frmKep& form, const std::string& path);
bool funImportStatementFile(frmKep& form, const import::ImportFile& file);

// The rows that came from the imported statement, counted.
void prcCountImportedRows(frmKep& form);
// Locks the imported columns of the Form 26Q, 27Q or 27EQ deductee grid.
void prcLockImportedColumns(frmKep& form);

}  // namespace kep::basGlobalFunctions

namespace kep::basForm26Q {

// The batch headers into the particulars and the challan lines into
// sprChallan, every line of the file.
bool funImportBatchHeaderAndChallans(frmKep& form, const import::ImportFile& file);

bool funImportConsolidated(frmKep& form, const import::ImportFile& file,
                           import::NextPresses presses = import::NextPresses::OnKindChange);

}  // namespace kep::basForm26Q

namespace kep::basForm24Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file,
                           import::NextPresses presses = import::NextPresses::OnKindChange);
}  // namespace kep::basForm24Q

namespace kep::basForm27Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file,
                           import::NextPresses presses = import::NextPresses::OnKindChange);
}  // namespace kep::basForm27Q

namespace kep::basForm27EQ {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file,
                           import::NextPresses presses = import::NextPresses::OnKindChange);
}  // namespace kep::basForm27EQ

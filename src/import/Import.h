#pragma once
// Importing a consolidated statement file (".tds") of an earlier statement to
// prepare a correction, and the import of a validated statement file: the
// file checks, the dispatcher of batch headers, the shared batch-header and
// challan reader, each form's deductee (and salary) reader, and the counts
// and column locks that end every import.
//
// An import completes or leaves the window as it was: the parser
// (ParsedStatement.h) reads and checks the whole file first, and only a
// statement it has accepted is written onto the window.

#include <string>

#include "import/ImportFile.h"
#include "import/ParsedStatement.h"

namespace kep {
class frmKep;
}

namespace kep::import {

// How the readers move to the deductee and salary tabs. The program presses
// the hidden "Next" buttons only where the kind of line changes (deductee or
// salary), and of those changes only at the first two and the last few, which
// leaves the window as pressing them for every line would; EveryLine presses
// them for every line, for the test that compares.
enum class NextPresses { OnKindChange, EveryLine };

}  // namespace kep::import

namespace kep::basGlobalFunctions {

// The values the checks before the "as on" box found, into the state.
void prcTakeCheckedValues(frmKep& form, const import::CheckedValues& values);

// Writes a parsed statement onto the window: the correction batches through
// their handlers, the regular statement through the reader of its form. The
// parser has refused whatever could fail; False only after the trap of a
// fault.
bool funApplyStatement(frmKep& form, const import::ImportFile& file, const import::ParsedStatement& statement);

// The rows that came from the imported statement, counted.
void prcCountImportedRows(frmKep& form);
// Locks the imported columns of the Form 26Q, 27Q or 27EQ deductee grid.
void prcLockImportedColumns(frmKep& form);

}  // namespace kep::basGlobalFunctions

namespace kep::basForm26Q {

// The batch headers into the particulars and the challan lines into
// sprChallan, every line of the file.
bool funImportBatchHeaderAndChallans(frmKep& form, const import::ImportFile& file,
                                     const import::RegularStatement& regular);

bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses = import::NextPresses::OnKindChange);

}  // namespace kep::basForm26Q

namespace kep::basForm24Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses = import::NextPresses::OnKindChange);
}  // namespace kep::basForm24Q

namespace kep::basForm27Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses = import::NextPresses::OnKindChange);
}  // namespace kep::basForm27Q

namespace kep::basForm27EQ {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses = import::NextPresses::OnKindChange);
}  // namespace kep::basForm27EQ

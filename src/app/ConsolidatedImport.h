#pragma once
// "Import Consolidated TDS/TCS file" on the start screen (cmdImpCons), and
// the import of a validated statement file (the hidden cmdImport), which
// asks for its receipt number through frmRRNo.

#include "import/ImportFile.h"

namespace kep {

class frmKep;

namespace app {

// The import command from the moment its file is chosen and read: the
// checks, the "as on" confirmation, the import and the closing notice. A
// refused file changes neither the grids nor the values the import takes
// from a file (reference, form, year, last deductor type, the challan and
// PAN flags): onto the start screen it leaves an empty statement, onto a
// statement in hand it leaves that statement as it was.
void ImportConsolidatedFile(frmKep& form, const import::ImportFile& file);

}  // namespace app

}  // namespace kep

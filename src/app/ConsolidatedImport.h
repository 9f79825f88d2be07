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
// refused or failed import leaves the start screen with an empty statement.
void ImportConsolidatedFile(frmKep& form, const import::ImportFile& file);

}  // namespace app

}  // namespace kep

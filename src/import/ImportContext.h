#pragma once
// The statement an import goes onto, read from the window for the parser.

#include "import/ParsedStatement.h"

namespace kep {
class frmKep;
}

namespace kep::import {

// `consolidated`: a consolidated file (the start screen's import) rather than
// a validated statement file. `emptied`: the import empties every grid before
// it writes, so the file's rows find none of the statement's.
ImportContext ContextOf(const frmKep& form, bool consolidated, bool emptied);

}  // namespace kep::import

// The per-row lock rules come in full with the challan grid's own rules; the
// start-up runs the pass over grids that hold no data rows yet, where it has
// nothing to do.

#include "entry/CellLocks.h"

#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

void prcLockGridCells(frmKep&) {}

}  // namespace kep::basGlobalFunctions

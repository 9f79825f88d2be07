#pragma once
// The cell-lock pass over all six grids.

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// Applies the per-row lock rules of every grid by year, form and update mode.
void prcLockGridCells(frmKep& form);

}  // namespace kep::basGlobalFunctions

#pragma once
// The cell-lock pass: one idempotent walk over the challan grid, the deductee
// grid of the statement's form and the salary grid that leaves every data
// cell locked, unlocked and coloured as the form, the financial year and the
// kind of statement require.
//
// For every data row it settles the columns that are never typed into (the
// grey "Last" values of an imported statement, computed totals, the challan
// particulars copied into deductee rows), the columns that depend on the year
// (through the year rules of each grid's row), and, in a correction prepared
// from a consolidated file, which rows take the year rules at all: only rows
// the user marked "Add" or "Update" (salary rows: "Add"); an imported row left
// unmarked keeps the locks its import gave it. Every decision depends only on
// the year, the form, the statement's flags and the row's own cells, so a
// second run changes nothing.

#include <vector>

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The whole pass. Redraw is off while it runs and comes back however it ends.
// Without a financial year the locks that do not depend on it are still
// applied; a row that needs the year keeps its year-dependent cells and the
// pass ends with one message asking for the year.
void prcLockGridCells(frmKep& form);

// The pass's step for one data row of the statement's deductee grid, as the
// whole pass would leave it: what a list pick in a deductee row runs, since
// the pick changes that row's cells only and every lock the pass sets
// depends on the row's own cells. A row of any other grid is left alone.
void prcLockDeducteeRowCells(frmKep& form, forms::Sheet& grid, int row);

// The columns of `grid` that the pass locks in every data row, whatever the
// row holds, in order (none for a grid the pass does not walk).
std::vector<int> funColumnsLockedInEveryRow(frmKep& form, const forms::Sheet& grid);

// Column 2 of the challan, deductee and salary grids holds each row's update
// mode: locked and grey in a regular statement, open and white in a
// correction, where the user picks the mode of each row in it. Gives the
// column the colour of the kind of statement the revised-return box names.
void prcColourUpdateModeColumns(frmKep& form);

}  // namespace kep::basGlobalFunctions

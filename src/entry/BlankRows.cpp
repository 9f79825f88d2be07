/*
 * Tests rows from column 2 onward, and walks up from the bottom to find the last filled row.
 */
#include "entry/BlankRows.h"

#include "forms/Sheet.h"

namespace kep::entry {

bool IsEmptyRow(const forms::Sheet& grid, int row) {
  for (int c = 2; c <= grid.MaxCols(); ++c)
    if (!grid.TextView(row, c).empty()) return false;
  return true;
}

int LastFilledRow(const forms::Sheet& grid) {
  int row = grid.MaxRows();
  while (row >= forms::Sheet::kFirstDataRow && IsEmptyRow(grid, row)) --row;
  // A grid with every data row empty gives the row just above the data rows.
  return row < forms::Sheet::kFirstDataRow ? forms::Sheet::kFirstDataRow - 1 : row;
}

}  // namespace kep::entry

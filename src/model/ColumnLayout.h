#pragma once
// Window procedures that several steps share: hiding the adjustment-remark
// column, the headings that do not depend on the form, the particulars fields
// that exist from 2013-14, and locking one grid cell.

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

// Hides column sprCol of the 26Q, 27Q and 27EQ grids and renumbers row sprRow
// of columns sprCol..maxCol to c - 1, so the printed numbers run on without a
// gap. Data cells are never touched: the file writers read the hidden column.
void prcHideColumn(frmKep& form, int sprCol, int sprRow, int maxCol);

// Writes again the column headings that depend neither on the form nor on the
// financial year.
void prcRenameFields(frmKep& form);

// Opens (true) or closes (false) the particulars fields that exist from
// 2013-14. Closing empties them. The AIN box opens only for a government
// deductor.
void prcFieldEnableDisable2013(frmKep& form, bool flgEnable);

// Locks (grey) or unlocks (white) the cell in row `row` and column `col` of
// `sprCurrent`, addressing it as the current cell.
void prcDisableField(frmKep& form, forms::Sheet& sprCurrent, long row, int col);
void prcEnableField(frmKep& form, forms::Sheet& sprCurrent, long row, int col);

namespace basGlobalFunctions {

// The tool tips of the particulars fields that exist from 2013-14.
void prcSetToolTips2013(frmKep& form);

}  // namespace basGlobalFunctions

}  // namespace kep

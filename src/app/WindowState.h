#pragma once
// Small routines that put one group of the main window's controls, or one
// group of the statement's variables, into a known state; and the two larger
// resets: the import state, and the whole statement.

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// Year, quarter and year box look read-only (colour only).
void prcGreyPeriodControls(frmKep& form);
// Opens the year list, the category list and the year box; the quarter list
// shows "Select" and stays disabled until a year is chosen; the
// regular-statement list shows "Select" and the revised-return box "No".
void prcEnablePeriodControls(frmKep& form);
// The category list, year list, quarter list and year box turn white.
void prcWhitePeriodControls(frmKep& form);
// No file counts as imported, and no row.
void prcResetImportCounts(frmKep& form);
// No row counts as imported; the count of imported files stays.
void prcResetImportedRowCounts(frmKep& form);
void prcDisableUpdateDetails(frmKep& form);
void prcEnableUpdateDetails(frmKep& form);
// Empties the receipt numbers and the stored bases of added deductee and salary
// rows, and clears the import state (consolidated, opened, older layout).
void prcClearReceiptNumbers(frmKep& form);
void prcEnableFormCombo(frmKep& form);
void prcDisableFormCombo(frmKep& form);
// Chooses "Select" in the form list, running its handling.
void prcResetFormCombo(frmKep& form);
// Disables the Regular and Correction options and "Click to Continue ".
void prcDisableModeOptions(frmKep& form);
void prcShowCorrectionOption(frmKep& form);
// The start screen of a regular statement: the Regular option chosen (its
// handling runs, whether or not it was chosen already), the form list enabled,
// "Click to Continue " shown, "Open a Saved Correction File " hidden.
void prcResetStartPanel(frmKep& form);
// Empties the particulars, resets the import state, removes every data row
// of the six grids and forgets the statement's files (the saved statement and
// Select Path's paths). False, after its message, when an unexpected error
// stopped it part way.
bool prcClearStatement(frmKep& form);
// Every grid back at its first data row and first column, shown from its
// top-left corner, and the Form page scrolled back to its top: where a
// started, opened, imported or abandoned statement is seen from.
void prcShowFromStart(frmKep& form);

}  // namespace kep::basGlobalFunctions

#pragma once
// Each subsystem connects the handlers of the controls it owns. The main
// window's constructor calls AttachSubsystems once.

namespace kep {

class frmKep;

void AttachSubsystems(frmKep& form);

namespace app {
// Start-up and exit of the main window.
void AttachMainWindow(frmKep& form);
// The start screen: the two options, "Click to Continue ", "Open a Saved
// Correction File " and the scrolling message.
void AttachStartScreen(frmKep& form);
// "BACK" and the silent reset.
void AttachStatementReset(frmKep& form);
// The regular and correction locks that follow the revised-return box.
void AttachRevisedReturnLocks(frmKep& form);
// The tab strip's set-up on every change of tab.
void AttachTabs(frmKep& form);
// Help, printing and the particulars scroll bar.
void AttachHelpAndPrinting(frmKep& form);
// The Save and Open commands (working files).
void AttachSaveOpen(frmKep& form);
// "Import Consolidated TDS/TCS file" and the hidden import of a validated
// statement file.
void AttachConsolidatedImport(frmKep& form);
}  // namespace app

namespace model {
// The form-number list and the per-form layouts.
void AttachFormSelection(frmKep& form);
// The financial-year and quarter lists.
void AttachYearRules(frmKep& form);
}  // namespace model

namespace entry {
// The particulars page: key filters and leaving checks, the category,
// ministry, update-details and regular-statement rules, focus positions.
void AttachParticulars(frmKep& form);
// The challan grid's events.
void AttachChallanGrid(frmKep& form);
// The four deductee grids' events.
void AttachDeducteeGrids(frmKep& form);
// The salary grid's events.
void AttachSalaryGrid(frmKep& form);
// "Insert Row" and "Delete Row" of the Challan tab.
void AttachChallanRows(frmKep& form);
// "Insert Row" and "Delete Row" of Annexure I (deductees) and Annexure II
// (salaries).
void AttachDeducteeRows(frmKep& form);
void AttachSalaryRows(frmKep& form);
}  // namespace entry

namespace create {
// Create File: the checks, the "Select Path" dialog, the statement file and
// the validation tool.
void AttachCreateFile(frmKep& form);
}  // namespace create

}  // namespace kep

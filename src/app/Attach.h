#pragma once
// The handlers this folder connects to the main window's controls; the
// window is composed in app/KepWindow.cpp.

namespace kep {
class frmKep;
}

namespace kep::app {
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
}  // namespace kep::app

#pragma once
// The particulars' handlers, connected by concern. AttachParticulars runs them
// all once, from the main window's constructor.

namespace kep {
class frmKep;
}

namespace kep::entry {

// Key filters and leaving checks of the page's text boxes.
void AttachParticularsKeys(frmKep& form);
// The category and ministry choices.
void AttachDeductorCategory(frmKep& form);
// The update-details choice and the regular-statement declaration.
void AttachUpdateDetails(frmKep& form);
// The regular-statement declaration (cboRegSmt's Click) for the choice in
// hand, run by the list loader and by the start of a regular statement
// without a change of choice.
void RunRegularStatementDeclaration(frmKep& form);
// Scroll positions on entering fields, label colours on leaving the lists.
void AttachParticularsFocus(frmKep& form);

}  // namespace kep::entry

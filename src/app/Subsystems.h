#pragma once
// Each subsystem connects the handlers of the controls it owns. The main
// window's constructor calls AttachSubsystems once.

namespace kep {

class frmKep;

void AttachSubsystems(frmKep& form);

namespace app {
// Start-up and exit, the start screen, "BACK", the revised-return locking.
void AttachMainWindow(frmKep& form);
// Help, printing and the particulars scroll bar.
void AttachHelpAndPrinting(frmKep& form);
}  // namespace app

namespace model {
// The form-number list and the per-form layouts.
void AttachFormSelection(frmKep& form);
// The financial-year and quarter lists.
void AttachYearRules(frmKep& form);
}  // namespace model

}  // namespace kep

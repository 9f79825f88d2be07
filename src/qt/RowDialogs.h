#pragma once
// The Add Rows and Delete Row dialogs on screen: a fixed dialog with the
// form's caption, no minimise or maximise button, the bold label, the box
// whose keys go through the form's key filter (Enter presses OK) and the OK
// and Cancel buttons, centred on the screen. Closing it by its close box or
// Escape unloads the form, which leaves its result 0.

#include <QDialog>
#include <memory>

namespace kep {
class frmDialog;
class frmDialogDel;
}  // namespace kep

namespace kepqt {

std::unique_ptr<QDialog> MakeAddRowsDialog(kep::frmDialog& form, QWidget* parent = nullptr);
std::unique_ptr<QDialog> MakeDeleteRowDialog(kep::frmDialogDel& form, QWidget* parent = nullptr);

// Registers both with the desktop under the forms' names.
void RegisterRowDialogs();

}  // namespace kepqt

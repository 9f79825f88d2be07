#pragma once
// The confirmation box on screen: a fixed dialog with the form's caption, no
// minimise or maximise button, its message centred in a label two lines high
// and the OK button below, centred on the screen. Closing it by its close box
// unloads the form, which declines.

#include <QDialog>
#include <memory>

namespace kep {
class frmMsgBox;
}

namespace kepqt {

std::unique_ptr<QDialog> MakeMsgBoxDialog(kep::frmMsgBox& box, QWidget* parent = nullptr);

// Registers the dialog with the desktop under the form's name "frmMsgBox".
void RegisterMsgBoxDialog();

}  // namespace kepqt

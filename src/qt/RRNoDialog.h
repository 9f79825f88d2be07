#pragma once
// The receipt-number dialog on screen: a fixed dialog titled "Kep" with no
// minimise or maximise button, centred on its owner, the label at the top
// left, the box of 15 digits beside it and "Prepare Correction Statement"
// below; "Import More Files" stays hidden. Closing it runs the form's unload
// rule, which may keep it open.

#include <QDialog>
#include <memory>

namespace kep {
class frmRRNo;
}

namespace kepqt {

std::unique_ptr<QDialog> MakeRRNoDialog(kep::frmRRNo& form, QWidget* parent = nullptr);

// Registers it with the desktop under the form's name.
void RegisterRRNoDialog();

}  // namespace kepqt

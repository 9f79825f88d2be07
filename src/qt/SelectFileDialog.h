#pragma once
// The "Select Path" dialog on screen: a fixed dialog, centred on the main
// window, with the bold frame holding the three read-only path boxes and
// their Browse buttons, and Validate and Exit below. The boxes are laid out
// at the places the form gives (in twips, 15 to a pixel), scaled with the
// font. Each Browse opens the desktop's file dialog through the form.

#include <QDialog>
#include <memory>

namespace kep {
class frmSelectFile;
}

namespace kepqt {

std::unique_ptr<QDialog> MakeSelectFileDialog(kep::frmSelectFile& form, QWidget* parent = nullptr);

// Registers it with the desktop under the form's name.
void RegisterSelectFileDialog();

}  // namespace kepqt

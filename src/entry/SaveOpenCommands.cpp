// The Save and Open commands. Saving and opening working files come in full
// with the working-file subsystem; until then Save asks for the path, tells a
// cancelled dialog apart and reports that nothing was saved, and Open does
// nothing.

#include <exception>

#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "window/Subsystems.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

void OnSave(frmKep& form) {
  KepState& s = form.state;
  try {
    s.gblnSaveFailed = false;
    s.gstrFilePath.clear();
    if (!basGlobalFunctions::funShowSaveDialog(form, form.CDlgfileImport, s.gstrFilePath)) {
      s.gblnSaveFailed = true;
      form.desktop().MsgBox("Path not found", forms::MsgButtons::OkOnly, forms::MsgIcon::Information, kTitle);
      return;
    }
    // A cancelled dialog leaves the path empty and saves nothing.
    if (s.gstrFilePath.empty()) {
      s.gblnSaveCancelled = true;
      return;
    }
    // Working files cannot be written yet: say so rather than let the caller
    // (the exit question among them) believe the statement was kept.
    s.gblnSaveFailed = true;
    form.desktop().MsgBox("Saving a statement in progress is not available in this version", forms::MsgButtons::OkOnly,
                          forms::MsgIcon::Critical, kTitle);
  } catch (const std::exception& e) {
    s.gblnSaveFailed = true;
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachSaveOpen(frmKep& form) {
  form.cmdSave.Click.Connect([&form] { OnSave(form); });
  form.cmdOpen.Click.Connect([] {});
}

}  // namespace kep::entry

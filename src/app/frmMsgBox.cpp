/*
 * Builds a modal box on the owner's desktop with the title, a message label and an OK button;
 * ShowConfirmationBox shows it.
 */
#include "app/frmMsgBox.h"

#include "app/frmKep.h"

namespace kep {

frmMsgBox::frmMsgBox(frmKep& owner) : forms::Form("frmMsgBox", owner.desktop()), owner_(owner) {
  SetCaption(kTitle);
  Register(lblMessage);
  Register(OKButton);
  OKButton.SetCaption("OK");
}

void ShowConfirmationBox(frmKep& form) {
  frmMsgBox box(form);
  box.ShowModal();
}

}  // namespace kep

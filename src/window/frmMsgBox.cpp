#include "window/frmMsgBox.h"

#include "window/frmKep.h"

namespace kep {

frmMsgBox::frmMsgBox(frmKep& owner) : forms::Form("frmMsgBox", owner.desktop()), owner_(owner) {
  SetCaption(kTitle);
  Register(lblMessage);
  Register(OKButton);
  OKButton.SetCaption("OK");

  Load.Connect([this] {
    owner_.state.gblnMsgBoxOK = false;
    lblMessage.SetCaption(owner_.state.gstrMsgBoxText);
  });
  OKButton.Click.Connect([this] {
    owner_.state.gblnMsgBoxOK = true;
    Unload();
  });
  QueryUnload.Connect([this](bool&) { owner_.state.gstrMsgBoxText.clear(); });
}

void ShowConfirmationBox(frmKep& form) {
  frmMsgBox box(form);
  box.Load.Raise();
  box.ShowModal();
  // Hidden rather than closed: it is unloaded now, as it goes away.
  box.Unload();
}

}  // namespace kep

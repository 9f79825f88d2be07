#include "window/frmMsgBox.h"

#include <utility>

#include "window/frmKep.h"

namespace kep {

frmMsgBox::frmMsgBox(frmKep& owner, std::string message)
    : forms::Form("frmMsgBox", owner.desktop()), message_(std::move(message)) {
  SetCaption(kTitle);
  Register(lblMessage);
  Register(OKButton);
  OKButton.SetCaption("OK");

  Load.Connect([this] {
    confirmed_ = false;
    lblMessage.SetCaption(message_);
  });
  OKButton.Click.Connect([this] {
    confirmed_ = true;
    Unload();
  });
}

bool ShowConfirmationBox(frmKep& form, const std::string& message) {
  frmMsgBox box(form, message);
  box.Load.Raise();
  box.ShowModal();
  // Hidden rather than closed: it is unloaded now, as it goes away.
  box.Unload();
  return box.Confirmed();
}

}  // namespace kep

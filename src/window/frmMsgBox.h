#pragma once
// The confirmation box: a fixed dialog titled "Kep" with one centred message
// and one "OK" button. The caller gives the message and takes the answer:
// true only when OK was pressed; closing the box otherwise declines.

#include <string>

#include "forms/Controls.h"
#include "forms/Form.h"

namespace kep {

class frmKep;

class frmMsgBox : public forms::Form {
 public:
  frmMsgBox(frmKep& owner, std::string message);

  forms::Label lblMessage{"lblMessage"};
  forms::CommandButton OKButton{"OKButton"};

  // OK was pressed since the box loaded.
  bool Confirmed() const { return confirmed_; }

 private:
  std::string message_;
  bool confirmed_ = false;
};

// Loads the confirmation box with `message`, shows it modally and unloads it
// once it is hidden or closed; true when the user pressed OK.
bool ShowConfirmationBox(frmKep& form, const std::string& message);

}  // namespace kep

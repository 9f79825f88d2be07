#pragma once
// The confirmation box: a fixed dialog titled "Kep" with one centred message
// and one "OK" button. The caller puts the message into the state's
// gstrMsgBoxText, shows the box modally and reads gblnMsgBoxOK afterwards
// (true only when OK was pressed; closing the box otherwise declines). However
// the box closes, it empties gstrMsgBoxText.

#include "forms/Controls.h"
#include "forms/Form.h"

namespace kep {

class frmKep;

class frmMsgBox : public forms::Form {
 public:
  explicit frmMsgBox(frmKep& owner);

  forms::Label lblMessage{"lblMessage"};
  forms::CommandButton OKButton{"OKButton"};

 private:
  frmKep& owner_;
};

// Loads the confirmation box with the state's gstrMsgBoxText, shows it
// modally and unloads it once it is hidden or closed.
void ShowConfirmationBox(frmKep& form);

}  // namespace kep

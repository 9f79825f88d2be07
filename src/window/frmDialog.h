#pragma once
// The two small dialogs through which every row command asks for its number:
// Add Rows (frmDialog, how many rows to append) and Delete Row (frmDialogDel,
// which record to delete). Each shows a label, a box of at most 5 characters
// and OK and Cancel. The box takes digits, Backspace and the full stop; Enter
// presses OK; any other key is refused by the digits-only filter.
//
// Each dialog holds its result, which its Show function returns: 0 from the
// moment the dialog loads, the typed number once OK accepts it ("" reads as 0,
// "2.5" as 2.5), 0 again on Cancel. Closing the dialog by its window's close
// box leaves the 0 of the load. An entry that does not form a number ("1.2."
// or pasted text) is refused with the error box and the dialog stays open.

#include "forms/Controls.h"
#include "forms/Form.h"

namespace kep {

class frmKep;

class frmDialog : public forms::Form {
 public:
  explicit frmDialog(frmKep& owner);

  forms::Label Label1{"Label1"};
  forms::TextBox txtRows{"txtRows"};
  forms::CommandButton OKButton{"OKButton"};
  forms::CommandButton CancelButton{"CancelButton"};

  // The number OK accepted; 0 before it and after Cancel.
  double Result() const { return result_; }

 private:
  frmKep& owner_;
  double result_ = 0;
};

class frmDialogDel : public forms::Form {
 public:
  explicit frmDialogDel(frmKep& owner);

  forms::Label Label1{"Label1"};
  forms::TextBox txtRows{"txtRows"};
  forms::CommandButton cmdOk{"cmdOk"};
  forms::CommandButton cmdCancel{"cmdCancel"};

  // The number OK accepted; 0 before it and after Cancel.
  double Result() const { return result_; }

 private:
  frmKep& owner_;
  double result_ = 0;
};

// Load, show modally and return the result once the dialog is gone.
double ShowAddRowsDialog(frmKep& form);
double ShowDeleteRowDialog(frmKep& form);

// The number a row dialog's box holds: the text with "0" put in front, read
// as a decimal number. Throws a type-mismatch error when it is not one.
double RowDialogNumber(const std::string& text);

}  // namespace kep

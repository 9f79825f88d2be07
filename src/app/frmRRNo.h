#pragma once
// The receipt-number dialog of an imported validated statement: it asks for
// the 15-digit provisional receipt (token) number of the imported file, tests
// it and makes it the receipt number of the correction to be prepared
// (gstrOrgRRNo for the first file imported since the counts were reset,
// gstrPrevRRNo always). Closing it without an accepted number discards the
// import, after asking.

#include <string>

#include "entry/ReceiptNumber.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace kep {

class frmKep;

class frmRRNo : public forms::Form {
 public:
  explicit frmRRNo(frmKep& owner);

  forms::Label Label1{"Label1"};
  forms::TextBox txtRRNo{"txtRRNo"};
  forms::CommandButton cm{"cm"};
  // Never shown.
  forms::CommandButton cmdContinueImport{"cmdContinueImport"};

  // A number passed its tests and was stored: the dialog closes without
  // asking.
  bool Accepted() const { return accepted_; }

 private:
  frmKep& owner_;
  bool accepted_ = false;
};

// Loads the dialog and shows it modally; returns once it has closed, true
// when a number was accepted.
bool ShowReceiptNumberDialog(frmKep& form);

}  // namespace kep

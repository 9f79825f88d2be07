#pragma once
// The particulars' shared locking and list routines that the main window, the
// start screen and the statement resets call.

#include <initializer_list>
#include <string>

namespace forms {
class Control;
}

namespace kep {

class frmKep;

// Disables each given text box or combo box, greys it and empties it (a text
// box loses its text, a combo box its choice). Other kinds of control are
// skipped.
void prcDisableControls(frmKep& form, std::initializer_list<forms::Control*> controls);

// Shows the particulars scroll bar, with its range 0 to 32, while the Form tab
// is current and hides it on every other tab. Its value and the frames stay.
void funEnableDisableVScroll(frmKep& form);

// Rebuilds the deductor category list for the class letter of a consolidated
// statement: "C" the two governments, "O" the fourteen others, anything else
// every category; "Select" is chosen first, running the list's own rule.
void metadditemsforcons(frmKep& form, const std::string& DedValPassed);

}  // namespace kep

namespace kep::basGlobalFunctions {

// Unlocks the deductor and responsible-person fields of a regular statement.
// Enabled state, colour and content stay as they are.
void prcUnlockDeductorFields(frmKep& form);
// Locks the same fields (and the receipt numbers, the year box, the 2013-14
// boxes) and disables the year and quarter lists, for a correction.
void prcLockDeductorFields(frmKep& form);

}  // namespace kep::basGlobalFunctions

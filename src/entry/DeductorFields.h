#pragma once
// The particulars' shared routines: opening and closing groups of fields, the
// category rules that other commands run, the category list of a
// consolidated statement and locking all particulars at once.

#include <initializer_list>
#include <string>

namespace forms {
class Control;
}

namespace kep {

class frmKep;

// Closes each given text box or combo box: disabled, greyed, a text box
// emptied, a combo box left with no entry chosen (which raises its Click).
// The lock state stays; other kinds of control are skipped. Errors reach the
// caller.
void prcDisableControls(frmKep& form, std::initializer_list<forms::Control*> controls);
// Opens each given text box or combo box: enabled, window background,
// unlocked, a combo box on its first entry ("Select"; raises its Click when
// that changes the choice). A text box keeps its text. Errors reach the caller.
void prcEnableControls(frmKep& form, std::initializer_list<forms::Control*> controls);

// Rebuilds the deductor category list for the class letter of a consolidated
// statement: "C" the two governments, "O" the fourteen others, anything else
// every category; "Select" is chosen first, running the list's own rule.
void metadditemsforcons(frmKep& form, const std::string& DedValPassed);

// The category rule of a correction: re-opens the six government fields, then
// closes those the chosen category has no use for. The category list's own
// handler runs it; the consolidated import runs it after setting the category.
void metEnableDisablecboDedTypeCorrection(frmKep& form);

// Kept for callers of the window's public interface; does nothing and gives "".
std::string funComboDedType(frmKep& form);

}  // namespace kep

namespace kep::basGlobalFunctions {

// Unlocks the 38 deductor, responsible-person and government fields, the
// category and update-details lists among them. Enabled state, colour and
// content stay as they are.
void prcUnlockDeductorFields(frmKep& form);
// Locks 48 particulars (the same fields but the update-details list, and also
// the receipt numbers as below, the year box and the eight 2013-14 boxes) and
// disables the year and quarter lists, for a correction. Colour and content
// stay.
void prcLockDeductorFields(frmKep& form);
// The receipt numbers of the original and the previous statement come from
// the imported file and stay locked, with the read-only grey. In a correction
// (the revised-return box reads "Yes") a box the file left empty is open
// instead, white, for the number the statement file needs: the user types it
// there, and it is checked as the receipt-number dialog checks its number.
void prcLockReceiptNumbers(frmKep& form);
// The particulars of a correction as its import leaves them, by the
// update-details choice: locked, or under "Other Deductor Details" open but
// for the TAN (the 2013-14 boxes too from that year on). A reopened
// correction ends with it, so that it locks as the imported one did.
void prcLockCorrectionParticulars(frmKep& form);

}  // namespace kep::basGlobalFunctions

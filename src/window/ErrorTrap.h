#pragma once
// The error trap at the end of a procedure: the one message it shows for an
// unexpected error, built from the error's number and description.

#include <exception>
#include <string>
#include <vector>

#include "forms/Desktop.h"

namespace kep {

class frmKep;

// Error number and description of any exception (runtime errors keep theirs;
// anything else is reported as an internal error).
long ErrorNumber(const std::exception& e);
std::string ErrorDescription(const std::exception& e);

// "MSG00000 : <number> : <description>", critical icon, title "Kep" unless given.
forms::MessageRequest TrapMessage(const std::exception& e, const std::string& prefix = "MSG00000 : ",
                                  const std::string& title = "Kep");
void ShowTrap(frmKep& form, const std::exception& e, const std::string& prefix = "MSG00000 : ",
              const std::string& title = "Kep");
// "<number>:<description>" with no prefix, as the small shared routines show it;
// also restores the default mouse pointer.
void ShowBareTrap(frmKep& form, const std::exception& e, const std::string& title = "Kep");

// A refusal or notice of the row commands: the text with OK only, the given
// icon and the title "Kep".
forms::MessageRequest Notice(const std::string& text, forms::MsgIcon icon);
void ShowMessage(frmKep& form, const std::string& text, forms::MsgIcon icon);

// Messages collected while a statement's lock is held, so that none of them
// keeps the lock while it waits for the user; shown in order once it is let go.
using Messages = std::vector<forms::MessageRequest>;
void ShowMessages(frmKep& form, const Messages& messages);

}  // namespace kep

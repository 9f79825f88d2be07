#pragma once
// The shared file dialog routines, the press of the Save command, the
// digits-only key filter and the character-class test.

#include <cstdint>
#include <string>

#include "forms/CommonDialog.h"

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// Shows the Open dialog; fileName comes back as chosen (unchanged on Cancel).
// True when it names an existing file.
bool funShowOpenDialog(frmKep& form, forms::CommonDialog& dialog, std::string& fileName);
// Shows the Save As dialog; fileName comes back as chosen ("" after Cancel when
// the caller passed ""). True unless an error occurred.
bool funShowSaveDialog(frmKep& form, forms::CommonDialog& dialog, std::string& fileName);
// Runs the Save command as if its button were clicked, to its end.
void prcPressSave(frmKep& form);

// Lets the digits 0-9 through; any other key is refused with a message and
// replaced by 0.
void prcNumbersOnly(frmKep& form, std::int16_t& keyAscii);

// True when every character of text belongs to the class of mode (1 to 8; any
// other mode lets everything pass). Only ASCII characters can belong to a class.
bool funIsValidText(frmKep& form, const std::string& text, std::int16_t mode);

}  // namespace kep::basGlobalFunctions

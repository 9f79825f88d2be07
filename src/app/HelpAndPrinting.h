#pragma once
// The pieces that AttachHelpAndPrinting connects: the help button, the print
// button and the particulars' scroll bar.

#include <string>

#include "forms/Desktop.h"

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;

// Shows the particulars scroll bar, with its range 0 to 32, while the Form tab
// is current and hides it on every other tab. Its value and the frames stay.
void funEnableDisableVScroll(frmKep& form);
}

namespace kep::app {

// The help page's file name for the screen in hand: the common page while the
// start screen is showing, otherwise the page of the chosen form number; ""
// when the form number names no form.
std::string HelpPageName(const frmKep& form);

// Moves the particulars' three frames as VScroll1's value changes.
void AttachParticularsScroll(frmKep& form);
// The Print command.
void AttachPrinting(frmKep& form);

// A grid as a print job: its heading rows, then its selected block or, with
// none selected, all its data rows; hidden columns are left out.
forms::PrintJob GridPrintJob(const forms::Sheet& sheet, forms::Orientation orientation);

}  // namespace kep::app

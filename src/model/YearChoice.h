#pragma once
// The choice of the financial year in cboFinYr. Its Click handler runs on every
// change of the choice, by the user or from code, and applies the year rules
// in this order:
//
//   a year is chosen (any text but "" and "Select"):
//     0. a year the quarter rules refuse (a form other than 24Q, year still in
//        its first quarter) is turned away before anything else: the message
//        is shown and the choice goes back to the one before ("Select" when
//        there was none), so that nothing of the window changes;
//     1. the assessment year (and the six-digit year code gstrFinYear);
//     2. from 2010-11: the year flag, then the form's year-bound lists and
//        columns; before 2010-11: the same for the older years;
//     3. the quarter list, rebuilt only while a year is in use and the
//        statement does not come from a consolidated file;
//   no year: the year flag and code, then the quarter box back on "Select"
//   and disabled.

#include <string_view>

namespace kep {

class frmKep;

namespace model {

// The start year of a year text: the number its first four characters form
// ("2010-2011" gives 2010); 0 when they are not four digits.
int StartYearOf(std::string_view yearText);

// Connects cboFinYr's Click, GotFocus and LostFocus.
void AttachYearChoice(frmKep& form);

}  // namespace model

}  // namespace kep

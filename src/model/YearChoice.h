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
//     1. the assessment year;
//     2. the year flag gblnFinYearBefore2010, then by form: the reason lists
//        of column 26, the 24Q salary columns 80CCF/80CCG and employee
//        categories, the 27Q section and 27EQ collection lists; the mobile
//        number (from 2010-11); the 26Q deductee section list and column 27
//        of the 26Q, 27Q and 27EQ grids (from 2010-11);
//     3. the quarter list, rebuilt only while a year is in use and the
//        statement does not come from a consolidated file;
//     4. the particulars fields of 2013-14;
//   no year: the year flag and code, the 2013-14 fields closed, the reason
//   lists, the 24Q salary columns closed, the mobile number emptied, column 27
//   emptied and closed, and the quarter box back on "Select" and disabled. It
//   leaves the assessment year and the section lists as they are.
//
// A year change resets a code (section, collection, employee category,
// reason) only in the rows whose own value the new year's list lacks.

#include <string_view>

namespace kep {

class frmKep;

namespace model {

// The start year of a year text: the number its first four characters form
// ("2010-2011" gives 2010); 0 when they are not four digits.
int StartYearOf(std::string_view yearText);

// The financial year chosen now. cboFinYr is its one source: every rule that
// depends on the year reads it through these. (gstrFinYear is not it: that is
// the year the statement writers last put into a batch header, which the year
// choice and "BACK" leave alone.)
//
// Whether a year text names a year, that is neither "" nor "Select".
bool IsYear(std::string_view yearText);
// Whether a year is chosen in cboFinYr.
bool YearChosen(const frmKep& form);
// The start year of the year chosen now (2010 for 2010-2011); 0 with none.
int ChosenStartYear(const frmKep& form);

// Connects cboFinYr's Click, GotFocus and LostFocus.
void AttachYearChoice(frmKep& form);

}  // namespace model

}  // namespace kep

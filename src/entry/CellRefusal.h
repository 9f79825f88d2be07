#pragma once
// An entry that a grid column refuses as a whole when the edit ends (an
// amount past the column's range, a date that does not exist) is not dropped
// without a word: the cell keeps its earlier text and a message tells what the
// column takes, or that the date's day does not exist.

#include <string>
#include <string_view>

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
}

namespace kep::entry {

// The words of that message for the text `typed`: a date whose day does not
// exist is told so ("31/02/2014 is not a date: February 2014 has no day
// 31."); otherwise a date column's own tip where it has one (it gives the
// column's format), else what the column's kind takes.
std::string RefusalText(forms::Sheet& grid, int col, int row, std::string_view typed);

// Shows the message whenever the grid's kind refuses a typed entry.
void AttachCellRefusal(frmKep& form, forms::Sheet& grid);

}  // namespace kep::entry

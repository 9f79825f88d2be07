#pragma once
// An entry that a grid column refuses as a whole when the edit ends (an
// amount past the column's range, a date that does not exist) is not dropped
// without a word: the cell keeps its earlier text and a message tells what the
// column takes.

#include <string>

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
}

namespace kep::entry {

// The words of that message: a date column's own tip where it has one (it
// gives the column's format), else what the column's kind takes.
std::string RefusalText(forms::Sheet& grid, int col, int row);

// Shows the message whenever the grid's kind refuses a typed entry.
void AttachCellRefusal(frmKep& form, forms::Sheet& grid);

}  // namespace kep::entry

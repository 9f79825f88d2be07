#pragma once
// The year-dependent cells of one grid row. Some columns are entered only from
// a given financial year on (the challan fee from 2012-13; the minor head, the
// deductee section code, the lower-deduction certificate, the 27Q non-resident
// columns and the split salary and tax columns from 2013-14), others only
// before it. Each routine below opens the columns that belong to the year and
// closes (and clears or resets) those that do not, for the addressed row
// (Row()) of its grid, which the caller sets first; the caller also works out
// the flag from the start year. Values cleared by one run are not restored by
// a later run with the other flag.
//
// Alongside them, the small cell helpers the year rules share.

#include <string_view>

#include "forms/Sheet.h"

namespace kep {

class frmKep;

namespace model {

// Opens a cell (unlocked, white) or closes it (locked, grey).
void OpenCell(forms::Sheet& grid, int row, int col);
void CloseCell(forms::Sheet& grid, int row, int col);
// Selects the first item of a list cell ("Select", or the empty item).
void ResetCell(forms::Sheet& grid, int row, int col);
// Whether an item list (items separated by Tab) offers `item`.
bool ListOffers(std::string_view list, std::string_view item);

// Switches a grid's redraw off for a bulk pass and puts it back as it was when
// the pass ends, however it ends.
class RedrawOff {
 public:
  explicit RedrawOff(forms::Sheet& grid) : grid_(grid), was_(grid.Redraw()) { grid_.SetRedraw(false); }
  ~RedrawOff() { grid_.SetRedraw(was_); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  forms::Sheet& grid_;
  bool was_;
};

}  // namespace model

namespace basGlobalFunctions {

// sprChallan, flag: start year 2012 or later. Column 8 (fee) opens; closed it
// stays white but locked and is emptied, unless the statement comes from a
// consolidated file (then the imported fee stays).
void prcEnableChallanFee(frmKep& form, bool flag);

// sprChallan, flag: start year 2013 or later; bookEntry: the row's book-entry
// text. True: column 22 (minor head) opens unless bookEntry is "Yes" (then it
// closes, keeping its text);
// columns 3 (section) and 12 (cheque) are reset/emptied and closed. False:
// columns 3 and 12 open with their values; column 22 is reset and closed.
void prcEnableChallanMinorHead(frmKep& form, bool flag, std::string_view bookEntry);

// The deductee grids, flag: start year 2013 or later. True opens the section
// code and the certificate number (27Q also rate basis, nature of remittance,
// 15CA acknowledgement and country) and, except for 24Q, closes and clears the
// book-entry column; False does the reverse, clearing the certificate (27Q:
// also the acknowledgement, and resetting the three lists) while the section
// code keeps its value. 27Q False also opens the grossing-up column.
void prcEnableFields24Q(frmKep& form, bool flag);
void prcEnableFields26Q(frmKep& form, bool flag);
void prcEnableFields27Q(frmKep& form, bool flag);
void prcEnableFields27EQ(frmKep& form, bool flag);

// sprSalary, flag: start year 2013 or later. True opens the split salary and
// tax columns (8, 9, 28, 29) and the higher-rate column 32 and closes the
// totals 10 and 30; False opens the totals and closes the others, emptying
// 8, 9, 28, 29 and resetting 32.
void prcEnableFieldsSalary(frmKep& form, bool flag);

}  // namespace basGlobalFunctions

}  // namespace kep

#pragma once
// How wide the grids' columns start, so that each shows its whole value: a
// date, an amount, a PAN, the start of a name. Widths are in characters of
// the grid's font, one character being the width of the digit 0, as the
// grid's default width of 8.43 is; the headings wrap within them.

#include "model/Headings.h"

namespace forms {
class Sheet;
}

namespace kep::model {

// Widens the columns of each grid whose values would not fit the width they
// have; a wider column keeps its width.
void ApplyChallanColumnWidths(forms::Sheet& grid);
void ApplyDeducteeColumnWidths(forms::Sheet& grid, FormKind kind);
void ApplySalaryColumnWidths(forms::Sheet& grid);

}  // namespace kep::model

#pragma once
// What the user may type into each column of the grids, and the columns the
// grids keep as sums of others.

#include "model/Headings.h"

namespace forms {
class Sheet;
}

namespace kep::model {

// The challan grid: amounts with two decimals, digit-only bank code, cheque
// and voucher numbers, dates from 01/01/1900 to 31/12/2100, and column 11 kept
// as the total of the tax, surcharge, cess, interest, fee and other amounts.
void ApplyChallanColumnKinds(forms::Sheet& grid);

// The salary grid: amounts (signed where a column may fall below 0), dates,
// the serial, PAN and name, and the formula columns 13, 14, 16, 21, 22, 27
// and 31 kept from the columns they read.
void ApplySalaryColumnKinds(forms::Sheet& grid);

// The deductee grid of a form: the serial, the dates from 01/01/1990 to
// 31/12/2100, signed amounts (column 21 of the forms other than 24Q, a
// shorter range), rates with four decimals, the name and the codes by their
// length (the deductee grid's Change refuses what a code does not take, with
// a message), and column 21 kept as the sum of columns 18 to 20.
void ApplyDeducteeColumnKinds(forms::Sheet& grid, FormKind kind);

}  // namespace kep::model

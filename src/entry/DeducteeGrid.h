#pragma once
// The events of the four deductee grids (Annexure I), one set of handlers
// for all four forms, driven by the per-form tables of DeducteeGridForms.h:
//
// - a challan serial chosen or typed in column 1 fills the row from that
//   challan; a blank serial is refused;
// - in a correction, the update mode chosen in column 2 decides which cells
//   of the row stay open, with the once-only PAN update and the numbering of
//   added rows;
// - rows of Forms 24Q, 26Q and 27Q deducted at a higher rate keep their
//   other columns locked, and a click on such a cell says why;
// - from 2013-14 a new section of a 26Q or 27Q row rebuilds its reason list;
// - names and codes refuse a caret, control characters and (codes) anything
//   but letters and digits; the column tips.
//
// A correction statement is one whose revised-return box does not read "No".
// No exception leaves a handler: an unexpected error ends it with the error
// box.

#include <string>

namespace kep {
class frmKep;
}

namespace kep::entry {

struct DeducteeGridForm;

// The tip of a column of the form's grid, as the grid's TextTipFetch hands
// it over: sets tipText and showTip for the columns that have a tip of their
// own (and, in Form 24Q, switches it off on the others); leaves both
// untouched elsewhere.
void DeducteeColumnTip(const DeducteeGridForm& f, int col, std::string& tipText, bool& showTip);

}  // namespace kep::entry

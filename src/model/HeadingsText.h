#pragma once
// Building blocks of the heading tables: runs of blanks are written by count
// and the amount headings end in a back-quote, so that a table reads like the
// heading it gives and every blank is counted, not eyeballed.

#include <string>
#include <utility>

#include "model/Headings.h"

namespace kep::model::headings_text {

// A run of n blanks.
inline std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The back-quote that ends amount headings (the rupee sign in the heading font).
inline constexpr char kBq = '`';

// A design-layout column: all three heading cells given (blank = empty).
inline HeadingCells Design(int col, std::string heading, std::string note = "", std::string number = "") {
  return HeadingCells{col, std::move(heading), std::move(note), std::move(number)};
}

}  // namespace kep::model::headings_text

namespace kep::model::detail {

// What each form's routine writes into its own deductee grid (one file per form).
GridHeadings Annexure24QFormHeadings();
GridHeadings Annexure26QFormHeadings();
GridHeadings Annexure27QFormHeadings();
GridHeadings Annexure27EQFormHeadings();

}  // namespace kep::model::detail

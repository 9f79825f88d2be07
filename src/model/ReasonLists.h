#pragma once
// The reason (remarks) lists of deductee column 26: which reasons a row may
// give for a lower, higher or missing deduction, by form, financial year and,
// for Form 26Q, section. Every list begins with a Tab: its first item is the
// empty one (no reason).
//
// Two users: the year choice, which gives the column the year's list and
// resets reasons the new list lacks, and the Form 26Q import, which gives each
// imported row its list just before it writes the row's remark.

#include <optional>
#include <string>
#include <string_view>

#include "model/Headings.h"

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace model {

// The short reason lists of the years before 2010-11 (Form 26Q words its B
// for forms 15G/15H), and the list of Forms 24Q and 27Q from 2010-11 on.
inline constexpr const char* kListAB = "\tA\tB";
inline constexpr const char* kListABC = "\tA\tB\tC";
inline constexpr const char* kList26QBefore2010 = "\tA\tB - In case of 15G/15H";

// The year is a start year (2010 for 2010-11); 0 stands for no year.

// The list the year choice gives Form `form` (for 26Q, a row of `section`).
// None for Form 27EQ before 2010 or with no year: its list then stays.
std::optional<std::string> YearReasonList(FormKind form, int startYear, std::string_view section);

// The list the Form 26Q import gives a row of `section`.
std::string ImportReasonList26Q(int startYear, std::string_view section);

// The year choice's reason step for the form in cboform. The column gets the
// year's list; a data row's reason is reset to the empty item only when the
// row's own new list lacks it. Rows 0-2 are never written. From 2010 on each
// Form 26Q row gets the list of its own section (column 6); the column keeps
// the list of the section last chosen on the challan grid for rows added
// later.
void ApplyReasonColumn(frmKep& form, int startYear);

}  // namespace model

namespace basForm26Q {

// Gives row `sprRow` of `sprGrid` (column 26) the import list for the section
// in its column `sprCol` and the year in cboFinYr. Leaves the grid's addressed
// cell on column 26 of that row.
void prcSetImportRemarkList26Q(frmKep& form, double sprRow, double sprCol, forms::Sheet& sprGrid);

}  // namespace basForm26Q

// One deductee row's reason cell (column `remarkCol` of row `row`): the list
// its form, year and section allow, with a chosen reason the list no longer
// fits reset to the empty first item. The section is the row's own column 6
// from 2013-14 on; before that it is the challan's, read from the challan
// grid: prcSetRemarkList26Q takes the text of sprChallan's addressed cell (the
// caller addresses column 3 of the row's challan), prcSetRemarkList27Q
// addresses column 3 of sprChallan's addressed row itself. Called with a year
// chosen.
namespace basGlobalFunctions {

void prcSetRemarkList24Q(frmKep& form, int remarkCol, long row);
void prcSetRemarkList26Q(frmKep& form, int remarkCol, long row);
void prcSetRemarkList27Q(frmKep& form, int remarkCol, long row);

}  // namespace basGlobalFunctions

}  // namespace kep

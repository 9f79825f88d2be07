#pragma once
// The section code lists (Form 27EQ: collection codes) that depend on the
// financial year, and what the year choice does with them. Form 24Q has no
// year-bound code, and the 26Q challan list stays as the form choice set it;
// of Form 26Q only the deductee list follows the year.
//
// Every list starts with "Select"; resetting a cell selects it. A year change
// resets a cell only when the new year's list lacks the cell's own code, and
// never in a correction; other cells keep their text even where the list no
// longer offers it.

#include <span>
#include <string>
#include <string_view>

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

namespace model {

// The year is a start year (2010 for 2010-11); 0 stands for no year and reads
// as the oldest lists.

// Challan column 3 and deductee column 6 of Form 27Q: 4LB from 2011, 4LC from
// 2012, 4LD from 2013.
std::string SectionList27Q(int startYear);
// Challan column 3 and deductee column 6 of Form 27EQ: J and K from 2012.
std::string CollectionList27EQ(int startYear);
// Deductee column 6 of Form 26Q: 94I until 2012 only.
std::string DeducteeSectionList26Q(int startYear);

// Selects the first item of column `col` in every data row whose text is one
// of `codes` and which `newList` does not offer. Returns the number of cells
// reset.
int ResetCodesTheListLacks(forms::Sheet& grid, int col, std::span<const std::string_view> codes,
                           std::string_view newList);

// The year choice's Form 27Q step for a year from 2010 on: outside a
// correction, the challan and deductee cells holding 4LB, 4LC or 4LD that the
// year does not offer are reset; then both columns get the year's list.
// Before 2010 the lists alone change.
void ApplySectionLists27Q(frmKep& form, int startYear);
// The Form 27EQ step: both columns get the year's list; no cell is reset.
void ApplyCollectionLists27EQ(frmKep& form, int startYear);
// The Form 26Q step: deductee column 6 gets the year's list.
void ApplyDeducteeSectionList26Q(frmKep& form, int startYear);
// Form 26Q from 2010 on: whether the year choice resets a deductee section
// 94I, row by row as it opens column 27. Only from the year whose list no
// longer offers 94I (2013), and never in a correction.
bool Resets94I(const frmKep& form, int startYear);

}  // namespace model

}  // namespace kep

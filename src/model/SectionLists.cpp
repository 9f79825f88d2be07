/*
 * Builds the year-bound code lists as Tab-separated item strings and gives each one to a whole
 * column of the challan and deductee grids. ResetCodesTheListLacks does the row work: it scans one
 * column and selects the first item wherever a cell holds a code the new list drops.
 * ApplySectionLists27Q runs those resets before the columns receive the list, and skips them when
 * the statement mode equals kCorrection.
 */
#include "model/SectionLists.h"

#include "model/ComboList.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/YearCells.h"

namespace kep::model {

namespace {

constexpr int kCorrection = 2;

// The Form 27Q codes that only later years offer.
constexpr std::string_view kYearBoundCodes27Q[] = {"4LD", "4LB", "4LC"};

// True only when gintStatementMode equals kCorrection; ApplySectionLists27Q and Resets94I then
// reset nothing.
bool InCorrection(const frmKep& form) { return form.state.statement.gintStatementMode == kCorrection; }

}  // namespace

// Codes accumulate by year: 2011 gives the base list plus 4LB, 2013 adds 4LB, 4LC and 4LD, and 0
// or 2010 gives the base list alone.
std::string SectionList27Q(int startYear) {
  std::string list = ComboList({"Select", "94E", "96A", "96B", "96C", "96D", "195"});
  if (startYear >= 2011) list += "\t4LB";
  if (startYear >= 2012) list += "\t4LC";
  if (startYear >= 2013) list += "\t4LD";
  return list;
}

std::string CollectionList27EQ(int startYear) {
  std::string list = ComboList({"Select", "A", "B", "C", "D", "E", "F", "G", "H", "I"});
  if (startYear >= 2012) list += "\tJ\tK";
  return list;
}

// For 2012 the list runs 94H, 94I, 94J; from 2013 on, 94H is followed directly by 94J.
std::string DeducteeSectionList26Q(int startYear) {
  const bool with94I = startYear < 2013;
  std::string list = ComboList({"Select", "193", "94A", "94B", "94C", "94D", "94F", "94G", "94H"});
  if (with94I) list += "\t94I";
  list += '\t';
  list += ComboList({"94J", "94L", "4BB", "4EE", "194", "4IA", "4IB"});
  return list;
}

int ResetCodesTheListLacks(forms::Sheet& grid, int col, std::span<const std::string_view> codes,
                           std::string_view newList) {
  // Only the codes the new list lacks can be reset at all.
  std::vector<std::string_view> withdrawn;
  for (std::string_view code : codes)
    if (!ListOffers(newList, code)) withdrawn.push_back(code);
  if (withdrawn.empty()) return 0;

  RedrawOff quiet(grid);
  int reset = 0;
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    const std::string_view text = grid.TextView(r, col);
    // A cell is reset only when its whole text exactly equals one of the withdrawn codes.
    if (std::find(withdrawn.begin(), withdrawn.end(), text) == withdrawn.end()) continue;
    ResetCell(grid, r, col);
    ++reset;
  }
  return reset;
}

void ApplySectionLists27Q(frmKep& form, int startYear) {
  const std::string list = SectionList27Q(startYear);
  // In year 2011 outside a correction, cells holding 4LC or 4LD are reset and cells holding 4LB
  // are kept.
  if (startYear >= 2010 && !InCorrection(form)) {
    ResetCodesTheListLacks(form.sprChallan, col::challan::ChallanSectionCode, kYearBoundCodes27Q, list);
    ResetCodesTheListLacks(form.sprAnnexure27Q, col::ann27q::SectionCode, kYearBoundCodes27Q, list);
  }
  form.sprChallan.SetColumnComboList(col::challan::ChallanSectionCode, list);
  form.sprAnnexure27Q.SetColumnComboList(col::ann27q::SectionCode, list);
}

void ApplyCollectionLists27EQ(frmKep& form, int startYear) {
  const std::string list = CollectionList27EQ(startYear);
  form.sprChallan.SetColumnComboList(col::challan::ChallanSectionCode, list);
  form.sprAnnexure27EQ.SetColumnComboList(col::ann27eq::SectionCode, list);
}

void ApplyDeducteeSectionList26Q(frmKep& form, int startYear) {
  form.sprAnnexure26Q.SetColumnComboList(col::ann26q::SectionCode, DeducteeSectionList26Q(startYear));
}

bool Resets94I(const frmKep& form, int startYear) {
  // Year 2012 gives false; 2013 or later gives true outside a correction, because only those lists
  // drop 94I.
  return !InCorrection(form) && !ListOffers(DeducteeSectionList26Q(startYear), "94I");
}

}  // namespace kep::model

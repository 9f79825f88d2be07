#include "model/ReasonLists.h"

#include <span>

#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/SectionLists.h"
#include "model/YearChoice.h"
#include "model/YearCells.h"

namespace kep {

namespace model {

namespace {

constexpr int kReasonCol = col::deductee::ReasonCode;
constexpr int kSectionCol = col::deductee::SectionCode;


// The codes that a Form 26Q list from 2010 on may offer beyond the first two;
// a row is judged by these against its own new list.
constexpr std::string_view kCodes26Q[] = {"C", "Y", "T", "S"};
// The codes the older Form 24Q and 27Q lists lack (with no year, 24Q also
// clears the 26Q-only codes that an import may have left).
constexpr std::string_view kCodeC[] = {"C"};
constexpr std::string_view kCodesNoYear24Q[] = {"T", "Y", "C"};

std::string List26QFrom2010(int startYear, std::string_view section) {
  std::string list = kList26QBefore2010;
  list += "\tC";
  if (section == "94F") return list;
  if (section == "94C") return list + "\tY\tT";
  if (section == "94J" && startYear >= 2012) return list + "\tY\tS";
  return list + "\tY";
}

// Form 26Q from 2010 on: each data row gets the list of its own section and
// loses a reason that list lacks.
void ApplyRowLists26Q(forms::Sheet& grid, int startYear) {
  RedrawOff quiet(grid);
  for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r) {
    const std::string list = List26QFrom2010(startYear, grid.TextView(r, kSectionCol));
    if (grid.ComboList(r, kReasonCol) != list) grid.SetComboList(r, kReasonCol, list);
    const std::string_view reason = grid.TextView(r, kReasonCol);
    for (std::string_view code : kCodes26Q) {
      if (reason != code) continue;
      if (!ListOffers(list, reason)) ResetCell(grid, r, kReasonCol);
      break;
    }
  }
}

// Resets the reasons `codes` that `list` lacks, then gives the whole column
// `list`.
void ResetThenSetColumn(forms::Sheet& grid, std::span<const std::string_view> codes, const std::string& list) {
  ResetCodesTheListLacks(grid, kReasonCol, codes, list);
  grid.SetColumnComboList(kReasonCol, list);
}

}  // namespace

std::optional<std::string> YearReasonList(FormKind form, int startYear, std::string_view section) {
  const bool from2010 = startYear >= 2010;
  switch (form) {
    case FormKind::F24Q:
    case FormKind::F27Q:
      return from2010 ? kListABC : kListAB;
    case FormKind::F27EQ:
      if (from2010) return kListAB;
      return std::nullopt;
    case FormKind::F26Q:
      return from2010 ? List26QFrom2010(startYear, section) : kList26QBefore2010;
  }
  return std::nullopt;
}

std::string ImportReasonList26Q(int startYear, std::string_view section) {
  std::string list = kList26QBefore2010;
  if (startYear < 2010) return list;
  list += "\tC";
  if (section == "94F") return list;
  if (section == "94C") return list + "\tY\tT";
  return list + "\tY\tS";
}

void ApplyReasonColumn(frmKep& form, int startYear) {
  const std::optional<FormKind> kind = FormKindOf(form.cboform.Text());
  if (!kind) return;
  forms::Sheet* grid = form.AnnexureOf(form.cboform.Text());
  const bool noYear = startYear == 0;
  const std::optional<std::string> list = YearReasonList(*kind, startYear, form.state.grids.gstrSection26Q);
  if (!list) return;

  switch (*kind) {
    case FormKind::F24Q:
      if (startYear >= 2010) {
        grid->SetColumnComboList(kReasonCol, *list);
      } else if (noYear) {
        ResetThenSetColumn(*grid, kCodesNoYear24Q, *list);
      } else {
        ResetThenSetColumn(*grid, kCodeC, *list);
      }
      break;
    case FormKind::F27Q:
      if (startYear >= 2010) {
        grid->SetColumnComboList(kReasonCol, *list);
      } else {
        ResetThenSetColumn(*grid, kCodeC, *list);
      }
      break;
    case FormKind::F27EQ:
      grid->SetColumnComboList(kReasonCol, *list);
      break;
    case FormKind::F26Q:
      if (startYear >= 2010) {
        grid->SetColumnComboList(kReasonCol, *list);
        ApplyRowLists26Q(*grid, startYear);
      } else {
        ResetThenSetColumn(*grid, kCodes26Q, *list);
      }
      break;
  }
}

}  // namespace model

namespace basForm26Q {

void prcSetImportRemarkList26Q(frmKep& form, double sprRow, double sprCol, forms::Sheet& sprGrid) {
  sprGrid.SetRow(static_cast<int>(sprRow));
  sprGrid.SetCol(static_cast<int>(sprCol));
  const int startYear = model::ChosenStartYear(form);
  const std::string section = startYear < 2010 ? std::string() : sprGrid.Text();
  sprGrid.SetCol(col::deductee::ReasonCode);
  sprGrid.SetComboList(model::ImportReasonList26Q(startYear, section));
}

}  // namespace basForm26Q

namespace basGlobalFunctions {

namespace {

constexpr const char* kList26QBase = "\tA\tB - In case of 15G/15H\tC";
constexpr const char* kListABCS = "\tA\tB\tC\tS";

bool NoSection(std::string_view section) { return section.empty() || section == "Select"; }

// Gives the addressed list cell `list` and puts the chosen position back
// (a position the new list lacks leaves the cell's text as it was).
void SetListKeepingPosition(forms::Sheet& grid, const std::string& list) {
  const int position = grid.ComboIndex();
  grid.SetComboList(list);
  if (position >= 0) grid.SetComboIndex(position);
}

}  // namespace

void prcSetRemarkList24Q(frmKep& form, int remarkCol, long row) {
  forms::Sheet& grid = form.sprAnnexure24Q;
  grid.SetPosition(static_cast<int>(row), remarkCol);
  SetListKeepingPosition(grid, model::kListABC);
}

void prcSetRemarkList26Q(frmKep& form, int remarkCol, long row) {
  forms::Sheet& grid = form.sprAnnexure26Q;
  const int r = static_cast<int>(row);
  const int startYear = model::ChosenStartYear(form);
  const std::string section = startYear >= 2013 ? grid.Text(r, col::deductee::SectionCode) : form.sprChallan.Text();
  grid.SetPosition(r, remarkCol);
  const std::string reason = grid.Text();
  // The grid keeps a cell's text through a change of its list, so the reason
  // is judged and reset once the new list is in place.
  std::string list = kList26QBase;
  bool reset = false;
  if (startYear >= 2013) {
    if (section == "94C") {
      list += "\tY\tT";
    } else if (section == "94F") {
      reset = reason == "T" || reason == "Y";
    } else if (section == "94J" || section == "197") {
      list += "\tY\tS";
    } else {
      reset = reason == "S" || reason == "T" || NoSection(section);
      list += "\tY";
    }
    list += "\tZ";
  } else {
    reset = reason == "Z";  // no list before 2013-14 offers Z
    if (section == "94C") {
      list += "\tY\tT";
    } else if (section == "94F") {
      reset = reset || reason == "T" || reason == "Y";
    } else if (section == "94J" && startYear == 2012) {
      list += "\tY\tS";
    } else {
      reset = reset || reason == "S" || reason == "T" || NoSection(section);
      list += "\tY";
    }
  }
  grid.SetComboList(list);
  if (reset) grid.SetComboIndex(0);
}

void prcSetRemarkList27Q(frmKep& form, int remarkCol, long row) {
  forms::Sheet& grid = form.sprAnnexure27Q;
  const int r = static_cast<int>(row);
  const std::string ownSection = grid.Text(r, col::deductee::SectionCode);
  grid.SetPosition(r, remarkCol);
  SetListKeepingPosition(grid, model::kListABC);
  const int startYear = model::ChosenStartYear(form);
  std::string section = ownSection;
  if (startYear < 2013) {
    form.sprChallan.SetCol(col::challan::ChallanSectionCode);
    section = form.sprChallan.Text();
  }
  // Reason S is for section 195, from 2012-13 on.
  if (section == "195" && startYear >= 2012) {
    SetListKeepingPosition(grid, kListABCS);
    return;
  }
  grid.SetComboList(model::kListABC);
  if (grid.Text() == "S" || NoSection(section)) grid.SetComboIndex(0);
}

}  // namespace basGlobalFunctions

}  // namespace kep

// Filling a deductee row from its challan. Both families copy the same
// columns in the same order; they differ in how the challan is found, in how
// a failure is reported and in some reason-list rules before 2013-14.
//
// Nothing is written until every value the fill needs has been read and
// checked, so a challan amount that is not a number leaves the row as it was.

#include "entry/DeducteeFromChallan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "forms/Amount.h"
#include "model/Columns.h"
#include "model/Headings.h"
#include "model/ReasonLists.h"
#include "model/YearCells.h"
#include "model/YearChoice.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

namespace {

using forms::Sheet;
namespace c = col::challan;
namespace d = col::deductee;

using model::FormKind;

enum class Family { ByRow, BySerial };

// The error a by-row member reports: a value that does not read as a number.
constexpr long kTypeMismatch = 13;
constexpr const char* kTypeMismatchText = "Type mismatch";

Sheet& GridOf(frmKep& form, FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      return form.sprAnnexure24Q;
    case FormKind::F26Q:
      return form.sprAnnexure26Q;
    case FormKind::F27Q:
      return form.sprAnnexure27Q;
    case FormKind::F27EQ:
      break;
  }
  return form.sprAnnexure27EQ;
}

// A challan amount cell read with "0" put in front, so that an empty cell
// counts as zero. None when the text is not an amount.
std::optional<std::int64_t> AmountOf(const Sheet& challans, int row, int col) {
  return forms::ParsePaise("0" + challans.Text(row, col));
}

// Empties a reason choice that reads one of `codes`.
void ResetIfOneOf(Sheet& grid, int row, std::initializer_list<std::string_view> codes) {
  const std::string_view reason = grid.TextView(row, d::ReasonCode);
  if (std::find(codes.begin(), codes.end(), reason) != codes.end()) model::ResetCell(grid, row, d::ReasonCode);
}

// Form 26Q before 2010-11, by row: the short list. For a section other than
// 94C the chosen position is put back when the short list has it and the
// choice was not emptied.
void ShortList26QByRow(Sheet& grid, int row, std::string_view section) {
  if (section == "94C") {
    ResetIfOneOf(grid, row, {"T", "C", "Y"});
    grid.SetComboList(row, d::ReasonCode, model::kList26QBefore2010);
    return;
  }
  const int position = grid.ComboIndex(row, d::ReasonCode);
  const std::string_view reason = grid.TextView(row, d::ReasonCode);
  const bool emptied = reason == "S" || reason == "T" || reason == "C" || reason == "Y";
  if (emptied) model::ResetCell(grid, row, d::ReasonCode);
  grid.SetComboList(row, d::ReasonCode, model::kList26QBefore2010);
  if (!emptied && position >= 0) grid.SetComboIndex(row, d::ReasonCode, position);
}

// Form 26Q from 2010-11 to 2012-13, by serial: the list of the challan's
// section.
void SectionList26QBySerial(Sheet& grid, int row, int startYear, std::string_view section) {
  std::string list = std::string(model::kList26QBefore2010) + "\tC";
  if (section == "94C") {
    list += "\tY\tT";
  } else if (section == "94F") {
    ResetIfOneOf(grid, row, {"T", "Y"});
  } else {
    ResetIfOneOf(grid, row, {"T"});
    list += startYear >= 2012 && section == "94J" ? "\tY\tS" : "\tY";
  }
  grid.SetComboList(row, d::ReasonCode, list);
}

void ReasonList26Q(frmKep& form, Family family, int row, int startYear, std::string_view section) {
  Sheet& grid = form.sprAnnexure26Q;
  if (family == Family::ByRow) {
    if (startYear >= 2010) {
      prcSetRemarkList26Q(form, d::ReasonCode, row);
    } else {
      ShortList26QByRow(grid, row, section);
    }
    return;
  }
  if (startYear >= 2010 && startYear < 2013) SectionList26QBySerial(grid, row, startYear, section);
}

// Forms 24Q and 27Q, after the amounts.
void ReasonListAfterAmounts(frmKep& form, FormKind kind, Family family, int row, int startYear) {
  if (kind == FormKind::F24Q) {
    if (startYear >= 2010) {
      prcSetRemarkList24Q(form, d::ReasonCode, row);
      return;
    }
    ResetIfOneOf(form.sprAnnexure24Q, row, {"C"});
    form.sprAnnexure24Q.SetComboList(row, d::ReasonCode, model::kListAB);
    return;
  }
  if (kind != FormKind::F27Q) return;
  if (startYear >= 2010) {
    prcSetRemarkList27Q(form, d::ReasonCode, row);
    return;
  }
  // Before 2010-11 the pass on entering Annexure I also empties an S.
  if (family == Family::ByRow) {
    ResetIfOneOf(form.sprAnnexure27Q, row, {"S", "C"});
  } else {
    ResetIfOneOf(form.sprAnnexure27Q, row, {"C"});
  }
  form.sprAnnexure27Q.SetComboList(row, d::ReasonCode, model::kListAB);
}

struct FillError {
  long number;
  const char* description;
};

// Fills row `row` of the form's grid from challan row `challanRow` (a data
// row of the challan grid). Leaves the deductee grid on `row` and the challan
// grid on `challanRow`.
std::optional<FillError> Fill(frmKep& form, FormKind kind, Family family, int row, int challanRow) {
  const int startYear = model::ChosenStartYear(form);
  Sheet& challans = form.sprChallan;
  const std::optional<std::int64_t> tds = AmountOf(challans, challanRow, c::TdsAmount);
  const std::optional<std::int64_t> surcharge = AmountOf(challans, challanRow, c::SurchargeAmount);
  const std::optional<std::int64_t> cess = AmountOf(challans, challanRow, c::CessAmount);
  if (startYear == 0 || !tds || !surcharge || !cess) return FillError{kTypeMismatch, kTypeMismatchText};

  Sheet& grid = GridOf(form, kind);
  grid.SetRow(row);
  challans.SetRow(challanRow);
  grid.SetText(row, d::BsrCode, challans.TextView(challanRow, c::BsrCode));
  grid.SetText(row, d::DateOfDeposit, challans.TextView(challanRow, c::DateOfDeposit));
  grid.SetText(row, d::TransferVoucherNo, challans.TextView(challanRow, c::TransferVoucherNo));
  const std::string section = challans.Text(challanRow, c::ChallanSectionCode);
  // From 2013-14 on column 6 holds the deductee's own section.
  if (startYear < 2013) grid.SetText(row, d::SectionCode, kind == FormKind::F24Q && section == "Select" ? "" : section);
  if (kind == FormKind::F26Q) {
    challans.SetCol(c::ChallanSectionCode);  // the 26Q reason list reads the challan's section here
    ReasonList26Q(form, family, row, startYear, section);
  }
  grid.SetText(row, d::TdsToAllocate, forms::FormatPaise(*tds + *surcharge + *cess));
  grid.SetText(row, d::InterestToAllocate, challans.TextView(challanRow, c::InterestAmount));
  // The fee is not allocated to deductees; the total still includes it.
  grid.SetText(row, d::OthersToAllocate, challans.TextView(challanRow, c::OtherAmount));
  grid.SetText(row, d::AllocationTotal, challans.TextView(challanRow, c::TotalTaxDeposited));
  ReasonListAfterAmounts(form, kind, family, row, startYear);
  grid.SetRow(row);
  return std::nullopt;
}

bool FillByRow(frmKep& form, FormKind kind, long deducteeRow, ChallanRow challan) {
  const Sheet& grid = GridOf(form, kind);
  const Sheet& challans = form.sprChallan;
  // A row the caller found no challan for is left as it is.
  if (deducteeRow < Sheet::kFirstDataRow || deducteeRow > grid.MaxRows()) return true;
  if (challan.row < Sheet::kFirstDataRow || challan.row > challans.MaxRows()) return true;
  const std::optional<FillError> error =
      Fill(form, kind, Family::ByRow, static_cast<int>(deducteeRow), static_cast<int>(challan.row));
  if (!error) return true;
  form.desktop().MsgBox("MSG00000 : " + std::to_string(error->number) + " : " + error->description,
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, " ");
  return false;
}

bool FillBySerial(frmKep& form, FormKind kind, const std::string& deducteeRow, const std::string& challanSerial) {
  const Sheet& grid = GridOf(form, kind);
  long row = 0;
  const char* end = deducteeRow.data() + deducteeRow.size();
  const auto [stop, ec] = std::from_chars(deducteeRow.data(), end, row);
  if (deducteeRow.empty() || ec != std::errc() || stop != end) return false;
  if (row < Sheet::kFirstDataRow || row > grid.MaxRows()) return false;
  // The last challan row that carries the serial, through the grid's index
  // of its serial column.
  const int challanRow = form.sprChallan.FindRows(c::ChallanSerialNo, challanSerial).last;
  if (challanRow == 0) return false;
  return !Fill(form, kind, Family::BySerial, static_cast<int>(row), challanRow);
}

}  // namespace

bool funFillDeducteeFromChallanRow24Q(frmKep& form, long deducteeRow, ChallanRow challan) {
  return FillByRow(form, FormKind::F24Q, deducteeRow, challan);
}
bool funFillDeducteeFromChallanRow26Q(frmKep& form, long deducteeRow, ChallanRow challan) {
  return FillByRow(form, FormKind::F26Q, deducteeRow, challan);
}
bool funFillDeducteeFromChallanRow27Q(frmKep& form, long deducteeRow, ChallanRow challan) {
  return FillByRow(form, FormKind::F27Q, deducteeRow, challan);
}
bool funFillDeducteeFromChallanRow27EQ(frmKep& form, long deducteeRow, ChallanRow challan) {
  return FillByRow(form, FormKind::F27EQ, deducteeRow, challan);
}

bool funFillDeducteeFromChallan24Q(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial) {
  return FillBySerial(form, FormKind::F24Q, deducteeRow, challanSerial);
}
bool funFillDeducteeFromChallan26Q(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial) {
  return FillBySerial(form, FormKind::F26Q, deducteeRow, challanSerial);
}
bool funFillDeducteeFromChallan27Q(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial) {
  return FillBySerial(form, FormKind::F27Q, deducteeRow, challanSerial);
}
bool funFillDeducteeFromChallan27EQ(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial) {
  return FillBySerial(form, FormKind::F27EQ, deducteeRow, challanSerial);
}

bool funFillDeducteeFromChallanAt(frmKep& form, model::FormKind kind, long deducteeRow, long challanRow) {
  const Sheet& grid = GridOf(form, kind);
  if (deducteeRow < Sheet::kFirstDataRow || deducteeRow > grid.MaxRows()) return false;
  if (challanRow < Sheet::kFirstDataRow || challanRow > form.sprChallan.MaxRows()) return false;
  return !Fill(form, kind, Family::BySerial, static_cast<int>(deducteeRow), static_cast<int>(challanRow));
}

}  // namespace kep::basGlobalFunctions

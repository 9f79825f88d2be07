// The field maps of the imported deductee, collectee and salary lines, drawn
// from the records' two-way tables, which the writer reads too.

#include <algorithm>
#include <vector>

#include "forms/Text.h"
#include "import/ImportFile.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "model/CountryCodes.h"

namespace kep::import {

namespace {

// The fields a form's table reads, in field order; the columns of one field
// go in one entry, in the table's order.
std::vector<FieldMapEntry> ReadMap(std::span<const writer::RecordField> table) {
  std::vector<const writer::RecordField*> rows;
  for (const writer::RecordField& r : table)
    if (r.consolidated != 0) rows.push_back(&r);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->consolidated < b->consolidated; });
  std::vector<FieldMapEntry> map;
  std::size_t used = 0;  // columns of the last entry
  for (const writer::RecordField* r : rows) {
    FieldMapEntry* e = map.empty() ? nullptr : &map.back();
    if (!e || e->field != r->consolidated || e->take != r->take || e->last != r->last || used == e->cols.size()) {
      map.push_back({r->consolidated, r->take, {}, r->last});
      e = &map.back();
      used = 0;
    }
    e->cols[used++] = r->column;
  }
  return map;
}

namespace c = col::challan;

constexpr FieldColumn kChallanAmounts[] = {{21, c::ChallanSectionCode}, {22, c::TdsAmount},
                                           {23, c::SurchargeAmount},    {24, c::CessAmount},
                                           {25, c::InterestAmount},     {26, c::OtherAmount}};

constexpr FieldColumn kChallanTotals[] = {{29, c::DeducteeDepositTotal}, {30, c::DeducteeCessTotal},
                                          {31, c::DeducteeSurchargeTotal}, {32, c::DeducteeTdsTotal},
                                          {34, c::InterestToAllocate},     {35, c::OthersToAllocate},
                                          {36, c::ChequeDdNo}};

}  // namespace

std::span<const FieldColumn> ChallanAmountColumns() { return kChallanAmounts; }
std::span<const FieldColumn> ChallanTotalColumns() { return kChallanTotals; }

std::string_view KindOf(std::string_view rawLine) {
  const std::size_t first = rawLine.find('^');
  if (first == std::string_view::npos) return {};
  const std::size_t second = rawLine.find('^', first + 1);
  if (second == std::string_view::npos) return {};
  return rawLine.substr(first + 1, second - first - 1);
}

std::string EmployeeCategoryList(int startYear) {
  return startYear >= 2011 ? "Women\tSenior Citizen\tSuper Senior Citizen\tOthers" : "Women\tSenior Citizen\tOthers";
}

FieldMap DeducteeMap24Q() {
  static const std::vector<FieldMapEntry> map = ReadMap(writer::DeducteeTable24Q());
  return map;
}
FieldMap DeducteeMap26Q() {
  static const std::vector<FieldMapEntry> map = ReadMap(writer::DeducteeTable26Q());
  return map;
}
FieldMap DeducteeMap27Q() {
  static const std::vector<FieldMapEntry> map = ReadMap(writer::DeducteeTable27Q());
  return map;
}
FieldMap DeducteeMap27EQ() {
  static const std::vector<FieldMapEntry> map = ReadMap(writer::DeducteeTable27EQ());
  return map;
}
FieldMap SalaryMap() {
  static const std::vector<FieldMapEntry> map = ReadMap(writer::SalaryTable());
  return map;
}

void RequireFields(const RecordLine& line, FieldMap map) {
  for (const FieldMapEntry& e : map)
    if (!line.Closed(e.field)) line.Refuse(e.field, refusal::MissingField, "the line ends before this field");
}

void Put(forms::Sheet& grid, int row, const FieldMapEntry& e, std::string_view text) {
  for (int col : e.cols)
    if (col != 0) grid.SetText(row, col, text);
}

std::string Taken(Take take, std::string_view text) {
  switch (take) {
    case Take::Date:
      return GridDate(text);
    case Take::Trim:
      return forms::Trim(text);
    case Take::Counter: {
      std::string counter = forms::Trim(text);
      return counter.empty() ? "0" : counter;
    }
    case Take::Code:
      return text == "1" ? "01" : text == "2" ? "02" : "";
    case Take::YesNo:
      return text == "Y" ? "Yes" : text == "N" ? "No" : "";
    case Take::Category:
      if (text == "W") return "Women";
      if (text == "S") return "Senior Citizen";
      if (text == "G") return "Others";
      if (text == "O") return "Super Senior Citizen";
      return {};
    case Take::Remittance:
      return basGlobalFunctions::funGetRemittanceName(forms::Trim(text));
    case Take::Country:
      return basGlobalFunctions::funGetCountryName(forms::Trim(text));
    case Take::AsRead:
    case Take::ChallanSerial:
    case Take::Reason:
    case Take::PanFlag:
      break;
  }
  return std::string(text);
}

}  // namespace kep::import

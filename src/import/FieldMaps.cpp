// The field maps of the imported deductee, collectee and salary lines, and of
// the lines a correction batch adds or updates, drawn from the records'
// two-way tables, which the writer reads too.

#include <vector>

#include "forms/Text.h"
#include "import/ImportFile.h"
#include "import/ImportRows.h"
#include "import/TableMaps.h"
#include "model/Columns.h"
#include "model/CountryCodes.h"

namespace kep::import {

namespace {

// What the import reads of a consolidated line.
std::vector<FieldMapEntry> ReadMap(std::span<const writer::RecordField> table) {
  // Draws the read map from a record table, picking out each row's consolidated field and its
  // last-value entry.
  return DrawMap(
      table, [](const writer::RecordField& r) { return r.consolidated; },
      [](const writer::RecordField& r) { return r.last; });
}

}  // namespace

// Takes the record kind as the text between the first and second carets: "1^DD^5" gives "DD". A
// line with fewer than two carets gives an empty view.
std::string_view KindOf(std::string_view rawLine) {
  const std::size_t first = rawLine.find('^');
  if (first == std::string_view::npos) return {};
  const std::size_t second = rawLine.find('^', first + 1);
  if (second == std::string_view::npos) return {};
  return rawLine.substr(first + 1, second - first - 1);
}

// A start year of 2011 or later adds "Super Senior Citizen", making four entries; 2010 gives
// three.
std::string EmployeeCategoryList(int startYear) {
  return startYear >= 2011 ? "Women\tSenior Citizen\tSuper Senior Citizen\tOthers" : "Women\tSenior Citizen\tOthers";
}

// Each map is drawn once, on the first call, and held for the rest of the run; the later calls
// draw nothing again.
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

// All four update maps are drawn together on the first call. F27EQ, and any value the switch does
// not name, falls through to the last map.
FieldMap DeducteeUpdateMap(model::FormKind kind) {
  static const std::vector<FieldMapEntry> maps[] = {
      UpdateMap(writer::DeducteeTable24Q()), UpdateMap(writer::DeducteeTable26Q()),
      UpdateMap(writer::DeducteeTable27Q()), UpdateMap(writer::DeducteeTable27EQ())};
  switch (kind) {
    case model::FormKind::F24Q:
      return maps[0];
    case model::FormKind::F26Q:
      return maps[1];
    case model::FormKind::F27Q:
      return maps[2];
    case model::FormKind::F27EQ:
      break;
  }
  return maps[3];
}

FieldMap SalaryUpdateMap() {
  static const std::vector<FieldMapEntry> map = UpdateMap(writer::SalaryTable());
  return map;
}

// Each field the map reads must be closed in the line; a field the line does not reach is refused
// as missing.
void RequireFields(const RecordLine& line, FieldMap map) {
  for (const FieldMapEntry& e : map)
    if (!line.Closed(e.field)) line.Refuse(e.field, refusal::MissingField, "the line ends before this field");
}

// One field can fill several columns. A column of 0 stands for no column and is skipped.
void Put(forms::Sheet& grid, int row, const FieldMapEntry& e, std::string_view text) {
  for (int col : e.cols)
    if (col != 0) grid.SetText(row, col, text);
}

// Turns a field's text into the cell's text. Code maps "1" to "01" and "2" to "02"; YesNo and
// Category map their letters; an unknown letter gives "". Counter turns a blank field into "0".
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
  // AsRead and the kinds the handlers write themselves keep the text unchanged.
  return std::string(text);
}

}  // namespace kep::import

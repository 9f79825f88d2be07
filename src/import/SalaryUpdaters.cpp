// The salary rows a correction batch adds: a salary-detail line in mode "A"
// is appended as a new salary row, and each section line behind it puts its
// amount into that row.
//
// The salary-detail fields go where the consolidated import puts them, up to
// field 30 (nothing after it is read: the salary table, writer/SalaryTable.h,
// says so), the category named as that import names it, from the list of the
// statement's year. A section line is written into the last salary row
// whose serial (column 1) is the line's salary record number, so into the row
// its salary-detail line appended; its section is any name the statement
// writer gives a section line.

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "import/CorrectionUpdaters.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/Layouts.h"

namespace kep::import {

namespace {

namespace s = col::salary;

constexpr std::string_view kModeList = "PAN Update\tDelete";

std::string_view Field(const RecordLine& line, int n) {
  const std::optional<std::string_view> field = line.Closed(n);
  if (!field) line.Refuse(n, refusal::MissingField, "the line ends before this field");
  return *field;
}

// The salary column of a section name, as the statement writer names it; 0
// for any other name.
int SectionColumn(std::string_view name) {
  for (const writer::SalarySection& section : writer::SalarySections())
    if (section.name == name) return section.column;
  return 0;
}

void AppendSalary(frmKep& form, const RecordLine& line) {
  const std::string_view kind = line.Kind();
  if (kind != "SD")
    line.Refuse(kKindField, refusal::BadValue, fmt::format("a salary-detail record (\"SD\") belongs here, not \"{}\"", kind));
  const FieldMap map = SalaryUpdateMap();
  RequireFields(line, map);

  // The salary tab shows.
  form.cmdNext2.Press();
  forms::Sheet& grid = form.sprSalary;
  const int row = grid.MaxRows() + 1;
  grid.SetMaxRows(row);
  grid.SetRow(row);
  grid.SetComboList(row, s::SalaryUpdateMode, kModeList);
  grid.SetComboList(row, s::EmployeeCategory, EmployeeCategoryList(model::ChosenStartYear(form)));
  // Every deduction a section line may fill starts at "0.00", as on a row
  // the user adds.
  for (const writer::SalarySection& section : writer::SalarySections()) grid.SetText(row, section.column, "0.00");
  WalkMap(line, map, grid, row, [](const FieldMapEntry&, std::string_view) { return true; });
}

void WriteSection(frmKep& form, const RecordLine& line) {
  const std::string_view kind = line.Kind();
  if (kind != "S16" && kind != "C6A")
    line.Refuse(kKindField, refusal::BadValue,
                fmt::format("a section record (\"S16\" or \"C6A\") belongs here, not \"{}\"", kind));
  const std::string_view serial = Field(line, 4);
  const std::string_view name = Field(line, 6);
  const std::string_view amount = Field(line, 7);
  const int col = SectionColumn(name);
  if (col == 0) line.Refuse(6, refusal::BadValue, fmt::format("\"{}\" is not a section of the salary details", name));
  forms::Sheet& grid = form.sprSalary;
  const int row = grid.FindRows(s::SalarySerialNo, serial).last;
  if (row == 0) line.Refuse(4, refusal::BadValue, fmt::format("no salary row has the record number \"{}\"", serial));
  grid.SetPosition(row, col);
  grid.SetText(row, col, amount);
}

}  // namespace

}  // namespace kep::import

namespace kep::basGlobalFunctions {

bool funImportSalaryDetail(frmKep& form, const import::RecordLine& line) {
  try {
    import::AppendSalary(form, line);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

bool funImportSalarySection(frmKep& form, const import::RecordLine& line) {
  try {
    import::WriteSection(form, line);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions

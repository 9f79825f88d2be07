// The salary detail record of Form 24Q and the section lines that follow it.

#include <fmt/format.h>

#include <array>
#include <exception>

#include "forms/RuntimeError.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/Layouts.h"
#include "writer/Records.h"
#include "writer/SalaryTable.h"

namespace kep {

namespace {

namespace sal = col::salary;
namespace f = writer::sd_field;
using writer::Cell;

// Writes Form 24Q's salary detail record and the section lines after it. SectionLines takes, for
// one row and year, each salary section open that year whose text is not exactly "0.00";
// ReadAmount throws if that text is not an amount. funWriteSalaryDetail counts these lines by kind
// for its Section 16 and Chapter VI-A counts, and funWriteSalarySections writes one line each,
// numbered per kind, so both must use the same year for the counts to agree. Both advance the
// shared line number in form.state. The update mode picks the full, deleted or PAN-update layout,
// and on an exception each closes the writer and shows the error.
std::string_view CategoryLetter(std::string_view category) {
  if (category == "Women") return "W";
  if (category == "Senior Citizen" || category == "SeniorCitizen") return "S";
  if (category == "Others") return "G";
  if (category == "Super Senior Citizen") return "O";
  return {};
}

struct SectionLine {
  const writer::SalarySection* section;
  std::string_view amount;
};

// The deductions of a row that give section lines in the given year: every
// section considered that year whose amount is not exactly "0.00". The
// salary detail line counts these same lines. An amount that is not one fails
// the write, naming the cell.
struct SectionLineList {
  std::array<SectionLine, 8> lines;
  std::size_t count = 0;
  const SectionLine* begin() const { return lines.data(); }
  const SectionLine* end() const { return lines.data() + count; }
};

SectionLineList SectionLines(const forms::Sheet& grid, int row, int year) {
  SectionLineList list;
  const forms::Sheet::RowTexts texts = grid.Texts(row);
  for (const writer::SalarySection& section : writer::SalarySections()) {
    if (!writer::Open(section.years, year)) continue;
    const std::string_view amount = texts[section.column];
    if (amount == "0.00") continue;
    writer::ReadAmount(amount, grid, row, section.column);
    list.lines[list.count++] = {&section, amount};
  }
  return list;
}

}  // namespace

namespace basCreateFile {

bool funWriteSalaryDetail(frmKep& form, RecordWriter& gobjOutFile, int row) {
  KepState& s = form.state;
  try {
    s.upload.gdblLineNo += 1;
    const forms::Sheet& grid = form.sprSalary;
    const forms::Sheet::RowTexts texts = grid.Texts(row);
    auto cell = [&](int c) { return texts[c]; };
    auto at = [&](int c) { return writer::Value{cell(c), Cell(grid, row, c)}; };

    const std::string_view updateMode = cell(sal::SalaryUpdateMode);
    const writer::SalaryLayout layout = updateMode.empty() || updateMode == "Add" ? writer::kSalaryFull
                                        : updateMode == "Delete"                  ? writer::kSalaryDeleted
                                                                                  : writer::kSalaryPanUpdate;

    const std::string line = writer::Whole(s.upload.gdblLineNo);
    const std::string batch = writer::Whole(s.upload.gdblBatchNo);
    // Every column the record carries; the layout decides which are written.
    writer::Values v{};
    for (const writer::FieldColumn& fc : writer::SalaryColumns()) v[std::size_t(fc.field)] = at(fc.column);
    v[f::LineNo] = {line};
    v[f::BatchNo] = {batch};

    // Fields written otherwise than as typed.
    int year = 0;
    std::string from, to, section16, chapterVIA, higherRate, lastGross;
    if (layout == writer::kSalaryFull) {
      year = writer::ChosenYear(form);
      from = writer::DateField(grid, row, sal::EmployedFrom);
      to = writer::DateField(grid, row, sal::EmployedTo);
      int s16 = 0, c6a = 0;
      for (const SectionLine& l : SectionLines(grid, row, year))
        ++(l.section->kind == writer::RecordKind::Section16 ? s16 : c6a);
      section16 = std::to_string(s16);
      chapterVIA = std::to_string(c6a);
      higherRate = basGlobalFunctions::funBlankIfSelect(grid.Text(row, sal::HigherRateNoPan));
      v[f::Mode] = {"A"};
      v[f::Category] = {CategoryLetter(cell(sal::EmployeeCategory)), Cell(grid, row, sal::EmployeeCategory)};
      v[f::EmployedFrom] = {from};
      v[f::EmployedTo] = {to};
      v[f::Section16Count] = {section16};
      v[f::ChapterVIACount] = {chapterVIA};
      v[f::HigherRateNoPan] = {higherRate, Cell(grid, row, sal::HigherRateNoPan)};
    } else if (layout == writer::kSalaryDeleted) {
      v[f::Mode] = {"D"};
    } else {
      v[f::Mode] = {};
      // The gross total income as filed, formatted; an empty cell stays empty.
      if (!cell(sal::LastGrossTotalIncome).empty())
        lastGross = writer::FormatPaise(writer::ReadAmount(grid, row, sal::LastGrossTotalIncome));
      v[f::LastGrossTotalIncome] = {lastGross};
    }
    gobjOutFile.Write<3>(writer::RecordKind::SalaryDetail, writer::SalaryDetailLayout(), layout, year, v);
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

bool funWriteSalarySections(frmKep& form, RecordWriter& gobjOutFile, int row) {
  KepState& s = form.state;
  try {
    const forms::Sheet& grid = form.sprSalary;
    const std::int64_t serial = writer::ReadAmount(grid, row, sal::SalarySerialNo);
    if (serial % 100 != 0)
      throw forms::RuntimeError(13, fmt::format("Type mismatch: {} holds \"{}\", which is not a whole number",
                                                writer::Describe(Cell(grid, row, sal::SalarySerialNo)),
                                                grid.TextView(row, sal::SalarySerialNo)));
    const std::string recordNo = writer::Whole(static_cast<double>(serial / 100));
    const std::string batch = writer::Whole(s.upload.gdblBatchNo);
    int s16 = 0, c6a = 0;
    for (const SectionLine& l : SectionLines(grid, row, writer::ChosenYear(form))) {
      s.upload.gdblLineNo += 1;
      const bool isS16 = l.section->kind == writer::RecordKind::Section16;
      const int number = isS16 ? ++s16 : ++c6a;
      const std::string line = writer::Whole(s.upload.gdblLineNo);
      const std::string counter = std::to_string(number);
      writer::Values v{};
      v[1] = {line};
      v[3] = {batch};
      v[4] = {recordNo};
      v[5] = {counter};
      v[6] = {l.section->name};
      v[7] = {l.amount, Cell(grid, row, l.section->column)};
      gobjOutFile.Write<1>(l.section->kind, writer::SalarySectionLayout(), 0, 0, v);
    }
    return true;
  } catch (const std::exception& e) {
    gobjOutFile.Close();
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace basCreateFile

}  // namespace kep

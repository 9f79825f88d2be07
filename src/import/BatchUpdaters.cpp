// The particulars and the challan rows from the lines of a correction batch.
//
// The batch header reloads the particulars of the return, the deductor and
// the person responsible (fields 5 to 46, the mobile number 43 excepted). A
// challan line either overwrites the challan row whose serial it carries or
// is appended as a new row; unlike the consolidated import, it brings the
// last deposited values of the challan into the "last" columns.
//
// Each updater shows one message naming the line and field it could not
// apply and gives False.

#include <exception>
#include <string>

#include <fmt/format.h>

#include "import/BatchHeaderFields.h"
#include "import/ChallanMap.h"
#include "import/CorrectionUpdaters.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "model/DeductorCategories.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

namespace {

using import::RecordLine;
using import::refusal::BadValue;
using import::refusal::MissingField;
namespace c = col::challan;

// The assessment year's text: characters 1 to 4, "-", 1 and 2, 5 and 6 of
// the field, as far as it goes (201112 gives 2011-2012).
std::string YearText(std::string_view code) {
  auto mid = [code](std::size_t from, std::size_t count) {
    return from < code.size() ? code.substr(from, count) : std::string_view();
  };
  return fmt::format("{}-{}{}", mid(0, 4), mid(0, 2), mid(4, 2));
}

// Field n of a challan line, which a caret must close.
std::string_view Closed(const RecordLine& line, int n) {
  const std::optional<std::string_view> field = line.Closed(n);
  if (!field) line.Refuse(n, MissingField, "the line ends before this field");
  return *field;
}

// Writes the challan line into `row` (column 1, the serial, excepted), field
// by field; a book entry other than "Y" is "No".
void WriteChallan(forms::Sheet& grid, int row, const RecordLine& line) {
  auto bookEntry = [&](const import::ChallanEntry& e, std::string_view text) {
    if (e.take == import::ChallanTake::BookEntry) grid.SetText(row, e.cols[0], text == "Y" ? "Yes" : "No");
  };
  import::WalkChallan(line, import::ChallanUpdateMap(), grid, row, /*required=*/true, bookEntry);
}

}  // namespace

bool funImportBatchHeader(frmKep& form, const RecordLine& line) {
  try {
    if (line.Kind() != "BH") return true;
    KepState& s = form.state;
    import::LoadFormAndTan(form, line);
    form.txtAssessYr.SetText(YearText(line.Required(16)));
    // The year rules that choosing the year runs write the assessment year
    // that follows it.
    const std::string_view year = line.Required(17);
    const std::string yearText = import::LongYear(line, 17, year);
    s.statement.gstrFinYear = std::string(year);
    import::Choose(line, 17, form.cboFinYr, yearText);
    import::LoadQuarter(form, line);
    import::LoadDeductorAddress(form, line);
    // A category letter no entry carries (the older "C" and "O") leaves the
    // category as it is.
    const int category = basForm26Q::funGetDeductorTypeIndex(form, std::string(line.Required(32)));
    if (category != -1) form.cboDedType.SetListIndex(category);
    import::LoadResponsibleAddress(form, line);
    import::LoadResponsibleContact(form, line);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

bool funImportChallanDetail(frmKep& form, const RecordLine& line) {
  try {
    if (line.Kind() != "CD") return true;
    forms::Sheet& grid = form.sprChallan;
    const std::string_view serial = Closed(line, 4);
    // The last row with the serial, as a deductee row finds its challan.
    const int row = grid.FindRows(c::ChallanSerialNo, serial).last;
    if (row == 0) line.Refuse(4, BadValue, fmt::format("no challan has the serial \"{}\"", serial));
    WriteChallan(grid, row, line);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

bool funImportChallanUpdate(frmKep& form, const RecordLine& line) {
  try {
    if (line.Kind() != "CD") return true;
    forms::Sheet& grid = form.sprChallan;
    const std::string_view serial = Closed(line, 4);
    const int row = grid.MaxRows() + 1;
    grid.SetMaxRows(row);
    if (grid.MaxRows() != row) line.Refuse(4, BadValue, "the challan grid has no room for another row");
    grid.SetRow(row);
    // "Update" is offered, not chosen: the row is unchanged until the user
    // marks it.
    grid.SetComboList(row, c::ChallanUpdateMode, "Update");
    grid.SetText(row, c::ChallanSerialNo, serial);
    WriteChallan(grid, row, line);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions

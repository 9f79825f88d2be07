/*
 * Reads the window's statement into the context the parser checks the file against. The header
 * values it compares come first: the revised flag, form number, RR numbers, chosen start year and
 * the particulars lists. Unless the import empties the grids, it also summarises the existing
 * rows. Challans are keyed by serial, with the last row of a serial kept. Deductee rows are
 * counted per (challan serial, deductee serial) pair in each annexure grid, and salary rows per
 * record serial.
 */
#include "import/ImportContext.h"

#include "forms/Amount.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/frmKep.h"

namespace kep::import {

namespace {

namespace c = col::challan;
namespace d = col::deductee;

// A "0" goes in front so that an empty cell parses as zero, the same test the parser's own Amount
// makes on a file field.
bool Amount(const forms::Sheet& grid, int row, int col) {
  return forms::ParsePaise("0" + std::string(grid.TextView(row, col))).has_value();
}

}  // namespace

ImportContext ContextOf(const frmKep& form, bool consolidated, bool emptied) {
  const KepState& s = form.state;
  ImportContext ctx;
  ctx.consolidated = consolidated;
  ctx.revised = form.txtRevisedRet.Text() == "Yes";
  ctx.oldFormat = s.statement.gblnOldFormat;
  ctx.formNo = form.txtFormNo.Text();
  ctx.orgRRNo = s.gstrOrgRRNo;
  ctx.prevRRNo = s.gstrPrevRRNo;
  ctx.chosenStartYear = model::ChosenStartYear(form);
  static_cast<ParticularsLists&>(ctx) = ParticularsLists::Of(form);
  // An emptied import keeps no row summaries, since no row of the file can meet a row the window
  // holds now.
  if (emptied) return ctx;

  const forms::Sheet& challans = form.sprChallan;
  ctx.challanRows = challans.DataRowCount();
  // insert_or_assign makes a later row with the same serial replace an earlier one, so each serial
  // keeps its last challan, the one a deductee fill reads.
  for (int r = forms::Sheet::kFirstDataRow; r <= challans.MaxRows(); ++r)
    ctx.challans.insert_or_assign(std::string(challans.TextView(r, c::ChallanSerialNo)),
                                  ChallanFacts{Amount(challans, r, c::TdsAmount) && Amount(challans, r, c::SurchargeAmount) &&
                                               Amount(challans, r, c::CessAmount)});
  // The parser indexes these slots by the value of the form kind, so the order 24Q, 26Q, 27Q, 27EQ
  // must not change.
  const forms::Sheet* grids[4] = {&form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                                  &form.sprAnnexure27EQ};
  for (int g = 0; g < 4; ++g) {
    const forms::Sheet& grid = *grids[g];
    ctx.deducteeRows[g] = grid.DataRowCount();
    for (int r = forms::Sheet::kFirstDataRow; r <= grid.MaxRows(); ++r)
      ++ctx.deductees[g][{std::string(grid.TextView(r, d::ChallanSerialNo)), std::string(grid.TextView(r, d::DeducteeSerialNo))}];
  }
  const forms::Sheet& salary = form.sprSalary;
  ctx.salaryRows = salary.DataRowCount();
  for (int r = forms::Sheet::kFirstDataRow; r <= salary.MaxRows(); ++r)
    ++ctx.salaries[std::string(salary.TextView(r, col::salary::SalarySerialNo))];
  return ctx;
}

}  // namespace kep::import

/*
 * Adds and deletes salary rows of the Form 24Q salary grid, and connects the two row commands to
 * their handlers. Both handlers read the salary base from row 1 before they change anything when
 * the statement came from a consolidated import, and refuse the command if it is not a whole
 * number. Inserting appends the rows, presets their cells and, in a revised return, marks them
 * "Add", then numbers them. Deleting removes one row and renumbers either the "Add" rows from the
 * base or every row.
 */
#include "entry/SalaryRows.h"

#include <exception>
#include <optional>
#include <string>

#include "entry/CellLocks.h"
#include "entry/ChallanRows.h"
#include "entry/DeducteeRows.h"
#include "model/Columns.h"
#include "model/YearCells.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "entry/Attach.h"
#include "window/frmDialog.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

namespace s = col::salary;
using forms::Sheet;

constexpr int kBaseRow = 1;
constexpr int kFirstYearOfNewColumns = 2013;
constexpr int kRegular = 1;

// The salary base of a consolidated correction, when it is a whole number.
std::optional<long long> SalaryBase(const Sheet& grid) {
  return SerialNumber(grid.TextView(kBaseRow, s::SalaryBaseCount));
}

// Serials of a consolidated correction: the added rows run base, base + 1, ...
// in grid order; imported rows keep theirs.
void NumberAddedRows(Sheet& grid, long long base) {
  long long next = base;
  for (int row = Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row)
    if (grid.TextView(row, s::SalaryUpdateMode) == "Add") grid.SetText(row, s::SalarySerialNo, std::to_string(next++));
}

// Serial is the grid row less two, so grid row 3 shows 1; renumbering every row after a deletion
// leaves no gap.
void NumberAllRows(Sheet& grid) {
  for (int row = Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row)
    grid.SetText(row, s::SalarySerialNo, std::to_string(row - 2));
}

// Appends count rows after the last one; with count zero or less no row is inserted, and the
// new-row loops do nothing.
void AppendSalaries(frmKep& form, long long count, std::optional<long long> base) {
  Sheet& grid = form.sprSalary;
  const bool consolidated = form.state.statement.gblnConsImported;
  const int first = grid.MaxRows() + 1;
  if (count > 0) grid.InsertRows(first, static_cast<int>(count));
  // The higher-rate cell is opened and reset only for financial years from 2013 on.
  const bool newColumns = model::ChosenStartYear(form) >= kFirstYearOfNewColumns;
  for (int row = first; row <= grid.MaxRows(); ++row) {
    grid.SetRow(row);
    // In a consolidated import the serials are left to NumberAddedRows at the end.
    if (!consolidated) grid.SetText(row, s::SalarySerialNo, std::to_string(row - 2));
    for (int col : {s::Deduction80CCE, s::Deduction80CCF, s::Deduction80CCG, s::DeductionOtherChapterVIA})
      grid.SetText(row, col, "0.00");
    if (newColumns) {
      grid.SetLock(row, s::HigherRateNoPan, false);
      model::ResetCell(grid, row, s::HigherRateNoPan);
    }
  }
  // In a revised return each new row gets "Add" as its only update mode, selected, and the cursor
  // is put on that cell before the change event is raised.
  if (form.txtRevisedRet.Text() == "Yes") {
    for (int row = first; row <= grid.MaxRows(); ++row) {
      grid.SetComboList(row, s::SalaryUpdateMode, "Add");
      grid.SetComboIndex(row, s::SalaryUpdateMode, 0);
      grid.SetPosition(row, s::SalaryUpdateMode);
      // The salary grid's own rules give the row the locks of an added row.
      grid.Change.Raise(s::SalaryUpdateMode, row);
    }
  } else {
    // Outside a revised return every data row, not only the new ones, gets the "\t" list.
    for (int row = Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row)
      grid.SetComboList(row, s::SalaryUpdateMode, "\t");
  }
  // This runs after the rows are marked "Add", since only those rows are numbered; with base 500
  // and "Add" rows at grid rows 4 and 6, they get 500 and 501.
  if (consolidated && base) NumberAddedRows(grid, *base);
}

}  // namespace

void cmdInsert3_Click(frmKep& form) {
  try {
    if (form.txtFormNo.Text() != "24Q") {
      ShowMessage(form, "Only Form 24Q can have salary details", forms::MsgIcon::Information);
      return;
    }
    Sheet& grid = form.sprSalary;
    {
      // Redraw stays off only inside this block, so it is back on before the grid cells are locked
      // again.
      model::RedrawOff quiet(grid);
      const long long count = RowsToAppend(ShowAddRowsDialog(form));
      std::optional<long long> base;
      // The base is checked before RowsFit and before any row is inserted, so a refusal leaves the
      // grid as it was.
      if (form.state.statement.gblnConsImported && count > 0) {
        base = SalaryBase(grid);
        if (!base) {
          ShowMessage(form, kBadSalaryBase, forms::MsgIcon::Critical);
          return;
        }
      }
      if (!RowsFit(form, grid, count, "Annexure II")) return;
      AppendSalaries(form, count, base);
    }
    // Locks are applied again after the append, outside the redraw-off block.
    basGlobalFunctions::prcLockGridCells(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void cmdDelete3_Click(frmKep& form) {
  try {
    const double typed = ShowDeleteRowDialog(form);
    Sheet& grid = form.sprSalary;
    const KepState& st = form.state;
    // A typed value that is not a whole row number is refused before any other check.
    const std::optional<long long> n = WholeRowNumber(typed);
    if (!n) {
      ShowMessage(form, kWholeRowNumberOnly, forms::MsgIcon::Critical);
      return;
    }
    if (*n > grid.MaxRows()) {
      ShowMessage(form, "Row to be deleted should be less than the number of rows", forms::MsgIcon::Critical);
      return;
    }
    if (*n == 0) {
      ShowMessage(form, "No rows to be deleted", forms::MsgIcon::Information);
      return;
    }
    // The number typed is a grid row; a correction tests its record number.
    const long long tested = st.statement.gintStatementMode != kRegular ? *n - 2 : *n;
    if (tested <= st.imported.gdblImportedSalaries) {
      ShowMessage(form, "You cannot delete the salary details which has been imported", forms::MsgIcon::Critical);
      return;
    }
    if (grid.MaxRows() < Sheet::kFirstDataRow) {
      ShowMessage(form, "No rows to be deleted", forms::MsgIcon::Information);
      return;
    }
    // Only a regular statement refuses a row number below the first data row here.
    if (st.statement.gintStatementMode == kRegular && *n < Sheet::kFirstDataRow) {
      ShowMessage(form, "Row cannot be deleted ", forms::MsgIcon::Critical);
      return;
    }
    std::optional<long long> base;
    // The base is checked before the deletion, so a refusal deletes nothing.
    if (st.statement.gblnConsImported) {
      base = SalaryBase(grid);
      if (!base) {
        ShowMessage(form, kBadSalaryBase, forms::MsgIcon::Critical);
        return;
      }
    }
    grid.DeleteRows(static_cast<int>(*n), 1);
    if (base) {
      // The state's copy of the base is refreshed from row 1 after the deletion, before the "Add"
      // rows are renumbered from it.
      form.state.statement.gstrSalaryBaseCount = grid.Text(kBaseRow, s::SalaryBaseCount);
      NumberAddedRows(grid, *base);
    } else {
      NumberAllRows(grid);
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void AttachSalaryRows(frmKep& form) {
  // The handlers hold the form by reference, so the form must outlive these connections.
  form.cmdInsert3.Click.Connect([&form] { cmdInsert3_Click(form); });
  form.cmdDelete3.Click.Connect([&form] { cmdDelete3_Click(form); });
}

}  // namespace kep::entry

/*
 * Inserts and deletes rows of the challan grid. Insert asks for a count and checks it against the
 * challan limit. It then checks every serial, appends rows numbered on from the largest serial,
 * and runs one full lock pass at the end. Delete takes only the last challan, and only when it was
 * not imported and no deductee row of any form names its serial. fnGetMaxChallanNo uses the same
 * serial scan, but raises an error where Insert shows a message.
 */
#include "entry/ChallanRows.h"

#include <cmath>
#include <exception>

#include "entry/CellLocks.h"
#include "model/Columns.h"
#include "model/YearCells.h"
#include "window/ErrorTrap.h"
#include "entry/Attach.h"
#include "window/frmDialog.h"
#include "window/frmKep.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"

namespace kep {

namespace {

namespace c = col::challan;
using forms::Sheet;

// The error number that fnGetMaxChallanNo raises, together with "Type mismatch", when a serial is
// not a whole number.
constexpr long kTypeMismatch = 13;
// A serial of more digits than this is no serial (and would not stay exact).
constexpr std::size_t kMaxSerialDigits = 15;

// A regular statement: every data cell opens, then the mode column closes in
// every row. The heading rows and the row numbers stay locked.
void OpenRegularChallanGrid(Sheet& grid) {
  grid.SetColumnLock(0, true);
  for (int col = 1; col <= grid.MaxCols(); ++col) {
    grid.SetColumnLock(col, false);
    for (int row = Sheet::kHeadingRow; row < Sheet::kFirstDataRow; ++row) grid.SetLock(row, col, true);
  }
  // This comes after the loop, so the mode column ends up locked even though the loop opened it.
  grid.SetColumnLock(c::ChallanUpdateMode, true);
}

// One new challan at the end of the grid with serial `serial`.
void AppendChallan(frmKep& form, long long serial, entry::LockPass perRow) {
  Sheet& grid = form.sprChallan;
  // Inserting at MaxRows() + 1 adds the row after the last one, so the new row's index is the new
  // MaxRows().
  grid.InsertRows(grid.MaxRows() + 1, 1);
  const int row = grid.MaxRows();
  grid.SetText(row, c::ChallanSerialNo, std::to_string(serial));
  model::ResetCell(grid, row, c::ChallanSectionCode);
  grid.SetLock(row, c::BookEntry, false);
  model::ResetCell(grid, row, c::BookEntry);
  if (form.txtRevisedRet.Text() == "Yes") {
    // A challan added to a correction is a new one: its mode is "Add" and
    // can be nothing else.
    grid.SetLock(row, c::ChallanUpdateMode, false);
    grid.SetComboList(row, c::ChallanUpdateMode, "Add");
    grid.SetComboIndex(row, c::ChallanUpdateMode, 0);
    // Behaves as a list pick of "Add", so the row unlocks. With Skip, AppendChallans runs the
    // whole lock pass once instead of once per row.
    entry::sprChallan_ComboSelChange(form, c::ChallanUpdateMode, row, perRow);
  }
  grid.SetLock(row, c::MinorHead, false);
  model::ResetCell(grid, row, c::MinorHead);
}

}  // namespace

std::string fnGetMaxChallanNo(frmKep& form) {
  const entry::SerialScan scan = entry::ScanChallanSerials(form.sprChallan);
  // A single serial that is not a whole number fails the whole lookup; bad rows are not skipped.
  if (scan.badRow != 0) throw forms::RuntimeError(kTypeMismatch, "Type mismatch");
  return scan.largestText;
}

namespace entry {

// The text is trimmed, then only 1 to 15 decimal digits are accepted, so signs, decimal points and
// inner spaces are refused. For example, " 0042 " gives 42 and "4.0" gives none.
std::optional<long long> SerialNumber(std::string_view text) {
  const std::string trimmed = forms::Trim(text);
  if (trimmed.empty() || trimmed.size() > kMaxSerialDigits) return std::nullopt;
  long long value = 0;
  for (char ch : trimmed) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Fifteen digits at most stay below 10^15, so the value cannot overflow long long.
    value = value * 10 + (ch - '0');
  }
  return value;
}

SerialScan ScanChallanSerials(const Sheet& grid) {
  SerialScan scan;
  for (int row = Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row) {
    const std::string_view text = grid.TextView(row, c::ChallanSerialNo);
    const std::optional<long long> serial = SerialNumber(text);
    if (!serial) {
      scan.badRow = row;
      return scan;
    }
    // The first data row seeds the maximum. A tie keeps the earlier row's text, so "05" followed
    // by "5" keeps "05".
    if (row == Sheet::kFirstDataRow || *serial > scan.largest) {
      scan.largest = *serial;
      scan.largestText = std::string(text);
    }
  }
  return scan;
}

void AppendChallans(frmKep& form, double count, LockPass perRow) {
  Sheet& grid = form.sprChallan;
  // The count is rounded down, and anything below 1, or NaN, appends nothing. For example, 2.7
  // gives 2 rows.
  const long long rows = count >= 1 ? static_cast<long long>(std::floor(count)) : 0;
  long long serial = 0;
  if (rows > 0) {
    // Every serial is checked before the first row goes in, so a bad one
    // stops the command with the grid as it was.
    const SerialScan scan = ScanChallanSerials(grid);
    if (scan.badRow != 0) {
      // badRow - 2 turns the grid row into the record number the user sees, because records start
      // after the two heading rows.
      ShowMessage(form,
              "The serial number of challan record number " + std::to_string(scan.badRow - 2) + " (\"" +
                  grid.Text(scan.badRow, c::ChallanSerialNo) +
                  "\") is not a whole number. Please correct it before inserting rows.",
              forms::MsgIcon::Critical);
      return;
    }
    // New serials continue from the largest one. Serials 1, 7 and 3 with a count of 2 give 8 and
    // 9.
    serial = scan.largest;
  }
  {
    model::RedrawOff quiet(grid);
    for (long long i = 1; i <= rows; ++i) AppendChallan(form, serial + i, perRow);
    // A regular statement's grid is reopened even when no row was appended.
    if (form.txtRevisedRet.Text() == "No") OpenRegularChallanGrid(grid);
  }
  // Runs after redraw is back on, and sets the year-dependent locks of every new row.
  basGlobalFunctions::prcLockGridCells(form);
}

void cmdInsert1_Click(frmKep& form) {
  try {
    const double count = ShowAddRowsDialog(form);
    // MaxRows() includes the two heading rows, hence the + 2. The check refuses the whole request
    // before any row is added.
    if (count > kMaxChallans || form.sprChallan.MaxRows() + count > kMaxChallans + 2) {
      ShowMessage(form, "Maximum number of challans can be only 20000", forms::MsgIcon::Information);
      return;
    }
    AppendChallans(form, count);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void cmdDelete1_Click(frmKep& form) {
  try {
    const double n = ShowDeleteRowDialog(form);
    Sheet& grid = form.sprChallan;
    if (n == 0) return;
    // Record n sits on grid row n + 2, so that row must exist.
    if (n + 2 > grid.MaxRows()) {
      ShowMessage(form, "Row to be deleted should be less than the number of rows", forms::MsgIcon::Critical);
      return;
    }
    // Records up to the imported count are the imported ones. With 5 imported, record 5 is refused
    // and record 6 may go on to the next checks.
    if (n <= form.state.imported.gdblImportedChallans) {
      ShowMessage(form, "You cannot delete the challan details which has been imported", forms::MsgIcon::Critical);
      return;
    }
    // Only the record on the last row may be deleted. When the grid ends at row 12, that is record
    // 10.
    if (n + 2 != grid.MaxRows()) {
      ShowMessage(form, "Only last challan can be deleted.", forms::MsgIcon::Critical);
      return;
    }
    const int row = grid.MaxRows();
    const std::string serial = grid.Text(row, c::ChallanSerialNo);
    // Any form's deductee rows count, not only the statement's own form.
    for (const Sheet* deductees :
         {&form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q, &form.sprAnnexure27EQ}) {
      for (int r = Sheet::kFirstDataRow; r <= deductees->MaxRows(); ++r) {
        // Serials are compared as exact text, so "5" and "05" do not match here.
        if (deductees->TextView(r, col::deductee::ChallanSerialNo) != serial) continue;
        ShowMessage(form,
                "Deductee record number " + std::to_string(r - 2) +
                    " belongs to this challan. Delete all related deductees before deleting the challan",
                forms::MsgIcon::Information);
        return;
      }
    }
    grid.DeleteRows(row, 1);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void AttachChallanRows(frmKep& form) {
  form.cmdInsert1.Click.Connect([&form] { cmdInsert1_Click(form); });
  form.cmdDelete1.Click.Connect([&form] { cmdDelete1_Click(form); });
}

}  // namespace entry

}  // namespace kep

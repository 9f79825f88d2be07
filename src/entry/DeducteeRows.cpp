#include "entry/DeducteeRows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>

#include "entry/CellLocks.h"
#include "entry/CorrectionRules.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "model/YearCells.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "entry/Attach.h"
#include "window/frmDialog.h"
#include "window/frmKep.h"

namespace kep::entry {

namespace {

namespace d = col::deductee;
using forms::Sheet;

// The stored base of added rows: a hidden cell of the challan grid, so that
// it travels with the statement's saved grids.
constexpr int kBaseRow = 1;
constexpr int kBaseCol = 30;
constexpr int kFirstYearOfNewColumns = 2013;
constexpr int kRowNumberCol = 0;

struct FormRows {
  const char* formNo;
  std::initializer_list<int> openedFrom2013;
};

const FormRows kForms[] = {
    {"24Q", {d::SectionCode}},
    {"26Q", {d::SectionCode}},
    {"27Q", {d::SectionCode, col::ann27q::TdsRateBasis, col::ann27q::RemittanceNature, col::ann27q::DeducteeCountry}},
    {"27EQ", {d::SectionCode}},
};

const FormRows* RowsOf(const std::string& formNo) {
  for (const FormRows& f : kForms)
    if (formNo == f.formNo) return &f;
  return nullptr;
}

// Every deductee grid keeps its repainting off while rows go in.
struct AllAnnexuresQuiet {
  explicit AllAnnexuresQuiet(frmKep& f)
      : a(f.sprAnnexure24Q), b(f.sprAnnexure26Q), c(f.sprAnnexure27Q), e(f.sprAnnexure27EQ) {}
  model::RedrawOff a, b, c, e;
};

// A correction records, once, the grid's row count before its first added row.
void RecordAddedRowsBase(frmKep& form, const Sheet& grid) {
  KepState& s = form.state;
  const std::string stored = forms::Trim(form.sprChallan.TextView(kBaseRow, kBaseCol));
  const bool storedEmpty = stored.empty() || stored == "0";
  if (s.statement.gdblAnnexRows != 0 || !storedEmpty) return;
  s.statement.gdblAnnexRows = grid.MaxRows();
  form.sprChallan.SetText(kBaseRow, kBaseCol, std::to_string(grid.MaxRows()));
}

// A count with its thousands set apart by commas: 1000000 reads "1,000,000".
std::string WithThousands(long long n) {
  std::string digits = std::to_string(n);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
  return digits;
}

void NumberRows(Sheet& grid, int from) {
  for (int row = from; row <= grid.MaxRows(); ++row) {
    grid.SetText(row, kRowNumberCol, std::to_string(row - 2));
    grid.SetLock(row, kRowNumberCol, true);
  }
}

}  // namespace

std::optional<long long> WholeRowNumber(double n) {
  if (!std::isfinite(n) || n != std::floor(n)) return std::nullopt;
  return static_cast<long long>(n);
}

long long RowsToAppend(double count) { return count >= 1 ? static_cast<long long>(std::floor(count)) : 0; }

bool RowsFit(frmKep& form, const Sheet& grid, long long count, std::string_view gridName) {
  const long long room = std::max(0LL, static_cast<long long>(Sheet::kMaxDataRows) - grid.DataRowCount());
  if (count <= room) return true;
  ShowMessage(form,
              std::string(gridName) + " can hold at most " + WithThousands(Sheet::kMaxDataRows) + " rows; " +
                  WithThousands(room) + (room == 1 ? " more row can" : " more rows can") + " be added.",
              forms::MsgIcon::Information);
  return false;
}

void AppendDeductees(frmKep& form, double count) {
  const FormRows* rows = RowsOf(form.txtFormNo.Text());
  Sheet* grid = form.AnnexureOf(form.txtFormNo.Text());
  const long long n = RowsToAppend(count);
  if (rows && grid && n > 0) {
    const int first = grid->MaxRows() + 1;
    grid->InsertRows(first, static_cast<int>(n));
    NumberRows(*grid, first);
    const bool correction = form.txtRevisedRet.Text() == "Yes";
    const bool newColumns = model::ChosenStartYear(form) >= kFirstYearOfNewColumns;
    for (int row = first; row <= grid->MaxRows(); ++row) {
      grid->SetRow(row);
      if (correction) {
        // A row added to a correction is a new record: "Add" and nothing else.
        grid->SetLock(row, d::DeducteeUpdateMode, false);
        grid->SetComboList(row, d::DeducteeUpdateMode, "Add");
        grid->SetComboIndex(row, d::DeducteeUpdateMode, 0);
        // The locks of an added row; the lock pass that the 26Q and 27EQ
        // rules run for each row runs once, after the last row.
        prcApplyDeducteeRowMode(form, rows->formNo, d::DeducteeUpdateMode, row, LockPass::Skip);
      }
      if (newColumns) {
        for (int col : rows->openedFrom2013) {
          grid->SetLock(row, col, false);
          model::ResetCell(*grid, row, col);
        }
      }
    }
  }
}

void cmdInsert2_Click(frmKep& form) {
  try {
    if (form.sprChallan.MaxRows() < Sheet::kFirstDataRow) {
      ShowMessage(form, "Please insert the challan details before inserting Annexure I details",
              forms::MsgIcon::Information);
      return;
    }
    {
      AllAnnexuresQuiet quiet(form);
      const double count = ShowAddRowsDialog(form);
      Sheet* grid = form.AnnexureOf(form.txtFormNo.Text());
      if (grid && !RowsFit(form, *grid, RowsToAppend(count), "Annexure I")) return;
      if (form.state.statement.gintStatementMode == 2 && grid) RecordAddedRowsBase(form, *grid);
      AppendDeductees(form, count);
    }
    basGlobalFunctions::prcLockGridCells(form);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void cmdDelete2_Click(frmKep& form) {
  try {
    const double typed = ShowDeleteRowDialog(form);
    Sheet* grid = form.AnnexureOf(form.cboform.Text());
    if (!grid) return;
    const std::optional<long long> n = WholeRowNumber(typed);
    if (!n) {
      ShowMessage(form, kWholeRowNumberOnly, forms::MsgIcon::Critical);
      return;
    }
    if (*n > grid->DataRowCount()) {
      ShowMessage(form, "Row to be deleted should be less than the number of rows", forms::MsgIcon::Critical);
      return;
    }
    if (*n == 0) {
      ShowMessage(form, "No rows to be deleted", forms::MsgIcon::Information);
      return;
    }
    if (*n <= form.state.imported.gdblImportedDeductees) {
      ShowMessage(form, "You cannot delete the deductee details which has been imported", forms::MsgIcon::Critical);
      return;
    }
    const int row = static_cast<int>(*n) + 2;
    grid->DeleteRows(row, 1);
    NumberRows(*grid, Sheet::kFirstDataRow);
    // The remaining added rows close up at once, whatever cell is addressed.
    if (form.state.statement.gintStatementMode == 2) prcNumberAddedDeductees(form, *grid);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void AttachDeducteeRows(frmKep& form) {
  form.cmdInsert2.Click.Connect([&form] { cmdInsert2_Click(form); });
  form.cmdDelete2.Click.Connect([&form] { cmdDelete2_Click(form); });
}

}  // namespace kep::entry

/*
 * Supplies the small cell operations the year rules share, and one routine per grid that switches
 * its year-bound columns on or off. Opening a cell unlocks it and paints it white. Closing locks
 * it and paints it in the locked colour, and resetting selects list item 0. The routines act only
 * on the row that grid.Row() reports at each call, so the caller must address the row first. Each
 * branch opens, closes, empties or resets a fixed set of columns and leaves all other columns
 * untouched.
 */
#include "model/YearCells.h"

#include <initializer_list>

#include "window/frmKep.h"
#include "model/Columns.h"

namespace kep {

namespace model {

void OpenCell(forms::Sheet& grid, int row, int col) {
  grid.SetLock(row, col, false);
  grid.SetBackColor(row, col, forms::colours::White);
}

void CloseCell(forms::Sheet& grid, int row, int col) {
  grid.SetLock(row, col, true);
  grid.SetBackColor(row, col, forms::colours::LockedCell);
}

void ResetCell(forms::Sheet& grid, int row, int col) { grid.SetComboIndex(row, col, 0); }

// Compares whole Tab-separated items exactly. For ListOffers("\tA\tB", "B"), the segments are
// checked in turn as "", "A" and then "B", which matches, so the result is true. "94" against a
// list holding "94C" gives false, and an empty list gives false.
bool ListOffers(std::string_view list, std::string_view item) {
  if (list.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = list.find('\t', start);
    if (list.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start) == item) return true;
    // The last item has no Tab after it, so it is compared before the loop ends.
    if (tab == std::string_view::npos) return false;
    start = tab + 1;
  }
}

}  // namespace model

namespace basGlobalFunctions {

namespace {

using model::CloseCell;
using model::OpenCell;
using model::ResetCell;

// Each helper reads grid.Row() for every column, so all the listed columns land in the addressed
// row.
void Open(forms::Sheet& grid, std::initializer_list<int> cols) {
  for (int c : cols) OpenCell(grid, grid.Row(), c);
}

void Close(forms::Sheet& grid, std::initializer_list<int> cols) {
  for (int c : cols) CloseCell(grid, grid.Row(), c);
}

void Empty(forms::Sheet& grid, std::initializer_list<int> cols) {
  for (int c : cols) grid.SetText(grid.Row(), c, "");
}

void Reset(forms::Sheet& grid, std::initializer_list<int> cols) {
  for (int c : cols) ResetCell(grid, grid.Row(), c);
}

}  // namespace

void prcEnableChallanFee(frmKep& form, bool flag) {
  namespace c = col::challan;
  forms::Sheet& g = form.sprChallan;
  if (flag) {
    Open(g, {c::FeeAmount});
    return;
  }
  // The one closed cell that stays white.
  g.SetLock(g.Row(), c::FeeAmount, true);
  g.SetBackColor(g.Row(), c::FeeAmount, forms::colours::White);
  // Without a consolidated import, the fee is emptied; with one, the imported fee stays in the
  // locked cell.
  if (!form.state.statement.gblnConsImported) Empty(g, {c::FeeAmount});
}

void prcEnableChallanMinorHead(frmKep& form, bool flag, std::string_view bookEntry) {
  namespace c = col::challan;
  forms::Sheet& g = form.sprChallan;
  if (flag) {
    // A book entry has no minor head of its own choosing: the cell keeps the
    // text the booking left it, closed.
    if (bookEntry == "Yes") {
      Close(g, {c::MinorHead});
    } else {
      Open(g, {c::MinorHead});
    }
    // The section is reset and the cheque number emptied first, and then both cells are closed.
    Reset(g, {c::ChallanSectionCode});
    Empty(g, {c::ChequeDdNo});
    Close(g, {c::ChallanSectionCode, c::ChequeDdNo});
  } else {
    Open(g, {c::ChallanSectionCode, c::ChequeDdNo});
    Reset(g, {c::MinorHead});
    Close(g, {c::MinorHead});
  }
}

void prcEnableFields24Q(frmKep& form, bool flag) {
  namespace a = col::ann24q;
  forms::Sheet& g = form.sprAnnexure24Q;
  if (flag) {
    Open(g, {a::SectionCode, a::Certificate197No});
  } else {
    Close(g, {a::SectionCode, a::Certificate197No});
    Empty(g, {a::Certificate197No});
  }
}

namespace {

// 26Q and 27EQ share one rule: from 2013-14 the section and the certificate
// number are open and the book-entry column is closed and emptied; before,
// the other way round.
void EnableSectionOrBookEntry(forms::Sheet& g, bool flag, int section, int certificate, int bookEntry) {
  if (flag) {
    Open(g, {section, certificate});
    Close(g, {bookEntry});
    Empty(g, {bookEntry});
  } else {
    Open(g, {bookEntry});
    // The section code keeps its value while closed; only the certificate number is emptied.
    Close(g, {section, certificate});
    Empty(g, {certificate});
  }
}

}  // namespace

void prcEnableFields26Q(frmKep& form, bool flag) {
  namespace a = col::ann26q;
  EnableSectionOrBookEntry(form.sprAnnexure26Q, flag, a::SectionCode, a::Certificate197No, a::BookEntryOrCash);
}

void prcEnableFields27Q(frmKep& form, bool flag) {
  namespace a = col::ann27q;
  forms::Sheet& g = form.sprAnnexure27Q;
  if (flag) {
    // This branch leaves the grossing-up column as it is; only the False branch opens it.
    Open(g, {a::SectionCode, a::Certificate197No, a::TdsRateBasis, a::RemittanceNature, a::Form15CaAckNo,
             a::DeducteeCountry});
    Close(g, {a::BookEntryOrCash});
    Reset(g, {a::BookEntryOrCash});
  } else {
    Open(g, {a::BookEntryOrCash, a::GrossingUp});
    Close(g, {a::SectionCode, a::Certificate197No, a::TdsRateBasis, a::RemittanceNature, a::Form15CaAckNo,
              a::DeducteeCountry});
    Empty(g, {a::Certificate197No, a::Form15CaAckNo});
    Reset(g, {a::TdsRateBasis, a::RemittanceNature, a::DeducteeCountry});
  }
}

void prcEnableFields27EQ(frmKep& form, bool flag) {
  namespace a = col::ann27eq;
  EnableSectionOrBookEntry(form.sprAnnexure27EQ, flag, a::SectionCode, a::Certificate197No, a::BookEntryOrCash);
}

void prcEnableFieldsSalary(frmKep& form, bool flag) {
  namespace s = col::salary;
  forms::Sheet& g = form.sprSalary;
  if (flag) {
    Open(g, {s::SalaryCurrentEmployer, s::SalaryPreviousEmployers, s::TdsCurrentEmployer, s::TdsPreviousEmployers,
             s::HigherRateNoPan});
    Close(g, {s::TotalSalary, s::TotalTds});
  } else {
    Open(g, {s::TotalSalary, s::TotalTds});
    Close(g, {s::SalaryCurrentEmployer, s::SalaryPreviousEmployers, s::TdsCurrentEmployer, s::TdsPreviousEmployers,
              s::HigherRateNoPan});
    // The totals 10 and 30 keep their values in both branches; the split columns are emptied only
    // when flag is false.
    Empty(g, {s::SalaryCurrentEmployer, s::SalaryPreviousEmployers, s::TdsCurrentEmployer, s::TdsPreviousEmployers});
    Reset(g, {s::HigherRateNoPan});
  }
}

}  // namespace basGlobalFunctions

}  // namespace kep

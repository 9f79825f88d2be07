// The cell-lock pass over the challan, deductee and salary grids, by form,
// year and kind of statement, and the booked-challan rules of a correction
// prepared from a consolidated file.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "window/frmKep.h"
#include "entry/CellLocks.h"
#include "entry/CorrectionRules.h"
#include "model/Columns.h"
#include "year_window.h"

namespace {

using kep::test::CellState;
using kep::test::Closed;
using kep::test::Open;
using kep::test::StateOf;
using kep::test::YearWindow;
namespace col = kep::col;
namespace cc = kep::col::challan;
namespace sal = kep::col::salary;
namespace gf = kep::basGlobalFunctions;
using forms::Sheet;
constexpr forms::Colour kWhite = forms::colours::White;
constexpr forms::Colour kGrey = forms::colours::LockedCell;

enum class Kind { Regular, Consolidated };

// A statement of the given form, year and kind with empty grids: a regular
// one as "Click to Continue " starts it, a correction with the revised-return
// box reading "Yes" and the consolidated flag set, as after an import.
struct LockWindow : YearWindow {
  LockWindow(const std::string& formNo, const std::string& year, Kind kind = Kind::Regular) : YearWindow(formNo) {
    // The minor head's list, as the challan grid's design gives it.
    if (form.sprChallan.ColumnComboList(cc::MinorHead).empty())
      form.sprChallan.SetColumnComboList(cc::MinorHead, "Select\t200\t400");
    ChooseYear(year);
    if (kind == Kind::Consolidated) {
      form.txtRevisedRet.SetText("Yes");
      form.state.statement.gblnConsImported = true;
    }
  }

  // Appends a data row with every cell unlocked and white, so that each lock
  // the pass sets shows.
  static int OpenRow(Sheet& grid) {
    const int r = AddRows(grid, 1);
    for (int c = 0; c <= grid.MaxCols(); ++c) {
      grid.SetLock(r, c, false);
      grid.SetBackColor(r, c, kWhite);
    }
    return r;
  }

  // A challan row: mode, booking status and book entry, the amounts filled.
  int Challan(const std::string& mode, const std::string& status = "", const std::string& bookEntry = "No") {
    Sheet& g = form.sprChallan;
    const int r = OpenRow(g);
    g.SetText(r, cc::ChallanSerialNo, std::to_string(r - 2));
    g.SetText(r, cc::ChallanUpdateMode, mode);
    g.SetText(r, cc::BookingStatus, status);
    g.SetText(r, cc::BookEntry, bookEntry);
    g.SetComboIndex(r, cc::ChallanSectionCode, 1);
    g.SetText(r, cc::FeeAmount, "10.00");
    g.SetText(r, cc::ChequeDdNo, "123456");
    g.SetComboIndex(r, cc::MinorHead, 2);
    return r;
  }

  void Pass() { gf::prcLockGridCells(form); }
};

CellState Untouched(std::string text) { return {false, kWhite, std::move(text)}; }
CellState LockedWhite(std::string text) { return {true, kWhite, std::move(text)}; }

// Every property of every cell of the six grids, to compare whole windows.
struct CellSnapshot {
  std::string text;
  bool locked;
  forms::Colour colour;
  int index;
  std::string list;
  bool operator==(const CellSnapshot&) const = default;
};

std::vector<CellSnapshot> Snapshot(const kep::frmKep& form) {
  std::vector<CellSnapshot> cells;
  for (const Sheet* g : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                         &form.sprAnnexure27EQ, &form.sprSalary})
    for (int r = 0; r <= g->MaxRows(); ++r)
      for (int c = 0; c <= g->MaxCols(); ++c)
        cells.push_back({g->Text(r, c), g->Lock(r, c), g->BackColor(r, c), g->ComboIndex(r, c), g->ComboList(r, c)});
  return cells;
}

// ---- the challan grid ---------------------------------------------------------------

// The heading rows of the deductee and salary grids and rows 1 and 2 of the
// challan grid are never touched.
TEST(LockPass, EmptyGridsLockOnlyTheChallanHeadingRow) {
  LockWindow w("26Q", "2013-2014");
  for (Sheet* g : {&w.form.sprChallan, &w.form.sprAnnexure26Q, &w.form.sprSalary})
    for (int r = Sheet::kHeadingRow; r < Sheet::kFirstDataRow; ++r)
      for (int c = 0; c <= g->MaxCols(); ++c) g->SetLock(r, c, false);
  w.Pass();
  for (const Sheet* g : {&w.form.sprChallan, &w.form.sprAnnexure26Q, &w.form.sprSalary}) {
    for (int r = Sheet::kHeadingRow; r < Sheet::kFirstDataRow; ++r)
      for (int c = 0; c <= g->MaxCols(); ++c)
        EXPECT_EQ(g->Lock(r, c), g == &w.form.sprChallan && r == Sheet::kHeadingRow)
            << g->Name() << " " << r << "," << c;
  }
}

// Regular statement: the fee opens from 2012-13 (closed it is emptied and
// stays white); from 2013-14 the minor head replaces section code and cheque
// number, and a book entry closes the minor head, keeping its text.
TEST(LockPass, RegularChallanRowsByYearAndBookEntry) {
  struct Case {
    const char* year;
    const char* bookEntry;
    CellState fee, section, cheque, minorHead;
  };
  const Case cases[] = {
      {"2009-2010", "No", LockedWhite(""), Open("94C"), Open("123456"), Closed("Select")},
      {"2011-2012", "No", LockedWhite(""), Open("94C"), Open("123456"), Closed("Select")},
      {"2011-2012", "Yes", LockedWhite(""), Open("94C"), Open("123456"), Closed("Select")},
      {"2012-2013", "No", Open("10.00"), Open("94C"), Open("123456"), Closed("Select")},
      {"2013-2014", "No", Open("10.00"), Closed("Select"), Closed(""), Open("400")},
      {"2013-2014", "Select", Open("10.00"), Closed("Select"), Closed(""), Open("400")},
      {"2013-2014", "Yes", Open("10.00"), Closed("Select"), Closed(""), Closed("400")},
      {"2014-2015", "Yes", Open("10.00"), Closed("Select"), Closed(""), Closed("400")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " book entry " << c.bookEntry);
    LockWindow w("26Q", c.year);
    const int r = w.Challan("", "", c.bookEntry);
    w.form.sprChallan.SetText(r, cc::ChallanSectionCode, "94C");
    w.Pass();
    const Sheet& g = w.form.sprChallan;
    EXPECT_EQ(StateOf(g, r, cc::FeeAmount), c.fee);
    EXPECT_EQ(StateOf(g, r, cc::ChallanSectionCode), c.section);
    EXPECT_EQ(StateOf(g, r, cc::ChequeDdNo), c.cheque);
    EXPECT_EQ(StateOf(g, r, cc::MinorHead), c.minorHead);
    for (int fixed : {cc::LastTotalTaxDeposited, cc::LastBsrCode, cc::LastDateOfDeposit, cc::LastTransferVoucherNo})
      EXPECT_EQ(StateOf(g, r, fixed), LockedWhite("")) << fixed;
    // The total follows the fee, the row's only amount (emptied with it).
    EXPECT_EQ(StateOf(g, r, cc::TotalTaxDeposited), LockedWhite(c.fee.text));
    // Nothing else of the row is locked by the pass.
    for (int other : {cc::ChallanSerialNo, cc::TdsAmount, cc::BsrCode, cc::BookEntry, cc::InterestToAllocate})
      EXPECT_FALSE(g.Lock(r, other)) << other;
  }
}

// Consolidated correction: only rows marked "Add" or "Update" take the year
// rules; a booked challan being updated keeps its fee, locked.
TEST(LockPass, ConsolidatedChallanRowsByModeAndStatus) {
  struct Case {
    const char* year;
    const char* mode;
    const char* status;
    CellState fee, minorHead;
  };
  const Case cases[] = {
      {"2013-2014", "", "M", Untouched("10.00"), Untouched("400")},
      {"2013-2014", "", "", Untouched("10.00"), Untouched("400")},
      {"2013-2014", "Update", "M", LockedWhite("10.00"), Open("400")},
      {"2013-2014", "Update", "P", LockedWhite("10.00"), Open("400")},
      {"2013-2014", "Update", "O", LockedWhite("10.00"), Open("400")},
      {"2013-2014", "Update", "U", Open("10.00"), Open("400")},
      {"2013-2014", "Add", "", Open("10.00"), Open("400")},
      {"2013-2014", "Add", "M", Open("10.00"), Open("400")},
      // Before 2012-13 the fee closes, and keeps an imported value.
      {"2011-2012", "Add", "", LockedWhite("10.00"), Closed("Select")},
      {"2011-2012", "Update", "M", LockedWhite("10.00"), Closed("Select")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " mode \"" << c.mode << "\" status " << c.status);
    LockWindow w("24Q", c.year, Kind::Consolidated);
    const int r = w.Challan(c.mode, c.status);
    w.Pass();
    const Sheet& g = w.form.sprChallan;
    EXPECT_EQ(StateOf(g, r, cc::FeeAmount), c.fee);
    EXPECT_EQ(StateOf(g, r, cc::MinorHead), c.minorHead);
    for (int fixed : {cc::LastTotalTaxDeposited, cc::TotalTaxDeposited, cc::LastBsrCode, cc::LastDateOfDeposit,
                      cc::LastTransferVoucherNo})
      EXPECT_TRUE(g.Lock(r, fixed)) << fixed;
  }
}

// The minor-head rule reads each row's own book-entry text: a book entry's
// minor head closes whatever row the pass reached before it.
TEST(LockPass, EachRowsBookEntryReachesTheMinorHeadRule) {
  LockWindow w("26Q", "2013-2014");
  w.Challan("", "M", "No");
  w.Challan("", "M", "Yes");
  w.Challan("", "M", "No");
  w.Pass();
  const Sheet& g = w.form.sprChallan;
  EXPECT_FALSE(g.Lock(Sheet::kFirstDataRow, col::challan::MinorHead));
  EXPECT_TRUE(g.Lock(Sheet::kFirstDataRow + 1, col::challan::MinorHead));
  EXPECT_FALSE(g.Lock(Sheet::kFirstDataRow + 2, col::challan::MinorHead));
}

// ---- the deductee grids ---------------------------------------------------------------

// Column 27 closes with no year or one before 2010-11: Form 26Q empties it,
// 27Q and 27EQ keep its text; from 2010-11 the pass leaves it alone. Form
// 24Q's column 27 is a hidden copy the pass never touches. The section code
// is locked in every row and opens again from 2013-14.
TEST(LockPass, DeducteeRowsByFormAndYear) {
  struct Case {
    const char* form;
    const char* year;
    CellState remark;
    bool sectionOpen;
  };
  const Case cases[] = {
      {"26Q", "2009-2010", Closed(""), false},       {"26Q", "2010-2011", Untouched("X"), false},
      {"26Q", "2013-2014", Untouched("X"), true},    {"27Q", "2009-2010", Closed("X"), false},
      {"27Q", "2012-2013", Untouched("X"), false},   {"27Q", "2014-2015", Untouched("X"), true},
      {"27EQ", "2009-2010", Closed("X"), false},     {"27EQ", "2011-2012", Untouched("X"), false},
      {"27EQ", "2013-2014", Untouched("X"), true},   {"24Q", "2009-2010", Untouched("X"), false},
      {"24Q", "2013-2014", Untouched("X"), true},
  };
  constexpr int kRemark = col::ann26q::AdjustmentRemark;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year);
    LockWindow w(c.form, c.year);
    Sheet& g = w.Annexure();
    const int r = LockWindow::OpenRow(g);
    g.SetText(r, kRemark, "X");
    w.Pass();
    EXPECT_EQ(StateOf(g, r, kRemark), c.remark);
    EXPECT_EQ(g.Lock(r, col::deductee::SectionCode), !c.sectionOpen);
    for (int fixed : {0, 3, 4, 5, 7, 8, 9, 10, 13, 21, 22, 24}) EXPECT_TRUE(g.Lock(r, fixed)) << fixed;
    for (int typed : {1, 11, 12, 14, 15, 16, 17, 18, 19, 20, 23, 25, 26}) EXPECT_FALSE(g.Lock(r, typed)) << typed;
  }
}

// Consolidated correction: only "Add" and "Update" rows take the year rule.
TEST(LockPass, ConsolidatedDeducteeRowsByMode) {
  struct Case {
    const char* mode;
    bool yearRule;
  };
  const Case cases[] = {{"", false}, {"PAN Update", false}, {"Update", true}, {"Add", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode \"" << c.mode << "\"");
    LockWindow w("26Q", "2013-2014", Kind::Consolidated);
    Sheet& g = w.Annexure();
    const int r = LockWindow::OpenRow(g);
    g.SetText(r, col::deductee::DeducteeUpdateMode, c.mode);
    g.SetText(r, col::ann26q::BookEntryOrCash, "Yes");
    w.Pass();
    EXPECT_EQ(g.Lock(r, col::deductee::SectionCode), !c.yearRule);
    EXPECT_EQ(StateOf(g, r, col::ann26q::BookEntryOrCash), c.yearRule ? Closed("") : Untouched("Yes"));
    EXPECT_TRUE(g.Lock(r, col::deductee::TdsToAllocate));
  }
}

// Only the grid of the statement's form is visited; the challan and salary
// grids are, whatever the form. A form box with none of the four forms visits
// no deductee grid.
TEST(LockPass, OnlyTheFormsDeducteeGridIsVisited) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ", "28Q"}) {
    SCOPED_TRACE(formNo);
    LockWindow w("26Q", "2013-2014");
    w.form.txtFormNo.SetText(formNo);
    const int challan = w.Challan("");
    const int salary = LockWindow::OpenRow(w.form.sprSalary);
    std::vector<std::pair<Sheet*, int>> rows;
    for (Sheet* g : {&w.form.sprAnnexure24Q, &w.form.sprAnnexure26Q, &w.form.sprAnnexure27Q,
                     &w.form.sprAnnexure27EQ})
      rows.emplace_back(g, LockWindow::OpenRow(*g));
    w.Pass();
    for (auto [g, r] : rows)
      EXPECT_EQ(g->Lock(r, col::deductee::BsrCode), g == w.form.AnnexureOf(formNo)) << g->Name();
    EXPECT_TRUE(w.form.sprChallan.Lock(challan, cc::LastBsrCode));
    EXPECT_TRUE(w.form.sprSalary.Lock(salary, sal::GrossTotalIncome));
  }
}

// ---- the salary grid ------------------------------------------------------------------

// 80CCF is claimed in 2010-11 and 2011-12, 80CCG from 2012-13: the other
// column closes and the one that applies is left as it is. The year decides,
// not the before-2010 flag (which the import-state reset clears).
TEST(LockPass, SalaryDeductionColumnsFollowTheYear) {
  struct Case {
    const char* year;
    bool clearFlag;
    CellState ccf, ccg;
  };
  const Case cases[] = {
      {"2008-2009", false, Closed("5"), Closed("5")},    {"2009-2010", false, Closed("5"), Closed("5")},
      {"2009-2010", true, Closed("5"), Closed("5")},     {"2010-2011", false, Untouched("5"), Closed("5")},
      {"2011-2012", false, Untouched("5"), Closed("5")}, {"2012-2013", false, Closed("5"), Untouched("5")},
      {"2013-2014", false, Closed("5"), Untouched("5")}, {"2014-2015", true, Closed("5"), Untouched("5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << (c.clearFlag ? " flag cleared" : ""));
    LockWindow w("24Q", c.year);
    if (c.clearFlag) w.form.state.statement.gblnFinYearBefore2010 = false;
    Sheet& g = w.form.sprSalary;
    const int r = LockWindow::OpenRow(g);
    g.SetText(r, sal::Deduction80CCF, "5");
    g.SetText(r, sal::Deduction80CCG, "5");
    w.Pass();
    EXPECT_EQ(StateOf(g, r, sal::Deduction80CCF), c.ccf);
    EXPECT_EQ(StateOf(g, r, sal::Deduction80CCG), c.ccg);
  }
}

// The fixed salary locks leave the colour alone (column 1 stays white); in a
// consolidated correction only an "Add" row takes the 2013-14 salary rule.
TEST(LockPass, SalaryRowsByKindAndMode) {
  struct Case {
    Kind kind;
    const char* mode;
    bool yearRule;
  };
  const Case cases[] = {{Kind::Regular, "", true},         {Kind::Consolidated, "Add", true},
                        {Kind::Consolidated, "Update", false}, {Kind::Consolidated, "PAN Update", false},
                        {Kind::Consolidated, "Delete", false}, {Kind::Consolidated, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.kind == Kind::Regular ? "regular" : "consolidated") << " \"" << c.mode
                                    << "\"");
    LockWindow w("24Q", "2013-2014", c.kind);
    Sheet& g = w.form.sprSalary;
    const int r = LockWindow::OpenRow(g);
    g.SetText(r, sal::SalaryUpdateMode, c.mode);
    g.SetText(r, sal::TotalSalary, "900");
    w.Pass();
    EXPECT_EQ(StateOf(g, r, sal::TotalSalary), c.yearRule ? Closed("900") : Untouched("900"));
    EXPECT_EQ(g.Lock(r, sal::TotalTds), c.yearRule);
    for (int fixed : {sal::SalarySerialNo, sal::TotalDeduction16, sal::SalaryIncome, sal::GrossTotalIncome,
                      sal::TotalChapterVIA, sal::TotalTaxableIncome, sal::TaxPayableAfterRelief,
                      sal::LastGrossTotalIncome, sal::TaxShortfall}) {
      // The formula columns that read column 10 follow it.
      const bool readsTotal =
          fixed == sal::SalaryIncome || fixed == sal::GrossTotalIncome || fixed == sal::TotalTaxableIncome;
      EXPECT_EQ(StateOf(g, r, fixed), LockedWhite(readsTotal ? "900.00" : "")) << fixed;
    }
    EXPECT_TRUE(g.Lock(r, sal::Deduction80CCF));
  }
}

// ---- the pass as a whole ----------------------------------------------------------------

// A statement with rows of every kind in all three grids.
void FillMixedRows(LockWindow& w) {
  for (const char* mode : {"", "Update", "Add"})
    for (const char* status : {"", "P", "M", "O", "U"})
      for (const char* bookEntry : {"Yes", "No", "Select"}) w.Challan(mode, status, bookEntry);
  for (const char* mode : {"", "Update", "PAN Update", "Add"}) {
    Sheet& g = w.Annexure();
    const int r = LockWindow::OpenRow(g);
    g.SetText(r, col::deductee::DeducteeUpdateMode, mode);
    g.SetText(r, col::ann26q::AdjustmentRemark, "X");
    g.SetText(r, col::deductee::SectionCode, "94C");
  }
  for (const char* mode : {"", "Add", "PAN Update", "Delete"}) {
    const int r = LockWindow::OpenRow(w.form.sprSalary);
    w.form.sprSalary.SetText(r, sal::SalaryUpdateMode, mode);
    w.form.sprSalary.SetText(r, sal::TotalSalary, "900");
  }
}

TEST(LockPass, RunningTwiceLeavesWhatTheFirstRunLeft) {
  struct Case {
    const char* form;
    const char* year;
    Kind kind;
  };
  const Case cases[] = {{"26Q", "2009-2010", Kind::Regular},       {"27Q", "2011-2012", Kind::Regular},
                        {"24Q", "2013-2014", Kind::Regular},       {"26Q", "2012-2013", Kind::Consolidated},
                        {"27EQ", "2013-2014", Kind::Consolidated}, {"24Q", "2014-2015", Kind::Consolidated}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year << (c.kind == Kind::Regular ? " regular" : " cons"));
    LockWindow w(c.form, c.year, c.kind);
    FillMixedRows(w);
    w.Pass();
    const auto once = Snapshot(w.form);
    w.Pass();
    EXPECT_TRUE(Snapshot(w.form) == once);
  }
}

// Counts what a view of the grid would be told.
class ChangeCounter : public forms::SheetObserver {
 public:
  void BeforeInsertRows(int, int) override {}
  void AfterInsertRows() override {}
  void BeforeRemoveRows(int, int) override {}
  void AfterRemoveRows() override {}
  void BeforeReset() override {}
  void AfterReset() override {}
  void CellsChanged(int row1, int col1, int row2, int col2) override {
    ++changes;
    block = forms::SelBlock{row1, col1, row2, col2};
    headingTold = headingTold || row1 < Sheet::kFirstDataRow;
  }
  void ColumnsChanged() override {}
  int changes = 0;
  forms::SelBlock block;
  bool headingTold = false;  // a change told of a heading row
};

// Redraw is off while the pass runs: each grid's view hears of one change at
// the end, of a block that holds every cell the pass changed, and a grid
// whose redraw was already off stays so.
TEST(LockPass, RedrawIsOffDuringThePassAndComesBack) {
  LockWindow w("26Q", "2013-2014");
  FillMixedRows(w);
  ChangeCounter challans, deductees;
  w.form.sprChallan.AddObserver(&challans);
  w.form.sprAnnexure26Q.AddObserver(&deductees);
  w.form.sprSalary.SetRedraw(false);
  auto cells = [](const forms::Sheet& grid) {
    std::vector<std::pair<bool, forms::Colour>> all;
    for (int r = 0; r <= grid.MaxRows(); ++r)
      for (int c = 0; c <= grid.MaxCols(); ++c) all.emplace_back(grid.Lock(r, c), grid.BackColor(r, c));
    return all;
  };
  const auto challansBefore = cells(w.form.sprChallan);
  const auto deducteesBefore = cells(w.form.sprAnnexure26Q);
  w.Pass();
  EXPECT_EQ(challans.changes, 1);
  EXPECT_EQ(deductees.changes, 1);
  for (const auto& [grid, before, told] :
       {std::tuple{&w.form.sprChallan, &challansBefore, &challans.block},
        std::tuple{&w.form.sprAnnexure26Q, &deducteesBefore, &deductees.block}}) {
    const auto after = cells(*grid);
    int changed = 0;
    for (int r = 0; r <= grid->MaxRows(); ++r)
      for (int c = 0; c <= grid->MaxCols(); ++c) {
        const std::size_t at = std::size_t(r) * std::size_t(grid->MaxCols() + 1) + std::size_t(c);
        if ((*before)[at] == after[at]) continue;
        ++changed;
        EXPECT_TRUE(r >= told->row1 && r <= told->row2 && c >= told->col1 && c <= told->col2)
            << grid->Name() << " cell (" << r << ", " << c << ") changed outside the block told";
      }
    EXPECT_GT(changed, 0) << grid->Name();
  }
  EXPECT_TRUE(w.form.sprChallan.Redraw());
  EXPECT_TRUE(w.form.sprAnnexure26Q.Redraw());
  EXPECT_FALSE(w.form.sprSalary.Redraw());
  w.form.sprChallan.RemoveObserver(&challans);
  w.form.sprAnnexure26Q.RemoveObserver(&deductees);
}

// A pass over rows an earlier pass settled, alone or run by a pick in a
// challan list cell, changes no heading row, and its grids tell no change of
// one: a view refits its columns to their headings on such a change, over
// every row.
TEST(LockPass, ASettledPassTellsNoHeadingRow) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"})
    for (Kind kind : {Kind::Regular, Kind::Consolidated}) {
      SCOPED_TRACE(testing::Message() << formNo << (kind == Kind::Regular ? " regular" : " cons"));
      LockWindow w(formNo, "2013-2014", kind);
      FillMixedRows(w);
      const int added = w.Challan("Add");
      w.Pass();
      const std::vector<Sheet*> grids = {&w.form.sprChallan, &w.Annexure(), &w.form.sprSalary};
      std::vector<ChangeCounter> counters(grids.size());
      for (std::size_t i = 0; i < grids.size(); ++i) grids[i]->AddObserver(&counters[i]);
      w.Pass();
      ASSERT_TRUE(w.form.sprChallan.UserPickItem(added, cc::BookEntry, 1));
      for (std::size_t i = 0; i < grids.size(); ++i) {
        grids[i]->RemoveObserver(&counters[i]);
        EXPECT_FALSE(counters[i].headingTold) << grids[i]->Name();
      }
      EXPECT_GT(counters[0].changes, 0) << "the pick's own change is told";
    }
}

// Without a year the locks that do not need one are applied, the year cells
// are left as they are, and one message asks for the year.
TEST(LockPass, WithoutAYearOneMessageAndTheFixedLocks) {
  LockWindow w("26Q", "2013-2014");
  const int challan = w.Challan("");
  const int deductee = LockWindow::OpenRow(w.Annexure());
  w.Annexure().SetText(deductee, col::ann26q::AdjustmentRemark, "X");
  const int salary = LockWindow::OpenRow(w.form.sprSalary);
  w.ChooseYear("Select");
  w.desktop.ExpectMessage("Please select financial year");
  w.Pass();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  const Sheet& g = w.form.sprChallan;
  EXPECT_TRUE(g.Lock(challan, cc::LastBsrCode));
  EXPECT_EQ(StateOf(g, challan, cc::FeeAmount), Untouched("10.00"));
  EXPECT_EQ(StateOf(g, challan, cc::MinorHead), Untouched("400"));
  EXPECT_EQ(StateOf(w.Annexure(), deductee, col::ann26q::AdjustmentRemark), Closed(""));
  EXPECT_FALSE(w.Annexure().Lock(deductee, col::ann26q::Certificate197No));
  EXPECT_TRUE(w.form.sprSalary.Lock(salary, sal::Deduction80CCF));
  EXPECT_TRUE(w.form.sprSalary.Lock(salary, sal::Deduction80CCG));
  EXPECT_FALSE(w.form.sprSalary.Lock(salary, sal::TotalSalary));
}

// ---- the booked-challan rules -------------------------------------------------------------

TEST(BookedChallan, UpdateOfABookedChallan) {
  struct Case {
    const char* status;
    const char* mode;
    bool booked;
  };
  const Case cases[] = {{"P", "Update", true}, {"M", "Update", true}, {"O", "Update", true},
                        {"U", "Update", false}, {"", "Update", false}, {"M", "Add", false},
                        {"M", "", false},       {"m", "Update", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.status << " " << c.mode);
    LockWindow w("26Q", "2013-2014", Kind::Consolidated);
    const int r = w.Challan(c.mode, c.status);
    EXPECT_EQ(gf::funIsBookedChallanUpdate(w.form, c.status, r, w.form.sprChallan), c.booked);
    EXPECT_EQ(w.form.sprChallan.Row(), r);
    EXPECT_EQ(w.form.sprChallan.Col(), cc::ChallanUpdateMode);
  }
}

// The status's columns lock; the cheque number only before 2013-14, the minor
// head only from 2013-14, the fee only from 2012-13, none of the three with no
// year. Colours never change.
TEST(BookedChallan, LockingTheStatusColumnsByYear) {
  struct Case {
    const char* year;
    const char* status;
    std::vector<int> locked;
  };
  const Case cases[] = {
      {"2012-2013", "P", {4, 5, 6, 7, 9, 12, 19, 8}},
      {"2013-2014", "P", {4, 5, 6, 7, 9, 19, 8, 22}},
      {"2011-2012", "P", {4, 5, 6, 7, 9, 12, 19}},
      {"2013-2014", "M", {4, 5, 6, 7, 9, 14, 16, 18, 19, 8, 22}},
      {"2011-2012", "O", {4, 5, 6, 7, 9, 12, 14, 16, 18, 19}},
      {"Select", "M", {4, 5, 6, 7, 9, 14, 16, 18, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.status);
    LockWindow w("26Q", c.year, Kind::Consolidated);
    const int r = w.Challan("Update", c.status);
    gf::prcLockBookedChallanColumns(w.form, true, r);
    const Sheet& g = w.form.sprChallan;
    for (int col = 1; col <= kep::gridcols::Challan; ++col) {
      const bool want = std::find(c.locked.begin(), c.locked.end(), col) != c.locked.end();
      EXPECT_EQ(g.Lock(r, col), want) << col;
      EXPECT_EQ(g.BackColor(r, col), kWhite) << col;
    }
  }
}

// Unlocking opens the longer list for any status but "P", under the same year
// gates, and only on a row marked "Add" or "Update": an imported row left
// unmarked keeps every lock.
TEST(BookedChallan, UnlockingOnlyRowsMarkedAddOrUpdate) {
  struct Case {
    const char* mode;
    const char* status;
    std::vector<int> opened;
  };
  const std::vector<int> mo2013 = {4, 5, 6, 7, 9, 14, 16, 18, 19, 8, 22};
  const Case cases[] = {
      {"Update", "U", mo2013}, {"Update", "", mo2013},     {"Add", "", mo2013},
      {"Update", "P", {4, 5, 6, 7, 9, 19, 8, 22}}, {"", "M", {}}, {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.mode << "\" " << c.status);
    LockWindow w("26Q", "2013-2014", Kind::Consolidated);
    const int r = w.Challan(c.mode, c.status);
    Sheet& g = w.form.sprChallan;
    for (int col = 1; col <= kep::gridcols::Challan; ++col) g.SetLock(r, col, true);
    gf::prcLockBookedChallanColumns(w.form, false, r);
    for (int col = 1; col <= kep::gridcols::Challan; ++col) {
      const bool open = std::find(c.opened.begin(), c.opened.end(), col) != c.opened.end();
      EXPECT_EQ(g.Lock(r, col), !open) << col;
    }
  }
}

}  // namespace

// The tab set-up: the grid tabs refused until a year is chosen, the year rules
// applied to every row of the grid entered, the deductee rows re-filled and
// the challan-serial list rebuilt on entering Annexure I, the salary headings
// of the year, and the hidden "Next" commands.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "window/frmKep.h"
#include "entry/DeducteeFromChallan.h"
#include "model/Columns.h"
#include "model/HeadingsText.h"
#include "model/YearChoice.h"
#include "workfile_window.h"
#include "year_window.h"

namespace {

using kep::test::CellState;
using kep::test::Closed;
using kep::test::Open;
using kep::test::StateOf;
using kep::test::YearWindow;
namespace col = kep::col;
namespace tabs = kep::tabs;
// Each test builds a fake window (YearWindow or StatementWindow) for one form, chooses a year and
// sometimes a quarter, fills grid cells, then changes tab through tabKep.SetTab or a command
// button. It checks the cells with StateOf, the grid's combo lists, the tab in view and the
// messages the fake desktop received. Any message box the tab change raises must be registered
// with desktop.ExpectMessage before the change, since the change is what shows it. Closed and Open
// build the expected CellState of a cell.
constexpr forms::Colour kWhite = forms::colours::White;

// ---- the year refusal ------------------------------------------------------------

TEST(TabSetUp, GridTabsWaitForAYear) {
  // A form and the tab index that must be refused while no year is chosen.
  struct Case {
    const char* form;
    int tab;
  };
  for (const Case& c : {Case{"26Q", tabs::Challan}, Case{"27Q", tabs::Annexure1}, Case{"27EQ", tabs::Annexure1},
                        Case{"24Q", tabs::Annexure1}, Case{"24Q", tabs::Annexure2}}) {
    SCOPED_TRACE(testing::Message() << c.form << " tab " << c.tab);
    YearWindow w(c.form);
    // A challan row with a fee of 10 gives the refused tab's set-up something to change, so an
    // unchanged fee cell shows that set-up never ran.
    const int cRow = YearWindow::AddRows(w.form.sprChallan, 1);
    w.form.sprChallan.SetText(cRow, col::challan::ChallanSerialNo, "1");
    w.form.sprChallan.SetText(cRow, col::challan::FeeAmount, "10");
    // Focus starts on the form box so the later check can show focus moved to the year box.
    w.form.cboform.SetFocus();
    // Registered before SetTab because the refusal shows this message during the tab change.
    w.desktop.ExpectMessage("Please select financial year");
    w.form.tabKep.SetTab(c.tab);

    ASSERT_EQ(w.desktop.Messages().size(), 1u);
    EXPECT_EQ(w.desktop.Messages()[0].icon, forms::MsgIcon::Critical);
    EXPECT_EQ(w.desktop.Messages()[0].buttons, forms::MsgButtons::OkOnly);
    EXPECT_EQ(w.desktop.Messages()[0].title, "Kep");
    // The refused tab is never left in view; the window returns to the Particulars tab.
    EXPECT_EQ(w.form.tabKep.Tab(), tabs::Particulars);
    EXPECT_TRUE(w.form.cboFinYr.HasFocus());
    EXPECT_TRUE(w.form.VScroll1.Visible());
    // Nothing of the refused tab's own set-up was done.
    EXPECT_TRUE(w.form.state.grids.gstrChallanNos.empty());
    // Still open with "10", although the Challan set-up can close and empty the fee column for
    // some years.
    EXPECT_EQ(StateOf(w.form.sprChallan, cRow, col::challan::FeeAmount), Open("10"));
  }
}

// ---- the challan-serial list -------------------------------------------------------

TEST(TabSetUp, AnnexureIListsTheChallanSerialsThenAnEmptyItem) {
  // Every form in kForms gets the same serial-list behaviour.
  for (const std::string& formNo : kep::test::kForms) {
    SCOPED_TRACE(formNo);
    YearWindow w(formNo);
    w.ChooseYear("2013-2014");
    const int row = YearWindow::AddRows(w.form.sprChallan, 4);
    int r = row;
    // Serials 3, 1, empty and 7 in grid order, to show the list keeps that order and keeps the
    // empty serial.
    for (const char* serial : {"3", "1", "", "7"}) w.form.sprChallan.SetText(r++, col::challan::ChallanSerialNo, serial);
    forms::Sheet& annexure = w.Annexure();
    const int dRow = YearWindow::AddRows(annexure, 2);
    // A deductee row already pointing at serial 7, to check that its choice survives the rebuild.
    annexure.SetText(dRow, col::deductee::ChallanSerialNo, "7");

    w.form.tabKep.SetTab(tabs::Annexure1);
    EXPECT_EQ(w.form.tabKep.Tab(), tabs::Annexure1);
    // The list follows grid order, with no sorting and no dropping of the empty serial.
    EXPECT_EQ(w.form.state.grids.gstrChallanNos, (std::vector<std::string>{"3", "1", "", "7"}));
    // Each serial is followed by a tab, so four serials give "3\t1\t\t7\t". The trailing tab
    // yields a fifth, empty item, as ComboItems shows on the next line.
    EXPECT_EQ(annexure.ColumnComboList(col::deductee::ChallanSerialNo), "3\t1\t\t7\t");
    EXPECT_EQ(annexure.ComboItems(dRow + 1, col::deductee::ChallanSerialNo),
              (std::vector<std::string>{"3", "1", "", "7", ""}));
    EXPECT_EQ(annexure.Text(dRow, col::deductee::ChallanSerialNo), "7");
    // Index 3 is the zero-based place of "7" in {"3","1","","7",""}, so the row still selects the
    // serial it held.
    EXPECT_EQ(annexure.ComboIndex(dRow, col::deductee::ChallanSerialNo), 3);
  }
}

// cmdNext1 pressed from another tab rebuilds the list and moves to Annexure I.
TEST(TabSetUp, NextCommandsMoveWithTheirSetUp) {
  YearWindow w("24Q");
  w.ChooseYear("2012-2013");
  const int row = YearWindow::AddRows(w.form.sprChallan, 1);
  w.form.sprChallan.SetText(row, col::challan::ChallanSerialNo, "1");
  // Pressed from the Particulars tab; it must build the serial list as well as switch tabs.
  w.form.cmdNext1.Press();
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Annexure1);
  EXPECT_EQ(w.form.sprAnnexure24Q.ColumnComboList(col::deductee::ChallanSerialNo), "1\t");

  // Redraw is turned off first, so the next check shows that cmdNext turns it back on.
  w.form.sprChallan.SetRedraw(false);
  w.form.cmdNext.Press();
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Challan);
  EXPECT_TRUE(w.form.sprChallan.Redraw());

  w.form.cmdNext2.Press();
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Annexure2);
}

// ---- the Challan tab ----------------------------------------------------------------

TEST(TabSetUp, ChallanRowsFollowTheYear) {
  namespace cc = col::challan;
  // One year, with the expected 4LC section text and the expected fee, minor head and cheque cells
  // of the row not booked.
  struct Case {
    const char* year;
    const char* section4LC;  // what a 4LC challan holds afterwards
    CellState fee;
    CellState minorHead;  // of the row not booked
    CellState cheque;
  };
  // Spelled out field by field with kWhite and empty text, rather than built through Closed.
  const CellState feeClosed{true, kWhite, ""};
  // Before 2012-13 the fee is closed and emptied. From 2013-14 the cheque is closed and emptied
  // and the minor head of the row not booked opens. The 4LC section code survives only in 2011-12
  // and 2012-13.
  const Case cases[] = {
      {"2009-2010", "Select", feeClosed, Closed("Select"), Open("123")},
      {"2010-2011", "Select", feeClosed, Closed("Select"), Open("123")},
      {"2011-2012", "4LC", feeClosed, Closed("Select"), Open("123")},
      {"2012-2013", "4LC", Open("10"), Closed("Select"), Open("123")},
      // From 2013-14 the section code closes on "Select" whatever it held.
      {"2013-2014", "Select", Open("10"), Open("400"), Closed("")},
      {"2014-2015", "Select", Open("10"), Open("400"), Closed("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    YearWindow w("27Q");
    w.ChooseYear(c.year);
    forms::Sheet& grid = w.form.sprChallan;
    // Gives "400" a place in the minor-head list, so the cell can hold it.
    grid.SetColumnComboList(cc::MinorHead, "Select\t200\t400");
    const int row = YearWindow::AddRows(grid, 2);
    // Both rows hold the same values; only BookEntry, set below, tells them apart.
    for (int r = row; r <= row + 1; ++r) {
      grid.SetText(r, cc::ChallanSectionCode, "4LC");
      grid.SetText(r, cc::FeeAmount, "10");
      grid.SetText(r, cc::ChequeDdNo, "123");
      grid.SetText(r, cc::MinorHead, "400");
      // Locked beforehand, so an Open result shows that the set-up unlocked it.
      grid.SetLock(r, cc::MinorHead, true);
    }
    grid.SetText(row, cc::BookEntry, "No");
    grid.SetText(row + 1, cc::BookEntry, "Yes");

    w.form.tabKep.SetTab(tabs::Challan);
    EXPECT_EQ(StateOf(grid, row, cc::FeeAmount), c.fee);
    EXPECT_EQ(StateOf(grid, row, cc::ChequeDdNo), c.cheque);
    // StartYearOf gives 2013 for "2013-2014", so from2013 is true for the last two cases.
    const bool from2013 = kep::model::StartYearOf(c.year) >= 2013;
    EXPECT_EQ(grid.Text(row, cc::ChallanSectionCode), c.section4LC);
    // The section code is locked only from 2013-14.
    EXPECT_EQ(grid.Lock(row, cc::ChallanSectionCode), from2013);
    EXPECT_EQ(StateOf(grid, row, cc::MinorHead), c.minorHead);
    // A book entry's minor head keeps its text, closed.
    if (from2013) {
      EXPECT_EQ(StateOf(grid, row + 1, cc::MinorHead), Closed("400"));
    }
  }
}

// ---- the Annexure I tab ---------------------------------------------------------------

TEST(TabSetUp, AnnexureIRowsFollowTheYear) {
  // One form and year, with a deductee column, the text it holds before the tab change and its
  // expected state after.
  struct Case {
    const char* form;
    const char* year;
    int col;
    const char* before;
    CellState after;
  };
  const Case cases[] = {
      // Form 26Q: column 27 emptied before 2010-11 (closing it is the year
      // choice's part, for the rows it finds).
      {"26Q", "2009-2010", col::ann26q::AdjustmentRemark, "X", Open("")},
      {"26Q", "2010-2011", col::ann26q::AdjustmentRemark, "X", Open("X")},
      // Form 27Q: 4LC back on "Select" before 2011-12 (the section is closed
      // before 2013-14 either way).
      {"27Q", "2010-2011", col::ann27q::SectionCode, "4LC", Closed("Select")},
      {"27Q", "2011-2012", col::ann27q::SectionCode, "4LC", Closed("4LC")},
      {"27Q", "2013-2014", col::ann27q::SectionCode, "4LC", Open("4LC")},
      // The year's row routine of each form.
      {"24Q", "2012-2013", col::ann24q::Certificate197No, "C1", Closed("")},
      {"24Q", "2013-2014", col::ann24q::Certificate197No, "C1", Open("C1")},
      {"26Q", "2013-2014", col::ann26q::BookEntryOrCash, "Yes", Closed("")},
      {"26Q", "2012-2013", col::ann26q::BookEntryOrCash, "Yes", Open("Yes")},
      {"27EQ", "2013-2014", col::ann27eq::Certificate197No, "C1", Open("C1")},
      {"27EQ", "2011-2012", col::ann27eq::Certificate197No, "C1", Closed("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year << " column " << c.col);
    YearWindow w(c.form);
    w.ChooseYear(c.year);
    // Serial 1 makes the first deductee row belong to a known challan, and makes the serial list
    // {"1"}.
    const int cRow = YearWindow::AddRows(w.form.sprChallan, 1);
    w.form.sprChallan.SetText(cRow, col::challan::ChallanSerialNo, "1");
    // Before 2013-14 the filled row takes its section from the challan.
    if (c.col == col::deductee::SectionCode) w.form.sprChallan.SetText(cRow, col::challan::ChallanSectionCode, c.before);
    forms::Sheet& grid = w.Annexure();
    const int row = YearWindow::AddRows(grid, 3);
    // A row of a known challan, one of a serial no challan carries, one with
    // no serial: each gets the year's rules, and the pass reaches the end.
    grid.SetText(row, col::deductee::ChallanSerialNo, "1");
    // Serial 9 matches no challan, and the third row is left with no serial. All three rows must
    // come out alike, showing the pass covers every row.
    grid.SetText(row + 1, col::deductee::ChallanSerialNo, "9");
    for (int r = row; r <= row + 2; ++r) {
      grid.SetText(r, c.col, c.before);
      // Unlocked first, so a Closed result shows the pass closing the cell.
      grid.SetLock(r, c.col, false);
    }
    w.form.tabKep.SetTab(tabs::Annexure1);
    for (int r = row; r <= row + 2; ++r) EXPECT_EQ(StateOf(grid, r, c.col), c.after) << "row " << r;
    EXPECT_EQ(w.form.state.grids.gstrChallanNos, std::vector<std::string>{"1"});
    // Redraw is back on once the row pass is over.
    EXPECT_TRUE(grid.Redraw());
  }
}

// The pass over the rows runs with redraw off: the front end hears of no
// single data cell, only of the whole grid once redraw is back on.
class CellCounter : public forms::SheetObserver {
 public:
  void BeforeInsertRows(int, int) override {}
  void AfterInsertRows() override {}
  void BeforeRemoveRows(int, int) override {}
  void AfterRemoveRows() override {}
  void BeforeReset() override {}
  void AfterReset() override {}
  // Counts notices that cover one row at or below the first data row; heading-row notices and
  // multi-row ranges are not counted. The column arguments are ignored.
  void CellsChanged(int row1, int, int row2, int) override {
    if (row1 == row2 && row1 >= forms::Sheet::kFirstDataRow) ++singleDataCells;
  }
  void ColumnsChanged() override {}
  // Stays 0 if every cell change during the pass was held back while redraw was off.
  int singleDataCells = 0;
};

TEST(TabSetUp, RowPassesRunWithRedrawOff) {
  YearWindow w("26Q");
  w.ChooseYear("2013-2014");
  const int row = YearWindow::AddRows(w.form.sprAnnexure26Q, 3);
  // In 2013-14 the Form 26Q pass closes and empties this cell, so the pass has at least one cell
  // to change.
  w.form.sprAnnexure26Q.SetText(row, col::ann26q::BookEntryOrCash, "Yes");
  CellCounter counter;
  // Attached only after the rows are filled, so only the tab change is counted. It is detached
  // before the counter leaves scope.
  w.form.sprAnnexure26Q.AddObserver(&counter);
  w.form.tabKep.SetTab(tabs::Annexure1);
  w.form.sprAnnexure26Q.RemoveObserver(&counter);
  EXPECT_EQ(counter.singleDataCells, 0);
  EXPECT_TRUE(w.form.sprAnnexure26Q.Redraw());
  // The lock shows the pass did run, even though no single-cell notice came through.
  EXPECT_TRUE(w.form.sprAnnexure26Q.Lock(row, col::ann26q::BookEntryOrCash));
}

// ---- a statement from a consolidated file ------------------------------------------------

TEST(TabSetUp, ConsolidatedStatementKeepsTheRowsYearCells) {
  YearWindow w("24Q");
  w.ChooseYear("2011-2012");
  w.ChooseQuarter("Q4");
  // Marks the statement as imported from a consolidated file, which must stop the tab set-ups from
  // changing these cells.
  w.form.state.statement.gblnConsImported = true;
  struct Cell {
    forms::Sheet* grid;
    int col;
  };
  const int cRow = YearWindow::AddRows(w.form.sprChallan, 1);
  const int dRow = YearWindow::AddRows(w.form.sprAnnexure24Q, 1);
  const int sRow = YearWindow::AddRows(w.form.sprSalary, 1);
  // Each cell is one that a year rule in the other tests closes, empties or locks.
  const std::vector<Cell> cells = {{&w.form.sprChallan, col::challan::FeeAmount},
                                   {&w.form.sprChallan, col::challan::MinorHead},
                                   {&w.form.sprAnnexure24Q, col::ann24q::Certificate197No},
                                   {&w.form.sprSalary, col::salary::SalaryCurrentEmployer},
                                   {&w.form.sprSalary, col::salary::TotalSalary}};
  std::vector<CellState> before;
  for (const Cell& c : cells) {
    // The row is picked by which grid the cell belongs to.
    const int r = c.grid == &w.form.sprChallan ? cRow : c.grid == &w.form.sprSalary ? sRow : dRow;
    c.grid->SetText(r, c.col, "5");
    // The state is recorded after the text is set and before any tab is entered.
    before.push_back(StateOf(*c.grid, r, c.col));
  }
  w.form.sprChallan.SetText(cRow, col::challan::ChallanSerialNo, "1");
  w.form.sprAnnexure24Q.SetText(dRow, col::deductee::ChallanSerialNo, "1");
  // Visits the three tabs in turn, so each tab's set-up gets its chance to run.
  for (int tab : {tabs::Challan, tabs::Annexure1, tabs::Annexure2}) w.form.tabKep.SetTab(tab);
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Annexure2);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const int r = c.grid == &w.form.sprChallan ? cRow : c.grid == &w.form.sprSalary ? sRow : dRow;
    EXPECT_EQ(StateOf(*c.grid, r, c.col), before[i]) << c.grid->Name() << " column " << c.col;
  }
}

// ---- the Annexure II tab and the Form tab ------------------------------------------------

TEST(TabSetUp, SalaryHeadingsOfTheYear) {
  using kep::model::headings_text::B;
  const std::string ccd1 =
      "Aggregate Amount of Deductions Under Sections 80C, 80CCC and 80CCD (1) (Total to be limited to amount "
      "specified in section 80CCE) `";
  // Same as ccd1 but without "(1)" after 80CCD.
  const std::string ccd =
      "Aggregate Amount of Deductions Under Sections 80C, 80CCC and 80CCD (Total to be limited to amount specified "
      "in section 80CCE) `";
  const std::string salarySum = "Total Amount of Salary" + B(13) + "(8 + 9)" + B(13) + "`";
  const std::string salary = "Total Amount of Salary" + B(15) + "`";
  const std::string tdsSum = "Total Amount of Tax Deducted at Source for the Whole Year" + B(6) + "(28 + 29)" + B(12) + "`";
  const std::string tds = "Total Amount of Tax Deducted at Source for the Whole Year" + B(13) + "`";
  struct Case {
    const char* year;
    const std::string& col17;
    const std::string& col10;
    const std::string& col30;
  };
  // "80CCD (1)" appears from 2011-12; the summed salary and TDS headings appear from 2013-14.
  const Case cases[] = {
      {"2009-2010", ccd, salary, tds},       {"2010-2011", ccd, salary, tds},
      {"2011-2012", ccd1, salary, tds},      {"2012-2013", ccd1, salary, tds},
      {"2013-2014", ccd1, salarySum, tdsSum}, {"2014-2015", ccd1, salarySum, tdsSum},
  };
  namespace s = col::salary;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    YearWindow w("24Q");
    w.ChooseYear(c.year);
    w.ChooseQuarter("Q4");
    const int row = YearWindow::AddRows(w.form.sprSalary, 1);
    w.form.sprSalary.SetText(row, s::TotalSalary, "100");
    // The computed columns keep their headings when the headings they add up
    // are rewritten.
    const int computed[] = {s::TotalDeduction16, s::SalaryIncome,          s::GrossTotalIncome, s::TotalChapterVIA,
                            s::TotalTaxableIncome, s::TaxPayableAfterRelief, s::TaxShortfall};
    std::vector<std::string> headings;
    // Headings are in row 0; they are read before the tab change, so the later comparison shows
    // they were not rewritten.
    for (int col : computed) headings.push_back(w.form.sprSalary.Text(0, col));
    w.form.tabKep.SetTab(tabs::Annexure2);
    for (std::size_t i = 0; i < headings.size(); ++i) {
      EXPECT_FALSE(headings[i].empty());
      EXPECT_EQ(w.form.sprSalary.Text(0, computed[i]), headings[i]) << computed[i];
    }
    EXPECT_EQ(w.form.sprSalary.Text(0, s::Deduction80CCE), c.col17);
    EXPECT_EQ(w.form.sprSalary.Text(0, s::TotalSalary), c.col10);
    EXPECT_EQ(w.form.sprSalary.Text(0, s::TotalTds), c.col30);
    // True only for 2013-14 and 2014-15, whose col10 is the summed salary heading.
    const bool split = &c.col10 == &salarySum;
    // Under the summed heading the total salary is closed but keeps its 100; otherwise it stays
    // open.
    EXPECT_EQ(StateOf(w.form.sprSalary, row, s::TotalSalary), split ? Closed("100") : Open("100"));
  }
}

TEST(TabSetUp, FormTabColoursTheMobileNumberByYear) {
  struct Case {
    const char* year;
    forms::Colour colour;
  };
  // "Select" stands for no year chosen; the colour changes from 2010-11.
  for (const Case& c : {Case{"Select", forms::colours::ButtonFace}, Case{"2009-2010", forms::colours::ButtonFace},
                        Case{"2010-2011", kWhite}, Case{"2014-2015", kWhite}}) {
    SCOPED_TRACE(c.year);
    YearWindow w("26Q");
    const bool year = std::string(c.year) != "Select";
    // With no year the Challan tab sends the user back to the Form tab.
    if (year) w.ChooseYear(c.year);
    // With no year, entering Challan is refused and the Form tab is shown, so its set-up colours
    // the mobile box.
    if (!year) w.desktop.ExpectMessage("Please select financial year");
    // Given the locked colour first, so the result shows the Form tab set-up recolouring it.
    w.form.txtMobile.SetBackColor(forms::colours::LockedCell);
    w.form.tabKep.SetTab(tabs::Challan);
    if (year) {
      // With a year, Challan is entered normally; the box is reset and the Form tab is then
      // entered on purpose.
      w.form.txtMobile.SetBackColor(forms::colours::LockedCell);
      w.form.tabKep.SetTab(tabs::Particulars);
    }
    EXPECT_EQ(w.form.txtMobile.BackColor(), c.colour);
    EXPECT_TRUE(w.form.VScroll1.Visible());
    // Column 27 stays hidden whatever tab is entered.
    EXPECT_TRUE(w.form.sprAnnexure26Q.ColHidden(col::ann26q::AdjustmentRemark));
  }
}

// ---- the tab in view hidden -----------------------------------------------------------

// Annexure II of a Form 24Q Q4 statement is in view when something hides it:
// the Form tab is shown in its place, with the Form tab's own set-up, however
// the tab went.
TEST(TabSetUp, HidingTheTabInViewShowsTheFormTab) {
  constexpr const char* kLoseOnOpen =
      "The information you have entered will be lost press Yes to save it and No to continue without saving";
  // Gives the "Yes" case a folder to save the statement in.
  kep::test::ScratchFolder folder;
  struct Case {
    const char* how;
    std::function<void(kep::test::StatementWindow&)> hide;
  };
  const Case cases[] = {
      {"Open, then No: the statement is cleared",
       [](kep::test::StatementWindow& w) {
         w.desktop.ExpectMessage(kLoseOnOpen, forms::MsgAnswer::No);
         w.form.cmdOpen.Press();
       }},
      {"Open, then Yes: the statement is saved and cleared",
       [&folder](kep::test::StatementWindow& w) {
         const std::string path = folder.File("mine24q");
         w.desktop.ExpectMessage(kLoseOnOpen, forms::MsgAnswer::Yes);
         // The save dialog is answered with this path, which the success message then repeats.
         w.desktop.ExpectFileDialog(path);
         w.desktop.ExpectMessage("File saved successfully at " + path);
         w.form.cmdOpen.Press();
       }},
      {"an earlier quarter", [](kep::test::StatementWindow& w) { ASSERT_TRUE(w.form.cboQuarter.SetText("Q3")); }},
      {"no quarter", [](kep::test::StatementWindow& w) { ASSERT_TRUE(w.form.cboQuarter.SetText("Select")); }},
      {"no year", [](kep::test::StatementWindow& w) { ASSERT_TRUE(w.form.cboFinYr.SetText("Select")); }},
      {"another form", [](kep::test::StatementWindow& w) { ASSERT_TRUE(w.form.cboform.SetText("26Q")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    kep::test::StatementWindow w("24Q");
    w.ChooseYear("2013-2014");
    ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
    w.FillParticulars();
    // One row in each grid, so the statement holds something that opening a file would lose.
    w.FillGrids(1, 1);
    w.form.tabKep.SetTab(tabs::Annexure2);
    ASSERT_EQ(w.form.tabKep.Tab(), tabs::Annexure2);
    // The scroll bar is hidden while Annexure II is in view, so its return below shows the Form
    // tab set-up ran.
    ASSERT_FALSE(w.form.VScroll1.Visible());

    // Each way of hiding Annexure II is applied while it is the tab in view.
    c.hide(w);
    EXPECT_FALSE(w.form.tabKep.TabVisible(tabs::Annexure2));
    EXPECT_EQ(w.form.tabKep.Tab(), tabs::Particulars);
    EXPECT_TRUE(w.form.tabKep.TabVisible(tabs::Particulars));
    EXPECT_TRUE(w.form.VScroll1.Visible());
    EXPECT_TRUE(w.form.CommandBack.Visible());
    // Every registered message and dialog was shown, so nothing expected was skipped.
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

}  // namespace

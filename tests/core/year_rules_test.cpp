// The financial-year choice: the assessment year, the mobile number, column 27
// of the 26Q, 27Q and 27EQ grids, the Form 24Q salary columns and employee
// categories, the 2013-14 particulars fields, a refused year; and the routines
// that set the year-dependent cells of one grid row.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/YearCells.h"
#include "year_window.h"

namespace {

using namespace std::chrono;
using kep::test::Closed;
using kep::test::CellState;
using kep::test::kYears;
using kep::test::Open;
using kep::test::StateOf;
using kep::test::YearWindow;
namespace col = kep::col;
namespace gf = kep::basGlobalFunctions;
// Open cells in these tables are white; Open() in year_window.h uses the same colour.
constexpr forms::Colour kWhite = forms::colours::White;
// Closed() uses the same locked-cell grey; it is needed here where a test sets a cell's colour by
// hand.
constexpr forms::Colour kGrey = forms::colours::LockedCell;

// ---- the year choice ---------------------------------------------------------------

TEST(YearChoice, AssessmentYearMobileNumberAnd2013Fields) {
  // One financial year: the assessment year the box must show, and whether the mobile number and
  // the 2013-14 particulars fields are on.
  struct Case {
    const char* year;
    const char* assess;
    bool mobile;  // 2010-11 on
    bool fields2013;
  };
  // The assessment year is always the following year, e.g. "2013-2014" gives "2014-2015"; the
  // mobile number is on from 2010-2011 and the TAN registration field from 2013-2014.
  const Case cases[] = {
      {"2009-2010", "2010-2011", false, false}, {"2010-2011", "2011-2012", true, false},
      {"2011-2012", "2012-2013", true, false},  {"2012-2013", "2013-2014", true, false},
      {"2013-2014", "2014-2015", true, true},   {"2014-2015", "2015-2016", true, true},
  };
  // Each form runs the whole table on one window, in order, so every choice starts from the state
  // the previous year left.
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    YearWindow w(formNo);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << formNo << " " << c.year);
      // Both boxes are retyped before every choice because a year that closes them also empties
      // them; otherwise a later case could not show that the text is kept.
      w.form.txtMobile.SetText("9876543210");
      w.form.txtTANReg.SetText("REG");
      w.ChooseYear(c.year);
      EXPECT_EQ(w.form.txtAssessYr.Text(), c.assess);
      // The flag is the exact inverse of the mobile column of the table, e.g. true for 2009-2010
      // only.
      EXPECT_EQ(w.form.state.statement.gblnFinYearBefore2010, !c.mobile);
      EXPECT_EQ(w.form.lblMob.Enabled(), c.mobile);
      EXPECT_EQ(w.form.txtMobile.Enabled(), c.mobile);
      EXPECT_EQ(w.form.txtMobile.Text(), c.mobile ? "9876543210" : "");
      // A closed mobile box takes the button-face colour, not the locked-cell grey the grids use.
      EXPECT_EQ(w.form.txtMobile.BackColor(), c.mobile ? kWhite : forms::colours::ButtonFace);
      EXPECT_EQ(w.form.txtTANReg.Locked(), !c.fields2013);
      EXPECT_EQ(w.form.txtTANReg.Text(), c.fields2013 ? "REG" : "");
    }
  }
}

// At start-up the choice runs once with no year and no form.
TEST(YearChoice, StartUpRunsTheNoYearSteps) {
  // A bare window, not a YearWindow: no form is chosen and "Click to Continue " is not pressed, so
  // only the load runs the year choice.
  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  form.FormLoad();
  // Unlike a YearWindow year choice, the load shows no "Please select quarter." message.
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_FALSE(form.cboQuarter.Enabled());
  EXPECT_FALSE(form.lblMob.Enabled());
  EXPECT_FALSE(form.txtMobile.Enabled());
  EXPECT_EQ(form.txtMobile.BackColor(), forms::colours::ButtonFace);
  EXPECT_TRUE(form.txtTANReg.Locked());
  EXPECT_TRUE(form.txtAIN.Locked());
  // With no year the flag reads true, the same as for a year before 2010-11.
  EXPECT_TRUE(form.state.statement.gblnFinYearBefore2010);
}

// "Select" after a year keeps the assessment year and the quarter list; the
// quarter, the mobile number and the 2013-14 fields close.
TEST(YearChoice, SelectAfterAYear) {
  YearWindow w("26Q");
  w.ChooseYear("2013-2014");
  w.ChooseQuarter("Q2");
  w.form.txtMobile.SetText("9876543210");
  // "Select" raises no message, so ChooseYear expects none for it.
  w.ChooseYear("Select");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "2014-2015");
  // The quarter list is not rebuilt: it still has the five entries the 2013-2014 choice gave it.
  EXPECT_EQ(w.form.cboQuarter.ListCount(), 5);
  EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
  EXPECT_FALSE(w.form.cboQuarter.Enabled());
  EXPECT_EQ(w.form.txtMobile.Text(), "");
  EXPECT_FALSE(w.form.txtMobile.Enabled());
  EXPECT_TRUE(w.form.txtTANReg.Locked());
  EXPECT_TRUE(w.form.state.statement.gblnFinYearBefore2010);
}

// Column 27 exists from 2010-11. Form 26Q keeps what a closed cell holds; 27Q
// and 27EQ lose it; with no year all three lose it. Form 24Q has no such column.
TEST(YearChoice, AdjustmentRemarkColumnFollowsTheYear) {
  // One form and year, and the state every data row's column 27 must have after the choice.
  struct Case {
    const char* form;
    const char* year;
    CellState want;
  };
  // "2009-2010" gives Closed("X") for 26Q but Closed("") for 27Q and 27EQ: a closed 26Q cell keeps
  // its text.
  const Case cases[] = {
      {"26Q", "2009-2010", Closed("X")}, {"26Q", "2010-2011", Open("X")}, {"26Q", "2014-2015", Open("X")},
      {"26Q", "Select", Closed("")},     {"27Q", "2009-2010", Closed("")}, {"27Q", "2010-2011", Open("X")},
      {"27Q", "2013-2014", Open("X")},   {"27Q", "Select", Closed("")},    {"27EQ", "2009-2010", Closed("")},
      {"27EQ", "2011-2012", Open("X")},  {"27EQ", "Select", Closed("")},
  };
  // The 26Q column constant also indexes the 27Q and 27EQ grids, so the test relies on column 27
  // having the same index in all three.
  constexpr int kRemark = col::ann26q::AdjustmentRemark;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year);
    YearWindow w(c.form);
    forms::Sheet& grid = w.Annexure();
    // Two rows, so the check covers every data row and not only the first.
    const int row = YearWindow::AddRows(grid, 2);
    // Start from the other state, so that each case shows a change.
    const bool closes = std::string(c.year) == "2009-2010" || std::string(c.year) == "Select";
    w.ChooseYear(closes ? "2012-2013" : "2008-2009");
    // Confirms the start state: the cell is locked exactly when the case expects it to open.
    ASSERT_EQ(grid.Lock(row, kRemark), !closes);
    for (int r = row; r <= grid.MaxRows(); ++r) grid.SetText(r, kRemark, "X");
    // Row 1 is a heading row, so its state is recorded to show the choice leaves it alone.
    grid.SetText(1, kRemark, "(note)");
    const CellState note = StateOf(grid, 1, kRemark);
    w.ChooseYear(c.year);
    for (int r = row; r <= grid.MaxRows(); ++r) EXPECT_EQ(StateOf(grid, r, kRemark), c.want) << "row " << r;
    EXPECT_EQ(StateOf(grid, 1, kRemark), note);  // heading rows are no data rows
  }
}

// The deduction columns 80CCF (2010-11 and 2011-12) and 80CCG (from 2012-13)
// of a regular statement's fourth quarter.
TEST(YearChoice, SalaryDeductionColumnsInARegularFourthQuarter) {
  // The expected 80CCF and 80CCG cells of every data row after the year is chosen.
  struct Case {
    const char* year;
    CellState ccf;
    CellState ccg;
  };
  const Case cases[] = {
      {"2009-2010", Closed("0.00"), Closed("0.00")}, {"2010-2011", Open("1"), Closed("0.00")},
      {"2011-2012", Open("1"), Closed("0.00")},      {"2012-2013", Closed("0.00"), Open("2")},
      {"2013-2014", Closed("0.00"), Open("2")},      {"2014-2015", Closed("0.00"), Open("2")},
      {"Select", Closed("0.00"), Closed("0.00")},
  };
  namespace s = col::salary;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    YearWindow w("24Q");
    // The window always starts from a year before the case's year, so each choice is a real
    // change. The quarter is chosen after the year because choosing a year rebuilds the quarter
    // list.
    w.ChooseYear(std::string(c.year) == "2009-2010" ? "2008-2009" : "2007-2008");
    w.ChooseQuarter("Q4");
    forms::Sheet& grid = w.form.sprSalary;
    const int row = YearWindow::AddRows(grid, 2);
    // Both cells start locked and holding "1" and "2". An Open result with that text proves the
    // choice unlocks and keeps the value; Closed("0.00") proves it locks and writes zero.
    for (int r = row; r <= grid.MaxRows(); ++r) {
      grid.SetText(r, s::Deduction80CCF, "1");
      grid.SetText(r, s::Deduction80CCG, "2");
      grid.SetLock(r, s::Deduction80CCF, true);
      grid.SetLock(r, s::Deduction80CCG, true);
    }
    w.ChooseYear(c.year);
    for (int r = row; r <= grid.MaxRows(); ++r) {
      EXPECT_EQ(StateOf(grid, r, s::Deduction80CCF), c.ccf) << "row " << r;
      EXPECT_EQ(StateOf(grid, r, s::Deduction80CCG), c.ccg) << "row " << r;
    }
  }
}

// Outside Q4, or in a correction, the salary columns are left alone; the
// employee category list still follows the year.
TEST(YearChoice, SalaryDeductionColumnsUntouchedOutsideARegularQ4) {
  namespace s = col::salary;
  // Two ways out of a regular fourth quarter: the third quarter, or Q4 with the revised-return box
  // set to "Yes".
  for (bool correction : {false, true}) {
    SCOPED_TRACE(correction ? "correction" : "Q3");
    YearWindow w("24Q");
    w.ChooseYear("2011-2012");
    w.ChooseQuarter(correction ? "Q4" : "Q3");
    // The revised-return box is set after the quarter, just before the year change under test.
    if (correction) w.form.txtRevisedRet.SetText("Yes");
    forms::Sheet& grid = w.form.sprSalary;
    const int row = YearWindow::AddRows(grid, 1);
    grid.SetText(row, s::Deduction80CCF, "1");
    // The states are recorded before the change to 2012-2013, which in a regular Q4 would close
    // 80CCF and open 80CCG.
    const CellState ccf = StateOf(grid, row, s::Deduction80CCF);
    const CellState ccg = StateOf(grid, row, s::Deduction80CCG);
    w.ChooseYear("2012-2013");
    EXPECT_EQ(StateOf(grid, row, s::Deduction80CCF), ccf);
    EXPECT_EQ(StateOf(grid, row, s::Deduction80CCG), ccg);
    // The category list still changes to the 2012-13 list with "Super Senior Citizen".
    EXPECT_EQ(grid.ComboList(row, s::EmployeeCategory), "Women\tSenior Citizen\tSuper Senior Citizen\tOthers");
  }
}

// "Super Senior Citizen" is offered from 2011-12. Choosing 2010-11 empties
// only the categories its list lacks; the older years keep every text.
TEST(YearChoice, EmployeeCategoryListAndTheCategoriesItDrops) {
  const std::string withSuper = "Women\tSenior Citizen\tSuper Senior Citizen\tOthers";
  const std::string without = "Women\tSenior Citizen\tOthers";
  struct Case {
    const char* year;
    // References into the two local strings above, which outlive the table.
    const std::string& list;
    const char* superSeniorAfter;
  };
  const Case cases[] = {
      {"2009-2010", without, "Super Senior Citizen"}, {"2010-2011", without, ""},
      {"2011-2012", withSuper, "Super Senior Citizen"}, {"2012-2013", withSuper, "Super Senior Citizen"},
      {"2013-2014", withSuper, "Super Senior Citizen"}, {"2014-2015", withSuper, "Super Senior Citizen"},
  };
  constexpr int kCategory = col::salary::EmployeeCategory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    YearWindow w("24Q");
    // The window starts in 2012-2013 for the 2011-2012 case and in 2011-2012 otherwise, so every
    // case changes the year from one that offers the long list.
    w.ChooseYear(std::string(c.year) == "2011-2012" ? "2012-2013" : "2011-2012");
    forms::Sheet& grid = w.form.sprSalary;
    const int row = YearWindow::AddRows(grid, 2);
    // The first row holds the category only 2010-2011 clears; the second holds one every list
    // offers. So 2009-2010 keeps "Super Senior Citizen" although its list lacks it.
    grid.SetText(row, kCategory, "Super Senior Citizen");
    grid.SetText(row + 1, kCategory, "Women");
    // The heading row, row 0, must keep its text through the change.
    const std::string heading = grid.Text(0, kCategory);
    w.ChooseYear(c.year);
    EXPECT_EQ(grid.ColumnComboList(kCategory), c.list);
    EXPECT_EQ(grid.Text(row, kCategory), c.superSeniorAfter);
    EXPECT_EQ(grid.Text(row + 1, kCategory), "Women");
    EXPECT_EQ(grid.Text(0, kCategory), heading);
  }
  // No year leaves the list as it was.
  YearWindow w("24Q");
  // After 2012-2013 the list has "Super Senior Citizen", and "Select" must leave it so.
  w.ChooseYear("2012-2013");
  w.ChooseYear("Select");
  EXPECT_EQ(w.form.sprSalary.ColumnComboList(kCategory), withSuper);
}

// A year that may not be prepared yet is turned away before any step runs:
// the typed data, the lists and the locks stay as the year before left them.
TEST(YearChoice, RefusedYearKeepsTypedData) {
  // On 15 May 2014 the test expects 2014-2015 to be refused with this message.
  const year_month_day may2014 = 2014y / May / 15;
  const std::string refusal =
      "Return cannot be prepared before completion of the relevant quarter of selected financial year";
  namespace a = col::ann26q;

  YearWindow w("26Q", may2014);
  w.ChooseYear("2012-2013");
  forms::Sheet& grid = w.form.sprAnnexure26Q;
  const int row = YearWindow::AddRows(grid, 1);
  grid.SetText(row, a::SectionCode, "94I");
  grid.SetText(row, a::ReasonCode, "C");
  grid.SetText(row, a::AdjustmentRemark, "X");
  w.form.txtMobile.SetText("9876543210");
  w.form.txtTANReg.SetText("REG");
  // Recorded because choosing 2014-2015 would rebuild this cell's section list.
  const std::string sectionList = grid.ComboList(row, a::SectionCode);

  w.desktop.ExpectMessage(refusal);
  // SetText still reports success; the refusal shows as the box reading back the year before.
  ASSERT_TRUE(w.form.cboFinYr.SetText("2014-2015"));
  EXPECT_EQ(w.form.cboFinYr.Text(), "2012-2013");
  EXPECT_EQ(grid.Text(row, a::SectionCode), "94I");  // 2014-15 would have reset it
  EXPECT_EQ(grid.ComboList(row, a::SectionCode), sectionList);
  EXPECT_EQ(grid.Text(row, a::ReasonCode), "C");
  EXPECT_EQ(StateOf(grid, row, a::AdjustmentRemark), Open("X"));
  EXPECT_EQ(w.form.txtMobile.Text(), "9876543210");
  EXPECT_EQ(w.form.txtTANReg.Text(), "REG");
  EXPECT_TRUE(w.form.txtTANReg.Locked());  // 2014-15 would have opened it

  // With no year before, the window stays as the no-year choice left it.
  YearWindow none("27Q", may2014);
  // The second window's previous choice is "Select", made after 2013-2014, and the section code is
  // typed only after it.
  forms::Sheet& grid27 = none.form.sprAnnexure27Q;
  const int r27 = YearWindow::AddRows(grid27, 1);
  none.ChooseYear("2013-2014");
  none.ChooseYear("Select");
  grid27.SetText(r27, col::ann27q::SectionCode, "4LD");
  none.desktop.ExpectMessage(refusal);
  ASSERT_TRUE(none.form.cboFinYr.SetText("2014-2015"));
  EXPECT_EQ(none.form.cboFinYr.Text(), "Select");
  // Column 27 stays locked, and the reason list stays as the no-year choice set it: an empty first
  // item, then A and B.
  EXPECT_TRUE(grid27.Lock(r27, col::ann27q::AdjustmentRemark));
  EXPECT_EQ(grid27.ColumnComboList(col::ann27q::ReasonCode), "\tA\tB");
  EXPECT_FALSE(none.form.txtMobile.Enabled());
}

// ---- the routines of one row ----------------------------------------------------

// A routine, its flag and the cells it leaves; every cell starts open, white
// and holding "v" (list cells: their second item).
struct RowCase {
  // Case label; its leading word also picks the form the window is set up for, through the prefix
  // table below.
  const char* name;
  // The routine under test, called with the window and the case's flag; true runs the 2013-14
  // variant, as the case names show.
  void (*routine)(kep::frmKep&, bool);
  // A pointer to member, so one table can name any grid of the window.
  forms::Sheet kep::frmKep::*grid;
  bool flag;
  // Each listed column with the state it must have on the current row afterwards.
  std::vector<std::pair<int, CellState>> want;
};

// Readies the listed cells of one row and ignores their expected states. Each cell is unlocked and
// white; list cells get their second item (index 1) and other cells hold "v".
void PrepareRow(forms::Sheet& grid, int row, const std::vector<std::pair<int, CellState>>& cells) {
  for (const auto& [c, state] : cells) {
    (void)state;
    grid.SetLock(row, c, false);
    grid.SetBackColor(row, c, kWhite);
    if (grid.IsComboCell(row, c))
      grid.SetComboIndex(row, c, 1);
    else
      grid.SetText(row, c, "v");
  }
}

TEST(YearCells, EachRoutineOpensClosesAndClearsItsColumns) {
  namespace cc = col::challan;
  namespace s = col::salary;
  // An open cell whose prepared text was not touched.
  const CellState open = Open("v");
  // Locked and cleared, but still white rather than grey: the fee cell the routine closes with the
  // flag false.
  const CellState white{true, kWhite, ""};
  const std::vector<RowCase> cases = {
      {"fee 2012", gf::prcEnableChallanFee, &kep::frmKep::sprChallan, true, {{cc::FeeAmount, open}}},
      {"fee before", gf::prcEnableChallanFee, &kep::frmKep::sprChallan, false, {{cc::FeeAmount, white}}},
      {"minor head 2013",
       [](kep::frmKep& f, bool flag) { gf::prcEnableChallanMinorHead(f, flag, "No"); },
       &kep::frmKep::sprChallan,
       true,
       {{cc::MinorHead, Open("200")}, {cc::ChallanSectionCode, Closed("Select")}, {cc::ChequeDdNo, Closed("")}}},
      {"minor head before",
       [](kep::frmKep& f, bool flag) { gf::prcEnableChallanMinorHead(f, flag, "No"); },
       &kep::frmKep::sprChallan,
       false,
       {{cc::MinorHead, Closed("Select")}, {cc::ChallanSectionCode, Open("92A")}, {cc::ChequeDdNo, open}}},
      {"24Q 2013",
       gf::prcEnableFields24Q,
       &kep::frmKep::sprAnnexure24Q,
       true,
       {{col::ann24q::SectionCode, Open("92A")}, {col::ann24q::Certificate197No, open}}},
      {"24Q before",
       gf::prcEnableFields24Q,
       &kep::frmKep::sprAnnexure24Q,
       false,
       {{col::ann24q::SectionCode, Closed("92A")}, {col::ann24q::Certificate197No, Closed("")}}},
      {"26Q 2013",
       gf::prcEnableFields26Q,
       &kep::frmKep::sprAnnexure26Q,
       true,
       {{col::ann26q::SectionCode, Open("193")},
        {col::ann26q::Certificate197No, open},
        {col::ann26q::BookEntryOrCash, Closed("")}}},
      {"26Q before",
       gf::prcEnableFields26Q,
       &kep::frmKep::sprAnnexure26Q,
       false,
       {{col::ann26q::SectionCode, Closed("193")},
        {col::ann26q::Certificate197No, Closed("")},
        {col::ann26q::BookEntryOrCash, Open("Yes")}}},
      {"27Q 2013",
       gf::prcEnableFields27Q,
       &kep::frmKep::sprAnnexure27Q,
       true,
       {{col::ann27q::SectionCode, Open("94E")},
        {col::ann27q::Certificate197No, open},
        {col::ann27q::TdsRateBasis, Open("A")},
        {col::ann27q::Form15CaAckNo, open},
        {col::ann27q::BookEntryOrCash, Closed("")}}},
      {"27Q before",
       gf::prcEnableFields27Q,
       &kep::frmKep::sprAnnexure27Q,
       false,
       {{col::ann27q::SectionCode, Closed("94E")},
        {col::ann27q::Certificate197No, Closed("")},
        {col::ann27q::TdsRateBasis, Closed("Select")},
        {col::ann27q::RemittanceNature, Closed("Select")},
        {col::ann27q::Form15CaAckNo, Closed("")},
        {col::ann27q::DeducteeCountry, Closed("Select")},
        {col::ann27q::BookEntryOrCash, Open("Yes")},
        {col::ann27q::GrossingUp, Open("Yes")}}},
      {"27EQ 2013",
       gf::prcEnableFields27EQ,
       &kep::frmKep::sprAnnexure27EQ,
       true,
       {{col::ann27eq::SectionCode, Open("A")},
        {col::ann27eq::Certificate197No, open},
        {col::ann27eq::BookEntryOrCash, Closed("")}}},
      {"27EQ before",
       gf::prcEnableFields27EQ,
       &kep::frmKep::sprAnnexure27EQ,
       false,
       {{col::ann27eq::SectionCode, Closed("A")},
        {col::ann27eq::Certificate197No, Closed("")},
        {col::ann27eq::BookEntryOrCash, Open("Yes")}}},
      {"salary 2013",
       gf::prcEnableFieldsSalary,
       &kep::frmKep::sprSalary,
       true,
       {{s::SalaryCurrentEmployer, open},
        {s::SalaryPreviousEmployers, open},
        {s::TdsCurrentEmployer, open},
        {s::TdsPreviousEmployers, open},
        {s::HigherRateNoPan, Open("Y")},
        {s::TotalSalary, Closed("v")},
        {s::TotalTds, Closed("v")}}},
      {"salary before",
       gf::prcEnableFieldsSalary,
       &kep::frmKep::sprSalary,
       false,
       {{s::SalaryCurrentEmployer, Closed("")},
        {s::SalaryPreviousEmployers, Closed("")},
        {s::TdsCurrentEmployer, Closed("")},
        {s::TdsPreviousEmployers, Closed("")},
        {s::HigherRateNoPan, Closed("Select")},
        {s::TotalSalary, open},
        {s::TotalTds, open}}},
  };
  // The form each case's window is set up for, chosen by name prefix. The last matching prefix
  // wins, and a name matching none uses 24Q; e.g. "fee 2012" runs on 27Q and "minor head before"
  // on 24Q.
  const std::vector<std::pair<const char*, const char*>> formOf = {{"fee", "27Q"},  {"minor", "24Q"}, {"24Q", "24Q"},
                                                                   {"26Q", "26Q"},  {"27Q", "27Q"},   {"27EQ", "27EQ"},
                                                                   {"salary", "24Q"}};
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string formNo = "24Q";
    for (const auto& [prefix, f] : formOf)
      if (std::string(c.name).starts_with(prefix)) formNo = f;
    YearWindow w(formNo);
    forms::Sheet& grid = w.form.*c.grid;
    // A second row, prepared the same way, is there to show that the routine touches only the
    // current row.
    const int row = YearWindow::AddRows(grid, 2);
    const int other = row + 1;
    PrepareRow(grid, row, c.want);
    PrepareRow(grid, other, c.want);
    // Makes the first row the current row; the routines work on that row only.
    grid.SetRow(row);
    c.routine(w.form, c.flag);
    for (const auto& [column, state] : c.want) {
      EXPECT_EQ(StateOf(grid, row, column), state) << "column " << column;
      // For the other row only the lock is checked: it must still be open, as PrepareRow left it.
      EXPECT_FALSE(grid.Lock(other, column)) << "other row, column " << column;
    }
    // A second run with the same flag changes nothing more.
    c.routine(w.form, c.flag);
    for (const auto& [column, state] : c.want) EXPECT_EQ(StateOf(grid, row, column), state) << "column " << column;
  }
}

// The fee of a consolidated statement keeps its imported value when closed.
TEST(YearCells, ConsolidatedFeeKeepsItsValue) {
  YearWindow w("26Q");
  forms::Sheet& grid = w.form.sprChallan;
  const int row = YearWindow::AddRows(grid, 1);
  grid.SetText(row, col::challan::FeeAmount, "150.00");
  // Marks the statement as consolidated-imported before the fee routine runs.
  w.form.state.statement.gblnConsImported = true;
  grid.SetRow(row);
  gf::prcEnableChallanFee(w.form, false);
  // The cell closes but stays white and keeps 150.00, where a regular statement clears the fee
  // (the white case above).
  EXPECT_EQ(StateOf(grid, row, col::challan::FeeAmount), (CellState{true, kWhite, "150.00"}));
}

// A book entry's minor head is left exactly as it was; the section code and
// cheque number close all the same.
TEST(YearCells, BookEntryLeavesTheMinorHeadAlone) {
  namespace cc = col::challan;
  // Only "Yes" counts as a book entry; "No" and "Select" both open the minor head.
  for (const char* bookEntry : {"Yes", "No", "Select"}) {
    SCOPED_TRACE(bookEntry);
    YearWindow w("24Q");
    forms::Sheet& grid = w.form.sprChallan;
    const int row = YearWindow::AddRows(grid, 1);
    // The minor head starts locked, grey and holding 400, so leaving it alone and opening it give
    // different states.
    grid.SetText(row, cc::MinorHead, "400");
    grid.SetLock(row, cc::MinorHead, true);
    grid.SetBackColor(row, cc::MinorHead, kGrey);
    grid.SetText(row, cc::ChallanSectionCode, "92B");
    grid.SetText(row, cc::ChequeDdNo, "123");
    grid.SetRow(row);
    // Flag true is the 2013-14 variant; with it, section code and cheque number close for every
    // book-entry value.
    gf::prcEnableChallanMinorHead(w.form, true, bookEntry);
    const bool booked = std::string(bookEntry) == "Yes";
    // Open("400") shows that opening the minor head keeps its text.
    EXPECT_EQ(StateOf(grid, row, cc::MinorHead), booked ? Closed("400") : Open("400"));
    EXPECT_EQ(StateOf(grid, row, cc::ChallanSectionCode), Closed("Select"));
    EXPECT_EQ(StateOf(grid, row, cc::ChequeDdNo), Closed(""));
  }
}

// Values cleared by one year are not restored by the other.
TEST(YearCells, SwitchingBackReopensButDoesNotRestore) {
  namespace s = col::salary;
  YearWindow w("24Q");
  forms::Sheet& grid = w.form.sprSalary;
  const int row = YearWindow::AddRows(grid, 1);
  grid.SetText(row, s::SalaryCurrentEmployer, "1000");
  grid.SetRow(row);
  // Flag false clears and locks the current-employer salary, as in the "salary before" case, so
  // the 1000 is gone.
  gf::prcEnableFieldsSalary(w.form, false);
  gf::prcEnableFieldsSalary(w.form, true);
  // The true run reopens the cell but cannot bring back the cleared 1000.
  EXPECT_EQ(StateOf(grid, row, s::SalaryCurrentEmployer), Open(""));
  // The total salary cell is locked again by the true run, as in the "salary 2013" case.
  EXPECT_EQ(StateOf(grid, row, s::TotalSalary).locked, true);
}

}  // namespace

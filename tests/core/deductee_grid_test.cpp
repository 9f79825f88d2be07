// The deductee grids' events, played through the headless window as a user
// plays them: a challan serial picked or typed in column 1, the update modes
// of a correction with the lock pattern each leaves by form and year, the
// once-only PAN update, the reason list that follows a row's section, names
// and codes that refuse a caret, control characters and (codes) anything but
// letters and digits, the column kinds and the tips. The scripted desktop
// fails a test on any message it was not told to expect.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "challan_window.h"
#include "entry/CellLocks.h"
#include "model/Columns.h"
#include "window/frmKep.h"

namespace {

using kep::test::ChallanWindow;
namespace col = kep::col;
namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace tabs = kep::tabs;

constexpr const char* kBlank = "Challan Serial Number Cannot Be Blank ";
constexpr const char* kNoChallan = "error in updating challan information in deductee record";
constexpr const char* kPanOnce =
    "Further update of PAN for the deductee record is not allowed. Update of deductee PAN (valid to valid) is "
    "allowed only once.";

// The last column a user sees in each form's grid.
int LastShownCol(const std::string& formNo) {
  if (formNo == "24Q") return col::ann24q::Certificate197No;
  if (formNo == "26Q") return col::ann26q::Certificate197No;
  if (formNo == "27Q") return col::ann27q::GrossingUp;
  return col::ann27eq::Certificate197No;
}

// The PAN counter column of each form.
int CounterCol(const std::string& formNo) {
  if (formNo == "24Q") return col::ann24q::PanCounter;
  if (formNo == "26Q") return col::ann26q::PanCounter;
  if (formNo == "27Q") return col::ann27q::PanCounter;
  return col::ann27eq::PanCounter;
}

struct GridWindow : ChallanWindow {
  GridWindow(const std::string& formNo, const std::string& year) : ChallanWindow(formNo, year) {}

  forms::Sheet& deductees() { return Annexure(); }

  // Challans 1 to `count`; challan n has BSR code 000000n and TDS of n000.
  void AddChallans(int count) {
    const int first = AddRows(grid(), count);
    for (int i = 0; i < count; ++i) {
      const int r = first + i;
      const std::string n = std::to_string(i + 1);
      grid().SetText(r, cc::ChallanSerialNo, n);
      grid().SetText(r, cc::ChallanSectionCode, "Select");
      grid().SetText(r, cc::TdsAmount, n + "000.00");
      grid().SetText(r, cc::InterestAmount, "10.00");
      grid().SetText(r, cc::BsrCode, std::string(6, '0') + n);
      grid().SetText(r, cc::DateOfDeposit, "07/06/2012");
      grid().SetText(r, cc::TransferVoucherNo, "55" + n);
    }
  }

  // Entering Annexure I gives column 1 the list of the challan serials.
  void EnterAnnexure() {
    form.tabKep.SetTab(tabs::Annexure1);
    ASSERT_EQ(form.tabKep.Tab(), tabs::Annexure1);
  }

  int AddDeductee() { return AddRows(deductees(), 1); }

  // A deductee row as the consolidated import leaves it: under challan 1,
  // the modes "Update" and "PAN Update" with none chosen, its PAN counter,
  // every cell but the mode locked.
  int AddImportedDeductee(const std::string& counter) {
    forms::Sheet& g = deductees();
    const int r = AddDeductee();
    g.SetText(r, dc::ChallanSerialNo, "1");
    g.SetComboList(r, dc::DeducteeUpdateMode, "Update\tPAN Update");
    g.SetText(r, dc::DeducteePan, "ABCPE1234F");
    g.SetText(r, CounterCol(form.cboform.Text()), counter);
    for (int c = 1; c <= g.MaxCols(); ++c) g.SetLock(r, c, c != dc::DeducteeUpdateMode);
    return r;
  }

  // The shown columns of a row that are open, left to right. Column 27 of
  // the forms other than 24Q (the adjustment remark) counts as shown: the
  // tab change hides it, but its cells keep their locks.
  std::set<int> OpenCols(int row) {
    const std::string formNo = form.cboform.Text();
    std::set<int> open;
    for (int c = 1; c <= LastShownCol(formNo); ++c) {
      const bool shown = !deductees().ColHidden(c) || (c == col::ann26q::AdjustmentRemark && formNo != "24Q");
      if (shown && !deductees().Lock(row, c)) open.insert(c);
    }
    return open;
  }
};

std::set<int> Range(int from, int to) {
  std::set<int> cols;
  for (int c = from; c <= to; ++c) cols.insert(c);
  return cols;
}

std::set<int> Without(std::set<int> cols, std::initializer_list<int> drop) {
  for (int c : drop) cols.erase(c);
  return cols;
}

// ---- column 1: the challan link ------------------------------------------------------------

TEST(DeducteeGridLink, PickingASerialFillsTheRowInEveryForm) {
  for (const std::string& formNo : kep::test::kForms) {
    SCOPED_TRACE(formNo);
    GridWindow w(formNo, "2012-2013");
    w.AddChallans(3);
    w.EnterAnnexure();
    const int row = w.AddDeductee();
    w.Pick(w.deductees(), row, dc::ChallanSerialNo, "3");
    forms::Sheet& g = w.deductees();
    EXPECT_EQ(g.Text(row, dc::BsrCode), "0000003");
    EXPECT_EQ(g.Text(row, dc::DateOfDeposit), "07/06/2012");
    EXPECT_EQ(g.Text(row, dc::TransferVoucherNo), "553");
    EXPECT_EQ(g.Text(row, dc::TdsToAllocate), "3000.00");
    EXPECT_EQ(g.Text(row, dc::InterestToAllocate), "10.00");

    // Another serial, then the list's empty item: refused once, and the row
    // keeps the particulars it had.
    w.Pick(g, row, dc::ChallanSerialNo, "2");
    EXPECT_EQ(g.Text(row, dc::BsrCode), "0000002");
    w.desktop.ExpectMessage(kBlank);
    w.Pick(g, row, dc::ChallanSerialNo, "");
    EXPECT_EQ(g.Text(row, dc::BsrCode), "0000002");
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

TEST(DeducteeGridLink, ASerialNoChallanCarriesIsReportedOnceAndLeavesTheRow) {
  GridWindow w("26Q", "2012-2013");
  w.AddChallans(2);
  w.EnterAnnexure();
  const int row = w.AddDeductee();
  w.Pick(w.deductees(), row, dc::ChallanSerialNo, "1");
  w.desktop.ExpectMessage(kNoChallan);
  ASSERT_TRUE(w.deductees().UserEdit(row, dc::ChallanSerialNo, "9"));
  EXPECT_EQ(w.deductees().Text(row, dc::BsrCode), "0000001");
  // Challan 2 renumbered from code: the grid's index of serials follows.
  w.grid().SetText(4, cc::ChallanSerialNo, "9");
  ASSERT_TRUE(w.deductees().UserEdit(row, dc::ChallanSerialNo, "9"));
  EXPECT_EQ(w.deductees().Text(row, dc::BsrCode), "0000002");
}

TEST(DeducteeGridLink, AListPickInARegularStatementEndsWithTheCellLockPass) {
  GridWindow w("27Q", "2013-2014");
  w.AddChallans(1);
  w.EnterAnnexure();
  const int row = w.AddDeductee();
  w.Pick(w.deductees(), row, dc::ChallanSerialNo, "1");
  w.deductees().SetLock(row, dc::BsrCode, false);  // left open by some earlier step
  w.Pick(w.deductees(), row, dc::ReasonCode, "A");
  EXPECT_TRUE(w.deductees().Lock(row, dc::BsrCode));
}

// A list pick re-locks its own row only: every other cell is as the pass over
// the whole window leaves it. Before each pick of the play below the row's
// cells are opened and whitened (as some earlier step may leave them); after
// it, a pass over all grids must change nothing.
struct CellLocks {
  std::vector<std::string> texts;
  std::vector<bool> locks;
  std::vector<forms::Colour> colours;
  bool operator==(const CellLocks&) const = default;
};

CellLocks LocksOf(kep::frmKep& form) {
  CellLocks all;
  for (const forms::Sheet* g : {&form.sprChallan, form.AnnexureOf(form.cboform.Text()), &form.sprSalary})
    for (int r = 0; r <= g->MaxRows(); ++r)
      for (int c = 0; c <= g->MaxCols(); ++c) {
        all.texts.push_back(g->Text(r, c));
        all.locks.push_back(g->Lock(r, c));
        all.colours.push_back(g->BackColor(r, c));
      }
  return all;
}

TEST(DeducteeGridLink, APickLeavesTheLocksThatAPassOverEveryGridLeaves) {
  struct Case {
    const char* form;
    const char* year;
    bool correction;
  };
  const Case cases[] = {{"24Q", "2012-2013", false}, {"26Q", "2009-2010", false}, {"27Q", "2013-2014", false},
                        {"27EQ", "2011-2012", false}, {"24Q", "2013-2014", true},  {"26Q", "2012-2013", true},
                        {"27Q", "2012-2013", true},   {"27EQ", "2013-2014", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.year + (c.correction ? " correction" : " regular"));
    GridWindow w(c.form, c.year);
    if (c.correction) w.MakeCorrection(true);
    w.AddChallans(3);
    w.EnterAnnexure();
    forms::Sheet& g = w.deductees();
    std::vector<int> rows;
    if (c.correction) {
      for (const char* counter : {"0", "1", "2"}) rows.push_back(w.AddImportedDeductee(counter));
      w.form.state.statement.gdblAnnexRows = g.MaxRows();
      for (int i = 0; i < 2; ++i) {
        const int row = w.AddDeductee();
        g.SetComboList(row, dc::DeducteeUpdateMode, "Add");
        g.SetLock(row, dc::DeducteeUpdateMode, false);
        rows.push_back(row);
      }
    } else {
      for (int i = 0; i < 3; ++i) rows.push_back(w.AddDeductee());
    }
    kep::basGlobalFunctions::prcLockGridCells(w.form);

    const auto pick = [&w, &g](int row, int col, const std::string& item) {
      for (int c = 1; c <= g.MaxCols(); ++c) {
        g.SetLock(row, c, false);
        g.SetBackColor(row, c, forms::colours::White);
      }
      w.Pick(g, row, col, item);
    };
    const auto passChangesNothing = [&w](const char* what) {
      SCOPED_TRACE(what);
      const CellLocks afterPick = LocksOf(w.form);
      kep::basGlobalFunctions::prcLockGridCells(w.form);
      EXPECT_TRUE(LocksOf(w.form) == afterPick);
    };
    if (c.correction) {
      pick(rows[0], dc::DeducteeUpdateMode, "Update");
      passChangesNothing("Update");
      pick(rows[1], dc::DeducteeUpdateMode, "PAN Update");
      passChangesNothing("PAN Update");
      for (int i : {3, 4}) {
        pick(rows[i], dc::DeducteeUpdateMode, "Add");
        passChangesNothing("Add");
        pick(rows[i], dc::ChallanSerialNo, i == 3 ? "2" : "3");
        passChangesNothing("serial of an added row");
      }
    } else {
      for (int i = 0; i < 3; ++i) {
        pick(rows[i], dc::ChallanSerialNo, std::to_string(i + 1));
        passChangesNothing("serial");
      }
      pick(rows[0], dc::ChallanSerialNo, "3");
      passChangesNothing("another serial");
    }
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

// ---- the update modes of a correction ----------------------------------------------------------

struct ModeCase {
  const char* form;
  const char* year;
  const char* mode;
  const char* counter;
  std::set<int> open;  // the shown columns left open (an "Update" row stays under its challan: 1 locked)
};

std::vector<ModeCase> ModeCases() {
  namespace a24 = col::ann24q;
  namespace a27 = col::ann27q;
  namespace a27e = col::ann27eq;
  // Columns 3-5, 7-11, 13, 21, 22 and 24 are locked in every "Add" and
  // "Update" row; 6 and the certificate only before 2013-14.
  const std::initializer_list<int> fixed = {3, 4, 5, 7, 8, 9, 10, 11, 13, 21, 22, 24};
  const std::set<int> upd24 = Without(Range(2, 26), fixed);
  std::set<int> upd24From2013 = upd24;
  upd24From2013.insert({6, a24::Certificate197No});
  std::set<int> upd24Before2013 = Without(upd24, {6});
  return {
      {"24Q", "2012-2013", "Update", "0", upd24Before2013},
      {"24Q", "2013-2014", "Update", "1", upd24From2013},
      // The PAN stays closed once it has been updated twice.
      {"24Q", "2012-2013", "Update", "2", Without(upd24Before2013, {dc::DeducteePan})},
      // 26Q: column 27 only from 2010-11; the book entry before 2013-14, the
      // certificate from then on.
      {"26Q", "2009-2010", "Add", "", Without(Range(1, 31), {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 27, 31})},
      {"26Q", "2010-2011", "Add", "", Without(Range(1, 31), {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 31})},
      {"26Q", "2013-2014", "Update", "0", Without(Range(2, 31), {3, 4, 5, 7, 8, 9, 10, 11, 13, 21, 22, 24, 30})},
      // 27Q before 2013-14: the non-resident columns 31-35 stay closed by the
      // year; from then on the book entry does.
      {"27Q", "2012-2013", "Update", "0",
       Without(Range(2, 36), {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 31, 32, 33, 34, 35})},
      {"27Q", "2013-2014", "Add", "0", Without(Range(1, 36), {3, 4, 5, 7, 8, 9, 10, 11, 13, 21, 22, 24, a27::BookEntryOrCash})},
      {"27EQ", "2012-2013", "Update", "0",
       Without(Range(2, 32), {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, a27e::Certificate197No})},
      {"27EQ", "2013-2014", "Update", "0",
       Without(Range(2, 32), {3, 4, 5, 7, 8, 9, 10, 11, 13, 21, 22, 24, a27e::BookEntryOrCash})},
      // "PAN Update": the mode, and the PAN while it may still change.
      {"24Q", "2012-2013", "PAN Update", "1", {2, 14}},
      {"26Q", "2012-2013", "PAN Update", "", {2, 14}},
      {"27Q", "2013-2014", "PAN Update", "0", {2, 14}},
      {"27EQ", "2013-2014", "PAN Update", "1", {2, 14}},
      {"24Q", "2013-2014", "PAN Update", "2", {2}},
      {"26Q", "2013-2014", "PAN Update", "2", {2}},
      {"27Q", "2012-2013", "PAN Update", "2", {2}},
      {"27EQ", "2012-2013", "PAN Update", "2", {2}},
  };
}

TEST(DeducteeGridModes, EachModeLeavesItsLockPatternByFormAndYear) {
  for (const ModeCase& c : ModeCases()) {
    SCOPED_TRACE(std::string(c.form) + " " + c.year + " " + c.mode + " counter \"" + c.counter + "\"");
    GridWindow w(c.form, c.year);
    w.MakeCorrection(true);
    w.AddChallans(1);
    w.EnterAnnexure();
    const int row = w.AddImportedDeductee(c.counter);
    if (std::string(c.mode) == "Add") {
      w.deductees().SetComboList(row, dc::DeducteeUpdateMode, "Add");
      w.deductees().SetText(row, dc::DeducteeUpdateMode, "");
    }
    w.Pick(w.deductees(), row, dc::DeducteeUpdateMode, c.mode);
    EXPECT_EQ(w.OpenCols(row), c.open);
    // An empty counter is written as 0 by the mode's PAN rule.
    if (std::string(c.counter).empty()) {
      EXPECT_EQ(w.deductees().Text(row, CounterCol(c.form)), "0");
    }
  }
}

TEST(DeducteeGridModes, HiddenColumnsAreLockedByEveryMode) {
  struct Case {
    const char* form;
    std::vector<int> hidden;
  };
  const Case cases[] = {{"24Q", {30, 31, 33}}, {"26Q", {32, 33, 34, 35}}, {"27Q", {37, 38, 39, 40}}, {"27EQ", {33, 34, 35, 36}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    GridWindow w(c.form, "2013-2014");
    w.MakeCorrection(true);
    w.AddChallans(1);
    w.EnterAnnexure();
    const int row = w.AddImportedDeductee("0");
    for (int hidden : c.hidden) w.deductees().SetLock(row, hidden, false);
    w.Pick(w.deductees(), row, dc::DeducteeUpdateMode, "Update");
    for (int hidden : c.hidden) EXPECT_TRUE(w.deductees().Lock(row, hidden)) << hidden;
  }
}

TEST(DeducteeGridModes, AClickOnAPanUpdatedTwiceWarnsInEveryForm) {
  for (const std::string& formNo : kep::test::kForms) {
    SCOPED_TRACE(formNo);
    GridWindow w(formNo, "2013-2014");
    w.MakeCorrection(true);
    w.AddChallans(1);
    w.EnterAnnexure();
    const int row = w.AddImportedDeductee("2");
    w.Pick(w.deductees(), row, dc::DeducteeUpdateMode, "PAN Update");
    w.deductees().SetLock(row, dc::DeducteePan, false);
    w.desktop.ExpectMessage(kPanOnce);
    w.deductees().UserClick(row, dc::DeducteePan);
    EXPECT_TRUE(w.deductees().Lock(row, dc::DeducteePan));
    // The last PAN, or a row still on its first update, says nothing.
    w.deductees().UserClick(row, dc::LastDeducteePan);
    const int fresh = w.AddImportedDeductee("1");
    w.Pick(w.deductees(), fresh, dc::DeducteeUpdateMode, "PAN Update");
    w.deductees().UserClick(fresh, dc::DeducteePan);
    EXPECT_FALSE(w.deductees().Lock(fresh, dc::DeducteePan));
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

constexpr const char* kHigherRate =
    "For tax deducted/collected at higher rate, update is allowed only for PAN, Date of Payment and Amount of "
    "Payment";
constexpr const char* kHigherRateRemark = "Update not allowed for Remarks in case of Tax deducted/collected at higher rate.";

TEST(DeducteeGridModes, ARowDeductedAtAHigherRateKeepsItsColumnsUntilItsPanIsValid) {
  GridWindow w("24Q", "2012-2013");
  w.MakeCorrection(true);
  w.AddChallans(1);
  w.EnterAnnexure();
  const int row = w.AddImportedDeductee("0");
  forms::Sheet& g = w.deductees();
  g.SetText(row, dc::DeducteePan, "PANNOTAVBL");
  g.SetComboList(row, dc::ReasonCode, "\tA\tB\tC");
  g.SetComboIndex(row, dc::ReasonCode, 3);
  w.Pick(g, row, dc::DeducteeUpdateMode, "Update");
  const std::set<int> higherRate = {12, 15, 18, 19, 20, 23, 25, 26};
  for (int c : higherRate) EXPECT_TRUE(g.Lock(row, c)) << c;
  EXPECT_FALSE(g.Lock(row, dc::DeducteePan));
  EXPECT_FALSE(g.Lock(row, dc::AmountPaid));

  w.desktop.ExpectMessage(kHigherRate);
  g.UserClick(row, dc::TdsAmount);
  w.desktop.ExpectMessage(kHigherRate);
  w.desktop.ExpectMessage(kHigherRateRemark);
  g.UserClick(row, dc::ReasonCode);
  EXPECT_TRUE(w.desktop.AllExpectationsMet());

  // A valid PAN reopens the row; its remark "C" stays locked.
  ASSERT_TRUE(g.UserEdit(row, dc::DeducteePan, "abcpe1234f"));
  for (int c : higherRate) EXPECT_EQ(g.Lock(row, c), c == dc::ReasonCode) << c;
}

TEST(DeducteeGridModes, Form27EQHasNoHigherRateRule) {
  GridWindow w("27EQ", "2013-2014");
  w.MakeCorrection(true);
  w.AddChallans(1);
  w.EnterAnnexure();
  const int row = w.AddImportedDeductee("0");
  forms::Sheet& g = w.deductees();
  g.SetText(row, dc::DeducteePan, "PANNOTAVBL");
  g.SetText(row, dc::ReasonCode, "C");
  w.Pick(g, row, dc::DeducteeUpdateMode, "Update");
  for (int c : {15, 18, 19, 20, 23, 25, 26}) EXPECT_FALSE(g.Lock(row, c)) << c;
  g.UserClick(row, dc::TdsAmount);
  g.UserClick(row, dc::ReasonCode);
}

TEST(DeducteeGridModes, ARegularStatementRunsNoModeRule) {
  GridWindow w("24Q", "2013-2014");
  w.AddChallans(1);
  w.EnterAnnexure();
  const int row = w.AddDeductee();
  w.deductees().SetComboList(row, dc::DeducteeUpdateMode, "Update\tPAN Update");
  w.deductees().SetLock(row, dc::DeducteeUpdateMode, false);
  w.Pick(w.deductees(), row, dc::DeducteeUpdateMode, "PAN Update");
  EXPECT_FALSE(w.deductees().Lock(row, dc::DeducteeName));
  EXPECT_FALSE(w.deductees().Lock(row, dc::AmountPaid));
}

// ---- the reason list of a row's own section ------------------------------------------------------

TEST(DeducteeGridSection, FollowsTheSectionIn26QAnd27QFrom2013) {
  struct Case {
    const char* form;
    const char* year;
    const char* section;
    bool rebuilt;
  };
  const Case cases[] = {
      {"26Q", "2013-2014", "94C", true}, {"27Q", "2014-2015", "195", true}, {"26Q", "2012-2013", "94C", false},
      {"27Q", "2012-2013", "195", false}, {"24Q", "2013-2014", "92B", false}, {"27EQ", "2013-2014", "B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.year);
    GridWindow w(c.form, c.year);
    w.AddChallans(1);
    w.EnterAnnexure();
    const int row = w.AddDeductee();
    forms::Sheet& g = w.deductees();
    g.SetComboList(row, dc::ReasonCode, "\tmarker");
    g.SetLock(row, dc::SectionCode, false);  // before 2013-14 the year keeps it closed
    w.Pick(g, row, dc::SectionCode, c.section);
    EXPECT_EQ(g.ComboList(row, dc::ReasonCode) != "\tmarker", c.rebuilt) << g.ComboList(row, dc::ReasonCode);
  }
}

// ---- what the user types ----------------------------------------------------------------------------

TEST(DeducteeGridTyping, NamesAndCodesRefuseWhatTheUploadFileCannotCarry) {
  struct Case {
    const char* form;
    int col;
    const char* typed;
    const char* message;  // nullptr: taken
    const char* stored;  // a refused text leaves the cell empty as it was
  };
  const Case cases[] = {
      {"26Q", dc::DeducteeName, "Ravi ^ Kumar", "The character ^ is not allowed", ""},
      {"24Q", dc::DeducteeName, "Ravi\tKumar", "Control characters are not allowed", ""},
      {"27EQ", dc::DeducteeName, "R. K. & Sons", nullptr, "R. K. & Sons"},
      {"27Q", dc::DeducteePan, "abcpe1234f", nullptr, "ABCPE1234F"},
      {"26Q", dc::DeducteePan, "ABC E1234F", "Space not allowed", ""},
      {"26Q", dc::DeducteeRefNo, "REF^1", "The character ^ is not allowed", ""},
      {"26Q", dc::DeducteeRefNo, "ref-1", "Special Characters not allowed", ""},
      {"27EQ", dc::DeducteeRefNo, "ref1", nullptr, "ref1"},
      {"24Q", col::ann24q::Certificate197No, "CERT/7", "Special Characters not allowed", ""},
      {"27Q", col::ann27q::Form15CaAckNo, "ACK\x01", "Control characters are not allowed", ""},
      {"27Q", col::ann27q::Certificate197No, "C197X0001", nullptr, "C197X0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " column " + std::to_string(c.col) + " " + c.typed);
    GridWindow w(c.form, "2013-2014");
    w.AddChallans(1);
    w.EnterAnnexure();
    const int row = w.AddDeductee();
    if (c.message) w.desktop.ExpectMessage(c.message);
    EXPECT_EQ(w.deductees().UserEdit(row, c.col, c.typed), c.message == nullptr);
    EXPECT_EQ(w.deductees().Text(row, c.col), c.stored);
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

TEST(DeducteeGridTyping, ColumnKindsAndTheTotalOfTaxDeducted) {
  struct Case {
    const char* form;
    int col;
    const char* typed;
    const char* stored;   // nullptr: refused
    const char* message;  // what a refusal says
  };
  const std::string name76(76, 'a');
  const std::string certificate21(21, 'A');
  const Case cases[] = {
      {"26Q", col::ann26q::RateOfDeduction, "10.5", "10.5000", nullptr},
      {"27EQ", col::ann27eq::RateOfDeduction, "100", nullptr,
       "Rate should be from -99.9999 to 99.9999, with at most four decimals"},
      {"27EQ", col::ann27eq::PurchaseValue, "150000", "150000.00", nullptr},
      {"24Q", dc::DeducteeRefNo, "A12", nullptr, "Should be a whole number from -999999999 to 999999999"},
      {"24Q", dc::DeducteeRefNo, "0012", "12", nullptr},
      {"26Q", dc::DeducteeName, name76.c_str(), nullptr, "Maximum Length = 75."},
      {"26Q", dc::DateOfPayment, "31/12/1989", nullptr,
       "Cannot Be Future Date.Date should be of format DD/MM/YYYY eg 13/08/2005"},
      {"26Q", dc::DateOfPayment, "01/01/1990", "01/01/1990", nullptr},
      {"27Q", dc::AmountPaid, "-25", "-25.00", nullptr},
      {"26Q", col::ann26q::Certificate197No, certificate21.c_str(), nullptr, "Maximum Length = 20."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " column " + std::to_string(c.col));
    GridWindow w(c.form, "2013-2014");
    w.AddChallans(1);
    w.EnterAnnexure();
    const int row = w.AddDeductee();
    if (c.message) w.desktop.ExpectMessage(c.message);
    EXPECT_EQ(w.deductees().UserEdit(row, c.col, c.typed), c.stored != nullptr);
    EXPECT_EQ(w.deductees().Text(row, c.col), c.stored ? c.stored : "");
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
  GridWindow w("27Q", "2013-2014");
  w.AddChallans(1);
  w.EnterAnnexure();
  const int row = w.AddDeductee();
  forms::Sheet& g = w.deductees();
  ASSERT_TRUE(g.UserEdit(row, dc::TdsAmount, "1000.10"));
  ASSERT_TRUE(g.UserEdit(row, dc::CessAmount, "-0.20"));
  EXPECT_EQ(g.Text(row, dc::TotalTaxDeducted), "999.90");
}

// ---- tips --------------------------------------------------------------------------------------------

TEST(DeducteeGridTips, ByFormAndColumn) {
  const std::string date = "Cannot Be Future Date.Date should be of format DD/MM/YYYY eg 13/08/2005";
  const std::string date24Q = "Cannot be Future Date.Should be of format DD/MM/YYYY eg 13/08/2005";
  const std::string from2013 = "Field is applicable only from FY 2013-14 onwards";
  struct Case {
    const char* form;
    int col;
    std::string tip;  // "": no tip shown
  };
  const std::vector<Case> cases = {
      {"24Q", 16, date},      {"24Q", 25, date24Q},  {"24Q", 6, from2013},   {"24Q", 43, from2013},
      {"24Q", 12, ""},        {"24Q", 13, ""},       {"26Q", 25, date},      {"26Q", 12, from2013},
      {"26Q", 31, from2013},  {"26Q", 13, ""},       {"27Q", 16, date},      {"27Q", 32, from2013},
      {"27Q", 35, from2013},  {"27Q", 36, ""},       {"27EQ", 32, from2013}, {"27EQ", 25, date},
      {"27EQ", 31, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " column " + std::to_string(c.col));
    GridWindow w(c.form, "2013-2014");
    const int row = w.AddDeductee();
    std::string tip;
    EXPECT_EQ(w.deductees().UserFetchTip(row, c.col, tip), !c.tip.empty());
    EXPECT_EQ(tip, c.tip);
  }
}

}  // namespace

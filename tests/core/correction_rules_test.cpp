// The correction rules of the deductee grids: the PAN structure test, the
// locks of each update mode, rows deducted at a higher rate with their
// messages, the PAN counter, and the numbering of added rows within their
// challan.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "entry/CellLocks.h"
#include "entry/CorrectionRules.h"
#include "row_commands_window.h"

using namespace kep;
using namespace kep::test;

namespace {

namespace d = col::deductee;
namespace gf = basGlobalFunctions;
using Strings = std::vector<std::string>;
using Cols = std::set<int>;

// ---- PAN structure

struct PanCase {
  std::string pan;
  bool valid;
};

class PanStructure : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanStructure, Table) { EXPECT_EQ(gf::funIsValidPAN(GetParam().pan), GetParam().valid) << GetParam().pan; }

INSTANTIATE_TEST_SUITE_P(Table, PanStructure,
                         ::testing::Values(PanCase{"AAAPA0000A", true}, PanCase{"ZZZTZ9999Z", true},
                                           PanCase{"ABCCD1234E", true},
                                           PanCase{"AAADA0000A", false},   // fourth letter not allowed
                                           PanCase{"AAAKA0000A", false},   // fourth letter not allowed
                                           PanCase{"aaapa0000a", false},   // lower case
                                           PanCase{"AAAPa0000A", false},   // one lower-case letter
                                           PanCase{"AAAPA0000", false},    // too short
                                           PanCase{"AAAPA00000A", false},  // too long
                                           PanCase{"AAAP50000A", false},   // digit in the letters
                                           PanCase{"AAAPA000A0", false},   // letter in the digits
                                           PanCase{"AAAPA00000", false},   // digit last
                                           PanCase{"PANNOTAVBL", false}, PanCase{"PANAPPLIED", false},
                                           PanCase{"PANINVALID", false}, PanCase{"", false},
                                           PanCase{"AAAPA 000A", false}));

// ---- a correction with imported deductee rows

// A consolidated correction of one form and year with two challans and
// `imported` deductee rows under challan 1, as the import leaves them: the
// mode list "Update" and "PAN Update" with nothing chosen.
struct CorrectionWindow : RowCommandsWindow {
  CorrectionWindow(const std::string& formNo, const std::string& year, int imported = 1)
      : RowCommandsWindow(formNo, year) {
    MakeCorrection(true);
    SetSerials({"1", "2"});
    const int first = AddRows(annexure(), imported);
    for (int row = first; row <= annexure().MaxRows(); ++row) {
      annexure().SetText(row, d::ChallanSerialNo, "1");
      annexure().SetText(row, d::DeducteeSerialNo, std::to_string(row - 2));
      annexure().SetComboList(row, d::DeducteeUpdateMode, "Update\tPAN Update");
      annexure().SetText(row, d::DeducteePan, "AAAPA0000A");
    }
    form.state.imported.gdblImportedDeductees = imported;
  }

  int Counter() const { return formCounter(form.txtFormNo.Text()); }
  static int formCounter(const std::string& formNo) {
    if (formNo == "24Q") return col::ann24q::PanCounter;
    if (formNo == "27Q") return col::ann27q::PanCounter;
    return col::ann26q::PanCounter;  // 26Q and 27EQ
  }

  // The user picks a mode in column 2, and leaves the cell: the correction
  // steps of the grid's ComboSelChange and Change, in their order.
  void ChooseMode(int row, const std::string& mode) {
    const std::string formNo = form.txtFormNo.Text();
    const Strings items = annexure().ComboItems(row, d::DeducteeUpdateMode);
    const auto at = std::find(items.begin(), items.end(), mode);
    ASSERT_NE(at, items.end()) << mode;
    annexure().SetComboIndex(row, d::DeducteeUpdateMode, static_cast<int>(at - items.begin()));
    annexure().SetPosition(row, d::DeducteeUpdateMode);
    prcApplyDeducteeModePick(form, formNo, row);
    gf::prcLockGridCells(form);
    gf::prcLockUpdateRowKey(form, row, annexure());
    prcApplyDeducteeModeChange(form, formNo, row);
    gf::prcLockUpdateRowKey(form, row, annexure());
  }

  Cols LockedOf(int row, int lastCol) {
    Cols locked;
    for (int c = 1; c <= lastCol; ++c)
      if (annexure().Lock(row, c)) locked.insert(c);
    return locked;
  }
};

// ---- the lock pattern of each mode

struct ModeCase {
  std::string name;
  std::string formNo;
  std::string year;
  std::string mode;
  std::string counter;
  std::string remark;
  std::string pan;
  Cols locked;  // of the visible columns 1 to 31 that the case looks at
  Cols hidden;  // the form's hidden columns, locked in every mode
};

class ModeLocks : public ::testing::TestWithParam<ModeCase> {};

// The columns a case looks at: 1 to 26, the form's 27 to 31 that a user sees
// (24Q: its certificate 43).
Cols Looked(const std::string& formNo) {
  Cols cols;
  for (int c = 1; c <= 26; ++c) cols.insert(c);
  if (formNo == "24Q") {
    cols.insert(col::ann24q::Certificate197No);
  } else {
    for (int c = 27; c <= 31; ++c) cols.insert(c);
  }
  return cols;
}

TEST_P(ModeLocks, Table) {
  const ModeCase& c = GetParam();
  CorrectionWindow w(c.formNo, c.year);
  constexpr int row = 3;
  if (c.mode == "Add") w.annexure().SetComboList(row, d::DeducteeUpdateMode, "Add");
  w.annexure().SetText(row, w.Counter(), c.counter);
  w.annexure().SetText(row, d::ReasonCode, c.remark);
  w.annexure().SetText(row, d::DeducteePan, c.pan);
  w.ChooseMode(row, c.mode);
  for (int col : Looked(c.formNo))
    EXPECT_EQ(w.annexure().Lock(row, col), c.locked.count(col) == 1) << "column " << col;
  for (int col : c.hidden) EXPECT_TRUE(w.annexure().Lock(row, col)) << "hidden column " << col;
  // The rules change locks only: the colour of the PAN is the design's.
  EXPECT_EQ(w.annexure().Text(row, w.Counter()), c.counter.empty() ? "0" : c.counter);
}

const Cols kHidden24Q = {30, 31, 33};
const Cols kHidden26Q = {32, 33, 34, 35};
const Cols kHidden27Q = {37, 38, 39, 40};
const Cols kHidden27EQ = {33, 34, 35, 36};
const std::string kValid = "AAAPA0000A";

// Every looked-at column but `open`.
Cols AllBut(const std::string& formNo, const Cols& open) {
  Cols locked;
  for (int c : Looked(formNo))
    if (!open.count(c)) locked.insert(c);
  return locked;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeLocks,
    ::testing::Values(
        ModeCase{"Update24Q2012", "24Q", "2012-2013", "Update", "1", "", kValid,
                 {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 43}, kHidden24Q},
        ModeCase{"Update24Q2013", "24Q", "2013-2014", "Update", "0", "", kValid,
                 {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 21, 22, 24}, kHidden24Q},
        ModeCase{"Add26Q2009", "26Q", "2009-2010", "Add", "", "", kValid,
                 {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 27, 31}, kHidden26Q},
        ModeCase{"Add26Q2010", "26Q", "2010-2011", "Add", "", "", kValid,
                 {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 31}, kHidden26Q},
        ModeCase{"Update27Q2013", "27Q", "2013-2014", "Update", "1", "", kValid,
                 {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 21, 22, 24}, kHidden27Q},
        ModeCase{"Update27EQ2012", "27EQ", "2012-2013", "Update", "", "", kValid,
                 {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24}, kHidden27EQ},
        // A PAN updated before stays as it is. (From 2013-14 the 26Q book
        // entry closes again with the higher-rate columns.)
        ModeCase{"UpdateCounter2", "26Q", "2013-2014", "Update", "2", "", kValid,
                 {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 21, 22, 24, 30}, kHidden26Q},
        // "PAN Update": the mode and, while the counter allows, the PAN.
        ModeCase{"PanUpdate24Q", "24Q", "2013-2014", "PAN Update", "1", "", kValid, AllBut("24Q", {2, 14}),
                 kHidden24Q},
        ModeCase{"PanUpdate26Q", "26Q", "2013-2014", "PAN Update", "", "", kValid, AllBut("26Q", {2, 14}),
                 kHidden26Q},
        ModeCase{"PanUpdate27Q", "27Q", "2012-2013", "PAN Update", "0", "", kValid, AllBut("27Q", {2, 14}),
                 kHidden27Q},
        ModeCase{"PanUpdate27EQ", "27EQ", "2013-2014", "PAN Update", "1", "", kValid, AllBut("27EQ", {2, 14}),
                 kHidden27EQ},
        ModeCase{"PanUpdate24QCounter2", "24Q", "2013-2014", "PAN Update", "2", "", kValid, AllBut("24Q", {2}),
                 kHidden24Q},
        ModeCase{"PanUpdate27EQCounter3", "27EQ", "2013-2014", "PAN Update", "3", "", kValid, AllBut("27EQ", {2}),
                 kHidden27EQ},
        // Deducted at a higher rate with no valid PAN: PAN, date and amount
        // paid stay open.
        ModeCase{"HigherRate24Q", "24Q", "2012-2013", "Update", "", "C", "PANNOTAVBL",
                 {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 43}, kHidden24Q},
        ModeCase{"HigherRate26Q", "26Q", "2013-2014", "Update", "", "C", "PANAPPLIED",
                 {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30}, kHidden26Q},
        ModeCase{"HigherRate27Q", "27Q", "2012-2013", "Update", "", "C", "PANINVALID",
                 {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31},
                 kHidden27Q},
        // Remark "C" with a valid PAN: only the remark stays.
        ModeCase{"RemarkCValidPan26Q", "26Q", "2012-2013", "Update", "", "C", kValid,
                 {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24, 26, 31}, kHidden26Q},
        // 27EQ has no higher-rate rules at all.
        ModeCase{"HigherRate27EQ", "27EQ", "2012-2013", "Update", "", "C", "PANNOTAVBL",
                 {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 22, 24}, kHidden27EQ}),
    [](const auto& info) { return info.param.name; });

// A PAN counter that is no whole number (a damaged import) keeps the PAN
// locked, with one message for the pick and the Change together.
TEST(ModeLocks, AnUnreadableCounterKeepsThePanLockedWithOneMessage) {
  for (const std::string& mode : {std::string("Update"), std::string("PAN Update")}) {
    SCOPED_TRACE(mode);
    CorrectionWindow w("26Q", "2013-2014");
    w.annexure().SetText(3, col::ann26q::PanCounter, "x");
    const std::size_t shown = w.desktop.Messages().size();
    w.desktop.ExpectMessage("The PAN update count of record 1 is not a whole number; its PAN stays locked.");
    w.ChooseMode(3, mode);
    EXPECT_TRUE(w.annexure().Lock(3, d::DeducteePan));
    EXPECT_EQ(w.desktop.Messages().size(), shown + 1);
  }
}

// Column 36 (grossing up) joins the 27Q higher-rate list.
TEST(ModeLocks, HigherRate27QLocksGrossingUp) {
  CorrectionWindow w("27Q", "2013-2014");
  w.annexure().SetText(3, d::ReasonCode, "C");
  w.annexure().SetText(3, d::DeducteePan, "PANNOTAVBL");
  w.ChooseMode(3, "Update");
  EXPECT_TRUE(w.annexure().Lock(3, col::ann27q::GrossingUp));
  EXPECT_FALSE(w.annexure().Lock(3, col::ann27q::Form15CaAckNo));
}

// Mode rules are the correction's alone, and an empty mode changes nothing.
TEST(ModeLocks, NothingInARegularStatementOrWithNoMode) {
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    CorrectionWindow w(formNo, "2013-2014");
    w.annexure().SetLock(3, d::DeducteeName, true);
    Cols before = w.LockedOf(3, w.annexure().MaxCols());
    prcApplyDeducteeModePick(w.form, formNo, 3);
    prcApplyDeducteeModeChange(w.form, formNo, 3);
    EXPECT_EQ(w.LockedOf(3, w.annexure().MaxCols()), before);
    w.form.txtRevisedRet.SetText("No");
    w.annexure().SetComboIndex(3, d::DeducteeUpdateMode, 0);
    w.annexure().SetLock(3, d::DeducteeName, true);
    before = w.LockedOf(3, w.annexure().MaxCols());
    prcApplyDeducteeModePick(w.form, formNo, 3);
    prcApplyDeducteeModeChange(w.form, formNo, 3);
    EXPECT_EQ(w.LockedOf(3, w.annexure().MaxCols()), before);
  }
}

// The pick leaves the mode cell addressed, so the numbering that follows in
// the grid's events reads the chosen mode.
TEST(ModeLocks, TheModeCellStaysAddressed) {
  CorrectionWindow w("26Q", "2013-2014");
  w.ChooseMode(3, "Update");
  EXPECT_EQ(w.annexure().Row(), 3);
  EXPECT_EQ(w.annexure().Col(), d::DeducteeUpdateMode);
}

// ---- rows added by Insert Row

struct AddedCase {
  std::string formNo;
  std::string year;
  Cols open;
  Cols locked;
};

class AddedRowLocks : public ::testing::TestWithParam<AddedCase> {};

TEST_P(AddedRowLocks, AfterInsertRow) {
  const AddedCase& c = GetParam();
  CorrectionWindow w(c.formNo, c.year, 0);
  w.Insert(w.form.cmdInsert2, "2");
  for (int row : {3, 4}) {
    EXPECT_EQ(w.annexure().Text(row, d::DeducteeUpdateMode), "Add");
    for (int col : c.open) EXPECT_FALSE(w.annexure().Lock(row, col)) << "row " << row << " col " << col;
    for (int col : c.locked) EXPECT_TRUE(w.annexure().Lock(row, col)) << "row " << row << " col " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddedRowLocks,
    ::testing::Values(AddedCase{"24Q", "2012-2013", {1, 2, 12, 14, 15, 16, 17, 18, 19, 20, 23, 25, 26}, {11}},
                      AddedCase{"27Q", "2012-2013", {12, 20, 23}, {11, 13, 21, 22, 24}},
                      AddedCase{"27Q", "2013-2014", {6, 12, 20, 23}, {11, 13, 21, 22, 24}},
                      AddedCase{"26Q", "2013-2014", {31}, {11, 30}},
                      AddedCase{"26Q", "2012-2013", {30}, {11, 31}},
                      AddedCase{"27EQ", "2013-2014", {32}, {11, 31}}));

// Insert Row runs the lock pass once, after the last row; the 26Q and 27EQ
// row procedures run it for every row. The locks come out the same.
TEST(AddedRowLocks, OnePassGivesTheLocksOfAPassPerRow) {
  for (const std::string& formNo : {std::string("26Q"), std::string("27EQ")}) {
    for (const std::string& year : {std::string("2009-2010"), std::string("2013-2014")}) {
      SCOPED_TRACE(formNo + " " + year);
      CorrectionWindow once(formNo, year, 2);
      CorrectionWindow perRow(formNo, year, 2);
      once.Insert(once.form.cmdInsert2, "3");
      perRow.Insert(perRow.form.cmdInsert2, "3");
      for (int row = 5; row <= 7; ++row)
        (formNo == "26Q" ? prcApplyDeducteeRowMode26Q : prcApplyDeducteeRowMode27EQ)(perRow.form, 2, row);
      gf::prcLockGridCells(perRow.form);
      for (int row = 3; row <= 7; ++row)
        EXPECT_EQ(once.LockedOf(row, once.annexure().MaxCols()), perRow.LockedOf(row, perRow.annexure().MaxCols()))
            << "row " << row;
    }
  }
}

// ---- rows deducted at a higher rate

TEST(HigherRate, MessagesInOrderWithTheirTextsAndTitles) {
  CorrectionWindow w("26Q", "2013-2014", 5);
  w.annexure().SetComboIndex(3, d::DeducteeUpdateMode, 0);
  w.annexure().SetText(3, d::ReasonCode, "C");
  w.annexure().SetText(3, d::DeducteePan, "PANNOTAVBL");
  ASSERT_TRUE(gf::funIsHigherRateUpdateRow(w.form, d::ReasonCode, 3, w.annexure(), d::DeducteePan));
  const std::size_t shown = w.desktop.Messages().size();
  const std::string higherRate =
      "For tax deducted/collected at higher rate, update is allowed only for PAN, Date of Payment and Amount "
      "of Payment";
  const std::string remark = "Update not allowed for Remarks in case of Tax deducted/collected at higher rate.";
  const std::string deletion =
      " Annexure I : Row Number 5 can not be deleted in case of Tax deducted/collected at higher rate.";
  for (const std::string& text : {higherRate, remark, deletion}) w.desktop.ExpectMessage(text);
  gf::prcMsgHigherRateUpdate(w.form);
  gf::prcMsgHigherRateRemark(w.form, w.annexure(), 3, d::DeducteeUpdateMode, d::ReasonCode);
  // Grid row 7 (record 5) marked "Delete" with remark "C", whatever its PAN.
  w.annexure().SetText(7, d::DeducteeUpdateMode, "Delete");
  w.annexure().SetText(7, d::ReasonCode, "C");
  EXPECT_TRUE(gf::funRefuseHigherRateDelete(w.form, d::ReasonCode, 7, w.annexure()));

  const std::vector<forms::MessageRequest> m(w.desktop.Messages().begin() + shown, w.desktop.Messages().end());
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].text, higherRate);
  EXPECT_EQ(m[0].title, "Kep");
  EXPECT_EQ(m[1].text, remark);
  EXPECT_EQ(m[1].title, "Kep");
  EXPECT_EQ(m[2].text, deletion);
  EXPECT_EQ(m[2].title, "Kep 3.8");
  for (const auto& message : m) EXPECT_EQ(message.icon, forms::MsgIcon::Critical);
}

TEST(HigherRate, NoMessageWhereTheRuleDoesNotApply) {
  CorrectionWindow w("24Q", "2013-2014", 2);
  w.annexure().SetText(3, d::ReasonCode, "C");  // no mode
  w.annexure().SetComboIndex(4, d::DeducteeUpdateMode, 0);
  w.annexure().SetText(4, d::ReasonCode, "A");
  const std::size_t shown = w.desktop.Messages().size();
  for (int row : {0, 1, 2, 3, 4}) gf::prcMsgHigherRateRemark(w.form, w.annexure(), row, 2, d::ReasonCode);
  w.annexure().SetText(4, d::DeducteeUpdateMode, "Delete");
  EXPECT_FALSE(gf::funRefuseHigherRateDelete(w.form, d::ReasonCode, 4, w.annexure()));
  w.annexure().SetText(3, d::DeducteeUpdateMode, "Update");
  EXPECT_FALSE(gf::funRefuseHigherRateDelete(w.form, d::ReasonCode, 3, w.annexure()));
  EXPECT_EQ(w.desktop.Messages().size(), shown);
}

// The grid-wide pass of the update-details choice.
TEST(HigherRate, LockingOverAGrid) {
  CorrectionWindow w("26Q", "2012-2013", 4);
  forms::Sheet& g = w.annexure();
  // Row 3: higher rate. Row 4: remark "C", valid PAN. Row 5: "Update", other
  // remark. Row 6: remark "C", bad PAN, no mode.
  for (int row : {3, 4, 5}) g.SetComboIndex(row, d::DeducteeUpdateMode, 0);
  g.SetText(3, d::ReasonCode, "C");
  g.SetText(3, d::DeducteePan, "PANAPPLIED");
  g.SetText(4, d::ReasonCode, "C");
  g.SetText(5, d::ReasonCode, "A");
  g.SetText(6, d::ReasonCode, "C");
  g.SetText(6, d::DeducteePan, "PANAPPLIED");
  const std::vector<int>& cols = w.form.state.grids.gintHigherRateCols26Q;
  for (int row : {3, 4, 5, 6})
    for (int c : cols) g.SetLock(row, c, false);
  gf::prcApplyHigherRateLocks(w.form, true, d::ReasonCode, g, d::DeducteePan, cols);
  for (int c : cols) {
    EXPECT_TRUE(g.Lock(3, c)) << c;
    EXPECT_FALSE(g.Lock(4, c)) << c;
    EXPECT_FALSE(g.Lock(5, c)) << c;
    EXPECT_FALSE(g.Lock(6, c)) << c;  // not an "Update" row
  }
  for (int row : {3, 4, 5, 6})
    for (int c : cols) g.SetLock(row, c, true);
  gf::prcApplyHigherRateLocks(w.form, false, d::ReasonCode, g, d::DeducteePan, cols);
  for (int c : cols) {
    for (int row : {3, 4, 5}) EXPECT_FALSE(g.Lock(row, c)) << row << " " << c;
    EXPECT_TRUE(g.Lock(6, c)) << c;  // not an "Update" row
  }
}

// The per-row lock follows gstrFormNo; 26Q keeps its book entry closed from
// 2013-14; 27EQ is never locked.
TEST(HigherRate, LockOfOneRowByForm) {
  struct Case {
    std::string formNo, year;
    bool bookEntryLockedOnUnlock;
  };
  for (const Case& c : {Case{"26Q", "2013-2014", true}, Case{"26Q", "2012-2013", false}}) {
    SCOPED_TRACE(c.year);
    CorrectionWindow w(c.formNo, c.year);
    w.form.state.statement.gstrFormNo = c.formNo;
    gf::prcLockHigherRateColumns(w.form, true, 3);
    for (int col : w.form.state.grids.gintHigherRateCols26Q) EXPECT_TRUE(w.annexure().Lock(3, col)) << col;
    gf::prcLockHigherRateColumns(w.form, false, 3);
    EXPECT_FALSE(w.annexure().Lock(3, d::DeducteeName));
    EXPECT_EQ(w.annexure().Lock(3, col::ann26q::BookEntryOrCash), c.bookEntryLockedOnUnlock);
  }
  CorrectionWindow w("27EQ", "2013-2014");
  w.form.state.statement.gstrFormNo = "27EQ";
  const Cols before = w.LockedOf(3, w.annexure().MaxCols());
  gf::prcLockHigherRateColumns(w.form, true, 3);
  EXPECT_EQ(w.LockedOf(3, w.annexure().MaxCols()), before);
}

// Choosing "Other Deductor Details" or "Select" in a correction whose grids
// hold imported rows locks the rows deducted at a higher rate again.
TEST(HigherRate, TheUpdateDetailsChoiceLocksThemAgain) {
  CorrectionWindow w("27Q", "2012-2013", 2);
  forms::Sheet& g = w.annexure();
  w.form.state.statement.gblnDataLoaded = true;
  w.form.state.statement.gstrFormNo = "27Q";
  for (int row : {3, 4}) {
    g.SetComboIndex(row, d::DeducteeUpdateMode, 0);
    g.SetText(row, d::ReasonCode, "C");
    for (int c = 1; c <= g.MaxCols(); ++c) g.SetLock(row, c, false);
  }
  g.SetText(3, d::DeducteePan, "PANNOTAVBL");
  w.form.cboUpdateDet.AddItem("Select");
  w.form.cboUpdateDet.AddItem("Other Deductor Details");
  for (int choice : {1, 0}) {
    w.form.cboUpdateDet.SetListIndex(choice);
    for (int c : w.form.state.grids.gintHigherRateCols27Q) {
      EXPECT_TRUE(g.Lock(3, c)) << c;
      EXPECT_FALSE(g.Lock(4, c)) << c;
    }
    for (int c : w.form.state.grids.gintHigherRateCols27Q) g.SetLock(3, c, false);
  }
}

TEST(UpdateRowKey, OnlyAnUpdateRowStaysUnderItsChallan) {
  CorrectionWindow w("27EQ", "2013-2014", 3);
  forms::Sheet& g = w.annexure();
  g.SetComboIndex(3, d::DeducteeUpdateMode, 0);  // "Update"
  g.SetComboIndex(4, d::DeducteeUpdateMode, 1);  // "PAN Update"
  for (int row : {3, 4, 5}) {
    g.SetLock(row, d::ChallanSerialNo, false);
    gf::prcLockUpdateRowKey(w.form, row, g);
  }
  EXPECT_TRUE(g.Lock(3, d::ChallanSerialNo));
  EXPECT_FALSE(g.Lock(4, d::ChallanSerialNo));
  EXPECT_FALSE(g.Lock(5, d::ChallanSerialNo));
}

// ---- numbering of added rows

// A correction with `imported` rows under challan 1 and `added` rows inserted
// after them, each put under the challan serial given.
struct NumberingWindow : CorrectionWindow {
  NumberingWindow(int imported, const Strings& addedUnder) : CorrectionWindow("26Q", "2013-2014", imported) {
    Insert(form.cmdInsert2, std::to_string(addedUnder.size()));
    for (std::size_t i = 0; i < addedUnder.size(); ++i)
      annexure().SetText(3 + imported + static_cast<int>(i), d::ChallanSerialNo, addedUnder[i]);
  }
  void NextSerial(int challanRow, const std::string& text) {
    form.sprChallan.SetText(challanRow, col::challan::NextDeducteeSerialNo, text);
  }
  // The grid events' call, with the mode cell of `row` addressed.
  void Arrange(int row) {
    annexure().SetPosition(row, d::DeducteeUpdateMode);
    funArrangeSerialNo(form, annexure());
  }
  Strings Serials() { return Column(annexure(), d::DeducteeSerialNo); }
};

TEST(Numbering, AddedRowsCountOnFromTheChallansNextSerial) {
  NumberingWindow w(2, {"1", "2", "1", "1", "2"});
  w.NextSerial(3, "15");  // challan 1; challan 2 has none
  w.Arrange(5);
  EXPECT_EQ(w.Serials(), (Strings{"1", "2", "15", "1", "16", "17", "2"}));
  EXPECT_EQ(w.form.sprChallan.Text(4, col::challan::NextDeducteeSerialNo), "1");
  for (int row = 5; row <= 9; ++row) EXPECT_TRUE(w.annexure().Lock(row, d::DeducteeSerialNo)) << row;
}

TEST(Numbering, ANextSerialOfZeroCountsFromZero) {
  NumberingWindow w(0, {"2", "2", "2"});
  w.NextSerial(4, "0");
  w.Arrange(3);
  EXPECT_EQ(w.Serials(), (Strings{"0", "1", "2"}));
}

TEST(Numbering, ARowMovedToAnotherChallanIsNumberedThere) {
  NumberingWindow w(1, {"1", "1", "1"});
  w.NextSerial(3, "7");
  w.NextSerial(4, "20");
  w.Arrange(4);
  EXPECT_EQ(w.Serials(), (Strings{"1", "7", "8", "9"}));
  w.annexure().SetText(5, d::ChallanSerialNo, "2");
  w.Arrange(5);
  EXPECT_EQ(w.Serials(), (Strings{"1", "7", "20", "8"}));
}

TEST(Numbering, RowsUnderNoChallanAndImportedRowsAreLeftAlone) {
  NumberingWindow w(2, {"9", "1"});
  w.Arrange(6);
  EXPECT_EQ(w.Serials(), (Strings{"1", "2", "", "1"}));
}

// Serials match by their exact text: "01" is not challan "1"; of two
// challans with one serial the later one numbers the rows.
TEST(Numbering, SerialsMatchByExactText) {
  NumberingWindow w(0, {"01", "1", " 1", "01"});
  w.form.sprChallan.SetText(4, col::challan::ChallanSerialNo, "01");
  w.NextSerial(3, "5");
  w.NextSerial(4, "40");
  w.Arrange(3);
  EXPECT_EQ(w.Serials(), (Strings{"40", "5", "", "41"}));

  NumberingWindow twice(0, {"2", "2"});
  twice.form.sprChallan.SetText(3, col::challan::ChallanSerialNo, "2");
  twice.NextSerial(3, "5");
  twice.NextSerial(4, "30");
  twice.Arrange(3);
  EXPECT_EQ(twice.Serials(), (Strings{"30", "31"}));
}

// The grid events' guard: no data row, or an addressed cell with no chosen item.
TEST(Numbering, NothingWhenTheAddressedCellHasNoChosenItem) {
  NumberingWindow w(1, {"1", "1"});
  w.Arrange(3);  // the imported row's mode: nothing chosen
  EXPECT_EQ(w.Serials(), (Strings{"1", "", ""}));
  w.annexure().SetPosition(4, d::DeducteeName);
  funArrangeSerialNo(w.form, w.annexure());
  EXPECT_EQ(w.Serials(), (Strings{"1", "", ""}));
}

// Delete Row closes the added rows up at once, whatever cell is addressed.
TEST(Numbering, DeleteRowRenumbersTheRemainingAddedRows) {
  NumberingWindow w(1, {"1", "1", "1"});
  w.NextSerial(3, "15");
  w.Arrange(4);
  EXPECT_EQ(w.Serials(), (Strings{"1", "15", "16", "17"}));
  w.annexure().SetPosition(3, d::DeducteeUpdateMode);  // the imported row: no item chosen
  w.Delete(w.form.cmdDelete2, "3");                   // record 3: the middle added row
  EXPECT_EQ(w.Serials(), (Strings{"1", "15", "16"}));
  EXPECT_EQ(RowCommandsWindow::Column(w.annexure(), 0), (Strings{"1", "2", "3"}));
}

TEST(Numbering, ANextSerialThatIsNoNumberLeavesItsRowsAndSaysSo) {
  NumberingWindow w(0, {"1", "2", "1"});
  w.NextSerial(3, "x");
  w.NextSerial(4, "4");
  w.annexure().SetText(3, d::DeducteeSerialNo, "3");
  const std::size_t shown = w.desktop.Messages().size();
  w.desktop.ExpectMessage(
      "The next deductee serial number of challan 1 is not a whole number; its added deductee rows keep their "
      "serial numbers.");
  w.Arrange(3);
  EXPECT_EQ(w.Serials(), (Strings{"3", "4", ""}));
  EXPECT_EQ(w.desktop.Messages().size(), shown + 1);
}

}  // namespace

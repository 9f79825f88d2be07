// "BACK", the silent reset and the test of whether anything was entered.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScriptedDesktop.h"
#include "app/StatementReset.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "entry/DeductorFields.h"

using namespace kep;
using forms::MsgAnswer;

namespace {

// The question BACK asks when anything was entered. It is shown with OK and Cancel, and only OK
// discards the statement.
constexpr const char* kLoseQuestion = "The information you have entered will be lost Click OK to continue";

// Each test starts on a freshly loaded window. StartRegularStatement defaults to 26Q, and
// ConfirmCorrection queues OK on the notice before it selects Correction.
struct StartedWindow : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  StartedWindow() { form.FormLoad(); }

  void StartRegularStatement(const char* formNo = "26Q") {
    form.cboform.SetText(formNo);
    form.cmdok.Press();
  }

  void ConfirmCorrection(const char* formNo = "26Q") {
    form.cboform.SetText(formNo);
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    form.OptionCorrection.SetValue(true);
  }

  // The checks shared by every way back: only the Start tab is visible, the statement commands and
  // BACK are hidden, and the form list is at "Select" with the options and Continue disabled
  // again.
  void ExpectStartScreenOnly() {
    EXPECT_EQ(form.tabKep.Tab(), tabs::Start);
    EXPECT_TRUE(form.tabKep.TabVisible(tabs::Start));
    for (int tab = 1; tab < tabs::Count; ++tab) EXPECT_FALSE(form.tabKep.TabVisible(tab)) << "tab " << tab;
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &form.cmdSave, &form.cmdOpen, &form.cmdCreate, &form.cmdPrint, &form.Label19})
      EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_FALSE(form.CommandBack.Visible());
    EXPECT_EQ(form.cboform.ListIndex(), 0);
    EXPECT_FALSE(form.OptionRegular.Enabled());
    EXPECT_FALSE(form.OptionCorrection.Enabled());
    EXPECT_FALSE(form.cmdok.Enabled());
    EXPECT_TRUE(form.OptionCorrection.Visible());
    EXPECT_TRUE(form.Label5.Visible());
  }

  // Puts in entries that make the statement non-empty and that a confirmed reset must remove. The
  // grids are raised above the 2 rows a reset leaves them with.
  void FillSomeStatement() {
    form.txtName.SetText("ACME TRADERS");
    form.txtPAN.SetText("AAACA1234A");
    form.sprChallan.SetMaxRows(5);
    form.sprChallan.SetText(3, 1, "1");
    form.AnnexureOf("26Q")->SetMaxRows(4);
    form.sprSalary.SetMaxRows(3);
  }
};

}  // namespace

// ---- what counts as entered

using StatementEmpty = StartedWindow;

TEST_F(StatementEmpty, AFreshStatementIsEmpty) {
  StartRegularStatement();
  EXPECT_TRUE(basGlobalFunctions::funIsStatementEmpty(form));
}

// Each entry runs on its own new window, so it is the only change made. The ASSERT confirms the
// statement was empty before that entry.
TEST_F(StatementEmpty, EachEnteredItemMakesItNonEmpty) {
  struct Case {
    const char* name;
    std::function<void(frmKep&)> enter;
  };
  std::vector<Case> cases;
  for (const char* box : {"txtYr",     "txtArea",     "txtAreaRes",     "txtBranch",        "txtDedTypeRes",
                          "txtEmail",  "txtEmailRes", "txtFlat",        "txtFlatRes",       "txtLastTaxDedAcc",
                          "txtName",   "txtNameRes",  "txtPAN",         "txtPhone",         "txtPhoneRes",
                          "txtPin",    "txtPinRes",   "txtPremises",    "txtPremisesRes",   "txtRoad",
                          "txtRoadRes", "txtPreRcptNo", "txtRcptNo",    "txtSTD",           "txtSTDRes",
                          "txtTaxDedAccNo", "txtTown", "txtTownRes",    "txtAssessYr",      "txtMinOther",
                          "txtDDOCode", "txtDDOReg",  "txtPAOCode",     "txtPAOReg"})
    // A single blank counts.
    cases.push_back({box, [box](frmKep& f) { static_cast<forms::TextBox*>(f.FindControl(box))->SetText(" "); }});
  for (const char* list : {"cbochange", "cboChangeResDedTax", "cboDedType", "cboFinYr", "cboState", "cboStateRes",
                           "cboUpdateDet", "cboStateName", "cboMinistryName"})
    cases.push_back({list, [list](frmKep& f) {
                       auto* combo = static_cast<forms::ComboBox*>(f.FindControl(list));
                       // The list is given two entries when it has fewer, so that index 1 exists
                       // and is a choice other than "Select".
                       if (combo->ListCount() < 2) {
                         combo->AddItem("Select");
                         combo->AddItem("Other Deductor Details");
                       }
                       // The list's own rules are not under test here.
                       combo->Click.Disconnect();
                       combo->SetListIndex(1);
                     }});
  // Three rows, one more than the 2 an empty grid is reset to.
  for (const char* grid : {"sprChallan", "sprAnnexure24Q", "sprAnnexure26Q", "sprAnnexure27Q", "sprAnnexure27EQ",
                           "sprSalary"})
    cases.push_back({grid, [grid](frmKep& f) { static_cast<forms::Sheet*>(f.FindControl(grid))->SetMaxRows(3); }});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedDesktop d;
    KepWindow f{d};
    f.FormLoad();
    f.cboform.SetText("26Q");
    f.cmdok.Press();
    ASSERT_TRUE(basGlobalFunctions::funIsStatementEmpty(f));
    c.enter(f);
    EXPECT_FALSE(basGlobalFunctions::funIsStatementEmpty(f));
  }
}

// These fields and lists are filled, yet the statement still counts as empty. The two lists have
// their Click handlers disconnected so their rules cannot enter anything else.
TEST_F(StatementEmpty, ItemsOutsideTheTestLeaveItEmpty) {
  StartRegularStatement();
  for (forms::TextBox* box : {&form.txtMobile, &form.txtSTDAlternate, &form.txtPhoneAlternate, &form.txtEmailAlternate,
                              &form.txtSTDResAlternate, &form.txtPhoneResAlternate, &form.txtEmailResAlternate,
                              &form.txtAIN, &form.txtTANReg, &form.txtEarlierReceiptNo, &form.txtLastDedType})
    box->SetText("1");
  for (forms::ComboBox* list : {&form.cboRegSmt, &form.cboQuarter}) {
    list->Click.Disconnect();
    list->SetListIndex(1);
  }
  EXPECT_TRUE(basGlobalFunctions::funIsStatementEmpty(form));
}

// The quarter is not Q4, yet salary rows still make the 24Q statement non-empty.
TEST_F(StatementEmpty, SalaryRowsCountWhateverTheQuarter) {
  StartRegularStatement("24Q");
  ASSERT_NE(form.cboQuarter.Text(), "Q4");
  form.sprSalary.SetMaxRows(3);
  EXPECT_FALSE(basGlobalFunctions::funIsStatementEmpty(form));
}

// ---- "BACK"

using Back = StartedWindow;

// The mobile and TAN registration numbers are outside the emptiness test, so BACK returns with no
// question. It still resets the mode, the annexure rows, the year, the section and the data-loaded
// flag.
TEST_F(Back, NothingEnteredReturnsAtOnceAndEmptiesNothing) {
  StartRegularStatement();
  KepState& s = form.state;
  form.txtMobile.SetText("9876543210");
  form.txtTANReg.SetText("REG1234");
  s.statement.gstrFinYear = "201314";
  s.grids.gstrSection26Q = "94C";
  s.statement.gstrLastDedType = "C";
  s.statement.gdblAnnexRows = 5;
  s.statement.gblnDataLoaded = true;
  s.imported.gdblImportedFiles = 1;
  form.cboMinistryName.RemoveItem(3);

  form.CommandBack.Press();

  EXPECT_TRUE(desktop.Messages().empty());
  ExpectStartScreenOnly();
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_EQ(s.statement.gdblAnnexRows, 0);
  EXPECT_EQ(s.statement.gstrFinYear, "");
  EXPECT_EQ(s.grids.gstrSection26Q, "");
  EXPECT_FALSE(s.statement.gblnDataLoaded);
  // Left as they were.
  EXPECT_EQ(s.statement.gstrLastDedType, "C");
  EXPECT_EQ(s.imported.gdblImportedFiles, 1);
  EXPECT_EQ(form.txtMobile.Text(), "9876543210");
  EXPECT_EQ(form.txtTANReg.Text(), "REG1234");
  // The deductor lists are loaded again (their "Select" closes the AIN box).
  EXPECT_EQ(form.cboMinistryName.ListCount(), 59);
}

// A single blank in the branch makes the statement non-empty. Choosing a year prompts for the
// quarter, which must be scripted, and lets the Challan tab open. Both Cancel and No leave the
// tab, the entries and the state as they were.
TEST_F(Back, CancelLeavesEverythingAsItWas) {
  StartRegularStatement();
  form.txtBranch.SetText(" ");
  form.sprChallan.SetMaxRows(4);
  form.state.statement.gblnDataLoaded = true;
  form.state.statement.gstrLastDedType = "O";
  // The Challan tab opens once a year is chosen.
  desktop.ExpectMessage("Please select quarter.");
  form.cboFinYr.SetText("2013-2014");
  form.tabKep.SetTab(tabs::Challan);
  for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::No}) {
    desktop.ExpectMessage(kLoseQuestion, answer);
    form.CommandBack.Press();
    EXPECT_EQ(form.tabKep.Tab(), tabs::Challan);
    EXPECT_FALSE(form.tabKep.TabVisible(tabs::Start));
    EXPECT_EQ(form.txtBranch.Text(), " ");
    EXPECT_EQ(form.sprChallan.MaxRows(), 4);
    EXPECT_EQ(form.state.statement.gintStatementMode, 1);
    EXPECT_TRUE(form.state.statement.gblnDataLoaded);
    EXPECT_EQ(form.state.statement.gstrLastDedType, "O");
  }
  // Message 0 is the quarter prompt, so index 1 is the first question BACK asked.
  const forms::MessageRequest& asked = desktop.Messages().at(1);
  EXPECT_EQ(asked.buttons, forms::MsgButtons::OkCancel);
  EXPECT_EQ(asked.icon, forms::MsgIcon::None);
  EXPECT_EQ(asked.title, "Kep");
}

// OK clears the typed fields, trims each grid to 2 rows, zeroes the import counters, resets the
// mode, the last deductor type and the data flag, and returns to a regular start with Revised
// shown as "No".
TEST_F(Back, ConfirmedDiscardsTheStatement) {
  StartRegularStatement();
  FillSomeStatement();
  KepState& s = form.state;
  s.imported.gdblImportedFiles = 1;
  s.imported.gdblImportedChallans = 3;
  s.imported.gdblImportedDeductees = 2;
  s.imported.gdblImportedSalaries = 1;
  s.statement.gstrFinYear = "201314";
  s.grids.gstrSection26Q = "94C";
  s.statement.gstrLastDedType = "O";
  s.statement.gdblAnnexRows = 4;
  s.statement.gblnDataLoaded = true;

  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  form.CommandBack.Press();

  ExpectStartScreenOnly();
  EXPECT_EQ(form.txtName.Text(), "");
  EXPECT_EQ(form.txtPAN.Text(), "");
  for (const forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                                   &form.sprAnnexure27EQ, &form.sprSalary})
    EXPECT_EQ(grid->MaxRows(), 2) << grid->Name();
  EXPECT_EQ(s.imported.gdblImportedFiles, 0);
  EXPECT_EQ(s.imported.gdblImportedChallans, 0);
  EXPECT_EQ(s.imported.gdblImportedDeductees, 0);
  EXPECT_EQ(s.imported.gdblImportedSalaries, 0);
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_EQ(s.statement.gdblAnnexRows, 0);
  EXPECT_EQ(s.statement.gstrLastDedType, "");
  EXPECT_FALSE(s.statement.gblnDataLoaded);
  EXPECT_TRUE(form.OptionRegular.Value());
  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_TRUE(form.cmdok.Visible());
  EXPECT_FALSE(form.cmdOpentab.Visible());
  EXPECT_EQ(form.txtRevisedRet.Text(), "No");
  // Only the empty path forgets the year and the section.
  EXPECT_EQ(s.statement.gstrFinYear, "201314");
  EXPECT_EQ(s.grids.gstrSection26Q, "94C");
}

// "BACK" is there from the moment the statement starts, on every tab but the
// start screen, and gone once it has led back there.
TEST_F(Back, IsOnEveryTabButTheStartScreen) {
  // BACK stays hidden while only a form is chosen on the start screen. It appears once Continue is
  // pressed.
  EXPECT_FALSE(form.CommandBack.Visible());
  form.cboform.SetText("26Q");
  EXPECT_FALSE(form.CommandBack.Visible());
  form.cmdok.Press();
  EXPECT_TRUE(form.CommandBack.Visible());
  // Choosing a year prompts for the quarter and makes the other tabs available.
  desktop.ExpectMessage("Please select quarter.");
  form.cboFinYr.SetText("2013-2014");
  for (int tab : {tabs::Challan, tabs::Annexure1, tabs::Particulars}) {
    form.tabKep.SetTab(tab);
    EXPECT_TRUE(form.CommandBack.Visible()) << "tab " << tab;
  }

  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  form.CommandBack.Press();
  ExpectStartScreenOnly();

  // The next statement has it again at once.
  form.cboform.SetText("27Q");
  form.cmdok.Press();
  EXPECT_TRUE(form.CommandBack.Visible());
}

// gstrFinYear is the year the statement writers last put into a batch header:
// clearing the statement (and with it the year list) leaves it alone.
TEST_F(Back, ConfirmedKeepsTheWritersYearAlsoWithAYearChosen) {
  StartRegularStatement();
  desktop.ExpectMessage("Please select quarter.");
  form.cboFinYr.SetText("2013-2014");
  // The writers' year is set to a value different from the chosen year, so the test can tell that
  // the year list went back to "Select" while gstrFinYear kept its value.
  form.state.statement.gstrFinYear = "201213";

  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  form.CommandBack.Press();

  ExpectStartScreenOnly();
  EXPECT_EQ(form.cboFinYr.Text(), "Select");
  EXPECT_EQ(form.state.statement.gstrFinYear, "201213");
}

// A correction disables the earlier-statement question; "BACK" puts the list
// back to "Select" and its rule, run on the start screen, opens it again for
// the regular statement that follows.
TEST_F(Back, AfterACorrectionTheNextRegularStatementCanAnswerTheEarlierStatementQuestion) {
  ConfirmCorrection();
  // The user cancels the open dialog.
  desktop.ExpectFileDialog(std::nullopt);
  desktop.ExpectMessage("Path not found");
  form.cmdOpentab.Press();
  // The cancelled open has left the earlier-statement question disabled at index 0. Everything
  // after this depends on that starting point.
  ASSERT_FALSE(form.cboRegSmt.Enabled());
  ASSERT_EQ(form.cboRegSmt.ListIndex(), 0);
  // As an open leaves it: the particulars filled, the statement tabs showing.
  form.txtRevisedRet.SetText("Yes");
  form.tabKep.SetTabVisible(tabs::Particulars, true);
  form.tabKep.SetTab(tabs::Particulars);
  form.tabKep.SetTabVisible(tabs::Start, false);
  FillSomeStatement();

  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  form.CommandBack.Press();
  ExpectStartScreenOnly();
  StartRegularStatement("24Q");

  EXPECT_TRUE(form.cboRegSmt.Enabled());
  EXPECT_EQ(form.cboRegSmt.BackColor(), forms::colours::White);
  EXPECT_EQ(form.cboRegSmt.Text(), "Select");
  EXPECT_TRUE(form.txtEarlierReceiptNo.Locked());
  // UserPick runs the list's rule as a user's choice would, so the receipt box unlocks.
  form.cboRegSmt.UserPick(1);  // "Y"
  EXPECT_FALSE(form.txtEarlierReceiptNo.Locked());
}

TEST_F(Back, ConfirmedFromACorrectionReturnsToARegularStart) {
  ConfirmCorrection();
  KepState& s = form.state;
  // As an import leaves a correction of a government deductor.
  s.statement.gblnConsImported = true;
  s.statement.gstrLastDedType = "C";
  metadditemsforcons(form, s.statement.gstrLastDedType);
  ASSERT_EQ(form.cboDedType.ListCount(), 3);
  form.txtRevisedRet.SetText("Yes");
  form.tabKep.SetTabVisible(tabs::Particulars, true);
  form.tabKep.SetTab(tabs::Particulars);
  form.tabKep.SetTabVisible(tabs::Start, false);
  FillSomeStatement();

  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  form.CommandBack.Press();

  ExpectStartScreenOnly();
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_FALSE(s.statement.gblnCorrectionChosen);
  EXPECT_FALSE(s.statement.gblnConsImported);
  EXPECT_TRUE(form.OptionRegular.Value());
  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_EQ(form.cboUpdateDet.ListCount(), 0);
  EXPECT_EQ(form.txtRevisedRet.Text(), "No");
  EXPECT_FALSE(form.txtName.Locked());
  // The deductor type list is filled again with its full entries. On a new challan row column 4 is
  // open, so no correction locking carries over.
  EXPECT_EQ(form.cboDedType.ListCount(), 17);
  form.sprChallan.SetMaxRows(3);
  EXPECT_FALSE(form.sprChallan.Lock(3, 4));
}

// A 24Q statement outside Q4 with 6 salary rows. Those rows make it non-empty, so the question is
// asked, and OK cuts the grid back to 2 rows.
TEST_F(Back, SalaryRowsOutsideTheFourthQuarterAreAskedAboutAndRemoved) {
  StartRegularStatement("24Q");
  form.sprSalary.SetMaxRows(6);
  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  form.CommandBack.Press();
  EXPECT_EQ(form.sprSalary.MaxRows(), 2);
}

TEST_F(Back, AClearThatFailsStopsBeforeTheStartScreenIsFilled) {
  StartRegularStatement();
  form.txtName.SetText("ACME");
  form.state.statement.gblnDataLoaded = true;
  form.state.statement.gstrLastDedType = "O";
  form.cboMinistryName.RemoveItem(3);
  // A list with no entries cannot be set to "Select".
  form.cboFinYr.Clear();
  desktop.ExpectMessage(kLoseQuestion, MsgAnswer::Ok);
  desktop.ExpectMessage("MSG00000 : 380 : Invalid property value");
  // The failed step shows a Critical error and the steps after it do not run. The window stays on
  // Particulars, the data flag and the deductor type are kept, and the ministry list is not
  // reloaded and keeps its 58 entries.
  form.CommandBack.Press();

  EXPECT_EQ(desktop.Messages().at(1).icon, forms::MsgIcon::Critical);
  EXPECT_EQ(form.tabKep.Tab(), tabs::Particulars);
  EXPECT_FALSE(form.tabKep.TabVisible(tabs::Start));
  EXPECT_TRUE(form.state.statement.gblnDataLoaded);
  EXPECT_EQ(form.state.statement.gstrLastDedType, "O");
  EXPECT_EQ(form.cboMinistryName.ListCount(), 58);
}

// ---- the silent reset

using SilentReset = StartedWindow;

TEST_F(SilentReset, AnAbandonedImportReturnsToARegularStartScreen) {
  ConfirmCorrection();
  KepState& s = form.state;
  s.statement.gblnConsImported = true;
  s.statement.gstrFinYear = "201314";
  s.grids.gstrSection26Q = "94C";
  s.statement.gstrLastDedType = "C";
  s.statement.gdblAnnexRows = 3;
  s.statement.gblnDataLoaded = true;
  s.imported.gdblImportedFiles = 1;
  s.imported.gdblImportedChallans = 4;
  form.txtRevisedRet.SetText("Yes");
  FillSomeStatement();
  form.cboMinistryName.RemoveItem(3);

  // The hidden command is pressed from code and asks nothing, even with entries present. It
  // returns to a regular start but, unlike BACK, keeps the state values and lists that its caller
  // looks after.
  form.cmdHiddenBack.Press();

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(form.tabKep.Tab(), tabs::Start);
  EXPECT_TRUE(form.tabKep.TabVisible(tabs::Start));
  for (int tab = 1; tab < tabs::Count; ++tab) EXPECT_FALSE(form.tabKep.TabVisible(tab));
  EXPECT_TRUE(form.OptionRegular.Value());
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_FALSE(s.statement.gblnCorrectionChosen);
  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_EQ(form.cboform.ListIndex(), 0);
  EXPECT_TRUE(form.cmdok.Visible());
  EXPECT_FALSE(form.cmdOpentab.Visible());
  EXPECT_EQ(form.txtRevisedRet.Text(), "No");
  EXPECT_EQ(form.txtName.Text(), "");
  EXPECT_EQ(form.sprChallan.MaxRows(), 2);
  EXPECT_EQ(form.sprSalary.MaxRows(), 2);
  // What the caller looks after, and the lists, stay.
  EXPECT_EQ(s.statement.gstrFinYear, "201314");
  EXPECT_EQ(s.grids.gstrSection26Q, "94C");
  EXPECT_EQ(s.statement.gstrLastDedType, "C");
  EXPECT_EQ(s.statement.gdblAnnexRows, 3);
  EXPECT_TRUE(s.statement.gblnDataLoaded);
  EXPECT_EQ(s.imported.gdblImportedFiles, 1);
  EXPECT_EQ(s.imported.gdblImportedChallans, 4);
  EXPECT_EQ(form.cboMinistryName.ListCount(), 58);
}

TEST_F(SilentReset, TheStatementKindEndsAtZeroAlsoWithRegularChosenAlready) {
  StartRegularStatement();
  ASSERT_TRUE(form.OptionRegular.Value());
  ASSERT_EQ(form.state.statement.gintStatementMode, 1);
  // Regular is already chosen and the mode is 1, yet the reset still sets the mode to 0, so that
  // step does not depend on the option changing its value.
  form.cmdHiddenBack.Press();
  EXPECT_EQ(form.state.statement.gintStatementMode, 0);
  EXPECT_EQ(form.tabKep.Tab(), tabs::Start);
}

TEST_F(SilentReset, AClearThatFailsStopsIt) {
  ConfirmCorrection();
  form.txtRevisedRet.SetText("Yes");
  form.tabKep.SetTabVisible(tabs::Particulars, true);
  form.tabKep.SetTab(tabs::Particulars);
  form.tabKep.SetTabVisible(tabs::Start, false);
  form.cboFinYr.Clear();
  desktop.ExpectMessage("MSG00000 : 380 : Invalid property value");
  // The reset stops at the list that cannot take "Select". Revised stays "Yes" and the Particulars
  // tab stays current, because the later steps never ran.
  form.cmdHiddenBack.Press();
  EXPECT_EQ(form.txtRevisedRet.Text(), "Yes");
  EXPECT_EQ(form.tabKep.Tab(), tabs::Particulars);
  EXPECT_FALSE(form.tabKep.TabVisible(tabs::Start));
}

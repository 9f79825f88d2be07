// The whole-window state routines, the statement clear, the tab show/hide
// routines and the particulars scroll bar's visibility.

#include <gtest/gtest.h>

#include <string>

#include "ScriptedDesktop.h"
#include "app/Tabs.h"
#include "app/WindowState.h"
#include "app/HelpAndPrinting.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "entry/DeductorFields.h"

using namespace kep;
namespace gf = kep::basGlobalFunctions;

namespace {

// Fixture for the window-routine tests: each test gets its own scripted desktop and a window built
// on it, and the constructor runs FormLoad first, so every test body starts from the loaded start
// screen.
struct StartedWindow : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  StartedWindow() { form.FormLoad(); }

  // The dialog expectation is registered before the option is set, because setting the correction
  // option shows the frmMsgBox at once; pressing OK there confirms the correction for the 27EQ
  // form.
  void ConfirmCorrection() {
    form.cboform.SetText("27EQ");
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    form.OptionCorrection.SetValue(true);
  }
};

// Counts what a grid tells its view, to see that a grid was left alone.
struct ChangeCounter : forms::SheetObserver {
  // One counter can observe several grids at once, so this total covers every notification from
  // all of them, and zero means no grid reported any change.
  int events = 0;
  void BeforeInsertRows(int, int) override { ++events; }
  void AfterInsertRows() override { ++events; }
  void BeforeRemoveRows(int, int) override { ++events; }
  void AfterRemoveRows() override { ++events; }
  void BeforeReset() override { ++events; }
  void AfterReset() override { ++events; }
  // Cell and column notifications count too, so an edit that leaves the row count alone would
  // still show up.
  void CellsChanged(int, int, int, int) override { ++events; }
  void ColumnsChanged() override { ++events; }
};

}  // namespace

// ---- the small routines

using SmallRoutines = StartedWindow;

// prcEnablePeriodControls enables the year, deductor-type and year boxes and unlocks the year box,
// but leaves the quarter disabled and reset to "Select". It also resets the regular-statement list
// to "Select" and the revised-return box to "No".
TEST_F(SmallRoutines, PeriodControlsOpenWithTheQuarterWaitingForAYear) {
  form.cboform.SetText("26Q");
  // All four start disabled and the year box locked, so each enabled or unlocked state checked
  // afterwards comes from the routine itself.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cboQuarter, &form.cboFinYr, &form.cboDedType,
                                                                  &form.txtYr})
    c->SetEnabled(false);
  form.txtYr.SetLocked(true);
  // "Yes" is set first so that the routine's reset to "No" can be seen.
  form.txtRevisedRet.SetText("Yes");

  gf::prcEnablePeriodControls(form);
  EXPECT_TRUE(form.cboFinYr.Enabled());
  EXPECT_TRUE(form.cboDedType.Enabled());
  EXPECT_TRUE(form.txtYr.Enabled());
  EXPECT_FALSE(form.txtYr.Locked());
  EXPECT_FALSE(form.cboQuarter.Enabled());
  EXPECT_EQ(form.cboQuarter.Text(), "Select");
  EXPECT_EQ(form.cboRegSmt.Text(), "Select");
  EXPECT_EQ(form.txtRevisedRet.Text(), "No");
  // The change of the box applied the regular locks.
  EXPECT_TRUE(form.cboUpdateDet.Locked());
  // The box going from "Yes" to "No" applied the regular-statement locks: the update-details list
  // is locked and the particulars, such as the name box, are open.
  EXPECT_FALSE(form.txtName.Locked());
}

// Greying gives three period controls the read-only colour, and whitening gives four, including
// the deductor type, plain white. Enabling the update-details list gives it the window background
// rather than white.
TEST_F(SmallRoutines, ColoursOfThePeriodAndUpdateControls) {
  gf::prcGreyPeriodControls(form);
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{&form.cboFinYr, &form.cboQuarter,
                                                                              &form.txtYr})
    EXPECT_EQ(c->BackColor(), forms::colours::ReadOnlyField) << c->Name();
  gf::prcWhitePeriodControls(form);
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{&form.cboDedType, &form.cboFinYr,
                                                                              &form.cboQuarter, &form.txtYr})
    EXPECT_EQ(c->BackColor(), forms::colours::White) << c->Name();

  gf::prcEnableUpdateDetails(form);
  EXPECT_TRUE(form.cboUpdateDet.Enabled());
  EXPECT_EQ(form.cboUpdateDet.BackColor(), forms::colours::WindowBackground);
  gf::prcDisableUpdateDetails(form);
  EXPECT_FALSE(form.cboUpdateDet.Enabled());
  EXPECT_EQ(form.cboUpdateDet.BackColor(), forms::colours::ReadOnlyField);
}

// The fill lambda puts distinct non-zero values into all four counts before each reset, so each
// check tells which counts a routine cleared. The row-count reset keeps the file count, while the
// full reset also zeroes it.
TEST_F(SmallRoutines, ImportCountResetsDifferOnlyInTheFileCount) {
  KepState& s = form.state;
  auto fill = [&] {
    s.imported.gdblImportedFiles = 2;
    s.imported.gdblImportedChallans = 3;
    s.imported.gdblImportedDeductees = 4;
    s.imported.gdblImportedSalaries = 5;
  };
  fill();
  gf::prcResetImportedRowCounts(form);
  EXPECT_EQ(s.imported.gdblImportedFiles, 2);
  // The three row counts are checked through their sum.
  EXPECT_EQ(s.imported.gdblImportedChallans + s.imported.gdblImportedDeductees + s.imported.gdblImportedSalaries, 0);
  fill();
  gf::prcResetImportCounts(form);
  EXPECT_EQ(s.imported.gdblImportedFiles, 0);
  EXPECT_EQ(s.imported.gdblImportedChallans + s.imported.gdblImportedDeductees + s.imported.gdblImportedSalaries, 0);
}

// The form list is disabled, enabled and reset to "Select" in turn. The mode-option routine
// disables both options and the OK button, and the show routine makes the correction label and
// option visible.
TEST_F(SmallRoutines, StartScreenChoices) {
  form.cboform.SetText("24Q");
  gf::prcDisableFormCombo(form);
  EXPECT_FALSE(form.cboform.Enabled());
  gf::prcEnableFormCombo(form);
  EXPECT_TRUE(form.cboform.Enabled());
  gf::prcResetFormCombo(form);
  EXPECT_EQ(form.cboform.Text(), "Select");

  // The three controls are enabled first so the disabling can be seen.
  form.OptionRegular.SetEnabled(true);
  form.OptionCorrection.SetEnabled(true);
  form.cmdok.SetEnabled(true);
  gf::prcDisableModeOptions(form);
  EXPECT_FALSE(form.OptionRegular.Enabled());
  EXPECT_FALSE(form.OptionCorrection.Enabled());
  EXPECT_FALSE(form.cmdok.Enabled());

  form.Label5.SetVisible(false);
  form.OptionCorrection.SetVisible(false);
  gf::prcShowCorrectionOption(form);
  EXPECT_TRUE(form.Label5.Visible());
  EXPECT_TRUE(form.OptionCorrection.Visible());
}

// After a confirmed correction, the start-panel reset chooses Regular again, sets the mode to 0,
// empties the update-details list, enables the form list, shows OK and hides the open and
// import-consolidated buttons.
TEST_F(SmallRoutines, StartPanelAlwaysRunsTheRegularHandling) {
  ConfirmCorrection();
  gf::prcResetStartPanel(form);
  EXPECT_TRUE(form.OptionRegular.Value());
  EXPECT_EQ(form.state.statement.gintStatementMode, 0);
  EXPECT_EQ(form.cboUpdateDet.ListCount(), 0);
  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_TRUE(form.cmdok.Visible());
  EXPECT_FALSE(form.cmdOpentab.Visible());
  EXPECT_FALSE(form.cmdImpCons.Visible());

  // Regular chosen already: its handling runs all the same.
  form.state.statement.gintStatementMode = 1;
  // Regular is already chosen after the first reset, yet a second reset still sets the mode back
  // to 0 and clears the imported flag, so its handling does not depend on a change of the option.
  form.state.statement.gblnConsImported = true;
  gf::prcResetStartPanel(form);
  EXPECT_EQ(form.state.statement.gintStatementMode, 0);
  EXPECT_FALSE(form.state.statement.gblnConsImported);
}

// An empty form list makes the reset to "Select" fail with error 380. The trap shows
// "number:description" with no prefix, a critical icon and the title Kep.
TEST_F(SmallRoutines, AnErrorShowsItsNumberAndDescriptionBare) {
  form.cboform.Clear();
  // The hourglass is set first, so the default pointer afterwards shows that the error path put
  // the pointer back.
  desktop.SetMousePointer(forms::MousePointer::Hourglass);
  desktop.ExpectMessage("380:Invalid property value");
  gf::prcResetFormCombo(form);
  const forms::MessageRequest& shown = desktop.Messages().at(0);
  EXPECT_EQ(shown.icon, forms::MsgIcon::Critical);
  EXPECT_EQ(shown.title, "Kep");
  EXPECT_EQ(desktop.CurrentMousePointer(), forms::MousePointer::Default);
}

// ---- the import-state reset

using ReceiptNumbers = StartedWindow;

// prcClearReceiptNumbers empties both receipt boxes and clears the four statement flags. In row 1
// it blanks challan column 30 and salary columns 33 and 34, leaves challan columns 34 and 3 alone,
// and shows no message.
TEST_F(ReceiptNumbers, EmptyTheNumbersTheStoredBasesAndTheImportState) {
  KepState& s = form.state;
  form.txtRcptNo.SetText("123456789012345");
  form.txtPreRcptNo.SetText("543210987654321");
  // The chained assignment sets all four flags to true.
  s.statement.gblnConsImported = s.statement.gblnStatementOpened = s.statement.gblnOldFormat =
      s.statement.gblnFinYearBefore2010 = true;
  form.sprChallan.SetText(1, 30, "12");   // base of added deductee rows
  form.sprChallan.SetText(1, 34, "(keep)");
  form.sprChallan.SetText(1, 3, "(302)");
  form.sprSalary.SetText(1, 33, "500000");
  form.sprSalary.SetText(1, 34, "7");     // base of added salary rows

  gf::prcClearReceiptNumbers(form);

  EXPECT_EQ(form.txtRcptNo.Text(), "");
  EXPECT_EQ(form.txtPreRcptNo.Text(), "");
  EXPECT_FALSE(s.statement.gblnConsImported);
  EXPECT_FALSE(s.statement.gblnStatementOpened);
  EXPECT_FALSE(s.statement.gblnOldFormat);
  EXPECT_FALSE(s.statement.gblnFinYearBefore2010);
  EXPECT_EQ(form.sprChallan.Text(1, 30), "");
  EXPECT_EQ(form.sprSalary.Text(1, 33), "");
  EXPECT_EQ(form.sprSalary.Text(1, 34), "");
  EXPECT_EQ(form.sprChallan.Text(1, 34), "(keep)");
  EXPECT_EQ(form.sprChallan.Text(1, 3), "(302)");
  EXPECT_TRUE(desktop.Messages().empty());
}

// ---- the statement clear

using ClearStatement = StartedWindow;

// A 24Q statement is opened with OK, and its text boxes, lists and grids are filled so that the
// clear has something to empty in each kind of control.
TEST_F(ClearStatement, EmptiesTheParticularsAndRemovesEveryDataRow) {
  form.cboform.SetText("24Q");
  form.cmdok.Press();
  for (forms::TextBox* box : {&form.txtYr, &form.txtName, &form.txtPAN, &form.txtTaxDedAccNo, &form.txtAssessYr,
                              &form.txtEarlierReceiptNo, &form.txtMinOther, &form.txtPAOCode, &form.txtDDOReg,
                              &form.txtTANReg, &form.txtLastDedType, &form.txtMobile, &form.txtRcptNo})
    box->SetText("1");
  for (forms::ComboBox* list : {&form.cboState, &form.cboStateRes, &form.cboStateName, &form.cbochange}) {
    // The Click handler is disconnected so that setting the index runs no handler that could
    // change other fields.
    list->Click.Disconnect();
    list->SetListIndex(2);
  }
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ, &form.sprSalary}) {
    // A row count of 2 means no data rows, so 2 + 20000 gives 20000 data rows. The text in the
    // last row and the heading in row 0 show that the data rows go while the heading stays.
    grid->SetMaxRows(2 + 20000);
    grid->SetText(2 + 20000, 1, "last");
    grid->SetText(0, 1, "heading");
  }

  EXPECT_TRUE(gf::prcClearStatement(form));

  for (const forms::TextBox* box : {&form.txtYr, &form.txtName, &form.txtPAN, &form.txtTaxDedAccNo,
                                    &form.txtAssessYr, &form.txtEarlierReceiptNo, &form.txtMinOther,
                                    &form.txtPAOCode, &form.txtDDOReg, &form.txtTANReg, &form.txtLastDedType,
                                    &form.txtMobile, &form.txtRcptNo})
    EXPECT_EQ(box->Text(), "") << box->Name();
  for (const forms::ComboBox* list : {&form.cboState, &form.cboStateRes, &form.cboStateName, &form.cbochange})
    EXPECT_EQ(list->ListIndex(), 0) << list->Name();
  for (const forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                                   &form.sprAnnexure27EQ, &form.sprSalary}) {
    EXPECT_EQ(grid->MaxRows(), 2) << grid->Name();
    EXPECT_EQ(grid->Text(0, 1), "heading") << grid->Name();
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// The clear keeps the update-details choice, the quarter, the revised-return box, the form number,
// the six alternate contact boxes and the AIN.
TEST_F(ClearStatement, LeavesTheQuarterTheKindTheAlternatesAndTheAinAsTheyWere) {
  ConfirmCorrection();
  form.txtRevisedRet.SetText("Yes");
  // The list handlers are disconnected so that the indexes are set without running their Click
  // handlers.
  form.cboUpdateDet.Click.Disconnect();
  form.cboUpdateDet.SetListIndex(1);
  form.cboQuarter.Click.Disconnect();
  form.cboQuarter.SetListIndex(2);
  for (forms::TextBox* box : {&form.txtSTDAlternate, &form.txtPhoneAlternate, &form.txtEmailAlternate,
                              &form.txtSTDResAlternate, &form.txtPhoneResAlternate, &form.txtEmailResAlternate,
                              &form.txtAIN})
    box->SetText("7");
  // The form number is captured as the correction left it, to compare with after the clear.
  const std::string formNo = form.txtFormNo.Text();

  EXPECT_TRUE(gf::prcClearStatement(form));

  EXPECT_EQ(form.cboUpdateDet.ListIndex(), 1);
  EXPECT_EQ(form.cboQuarter.ListIndex(), 2);
  EXPECT_EQ(form.txtRevisedRet.Text(), "Yes");
  EXPECT_EQ(form.txtFormNo.Text(), formNo);
  for (const forms::TextBox* box : {&form.txtSTDAlternate, &form.txtPhoneAlternate, &form.txtEmailAlternate,
                                    &form.txtSTDResAlternate, &form.txtPhoneResAlternate,
                                    &form.txtEmailResAlternate, &form.txtAIN})
    EXPECT_EQ(box->Text(), "7") << box->Name();
}

// Grids still at their starting row count get no notification at all, neither a reset nor a row
// removal.
TEST_F(ClearStatement, GridsWithoutDataRowsAreLeftAlone) {
  ChangeCounter counter;
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ, &form.sprSalary})
    grid->AddObserver(&counter);
  EXPECT_TRUE(gf::prcClearStatement(form));
  EXPECT_EQ(counter.events, 0);
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ, &form.sprSalary})
    grid->RemoveObserver(&counter);
}

// Even a single data row (3 rows in all) is removed, leaving 2.
TEST_F(ClearStatement, OneDataRowGoesToo) {
  form.sprAnnexure27Q.SetMaxRows(3);
  EXPECT_TRUE(gf::prcClearStatement(form));
  EXPECT_EQ(form.sprAnnexure27Q.MaxRows(), 2);
}

// An empty state list makes its reset to index 0 fail, and the trap reports the error with the
// "MSG00000" prefix and returns false. The name box is already empty, but the challan grid still
// has 5 rows, so the grids are cleared after the failing step.
TEST_F(ClearStatement, AnErrorStopsItWithTheTrapAndReportsFailure) {
  form.sprChallan.SetMaxRows(5);
  form.txtName.SetText("ACME");
  form.cboState.Clear();
  desktop.ExpectMessage("MSG00000 : 380 : Invalid property value");
  EXPECT_FALSE(gf::prcClearStatement(form));
  EXPECT_EQ(form.txtName.Text(), "");  // done before the failing step
  EXPECT_EQ(form.sprChallan.MaxRows(), 5);
}

// ---- the tabs

using TabRoutines = StartedWindow;

// Showing opens the Particulars, Challan and Annexure1 tabs but not Annexure2. Hiding closes every
// tab from 1 up to Count - 1 and leaves the Start tab visible.
TEST_F(TabRoutines, ShowOpensThreeTabsAndHideClosesFour) {
  prcShowTabs(form);
  for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) EXPECT_TRUE(form.tabKep.TabVisible(tab));
  EXPECT_FALSE(form.tabKep.TabVisible(tabs::Annexure2));
  // Annexure2 is opened by hand so the hide is seen to close it as well, four tabs in all.
  form.tabKep.SetTabVisible(tabs::Annexure2, true);
  prcHideTabs(form);
  for (int tab = 1; tab < tabs::Count; ++tab) EXPECT_FALSE(form.tabKep.TabVisible(tab));
  EXPECT_TRUE(form.tabKep.TabVisible(tabs::Start));
}

TEST_F(TabRoutines, EnteringTheStartTabHidesTheStatementCommands) {
  form.cboform.SetText("26Q");
  form.cmdok.Press();
  // The Start tab is made visible before it is selected.
  form.tabKep.SetTabVisible(tabs::Start, true);
  form.tabKep.SetTab(tabs::Start);
  for (int tab = 1; tab < tabs::Count; ++tab) EXPECT_FALSE(form.tabKep.TabVisible(tab));
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{&form.cmdSave, &form.cmdOpen,
                                                                              &form.cmdCreate, &form.cmdPrint,
                                                                              &form.Label19})
    EXPECT_FALSE(c->Visible()) << c->Name();
}

// funEnableDisableVScroll hides the scroll bar on the start screen. On the particulars tab it
// shows the bar and sets its range to 0–32 with steps of 1 and 3.
TEST_F(TabRoutines, ScrollBarShowsOnTheFormTabOnly) {
  // Max 100 and Value 5 are set first: the routine replaces the maximum with 32 and keeps the
  // value of 5, which lies inside the new range.
  form.VScroll1.SetMax(100);
  form.VScroll1.SetValue(5);
  funEnableDisableVScroll(form);  // on the start screen
  EXPECT_FALSE(form.VScroll1.Visible());
  form.tabKep.SetTab(tabs::Particulars);
  funEnableDisableVScroll(form);
  EXPECT_TRUE(form.VScroll1.Visible());
  EXPECT_EQ(form.VScroll1.Min(), 0);
  EXPECT_EQ(form.VScroll1.Max(), 32);
  EXPECT_EQ(form.VScroll1.SmallChange(), 1);
  EXPECT_EQ(form.VScroll1.LargeChange(), 3);
  EXPECT_EQ(form.VScroll1.Value(), 5);
}

// The start screen: the scrolling reminder, the Regular and Correction options
// with the confirmation box, "Click to Continue " and "Open a Saved Correction
// File ".

#include <gtest/gtest.h>

#include <string>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

using namespace kep;

namespace {

// The exact notice the confirmation box must show when Correction is chosen, with its leading
// carriage return and line feed and its trailing blank; it is compared whole, so any change to its
// wording or spacing fails ConfirmedCorrectionOffersImportAndOpen.
constexpr const char* kCorrectionNotice =
    "\r\nPlease import latest Consolidated TDS/TCS file to prepare correction statement. ";

// Each test gets its own scripted desktop and a window built on it, and the constructor runs
// FormLoad, so every test starts on a loaded start screen. The desktop is declared first, so it is
// built before the window that is handed it.
struct StartedWindow : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  StartedWindow() { form.FormLoad(); }

  // The user answers the confirmation box: OK, or its close button.
  void AnswerConfirmation(bool ok) {
    // The answer is queued on the desktop before the action that shows the box. `ok` is captured
    // by value, so the lambda still holds it when the box appears after this method has returned.
    // Unload stands for the close button.
    desktop.ExpectDialog("frmMsgBox", [ok](forms::Form& box) {
      if (ok) {
        static_cast<frmMsgBox&>(box).OKButton.Press();
      } else {
        box.Unload();
      }
    });
  }

  // The box appears while OptionCorrection takes its new value, so the answer has to be queued
  // before SetValue is called.
  void ChooseCorrection(bool confirm) {
    AnswerConfirmation(confirm);
    form.OptionCorrection.SetValue(true);
  }
};

// Moves the first n characters to the end. n is first reduced modulo the length, so a count past
// the end wraps: "abcd" with n = 6 becomes n = 2 and gives "cdab". The string must not be empty,
// because a modulo by zero is undefined.
std::string RotatedLeft(const std::string& s, std::size_t n) {
  n %= s.size();
  return s.substr(n) + s.substr(0, n);
}

}  // namespace

// ---- the scrolling reminder

using ScrollingMessage = StartedWindow;

// The scroll is checked for 2 × 157 + 3 = 317 ticks, so it has to wrap past its full length twice.
// Tick t must show the start rotated by t − 1: the first tick leaves the text unchanged, and tick
// 158 gives 157 mod 157 = 0, which is the start again.
TEST_F(ScrollingMessage, AfterNTicksTheTextIsRotatedLeftByNMinusOne) {
  const std::string start = form.lblFlashMsg.Caption();
  // ASSERT rather than EXPECT, so a caption of the wrong length stops the test before hundreds of
  // comparisons fail.
  ASSERT_EQ(start.size(), 157u);
  for (std::size_t tick = 1; tick <= 2 * start.size() + 3; ++tick) {
    form.Timer1.Tick();
    ASSERT_EQ(form.lblFlashMsg.Caption(), RotatedLeft(start, tick - 1)) << "after tick " << tick;
  }
}

// Rotating three blanks gives the same three blanks, so this test catches a tick that trims,
// empties or replaces an all-blank caption. It also checks that the timer's own copy,
// mstrFlashText, holds the caption that was set.
TEST_F(ScrollingMessage, ABlankCaptionStaysAsItIs) {
  form.lblFlashMsg.SetCaption("   ");
  form.Timer1.Tick();
  form.Timer1.Tick();
  EXPECT_EQ(form.lblFlashMsg.Caption(), "   ");
  EXPECT_EQ(form.state.mstrFlashText, "   ");
}

// ---- the confirmation box

using ConfirmationBox = StartedWindow;

// One window is used for both answers, OK first and then the close button. The lambda captures by
// reference and runs inside ShowConfirmationBox in the same iteration, so `ok` is still valid when
// it runs.
TEST_F(ConfirmationBox, ShowsTheMessageAndTellsOkFromClosing) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "closed");
    desktop.ExpectDialog("frmMsgBox", [&](forms::Form& f) {
      auto& box = static_cast<frmMsgBox&>(f);
      EXPECT_EQ(box.Caption(), "Kep");
      EXPECT_EQ(box.lblMessage.Caption(), "Is the file as on 01/04/2014?");
      // Confirmed is false until OK is pressed, so closing the box leaves it false, and false
      // becomes ShowConfirmationBox's answer.
      EXPECT_FALSE(box.Confirmed());
      if (ok) {
        box.OKButton.Press();
      } else {
        box.Unload();
      }
    });
    // The result is true only after OK is pressed and false after the box is closed, so it must
    // equal `ok` on each pass.
    EXPECT_EQ(ShowConfirmationBox(form, "Is the file as on 01/04/2014?"), ok);
  }
}

// ---- the two options

using StatementKind = StartedWindow;

// A form is chosen first and OK is pressed on the notice. The statement becomes mode 2, the form
// list is disabled, Continue is swapped for Open and Import, and the particulars stay locked until
// an import or an open. No message box is shown.
TEST_F(StatementKind, ConfirmedCorrectionOffersImportAndOpen) {
  form.cboform.SetText("26Q");
  desktop.ExpectDialog("frmMsgBox", [this](forms::Form& f) {
    auto& box = static_cast<frmMsgBox&>(f);
    EXPECT_EQ(box.lblMessage.Caption(), kCorrectionNotice);
    box.OKButton.Press();
  });
  form.OptionCorrection.SetValue(true);

  const KepState& s = form.state;
  EXPECT_EQ(s.statement.gintStatementMode, 2);
  EXPECT_TRUE(s.statement.gblnCorrectionChosen);
  EXPECT_TRUE(form.OptionCorrection.Value());
  EXPECT_FALSE(form.cboform.Enabled());
  EXPECT_FALSE(form.cmdok.Visible());
  EXPECT_TRUE(form.cmdOpentab.Visible());
  EXPECT_TRUE(form.cmdImpCons.Visible());
  // ASSERT, so List(1) is never read when the list holds fewer than two entries.
  ASSERT_EQ(form.cboUpdateDet.ListCount(), 2);
  EXPECT_EQ(form.cboUpdateDet.List(1), "Other Deductor Details");
  EXPECT_EQ(form.cboUpdateDet.Text(), "Select");
  EXPECT_TRUE(form.cboUpdateDet.Enabled());
  EXPECT_TRUE(form.cboUpdateDet.Locked());
  // In a correction the update list is painted with the window background. After Regular it goes
  // back to ReadOnlyField, as the next test checks.
  EXPECT_EQ(form.cboUpdateDet.BackColor(), forms::colours::WindowBackground);
  // The particulars wait for the import or the open.
  EXPECT_TRUE(form.txtName.Locked());
  EXPECT_TRUE(form.cboDedType.Locked());
  EXPECT_FALSE(form.cboFinYr.Enabled());
  EXPECT_FALSE(form.cboQuarter.Enabled());
  EXPECT_TRUE(desktop.Messages().empty());
}

// Closing the box undoes the option click. Regular is selected again, the mode is 0 rather than 1
// or 2, the form list and Continue come back, and the update list stays empty.
TEST_F(StatementKind, ClosingTheBoxDeclinesAndLeavesNoTrace) {
  form.cboform.SetText("26Q");
  ChooseCorrection(false);
  const KepState& s = form.state;
  EXPECT_TRUE(form.OptionRegular.Value());
  EXPECT_FALSE(form.OptionCorrection.Value());
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_FALSE(s.statement.gblnCorrectionChosen);
  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_TRUE(form.cmdok.Visible());
  EXPECT_FALSE(form.cmdOpentab.Visible());
  EXPECT_FALSE(form.cmdImpCons.Visible());
  EXPECT_EQ(form.cboUpdateDet.ListCount(), 0);
  EXPECT_FALSE(form.txtName.Locked());
}

// The import flag and a receipt number are set as a finished import would leave them. Choosing
// Regular then has to clear each of them, empty the update list to index −1, grey it out and
// unlock the particulars.
TEST_F(StatementKind, RegularAfterCorrectionGivesBackTheRegularStartScreen) {
  form.cboform.SetText("27Q");
  ChooseCorrection(true);
  // Set directly to stand for an import that has run, so the test can see that Regular clears it.
  form.state.statement.gblnConsImported = true;
  form.txtRcptNo.SetText("123456789012345");
  form.OptionRegular.SetValue(true);

  const KepState& s = form.state;
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_FALSE(s.statement.gblnCorrectionChosen);
  EXPECT_FALSE(s.statement.gblnConsImported);
  EXPECT_EQ(form.txtRcptNo.Text(), "");
  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_TRUE(form.cmdok.Visible());
  EXPECT_FALSE(form.cmdOpentab.Visible());
  EXPECT_FALSE(form.cmdImpCons.Visible());
  EXPECT_EQ(form.cboUpdateDet.ListCount(), 0);
  EXPECT_EQ(form.cboUpdateDet.ListIndex(), -1);
  EXPECT_FALSE(form.cboUpdateDet.Enabled());
  EXPECT_EQ(form.cboUpdateDet.BackColor(), forms::colours::ReadOnlyField);
  EXPECT_FALSE(form.txtName.Locked());
  EXPECT_FALSE(form.cboDedType.Locked());
}

// ---- "Click to Continue "

using ContinueCommand = StartedWindow;

// The import counters are given distinct non-zero values so the checks can tell which ones
// Continue zeroes and which it keeps. Continue moves to the Particulars tab with focus on txtYr,
// sets mode 1 and clears the consolidated file reference.
TEST_F(ContinueCommand, OpensTheFormTabOfARegularStatement) {
  form.cboform.SetText("24Q");
  KepState& s = form.state;
  s.imported.gdblImportedFiles = 2;
  s.imported.gdblImportedChallans = 5;
  s.imported.gdblImportedDeductees = 7;
  s.imported.gdblImportedSalaries = 1;
  s.statement.gstrConsFileRef = "REF";
  form.cmdok.Press();

  EXPECT_EQ(form.tabKep.Tab(), tabs::Particulars);
  EXPECT_FALSE(form.tabKep.TabVisible(tabs::Start));
  for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) EXPECT_TRUE(form.tabKep.TabVisible(tab));
  EXPECT_FALSE(form.tabKep.TabVisible(tabs::Annexure2));
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &form.Label19, &form.cmdSave, &form.cmdOpen, &form.cmdCreate, &form.cmdPrint, &form.VScroll1})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_TRUE(form.txtYr.HasFocus());
  EXPECT_EQ(s.statement.gintStatementMode, 1);
  EXPECT_TRUE(s.statement.gblnFinYearSet);
  EXPECT_EQ(s.statement.gstrConsFileRef, "");
  // The file count keeps its 2, while the challan, deductee and salary counts are reset to 0.
  EXPECT_EQ(s.imported.gdblImportedFiles, 2);
  EXPECT_EQ(s.imported.gdblImportedChallans, 0);
  EXPECT_EQ(s.imported.gdblImportedDeductees, 0);
  EXPECT_EQ(s.imported.gdblImportedSalaries, 0);
  // The period controls open (the quarter waits for a year) and turn white.
  EXPECT_TRUE(form.cboFinYr.Enabled());
  EXPECT_TRUE(form.cboDedType.Enabled());
  EXPECT_TRUE(form.txtYr.Enabled());
  EXPECT_FALSE(form.txtYr.Locked());
  // The quarter list stays disabled and at "Select" until a year is chosen, although it is painted
  // white with the other period controls.
  EXPECT_FALSE(form.cboQuarter.Enabled());
  EXPECT_EQ(form.cboQuarter.Text(), "Select");
  EXPECT_EQ(form.cboRegSmt.Text(), "Select");
  EXPECT_EQ(form.txtRevisedRet.Text(), "No");
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{&form.cboDedType, &form.cboFinYr,
                                                                              &form.cboQuarter, &form.txtYr})
    EXPECT_EQ(c->BackColor(), forms::colours::White) << c->Name();
  EXPECT_TRUE(desktop.Messages().empty());
}

// ---- "Open a Saved Correction File "

using OpenSavedCorrection = StartedWindow;

// The open is cancelled and reports "Path not found". Even so, the Y answer and the earlier
// receipt number typed before it are dropped: the list returns to index 0, and both fields are
// disabled or locked and painted ReadOnlyField.
TEST_F(OpenSavedCorrection, ACorrectionDropsTheEarlierRegularStatementEvenWhenNothingLoaded) {
  form.cboform.SetText("26Q");
  ChooseCorrection(true);
  // The answer's own rules are not under test here.
  form.cboRegSmt.Click.Disconnect();
  form.cboRegSmt.SetText("Y");
  form.txtEarlierReceiptNo.SetLocked(false);
  form.txtEarlierReceiptNo.SetText("111111111111111");
  // The user cancels the open dialog.
  desktop.ExpectFileDialog(std::nullopt);
  desktop.ExpectMessage("Path not found");
  form.cmdOpentab.Press();
  EXPECT_EQ(form.cboRegSmt.ListIndex(), 0);
  EXPECT_FALSE(form.cboRegSmt.Enabled());
  EXPECT_EQ(form.cboRegSmt.BackColor(), forms::colours::ReadOnlyField);
  EXPECT_EQ(form.txtEarlierReceiptNo.Text(), "");
  EXPECT_TRUE(form.txtEarlierReceiptNo.Locked());
  EXPECT_EQ(form.txtEarlierReceiptNo.BackColor(), forms::colours::ReadOnlyField);
}

// The handler connected to cmdOpen sets mode 1, as a loaded regular file would. Because the
// statement is no longer a correction when "Open a Saved Correction File " ends, the Y answer and
// the enabled list are left as they were.
TEST_F(OpenSavedCorrection, AnOpenThatLeavesAnotherKindTouchesNothing) {
  form.cboform.SetText("26Q");
  ChooseCorrection(true);
  // The Open command loaded a regular working file.
  form.cmdOpen.Click.Connect([this] { form.state.statement.gintStatementMode = 1; });
  form.cboRegSmt.Click.Disconnect();
  form.cboRegSmt.SetText("Y");
  form.cmdOpentab.Press();
  EXPECT_EQ(form.cboRegSmt.Text(), "Y");
  EXPECT_TRUE(form.cboRegSmt.Enabled());
}

// ---- a correction abandoned on the start screen

using AbandonedCorrection = StartedWindow;

// 26Q, Correction, "Open a Saved Correction File " cancelled, then back to a
// regular 26Q statement through BACK or through the Regular option: the
// earlier-statement question is open again, as on a fresh start.
TEST_F(AbandonedCorrection, TheRegularStatementAfterItAsksAboutTheEarlierStatement) {
  // The reference window: a plain 26Q regular start with no correction before it. The user
  // window's colours must match its colours.
  test::ScriptedDesktop freshDesktop;
  KepWindow fresh{freshDesktop};
  fresh.FormLoad();
  fresh.cboform.SetText("26Q");
  fresh.cmdok.Press();

  // Each pass builds a new desktop and window, so the BACK route and the Regular-option route
  // share no state.
  for (const bool throughBack : {true, false}) {
    SCOPED_TRACE(throughBack ? "BACK" : "Regular option");
    test::ScriptedDesktop userDesktop;
    KepWindow user{userDesktop};
    user.FormLoad();
    user.cboform.SetText("26Q");
    userDesktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    user.OptionCorrection.SetValue(true);
    userDesktop.ExpectFileDialog(std::nullopt);
    userDesktop.ExpectMessage("Path not found");
    user.cmdOpentab.Press();
    if (throughBack) {
      user.CommandBack.Press();
      // BACK leaves the form list at "Select", so 26Q has to be chosen again before Regular and
      // Continue.
      user.cboform.SetText("26Q");
    }
    user.OptionRegular.SetValue(true);
    user.cmdok.Press();

    EXPECT_EQ(user.cboRegSmt.Text(), "Select");
    EXPECT_TRUE(user.cboRegSmt.Enabled());
    EXPECT_FALSE(user.cboRegSmt.Locked());
    EXPECT_EQ(user.cboRegSmt.BackColor(), fresh.cboRegSmt.BackColor());
    EXPECT_EQ(user.txtEarlierReceiptNo.Text(), "");
    EXPECT_TRUE(user.txtEarlierReceiptNo.Locked());
    EXPECT_EQ(user.txtEarlierReceiptNo.BackColor(), fresh.txtEarlierReceiptNo.BackColor());
    // The answer works: "Y" opens the earlier receipt number.
    user.cboRegSmt.SetText("Y");
    EXPECT_FALSE(user.txtEarlierReceiptNo.Locked());
  }
  // Checks the reference itself, so the colour comparisons above amount to requiring white.
  EXPECT_TRUE(fresh.cboRegSmt.Enabled());
  EXPECT_EQ(fresh.cboRegSmt.BackColor(), forms::colours::White);
}

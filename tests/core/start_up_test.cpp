// The main window's start-up and the save question when it closes, driven
// through the scripted desktop.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "forms/RuntimeError.h"

using namespace kep;
using forms::MsgAnswer;

namespace {

// The same kind of setup as in the start screen tests: its own desktop and a window loaded before
// each test. StartRegularStatement picks 26Q and presses Continue.
struct StartedWindow : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  StartedWindow() { form.FormLoad(); }

  // "Click to Continue " on a chosen form: a regular statement is started.
  void StartRegularStatement() {
    form.cboform.SetText("26Q");
    form.cmdok.Press();
  }
};

// Copies entries 0 to ListCount − 1 in order, so a whole list can be compared in one EXPECT_EQ. An
// empty list gives an empty vector.
std::vector<std::string> Items(const forms::ComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

}  // namespace

using StartUp = StartedWindow;

// After load, the Start tab is the only visible tab. The statement commands are hidden, and the
// options and Continue stay disabled while the form list is at "Select".
TEST_F(StartUp, WindowShowsTheStartScreenAndNothingElse) {
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(form.Caption(), "Kep version 3.8");
  EXPECT_EQ(form.tabKep.Tab(), tabs::Start);
  EXPECT_TRUE(form.tabKep.TabVisible(tabs::Start));
  for (int tab = 1; tab < tabs::Count; ++tab) EXPECT_FALSE(form.tabKep.TabVisible(tab)) << "tab " << tab;
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &form.cmdSave, &form.cmdOpen, &form.cmdCreate, &form.cmdPrint, &form.Label19, &form.cmdImpCons,
           &form.cmdOpentab})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(form.cmdHelp.Visible());
  // Pressed from code only.
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{&form.cmdHiddenBack, &form.cmdNext,
                                                                              &form.cmdNext1, &form.cmdNext2})
    EXPECT_FALSE(c->Visible()) << c->Name();

  EXPECT_TRUE(form.cboform.Enabled());
  EXPECT_EQ(Items(form.cboform), (std::vector<std::string>{"Select", "24Q", "26Q", "27Q", "27EQ"}));
  EXPECT_EQ(form.cboform.ListIndex(), 0);
  EXPECT_TRUE(form.OptionRegular.Value());
  EXPECT_FALSE(form.OptionCorrection.Value());
  EXPECT_FALSE(form.OptionRegular.Enabled());
  EXPECT_FALSE(form.OptionCorrection.Enabled());
  EXPECT_TRUE(form.OptionCorrection.Visible());
  EXPECT_TRUE(form.Label5.Visible());
  EXPECT_TRUE(form.cmdok.Visible());
  EXPECT_FALSE(form.cmdok.Enabled());

  EXPECT_EQ(Items(form.cboQuarter), (std::vector<std::string>{"Select", "Q1", "Q2", "Q3", "Q4"}));
  // The quarter list already holds its five entries but has none selected (index −1). Its tooltip
  // tells the user to choose a year first.
  EXPECT_EQ(form.cboQuarter.ListIndex(), -1);
  EXPECT_EQ(form.cboQuarter.ToolTipText(), "Financial Year must be selected first");
  EXPECT_EQ(form.cboUpdateDet.ListCount(), 0);
  EXPECT_FALSE(form.cboUpdateDet.Enabled());
  EXPECT_TRUE(form.cboUpdateDet.Locked());
  EXPECT_EQ(form.txtRevisedRet.Text(), "No");
  EXPECT_FALSE(form.txtLastDedType.Enabled());
  EXPECT_EQ(form.txtLastDedType.BackColor(), forms::colours::ReadOnlyField);
  EXPECT_EQ(form.cboFinYr.List(0), "Select");
  // Only the tail of the tooltip is compared, so any text before it is free to change.
  EXPECT_TRUE(form.txtAIN.ToolTipText().ends_with("Field is applicable only from FY 2013-14 onwards"));

  const KepState& s = form.state;
  EXPECT_EQ(s.statement.gintStatementMode, 0);
  EXPECT_FALSE(s.statement.gblnCorrectionChosen);
  EXPECT_FALSE(s.statement.gblnConsImported);
  EXPECT_FALSE(s.statement.gblnDataLoaded);
  EXPECT_EQ(s.upload.gdblLineNo, 0);
  EXPECT_EQ(s.upload.gdblBatchNo, 0);
}

// The three slices start at 0, 80 and 147 and cover all 157 characters with no gap: 80 blanks, 67
// characters of reminder and 10 blanks. The timer is enabled at load, so the scroll starts without
// any user action.
TEST_F(StartUp, ScrollingMessageHasItsBlanksAroundTheReminder) {
  const std::string& text = form.lblFlashMsg.Caption();
  ASSERT_EQ(text.size(), 157u);
  EXPECT_EQ(text.substr(0, 80), std::string(80, ' '));
  EXPECT_EQ(text.substr(80, 67), "Please import wex file (challan file) for validating the statement.");
  EXPECT_EQ(text.substr(147), std::string(10, ' '));
  EXPECT_EQ(form.Timer1.Interval(), 150);
  EXPECT_TRUE(form.Timer1.Enabled());
}

TEST_F(StartUp, GridListColumnsHoldTheirFirstItemLists) {
  struct Case {
    const forms::Sheet& grid;
    int col;
    const char* list;
  };
  // Each case binds a reference to a grid on the form, which outlives the array. In a list, a
  // leading tab means the first entry is empty.
  const Case cases[] = {
      {form.sprChallan, 3, "92A\t92B"},
      {form.sprChallan, 19, "Select\tYes\tNo"},
      {form.sprAnnexure24Q, 38, "\tYes\tNo"},
      {form.sprAnnexure24Q, 26, "\tA\tB"},
      {form.sprAnnexure26Q, 30, "\tYes\tNo"},
      {form.sprAnnexure26Q, 26, "\tA\tB - In case of 15G/15H"},
      {form.sprAnnexure26Q, 27, "\tX\tY"},
      {form.sprAnnexure26Q, 28, "01\t02"},
      {form.sprAnnexure27Q, 30, "\tYes\tNo"},
      {form.sprAnnexure27Q, 26, "\tA\tB"},
      {form.sprAnnexure27Q, 27, "\tX"},
      {form.sprAnnexure27Q, 28, "\t01\t02"},
      {form.sprAnnexure27Q, 36, "\tYes\tNo"},
      {form.sprAnnexure27EQ, 31, "\tYes\tNo"},
      {form.sprAnnexure27EQ, 26, "\tA\tB"},
      {form.sprAnnexure27EQ, 28, "01\t02"},
      {form.sprAnnexure27EQ, 27, "\tX"},
  };
  // The grid name and column number in the message identify which case failed.
  for (const Case& c : cases) EXPECT_EQ(c.grid.ColumnComboList(c.col), c.list) << c.grid.Name() << " column " << c.col;

  for (const forms::Sheet* grid : {&form.sprAnnexure24Q, &form.sprSalary, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                                   &form.sprAnnexure27EQ})
    EXPECT_EQ(grid->Text(0, 0), "Row Number") << grid->Name();
  // Unlike the annexure and salary grids, the challan grid leaves its corner header empty.
  EXPECT_EQ(form.sprChallan.Text(0, 0), "");
}

// The lists are filled during load, and vectors compare in order, so these lists must also keep
// the order shown, with 8 and 22 placed after 19.
TEST_F(StartUp, CorrectionRuleColumnListsAreFilled) {
  const KepState& s = form.state;
  EXPECT_EQ(s.grids.gintHigherRateCols24Q, (std::vector<int>{12, 15, 18, 19, 20, 23, 25, 26}));
  EXPECT_EQ(s.grids.gintHigherRateCols26Q, (std::vector<int>{15, 18, 19, 20, 23, 25, 26, 28, 29, 30}));
  EXPECT_EQ(s.grids.gintHigherRateCols27Q, (std::vector<int>{15, 18, 19, 20, 23, 25, 26, 28, 29, 30, 36}));
  EXPECT_EQ(s.grids.gintChallanLockColsP, (std::vector<int>{4, 5, 6, 7, 9, 12, 19, 8, 22}));
  EXPECT_EQ(s.grids.gintChallanLockColsMO, (std::vector<int>{4, 5, 6, 7, 9, 12, 14, 16, 18, 19, 8, 22}));
}

// With three challan rows, column 2 of row 3 is locked and column 3 is open, which is the regular
// pattern. The receipt number is locked and the name is open.
TEST_F(StartUp, RegularLockPatternIsInForce) {
  form.sprChallan.SetMaxRows(3);
  EXPECT_TRUE(form.sprChallan.Lock(3, 2));
  EXPECT_FALSE(form.sprChallan.Lock(3, 3));
  EXPECT_TRUE(form.txtRcptNo.Locked());
  EXPECT_FALSE(form.txtName.Locked());
}

// An error part way through the start-up shows the trap and ends the remaining
// steps: the window opens as far as it got.
TEST(StartUpFailure, AnErrorEndsTheRemainingStepsWithItsMessage) {
  // No fixture here, because the failing handler has to be connected before FormLoad runs.
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  form.OptionRegular.Click.Connect([] { throw forms::RuntimeError(5, "Invalid procedure call or argument"); });
  // The error is shown as "MSG00000 : error number : description", with a Critical icon and the
  // title "Kep".
  desktop.ExpectMessage("MSG00000 : 5 : Invalid procedure call or argument");
  form.FormLoad();
  EXPECT_EQ(desktop.Messages().at(0).icon, forms::MsgIcon::Critical);
  EXPECT_EQ(desktop.Messages().at(0).title, "Kep");
  // After the error the caption is still "Kep", the form list is empty and there is no scroll
  // text: none of the remaining load steps ran.
  EXPECT_EQ(form.Caption(), "Kep");
  EXPECT_EQ(form.cboform.ListCount(), 0);
  EXPECT_EQ(form.lblFlashMsg.Caption(), "");
}

// ---- exit

using Exit = StartedWindow;

// No statement was started, because Continue was never pressed, so Unload closes at once without
// asking, even with a form and an option chosen.
TEST_F(Exit, StartScreenClosesWithoutAQuestionEvenWithAFormAndOptionChosen) {
  form.cboform.SetText("24Q");
  form.OptionRegular.SetValue(true);
  EXPECT_TRUE(form.Unload());
  EXPECT_TRUE(desktop.Messages().empty());
}

// Each case builds its own desktop and window, starts a 26Q statement and types a name, then
// answers the exit question. The window must close for "No" and for a save that completes, and
// must stay open for "Cancel" and for a save dialog that is cancelled.
TEST_F(Exit, TheAnswerAndTheSaveDecideWhetherTheWindowCloses) {
  constexpr const char* kQuestion = "Do you wish to save data before exiting the application";
  struct Case {
    const char* name;
    MsgAnswer answer;
    // The save dialog's answer after Yes: a path, or cancelled.
    std::optional<std::optional<std::string>> saveDialog;
    bool closes;
  };
  const Case cases[] = {
      {"Yes, save dialog cancelled", MsgAnswer::Yes, std::optional<std::string>{}, false},
      {"Yes, save completed", MsgAnswer::Yes, std::nullopt, true},
      {"No", MsgAnswer::No, std::nullopt, true},
      {"Cancel", MsgAnswer::Cancel, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedDesktop d;
    KepWindow f{d};
    f.FormLoad();
    f.cboform.SetText("26Q");
    f.cmdok.Press();
    f.txtName.SetText("ACME");
    d.ExpectMessage(kQuestion, c.answer);
    if (c.saveDialog) d.ExpectFileDialog(*c.saveDialog);
    // A Save command that completes without a dialog of its own.
    if (c.answer == MsgAnswer::Yes && !c.saveDialog) f.cmdSave.Click.Connect([] {});
    // Exactly one question is asked, with Yes, No and Cancel buttons, no icon and the title "Kep".
    // The typed name is never cleared.
    EXPECT_EQ(f.Unload(), c.closes);
    const forms::MessageRequest& asked = d.Messages().at(0);
    EXPECT_EQ(asked.buttons, forms::MsgButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, forms::MsgIcon::None);
    EXPECT_EQ(asked.title, "Kep");
    EXPECT_EQ(d.Messages().size(), 1u);
    EXPECT_EQ(f.txtName.Text(), "ACME");
    // saveResult is Cancelled only in the case whose save dialog was cancelled.
    EXPECT_EQ(f.state.files.saveResult == SaveResult::Cancelled, c.saveDialog && !*c.saveDialog);
  }
}

// The connected handler stands in for a save that could not be written. With saveResult set to
// Failed, Unload returns false even though the answer was Yes.
TEST_F(Exit, AFailedSaveKeepsTheWindowOpen) {
  StartRegularStatement();
  // The Save command reports a save that could not be written.
  form.cmdSave.Click.Connect([this] { form.state.files.saveResult = SaveResult::Failed; });
  desktop.ExpectMessage("Do you wish to save data before exiting the application", MsgAnswer::Yes);
  EXPECT_FALSE(form.Unload());
}

// A real save into a temporary folder named after the process id, so concurrent runs do not share
// files. The EXPECTs do not stop the test, so remove_all still runs when one of them fails.
TEST_F(Exit, YesSavesTheStatementAndCloses) {
  StartRegularStatement();
  const auto folder = std::filesystem::temp_directory_path() / ("kep-exit-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "stmt").string();
  desktop.ExpectMessage("Do you wish to save data before exiting the application", MsgAnswer::Yes);
  desktop.ExpectFileDialog(path);
  desktop.ExpectMessage("File saved successfully at " + path);
  EXPECT_TRUE(form.Unload());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(path + "1.ss3"));
  std::filesystem::remove_all(folder);
}

// A cancelled Save earlier leaves saveResult at Cancelled. The exit's own save then completes, so
// Unload must close: the earlier result must not count as the exit's. AllExpectationsMet confirms
// that the dialog and the question were both used.
TEST_F(Exit, AnEarlierCancelledSaveDoesNotKeepTheWindowOpen) {
  StartRegularStatement();
  desktop.ExpectFileDialog(std::nullopt);
  form.cmdSave.Press();
  ASSERT_EQ(form.state.files.saveResult, SaveResult::Cancelled);
  // A Save command that completes without a dialog of its own.
  form.cmdSave.Click.Connect([] {});
  desktop.ExpectMessage("Do you wish to save data before exiting the application", MsgAnswer::Yes);
  EXPECT_TRUE(form.Unload());
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

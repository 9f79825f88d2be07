// The shared dialog routines, the digits-only key filter and the character
// classes, driven through a scripted desktop.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptedDesktop.h"
#include "window/FileDialogs.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

using namespace kep;
using forms::MsgAnswer;

namespace {

// Each test gets a fresh scripted desktop and a window built on it; `desktop` is declared first so
// it already exists when `form` is constructed with it.
struct Window : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
};

}  // namespace

using FileDialogs = Window;

TEST_F(FileDialogs, OpenDialogSetsItsPropertiesAndFindsAnExistingFile) {
  // A real file is written so that the open routine's check that the chosen file exists succeeds;
  // it is removed at the end of the test.
  const auto path = (std::filesystem::temp_directory_path() / "kep-open-test.tds").string();
  std::ofstream(path) << "x";
  desktop.ExpectFileDialog(path);
  std::string name;
  EXPECT_TRUE(basGlobalFunctions::funShowOpenDialog(form, form.CDlgfileImport, name));
  EXPECT_EQ(name, path);
  // The scripted desktop records every file dialog request, so the first entry shows the kind,
  // flags, filter and filter index the routine set.
  const auto& shown = desktop.FileDialogs().at(0);
  EXPECT_EQ(shown.kind, forms::FileDialogRequest::Kind::Open);
  EXPECT_EQ(shown.flags, 4096);
  EXPECT_EQ(shown.filter, "Saved Statements (all but *.ss3)|*;!*.ss3|All Files (*.*)|*.*|");
  EXPECT_EQ(shown.filterIndex, 1);
  std::filesystem::remove(path);
}

TEST_F(FileDialogs, OpenDialogCancelledOrMissingFileGivesFalse) {
  desktop.ExpectFileDialog(std::nullopt);
  std::string name;
  EXPECT_FALSE(basGlobalFunctions::funShowOpenDialog(form, form.CDlgfileImport, name));
  EXPECT_EQ(name, "");

  // A path that was chosen but does not exist is still copied into `name`, yet the routine returns
  // false as it does for a cancel.
  desktop.ExpectFileDialog("/no/such/folder/file.tds");
  EXPECT_FALSE(basGlobalFunctions::funShowOpenDialog(form, form.CDlgfileImport, name));
  EXPECT_EQ(name, "/no/such/folder/file.tds");
}

// The save routine's result does not tell a cancel apart; only the empty `name` does.
TEST_F(FileDialogs, SaveDialogReturnsTrueAlsoWhenCancelled) {
  desktop.ExpectFileDialog(std::nullopt);
  std::string name;
  EXPECT_TRUE(basGlobalFunctions::funShowSaveDialog(form, form.CDlgfileImport, name));
  EXPECT_EQ(name, "");
  EXPECT_EQ(desktop.FileDialogs().at(0).flags, 6);

  // The same `name` is reused here, and a new choice overwrites it.
  desktop.ExpectFileDialog("/tmp/statement");
  EXPECT_TRUE(basGlobalFunctions::funShowSaveDialog(form, form.CDlgfileImport, name));
  EXPECT_EQ(name, "/tmp/statement");
}

TEST_F(FileDialogs, PressSaveRunsTheSaveCommandToItsEndAndAnswersItsResult) {
  int saves = 0;
  // The handler stands in for the save command and leaves its outcome in `saveResult`, which
  // `prcPressSave` reads back after the click.
  form.cmdSave.Click.Connect([&] {
    ++saves;
    form.state.files.saveResult = SaveResult::Saved;
  });
  EXPECT_EQ(basGlobalFunctions::prcPressSave(form), SaveResult::Saved);
  EXPECT_EQ(saves, 1);
  // The result of an earlier run is not taken for this one's.
  form.state.files.saveResult = SaveResult::Failed;
  // This relies on `Connect` replacing the earlier handler; otherwise the first handler would set
  // Saved again and the expected NotRun would fail.
  form.cmdSave.Click.Connect([] {});
  EXPECT_EQ(basGlobalFunctions::prcPressSave(form), SaveResult::NotRun);
}

using KeyFilter = Window;

TEST_F(KeyFilter, DigitsPassEverythingElseIsRefusedWithTheMessage) {
  struct Case {
    std::int16_t key;
    bool passes;
  };
  // '/' and ':' sit just below '0' and just above '9', so they test both ends of the digit range;
  // code 8 and letters are refused too.
  for (const Case c : {Case{'0', true}, Case{'9', true}, Case{'/', false}, Case{':', false}, Case{8, false},
                       Case{'a', false}, Case{' ', false}}) {
    SCOPED_TRACE(c.key);
    // The message is expected before the call because the scripted desktop reports a message box
    // that nobody expected as a failure.
    if (!c.passes) desktop.ExpectMessage("Please enter only numbers");
    std::int16_t key = c.key;
    basGlobalFunctions::prcNumbersOnly(form, key);
    // A refused key is set to 0, and a digit is left as it was.
    EXPECT_EQ(key, c.passes ? c.key : 0);
    if (!c.passes) {
      EXPECT_EQ(desktop.Messages().back().icon, forms::MsgIcon::Critical);
      EXPECT_EQ(desktop.Messages().back().title, "Kep");
    }
  }
}

using CharacterClasses = Window;

TEST_F(CharacterClasses, TableOfModes) {
  struct Case {
    const char* text;
    std::int16_t mode;
    bool valid;
  };
  // Empty text passes in every mode, modes 0 and 9 accept anything including '^' and non-ASCII
  // bytes, and the other modes differ in which punctuation and blanks they allow.
  const Case cases[] = {
      {"", 1, true},           {"", 5, true},          {"12a", 1, false},         {"0123456789", 1, true},
      {"Abc123", 2, true},     {"Abc 123", 2, false},  {"D'Souza", 3, true},      {"O Brien", 3, true},
      {"Jo1", 3, false},       {"12.50", 4, true},     {"12,50", 4, false},       {"Abc-1", 5, false},
      {"Abc-1", 6, true},      {"Flat #4, (B)/C.", 6, true}, {"A&B", 6, false},   {"Ward (2)", 7, true},
      {"Ward-2", 7, false},    {"St. John's 2", 8, true}, {"St-John", 8, false},
      {"Caf\xC3\xA9", 2, false}, {"Caf\xC3\xA9", 3, false}, {"\xC3\xA9", 6, false}, {"Caf\xC3\xA9 ^!", 9, true},
      {"anything^", 0, true},  {"tab\there", 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(c.mode));
    EXPECT_EQ(basGlobalFunctions::funIsValidText(form, c.text, c.mode), c.valid);
  }
}

TEST_F(CharacterClasses, AccentedLettersFailInEveryClass) {
  // The two non-ASCII bytes fail in every mode from 1 to 8.
  for (std::int16_t mode = 1; mode <= 8; ++mode)
    EXPECT_FALSE(basGlobalFunctions::funIsValidText(form, "\xC3\x89", mode)) << mode;
}

TEST_F(CharacterClasses, TextLongerThan32767CharactersIsAnError) {
  // 32767 characters pass while 32768 give the "6:Overflow" message and false; afterwards the
  // mouse pointer is back to Default.
  desktop.ExpectMessage("6:Overflow");
  EXPECT_FALSE(basGlobalFunctions::funIsValidText(form, std::string(32768, '1'), 1));
  EXPECT_TRUE(basGlobalFunctions::funIsValidText(form, std::string(32767, '1'), 1));
  EXPECT_EQ(desktop.PointerHistory().back(), forms::MousePointer::Default);
}

// Checks the scripted desktop itself, so that message boxes nobody expected are known to be
// reported as nonfatal failures.
TEST(ScriptedDesktopSelfCheck, AnUnexpectedMessageBoxFailsTheTest) {
  test::ScriptedDesktop desktop;
  // EXPECT_NONFATAL_FAILURE needs a statement that does not capture locals.
  static test::ScriptedDesktop* shared;
  shared = &desktop;
  EXPECT_NONFATAL_FAILURE(shared->MsgBox("Surprise", forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, "Kep"),
                          "unexpected message box");
}

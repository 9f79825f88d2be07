// Two windows, or this program and another, on one saved statement: a Save
// over a statement that changed on disk since this window opened or saved it
// asks first, and No keeps what is there byte for byte; a Save over the
// window's own statement asks nothing, also after a save that failed.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "FaultyFiles.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
using forms::MsgAnswer;

namespace {

constexpr const char* kAskFirst =
    "The information you have entered will be lost press Yes to save it and No to continue without saving";

std::string ChangedOnDisk(const std::string& path) {
  return "The statement at " + path +
         " was changed on disk since it was opened or saved here, by another window or program. Replace it with "
         "the statement in this window?";
}

// A 24Q Q4 statement: its save writes all three grid files.
void Fill24Q(StatementWindow& w) {
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
  w.FillParticulars();
  w.FillGrids(2, 2);
}

// The Open command of `w` on `path`.
void OpenIn(StatementWindow& w, const std::string& path) {
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage("File Opened Successfully");
  w.form.cmdOpen.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
}

// The Save command of `w` on `path`, asked whether to replace the statement
// there and answering `answer`: Yes saves, No writes nothing and says
// nothing more.
void SaveAsked(StatementWindow& w, const std::string& path, MsgAnswer answer) {
  const std::size_t before = w.desktop.Messages().size();
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage(ChangedOnDisk(path), answer);
  if (answer == MsgAnswer::Yes) w.desktop.ExpectMessage("File saved successfully at " + path);
  w.form.cmdSave.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  EXPECT_EQ(w.form.state.files.saveResult, answer == MsgAnswer::Yes ? SaveResult::Saved : SaveResult::Cancelled);
  ASSERT_GT(w.desktop.Messages().size(), before);
  const forms::MessageRequest& asked = w.desktop.Messages()[before];
  EXPECT_EQ(asked.buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(asked.defaultButton, 2);  // No
  EXPECT_EQ(asked.title, "Kep");
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> Contents(const ScratchFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& n : folder.Names()) files[n] = ReadFile(folder.File(n));
  return files;
}

struct TwoWindows : ::testing::Test {
  TwoWindows() {
    StatementWindow first("24Q");
    Fill24Q(first);
    first.Save(path);
  }
  ScratchFolder folder;
  std::string path = folder.File("stmt");
};

}  // namespace

// A and B open the same statement. B changes the branch and saves; A changes
// the area and saves: A is asked, No leaves B's statement as B saved it, and
// Yes replaces it with A's, after which B is asked in turn.
TEST_F(TwoWindows, TheSecondSaveIsAskedAndNoKeepsTheFirst) {
  StatementWindow a("24Q"), b("24Q");
  OpenIn(a, path);
  OpenIn(b, path);
  b.form.txtBranch.SetText("NEW BRANCH");
  b.Save(path);
  const std::map<std::string, std::string> saved = Contents(folder);

  a.form.txtArea.SetText("NEW AREA");
  SaveAsked(a, path, MsgAnswer::No);
  EXPECT_EQ(Contents(folder), saved);
  {
    StatementWindow check("24Q");
    OpenIn(check, path);
    EXPECT_EQ(check.form.txtBranch.Text(), "NEW BRANCH");
    EXPECT_EQ(check.form.txtArea.Text(), "KAROL BAGH");
  }

  SaveAsked(a, path, MsgAnswer::Yes);
  {
    StatementWindow check("24Q");
    OpenIn(check, path);
    EXPECT_EQ(check.form.txtBranch.Text(), "HEAD OFFICE");
    EXPECT_EQ(check.form.txtArea.Text(), "NEW AREA");
  }
  // A's statement is now the one A saved: A's next save asks nothing; B's does.
  a.Save(path);
  const std::map<std::string, std::string> mine = Contents(folder);
  SaveAsked(b, path, MsgAnswer::No);
  EXPECT_EQ(Contents(folder), mine);
}

// After each way a window comes to hold the statement at `path`, its next
// Save there asks nothing; once another window has saved it since, the Save
// after that asks, unless the window's statement is no longer that one.
TEST_F(TwoWindows, OnlyAStatementChangedSinceThisWindowHadItIsAsked) {
  // A copy of the statement under another name.
  const std::string elsewhere = folder.File("other");
  for (const char* grid : {"", "1.ss3", "2.ss3", "3.ss3"})
    std::filesystem::copy_file(path + grid, elsewhere + grid);
  struct Case {
    const char* what;
    std::function<void(StatementWindow&)> steps;  // each Save in them asks nothing
    bool asked;                                   // after another window saved `path`
  };
  const Case cases[] = {
      {"opened, saved",
       [&](StatementWindow& a) {
         OpenIn(a, path);
         a.Save(path);
       },
       true},
      {"opened, saved twice unchanged",
       [&](StatementWindow& a) {
         OpenIn(a, path);
         a.Save(path);
         a.Save(path);
       },
       true},
      {"saved over it, changed, saved again",
       [&](StatementWindow& a) {
         Fill24Q(a);
         a.Save(path);
         a.form.txtName.SetText("CHANGED NAME");
         a.Save(path);
       },
       true},
      // The file dialog's own question covers a save to another path.
      {"opened, saved elsewhere",
       [&](StatementWindow& a) {
         OpenIn(a, path);
         a.Save(elsewhere);
       },
       false},
      {"never opened or saved", [&](StatementWindow& a) { Fill24Q(a); }, false},
      // A statement cleared is no longer compared with.
      {"opened, cleared by Open",
       [&](StatementWindow& a) {
         OpenIn(a, path);
         a.desktop.ExpectMessage(kAskFirst, MsgAnswer::No);
         a.form.cmdOpen.Press();
       },
       false},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatementWindow a("24Q");
    c.steps(a);
    StatementWindow b("24Q");
    OpenIn(b, path);
    b.form.txtBranch.SetText("BRANCH " + std::to_string(++round));
    b.Save(path);
    if (c.asked) {
      const std::map<std::string, std::string> saved = Contents(folder);
      SaveAsked(a, path, MsgAnswer::No);
      EXPECT_EQ(Contents(folder), saved);
    } else {
      a.Save(path);
    }
  }
}

// Another program writes a file of the statement in place with bytes of the
// same size and sets its modification time back, as `cp` and then
// `touch -r` do: the change is still seen, and asked about.
TEST_F(TwoWindows, AChangeInPlaceWithItsTimeSetBackIsAsked) {
  for (const char* file : {"", "2.ss3"}) {
    SCOPED_TRACE(std::string("stmt") + file);
    StatementWindow a("24Q");
    OpenIn(a, path);
    const std::string changed = path + file;
    struct stat before {};
    ASSERT_EQ(::stat(changed.c_str(), &before), 0);
    std::string bytes = ReadFile(changed);
    bytes[bytes.size() / 2] ^= 1;
    WriteAll(changed, bytes);  // in place: the same inode, the same size
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, changed.c_str(), times, 0), 0);
    const std::map<std::string, std::string> saved = Contents(folder);
    SaveAsked(a, path, MsgAnswer::No);
    EXPECT_EQ(Contents(folder), saved);
    bytes[bytes.size() / 2] ^= 1;
    WriteAll(changed, bytes);
  }
}

// A save that fails at any step, the window's statement being the one on
// disk, leaves it so: the window's next save asks nothing, and a change by
// another program after that is asked about.
TEST_F(TwoWindows, AFailedSaveOfTheWindowsOwnStatementDoesNotMakeTheNextAsk) {
  // The calls a save over the statement makes, and the one after which the
  // new set is whole: from there on a failure does not fail the save.
  StatementWindow probe("24Q");
  OpenIn(probe, path);
  FaultyFiles counting;
  probe.desktop.SetFiles(&counting);
  probe.Save(path);
  const auto& calls = counting.Calls();
  int whole = 0;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].op == FaultyFiles::Op::Move && calls[i].to == workfile::WholeRecordPath(path))
      whole = static_cast<int>(i) + 1;
  ASSERT_GT(whole, 0);

  for (int failAt = 1; failAt <= static_cast<int>(calls.size()); ++failAt) {
    SCOPED_TRACE(failAt);
    StatementWindow a("24Q");
    OpenIn(a, path);
    a.form.txtName.SetText("CHANGED NAME " + std::to_string(failAt));
    FaultyFiles files;
    files.fault = [failAt](int n, const FaultyFiles::Call&) { return n == failAt ? EIO : 0; };
    a.desktop.SetFiles(&files);
    a.desktop.ExpectFileDialog(path);
    for (int m = 0; m < (failAt > whole ? 1 : 3); ++m) a.desktop.ExpectAnyMessage();
    a.form.cmdSave.Press();
    ASSERT_TRUE(a.desktop.AllExpectationsMet());
    a.desktop.SetFiles(nullptr);
    a.Save(path);
    // And the statement is still compared with: another program's change
    // to it is asked about.
    const std::string header = ReadFile(path);
    WriteAll(path, header + "\r\n");
    SaveAsked(a, path, MsgAnswer::No);
    EXPECT_EQ(ReadFile(path), header + "\r\n");
    WriteAll(path, header);
  }
}

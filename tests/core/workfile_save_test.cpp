// The Save and Open commands around the working file: the dialogs, a
// statement with data under Open, a failure injected at each step of a save,
// which leaves the earlier set whole and loadable, and a save killed at each
// step, after which the next Open or Save finds the earlier set or the new one.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "FaultyFiles.h"
#include "workfile/FileSet.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
using forms::MsgAnswer;

namespace {

struct SaveOpen : ::testing::Test {
  ScratchFolder folder;
  std::string path = folder.File("stmt");
};

// A 24Q Q4 statement: its save writes all three grid files.
void Fill24Q(StatementWindow& w) {
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
  w.FillParticulars();
  w.FillGrids(2, 2);
}

}  // namespace

TEST_F(SaveOpen, AFailureAtAnyStepKeepsTheEarlierSetWholeAndLoadable) {
  StatementWindow earlier("24Q");
  Fill24Q(earlier);
  earlier.Save(path);
  const std::vector<std::string> names = folder.Names();
  std::vector<std::string> bytes;
  for (const std::string& n : names) bytes.push_back(ReadFile(folder.File(n)));

  // The calls a whole save over an earlier set makes, and the one after
  // which the new set is whole: the rename of the save record.
  StatementWindow probe("24Q");
  Fill24Q(probe);
  probe.form.txtName.SetText("CHANGED NAME");
  probe.Save(folder.File("probe"));
  FaultyFiles counting;
  probe.desktop.SetFiles(&counting);
  probe.Save(folder.File("probe"));
  const auto& calls = counting.Calls();
  int whole = 0;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].op == FaultyFiles::Op::Move && calls[i].to == workfile::WholeRecordPath(folder.File("probe")))
      whole = static_cast<int>(i) + 1;
  ASSERT_GT(whole, 20);
  const int operations = static_cast<int>(calls.size());
  for (const char* suffix : {"probe", "probe1.ss3", "probe2.ss3", "probe3.ss3"})
    std::filesystem::remove(folder.File(suffix));

  for (int failAt = 1; failAt <= operations; ++failAt) {
    SCOPED_TRACE(failAt);
    StatementWindow w("24Q");
    Fill24Q(w);
    w.form.txtName.SetText("CHANGED NAME");
    FaultyFiles files;
    files.fault = [failAt](int n, const FaultyFiles::Call&) { return n == failAt ? EIO : 0; };
    w.desktop.SetFiles(&files);
    w.desktop.ExpectFileDialog(path);
    // Once the record says the new set is whole, only the syncing of that
    // and the removal of the earlier files are left, and their failure does
    // not fail the save; a failure before fails it with three messages: the
    // step's own, that the earlier set is kept, "File Not saved properly".
    const bool after = failAt > whole;
    for (int m = 0; m < (after ? 1 : 3); ++m) w.desktop.ExpectAnyMessage();
    w.form.cmdSave.Press();
    ASSERT_TRUE(w.desktop.AllExpectationsMet());
    EXPECT_EQ(w.form.state.files.saveResult, after ? kep::SaveResult::Saved : kep::SaveResult::Failed);
    if (after) {
      EXPECT_EQ(w.desktop.Messages().back().text, "File saved successfully at " + path);
      EXPECT_NE(ReadFile(path), bytes[0]);
      // What could not be removed the next save removes.
      StatementWindow next("24Q");
      Fill24Q(next);
      next.Save(path);
      EXPECT_EQ(folder.Names(), names);
      for (std::size_t i = 0; i < names.size(); ++i) WriteAll(folder.File(names[i]), bytes[i]);
      continue;
    }
    EXPECT_EQ(w.desktop.Messages().back().text, "File Not saved properly");
    for (const auto& m : w.desktop.Messages()) EXPECT_EQ(m.text.find(".tmp"), std::string::npos) << m.text;
    bool saysKept = false;
    for (const auto& m : w.desktop.Messages())
      saysKept |= m.text == "The statement saved earlier at " + path + " is kept as it was.";
    EXPECT_TRUE(saysKept);
    EXPECT_EQ(folder.Names(), names);  // no temporary left behind
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadFile(folder.File(names[i])), bytes[i]) << names[i];
  }

  // The earlier set still opens.
  StatementWindow later("24Q");
  later.desktop.ExpectFileDialog(path);
  later.desktop.ExpectMessage("File Opened Successfully");
  later.form.cmdOpen.Press();
  EXPECT_EQ(later.form.txtName.Text(), "ACME  TRADERS");
}

// A folder under the statement's name, or under a grid file's, is refused
// before anything moves, naming it; it keeps what it holds, even when empty.
TEST_F(SaveOpen, AFolderIsNeverSavedOver) {
  const std::string kept = " Nothing was changed.";
  const std::pair<std::string, std::string> cases[] = {
      {"stmt", "MSG00000 : 75 : Path/File access error\n\n" + path +
                   " is a folder, not a file: the statement cannot be saved under that name." + kept},
      {"stmt1.ss3", "Error in saving challan spread\n\n" + path +
                        "1.ss3 is a folder, not a file: the statement cannot be saved beside it." + kept},
      {"stmt2.ss3", "Error in saving Annexure spread\n\n" + path +
                        "2.ss3 is a folder, not a file: the statement cannot be saved beside it." + kept},
      {"stmt3.ss3", "Error in saving Salary spread\n\n" + path +
                        "3.ss3 is a folder, not a file: the statement cannot be saved beside it." + kept},
  };
  for (const auto& [name, message] : cases) {
    for (const bool empty : {true, false}) {
      SCOPED_TRACE(name + (empty ? " (empty)" : ""));
      std::filesystem::create_directory(folder.File(name));
      if (!empty) WriteAll(folder.File(name) + "/inside", "KEEP");
      StatementWindow w("24Q");
      Fill24Q(w);
      w.desktop.ExpectFileDialog(path);
      w.desktop.ExpectMessage(message);
      w.desktop.ExpectMessage("File Not saved properly");
      w.form.cmdSave.Press();
      EXPECT_EQ(w.form.state.files.saveResult, kep::SaveResult::Failed);
      EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
      EXPECT_TRUE(std::filesystem::is_directory(folder.File(name)));
      if (!empty) {
        EXPECT_EQ(ReadFile(folder.File(name) + "/inside"), "KEEP");
      }
      std::filesystem::remove_all(folder.File(name));
    }
  }
}

// A full disk is told in the user's words, naming the statement's own file,
// never a hidden temporary, and saying that the earlier set is kept.
TEST_F(SaveOpen, AFullDiskIsToldInTheUsersWords) {
  StatementWindow earlier("24Q");
  Fill24Q(earlier);
  earlier.Save(path);
  const std::pair<std::string, std::string> cases[] = {
      {".stmt.", "MSG00000 : 61 : Disk full\n\nThe statement could not be saved at " + path + ": the disk is full."},
      {".stmt2.ss3.", "Error in saving Annexure spread\n\n" + path + "2.ss3 could not be written: the disk is full."},
  };
  for (const auto& [temporary, message] : cases) {
    SCOPED_TRACE(temporary);
    StatementWindow w("24Q");
    Fill24Q(w);
    FaultyFiles files;
    bool struck = false;
    files.fullDisk = [&, prefix = temporary](const std::string& p) {
      if (struck || std::filesystem::path(p).filename().string().rfind(prefix, 0) != 0) return false;
      return struck = true;
    };
    w.desktop.SetFiles(&files);
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage(message);
    w.desktop.ExpectMessage("The statement saved earlier at " + path + " is kept as it was.");
    w.desktop.ExpectMessage("File Not saved properly");
    w.form.cmdSave.Press();
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"stmt", "stmt1.ss3", "stmt2.ss3", "stmt3.ss3"}));
  }
}

TEST_F(SaveOpen, ASaveWithoutSalariesRemovesTheEarlierSalaryFile) {
  StatementWindow w("24Q");
  Fill24Q(w);
  w.Save(path);
  EXPECT_TRUE(std::filesystem::exists(path + "3.ss3"));
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q2"));
  w.Save(path);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"stmt", "stmt1.ss3", "stmt2.ss3"}));
}

TEST_F(SaveOpen, StaleTemporariesAndUnrelatedGridFilesDoNotBlockASave) {
  WriteAll(path + "1.ss3", "unrelated");
  WriteAll(path + ".out", "stale");
  WriteAll(folder.File(".stmt." + std::to_string(::getpid()) + "-0.tmp"), "stale");
  StatementWindow w("26Q");
  w.ChooseYear("2013-2014");
  w.Save(path);
  EXPECT_NE(ReadFile(path + "1.ss3"), "unrelated");
}

TEST_F(SaveOpen, CancelledDialogsWriteAndOpenNothing) {
  StatementWindow w("26Q");
  w.desktop.ExpectFileDialog(std::nullopt);
  w.form.cmdSave.Press();
  EXPECT_EQ(w.form.state.files.saveResult, kep::SaveResult::Cancelled);
  EXPECT_TRUE(folder.Names().empty());
  w.desktop.ExpectFileDialog(std::nullopt);
  w.desktop.ExpectMessage("Path not found");
  w.form.cmdOpen.Press();
}

TEST_F(SaveOpen, ASuccessfulSaveShowsTheCommandsOfItsKind) {
  StatementWindow w("26Q");
  w.form.cmdOpen.SetVisible(false);
  w.form.cmdCreate.SetVisible(false);
  w.Save(path);
  EXPECT_TRUE(w.form.cmdOpen.Visible());
  EXPECT_TRUE(w.form.cmdCreate.Visible());
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
  w.form.cmdOpen.SetVisible(false);
  w.form.txtRevisedRet.SetText("Yes");
  w.Save(path);
  EXPECT_FALSE(w.form.cmdOpen.Visible());
}

// Open over a statement with data asks first and never opens.
TEST_F(SaveOpen, OpenOverAStatementWithDataSavesOrDropsItFirst) {
  constexpr const char* kAsk =
      "The information you have entered will be lost press Yes to save it and No to continue without saving";
  {
    StatementWindow w("26Q");
    w.form.txtName.SetText("ACME");
    w.desktop.ExpectMessage(kAsk, MsgAnswer::Cancel);
    w.form.cmdOpen.Press();
    EXPECT_EQ(w.form.txtName.Text(), "ACME");
  }
  {
    StatementWindow w("26Q");
    w.form.txtName.SetText("ACME");
    w.desktop.ExpectMessage(kAsk, MsgAnswer::No);
    w.form.cmdOpen.Press();
    EXPECT_EQ(w.form.txtName.Text(), "");
  }
  {
    StatementWindow w("26Q");
    w.form.txtName.SetText("ACME");
    w.desktop.ExpectMessage(kAsk, MsgAnswer::Yes);
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage("File saved successfully at " + path);
    w.form.cmdOpen.Press();
    EXPECT_EQ(w.form.txtName.Text(), "");
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  {
    // A save that fails keeps the statement.
    StatementWindow w("26Q");
    w.form.txtName.SetText("AC^ME");
    w.desktop.ExpectMessage(kAsk, MsgAnswer::Yes);
    w.desktop.ExpectFileDialog(folder.File("second"));
    w.desktop.ExpectAnyMessage();
    w.desktop.ExpectMessage("File Not saved properly");
    w.form.cmdOpen.Press();
    EXPECT_EQ(w.form.txtName.Text(), "AC^ME");
  }
}

TEST_F(SaveOpen, AnOpenedStatementShowsItsCommandsAndLayout) {
  StatementWindow a("26Q");
  a.ChooseYear("2013-2014");
  a.FillGrids(1, 1);
  a.Save(path);
  StatementWindow w("26Q");
  w.form.cmdOpen.SetVisible(false);
  w.desktop.ExpectFileDialog(path);
  w.desktop.ExpectMessage("File Opened Successfully");
  w.form.cmdOpen.Press();
  EXPECT_FALSE(w.form.tabKep.TabVisible(tabs::Start));
  for (const forms::Control* c : std::initializer_list<const forms::Control*>{
           &w.form.Label19, &w.form.cmdCreate, &w.form.cmdSave, &w.form.cmdPrint})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_FALSE(w.form.cmdOpen.Visible());
  EXPECT_DOUBLE_EQ(w.form.sprAnnexure26Q.ColWidth(25), 18.5);
  EXPECT_TRUE(w.form.sprAnnexure26Q.ColHidden(27));
  EXPECT_TRUE(w.form.state.statement.gblnDataLoaded);
  EXPECT_TRUE(w.form.state.statement.gblnStatementOpened);
  EXPECT_EQ(w.form.txtRevisedRet.Text(), "No");
  EXPECT_TRUE(w.form.cboUpdateDet.Locked());
  // The regular row pattern: the row open, its mode column locked.
  EXPECT_TRUE(w.form.sprChallan.Lock(3, col::challan::ChallanUpdateMode));
  EXPECT_FALSE(w.form.sprChallan.Lock(3, 4));
}

// A save killed at each of its file-system calls in turn, in a child process:
// afterwards the next Open finds the earlier statement or the new one, whole,
// under its name, and the next Open or Save clears away what the save left.
TEST_F(SaveOpen, ACrashAtAnyStepLeavesTheEarlierOrTheNewStatement) {
  StatementWindow earlier("24Q");
  Fill24Q(earlier);
  earlier.Save(path);
  const std::vector<std::string> names = folder.Names();
  auto contents = [&] {
    std::vector<std::string> bytes;
    for (const std::string& n : names) bytes.push_back(ReadFile(folder.File(n)));
    return bytes;
  };
  const std::vector<std::string> before = contents();

  // The new set's bytes, and the calls of its save over the earlier one.
  auto saveNew = [&](forms::FileSystem* files) {
    StatementWindow w("24Q");
    Fill24Q(w);
    w.form.txtName.SetText("CHANGED NAME");
    w.desktop.SetFiles(files);
    w.Save(path);
  };
  FaultyFiles counting;
  saveNew(&counting);
  const std::vector<std::string> after = contents();
  const auto& calls = counting.Calls();
  // The record takes its name, its first part written, before any
  // temporary of the statement's files is made.
  std::size_t recordNamed = calls.size(), firstTemporary = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op == FaultyFiles::Op::Move && calls[i].to == workfile::MovingRecordPath(path))
      recordNamed = std::min(recordNamed, i);
    if (calls[i].op == FaultyFiles::Op::Create && calls[i].path.ends_with(".tmp"))
      firstTemporary = std::min(firstTemporary, i);
  }
  ASSERT_LT(recordNamed, firstTemporary);
  const int operations = static_cast<int>(calls.size());

  int earlierSeen = 0, newSeen = 0;
  for (int killAt = 1; killAt <= operations; ++killAt) {
    SCOPED_TRACE(killAt);
    for (const std::string& n : folder.Names()) std::filesystem::remove(folder.File(n));
    for (std::size_t i = 0; i < names.size(); ++i) WriteAll(folder.File(names[i]), before[i]);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyFiles files;
      files.fault = [killAt](int n, const FaultyFiles::Call&) {
        if (n == killAt) ::raise(SIGKILL);
        return 0;
      };
      saveNew(&files);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    // The next Open, or every other time the next Save, finishes the save
    // that was cut short.
    if (killAt % 2 == 0) {
      StatementWindow next("24Q");
      Fill24Q(next);
      next.form.txtName.SetText("THIRD NAME");
      next.Save(path);
    }
    StatementWindow w("24Q");
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage("File Opened Successfully");
    w.form.cmdOpen.Press();
    const std::vector<std::string> now = contents();
    if (killAt % 2 == 0) {
      EXPECT_EQ(w.form.txtName.Text(), "THIRD NAME");
    } else {
      EXPECT_TRUE(now == before || now == after);
      earlierSeen += now == before;
      newSeen += now == after;
    }
    // Nothing hidden is left: every temporary was made beside a record that
    // names its save, and what was made before the record took its name goes.
    for (const std::string& n : folder.Names())
      EXPECT_TRUE(std::find(names.begin(), names.end(), n) != names.end()) << n;
  }
  EXPECT_GT(earlierSeen, 0);
  EXPECT_GT(newSeen, 0);
}

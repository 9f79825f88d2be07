// The Save and Open commands around the working file: the dialogs, a
// statement with data under Open, and a failure injected at each step of a
// save, which leaves the earlier set whole and loadable.

#include <gtest/gtest.h>

#include <filesystem>

#include "workfile_window.h"

using namespace kep;
using namespace kep::test;
using forms::MsgAnswer;

namespace {

// The machine's files, with the n-th operation (create, rename or remove;
// counted from 1) failing.
class FailingFiles : public forms::FileSystem {
 public:
  explicit FailingFiles(int failAt) : failAt_(failAt) {}
  std::unique_ptr<std::ostream> CreateFile(const std::string& path, std::string* error) override {
    if (Fails()) {
      if (error) *error = "injected failure";
      return nullptr;
    }
    return forms::FileSystem::CreateFile(path, error);
  }
  bool MoveOver(const std::string& from, const std::string& to, std::string* error) override {
    if (Fails()) {
      if (error) *error = "injected failure";
      return false;
    }
    return forms::FileSystem::MoveOver(from, to, error);
  }
  bool Remove(const std::string& path) override { return !Fails() && forms::FileSystem::Remove(path); }
  int Operations() const { return count_; }

 private:
  bool Fails() { return ++count_ == failAt_; }
  int failAt_;
  int count_ = 0;
};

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
  for (const std::string& n : names) bytes.push_back(ReadAll(folder.File(n)));

  // How many file operations a whole save over an earlier set takes.
  StatementWindow probe("24Q");
  Fill24Q(probe);
  probe.form.txtName.SetText("CHANGED NAME");
  probe.Save(folder.File("probe"));
  FailingFiles counting(0);
  probe.desktop.SetFiles(&counting);
  probe.Save(folder.File("probe"));
  const int operations = counting.Operations();
  ASSERT_GT(operations, 8);
  for (const char* suffix : {"probe", "probe1.ss3", "probe2.ss3", "probe3.ss3"})
    std::filesystem::remove(folder.File(suffix));

  for (int failAt = 1; failAt <= operations; ++failAt) {
    SCOPED_TRACE(failAt);
    StatementWindow w("24Q");
    Fill24Q(w);
    w.form.txtName.SetText("CHANGED NAME");
    FailingFiles files(failAt);
    w.desktop.SetFiles(&files);
    w.desktop.ExpectFileDialog(path);
    // The last four operations remove the earlier files once the new set is
    // in place; a failure before them fails the save with three messages:
    // the step's own, that the earlier set is kept, "File Not saved properly".
    const bool removal = failAt > operations - 4;
    for (int m = 0; m < (removal ? 1 : 3); ++m) w.desktop.ExpectAnyMessage();
    w.form.cmdSave.Press();
    ASSERT_TRUE(w.desktop.AllExpectationsMet());
    EXPECT_EQ(w.form.state.gblnSaveFailed, !removal);
    if (removal) {
      // Only the removal of the earlier files, after the new set is in
      // place, may fail without failing the save; what it leaves behind
      // is under a unique name.
      EXPECT_EQ(w.desktop.Messages().back().text, "File saved successfully at " + path);
      EXPECT_NE(ReadAll(path), bytes[0]);
      for (const char* suffix : {"", "1.ss3", "2.ss3", "3.ss3"}) std::filesystem::remove(path + suffix);
      for (const std::string& n : folder.Names())
        if (n.find(".tmp") != std::string::npos) std::filesystem::remove(folder.File(n));
      for (std::size_t i = 0; i < names.size(); ++i) WriteAll(folder.File(names[i]), bytes[i]);
      continue;
    }
    EXPECT_EQ(w.desktop.Messages().back().text, "File Not saved properly");
    bool saysKept = false;
    for (const auto& m : w.desktop.Messages())
      saysKept |= m.text == "The statement saved earlier at " + path + " is kept as it was.";
    EXPECT_TRUE(saysKept);
    EXPECT_EQ(folder.Names(), names);  // no temporary left behind
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadAll(folder.File(names[i])), bytes[i]) << names[i];
  }

  // The earlier set still opens.
  StatementWindow later("24Q");
  later.desktop.ExpectFileDialog(path);
  later.desktop.ExpectMessage("File Opened Successfully");
  later.form.cmdOpen.Press();
  EXPECT_EQ(later.form.txtName.Text(), "ACME  TRADERS");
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
  EXPECT_NE(ReadAll(path + "1.ss3"), "unrelated");
}

TEST_F(SaveOpen, CancelledDialogsWriteAndOpenNothing) {
  StatementWindow w("26Q");
  w.desktop.ExpectFileDialog(std::nullopt);
  w.form.cmdSave.Press();
  EXPECT_TRUE(w.form.state.gblnSaveCancelled);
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
  EXPECT_TRUE(w.form.state.gblnDataLoaded);
  EXPECT_TRUE(w.form.state.gblnStatementOpened);
  EXPECT_EQ(w.form.txtRevisedRet.Text(), "No");
  EXPECT_TRUE(w.form.cboUpdateDet.Locked());
  // The regular row pattern: the row open, its mode column locked.
  EXPECT_TRUE(w.form.sprChallan.Lock(3, col::challan::ChallanUpdateMode));
  EXPECT_FALSE(w.form.sprChallan.Lock(3, 4));
}

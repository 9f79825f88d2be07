// The files the dialogs propose while the program runs: Save the statement
// last opened or saved, every dialog the folder last used, Select Path the
// consolidated file just imported and its own paths only for the statement
// they were chosen for; and each dialog's filter for the program's own files
// beside "All Files (*.*)".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "create/frmSelectFile.h"
#include "import_window.h"
#include "window/FileDialogs.h"
#include "workfile_window.h"

namespace {

using namespace kep::test;
namespace gf = kep::basGlobalFunctions;

TEST(FileChoices, EveryKindOfFileHasItsFilterBesideAllFiles) {
  struct Case {
    gf::FileKind kind;
    const char* filter;
  };
  for (const Case& c : {Case{gf::FileKind::SavedStatement, "Saved Statements (all but *.ss3)|*;!*.ss3|"},
                        Case{gf::FileKind::Consolidated, "TDS Files |*.tds|"},
                        Case{gf::FileKind::UploadFile, "Text Files |*.txt|"},
                        Case{gf::FileKind::ChallanStatus, "Wex Files |*.wex|"}})
    EXPECT_EQ(gf::FileFilter(c.kind), std::string(c.filter) + "All Files (*.*)|*.*|");
}

// Save proposes the statement as last saved or opened, and a cancel of the
// proposal saves nothing; a new statement after BACK gets no name, but its
// dialog starts in the folder last used.
TEST(FileChoices, SaveProposesTheStatementLastSavedOrOpened) {
  ScratchFolder folder;
  const std::string path = folder.File("q1stmt");
  StatementWindow a("26Q");
  a.ChooseYear("2013-2014");
  ASSERT_TRUE(a.form.cboQuarter.SetText("Q1"));
  a.FillParticulars();
  a.Save(path);
  EXPECT_EQ(a.desktop.FileDialogs().back().fileName, "");
  EXPECT_EQ(a.desktop.FileDialogs().back().filter, gf::FileFilter(gf::FileKind::SavedStatement));
  a.Save(path);
  EXPECT_EQ(a.desktop.FileDialogs().back().fileName, path);
  a.desktop.ExpectFileDialog(std::nullopt);
  a.form.cmdSave.Press();
  EXPECT_EQ(a.form.state.files.saveResult, kep::SaveResult::Cancelled);
  EXPECT_TRUE(a.desktop.AllExpectationsMet());

  StatementWindow b("26Q");
  b.desktop.ExpectFileDialog(path);
  b.desktop.ExpectMessage("File Opened Successfully");
  b.form.cmdOpen.Press();
  EXPECT_EQ(b.desktop.FileDialogs().back().filter, gf::FileFilter(gf::FileKind::SavedStatement));
  b.Save(path);
  EXPECT_EQ(b.desktop.FileDialogs().back().fileName, path);

  b.desktop.ExpectMessage("The information you have entered will be lost Click OK to continue");
  b.form.CommandBack.Press();
  ASSERT_TRUE(b.form.cboform.SetText("26Q"));
  b.form.cmdok.Press();
  b.ChooseYear("2013-2014");
  b.desktop.ExpectFileDialog(std::nullopt);
  b.form.cmdSave.Press();
  EXPECT_EQ(b.desktop.FileDialogs().back().fileName, "");
  EXPECT_EQ(b.desktop.FileDialogs().back().folder, folder.path.string());
}

// The import and the open start in the folder of the file last chosen; a
// cancelled dialog leaves it.
TEST(FileChoices, ImportAndOpenStartInTheFolderLastUsed) {
  ImportWindow w("26Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1")}));
  const forms::FileDialogRequest& import = w.desktop.FileDialogs().back();
  EXPECT_EQ(import.filter, gf::FileFilter(gf::FileKind::Consolidated));
  EXPECT_EQ(import.filterIndex, 1);
  const std::string folder = gf::FolderOf(w.path);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(w.form.state.files.gstrLastFolder, folder);

  std::string name;
  w.desktop.ExpectFileDialog(std::nullopt);
  EXPECT_FALSE(gf::funShowOpenDialog(w.form, w.form.CDlgfileImport, name));
  EXPECT_EQ(w.desktop.FileDialogs().back().folder, folder);
  EXPECT_EQ(w.form.state.files.gstrLastFolder, folder);
}

// Select Path proposes the consolidated file the correction was imported from.
TEST(FileChoices, SelectPathProposesTheConsolidatedFileJustImported) {
  ImportWindow w("27Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("27Q"), Challan("1")}));
  w.desktop.ExpectDialog("frmSelectFile", [&w](forms::Form& f) {
    auto& dialog = dynamic_cast<kep::frmSelectFile&>(f);
    EXPECT_EQ(dialog.txtConsoFile.Text(), w.path);
    dialog.cmdExit.Press();
  });
  kep::ShowSelectFileDialog(w.form, true);
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
}

// Select Path as Create File shows it: the consolidated button only for a
// correction. `user` plays the user's part in the dialog.
void ShowSelectPath(StatementWindow& w, std::function<void(kep::frmSelectFile&)> user) {
  w.desktop.ExpectDialog("frmSelectFile",
                         [user](forms::Form& f) { user(dynamic_cast<kep::frmSelectFile&>(f)); });
  kep::ShowSelectFileDialog(w.form, w.form.state.statement.gintStatementMode != 1);
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
}

// The paths Select Path proposes: what its three boxes show and whether
// Validate is open.
struct Proposal {
  std::string upload, wex, cons;
  bool validate = false;
};

Proposal ProposalOf(StatementWindow& w) {
  Proposal p;
  ShowSelectPath(w, [&p](kep::frmSelectFile& d) {
    p = {d.txtUploadPath.Text(), d.txtSelectWex.Text(), d.txtConsoFile.Text(), d.cmdValidate.Enabled()};
    d.cmdExit.Press();
  });
  return p;
}

void ExpectProposal(StatementWindow& w, const Proposal& expected) {
  const Proposal p = ProposalOf(w);
  EXPECT_EQ(p.upload, expected.upload);
  EXPECT_EQ(p.wex, expected.wex);
  EXPECT_EQ(p.cons, expected.cons);
  EXPECT_EQ(p.validate, expected.validate);
}

// Select Path remembers the paths it accepted while the statement is in hand:
// Create File again proposes them. Once the statement is discarded or
// replaced, the next one starts as the dialog always opened, with empty boxes
// and Validate closed, or, after an import, with only the file just imported;
// the file dialogs still start in the folder last used.
TEST(FileChoices, SelectPathForgetsItsPathsWithTheStatement) {
  ScratchFolder folder;
  const std::string saved = folder.File("saved24q");
  {
    StatementWindow other("24Q");
    other.ChooseYear("2013-2014");
    ASSERT_TRUE(other.form.cboQuarter.SetText("Q2"));
    other.FillParticulars();
    other.Save(saved);
  }
  const std::string consolidated = folder.File("latest.tds");
  WriteAll(consolidated, FileText({FileHeader(), BatchHeader("26Q"), Challan("1")}));
  const std::string base = folder.File("24QRQ1");
  const std::string wex = folder.File("bank.wex");

  constexpr const char* kLoseOnBack = "The information you have entered will be lost Click OK to continue";
  constexpr const char* kLoseOnOpen =
      "The information you have entered will be lost press Yes to save it and No to continue without saving";
  const auto newRegular = [](StatementWindow& w) {
    ASSERT_TRUE(w.form.cboform.SetText("26Q"));
    w.form.cmdok.Press();
  };
  const auto open = [&saved](StatementWindow& w) {
    w.desktop.ExpectFileDialog(saved);
    w.desktop.ExpectMessage("File Opened Successfully");
    w.form.cmdOpen.Press();
  };
  struct Case {
    const char* how;
    bool entered;  // a year, quarter and particulars were filled in, so that leaving asks first
    std::function<void(StatementWindow&)> leave;
    bool imported;  // the next statement comes from `consolidated`
  };
  const std::vector<Case> cases = {
      {"BACK, then a new statement", true,
       [&](StatementWindow& w) {
         w.desktop.ExpectMessage(kLoseOnBack);
         w.form.CommandBack.Press();
         newRegular(w);
       },
       false},
      {"BACK from a statement with nothing entered, then a new one", false,
       [&](StatementWindow& w) {
         w.form.CommandBack.Press();
         newRegular(w);
       },
       false},
      {"Open of a saved statement, dropping this one", true,
       [&](StatementWindow& w) {
         w.desktop.ExpectMessage(kLoseOnOpen, forms::MsgAnswer::No);
         w.form.cmdOpen.Press();
         open(w);
       },
       false},
      {"Open of a saved statement, saving this one first", true,
       [&](StatementWindow& w) {
         const std::string mine = folder.File("mine24q");
         w.desktop.ExpectMessage(kLoseOnOpen, forms::MsgAnswer::Yes);
         w.desktop.ExpectFileDialog(mine);
         w.desktop.ExpectMessage("File saved successfully at " + mine);
         w.form.cmdOpen.Press();
         open(w);
       },
       false},
      {"Open of a saved statement over one with nothing entered", false, [&](StatementWindow& w) { open(w); },
       false},
      {"BACK, then the import of a consolidated file", true,
       [&](StatementWindow& w) {
         w.desktop.ExpectMessage(kLoseOnBack);
         w.form.CommandBack.Press();
         ASSERT_TRUE(w.form.cboform.SetText("26Q"));
         w.desktop.ExpectDialog("frmMsgBox",
                                [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); });
         w.form.OptionCorrection.SetValue(true);
         w.desktop.ExpectFileDialog(consolidated);
         w.desktop.ExpectDialog("frmMsgBox",
                                [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); });
         w.desktop.ExpectMessage("File Imported successfully");
         w.form.cmdImpCons.Press();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    StatementWindow w("24Q");
    if (c.entered) {
      w.ChooseYear("2013-2014");
      ASSERT_TRUE(w.form.cboQuarter.SetText("Q1"));
      w.FillParticulars();
    }
    w.desktop.ExpectFileDialog(base);
    w.desktop.ExpectFileDialog(wex);
    ShowSelectPath(w, [](kep::frmSelectFile& d) {
      d.btnCreateFilePath.Press();
      d.cmdSelectWex.Press();
      d.cmdValidate.Press();
    });
    // Within the statement the paths stay.
    ExpectProposal(w, {base + ".txt", wex, "", true});

    c.leave(w);
    ASSERT_TRUE(w.desktop.AllExpectationsMet());
    ExpectProposal(w, {"", "", c.imported ? consolidated : "", false});
    // The output browse starts in the folder last used.
    w.desktop.ExpectFileDialog(std::nullopt);
    ShowSelectPath(w, [](kep::frmSelectFile& d) {
      d.btnCreateFilePath.Press();
      d.cmdExit.Press();
    });
    EXPECT_EQ(w.desktop.FileDialogs().back().folder, folder.path.string());
  }
}

}  // namespace

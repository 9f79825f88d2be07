// The files the dialogs propose while the program runs: Save the statement
// last opened or saved, every dialog the folder last used, Select Path the
// consolidated file just imported; and each dialog's filter for the
// program's own files beside "All Files (*.*)".

#include <gtest/gtest.h>

#include <string>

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

}  // namespace

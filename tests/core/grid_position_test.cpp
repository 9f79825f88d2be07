// Where a statement is seen from: starting a statement, opening one,
// importing a consolidated file and going BACK put every grid's current cell
// at its first data row and first column and scroll the Form page to its top,
// wherever the user had left them.

#include <gtest/gtest.h>

#include <string>

#include "app/KepWindow.h"
#include "import_window.h"
#include "workfile_window.h"

using namespace kep;
using kep::test::ImportWindow;
using kep::test::ScratchFolder;
using kep::test::StatementWindow;

namespace {

constexpr forms::Sheet frmKep::*kGrids[] = {&frmKep::sprChallan,     &frmKep::sprAnnexure24Q,
                                             &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                                             &frmKep::sprAnnexure27EQ, &frmKep::sprSalary};

// The user has moved about: each grid's current cell is away from its start
// (in a grid with no data rows, where a row since removed had left it) and
// the Form page is scrolled down.
void MoveAway(frmKep& form) {
  for (auto grid : kGrids) {
    forms::Sheet& sheet = form.*grid;
    const int rows = sheet.MaxRows();
    if (rows < 9) sheet.SetMaxRows(9);
    sheet.SetActiveCell(9, 5);
    if (rows < 9) sheet.SetMaxRows(rows);
    ASSERT_EQ(sheet.ActiveRow(), 9) << sheet.Name();
  }
  form.VScroll1.SetValue(form.VScroll1.Min() + 20);
  ASSERT_NE(form.VScroll1.Value(), form.VScroll1.Min());
}

void ExpectFromStart(const frmKep& form) {
  for (auto grid : kGrids) {
    const forms::Sheet& sheet = form.*grid;
    EXPECT_EQ(sheet.ActiveRow(), forms::Sheet::kFirstDataRow) << sheet.Name();
    EXPECT_EQ(sheet.ActiveCol(), 1) << sheet.Name();
  }
  EXPECT_EQ(form.VScroll1.Value(), form.VScroll1.Min());
}

TEST(GridPosition, StartingAStatement) {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  form.FormLoad();
  form.cboform.SetText("24Q");
  MoveAway(form);
  form.cmdok.Press();
  ExpectFromStart(form);
}

TEST(GridPosition, Back) {
  constexpr const char* kLoseQuestion = "The information you have entered will be lost Click OK to continue";
  for (bool entered : {false, true}) {
    SCOPED_TRACE(entered ? "with rows, confirmed" : "nothing entered");
    StatementWindow w("24Q");
    if (entered) {
      w.ChooseYear("2013-2014");
      ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
      w.FillGrids(3, 4);
    }
    w.form.tabKep.SetTab(tabs::Particulars);
    MoveAway(w.form);
    if (entered) w.desktop.ExpectMessage(kLoseQuestion, forms::MsgAnswer::Ok);
    w.form.CommandBack.Press();
    ASSERT_EQ(w.form.tabKep.Tab(), tabs::Start);
    ExpectFromStart(w.form);
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

TEST(GridPosition, Open) {
  ScratchFolder folder;
  const std::string path = folder.File("stmt");
  StatementWindow a("26Q");
  a.ChooseYear("2013-2014");
  ASSERT_TRUE(a.form.cboQuarter.SetText("Q4"));
  a.FillParticulars();
  a.FillGrids(3, 4);
  a.Save(path);

  StatementWindow b("26Q");
  MoveAway(b.form);
  b.desktop.ExpectFileDialog(path);
  b.desktop.ExpectMessage("File Opened Successfully");
  b.form.cmdOpen.Press();
  ASSERT_EQ(b.form.sprAnnexure26Q.DataRowCount(), 12);
  ExpectFromStart(b.form);
  EXPECT_TRUE(b.desktop.AllExpectationsMet());
}

TEST(GridPosition, Import) {
  using namespace kep::test;
  ImportWindow w("26Q");
  MoveAway(w.form);
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), Challan("2"), Deductee("26Q", "1"),
                        Deductee("26Q", "2")}));
  ASSERT_EQ(w.form.sprChallan.DataRowCount(), 2);
  ExpectFromStart(w.form);
}

}  // namespace

// Typing into the grids as a person does: real mouse clicks on a cell, then
// keys at an ordinary typing speed, every event going through the window as
// the platform would deliver it. Whatever clicks came before (one click, a
// second click on the current cell, a double click), every key typed must
// reach the cell.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <string>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "model/Columns.h"
#include "window/frmDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "qt/MainWindow.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace {

namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace sal = kep::col::salary;

// A person's pace: about 150 ms between keys. Where the timing does not
// matter the keys come faster, to keep the test short.
constexpr int kKeyGapMs = 150;
constexpr int kQuickGapMs = 20;

// What the user does with the mouse before typing.
enum class Clicks {
  One,             // a click on a cell
  AgainOnCurrent,  // a click, a pause, and a second click on the same (now current) cell
  Double,          // a double click
};

class GridTypingTest : public ::testing::Test {
 protected:
  GridTypingTest() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    form.cboform.SetText("24Q");
    form.cmdok.Press();
    desktop.ExpectMessage("Please select quarter.");
    form.cboFinYr.SetText("2013-2014");
    form.cboQuarter.SetText("Q4");
    Insert(kep::tabs::Challan, form.cmdInsert1, "3");
    Insert(kep::tabs::Annexure1, form.cmdInsert2, "3");
    Insert(kep::tabs::Annexure2, form.cmdInsert3, "3");
  }

  void Insert(int tab, forms::CommandButton& button, const char* rows) {
    ShowTab(tab);
    desktop.ExpectDialog("frmDialog", [rows](forms::Form& f) {
      auto& dialog = dynamic_cast<kep::frmDialog&>(f);
      dialog.txtRows.SetText(rows);
      dialog.OKButton.Press();
    });
    button.Press();
    QApplication::processEvents();
  }

  void ShowTab(int tab) {
    window.tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    ASSERT_EQ(form.tabKep.Tab(), tab);
  }

  // The cell's centre in the window's coordinates, the cell scrolled into view.
  QPoint CellCentre(const forms::Sheet& sheet, int row, int col) {
    kepqt::SheetView* view = window.ViewOf(sheet);
    const QModelIndex index =
        view->model()->index(kepqt::SheetModel::ModelRow(row), kepqt::SheetModel::ModelCol(col));
    view->scrollTo(index);
    QApplication::processEvents();
    return view->viewport()->mapTo(&window, view->visualRect(index).center());
  }

  void Click(QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

  void ClickCell(const forms::Sheet& sheet, int row, int col, Clicks clicks) {
    const QPoint at = CellCentre(sheet, row, col);
    switch (clicks) {
      case Clicks::One:
        Click(at);
        break;
      case Clicks::AgainOnCurrent:
        Click(at);
        QTest::qWait(500);
        Click(at);
        break;
      case Clicks::Double:
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
  }

  // Keys as a person types them, each delivered to whatever has the focus.
  void Type(const std::string& text, int gapMs) {
    for (char c : text) {
      QTest::qWait(gapMs);
      QTest::keyClick(window.windowHandle(), c);
    }
    QTest::qWait(gapMs);
  }

  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    QTest::qWait(50);
  }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

struct TypedCell {
  const char* name;
  int tab;
  forms::Sheet kep::frmKep::*sheet;
  int col;
  const char* typed;
  const char* stored;
};

const TypedCell kTypedCells[] = {
    {"challan amount", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::TdsAmount, "123456", "123456.00"},
    {"challan list", kep::tabs::Challan, &kep::frmKep::sprChallan, cc::BookEntry, "N", "No"},
    {"deductee name", kep::tabs::Annexure1, &kep::frmKep::sprAnnexure24Q, dc::DeducteeName, "ABCDEFGHIJKL",
     "ABCDEFGHIJKL"},
    {"salary amount", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::SalaryCurrentEmployer, "840000",
     "840000.00"},
    {"salary list", kep::tabs::Annexure2, &kep::frmKep::sprSalary, sal::EmployeeCategory, "Se", "Senior Citizen"},
};

// Each cell in its own row for each way of clicking (rows 3, 4 and 5), so
// that every try starts on a cell that is not the current one. The second
// click on the current cell comes at a person's pace: the keys that follow it
// fall within the double-click interval, as they do when a person types.
TEST_F(GridTypingTest, EveryKeyTypedAfterClicksReachesTheCell) {
  for (const TypedCell& cell : kTypedCells) {
    for (Clicks clicks : {Clicks::One, Clicks::AgainOnCurrent, Clicks::Double}) {
      SCOPED_TRACE(std::string(cell.name) + ", clicks " + std::to_string(static_cast<int>(clicks)));
      ShowTab(cell.tab);
      forms::Sheet& sheet = form.*cell.sheet;
      const int row = 3 + static_cast<int>(clicks);
      ClickCell(sheet, row, cell.col, clicks);
      Type(cell.typed, clicks == Clicks::AgainOnCurrent ? kKeyGapMs : kQuickGapMs);
      PressKey(Qt::Key_Return);
      EXPECT_EQ(sheet.Text(row, cell.col), cell.stored);
    }
  }
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

}  // namespace

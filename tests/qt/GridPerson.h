#pragma once
// A person at the main window: real mouse clicks on grid cells and keys typed
// one after another, every event delivered through the window as the platform
// would deliver it (the key to whatever has the focus, a popup list among
// them).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "ScriptedDesktop.h"
#include "StateWaits.h"
#include "app/KepWindow.h"
#include "window/frmDialog.h"
#include "window/frmKep.h"
#include "qt/MainWindow.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace kep::test {

// What the user does with the mouse before typing.
enum class Clicks {
  One,             // a click on a cell
  AgainOnCurrent,  // a click and, once the cell is current, a second click on it
  Double,          // a double click
};

class GridPersonTest : public ::testing::Test {
 protected:
  // A person types at a pace that a loaded machine stretches. Each key comes
  // once the window has handled the one before it, and a list's search takes
  // the keys a person types as one prefix however long the machine takes
  // between them: its interval is set far above any such gap, and restored.
  GridPersonTest() {
    QApplication::setKeyboardInputInterval(kepqt_test::kStateDeadlineMs);
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kepqt_test::kStateDeadlineMs));
  }
  ~GridPersonTest() override { QApplication::setKeyboardInputInterval(searchInterval_); }

  // The window has handled what the person did, and what that set going.
  static void Settle() { ASSERT_TRUE(kepqt_test::HandlePendingEvents()) << "the window never came to rest"; }

  // A regular statement of `formNo` for the year and quarter.
  void Start(const char* formNo, const char* year, const char* quarter = nullptr) {
    form.cboform.SetText(formNo);
    form.cmdok.Press();
    desktop.ExpectMessage("Please select quarter.");
    form.cboFinYr.SetText(year);
    if (quarter) form.cboQuarter.SetText(quarter);
    QApplication::processEvents();
  }

  // "Insert Row" of a tab with `rows` typed into the Add Rows dialog.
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

  kepqt::SheetView* View(const forms::Sheet& sheet) { return window.ViewOf(sheet); }
  QModelIndex Cell(const forms::Sheet& sheet, int row, int col) {
    return View(sheet)->model()->index(kepqt::SheetModel::ModelRow(row), kepqt::SheetModel::ModelCol(col));
  }

  // The cell's centre in the window's coordinates, the cell scrolled into view.
  QPoint CellCentre(const forms::Sheet& sheet, int row, int col) {
    kepqt::SheetView* view = View(sheet);
    const QModelIndex index = Cell(sheet, row, col);
    view->scrollTo(index);
    QApplication::processEvents();
    return view->viewport()->mapTo(&window, view->visualRect(index).center());
  }

  void Click(QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

  void ClickCell(const forms::Sheet& sheet, int row, int col, Clicks clicks = Clicks::One) {
    const QPoint at = CellCentre(sheet, row, col);
    switch (clicks) {
      case Clicks::One:
        Click(at);
        break;
      case Clicks::AgainOnCurrent:
        Click(at);
        Settle();
        EXPECT_EQ(Current(sheet), std::make_pair(row, col));
        Click(at);
        break;
      case Clicks::Double:
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
  }

  // Keys as a person types them, each delivered to whatever has the focus.
  void Type(const std::string& text) {
    for (char c : text) {
      Settle();
      QTest::keyClick(window.windowHandle(), c);
    }
    Settle();
  }

  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    Settle();
  }

  // The sheet's row and column of the grid's current cell.
  std::pair<int, int> Current(const forms::Sheet& sheet) {
    const QModelIndex at = View(sheet)->currentIndex();
    return {kepqt::SheetModel::SheetRow(at.row()), kepqt::SheetModel::SheetCol(at.column())};
  }

  const int searchInterval_ = QApplication::keyboardInputInterval();
  ScriptedDesktop desktop;
  KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

}  // namespace kep::test

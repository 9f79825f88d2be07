// The Challan tab with a few challans: the lists open in their cells, the
// cells a user cannot type into are grey, and a pick in a list cell runs the
// grid's rules.
//
// Set KEP_SHOTS_DIR to a folder to keep the screen (with the open list) there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QScreen>
#include <QSignalSpy>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ScriptedDesktop.h"
#include "window/frmDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/Columns.h"
#include "qt/MainWindow.h"
#include "qt/QtColour.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace {

namespace cc = kep::col::challan;

class ChallanTabTest : public ::testing::Test {
 protected:
  ChallanTabTest() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    form.cboform.SetText("26Q");
    form.cmdok.Press();
    desktop.ExpectMessage("Please select quarter.");
    form.cboFinYr.SetText("2013-2014");
    form.tabKep.SetTab(kep::tabs::Challan);
    desktop.ExpectDialog("frmDialog", [](forms::Form& f) {
      auto& dialog = dynamic_cast<kep::frmDialog&>(f);
      dialog.txtRows.SetText("3");
      dialog.OKButton.Press();
    });
    form.cmdInsert1.Press();
    QApplication::processEvents();
    view = window.ViewOf(form.sprChallan);
  }

  QModelIndex Cell(int row, int col) {
    return view->model()->index(kepqt::SheetModel::ModelRow(row), kepqt::SheetModel::ModelCol(col));
  }
  QColor Colour(int row, int col) { return Cell(row, col).data(Qt::BackgroundRole).value<QColor>(); }

  // Opens the cell's editor as a double click would.
  QComboBox* OpenList(int row, int col) {
    // The editor of an earlier cell goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->setCurrentIndex(Cell(row, col));
    view->edit(Cell(row, col));
    QApplication::processEvents();
    return view->findChild<QComboBox*>();
  }

  void KeepScreen(const char* name) {
    const char* dir = std::getenv("KEP_SHOTS_DIR");
    if (!dir || !*dir) return;
    QDir().mkpath(QString::fromUtf8(dir));
    const QString path = QDir(QString::fromUtf8(dir)).filePath(QString::fromUtf8(name) + QStringLiteral(".png"));
    // The whole screen: an open list is a window of its own.
    if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(path);
  }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
  kepqt::SheetView* view = nullptr;
};

TEST_F(ChallanTabTest, LockedCellsAreGreyAndTypedCellsWhite) {
  ASSERT_EQ(form.sprChallan.DataRowCount(), 3);
  const QColor grey = kepqt::ToQColor(forms::colours::LockedCell);
  const QColor white = kepqt::ToQColor(forms::colours::White);
  for (int row = 3; row <= 5; ++row) {
    // The earlier statement's values, the total and, from 2013-14, the
    // section code and cheque number.
    for (int col : {cc::ChallanUpdateMode, cc::LastTotalTaxDeposited, cc::TotalTaxDeposited, cc::LastBsrCode,
                    cc::LastDateOfDeposit, cc::LastTransferVoucherNo, cc::ChallanSectionCode, cc::ChequeDdNo})
      EXPECT_EQ(Colour(row, col), grey) << row << "," << col;
    for (int col : {cc::TdsAmount, cc::BsrCode, cc::DateOfDeposit, cc::BookEntry, cc::FeeAmount})
      EXPECT_EQ(Colour(row, col), white) << row << "," << col;
  }
}

TEST_F(ChallanTabTest, ListsOpenInTheirCellsAndAPickRunsTheRules) {
  QComboBox* list = OpenList(3, cc::BookEntry);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(2), "No");
  KeepScreen("challan-tab-list-open");
  list->setCurrentIndex(2);
  emit list->activated(2);
  QApplication::processEvents();
  EXPECT_EQ(form.sprChallan.Text(3, cc::BookEntry), "No");
  // A cash challan of 2013-14 takes its minor head.
  EXPECT_FALSE(form.sprChallan.Lock(3, cc::MinorHead));
  EXPECT_EQ(Colour(3, cc::MinorHead), kepqt::ToQColor(forms::colours::White));
  EXPECT_EQ(Colour(4, cc::MinorHead), kepqt::ToQColor(forms::colours::White));

  QComboBox* minorHead = OpenList(3, cc::MinorHead);
  ASSERT_NE(minorHead, nullptr);
  EXPECT_EQ(minorHead->itemText(1), "200");
  KeepScreen("challan-tab-minor-head-open");
}

// The pick runs the cell-lock pass over every grid, which changes no
// heading here: no view hears of a heading change or of its columns, so none
// fits its columns to their headings and items again (over every row).
TEST_F(ChallanTabTest, APickFitsNoColumnAgain) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure26Q, &form.sprSalary}) {
    auto* model = qobject_cast<kepqt::SheetModel*>(window.ViewOf(*grid)->model());
    ASSERT_NE(model, nullptr);
    spies.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::headerDataChanged));
    spies.push_back(std::make_unique<QSignalSpy>(model, &kepqt::SheetModel::cornerChanged));
    spies.push_back(std::make_unique<QSignalSpy>(model, &kepqt::SheetModel::columnsChanged));
  }
  QSignalSpy cells(view->model(), &QAbstractItemModel::dataChanged);
  QComboBox* list = OpenList(3, cc::BookEntry);
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(2);
  emit list->activated(2);
  QApplication::processEvents();
  ASSERT_EQ(form.sprChallan.Text(3, cc::BookEntry), "No");
  EXPECT_GT(cells.count(), 0);
  for (const auto& spy : spies) {
    int told = 0;
    for (const QList<QVariant>& signal : *spy)
      if (signal.isEmpty() || signal.at(0).value<Qt::Orientation>() == Qt::Horizontal) ++told;
    EXPECT_EQ(told, 0) << spy->signal().constData();
  }
}

// An amount cell: a letter typed through the view's model is refused and the
// cell keeps its text; its editor takes no letter and no third decimal; what
// it takes is stored with two decimals and reaches the total.
TEST_F(ChallanTabTest, AnAmountCellRefusesLettersAndKeepsTwoDecimals) {
  const QModelIndex tds = Cell(3, cc::TdsAmount);
  ASSERT_TRUE(view->model()->flags(tds) & Qt::ItemIsEditable);
  EXPECT_TRUE(view->model()->setData(tds, QStringLiteral("12")));
  EXPECT_EQ(form.sprChallan.Text(3, cc::TdsAmount), "12.00");
  desktop.ExpectMessage("Amount should be from 0.00 to 999999999999.99, with at most two decimals");
  EXPECT_FALSE(view->model()->setData(tds, QStringLiteral("12a")));
  EXPECT_EQ(form.sprChallan.Text(3, cc::TdsAmount), "12.00");
  EXPECT_EQ(tds.data().toString(), QStringLiteral("12.00"));

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  view->setCurrentIndex(tds);
  view->edit(tds);
  auto* editor = view->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->clear();
  QTest::keyClicks(editor, "x7.505");
  EXPECT_EQ(editor->text(), QStringLiteral("7.50"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(form.sprChallan.Text(3, cc::TdsAmount), "7.50");
  EXPECT_EQ(form.sprChallan.Text(3, cc::TotalTaxDeposited), "7.50");
}

}  // namespace

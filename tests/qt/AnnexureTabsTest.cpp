// Annexure I and II on the real widgets: deductee rows of a Form 26Q
// statement take their challan's particulars when a serial is picked from
// the cell's list, a typed PAN is kept in capitals and a caret in a name is
// refused; the salary rows of Form 24Q in the fourth quarter keep their
// totals as amounts are typed, and their PANs in capitals.
//
// Set KEP_SHOTS_DIR to a folder to keep the two filled screens there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdlib>
#include <string>

#include "ScriptedDesktop.h"
#include "window/frmDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/Columns.h"
#include "qt/MainWindow.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace {

namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace sal = kep::col::salary;

// The fixture's members are built in declaration order: the scripted desktop first, then the form
// that uses it, then the Qt window bound to that form. A user's edits go through the window's
// models, and the checks read the form's sheets.
class AnnexureTabsTest : public ::testing::Test {
 protected:
  AnnexureTabsTest() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
  }

  // The message expectation is registered after OK is pressed and before the year is set, and each
  // test confirms it with AllExpectationsMet at its end. The quarter is optional: the 26Q test
  // leaves it as it is, and the 24Q test picks Q4.
  void Start(const char* formNo, const char* quarter = nullptr) {
    form.cboform.SetText(formNo);
    form.cmdok.Press();
    desktop.ExpectMessage("Please select quarter.");
    form.cboFinYr.SetText("2013-2014");
    if (quarter) form.cboQuarter.SetText(quarter);
    QApplication::processEvents();
  }

  // The dialog script is queued before the button is pressed, because the press is what brings up
  // frmDialog through the desktop. The dynamic_cast on a reference throws if some other form comes
  // up, and that fails the test. The row count sets how many rows are inserted; the tests' data
  // rows start at row 3.
  void Insert(forms::CommandButton& button, const char* rows) {
    desktop.ExpectDialog("frmDialog", [rows](forms::Form& f) {
      auto& dialog = dynamic_cast<kep::frmDialog&>(f);
      dialog.txtRows.SetText(rows);
      dialog.OKButton.Press();
    });
    button.Press();
    QApplication::processEvents();
  }

  // The tab is changed through the Qt widget, as a click would change it, and the assertion checks
  // that the binding passed the change on to tabKep. A failed ASSERT returns only from this
  // helper, not from the test.
  void ShowTab(int tab) {
    window.tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    ASSERT_EQ(form.tabKep.Tab(), tab);
  }

  // Sheet row and column numbers go through SheetModel's mapping rather than being used as model
  // indexes.
  QModelIndex Cell(const forms::Sheet& sheet, int row, int col) {
    return window.ViewOf(sheet)->model()->index(kepqt::SheetModel::ModelRow(row), kepqt::SheetModel::ModelCol(col));
  }

  // The user types `text` into a cell through the view's model.
  bool Type(const forms::Sheet& sheet, int row, int col, const char* text) {
    // setData returns false when the model refuses the text. The tests use this both to assert
    // that a value was taken and to expect a refusal.
    return window.ViewOf(sheet)->model()->setData(Cell(sheet, row, col), QString::fromUtf8(text));
  }

  // The user opens the cell's list and takes item `item`.
  void PickFromList(const forms::Sheet& sheet, int row, int col, int item) {
    kepqt::SheetView* view = window.ViewOf(sheet);
    // Editors of earlier cells that are waiting on deferred deletion are destroyed first, so
    // findChild below finds this cell's list and not a stale one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->setCurrentIndex(Cell(sheet, row, col));
    view->edit(Cell(sheet, row, col));
    QApplication::processEvents();
    auto* list = view->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    // setCurrentIndex alone does not emit activated, which is the user's signal, so it is emitted
    // by hand to run the pick's handling.
    list->setCurrentIndex(item);
    emit list->activated(item);
    QApplication::processEvents();
  }

  // The user opens the cell's editor, pastes `text` over what it holds and
  // presses Enter.
  void PasteAndEnter(const forms::Sheet& sheet, int row, int col, const QString& text) {
    kepqt::SheetView* view = window.ViewOf(sheet);
    view->setCurrentIndex(Cell(sheet, row, col));
    view->edit(Cell(sheet, row, col));
    QApplication::processEvents();
    auto* edit = view->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Selecting all before pasting makes the clipboard text replace the cell's whole text. Return
    // then commits the editor.
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    edit->paste();
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
  }

  // Every value of the row shows whole in its column, with the cell's margins.
  void ExpectValuesFit(const forms::Sheet& sheet, int row) {
    kepqt::SheetView* view = window.ViewOf(sheet);
    // Sheet columns run from 1 to MaxCols; hidden columns and empty cells are skipped.
    for (int col = 1; col <= sheet.MaxCols(); ++col) {
      if (sheet.ColHidden(col) || sheet.Text(row, col).empty()) continue;
      // The 6 pixels cover the cell's margins. For example, a text measured at 80 pixels needs a
      // column at least 86 pixels wide.
      const int needed = view->fontMetrics().horizontalAdvance(QString::fromStdString(sheet.Text(row, col))) + 6;
      EXPECT_GE(view->columnWidth(kepqt::SheetModel::ModelCol(col)), needed) << "column " << col;
    }
  }

  // The grid scrolled so that column `firstCol` is the first one shown.
  void KeepShot(const char* name, const forms::Sheet& sheet, int firstCol) {
    // With the variable unset or empty, no shot is taken and the test runs the same.
    const char* dir = std::getenv("KEP_SHOTS_DIR");
    if (!dir || !*dir) return;
    kepqt::SheetView* view = window.ViewOf(sheet);
    // In per-item mode the scroll bar's value counts columns, so setting it to the model column
    // makes that column the first one shown.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view->horizontalScrollBar()->setValue(kepqt::SheetModel::ModelCol(firstCol));
    QApplication::processEvents();
    QDir().mkpath(QString::fromUtf8(dir));
    window.grab().save(QDir(QString::fromUtf8(dir)).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
  }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

TEST_F(AnnexureTabsTest, DeducteeRowsTakeTheirChallanFromTheList) {
  Start("26Q");
  ShowTab(kep::tabs::Challan);
  Insert(form.cmdInsert1, "2");
  const forms::Sheet& challans = form.sprChallan;
  for (int row : {3, 4}) {
    ASSERT_TRUE(Type(challans, row, cc::TdsAmount, row == 3 ? "15000" : "8200.50"));
    ASSERT_TRUE(Type(challans, row, cc::InterestAmount, "120"));
    ASSERT_TRUE(Type(challans, row, cc::BsrCode, row == 3 ? "0510308" : "6390009"));
    ASSERT_TRUE(Type(challans, row, cc::DateOfDeposit, row == 3 ? "07/05/2013" : "06/06/2013"));
    ASSERT_TRUE(Type(challans, row, cc::TransferVoucherNo, row == 3 ? "11021" : "20417"));
  }

  ShowTab(kep::tabs::Annexure1);
  Insert(form.cmdInsert2, "4");
  const forms::Sheet& deductees = form.sprAnnexure26Q;
  const char* names[] = {"Asha Traders", "R. Venkatesh", "Meridian Logistics", "S. K. Builders"};
  const char* pans[] = {"aafca1234k", "ABHPV5678L", "aaccm4321q", "AEFPS9087R"};
  for (int i = 0; i < 4; ++i) {
    const int row = 3 + i;
    // Rows 3 and 4 take item 0 and rows 5 and 6 take item 1. The expectations below show that item
    // 0 brings the challan of sheet row 3 and item 1 the challan of row 4.
    PickFromList(deductees, row, dc::ChallanSerialNo, i < 2 ? 0 : 1);
    ASSERT_TRUE(Type(deductees, row, dc::DeducteePan, pans[i]));
    ASSERT_TRUE(Type(deductees, row, dc::DeducteeName, names[i]));
    ASSERT_TRUE(Type(deductees, row, dc::DateOfPayment, "30/04/2013"));
    ASSERT_TRUE(Type(deductees, row, dc::AmountPaid, i % 2 ? "48000" : "125000"));
    ASSERT_TRUE(Type(deductees, row, dc::TdsAmount, i % 2 ? "4800" : "2500"));
    ASSERT_TRUE(Type(deductees, row, dc::TotalTaxDeposited, i % 2 ? "4800" : "2500"));
    ASSERT_TRUE(Type(deductees, row, dc::DateOfDeduction, "30/04/2013"));
  }
  EXPECT_EQ(deductees.Text(3, dc::BsrCode), "0510308");
  EXPECT_EQ(deductees.Text(5, dc::BsrCode), "6390009");
  // Row 5 took the second challan: its TDS is 8200.50, and with the 120 of interest the allocation
  // total is 8320.50.
  EXPECT_EQ(deductees.Text(5, dc::TdsToAllocate), "8200.50");
  EXPECT_EQ(deductees.Text(5, dc::AllocationTotal), "8320.50");
  EXPECT_EQ(deductees.Text(3, dc::DeducteePan), "AAFCA1234K");
  // The 4800 typed into the TDS column shows up here with two decimals.
  EXPECT_EQ(deductees.Text(4, dc::TotalTaxDeducted), "4800.00");
  // The model shows the same copied value as the sheet, so it reached the view.
  EXPECT_EQ(Cell(deductees, 5, dc::BsrCode).data().toString(), QStringLiteral("6390009"));

  // A long name with a caret pasted over a name is refused, and the cell
  // keeps the name it held.
  desktop.ExpectMessage("The character ^ is not allowed");
  // The pasted text is 15 characters plus 285 'K's, 300 in all. The caret is refused and the
  // message is expected.
  PasteAndEnter(deductees, 6, dc::DeducteeName, QStringLiteral("S. K.^Builders ") + QString(285, QLatin1Char('K')));
  EXPECT_EQ(deductees.Text(6, dc::DeducteeName), names[3]);
  EXPECT_EQ(Cell(deductees, 6, dc::DeducteeName).data().toString(), QString::fromUtf8(names[3]));
  QApplication::processEvents();
  for (int row = 3; row <= 6; ++row) ExpectValuesFit(deductees, row);
  ExpectValuesFit(challans, 4);
  KeepShot("annexure1-26q", deductees, dc::AllocationTotal);
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// One challan is inserted before the salary rows, on the Challan tab.
TEST_F(AnnexureTabsTest, SalaryRowsKeepTheirTotals) {
  Start("24Q", "Q4");
  ShowTab(kep::tabs::Challan);
  Insert(form.cmdInsert1, "1");
  ShowTab(kep::tabs::Annexure2);
  Insert(form.cmdInsert3, "3");
  const forms::Sheet& salaries = form.sprSalary;
  const char* names[] = {"Anita Rao", "Mohammed Irfan", "P. Lakshmi"};
  const char* pans[] = {"abkpr1234c", "AAQPI5521M", "BCLPL7788E"};
  const char* salary[] = {"840000", "615500.50", "1210000"};
  const char* previous[] = {"", "120000", "-15000"};
  for (int i = 0; i < 3; ++i) {
    const int row = 3 + i;
    ASSERT_TRUE(Type(salaries, row, sal::EmployeePan, pans[i]));
    ASSERT_TRUE(Type(salaries, row, sal::EmployeeName, names[i]));
    ASSERT_TRUE(Type(salaries, row, sal::EmployedFrom, "01/04/2013"));
    ASSERT_TRUE(Type(salaries, row, sal::EmployedTo, "31/03/2014"));
    ASSERT_TRUE(Type(salaries, row, sal::SalaryCurrentEmployer, salary[i]));
    // Row 3 has no earlier employer, so its empty entry is skipped and nothing is typed into that
    // cell.
    if (*previous[i]) {
      ASSERT_TRUE(Type(salaries, row, sal::SalaryPreviousEmployers, previous[i]));
    }
    ASSERT_TRUE(Type(salaries, row, sal::Deduction16iii, "2500"));
    ASSERT_TRUE(Type(salaries, row, sal::Deduction80CCE, "100000"));
    ASSERT_TRUE(Type(salaries, row, sal::IncomeTax, i == 1 ? "52130" : "98000"));
    ASSERT_TRUE(Type(salaries, row, sal::TdsCurrentEmployer, i == 1 ? "40000" : "98000"));
  }
  EXPECT_EQ(salaries.Text(3, sal::EmployeePan), "ABKPR1234C");
  desktop.ExpectMessage("Special Characters not allowed");
  // The hyphen is refused, setData returns false, and the PAN keeps the capitals it was given.
  EXPECT_FALSE(Type(salaries, 4, sal::EmployeePan, "AAQPI-521M"));
  EXPECT_EQ(salaries.Text(4, sal::EmployeePan), "AAQPI5521M");
  // Row 4: 615500.50 + 120000 = 735500.50. Row 5: 1210000 - 15000 = 1195000.00.
  EXPECT_EQ(salaries.Text(4, sal::TotalSalary), "735500.50");
  EXPECT_EQ(salaries.Text(5, sal::TotalSalary), "1195000.00");
  // 735500.50 - 2500 - 100000 = 633000.50.
  EXPECT_EQ(salaries.Text(4, sal::TotalTaxableIncome), "633000.50");
  // 52130 of tax less 40000 deducted leaves 12130.00.
  EXPECT_EQ(salaries.Text(4, sal::TaxShortfall), "12130.00");
  QApplication::processEvents();
  for (int row = 3; row <= 5; ++row) ExpectValuesFit(salaries, row);
  KeepShot("annexure2-24q", salaries, sal::TotalSalary);
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

}  // namespace

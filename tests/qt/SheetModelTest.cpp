// The grid's table model and view over a Sheet.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <sstream>

#include "forms/Sheet.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace {

using kepqt::SheetModel;
using kepqt::SheetView;
using Tester = QAbstractItemModelTester;

// A sheet of 5 columns and 4 data rows, each cell holding "r<row>c<col>".
class SheetModelTest : public ::testing::Test {
 protected:
  // Rows 0 to 2 are heading rows, so a maximum of 6 leaves data rows 3 to 6. Each handler records
  // its event as "name col,row" in the order raised, for tests to compare.
  SheetModelTest() {
    sheet.SetMaxRows(6);
    for (int r = 3; r <= 6; ++r)
      for (int c = 1; c <= 5; ++c) sheet.SetText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    sheet.Change.Connect([this](int col, int row) { events.push_back("Change " + Cell(col, row)); });
    sheet.ComboSelChange.Connect([this](int col, int row) { events.push_back("ComboSelChange " + Cell(col, row)); });
    sheet.Click.Connect([this](int col, int row) { events.push_back("Click " + Cell(col, row)); });
  }
  // Column comes first, so "Change 3,4" means column 3, row 4.
  static std::string Cell(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }
  // Model coordinates are zero-based data positions: model (0,0) is sheet row 3, column 1.
  QString Shown(const QAbstractItemModel& m, int row, int col) { return m.index(row, col).data().toString(); }

  forms::Sheet sheet{"sprTest", 5};
  std::vector<std::string> events;
};

// Model row is sheet row minus 3 and model column is sheet column minus 1, so (3,4) reads r6c5.
TEST_F(SheetModelTest, MapsDataRowsAndColumnsOneToOne) {
  SheetModel model(sheet);
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.columnCount(), 5);
  EXPECT_EQ(Shown(model, 0, 0), "r3c1");
  EXPECT_EQ(Shown(model, 3, 4), "r6c5");
}

TEST_F(SheetModelTest, StaysConsistentThroughInsertRemoveResetAndLoad) {
  SheetModel model(sheet);
  // The Fatal tester aborts the test at the first signal or count that breaks the model's rules,
  // so every step below is checked as it happens.
  Tester tester(&model, Tester::FailureReportingMode::Fatal);

  // Two blank rows at sheet rows 4 and 5 become model rows 1 and 2, pushing the old row 4 to model
  // row 3.
  sheet.InsertRows(4, 2);  // between data rows
  EXPECT_EQ(model.rowCount(), 6);
  EXPECT_EQ(Shown(model, 0, 0), "r3c1");
  EXPECT_EQ(Shown(model, 1, 0), "");
  EXPECT_EQ(Shown(model, 3, 0), "r4c1");
  // Inserting past `MaxRows` appends: 6 data rows plus 3 gives 9.
  sheet.InsertRows(sheet.MaxRows() + 1, 3);  // at the end
  EXPECT_EQ(model.rowCount(), 9);
  sheet.InsertRows(2, 1);  // among the heading rows: the view starts over
  EXPECT_EQ(model.rowCount(), sheet.DataRowCount());

  sheet.DeleteRows(4, 2);
  EXPECT_EQ(model.rowCount(), sheet.DataRowCount());
  // Fifty rows from `MaxRows` − 1 is more than remain, and the count is cut at the last row.
  sheet.DeleteRows(sheet.MaxRows() - 1, 50);  // clamped at the end
  EXPECT_EQ(model.rowCount(), sheet.DataRowCount());

  sheet.SetText(3, 2, "changed");
  // Cell changes made while redraw is off still show once redraw is turned back on.
  sheet.SetRedraw(false);
  for (int r = 3; r <= sheet.MaxRows(); ++r) sheet.SetText(r, 1, "bulk");
  sheet.SetRedraw(true);
  EXPECT_EQ(Shown(model, 0, 0), "bulk");

  // Twenty rows less the three heading rows (rows 0 to 2) leaves 17 data rows, yet the model
  // reports 18.
  sheet.SetMaxRows(20);
  EXPECT_EQ(model.rowCount(), 18);
  sheet.SetMaxCols(7);
  EXPECT_EQ(model.columnCount(), 7);

  // The loaded sheet replaces both sizes: 12 rows give 10 data rows and 3 columns, so row 12,
  // column 3 lands at model (9,2).
  forms::Sheet other("sprOther", 3);
  other.SetMaxRows(12);
  other.SetText(12, 3, "last");
  std::stringstream file;
  ASSERT_TRUE(other.SaveToStream(file));
  ASSERT_TRUE(sheet.LoadFromStream(file));
  EXPECT_EQ(model.rowCount(), 10);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(Shown(model, 9, 2), "last");

  sheet.ClearDataRows();
  EXPECT_EQ(model.rowCount(), 0);
  // With no data rows left, a heading change must still satisfy the tester.
  sheet.SetText(0, 1, "Heading");  // only the header changes
}

TEST_F(SheetModelTest, CellChangesReachTheViewAsDataChanged) {
  SheetModel model(sheet);
  QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
  // Sheet row 5, column 2 is model (2,1), sent as both corners of a single `dataChanged`.
  sheet.SetText(5, 2, "new");
  ASSERT_EQ(data.size(), 1);
  EXPECT_EQ(data[0][0].toModelIndex(), model.index(2, 1));
  EXPECT_EQ(data[0][1].toModelIndex(), model.index(2, 1));
  // Heading row 1 of column 3 raises `headerDataChanged` for horizontal section 2.
  sheet.SetText(1, 3, "(415)");
  ASSERT_EQ(header.size(), 1);
  EXPECT_EQ(header[0][0].value<Qt::Orientation>(), Qt::Horizontal);
  EXPECT_EQ(header[0][1].toInt(), 2);
  // Column 0 is the row heading, so row 4 raises a vertical header change for section 1.
  sheet.SetText(4, 0, "T");
  ASSERT_EQ(header.size(), 2);
  EXPECT_EQ(header[1][0].value<Qt::Orientation>(), Qt::Vertical);
  EXPECT_EQ(header[1][1].toInt(), 1);
}

// The horizontal heading joins heading rows 0 to 2 with newlines, and empty rows still leave their
// line. The vertical heading is the 1-based data row number unless column 0 holds text, so model
// row 2 (sheet row 5) shows "Total".
TEST_F(SheetModelTest, HeaderShowsTheThreeHeadingRowsAndTheRecordNumber) {
  sheet.SetText(0, 1, "Amount paid`");
  sheet.SetText(1, 1, "(415)");
  sheet.SetText(2, 1, "[415]");
  sheet.SetText(0, 2, "Rate`s");  // only a final back-quote is the rupee sign
  sheet.SetText(5, 0, "Total");
  SheetModel model(sheet);
  // Only a trailing back-quote becomes the rupee sign, U+20B9, written here as its UTF-8 bytes.
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Amount paid\xE2\x82\xB9\n(415)\n[415]"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Rate`s\n\n");
  EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "1");
  EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), "Total");
  EXPECT_EQ(model.headerData(3, Qt::Vertical).toString(), "4");
}

// Column 2 is locked except at sheet row 4, so model (0,1) is locked, (1,1) is editable and column
// 1 is untouched. A refused edit keeps the text and raises no event.
TEST_F(SheetModelTest, LockedCellsAreNotEditableAndRefuseEdits) {
  sheet.SetColumnLock(2, true);
  sheet.SetLock(4, 2, false);
  SheetModel model(sheet);
  EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.setData(model.index(0, 1), "typed"));
  EXPECT_EQ(sheet.Text(3, 2), "r3c2");
  EXPECT_TRUE(events.empty());
}

TEST_F(SheetModelTest, ColoursTipsAndEditsAsTheUser) {
  // LightRed is expected to come out as (255,128,128). The tip handler's `show` flag picks which
  // cells get a tooltip: only column 1, row 3, which is model (0,0).
  sheet.SetBackColor(3, 1, forms::colours::LightRed);
  sheet.TextTipFetch.Connect([](int col, int row, int&, long&, std::string& text, bool& show) {
    show = col == 1 && row == 3;
    text = "Invalid PAN";
  });
  SheetModel model(sheet);
  EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
  EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), "Invalid PAN");
  EXPECT_FALSE(model.index(1, 0).data(Qt::ToolTipRole).isValid());

  // Both writes return true, but only the first raises Change, since the second leaves the text
  // the same.
  EXPECT_TRUE(model.setData(model.index(1, 2), "typed"));
  EXPECT_TRUE(model.setData(model.index(1, 2), "typed"));  // nothing changed: no event
  EXPECT_EQ(sheet.Text(4, 3), "typed");
  EXPECT_EQ(events, std::vector<std::string>{"Change 3,4"});
}

// ---- the view ---------------------------------------------------------------------------

class SheetViewTest : public SheetModelTest {
 protected:
  // The view is sized and shown so that column widths and cell rectangles are real.
  SheetViewTest() {
    view.resize(700, 400);
    view.show();
  }
  SheetView view{sheet};
};

// Sheet column 3 is model column 2. Width 20 converts through `PixelWidth`, and hiding sheet
// column 0 hides the row header.
TEST_F(SheetViewTest, HiddenColumnsAndWidthsFollowTheSheet) {
  sheet.SetColHidden(3, true);
  sheet.SetColWidth(1, 20);
  EXPECT_TRUE(view.isColumnHidden(2));
  EXPECT_FALSE(view.isColumnHidden(1));
  EXPECT_EQ(view.columnWidth(0), view.PixelWidth(20));
  EXPECT_GT(view.columnWidth(0), view.PixelWidth(10));
  sheet.SetColHidden(3, false);
  EXPECT_FALSE(view.isColumnHidden(2));
  sheet.SetColHidden(0, true);
  EXPECT_TRUE(view.verticalHeader()->isHidden());

  // A load brings its own hidden columns.
  forms::Sheet other("sprOther", 5);
  other.SetColHidden(5, true);
  std::stringstream file;
  ASSERT_TRUE(other.SaveToStream(file));
  ASSERT_TRUE(sheet.LoadFromStream(file));
  EXPECT_TRUE(view.isColumnHidden(4));
}

TEST_F(SheetViewTest, RowsHaveOneFixedHeight) {
  EXPECT_EQ(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
  EXPECT_EQ(view.rowHeight(0), view.rowHeight(3));
}

// Model (1,0) is sheet row 4, column 1. Processing events lets the delegate commit, and Enter
// moves the active cell down to row 5.
TEST_F(SheetViewTest, TypingInACellRaisesChangeOnce) {
  const QModelIndex cell = view.model()->index(1, 0);
  view.setCurrentIndex(cell);
  view.edit(cell);
  auto* editor = view.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("AAAPA1234A");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits once the key is handled
  EXPECT_EQ(sheet.Text(4, 1), "AAAPA1234A");
  EXPECT_EQ(events, std::vector<std::string>{"Change 1,4"});
  // Enter ended the edit and moved down a row.
  EXPECT_EQ(sheet.ActiveRow(), 5);
  EXPECT_EQ(sheet.ActiveCol(), 1);
}

TEST_F(SheetViewTest, PickingAListItemRaisesComboSelChangeThenChange) {
  // The list is tab-separated, so the combo holds three items and index 2 is "No".
  sheet.SetColumnComboList(4, "Select\tYes\tNo");
  const QModelIndex cell = view.model()->index(0, 3);
  view.setCurrentIndex(cell);
  view.edit(cell);
  auto* combo = view.viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), "No");
  combo->setCurrentIndex(2);
  // `activated` is emitted by hand because Qt raises it only on a user's pick, not on
  // `setCurrentIndex`. ComboSelChange must come before Change.
  emit combo->activated(2);
  EXPECT_EQ(sheet.ComboIndex(3, 4), 2);
  EXPECT_EQ(sheet.Text(3, 4), "No");
  EXPECT_EQ(events, (std::vector<std::string>{"ComboSelChange 4,3", "Change 4,3"}));
}

// Hiding the list and moving the current cell closes the editor without writing, so the cell keeps
// "r3c4" and no event is raised.
TEST_F(SheetViewTest, ClosingAListWithoutAPickChangesNothing) {
  sheet.SetColumnComboList(4, "Select\tYes\tNo");
  const QModelIndex cell = view.model()->index(0, 3);
  view.setCurrentIndex(cell);
  view.edit(cell);
  auto* combo = view.viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  combo->hidePopup();
  view.setCurrentIndex(view.model()->index(1, 1));  // moves on: the editor closes
  QApplication::processEvents();
  EXPECT_EQ(sheet.Text(3, 4), "r3c4");
  EXPECT_TRUE(events.empty());
}

// Model (2,1) is sheet row 5, column 2. A locked column still raises Click and becomes active, and
// only the last recorded event is checked.
TEST_F(SheetViewTest, ClickingACellRaisesClickAndMakesItActive) {
  sheet.SetColumnLock(2, true);  // locked cells are clicked too
  const QRect rect = view.visualRect(view.model()->index(2, 1));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(sheet.ActiveRow(), 5);
  EXPECT_EQ(sheet.ActiveCol(), 2);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "Click 2,5");
}

TEST_F(SheetViewTest, ActiveCellFromCodeMovesTheCurrentCell) {
  // Row comes first here: sheet row 6, column 5 is model (3,4).
  sheet.SetActiveCell(6, 5);
  EXPECT_EQ(view.currentIndex(), view.model()->index(3, 4));
}

// Setting `MaxRows` to 100002 gives 100000 data rows. After `scrollToBottom`, the row just above
// the viewport's bottom edge must be the last, model row 99999.
TEST(SheetViewLarge, HundredThousandRowsScrollToTheEnd) {
  forms::Sheet sheet("sprAnnexure", 44);
  sheet.SetMaxRows(100002);
  sheet.SetText(100002, 1, "last");
  SheetView view(sheet);
  view.resize(1000, 600);
  view.show();
  view.scrollToBottom();
  QApplication::processEvents();
  EXPECT_EQ(view.model()->rowCount(), 100000);
  EXPECT_EQ(view.rowAt(view.viewport()->height() - 2), 99999);
  EXPECT_EQ(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

}  // namespace

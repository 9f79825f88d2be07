// The grids used as people use them: list cells show their arrow and open on a
// click, an open list finds what is typed into it, Enter moves down, Tab
// passes over locked cells, a new or abandoned statement is seen from the
// top-left cell of each grid and the top of the Form page, and the wheel
// scrolls the Form page by lines.
//
// Set KEP_SHOTS_DIR to a folder to keep the challan grid with its arrows there.

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>
#include <algorithm>
#include <vector>

#include "GridPerson.h"
#include "model/Columns.h"
#include "qt/ParticularsPage.h"

namespace {

namespace cc = kep::col::challan;
using kep::test::Clicks;

class GridUseTest : public kep::test::GridPersonTest {
 protected:
  // The list editor open in `sheet`'s grid with its list showing, or nullptr.
  QComboBox* OpenList(const forms::Sheet& sheet) {
    QApplication::processEvents();
    for (QComboBox* combo : View(sheet)->viewport()->findChildren<QComboBox*>())
      if (combo->isVisible() && combo->view()->isVisible()) return combo;
    return nullptr;
  }

  void KeepShot(const char* name) {
    const char* dir = std::getenv("KEP_SHOTS_DIR");
    if (!dir || !*dir) return;
    QDir().mkpath(QString::fromUtf8(dir));
    window.grab().save(QDir(QString::fromUtf8(dir)).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
  }
};

// How far the pixels of a part of an image stand out from `back`, in grey levels.
int Contrast(const QImage& image, const QRect& part, const QColor& back) {
  int most = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      most = std::max(most, std::abs(qGray(image.pixel(x, y)) - qGray(back.rgb())));
  return most;
}

// Every list cell, open or locked, shows an arrow at its right edge; a typed
// cell shows nothing there.
TEST_F(GridUseTest, ListCellsShowTheirArrow) {
  Start("26Q", "2013-2014");
  Insert(kep::tabs::Challan, form.cmdInsert1, "2");
  const forms::Sheet& challans = form.sprChallan;
  kepqt::SheetView* view = View(challans);
  view->setCurrentIndex(Cell(challans, 4, cc::ChallanSerialNo));
  // What stands out at the cell's right end, clear of the grid lines.
  auto arrowArea = [&](int col) {
    const QModelIndex cell = Cell(challans, 3, col);
    view->scrollTo(cell);
    QApplication::processEvents();
    const QRect rect = view->visualRect(cell);
    return Contrast(view->viewport()->grab().toImage(), QRect(rect.right() - 12, rect.top() + 3, 10, rect.height() - 7),
                    cell.data(Qt::BackgroundRole).value<QColor>());
  };
  ASSERT_TRUE(challans.IsComboCell(3, cc::BookEntry));
  ASSERT_FALSE(challans.Lock(3, cc::BookEntry));
  ASSERT_TRUE(challans.IsComboCell(3, cc::ChallanSectionCode));
  ASSERT_TRUE(challans.Lock(3, cc::ChallanSectionCode));
  ASSERT_FALSE(challans.IsComboCell(3, cc::BsrCode));
  EXPECT_GT(arrowArea(cc::BookEntry), 100);
  EXPECT_GT(arrowArea(cc::ChallanSectionCode), 40);
  EXPECT_LT(arrowArea(cc::BsrCode), 10);
  EXPECT_LT(arrowArea(cc::TdsAmount), 10);
  view->scrollTo(Cell(challans, 3, cc::ChallanSerialNo));
  KeepShot("challan-list-arrows-locked");
  view->scrollTo(Cell(challans, 3, cc::MinorHead));
  KeepShot("challan-list-arrows");
}

// The first click on a list cell makes it the current cell; a single click on
// the current list cell opens its list at once.
TEST_F(GridUseTest, AClickOnTheCurrentListCellOpensItsList) {
  Start("24Q", "2013-2014", "Q4");
  Insert(kep::tabs::Challan, form.cmdInsert1, "2");
  const forms::Sheet& challans = form.sprChallan;
  ClickCell(challans, 4, cc::BookEntry);
  Settle();
  EXPECT_EQ(OpenList(challans), nullptr);
  ClickCell(challans, 4, cc::BookEntry);
  QComboBox* list = OpenList(challans);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->itemText(2), "No");
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(challans.Text(4, cc::BookEntry), "No");
  EXPECT_EQ(OpenList(challans), nullptr);
}

// Keys typed into a list, whether the first of them opened it or a click did,
// find the item that begins with all of them, however long the machine takes
// between them.
TEST_F(GridUseTest, AListFindsTheWholeTypedPrefix) {
  Start("26Q", "2012-2013");
  Insert(kep::tabs::Challan, form.cmdInsert1, "3");
  const forms::Sheet& challans = form.sprChallan;
  ASSERT_FALSE(challans.Lock(3, cc::ChallanSectionCode));
  for (Clicks clicks : {Clicks::One, Clicks::AgainOnCurrent}) {
    SCOPED_TRACE(static_cast<int>(clicks));
    const int row = clicks == Clicks::One ? 3 : 5;
    ClickCell(challans, row, cc::ChallanSectionCode, clicks);
    Type("94J");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(challans.Text(row, cc::ChallanSectionCode), "94J");
  }
}

// Enter ends an edit and moves to the cell below; on a cell not being edited
// it moves down too; on the last row it stays.
TEST_F(GridUseTest, EnterMovesDown) {
  Start("24Q", "2013-2014", "Q4");
  Insert(kep::tabs::Challan, form.cmdInsert1, "3");
  const forms::Sheet& challans = form.sprChallan;
  ClickCell(challans, 3, cc::TdsAmount);
  Type("100");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(challans.Text(3, cc::TdsAmount), "100.00");
  EXPECT_EQ(Current(challans), std::make_pair(4, cc::TdsAmount));
  EXPECT_EQ(challans.ActiveRow(), 4);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(Current(challans), std::make_pair(5, cc::TdsAmount));
  Type("7");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(challans.Text(5, cc::TdsAmount), "7.00");
  EXPECT_EQ(Current(challans), std::make_pair(5, cc::TdsAmount));
}

// Tab and Shift+Tab visit exactly the cells the user may type into, in
// reading order, across the end of a row; while editing too.
TEST_F(GridUseTest, TabPassesOverLockedCells) {
  Start("26Q", "2013-2014");
  Insert(kep::tabs::Challan, form.cmdInsert1, "2");
  const forms::Sheet& challans = form.sprChallan;
  std::vector<std::pair<int, int>> open;
  for (int row = 3; row <= 4; ++row)
    for (int col = 1; col <= challans.MaxCols(); ++col)
      if (!challans.ColHidden(col) && !challans.Lock(row, col)) open.emplace_back(row, col);
  ASSERT_GT(open.size(), 6u);
  ASSERT_TRUE(challans.Lock(3, cc::TotalTaxDeposited));

  ClickCell(challans, open.front().first, open.front().second);
  for (std::size_t i = 1; i < open.size(); ++i) {
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Current(challans), open[i]) << "Tab " << i;
  }
  // No open cell follows the last: Tab leaves the grid, which keeps its cell.
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(Current(challans), open.back());
  EXPECT_FALSE(View(challans)->hasFocus());
  View(challans)->setFocus();
  for (std::size_t i = open.size() - 1; i-- > 0;) {
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Current(challans), open[i]) << "Shift+Tab " << i;
  }

  // Typing, then Tab: the edit is kept and the next open cell is edited.
  ClickCell(challans, 3, cc::OtherAmount);
  Type("5");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(challans.Text(3, cc::OtherAmount), "5.00");
  const auto next = *std::find_if(open.begin(), open.end(), [](auto cell) {
    return cell.first == 3 && cell.second > cc::OtherAmount;
  });
  EXPECT_EQ(Current(challans), next);
  EXPECT_TRUE(challans.Lock(3, cc::TotalTaxDeposited));
  EXPECT_GT(next.second, cc::TotalTaxDeposited);
}

// A person typing along a row: Tab (and Shift+Tab) passes through a list
// cell without opening its list, while editing or not, so that every Tab
// moves on.
TEST_F(GridUseTest, TabPassesThroughListCellsWithoutOpeningThem) {
  Start("26Q", "2013-2014");
  Insert(kep::tabs::Challan, form.cmdInsert1, "2");
  const forms::Sheet& challans = form.sprChallan;
  ASSERT_FALSE(challans.Lock(3, cc::TransferVoucherNo));
  ASSERT_FALSE(challans.IsComboCell(3, cc::TransferVoucherNo));

  // From an edit of the cell before the list cell.
  ClickCell(challans, 3, cc::TransferVoucherNo);
  Type("123");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(Current(challans), std::make_pair(3, cc::BookEntry));
  EXPECT_EQ(OpenList(challans), nullptr);
  EXPECT_EQ(challans.Text(3, cc::TransferVoucherNo), "123");
  // The cells open once the row has its voucher number.
  std::vector<int> open;
  for (int col = 1; col <= challans.MaxCols(); ++col)
    if (!challans.ColHidden(col) && !challans.Lock(3, col)) open.push_back(col);
  const auto at = std::find(open.begin(), open.end(), cc::BookEntry);
  ASSERT_NE(at, open.end());
  ASSERT_EQ(*(at - 1), cc::TransferVoucherNo);
  ASSERT_NE(at + 1, open.end());
  // On to the end of the row and back, no list opening on the way.
  for (auto col = at + 1; col != open.end(); ++col) {
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Current(challans), std::make_pair(3, *col));
    EXPECT_EQ(OpenList(challans), nullptr) << "column " << *col;
  }
  for (auto col = open.end() - 1; col != at - 1;) {
    --col;
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Current(challans), std::make_pair(3, *col));
    EXPECT_EQ(OpenList(challans), nullptr) << "column " << *col;
  }
  // From an edit of the cell after the list cell, backwards.
  ClickCell(challans, 4, *(at + 1));
  Type("7");
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(challans), std::make_pair(4, cc::BookEntry));
  EXPECT_EQ(OpenList(challans), nullptr);
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(challans), std::make_pair(4, *(at - 1)));
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// With a list open, Tab takes the highlighted item and moves on to the next
// open cell; Shift+Tab takes it and moves back. A list left as it was takes
// nothing.
TEST_F(GridUseTest, TabInAnOpenListTakesTheHighlightedItemAndMovesOn) {
  Start("26Q", "2013-2014");
  Insert(kep::tabs::Challan, form.cmdInsert1, "2");
  forms::Sheet& challans = form.sprChallan;
  int changes = 0;
  challans.Change.Connect([&changes](int, int) { ++changes; });
  auto nextOpen = [&](int row, int col, int step) {
    for (col += step; challans.ColHidden(col) || challans.Lock(row, col);) col += step;
    return std::make_pair(row, col);
  };
  struct Case {
    const char* name;
    int col;
    const char* typed;  // into the open list
    Qt::Key key;
    const char* taken;
  };
  const Case cases[] = {
      {"Tab", cc::BookEntry, "N", Qt::Key_Tab, "No"},
      {"Shift+Tab", cc::MinorHead, "4", Qt::Key_Backtab, "400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickCell(challans, 3, c.col, Clicks::AgainOnCurrent);
    ASSERT_NE(OpenList(challans), nullptr);
    Type(c.typed);
    changes = 0;
    PressKey(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(challans.Text(3, c.col), c.taken);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(OpenList(challans), nullptr);
    EXPECT_EQ(Current(challans), nextOpen(3, c.col, c.key == Qt::Key_Tab ? 1 : -1));
  }
  // Opened and left with Tab as it was: nothing taken, no Change.
  const std::string before = challans.Text(4, cc::BookEntry);
  ClickCell(challans, 4, cc::BookEntry, Clicks::AgainOnCurrent);
  ASSERT_NE(OpenList(challans), nullptr);
  changes = 0;
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(challans.Text(4, cc::BookEntry), before);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(OpenList(challans), nullptr);
  EXPECT_EQ(Current(challans), nextOpen(4, cc::BookEntry, 1));
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// F4 and Alt+Down open the current list cell's list, as the desktop's lists
// do. Elsewhere they do what they did: on a typed cell or a locked list cell
// F4 does nothing and Alt+Down moves down a row.
TEST_F(GridUseTest, F4AndAltDownOpenAListCell) {
  Start("26Q", "2013-2014");
  Insert(kep::tabs::Challan, form.cmdInsert1, "4");
  forms::Sheet& challans = form.sprChallan;
  kepqt::SheetView* view = View(challans);
  ASSERT_FALSE(challans.Lock(3, cc::BookEntry));
  ASSERT_TRUE(challans.Lock(3, cc::ChallanSectionCode));
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Key& k : {Key{"F4", Qt::Key_F4, Qt::NoModifier}, Key{"Alt+Down", Qt::Key_Down, Qt::AltModifier}}) {
    SCOPED_TRACE(k.name);
    const int row = k.key == Qt::Key_F4 ? 3 : 4;
    ClickCell(challans, row, cc::BookEntry);
    ASSERT_EQ(OpenList(challans), nullptr);
    PressKey(k.key, k.modifiers);
    QComboBox* list = OpenList(challans);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Current(challans), std::make_pair(row, cc::BookEntry));
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(challans.Text(row, cc::BookEntry), "No");
    EXPECT_EQ(OpenList(challans), nullptr);

    const bool moves = k.key == Qt::Key_Down;
    for (int col : {cc::TdsAmount, cc::ChallanSectionCode}) {
      ClickCell(challans, 3, col);
      PressKey(k.key, k.modifiers);
      EXPECT_EQ(OpenList(challans), nullptr) << "column " << col;
      EXPECT_EQ(QApplication::focusWidget(), view) << "column " << col << ": no editor opened";
      EXPECT_EQ(Current(challans), std::make_pair(moves ? 4 : 3, col)) << "column " << col;
    }
  }
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// In the grid's last open cell, a list opened with F2 and moved with Down
// takes the highlighted item on Tab, which then leaves the grid as it does
// from that cell.
TEST_F(GridUseTest, TabInTheLastCellsOpenListTakesTheItem) {
  Start("26Q", "2013-2014");
  Insert(kep::tabs::Challan, form.cmdInsert1, "2");
  forms::Sheet& challans = form.sprChallan;
  // Not by book entry: the minor head, the row's last cell, stays open.
  ASSERT_TRUE(challans.UserPickItem(4, cc::BookEntry, 2));
  ASSERT_EQ(challans.Text(4, cc::BookEntry), "No");
  int last = challans.MaxCols();
  while (challans.ColHidden(last) || challans.Lock(4, last)) --last;
  ASSERT_TRUE(challans.IsComboCell(4, last));
  ClickCell(challans, 4, last);
  const std::string before = challans.Text(4, last);
  PressKey(Qt::Key_F2);
  QComboBox* list = OpenList(challans);
  ASSERT_NE(list, nullptr);
  const int highlighted = list->currentIndex() + 1;
  ASSERT_LT(highlighted, list->count());
  const std::string item = list->itemText(highlighted).toStdString();
  ASSERT_NE(item, before);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(challans.Text(4, last), item);
  EXPECT_EQ(OpenList(challans), nullptr);
  EXPECT_EQ(Current(challans), std::make_pair(4, last));
  EXPECT_FALSE(View(challans)->hasFocus());
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// BACK from a statement scrolled far into its grids and down the Form page:
// the next statement starts at each grid's first row and column and at the top
// of the Form page.
TEST_F(GridUseTest, BackAndANewStatementStartAtTheTopLeft) {
  Start("24Q", "2013-2014", "Q4");
  Insert(kep::tabs::Challan, form.cmdInsert1, "80");
  const forms::Sheet& challans = form.sprChallan;
  kepqt::SheetView* view = View(challans);
  ClickCell(challans, 70, cc::MinorHead);
  ASSERT_GT(view->verticalScrollBar()->value(), 0);
  ASSERT_GT(view->horizontalScrollBar()->value(), 0);
  ShowTab(kep::tabs::Particulars);
  form.VScroll1.SetValue(20);

  desktop.ExpectMessage("The information you have entered will be lost Click OK to continue");
  form.CommandBack.Press();
  QApplication::processEvents();
  EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
  Start("24Q", "2013-2014", "Q4");
  Insert(kep::tabs::Challan, form.cmdInsert1, "80");
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(challans.ActiveRow(), 3);
  EXPECT_EQ(challans.ActiveCol(), 1);
  // The view takes its first cell when it gets the focus.
  if (view->currentIndex().isValid()) {
    EXPECT_EQ(Current(challans), std::make_pair(3, 1));
  }
  EXPECT_EQ(form.VScroll1.Value(), form.VScroll1.Min());
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// A window of its own, shown, with a regular statement of `formNo` for
// 2013-2014 Q4 started in it.
struct ShownStatement {
  explicit ShownStatement(const char* formNo) {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    form.cboform.SetText(formNo);
    form.cmdok.Press();
    desktop.ExpectMessage("Please select quarter.");
    form.cboFinYr.SetText("2013-2014");
    form.cboQuarter.SetText("Q4");
    QApplication::processEvents();
  }
  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

// The heading of the current cell's column is drawn in bold: every heading of
// every grid fits its column and the header's height in bold too (Minor Head,
// the tallest, was cut at its top and left).
TEST(GridHeadings, EveryHeadingFitsInBold) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    ShownStatement shown(formNo);
    kep::KepWindow& form = shown.form;
    kepqt::MainWindow& window = shown.window;
    for (const forms::Sheet* sheet : {&form.sprChallan, form.AnnexureOf(formNo), &form.sprSalary}) {
      kepqt::SheetView* view = window.ViewOf(*sheet);
      QHeaderView* header = view->horizontalHeader();
      QFont bold = header->font();
      bold.setBold(true);
      const QFontMetrics fm(bold);
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int section = 0; section < view->model()->columnCount(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const QString text = view->model()->headerData(section, Qt::Horizontal).toString();
        const QRect room(0, 0, header->sectionSize(section) - 2 * margin, header->minimumHeight() - 2 * margin);
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::AlignCenter | Qt::TextWordWrap, text);
        EXPECT_LE(needed.width(), room.width()) << formNo << " " << sheet->Name() << " column " << section + 1;
        EXPECT_LE(needed.height(), room.height()) << formNo << " " << sheet->Name() << " column " << section + 1;
      }
    }
  }
}

// Every item of every list column shows whole in the column's width, beside
// the cell's arrow: the lists the columns offer, and the lists cells are
// given of their own once the grid is shown (a correction's update modes).
TEST(GridWidths, EveryListItemFitsItsColumn) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    ShownStatement shown(formNo);
    kep::KepWindow& form = shown.form;
    kepqt::MainWindow& window = shown.window;
    forms::Sheet& annexure = *form.AnnexureOf(formNo);
    annexure.SetMaxRows(4);
    annexure.SetColHidden(kep::col::deductee::DeducteeUpdateMode, false);
    QApplication::processEvents();
    annexure.SetComboList(3, kep::col::deductee::DeducteeUpdateMode, "Update\tPAN Update");
    annexure.SetComboList(4, kep::col::deductee::DeducteeUpdateMode, "Add");
    QApplication::processEvents();
    // A list given while redraw is off, the rows moving meanwhile, is fitted
    // when redraw is on again.
    annexure.SetRedraw(false);
    annexure.SetComboList(4, kep::col::deductee::DeducteeUpdateMode, "Add\tA list given while redraw was off");
    annexure.InsertRows(3, 1);
    annexure.SetRedraw(true);
    QApplication::processEvents();
    for (const forms::Sheet* sheet : {&form.sprChallan, form.AnnexureOf(formNo), &form.sprSalary}) {
      kepqt::SheetView* view = window.ViewOf(*sheet);
      const QFontMetrics fm = view->fontMetrics();
      // The cell's margin before its text, and its arrow with the pixel
      // beside it and the grid line.
      const int room = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 + 14 + 1;
      for (int col = 1; col <= sheet->MaxCols(); ++col) {
        if (sheet->ColHidden(col)) continue;
        for (const std::string& list : sheet->ColumnLists(col))
          for (const QString& item : QString::fromStdString(list).split(QLatin1Char('\t')))
            EXPECT_LE(fm.horizontalAdvance(item) + room, view->columnWidth(kepqt::SheetModel::ModelCol(col)))
                << formNo << " " << sheet->Name() << " column " << col << " \"" << item.toStdString() << "\"";
      }
    }
  }
}

// One notch of the wheel moves the Form page by about three lines of boxes.
TEST_F(GridUseTest, AWheelNotchScrollsTheFormPageByThreeLines) {
  Start("24Q", "2013-2014", "Q4");
  ShowTab(kep::tabs::Particulars);
  auto* frames = window.findChild<kepqt::ParticularsFrames*>();
  ASSERT_NE(frames, nullptr);
  QWidget* frame = frames->findChildren<QGroupBox*>().front();
  const QLineEdit* box = frames->findChild<QLineEdit*>();
  const int line = box->height() + 4;
  const int top = frame->y();
  const QPoint at = frames->rect().center();
  QWheelEvent notch(at, frames->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(frames, &notch);
  QApplication::processEvents();
  const int moved = top - frame->y();
  EXPECT_GE(moved, 2 * line) << "line " << line;
  EXPECT_LE(moved, 4 * line) << "line " << line;
}

}  // namespace

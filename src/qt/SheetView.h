#pragma once
// The grid on screen: a QTableView over a SheetModel, with fixed row heights
// (so that 100,000 rows scroll smoothly), the sheet's hidden columns and
// widths, its three heading rows as the column header, and a combo box as the
// editor of list cells.

#include <QHash>
#include <QStyledItemDelegate>
#include <QTableView>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "forms/Sheet.h"
#include "qt/ControlBinding.h"

namespace kepqt {

class SheetModel;

// Edits a list cell with a combo of its items; picking an item commits it
// at once. Other cells get the usual line edit.
class SheetDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // A cell is its back colour and one line of text, cut at the cell's edge:
  // the text is laid out once, not through the style's general item layout
  // (which lays it out two or three times), so that a screenful of cells
  // paints within a frame.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

class SheetView : public QTableView {
  Q_OBJECT
 public:
  // `bindingOptions`: see ControlBinding (a grid in a stack leaves its
  // visibility to the stack).
  explicit SheetView(forms::Sheet& sheet, QWidget* parent = nullptr, int bindingOptions = ControlBinding::Default);

  forms::Sheet& sheet() const { return sheet_; }
  SheetModel* sheetModel() const { return model_; }

  // Sheet widths are in characters of the grid's font, each the width of 0.
  int PixelWidth(double characters) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab pass over locked cells.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // Enter ends an edit and moves down, as in a spreadsheet.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void ApplyColumns();
  // Widths in the sheet's characters, widened to the heading's longest word.
  void FitColumn(int section);
  int HeadingWordWidth(int section) const;
  // The width that the widest item of the lists of `section`'s cells, rows
  // `first` to `last`, needs in its cell (0: no list).
  int ListItemsWidth(int section, int first = 0, int last = INT_MAX) const;
  void ScheduleListFit(int firstRow, int lastRow);
  void ApplyHeaderHeight();
  int HeaderMargin() const;
  QFontMetrics HeadingMetrics() const;
  // The current cell one row down, when there is a row below.
  void MoveDown();
  // Ctrl+V on the current cell while it is not edited.
  void PasteIntoCurrent();
  // F4 or Alt+Down on the current cell while it is not edited: true when it
  // is a list cell and its list opened.
  bool OpenCurrentList();

  forms::Sheet& sheet_;
  SheetModel* model_;
  // The left button went down on the cell that was already the current one.
  QPersistentModelIndex pressedCurrent_;
  // By section: the width of the lists' items the column was last fitted to.
  QHash<int, int> listWidths_;
  bool listFitPending_ = false;
  int listFitFirst_ = 0, listFitLast_ = -1;  // the model rows changed since the last fit
  std::uint64_t fittedLists_ = 0;  // the sheet's ListsVersion at the last fit of changed rows
  // Each item list measured, by its text.
  mutable std::unordered_map<std::string, int> itemWidths_;
};

}  // namespace kepqt

/*
 * Presents a forms::Sheet as a Qt table model. Model rows and columns map to sheet data rows and
 * columns through SheetRow, SheetCol, ModelRow and ModelCol, while the sheet's heading rows feed
 * the horizontal header and its column 0 the vertical one. Reads come straight from the sheet, and
 * edits go through its user entry points so its rules run. The model observes the sheet from
 * construction to destruction. The sheet's Before and After notifications come in pairs, and
 * pending_ records which begin call was made so that the matching end call follows.
 */
#include "qt/SheetModel.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "qt/QtColour.h"
#include "qt/QtText.h"

namespace kepqt {

// Only the last non-space character counts: "Amount `  " becomes "Amount ₹  " with its trailing
// spaces kept, while a back-quote elsewhere stays as it is.
QString HeadingText(const std::string& heading) {
  QString text = ToQ(heading);
  qsizetype last = text.size() - 1;
  while (last >= 0 && text[last] == QLatin1Char(' ')) --last;
  if (last >= 0 && text[last] == QLatin1Char('`')) text[last] = QChar(0x20B9);
  return text;
}

bool SheetModel::Holds(const QModelIndex& index) const {
  // The row and column checks turn away an index left over from before the sheet shrank.
  return index.isValid() && index.model() == this && index.row() < rowCount() && index.column() < columnCount();
}

SheetModel::SheetModel(forms::Sheet& sheet, QObject* parent) : QAbstractTableModel(parent), sheet_(sheet) {
  sheet_.AddObserver(this);
}

SheetModel::~SheetModel() { sheet_.RemoveObserver(this); }

int SheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, sheet_.DataRowCount());
}

int SheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, sheet_.MaxCols());
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!Holds(index)) return {};
  const int r = SheetRow(index.row());
  const int c = SheetCol(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQ(sheet_.Text(r, c));
    case Qt::BackgroundRole:
      return ToQColor(sheet_.BackColor(r, c));
    case Qt::ToolTipRole: {
      std::string tip;
      if (sheet_.UserFetchTip(r, c, tip) && !tip.empty()) return ToQ(tip);
      return {};
    }
    case ComboItemsRole: {
      // A cell that is not a list gives an empty list rather than no value.
      if (!sheet_.IsComboCell(r, c)) return QStringList();
      QStringList items;
      for (const std::string& item : sheet_.ComboItems(r, c)) items << ToQ(item);
      return items;
    }
    case ComboIndexRole:
      return sheet_.ComboIndex(r, c);
    case IsListRole:
      return sheet_.IsComboCell(r, c);
    default:
      return {};
  }
}

// The user's edits: typing raises Change, picking a list item ComboSelChange
// then Change. Ending an edit that changed nothing raises nothing.
bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!Holds(index)) return false;
  const int r = SheetRow(index.row());
  const int c = SheetCol(index.column());
  if (role == ComboIndexRole) return sheet_.UserPickItem(r, c, value.toInt());
  if (role != Qt::EditRole) return false;
  // Typed text goes through the user's entry point: the column's kind may
  // refuse it (false: the cell keeps its text) or store it in its own form.
  const std::string text = FromQ(value.toString());
  if (text == sheet_.Text(r, c)) return true;
  return sheet_.UserEdit(r, c, text);
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  if (!Holds(index)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  // A locked cell can still be selected; it only cannot be edited.
  if (!sheet_.Lock(SheetRow(index.row()), SheetCol(index.column()))) f |= Qt::ItemIsEditable;
  return f;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnCount()) return {};
    const int c = SheetCol(section);
    // The three heading rows are stacked on three lines; only the first gets the rupee sign.
    return HeadingText(sheet_.Text(forms::Sheet::kHeadingRow, c)) + QLatin1Char('\n') +
           ToQ(sheet_.Text(forms::Sheet::kNoteRow, c)) + QLatin1Char('\n') +
           ToQ(sheet_.Text(forms::Sheet::kNumberRow, c));
  }
  if (section < 0 || section >= rowCount()) return {};
  const int r = SheetRow(section);
  const std::string& own = sheet_.Text(r, 0);
  if (!own.empty()) return ToQ(own);
  // A data row with no text of its own in column 0 is labelled with its row less 2, so sheet row 7
  // shows as 5.
  return r - 2;  // the record number
}

// ---- the sheet's notifications ------------------------------------------------

// Rows inserted or removed among the heading rows shift the header itself:
// the view starts over.

void SheetModel::BeforeInsertRows(int row, int count) {
  // With nothing to insert, pending_ is cleared so that AfterInsertRows ends nothing.
  if (count <= 0) {
    pending_ = Pending::None;
  } else if (row < forms::Sheet::kFirstDataRow) {
    pending_ = Pending::Reset;
    beginResetModel();
  } else {
    pending_ = Pending::Insert;
    beginInsertRows(QModelIndex(), ModelRow(row), ModelRow(row) + count - 1);
  }
}

void SheetModel::AfterInsertRows() {
  // Exchanging clears pending_ first, so a second After call, or one with no Before, ends nothing.
  const Pending p = std::exchange(pending_, Pending::None);
  if (p == Pending::Insert) endInsertRows();
  if (p == Pending::Reset) endResetModel();
  if (p == Pending::Reset) emit columnsChanged();
}

void SheetModel::BeforeRemoveRows(int row, int count) {
  // Clipped to MaxRows: removing 5 rows from row 9 when MaxRows is 10 tells the view of rows 9 and
  // 10 only, and a start past the end removes nothing.
  const int last = std::min(row + count - 1, sheet_.MaxRows());
  if (count <= 0 || last < row) {
    pending_ = Pending::None;
  } else if (row < forms::Sheet::kFirstDataRow) {
    pending_ = Pending::Reset;
    beginResetModel();
  } else {
    pending_ = Pending::Remove;
    beginRemoveRows(QModelIndex(), ModelRow(row), ModelRow(last));
  }
}

void SheetModel::AfterRemoveRows() {
  const Pending p = std::exchange(pending_, Pending::None);
  if (p == Pending::Remove) endRemoveRows();
  if (p == Pending::Reset) endResetModel();
  if (p == Pending::Reset) emit columnsChanged();
}

void SheetModel::BeforeReset() {
  pending_ = Pending::Reset;
  beginResetModel();
}

void SheetModel::AfterReset() {
  // The end call is made only if this reset's begin is still pending; columnsChanged goes out
  // either way.
  if (std::exchange(pending_, Pending::None) == Pending::Reset) endResetModel();
  emit columnsChanged();
}

void SheetModel::CellsChanged(int row1, int col1, int row2, int col2) {
  row1 = std::max(row1, 0);
  col1 = std::max(col1, 0);
  row2 = std::min(row2, sheet_.MaxRows());
  col2 = std::min(col2, sheet_.MaxCols());
  // A range wholly outside the sheet after clamping raises nothing.
  if (row1 > row2 || col1 > col2) return;

  // Heading rows: the corner and the horizontal header.
  if (row1 < forms::Sheet::kFirstDataRow && col1 == 0) emit cornerChanged();
  // Column 0 of a heading row is the corner, so the header range starts at column 1. A change over
  // the whole sheet raises the corner signal, both header ranges and dataChanged for every cell.
  if (row1 < forms::Sheet::kFirstDataRow && col2 >= 1)
    emit headerDataChanged(Qt::Horizontal, ModelCol(std::max(col1, 1)), ModelCol(col2));
  const int first = std::max(row1, forms::Sheet::kFirstDataRow);
  // Only heading rows changed.
  if (first > row2) return;
  // Column 0: the vertical header.
  if (col1 == 0) emit headerDataChanged(Qt::Vertical, ModelRow(first), ModelRow(row2));
  if (col2 >= 1)
    emit dataChanged(index(ModelRow(first), ModelCol(std::max(col1, 1))), index(ModelRow(row2), ModelCol(col2)));
}

void SheetModel::ColumnsChanged() { emit columnsChanged(); }

void SheetModel::ShownFromStart() { emit shownFromStart(); }

}  // namespace kepqt

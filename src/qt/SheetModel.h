#pragma once
// A Sheet seen as a Qt table model, with no per-cell items: every answer is
// read from the sheet when the view asks for it.
//
// Model rows are the sheet's data rows (sheet row r is model row r - 3) and
// model columns the sheet's columns 1..MaxCols (sheet column c is model column
// c - 1). The heading rows 0-2 become the horizontal header and column 0 the
// vertical one. The sheet's notifications become the model's signals.

#include <QAbstractTableModel>
#include <string>

#include "forms/Sheet.h"

namespace kepqt {

// A heading as drawn: the back-quote that ends it, blanks after it aside (the
// amount headings' rupee sign in the heading font), becomes "₹".
QString HeadingText(const std::string& heading);

class SheetModel : public QAbstractTableModel, public forms::SheetObserver {
  Q_OBJECT
 public:
  enum Role {
    ComboItemsRole = Qt::UserRole + 1,  // QStringList: a list cell's items (empty for a plain cell)
    ComboIndexRole,                     // int: the chosen item; setData picks one as the user
    IsListRole,                         // bool: a list cell (cheap: the items are not read)
  };

  explicit SheetModel(forms::Sheet& sheet, QObject* parent = nullptr);
  ~SheetModel() override;

  forms::Sheet& sheet() const { return sheet_; }
  static int SheetRow(int modelRow) { return modelRow + forms::Sheet::kFirstDataRow; }
  static int SheetCol(int modelCol) { return modelCol + 1; }
  static int ModelRow(int sheetRow) { return sheetRow - forms::Sheet::kFirstDataRow; }
  static int ModelCol(int sheetCol) { return sheetCol - 1; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 signals:
  // Hidden columns or widths changed (and after a reset).
  void columnsChanged();
  // The top-left cell's heading changed.
  void cornerChanged();
  // The grid is to be shown from its top-left corner.
  void shownFromStart();

 private:
  void BeforeInsertRows(int row, int count) override;
  void AfterInsertRows() override;
  void BeforeRemoveRows(int row, int count) override;
  void AfterRemoveRows() override;
  void BeforeReset() override;
  void AfterReset() override;
  void CellsChanged(int row1, int col1, int row2, int col2) override;
  void ColumnsChanged() override;
  void ShownFromStart() override;

  bool Holds(const QModelIndex& index) const;

  enum class Pending { None, Insert, Remove, Reset };
  forms::Sheet& sheet_;
  Pending pending_ = Pending::None;
};

}  // namespace kepqt

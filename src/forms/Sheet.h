#pragma once
// The spreadsheet grid: the statement's data model while it is edited.
//
// Rows run 0..MaxRows() and columns 0..MaxCols(). Rows 0-2 are heading rows
// (heading, note number, printed column number); data starts at row 3. Column 0
// is the row header. Each cell holds text, a lock, a back colour and, for a
// list cell, an item list (items separated by Tab) with a selected index.
//
// Storage is compact: a column carries defaults (lock, colour, item list) and a
// cell that only carries its column's defaults costs next to nothing, so a
// statement of 100,000 rows by 49 columns stays small and bulk work linear.
//
// Cells are addressed two ways: directly by (row, col), or, as the program's
// rules are written, by moving the addressed cell (SetRow/SetCol) and then
// reading or setting its properties; with Row() == -1 a property set applies to
// every row of the column (a whole-column default), and with Col() == -1 to
// every column of the row.
//
// Events are raised only by the user's actions (User... members), never by
// changes made from code: EditCheck(col,row,text,refuse) when a typed text is
// about to be stored; KindRefusal(col,row,text) when the column's kind
// refuses a typed text; ComboSelChange(col,row) when a list item is picked,
// then Change(col,row) when the edit ends; Click(col,row) for any cell, locked
// or not; TextTipFetch when the pointer rests on a cell.

#include <climits>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/CellKind.h"
#include "forms/Controls.h"

namespace forms {

// Told about every change, so that a view can stay in step. Shape changes come
// in before/after pairs (a view must know of them before they happen).
class SheetObserver {
 public:
  virtual ~SheetObserver() = default;
  virtual void BeforeInsertRows(int row, int count) = 0;
  virtual void AfterInsertRows() = 0;
  virtual void BeforeRemoveRows(int row, int count) = 0;
  virtual void AfterRemoveRows() = 0;
  // Row or column counts changed in another way, or the whole content was
  // replaced (load): the view starts over.
  virtual void BeforeReset() = 0;
  virtual void AfterReset() = 0;
  // Cells of rows row1..row2 and columns col1..col2 changed (text, lock,
  // colour or list). Not sent while redraw is off; turning redraw back on sends
  // one change of the whole sheet.
  virtual void CellsChanged(int row1, int col1, int row2, int col2) = 0;
  // Hidden columns or widths changed.
  virtual void ColumnsChanged() = 0;
  // The grid is to be shown from its top-left corner.
  virtual void ShownFromStart() {}
};

// A block of cells: first and last row, first and last column (sheet rows
// and columns, both ends included).
struct SelBlock {
  int row1 = 0;
  int col1 = 0;
  int row2 = 0;
  int col2 = 0;
  bool operator==(const SelBlock&) const = default;
};

class FileSystem;
class SheetContent;

class Sheet : public Control {
 public:
  static constexpr int kHeadingRow = 0;
  static constexpr int kNoteRow = 1;
  static constexpr int kNumberRow = 2;
  static constexpr int kFirstDataRow = 3;
  static constexpr int kAll = -1;  // Row() or Col() addressing every row/column
  // A grid holds at most a million data rows; MaxRows() counts the heading
  // rows too.
  static constexpr int kMaxDataRows = 1'000'000;
  static constexpr int kMaxRowLimit = kNumberRow + kMaxDataRows;  // the largest MaxRows()
  // The most bytes of text one cell holds: far more than a cell of the
  // program's ever takes (a typed text stops at 32,767 characters; an
  // imported field is kept whole, and a name of 100 MB imports), and a bound
  // that a grid file's declared lengths are held to before anything is read
  // for them. A longer text throws a RuntimeError (Overflow).
  static constexpr std::uint32_t kMaxCellText = 256u << 20;

  // A new sheet has its heading rows and no data rows: MaxRows() == 2.
  Sheet(std::string name, int maxCols);
  ~Sheet() override;

  // ---- size
  int MaxRows() const;
  int MaxCols() const;
  // Growing adds empty rows/columns; shrinking drops the last ones, never
  // the heading rows. More rows than kMaxRowLimit (more data rows than
  // kMaxDataRows) throw a RuntimeError (InvalidPropertyValue) that counts
  // data rows, and change nothing.
  void SetMaxRows(int rows);
  void SetMaxCols(int cols);
  int DataRowCount() const { return MaxRows() - 2; }
  // True for a row from the first data row to the last.
  bool IsDataRow(int row) const { return row >= kFirstDataRow && row <= MaxRows(); }

  // Inserts `count` empty rows before `row` (1 <= row <= MaxRows()+1); MaxRows
  // grows by `count`. The new cells take their columns' defaults.
  void InsertRows(int row, int count);
  // Deletes rows row..row+count-1 (clamped to MaxRows()); MaxRows shrinks.
  void DeleteRows(int row, int count);
  // Deletes every data row at once (MaxRows() becomes 2).
  void ClearDataRows();

  // ---- direct cell access (row 0..MaxRows(), col 0..MaxCols())
  // Texts are kept packed, row by row, so a cell's text is handed out as a
  // copy (a const std::string& bound to the result works as before).
  std::string Text(int row, int col) const;
  // The same text without a copy, for bulk readers: valid until the sheet
  // next changes. "" outside the grid.
  std::string_view TextView(int row, int col) const;
  void SetText(int row, int col, std::string_view text);

  // The texts of one row for bulk readers (a writer, a check over every
  // row): the row is found once and each cell's text is read from it without
  // a copy or a call. Valid until the sheet next changes; "" for a column
  // past the row's end or a row outside the grid.
  class RowTexts {
   public:
    std::string_view operator[](int col) const {
      const auto c = static_cast<std::uint32_t>(col);
      if (c >= count_) return {};
      const std::uint32_t start = c == 0 ? 0 : End(c - 1);
      return {texts_ + start, End(c) - start};
    }

   private:
    friend class Sheet;
    // The row's packed block: the end offset of each cell's text, then the
    // texts (see SheetImpl.h).
    std::uint32_t End(std::uint32_t i) const {
      std::uint32_t v;
      std::memcpy(&v, ends_ + 4 * std::size_t(i), 4);
      return v;
    }
    const char* ends_ = nullptr;
    const char* texts_ = nullptr;
    std::uint32_t count_ = 0;
  };
  RowTexts Texts(int row) const;
  // Has the processor start loading a row ahead of its read, for a bulk
  // reader that reads rows out of grid order and knows which come next: a
  // row far from the last one read otherwise stalls the reader until memory
  // answers. In two steps, the first some rows ahead of the second: where the
  // row's texts lie, then the texts. Neither changes anything; a row outside
  // the grid is ignored.
  void PrefetchRow(int row) const;
  void PrefetchTexts(int row) const;

  bool Lock(int row, int col) const;
  void SetLock(int row, int col, bool locked);
  // The lock of every cell of a block (clamped to the grid), as SetLock on
  // each cell would leave it, in one walk over the block's rows; observers
  // hear of one change of the whole block when a cell changed.
  void SetLocks(const SelBlock& block, bool locked);
  // The same for the cells of rows row1..row2 in the listed columns (in any
  // order; columns outside the grid are left out); observers hear of one
  // change of the rows from the first listed column to the last.
  void SetLocks(int row1, int row2, const std::vector<int>& cols, bool locked);
  Colour BackColor(int row, int col) const;
  void SetBackColor(int row, int col, Colour colour);
  // Item list of a list cell ("" for a plain cell); items separated by Tab.
  const std::string& ComboList(int row, int col) const;
  void SetComboList(int row, int col, std::string_view list);
  // Selected item of a list cell, -1 for none.
  int ComboIndex(int row, int col) const;
  // Selects an item; the cell's text becomes the item's text (or "" for -1).
  void SetComboIndex(int row, int col, int index);
  bool IsComboCell(int row, int col) const;
  std::vector<std::string> ComboItems(int row, int col) const;

  // ---- finding data rows by the text of one column
  // The first and the last data row whose cell in column `col` reads `text`
  // exactly (case, blanks and leading zeros count); both 0 when none does.
  // The column gets an index on its first search, which the sheet drops
  // whenever a text of that column (or the shape of the sheet) changes, so a
  // search after another costs no walk over the grid.
  struct FoundRows {
    int first = 0;
    int last = 0;
  };
  FoundRows FindRows(int col, std::string_view text) const;

  // ---- whole-column defaults (every row, data rows added later included)
  void SetColumnLock(int col, bool locked);
  // Every data row of column `col` takes lock `locked` from the column's own
  // (rows added later too), no data row keeping one of its own; the heading
  // rows keep the locks they have. Tells only the cells whose lock changed.
  void SetDataRowsLock(int col, bool locked);
  void SetColumnBackColor(int col, Colour colour);
  void SetColumnComboList(int col, std::string_view list);
  bool ColumnLock(int col) const;
  Colour ColumnBackColor(int col) const;
  const std::string& ColumnComboList(int col) const;
  // The distinct item lists the cells of column `col` offer: the column's
  // own, then those its cells carry of their own (a walk over the rows, made
  // only where a cell of the column may carry one, from row `first` to row
  // `last`: every row by default). For a view that sizes the column to its
  // items.
  std::vector<std::string> ColumnLists(int col, int first = 0, int last = INT_MAX) const;
  // A number that changes whenever a column's or a cell's item list changes
  // (and when a load replaces the content), and only then: a view that
  // fitted its columns to the lists at one number need not look at them
  // again while the number stays.
  std::uint64_t ListsVersion() const;

  bool ColHidden(int col) const;
  void SetColHidden(int col, bool hidden);
  double ColWidth(int col) const;  // in characters of the grid's font
  void SetColWidth(int col, double width);

  // ---- the columns' cell kinds and sums: part of the grid's design, so kept
  // by a load and by changes of the column count
  // What the user may type into the column's cells (see CellKind.h); a column
  // without a kind takes any text.
  void SetColumnKind(int col, const CellKind& kind);
  const CellKind& ColumnKind(int col) const;
  // Keeps column `result` of every row as the sum of columns `plus` less
  // columns `minus`, in exact paise with two decimals, whenever one of them
  // changes, from code or by the user; an empty cell counts as 0. The sum is
  // empty while all of them are empty, or while one holds text that is not
  // an amount (set from code: the total is then unknown). A load recomputes
  // every row. `result` must not be one of its own terms.
  void SetColumnSum(int result, std::vector<int> plus, std::vector<int> minus = {});

  // ---- addressed-cell access
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);
  void SetCol(int col);
  void SetPosition(int row, int col) {
    SetRow(row);
    SetCol(col);
  }
  std::string Text() const { return Text(row_, col_); }
  void SetText(std::string_view text);  // whole column/row with kAll
  bool Lock() const { return Lock(row_, col_); }
  void SetLock(bool locked);
  Colour BackColor() const { return BackColor(row_, col_); }
  void SetBackColor(Colour colour);
  const std::string& ComboList() const { return ComboList(row_, col_); }
  void SetComboList(std::string_view list);
  int ComboIndex() const { return ComboIndex(row_, col_); }
  void SetComboIndex(int index);

  // ---- the user's current cell (the one with the edit cursor)
  int ActiveRow() const { return activeRow_; }
  int ActiveCol() const { return activeCol_; }
  void SetActiveCell(int row, int col);
  // Makes the first data row's first column the current cell, as in a new
  // grid (even when the grid has no data rows), and has the front end show
  // the grid from its top-left corner.
  void GoToStart();

  // ---- the block of cells the user has selected: none when only the current
  // cell is (the front end keeps it up to date; readers clamp it to the sheet)
  const std::optional<SelBlock>& SelectedBlock() const { return selBlock_; }
  void SetSelectedBlock(std::optional<SelBlock> block) { selBlock_ = block; }

  // ---- redraw switch: off during bulk changes
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);

  // ---- the user's actions (raise the events)
  // Types `text` into a cell and ends the edit: the cell stores what its
  // column's kind and EditCheck make of the text, then Change. Refused
  // (false: the cell keeps its text, lock and colour, no Change) on a locked
  // cell, for text the kind does not take (KindRefusal), or when EditCheck
  // refuses it.
  bool UserEdit(int row, int col, std::string_view text);
  // Picks item `index` of a list cell: ComboSelChange, then Change.
  bool UserPickItem(int row, int col, int index);
  void UserClick(int row, int col);
  // Asks for the tool tip of a cell; returns the tip text when it is to show.
  bool UserFetchTip(int row, int col, std::string& tipText);

  // (col, row, text, refuse): raised by UserEdit once the column's kind has
  // taken the text, before the cell stores it. The handler may refuse the
  // edit (refuse = true; it tells the user why) or change the text stored.
  Event<int, int, std::string&, bool&> EditCheck;
  // (col, row, typed): raised by UserEdit when the column's kind does not
  // take the typed text as a whole (an amount past the column's range, a date
  // that does not exist); the cell keeps its text and the handler tells the
  // user what the column takes.
  Event<int, int, std::string_view> KindRefusal;
  Event<int, int> Change;          // (col, row)
  Event<int, int> Click;           // (col, row)
  Event<int, int> ComboSelChange;  // (col, row)
  // (col, row, multiLine, tipWidth, tipText, showTip)
  Event<int, int, int&, long&, std::string&, bool&> TextTipFetch;

  // ---- the grid's own file (see docs/grid-file-format.md)
  // Both return false with a reason on failure; a failed load leaves the sheet
  // as it was.
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
  bool LoadFromFile(const std::string& path, std::string* error = nullptr);
  bool SaveToStream(std::ostream& out, std::string* error = nullptr) const;
  bool LoadFromStream(std::istream& in, std::string* error = nullptr);
  // Takes a grid file's content already read (SheetContent::Read) as a load
  // of that file would.
  void Adopt(SheetContent content);

  // ---- observers (the front end)
  void AddObserver(SheetObserver* observer);
  void RemoveObserver(SheetObserver* observer);

 private:
  struct Impl;
  friend class SheetContent;
  // Sends a notification to every observer (a copy of the list, so that an
  // observer may remove itself).
  template <typename F>
  void Send(F&& f);
  // CellsChanged, unless redraw is off: then the cells join the block held
  // until it is on again, or nothing is kept where the shape changed and the
  // whole sheet will be told. Always inlined: a bulk change with redraw off
  // calls it once for every cell it writes.
  [[gnu::always_inline]] void SendCellsChanged(int row1, int col1, int row2, int col2) {
    if (redraw_) {
      TellCellsChanged(row1, col1, row2, col2);
    } else if (!heldShape_) {
      if (!held_) {
        held_ = SelBlock{row1, col1, row2, col2};
        return;
      }
      SelBlock& h = *held_;
      if (row1 < h.row1) h.row1 = row1;
      if (col1 < h.col1) h.col1 = col1;
      if (row2 > h.row2) h.row2 = row2;
      if (col2 > h.col2) h.col2 = col2;
    }
  }
  // CellsChanged to every observer. Kept out of line, so that the path
  // above stays small enough to be inlined.
  [[gnu::noinline]] void TellCellsChanged(int row1, int col1, int row2, int col2);
  // The shape is about to change: while redraw is off, the whole sheet is
  // told when it comes back on.
  void ShapeChanging() { heldShape_ = heldShape_ || !redraw_; }
  // Applies a property set to the addressed cell, its column (Row() == kAll),
  // its row (Col() == kAll) or the whole sheet, and notifies the change.
  template <typename CellFn, typename ColumnFn>
  void SetAddressed(CellFn&& cell, ColumnFn&& column);

  struct ColumnSum {
    int result = 0;
    std::vector<int> plus;
    std::vector<int> minus;
  };
  // Recomputes the sums of data row `row` that read column `col` (kAll:
  // every sum); a heading row has none.
  void UpdateSums(int row, int col);
  // The same on every data row.
  void UpdateSumsAllRows(int col);

  // Marks the texts of column `col` (kAll: every column, or the shape of the
  // sheet) as changed, so that its search index is rebuilt when next used.
  void TextsChanged(int col);
  struct ColumnIndex;

  std::unique_ptr<Impl> impl_;
  mutable std::vector<std::unique_ptr<ColumnIndex>> indexes_;  // by column; built on first search
  std::vector<CellKind> kinds_;  // by column; columns past its end take any text
  std::vector<ColumnSum> sums_;
  int row_ = 0;
  int col_ = 0;
  int activeRow_ = kFirstDataRow;
  int activeCol_ = 1;
  bool redraw_ = true;
  // The cells changed while redraw was off, told when it is on again: the
  // smallest block that holds them, or the whole sheet where its shape
  // changed meanwhile.
  std::optional<SelBlock> held_;
  bool heldShape_ = false;
  std::optional<SelBlock> selBlock_;
  std::vector<SheetObserver*> observers_;
};

// A grid file read and checked, held by no sheet yet: what a load of the file
// puts into a sheet, which Sheet::Adopt then takes at once. Reading it touches
// no sheet.
class SheetContent {
 public:
  // The content of the grid file `bytes`; none, with the reason in `error`,
  // when they are not a grid file this program reads.
  static std::optional<SheetContent> Read(std::string_view bytes, std::string* error = nullptr);

  // Why ReadFile read no content.
  struct FileError {
    enum class Kind {
      CannotRead,  // the system could not open or read the file
      Folder,      // a folder: nothing was opened
      NotAFile,    // a pipe, a device or a socket: nothing was read
      TooLarge,    // larger than `limit`: nothing was read
      Damaged,     // its bytes are not a grid file this program reads
    };
    Kind kind = Kind::CannotRead;
    std::uint64_t size = 0;  // the file's length, for TooLarge
    std::string text;        // the reason, naming the file
  };

  // The content of the grid file at `path` (any links followed). It is read
  // only when it is a regular file of at most `limit` bytes: what it is is
  // asked of `files` before it is opened, and again of the opened file, so
  // that nothing is opened that could wait for a writer and nothing larger
  // is read. None, with the reason in `error`, otherwise.
  static std::optional<SheetContent> ReadFile(FileSystem& files, const std::string& path, std::uint64_t limit,
                                              FileError* error = nullptr);
  // The most bytes the file of a grid of `maxCols` columns (at most
  // 1,000) can take when the grid is at its row limit: a larger file is
  // refused unread.
  static std::uint64_t FileLimit(int maxCols);

  SheetContent();
  SheetContent(SheetContent&&) noexcept;
  SheetContent& operator=(SheetContent&&) noexcept;
  ~SheetContent();

  int MaxRows() const;
  int MaxCols() const;

 private:
  friend class Sheet;
  std::unique_ptr<Sheet::Impl> impl_;
};

// How many times this thread has walked an item list from its start, item by
// item. A diagnostic for tests: bulk work such as a load must not walk a list
// once per cell.
std::uint64_t ItemListWalks();

}  // namespace forms

#include "forms/Sheet.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <system_error>

#include <fmt/format.h>

#include "forms/RuntimeError.h"
#include "forms/Text.h"

namespace forms {

// ============================================================================
// Storage
//
// A row keeps its texts in one packed block: a cell count n, the end offset of
// each of the n cells' texts, then the texts one after another. A row with no
// text has no block at all. Cells past n are empty. The first text written to
// a row sizes n to the sheet's width, so that filling a row left to right only
// ever appends.
//
// Lock, colour and item list come from the column unless the cell overrides
// them; overrides are kept per row, sorted by column, only for rows that have
// any, and an override equal to its column's default is never kept. A cell's
// selected item follows from its text (the first item with that exact text)
// and is stored only where it differs from that (duplicate items, or -1 on an
// empty text that is also an item).
// ============================================================================

namespace sheet_detail {

constexpr int kMaxRowLimit = 1'000'000;
constexpr int kMaxColLimit = 1'000;
constexpr double kDefaultWidth = 8.43;
constexpr double kMaxWidth = 10'000.0;
constexpr Colour kDefaultColour = colours::White;

const std::string kEmpty;

struct ColumnInfo {
  bool lock = false;
  bool hidden = false;
  Colour colour = kDefaultColour;
  double width = kDefaultWidth;
  std::string list;
};

enum : std::uint8_t { kHasLock = 1, kHasColour = 2, kHasIndex = 4 };

struct CellProp {
  std::uint16_t col = 0;
  std::uint8_t flags = 0;
  std::uint8_t lock = 0;
  Colour colour = 0;
  std::int32_t index = -1;
};

struct CellList {
  std::uint16_t col = 0;
  std::string list;
};

struct RowExtra {
  std::vector<CellProp> props;  // sorted by col
  std::vector<CellList> lists;  // sorted by col
  bool Empty() const { return props.empty() && lists.empty(); }
};

struct RowData {
  std::vector<char> text;  // packed; see above
  std::unique_ptr<RowExtra> extra;
};

// ---- the packed text block ---------------------------------------------------

inline std::uint32_t LoadU32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void StoreU32(char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

inline std::uint32_t CellCount(const std::vector<char>& t) { return t.empty() ? 0 : LoadU32(t.data()); }
// End of cell i's text (relative to the start of the texts).
inline std::uint32_t EndOf(const std::vector<char>& t, std::uint32_t i) { return LoadU32(t.data() + 4 + 4 * i); }
inline std::uint32_t TextBytes(const std::vector<char>& t) {
  std::uint32_t n = CellCount(t);
  return n == 0 ? 0 : EndOf(t, n - 1);
}

std::string_view PackedText(const std::vector<char>& t, int col) {
  std::uint32_t n = CellCount(t);
  auto c = static_cast<std::uint32_t>(col);
  if (c >= n) return {};
  std::uint32_t start = c == 0 ? 0 : EndOf(t, c - 1);
  std::uint32_t end = EndOf(t, c);
  return {t.data() + 4 + 4 * n + start, end - start};
}

void ReserveFor(std::vector<char>& t, std::size_t needed) {
  if (needed > t.capacity()) t.reserve(needed + needed / 4 + 16);
}

// Sets the text of cell `col`; `width` is the sheet's column count. `s` must
// not point into `t`. A row that gets its first text reserves `hint` bytes
// (the size of the row before it: rows are mostly filled one after another).
// Returns whether the text changed.
bool SetPackedText(std::vector<char>& t, int col, std::string_view s, std::uint32_t width,
                   std::size_t hint = 0) {
  auto c = static_cast<std::uint32_t>(col);
  std::uint32_t n = CellCount(t);
  if (c >= n) {
    if (s.empty()) return false;
    std::uint32_t newN = std::max(c + 1, width);
    std::uint32_t total = TextBytes(t);
    if (t.empty()) {
      t.reserve(std::max<std::size_t>(std::min<std::size_t>(hint + hint / 16, 1 << 16),
                                      4 + 4 * std::size_t(newN) + s.size()));
      t.assign(4, 0);
    }
    ReserveFor(t, t.size() + 4 * std::size_t(newN - n) + s.size());
    t.insert(t.begin() + 4 + 4 * std::ptrdiff_t(n), 4 * std::size_t(newN - n), 0);
    for (std::uint32_t i = n; i < newN; ++i) StoreU32(t.data() + 4 + 4 * i, total);
    StoreU32(t.data(), newN);
    n = newN;
  }
  const std::size_t base = 4 + 4 * std::size_t(n);
  std::uint32_t start = c == 0 ? 0 : EndOf(t, c - 1);
  std::uint32_t end = EndOf(t, c);
  std::size_t old = end - start;
  if (old == s.size() && (old == 0 || std::memcmp(t.data() + base + start, s.data(), old) == 0)) return false;
  std::uint64_t newTotal = std::uint64_t(TextBytes(t)) - old + s.size();
  if (newTotal > std::numeric_limits<std::uint32_t>::max())
    throw RuntimeError(errors::Overflow, "The texts of one grid row are too long.");
  if (s.size() > old) {
    std::size_t grow = s.size() - old;
    ReserveFor(t, t.size() + grow);
    t.insert(t.begin() + std::ptrdiff_t(base + end), grow, 0);
  } else if (s.size() < old) {
    t.erase(t.begin() + std::ptrdiff_t(base + start + s.size()), t.begin() + std::ptrdiff_t(base + end));
  }
  if (!s.empty()) std::memcpy(t.data() + base + start, s.data(), s.size());
  if (newTotal == 0) {
    std::vector<char>().swap(t);  // an empty row costs nothing
    return true;
  }
  auto delta = static_cast<std::uint32_t>(s.size() - old);  // modular arithmetic
  for (std::uint32_t i = c; i < n; ++i) StoreU32(t.data() + 4 + 4 * i, EndOf(t, i) + delta);
  return true;
}

// Drops the cells from `width` on.
void TruncatePacked(std::vector<char>& t, std::uint32_t width) {
  std::uint32_t n = CellCount(t);
  if (n <= width) return;
  std::uint32_t keepBytes = width == 0 ? 0 : EndOf(t, width - 1);
  if (keepBytes == 0) {
    std::vector<char>().swap(t);
    return;
  }
  std::vector<char> out(4 + 4 * std::size_t(width) + keepBytes);
  StoreU32(out.data(), width);
  std::memcpy(out.data() + 4, t.data() + 4, 4 * std::size_t(width));
  std::memcpy(out.data() + 4 + 4 * std::size_t(width), t.data() + 4 + 4 * std::size_t(n), keepBytes);
  t.swap(out);
}

// ---- item lists (items separated by Tab) -----------------------------------

int ItemCount(std::string_view list) {
  if (list.empty()) return 0;
  return static_cast<int>(std::count(list.begin(), list.end(), '\t')) + 1;
}

std::string_view ItemAt(std::string_view list, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    std::size_t tab = list.find('\t', start);
    if (tab == std::string_view::npos) return {};
    start = tab + 1;
  }
  std::size_t tab = list.find('\t', start);
  return list.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
}

// The first item equal to `text`, -1 if none (or if the list is empty).
int FindItem(std::string_view list, std::string_view text) {
  if (list.empty()) return -1;
  std::size_t start = 0;
  for (int i = 0;; ++i) {
    std::size_t tab = list.find('\t', start);
    std::string_view item =
        list.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    if (item == text) return i;
    if (tab == std::string_view::npos) return -1;
    start = tab + 1;
  }
}

// ---- per-cell overrides ----------------------------------------------------

template <typename V>
auto FindByCol(V& v, int col) {
  auto it = std::lower_bound(v.begin(), v.end(), col, [](const auto& e, int c) { return e.col < c; });
  return (it != v.end() && it->col == col) ? it : v.end();
}

const CellProp* FindProp(const RowData& row, int col) {
  if (!row.extra) return nullptr;
  auto it = FindByCol(row.extra->props, col);
  return it == row.extra->props.end() ? nullptr : &*it;
}

const CellList* FindList(const RowData& row, int col) {
  if (!row.extra) return nullptr;
  auto it = FindByCol(row.extra->lists, col);
  return it == row.extra->lists.end() ? nullptr : &*it;
}

CellProp& PropFor(RowData& row, int col) {
  if (!row.extra) row.extra = std::make_unique<RowExtra>();
  auto& v = row.extra->props;
  auto it = std::lower_bound(v.begin(), v.end(), col, [](const CellProp& e, int c) { return e.col < c; });
  if (it == v.end() || it->col != col) {
    CellProp p;
    p.col = static_cast<std::uint16_t>(col);
    it = v.insert(it, p);
  }
  return *it;
}

void TidyRow(RowData& row) {
  if (row.extra && row.extra->Empty()) row.extra.reset();
}

// Clears `flag` of cell `col`; returns whether it was set.
bool ClearPropFlag(RowData& row, int col, std::uint8_t flag) {
  if (!row.extra) return false;
  auto& v = row.extra->props;
  auto it = FindByCol(v, col);
  if (it == v.end() || !(it->flags & flag)) return false;
  it->flags &= static_cast<std::uint8_t>(~flag);
  if (it->flags == 0) v.erase(it);
  TidyRow(row);
  return true;
}

}  // namespace sheet_detail

using namespace sheet_detail;

struct Sheet::Impl {
  int maxRows = 2;
  int maxCols = 0;
  std::vector<ColumnInfo> cols;  // maxCols + 1
  std::vector<RowData> rows;         // maxRows + 1

  explicit Impl(int maxColumns) : maxCols(maxColumns), cols(std::size_t(maxColumns) + 1), rows(3) {}
  Impl() = default;

  std::uint32_t Width() const { return static_cast<std::uint32_t>(maxCols) + 1; }
  bool RowInside(int r) const { return r >= 0 && r <= maxRows; }
  bool ColInside(int c) const { return c >= 0 && c <= maxCols; }
  bool Inside(int r, int c) const { return RowInside(r) && ColInside(c); }

  // ---- effective values (inside the grid only)
  std::string_view TextAt(int r, int c) const { return PackedText(rows[std::size_t(r)].text, c); }
  bool LockAt(int r, int c) const {
    const CellProp* p = FindProp(rows[std::size_t(r)], c);
    return (p && (p->flags & kHasLock)) ? p->lock != 0 : cols[std::size_t(c)].lock;
  }
  Colour ColourAt(int r, int c) const {
    const CellProp* p = FindProp(rows[std::size_t(r)], c);
    return (p && (p->flags & kHasColour)) ? p->colour : cols[std::size_t(c)].colour;
  }
  const std::string& ListAt(int r, int c) const {
    const CellList* l = FindList(rows[std::size_t(r)], c);
    return l ? l->list : cols[std::size_t(c)].list;
  }
  int IndexAt(int r, int c) const {
    const std::string& list = ListAt(r, c);
    if (list.empty()) return -1;
    const CellProp* p = FindProp(rows[std::size_t(r)], c);
    if (p && (p->flags & kHasIndex)) return p->index;
    return FindItem(list, TextAt(r, c));
  }

  // Records the selected item `want` of a list cell whose text gives `derived`.
  void StoreIndex(RowData& row, int c, int want, int derived) {
    if (want == derived) {
      ClearPropFlag(row, c, kHasIndex);
    } else {
      CellProp& p = PropFor(row, c);
      p.flags |= kHasIndex;
      p.index = want;
    }
  }

  std::size_t Hint(int r) const { return r > 0 ? rows[std::size_t(r) - 1].text.size() : 0; }

  // ---- one cell (inside the grid); each returns whether the cell changed
  bool PutText(int r, int c, std::string_view s) {
    RowData& row = rows[std::size_t(r)];
    auto at = reinterpret_cast<std::uintptr_t>(s.data());
    auto b = reinterpret_cast<std::uintptr_t>(row.text.data());
    if (!s.empty() && !row.text.empty() && at >= b && at < b + row.text.size()) {
      std::string copy(s);  // the text comes from this very row
      return PutText(r, c, copy);
    }
    const std::string& list = ListAt(r, c);
    if (list.empty()) return SetPackedText(row.text, c, s, Width(), Hint(r));
    int old = IndexAt(r, c);
    int want = (old >= 0 && ItemAt(list, old) == s) ? old : FindItem(list, s);
    bool changed = SetPackedText(row.text, c, s, Width(), Hint(r));
    StoreIndex(row, c, want, FindItem(list, s));
    return changed;
  }

  bool PutLock(int r, int c, bool v) {
    if (LockAt(r, c) == v) return false;
    RowData& row = rows[std::size_t(r)];
    if (v == cols[std::size_t(c)].lock) {
      ClearPropFlag(row, c, kHasLock);
    } else {
      CellProp& p = PropFor(row, c);
      p.flags |= kHasLock;
      p.lock = v ? 1 : 0;
    }
    return true;
  }

  bool PutColour(int r, int c, Colour v) {
    if (ColourAt(r, c) == v) return false;
    RowData& row = rows[std::size_t(r)];
    if (v == cols[std::size_t(c)].colour) {
      ClearPropFlag(row, c, kHasColour);
    } else {
      CellProp& p = PropFor(row, c);
      p.flags |= kHasColour;
      p.colour = v;
    }
    return true;
  }

  bool PutList(int r, int c, const std::string& list) {
    RowData& row = rows[std::size_t(r)];
    bool changed = ClearPropFlag(row, c, kHasIndex);
    if (ListAt(r, c) == list) return changed;
    bool isDefault = list == cols[std::size_t(c)].list;
    if (!row.extra) row.extra = std::make_unique<RowExtra>();
    auto& v = row.extra->lists;
    auto it = std::lower_bound(v.begin(), v.end(), c, [](const CellList& e, int col) { return e.col < col; });
    bool found = it != v.end() && it->col == c;
    if (isDefault) {
      if (found) v.erase(it);
    } else if (found) {
      it->list = list;
    } else {
      v.insert(it, CellList{static_cast<std::uint16_t>(c), list});
    }
    TidyRow(row);
    return true;
  }

  bool PutIndex(int r, int c, int index) {
    const std::string& list = ListAt(r, c);
    if (list.empty() || index < -1 || index >= ItemCount(list)) return false;
    RowData& row = rows[std::size_t(r)];
    int before = IndexAt(r, c);
    std::string_view item = index < 0 ? std::string_view() : ItemAt(list, index);
    bool changed = SetPackedText(row.text, c, item, Width(), Hint(r));  // the list is not in the row's texts
    StoreIndex(row, c, index, FindItem(list, item));
    return changed || before != index;
  }

  // ---- whole columns (defaults: every row, rows added later included)
  void ColumnLock(int c, bool v) {
    cols[std::size_t(c)].lock = v;
    for (RowData& row : rows)
      if (row.extra) ClearPropFlag(row, c, kHasLock);
  }
  void ColumnColour(int c, Colour v) {
    cols[std::size_t(c)].colour = v;
    for (RowData& row : rows)
      if (row.extra) ClearPropFlag(row, c, kHasColour);
  }
  void ColumnList(int c, const std::string& list) {
    cols[std::size_t(c)].list = list;
    for (RowData& row : rows) {
      if (!row.extra) continue;
      ClearPropFlag(row, c, kHasIndex);
      if (!row.extra) continue;
      auto& v = row.extra->lists;
      auto it = FindByCol(v, c);
      if (it != v.end()) v.erase(it);
      TidyRow(row);
    }
  }
  // Every row's cell of the column (no column default for these).
  void ColumnText(int c, std::string_view s) {
    for (int r = 0; r <= maxRows; ++r) PutText(r, c, s);
  }
  void ColumnIndex(int c, int index) {
    for (int r = 0; r <= maxRows; ++r) PutIndex(r, c, index);
  }

  // ---- shape
  void Resize(int newMaxRows) {
    rows.resize(std::size_t(newMaxRows) + 1);
    if (rows.capacity() > 2 * rows.size() + 1024) rows.shrink_to_fit();
    maxRows = newMaxRows;
  }

  void InsertRows(int at, int count) {
    std::size_t old = rows.size();
    rows.resize(old + std::size_t(count));
    std::move_backward(rows.begin() + at, rows.begin() + std::ptrdiff_t(old), rows.end());
    for (int i = at; i < at + count; ++i) rows[std::size_t(i)] = RowData{};
    maxRows += count;
  }

  void DeleteRows(int at, int count) {
    rows.erase(rows.begin() + at, rows.begin() + at + count);
    maxRows -= count;
  }

  void SetWidth(int newMaxCols) {
    if (newMaxCols < maxCols) {
      auto width = static_cast<std::uint32_t>(newMaxCols) + 1;
      for (RowData& row : rows) {
        TruncatePacked(row.text, width);
        if (!row.extra) continue;
        auto& p = row.extra->props;
        p.erase(std::find_if(p.begin(), p.end(), [&](const CellProp& e) { return e.col > newMaxCols; }), p.end());
        auto& l = row.extra->lists;
        l.erase(std::find_if(l.begin(), l.end(), [&](const CellList& e) { return e.col > newMaxCols; }), l.end());
        TidyRow(row);
      }
    }
    cols.resize(std::size_t(newMaxCols) + 1);
    maxCols = newMaxCols;
  }

  // ---- the file (below)
  bool Save(const std::function<bool(const char*, std::size_t)>& sink, std::string& error) const;
  static bool Load(std::istream& in, std::uint64_t size, Impl& out, std::string& error);
};

// ============================================================================
// Sheet
// ============================================================================

Sheet::Sheet(std::string name, int maxCols)
    : Control(std::move(name)), impl_(std::make_unique<Impl>(std::clamp(maxCols, 0, kMaxColLimit))) {}

Sheet::~Sheet() = default;

template <typename F>
void Sheet::Send(F&& f) {
  if (observers_.empty()) return;
  if (observers_.size() == 1) {
    f(*observers_.front());
    return;
  }
  std::vector<SheetObserver*> copy = observers_;  // an observer may remove itself
  for (SheetObserver* o : copy) f(*o);
}

void Sheet::SendCellsChanged(int row1, int col1, int row2, int col2) {
  if (!redraw_) return;
  Send([&](SheetObserver& o) { o.CellsChanged(row1, col1, row2, col2); });
}

void Sheet::AddObserver(SheetObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void Sheet::RemoveObserver(SheetObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// ---- size ---------------------------------------------------------------------

int Sheet::MaxRows() const { return impl_->maxRows; }
int Sheet::MaxCols() const { return impl_->maxCols; }

void Sheet::SetMaxRows(int rows) {
  rows = std::clamp(rows, kNumberRow, kMaxRowLimit);
  if (rows == impl_->maxRows) return;
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_->Resize(rows);
  Send([](SheetObserver& o) { o.AfterReset(); });
}

void Sheet::SetMaxCols(int cols) {
  cols = std::clamp(cols, 0, kMaxColLimit);
  if (cols == impl_->maxCols) return;
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_->SetWidth(cols);
  Send([](SheetObserver& o) { o.AfterReset(); });
}

void Sheet::InsertRows(int row, int count) {
  Impl& d = *impl_;
  if (row < 1 || row > d.maxRows + 1 || count <= 0) return;
  count = std::min(count, kMaxRowLimit - d.maxRows);
  if (count <= 0) return;
  Send([&](SheetObserver& o) { o.BeforeInsertRows(row, count); });
  d.InsertRows(row, count);
  Send([](SheetObserver& o) { o.AfterInsertRows(); });
}

void Sheet::DeleteRows(int row, int count) {
  Impl& d = *impl_;
  if (row < 1 || row > d.maxRows || count <= 0) return;
  // Clamped to the last row, and the sheet keeps its three heading rows' worth.
  count = std::min({count, d.maxRows - row + 1, d.maxRows - kNumberRow});
  if (count <= 0) return;
  Send([&](SheetObserver& o) { o.BeforeRemoveRows(row, count); });
  d.DeleteRows(row, count);
  Send([](SheetObserver& o) { o.AfterRemoveRows(); });
}

void Sheet::ClearDataRows() {
  if (impl_->maxRows == kNumberRow) return;
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_->Resize(kNumberRow);
  Send([](SheetObserver& o) { o.AfterReset(); });
}

// ---- direct cell access -------------------------------------------------------

std::string Sheet::Text(int row, int col) const { return std::string(TextView(row, col)); }

std::string_view Sheet::TextView(int row, int col) const {
  return impl_->Inside(row, col) ? impl_->TextAt(row, col) : std::string_view();
}

void Sheet::SetText(int row, int col, std::string_view text) {
  if (impl_->Inside(row, col) && impl_->PutText(row, col, text)) SendCellsChanged(row, col, row, col);
}

bool Sheet::Lock(int row, int col) const { return impl_->Inside(row, col) && impl_->LockAt(row, col); }

void Sheet::SetLock(int row, int col, bool locked) {
  if (impl_->Inside(row, col) && impl_->PutLock(row, col, locked)) SendCellsChanged(row, col, row, col);
}

Colour Sheet::BackColor(int row, int col) const {
  return impl_->Inside(row, col) ? impl_->ColourAt(row, col) : kDefaultColour;
}

void Sheet::SetBackColor(int row, int col, Colour colour) {
  if (impl_->Inside(row, col) && impl_->PutColour(row, col, colour)) SendCellsChanged(row, col, row, col);
}

const std::string& Sheet::ComboList(int row, int col) const {
  return impl_->Inside(row, col) ? impl_->ListAt(row, col) : kEmpty;
}

void Sheet::SetComboList(int row, int col, std::string_view list) {
  if (!impl_->Inside(row, col)) return;
  std::string copy(list);
  if (impl_->PutList(row, col, copy)) SendCellsChanged(row, col, row, col);
}

int Sheet::ComboIndex(int row, int col) const { return impl_->Inside(row, col) ? impl_->IndexAt(row, col) : -1; }

void Sheet::SetComboIndex(int row, int col, int index) {
  if (impl_->Inside(row, col) && impl_->PutIndex(row, col, index)) SendCellsChanged(row, col, row, col);
}

bool Sheet::IsComboCell(int row, int col) const { return !ComboList(row, col).empty(); }

std::vector<std::string> Sheet::ComboItems(int row, int col) const {
  const std::string& list = ComboList(row, col);
  if (list.empty()) return {};
  return Split(list, '\t');
}

// ---- whole-column defaults ------------------------------------------------------
// col == kAll applies to every column.

void Sheet::SetColumnLock(int col, bool locked) {
  Impl& d = *impl_;
  if (col == kAll) {
    for (int c = 0; c <= d.maxCols; ++c) d.ColumnLock(c, locked);
    SendCellsChanged(0, 0, d.maxRows, d.maxCols);
  } else if (d.ColInside(col)) {
    d.ColumnLock(col, locked);
    SendCellsChanged(0, col, d.maxRows, col);
  }
}

void Sheet::SetColumnBackColor(int col, Colour colour) {
  Impl& d = *impl_;
  if (col == kAll) {
    for (int c = 0; c <= d.maxCols; ++c) d.ColumnColour(c, colour);
    SendCellsChanged(0, 0, d.maxRows, d.maxCols);
  } else if (d.ColInside(col)) {
    d.ColumnColour(col, colour);
    SendCellsChanged(0, col, d.maxRows, col);
  }
}

void Sheet::SetColumnComboList(int col, std::string_view list) {
  Impl& d = *impl_;
  std::string copy(list);
  if (col == kAll) {
    for (int c = 0; c <= d.maxCols; ++c) d.ColumnList(c, copy);
    SendCellsChanged(0, 0, d.maxRows, d.maxCols);
  } else if (d.ColInside(col)) {
    d.ColumnList(col, copy);
    SendCellsChanged(0, col, d.maxRows, col);
  }
}

bool Sheet::ColumnLock(int col) const { return impl_->ColInside(col) && impl_->cols[std::size_t(col)].lock; }

Colour Sheet::ColumnBackColor(int col) const {
  return impl_->ColInside(col) ? impl_->cols[std::size_t(col)].colour : kDefaultColour;
}

const std::string& Sheet::ColumnComboList(int col) const {
  return impl_->ColInside(col) ? impl_->cols[std::size_t(col)].list : kEmpty;
}

bool Sheet::ColHidden(int col) const { return impl_->ColInside(col) && impl_->cols[std::size_t(col)].hidden; }

void Sheet::SetColHidden(int col, bool hidden) {
  Impl& d = *impl_;
  if (col != kAll && !d.ColInside(col)) return;
  bool changed = false;
  for (int c = (col == kAll ? 0 : col); c <= (col == kAll ? d.maxCols : col); ++c) {
    if (d.cols[std::size_t(c)].hidden == hidden) continue;
    d.cols[std::size_t(c)].hidden = hidden;
    changed = true;
  }
  if (changed) Send([](SheetObserver& o) { o.ColumnsChanged(); });
}

double Sheet::ColWidth(int col) const {
  return impl_->ColInside(col) ? impl_->cols[std::size_t(col)].width : kDefaultWidth;
}

void Sheet::SetColWidth(int col, double width) {
  Impl& d = *impl_;
  if (!std::isfinite(width) || width < 0 || width > kMaxWidth) return;
  if (col != kAll && !d.ColInside(col)) return;
  bool changed = false;
  for (int c = (col == kAll ? 0 : col); c <= (col == kAll ? d.maxCols : col); ++c) {
    if (d.cols[std::size_t(c)].width == width) continue;
    d.cols[std::size_t(c)].width = width;
    changed = true;
  }
  if (changed) Send([](SheetObserver& o) { o.ColumnsChanged(); });
}

// ---- addressed-cell access --------------------------------------------------------

void Sheet::SetRow(int row) { row_ = row; }
void Sheet::SetCol(int col) { col_ = col; }

template <typename CellFn, typename ColumnFn>
void Sheet::SetAddressed(CellFn&& cell, ColumnFn&& column) {
  Impl& d = *impl_;
  if (row_ == kAll && col_ == kAll) {
    for (int c = 0; c <= d.maxCols; ++c) column(c);
    SendCellsChanged(0, 0, d.maxRows, d.maxCols);
  } else if (row_ == kAll) {
    if (!d.ColInside(col_)) return;
    column(col_);
    SendCellsChanged(0, col_, d.maxRows, col_);
  } else if (col_ == kAll) {
    if (!d.RowInside(row_)) return;
    bool changed = false;
    for (int c = 0; c <= d.maxCols; ++c) changed |= cell(row_, c);
    if (changed) SendCellsChanged(row_, 0, row_, d.maxCols);
  } else if (d.Inside(row_, col_)) {
    if (cell(row_, col_)) SendCellsChanged(row_, col_, row_, col_);
  }
}

void Sheet::SetText(std::string_view text) {
  if (row_ != kAll && col_ != kAll) {
    SetText(row_, col_, text);
    return;
  }
  Impl& d = *impl_;
  std::string copy(text);  // one text for many cells: it must not live in them
  SetAddressed([&](int r, int c) { return d.PutText(r, c, copy); }, [&](int c) { d.ColumnText(c, copy); });
}

void Sheet::SetLock(bool locked) {
  Impl& d = *impl_;
  SetAddressed([&](int r, int c) { return d.PutLock(r, c, locked); }, [&](int c) { d.ColumnLock(c, locked); });
}

void Sheet::SetBackColor(Colour colour) {
  Impl& d = *impl_;
  SetAddressed([&](int r, int c) { return d.PutColour(r, c, colour); },
               [&](int c) { d.ColumnColour(c, colour); });
}

void Sheet::SetComboList(std::string_view list) {
  Impl& d = *impl_;
  std::string copy(list);
  SetAddressed([&](int r, int c) { return d.PutList(r, c, copy); }, [&](int c) { d.ColumnList(c, copy); });
}

void Sheet::SetComboIndex(int index) {
  Impl& d = *impl_;
  SetAddressed([&](int r, int c) { return d.PutIndex(r, c, index); }, [&](int c) { d.ColumnIndex(c, index); });
}

// ---- the user's current cell --------------------------------------------------------

void Sheet::SetActiveCell(int row, int col) {
  if (!impl_->Inside(row, col)) return;
  if (row == activeRow_ && col == activeCol_) return;
  activeRow_ = row;
  activeCol_ = col;
  Notify();
}

// ---- redraw ---------------------------------------------------------------------------

void Sheet::SetRedraw(bool on) {
  if (redraw_ == on) return;
  redraw_ = on;
  if (on) SendCellsChanged(0, 0, impl_->maxRows, impl_->maxCols);
}

// ---- the user's actions -----------------------------------------------------------------

bool Sheet::UserEdit(int row, int col, std::string_view text) {
  if (!impl_->Inside(row, col)) return false;
  SetActiveCell(row, col);
  if (impl_->LockAt(row, col)) return false;
  SetText(row, col, text);
  Change.Raise(col, row);
  return true;
}

bool Sheet::UserPickItem(int row, int col, int index) {
  if (!impl_->Inside(row, col)) return false;
  SetActiveCell(row, col);
  if (impl_->LockAt(row, col)) return false;
  const std::string& list = impl_->ListAt(row, col);
  if (list.empty() || index < 0 || index >= ItemCount(list)) return false;
  SetComboIndex(row, col, index);
  ComboSelChange.Raise(col, row);
  Change.Raise(col, row);
  return true;
}

void Sheet::UserClick(int row, int col) {
  if (!impl_->Inside(row, col)) return;
  SetActiveCell(row, col);
  Click.Raise(col, row);
}

// Resting the pointer on a cell does not make it the active cell.
bool Sheet::UserFetchTip(int row, int col, std::string& tipText) {
  tipText.clear();
  if (!impl_->Inside(row, col)) return false;
  int multiLine = 0;
  long tipWidth = 0;
  std::string text;
  bool showTip = false;
  TextTipFetch.Raise(col, row, multiLine, tipWidth, text, showTip);
  if (showTip) tipText = std::move(text);
  return showTip;
}

// ============================================================================
// The file (docs/grid-file-format.md)
// ============================================================================

namespace sheet_detail {

constexpr char kMagic[8] = {'K', 'E', 'P', 'S', 'H', 'E', 'E', 'T'};
constexpr std::uint32_t kVersion = 1;

enum : std::uint8_t { kColLock = 1, kColHidden = 2 };
enum : std::uint8_t {
  kRecLockSet = 0x01,
  kRecLockOn = 0x02,
  kRecColour = 0x04,
  kRecIndex = 0x08,
  kRecList = 0x10,
  kRecKnown = 0x1F
};

// CRC-32 (the polynomial of zlib, PNG and Ethernet), eight bytes at a time.
struct Crc32 {
  static constexpr std::array<std::array<std::uint32_t, 256>, 8> kTable = [] {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i)
      for (int s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
  }();

  std::uint32_t state = 0xFFFFFFFFu;

  void Update(const char* data, std::size_t n) {
    auto p = reinterpret_cast<const unsigned char*>(data);
    std::uint32_t c = state;
    while (n >= 8) {
      std::uint32_t lo = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                              std::uint32_t(p[3]) << 24);
      c = kTable[7][lo & 0xFF] ^ kTable[6][(lo >> 8) & 0xFF] ^ kTable[5][(lo >> 16) & 0xFF] ^
          kTable[4][lo >> 24] ^ kTable[3][p[4]] ^ kTable[2][p[5]] ^ kTable[1][p[6]] ^ kTable[0][p[7]];
      p += 8;
      n -= 8;
    }
    while (n--) c = kTable[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    state = c;
  }
  std::uint32_t Value() const { return state ^ 0xFFFFFFFFu; }
};

// Little-endian output through a buffer, with a running CRC.
class Writer {
 public:
  explicit Writer(const std::function<bool(const char*, std::size_t)>& sink) : sink_(sink) { buf_.reserve(kBuf); }

  void Bytes(const char* p, std::size_t n) {
    crc_.Update(p, n);
    Raw(p, n);
  }
  void U8(std::uint8_t v) { Bytes(reinterpret_cast<const char*>(&v), 1); }
  void U16(std::uint16_t v) {
    char b[2] = {char(v & 0xFF), char(v >> 8)};
    Bytes(b, 2);
  }
  void U32(std::uint32_t v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    Bytes(b, 4);
  }
  void U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v));
    U32(static_cast<std::uint32_t>(v >> 32));
  }
  void Str(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  // Host-order 32-bit words, written little-endian.
  void Words(const char* p, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
      Bytes(p, 4 * count);
    } else {
      for (std::size_t i = 0; i < count; ++i) U32(LoadU32(p + 4 * i));
    }
  }
  bool Finish() {
    std::uint32_t v = crc_.Value();
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    Raw(b, 4);
    Flush();
    return ok_;
  }

 private:
  static constexpr std::size_t kBuf = 1 << 20;
  void Raw(const char* p, std::size_t n) {
    if (buf_.size() + n > kBuf) Flush();
    if (n >= kBuf) {
      if (ok_) ok_ = sink_(p, n);
      return;
    }
    buf_.insert(buf_.end(), p, p + n);
  }
  void Flush() {
    if (ok_ && !buf_.empty()) ok_ = sink_(buf_.data(), buf_.size());
    buf_.clear();
  }

  const std::function<bool(const char*, std::size_t)>& sink_;
  std::vector<char> buf_;
  Crc32 crc_;
  bool ok_ = true;
};

// Little-endian input from a stream of known length, through a buffer, with a
// running CRC. Every length is checked against the bytes that remain before
// anything is allocated for it.
class Reader {
 public:
  Reader(std::istream& in, std::uint64_t size) : in_(in), remaining_(size) {}

  std::uint64_t Remaining() const { return remaining_; }
  std::uint64_t Offset() const { return offset_; }
  const std::string& Error() const { return error_; }

  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }
  // Checks that `n` more bytes are there.
  bool Need(std::uint64_t n, std::string_view what) {
    if (n <= remaining_) return true;
    return Fail(fmt::format("the file is cut short: {} needs {} bytes at offset {}, but only {} are left", what,
                            n, offset_, remaining_));
  }

  bool Bytes(char* dst, std::size_t n, std::string_view what, bool crc = true) {
    if (!Need(n, what)) return false;
    while (n > 0) {
      if (pos_ == len_ && !Fill()) return Fail(fmt::format("the file could not be read at offset {}", offset_));
      std::size_t k = std::min(n, len_ - pos_);
      std::memcpy(dst, buf_.data() + pos_, k);
      if (crc) crc_.Update(dst, k);
      pos_ += k;
      dst += k;
      n -= k;
      offset_ += k;
      remaining_ -= k;
    }
    return true;
  }
  bool U8(std::uint8_t& v, std::string_view what) { return Bytes(reinterpret_cast<char*>(&v), 1, what); }
  bool U16(std::uint16_t& v, std::string_view what) {
    unsigned char b[2];
    if (!Bytes(reinterpret_cast<char*>(b), 2, what)) return false;
    v = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    return true;
  }
  bool U32(std::uint32_t& v, std::string_view what, bool crc = true) {
    unsigned char b[4];
    if (!Bytes(reinterpret_cast<char*>(b), 4, what, crc)) return false;
    v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
  }
  bool U64(std::uint64_t& v, std::string_view what) {
    std::uint32_t lo, hi;
    if (!U32(lo, what) || !U32(hi, what)) return false;
    v = std::uint64_t(hi) << 32 | lo;
    return true;
  }
  // Little-endian 32-bit words into host order.
  bool Words(char* dst, std::size_t count, std::string_view what) {
    if (count > remaining_ / 4) return Need(std::uint64_t(count) * 4, what);
    if (!Bytes(dst, 4 * count, what)) return false;
    if constexpr (std::endian::native != std::endian::little) {
      for (std::size_t i = 0; i < count; ++i) {
        auto b = reinterpret_cast<unsigned char*>(dst + 4 * i);
        StoreU32(dst + 4 * i, std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                  std::uint32_t(b[3]) << 24);
      }
    }
    return true;
  }
  bool Str(std::string& s, std::string_view what) {
    std::uint32_t n;
    if (!U32(n, what) || !Need(n, what)) return false;
    s.resize(n);
    return Bytes(s.data(), n, what);
  }
  std::uint32_t Crc() const { return crc_.Value(); }

 private:
  bool Fill() {
    if (buf_.empty()) {
      std::uint64_t size = std::min<std::uint64_t>(1 << 20, std::max<std::uint64_t>(remaining_, 1));
      buf_.resize(static_cast<std::size_t>(size));
    }
    in_.read(buf_.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(buf_.size(), remaining_)));
    len_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    return len_ > 0;
  }

  std::istream& in_;
  std::vector<char> buf_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  std::uint64_t remaining_;
  std::uint64_t offset_ = 0;
  Crc32 crc_;
  std::string error_;
};

// A stream buffer over bytes in memory (for streams that cannot tell their length).
class MemoryBuf : public std::streambuf {
 public:
  explicit MemoryBuf(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

}  // namespace sheet_detail

bool Sheet::Impl::Save(const std::function<bool(const char*, std::size_t)>& sink, std::string& error) const {
  Writer w(sink);
  w.Bytes(kMagic, sizeof kMagic);
  w.U32(kVersion);
  w.U32(static_cast<std::uint32_t>(maxRows));
  w.U32(static_cast<std::uint32_t>(maxCols));
  for (const ColumnInfo& c : cols) {
    w.U8(static_cast<std::uint8_t>((c.lock ? kColLock : 0) | (c.hidden ? kColHidden : 0)));
    w.U32(c.colour);
    w.U64(std::bit_cast<std::uint64_t>(c.width));
    w.Str(c.list);
  }
  std::uint32_t records = 0;
  for (const RowData& row : rows) {
    // Trailing empty cells are left out.
    std::uint32_t n = CellCount(row.text);
    std::uint32_t total = TextBytes(row.text);
    while (n > 0 && (n == 1 ? 0 : EndOf(row.text, n - 2)) == total) --n;
    w.U32(n);
    w.U32(total);
    if (n > 0) {
      w.Words(row.text.data() + 4, n);
      w.Bytes(row.text.data() + 4 + 4 * std::size_t(CellCount(row.text)), total);
    }
    if (row.extra) {
      // Cells with a property override, a list override, or both.
      const auto& p = row.extra->props;
      const auto& l = row.extra->lists;
      std::size_t i = 0, j = 0;
      while (i < p.size() || j < l.size()) {
        int pc = i < p.size() ? p[i].col : INT32_MAX;
        int lc = j < l.size() ? l[j].col : INT32_MAX;
        if (pc <= lc) ++i;
        if (lc <= pc) ++j;
        ++records;
      }
    }
  }
  w.U32(records);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const RowData& row = rows[r];
    if (!row.extra) continue;
    const auto& p = row.extra->props;
    const auto& l = row.extra->lists;
    std::size_t i = 0, j = 0;
    while (i < p.size() || j < l.size()) {
      int pc = i < p.size() ? p[i].col : INT32_MAX;
      int lc = j < l.size() ? l[j].col : INT32_MAX;
      int col = std::min(pc, lc);
      const CellProp* prop = pc == col ? &p[i++] : nullptr;
      const CellList* list = lc == col ? &l[j++] : nullptr;
      std::uint8_t flags = 0;
      if (prop && (prop->flags & kHasLock)) flags |= kRecLockSet | (prop->lock ? kRecLockOn : 0);
      if (prop && (prop->flags & kHasColour)) flags |= kRecColour;
      if (prop && (prop->flags & kHasIndex)) flags |= kRecIndex;
      if (list) flags |= kRecList;
      w.U32(static_cast<std::uint32_t>(r));
      w.U16(static_cast<std::uint16_t>(col));
      w.U8(flags);
      if (flags & kRecColour) w.U32(prop->colour);
      if (flags & kRecIndex) w.U32(static_cast<std::uint32_t>(prop->index));
      if (flags & kRecList) w.Str(list->list);
    }
  }
  if (!w.Finish()) {
    error = "the grid could not be written";
    return false;
  }
  return true;
}

bool Sheet::Impl::Load(std::istream& in, std::uint64_t size, Impl& out, std::string& error) {
  Reader rd(in, size);
  auto fail = [&](std::string message) {
    rd.Fail(std::move(message));
    error = rd.Error();
    return false;
  };
  auto failed = [&]() {
    error = rd.Error();
    return false;
  };

  char magic[sizeof kMagic];
  if (size < sizeof kMagic) return fail("not a grid file: it is too short to have the grid file's header");
  if (!rd.Bytes(magic, sizeof magic, "the header")) return failed();
  if (std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return fail("not a grid file: its first bytes are not \"KEPSHEET\"");
  std::uint32_t version, maxRows, maxCols;
  if (!rd.U32(version, "the version")) return failed();
  if (version > kVersion)
    return fail(fmt::format("the grid file is of format version {}, made by a newer program; this program reads "
                            "version {}",
                            version, kVersion));
  if (version != kVersion) return fail(fmt::format("unknown grid file format version {}", version));
  if (!rd.U32(maxRows, "the row count") || !rd.U32(maxCols, "the column count")) return failed();
  if (maxRows < std::uint32_t(kNumberRow) || maxRows > std::uint32_t(kMaxRowLimit))
    return fail(fmt::format("the row count {} is outside 2..{}", maxRows, kMaxRowLimit));
  if (maxCols > std::uint32_t(kMaxColLimit))
    return fail(fmt::format("the column count {} is more than {}", maxCols, kMaxColLimit));
  // Each column takes at least 17 bytes and each row at least 8.
  if (!rd.Need((std::uint64_t(maxCols) + 1) * 17 + (std::uint64_t(maxRows) + 1) * 8, "the columns and rows"))
    return failed();

  out.maxRows = static_cast<int>(maxRows);
  out.maxCols = static_cast<int>(maxCols);
  out.cols.assign(std::size_t(maxCols) + 1, ColumnInfo{});
  for (std::uint32_t c = 0; c <= maxCols; ++c) {
    ColumnInfo& col = out.cols[c];
    std::uint8_t flags;
    std::uint64_t widthBits;
    std::string what = fmt::format("column {}", c);
    if (!rd.U8(flags, what) || !rd.U32(col.colour, what) || !rd.U64(widthBits, what) || !rd.Str(col.list, what))
      return failed();
    if (flags & ~(kColLock | kColHidden)) return fail(fmt::format("column {}: unknown flags {:#x}", c, flags));
    col.lock = flags & kColLock;
    col.hidden = flags & kColHidden;
    col.width = std::bit_cast<double>(widthBits);
    if (!std::isfinite(col.width) || col.width < 0 || col.width > kMaxWidth)
      return fail(fmt::format("column {}: the width is not a number of 0..{}", c, kMaxWidth));
  }

  out.rows.clear();
  out.rows.reserve(std::size_t(maxRows) + 1);
  for (std::uint32_t r = 0; r <= maxRows; ++r) {
    RowData& row = out.rows.emplace_back();
    std::uint32_t n, total;
    std::string what = fmt::format("row {}", r);
    if (!rd.U32(n, what) || !rd.U32(total, what)) return failed();
    if (n > maxCols + 1) return fail(fmt::format("row {}: {} cells in a grid of {} columns", r, n, maxCols + 1));
    if (n == 0 && total != 0) return fail(fmt::format("row {}: {} bytes of text in no cells", r, total));
    if (!rd.Need(4 * std::uint64_t(n) + total, what)) return failed();
    if (n == 0) continue;
    row.text.resize(4 + 4 * std::size_t(n) + total);
    StoreU32(row.text.data(), n);
    if (!rd.Words(row.text.data() + 4, n, what)) return failed();
    std::uint32_t prev = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint32_t end = EndOf(row.text, i);
      if (end < prev || end > total)
        return fail(fmt::format("row {}: the text offsets of the cells are out of order at column {}", r, i));
      prev = end;
    }
    if (prev != total) return fail(fmt::format("row {}: the cells' texts do not add up to {} bytes", r, total));
    if (!rd.Bytes(row.text.data() + 4 + 4 * std::size_t(n), total, what)) return failed();
    if (total == 0) std::vector<char>().swap(row.text);
  }

  std::uint32_t records;
  if (!rd.U32(records, "the count of cell records")) return failed();
  if (!rd.Need(std::uint64_t(records) * 7, "the cell records")) return failed();
  std::int64_t prevKey = -1;
  std::string list;
  for (std::uint32_t k = 0; k < records; ++k) {
    std::uint32_t r;
    std::uint16_t c;
    std::uint8_t flags;
    std::string what = fmt::format("cell record {}", k);
    if (!rd.U32(r, what) || !rd.U16(c, what) || !rd.U8(flags, what)) return failed();
    if (r > maxRows || c > maxCols)
      return fail(fmt::format("cell record {}: cell ({}, {}) is outside the grid", k, r, c));
    std::int64_t key = std::int64_t(r) * (kMaxColLimit + 1) + c;
    if (key <= prevKey) return fail(fmt::format("cell record {}: cell ({}, {}) is out of order", k, r, c));
    prevKey = key;
    if ((flags & ~kRecKnown) || flags == 0 || ((flags & kRecLockOn) && !(flags & kRecLockSet)))
      return fail(fmt::format("cell record {}: unknown flags {:#x}", k, flags));
    Colour colour = 0;
    std::uint32_t index = 0;
    if ((flags & kRecColour) && !rd.U32(colour, what)) return failed();
    if ((flags & kRecIndex) && !rd.U32(index, what)) return failed();
    if ((flags & kRecList) && !rd.Str(list, what)) return failed();

    // Applied through the same setters as edits, so that the stored form is
    // the canonical one (an override equal to its column's default is dropped).
    int row = static_cast<int>(r), col = c;
    if (flags & kRecList) out.PutList(row, col, list);
    if (flags & kRecLockSet) out.PutLock(row, col, flags & kRecLockOn);
    if (flags & kRecColour) out.PutColour(row, col, colour);
    if (flags & kRecIndex) {
      auto want = static_cast<std::int32_t>(index);
      const std::string& effective = out.ListAt(row, col);
      std::string_view text = out.TextAt(row, col);
      if (effective.empty())
        return fail(fmt::format("cell record {}: a selected item on cell ({}, {}), which has no list", k, r, c));
      if (want < -1 || want >= ItemCount(effective))
        return fail(fmt::format("cell record {}: selected item {} of cell ({}, {}) is not in its list", k, want, r, c));
      if ((want >= 0 && ItemAt(effective, want) != text) || (want < 0 && !text.empty()))
        return fail(fmt::format("cell record {}: selected item {} of cell ({}, {}) does not match its text", k,
                                want, r, c));
      out.StoreIndex(out.rows[r], col, want, FindItem(effective, text));
    }
  }

  std::uint32_t computed = rd.Crc(), stored;
  if (!rd.U32(stored, "the checksum", false)) return failed();
  if (stored != computed) return fail("the checksum does not match: the file is damaged");
  if (rd.Remaining() != 0) return fail(fmt::format("{} unexpected bytes after the end of the grid", rd.Remaining()));
  return true;
}

bool Sheet::SaveToStream(std::ostream& out, std::string* error) const {
  std::string why;
  std::function<bool(const char*, std::size_t)> sink = [&](const char* p, std::size_t n) {
    out.write(p, static_cast<std::streamsize>(n));
    return static_cast<bool>(out);
  };
  bool ok = impl_->Save(sink, why);
  if (ok) {
    out.flush();
    if (!out) {
      ok = false;
      why = "the grid could not be written";
    }
  }
  if (!ok && error) *error = why;
  return ok;
}

bool Sheet::SaveToFile(const std::string& path, std::string* error) const {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  // A temporary file beside the target, renamed over it once complete.
  static std::atomic<unsigned> counter{0};
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = fmt::format("{}.tmp{}-{}", path, static_cast<long>(::getpid()), counter++);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(fmt::format("cannot create {}: {}", tmp, std::strerror(errno)));

  int writeErrno = 0;
  std::function<bool(const char*, std::size_t)> sink = [&](const char* p, std::size_t n) {
    while (n > 0) {
      ssize_t k = ::write(fd, p, n);
      if (k < 0) {
        if (errno == EINTR) continue;
        writeErrno = errno;
        return false;
      }
      p += k;
      n -= std::size_t(k);
    }
    return true;
  };
  std::string why;
  bool ok = impl_->Save(sink, why);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    writeErrno = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeErrno = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return fail(fmt::format("cannot write {}: {}", path, writeErrno ? std::strerror(writeErrno) : why));
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(fmt::format("cannot replace {}: {}", path, std::strerror(e)));
  }
  return true;
}

bool Sheet::LoadFromStream(std::istream& in, std::string* error) {
  std::string why;
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (!in) return fail("the grid file could not be read");

  // The length of what is left, so that every count and length in the file
  // can be checked against it; a stream that cannot tell is read whole first.
  std::uint64_t size = 0;
  bool known = false;
  std::streampos start = in.tellg();
  if (start != std::streampos(-1) && in.seekg(0, std::ios::end)) {
    std::streampos end = in.tellg();
    if (end != std::streampos(-1) && in.seekg(start) && end >= start) {
      size = static_cast<std::uint64_t>(end - start);
      known = true;
    }
  }
  auto fresh = std::make_unique<Impl>();
  bool ok;
  if (known) {
    ok = Impl::Load(in, size, *fresh, why);
  } else {
    in.clear();
    std::string bytes;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, std::size_t(in.gcount()));
    if (in.bad()) return fail("the grid file could not be read");
    MemoryBuf buf(bytes);
    std::istream mem(&buf);
    ok = Impl::Load(mem, bytes.size(), *fresh, why);
  }
  if (!ok) return fail(why);

  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_.swap(fresh);
  Send([](SheetObserver& o) { o.AfterReset(); });
  return true;
}

bool Sheet::LoadFromFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = fmt::format("cannot open {}: {}", path, std::strerror(errno));
    return false;
  }
  std::string why;
  if (LoadFromStream(in, &why)) return true;
  if (error) *error = fmt::format("{}: {}", path, why);
  return false;
}

}  // namespace forms

#pragma once
// Sheet::Impl, the storage behind forms::Sheet, and the helpers that work on
// it. Private to src/forms: included only by Sheet.cpp (the grid) and
// SheetFile.cpp (the grid's file).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/RuntimeError.h"
#include "forms/Sheet.h"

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
// own item list is kept once per sheet, however many cells carry it (a
// correction gives every imported row the same short lists), and the cell
// names it by number; the sheet keeps each distinct list it was given, a
// handful in practice. A cell's selected item follows from its text (the
// first item with that exact text) and is stored only where it differs from
// that (duplicate items, or -1 on an empty text that is also an item).
// ============================================================================

namespace sheet_detail {

class Reader;  // the input of a load (SheetFile.cpp)

inline constexpr int kMaxRowLimit = Sheet::kMaxRowLimit;
inline constexpr int kMaxColLimit = 1'000;
inline constexpr std::uint32_t kMaxCellText = Sheet::kMaxCellText;
static_assert(kMaxCellText == 268'435'456, "the message of a text too long for a cell names the limit");
inline constexpr double kDefaultWidth = 8.43;
inline constexpr double kMaxWidth = 10'000.0;
inline constexpr Colour kDefaultColour = colours::White;

struct ColumnInfo {
  bool lock = false;
  bool hidden = false;
  Colour colour = kDefaultColour;
  double width = kDefaultWidth;
  std::string list;
  // Some row may hold a lock, a colour, or a list or stored selection of its
  // own in this column: each is set when a row stores one and cleared when
  // the column's own value is set, which drops them all. Setting a column's
  // lock, colour or list walks the rows only when there can be something to
  // drop, so the cell-lock pass, which sets the fixed columns' locks on
  // every run, costs nothing per row once they are settled.
  bool rowsMayOwnLock = false;
  bool rowsMayOwnColour = false;
  bool rowsMayOwnList = false;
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
  std::uint32_t number = 0;  // the sheet's number of the list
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

inline std::string_view PackedText(const std::vector<char>& t, int col) {
  std::uint32_t n = CellCount(t);
  auto c = static_cast<std::uint32_t>(col);
  if (c >= n) return {};
  std::uint32_t start = c == 0 ? 0 : EndOf(t, c - 1);
  std::uint32_t end = EndOf(t, c);
  return {t.data() + 4 + 4 * n + start, end - start};
}

inline void ReserveFor(std::vector<char>& t, std::size_t needed) {
  if (needed > t.capacity()) t.reserve(needed + needed / 4 + 16);
}

// Sets the text of cell `col`; `width` is the sheet's column count. `s` must
// not point into `t`. A row that gets its first text reserves `hint` bytes
// (the size of the row before it: rows are mostly filled one after another).
// Returns whether the text changed.
inline bool SetPackedText(std::vector<char>& t, int col, std::string_view s, std::uint32_t width,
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
    char* ends = t.data() + 4;
    for (std::size_t i = n; i < newN; ++i) StoreU32(ends + 4 * i, total);
    StoreU32(t.data(), newN);
    n = newN;
  }
  const std::size_t base = 4 + 4 * std::size_t(n);
  std::uint32_t start = c == 0 ? 0 : EndOf(t, c - 1);
  std::uint32_t end = EndOf(t, c);
  std::size_t old = end - start;
  if (old == s.size() && (old == 0 || std::memcmp(t.data() + base + start, s.data(), old) == 0)) return false;
  if (s.size() > kMaxCellText)
    throw RuntimeError(errors::Overflow, "A grid cell cannot hold more than 268,435,456 bytes of text.");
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
  // The ends of this cell and of those after it move by the change in length
  // (walked through a pointer of its own, which the compiler need not read
  // again after each store).
  auto delta = static_cast<std::uint32_t>(s.size() - old);  // modular arithmetic
  char* ends = t.data() + 4;
  for (std::size_t i = c; i < n; ++i) StoreU32(ends + 4 * i, LoadU32(ends + 4 * i) + delta);
  return true;
}

// Drops the cells from `width` on.
inline void TruncatePacked(std::vector<char>& t, std::uint32_t width) {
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

// Walks of an item list from its start on this thread (see ItemListWalks).
inline thread_local std::uint64_t itemListWalks = 0;

inline int ItemCount(std::string_view list) {
  if (list.empty()) return 0;
  ++itemListWalks;
  return static_cast<int>(std::count(list.begin(), list.end(), '\t')) + 1;
}

// Whether a non-empty list has item `index` (0 or more): a walk that stops at
// that item, so choosing an early item of a long list stays cheap.
inline bool HasItem(std::string_view list, int index) {
  ++itemListWalks;
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t tab = list.find('\t', start);
    if (tab == std::string_view::npos) return false;
    start = tab + 1;
  }
  return true;
}

inline std::string_view ItemAt(std::string_view list, int index) {
  ++itemListWalks;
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
inline int FindItem(std::string_view list, std::string_view text) {
  if (list.empty()) return -1;
  ++itemListWalks;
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

inline const CellProp* FindProp(const RowData& row, int col) {
  if (!row.extra) return nullptr;
  auto it = FindByCol(row.extra->props, col);
  return it == row.extra->props.end() ? nullptr : &*it;
}

inline const CellList* FindList(const RowData& row, int col) {
  if (!row.extra) return nullptr;
  auto it = FindByCol(row.extra->lists, col);
  return it == row.extra->lists.end() ? nullptr : &*it;
}

inline CellProp& PropFor(RowData& row, int col) {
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

// Whether a cell of the chosen columns (`chosen[col]` set) keeps a lock of
// its own.
inline bool HasLockIn(const RowData& row, const std::vector<char>& chosen) {
  if (!row.extra) return false;
  for (const CellProp& p : row.extra->props)
    if ((p.flags & kHasLock) && chosen[p.col]) return true;
  return false;
}

inline void TidyRow(RowData& row) {
  if (row.extra && row.extra->Empty()) row.extra.reset();
}

// Clears `flag` of cell `col`; returns whether it was set.
inline bool ClearPropFlag(RowData& row, int col, std::uint8_t flag) {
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
  // The cells' own item lists, each distinct list once, numbered in the order
  // they came (a deque, so that the lists never move and the index can view
  // them).
  std::deque<std::string> cellLists;
  std::unordered_map<std::string_view, std::uint32_t> cellListNumbers;
  // Sheet::ListsVersion: taken from one count for every content, so that
  // content that replaces another never has the number the other had.
  std::uint64_t listsVersion = NextListsVersion();

  static std::uint64_t NextListsVersion() {
    static std::uint64_t last = 0;
    return ++last;
  }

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
    return l ? cellLists[l->number] : cols[std::size_t(c)].list;
  }
  // The number of a cell list, kept from now on if new.
  std::uint32_t CellListNumber(const std::string& list) {
    if (auto it = cellListNumbers.find(list); it != cellListNumbers.end()) return it->second;
    const auto number = static_cast<std::uint32_t>(cellLists.size());
    cellLists.push_back(list);
    cellListNumbers.emplace(cellLists.back(), number);
    return number;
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
      cols[std::size_t(c)].rowsMayOwnList = true;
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
    // Without a selection stored apart the selection follows from the text,
    // so the cell's item list is not read at all: writing a column whose list
    // holds every challan serial costs no more than writing a plain cell.
    const CellProp* p = FindProp(row, c);
    if (!p || !(p->flags & kHasIndex)) return SetPackedText(row.text, c, s, Width(), Hint(r));
    // A selection stored apart (a later duplicate item, or none on a text
    // that is also an item) stays while it still names this very text and
    // the text alone would name another.
    const std::string& list = ListAt(r, c);
    const int stored = p->index;
    const bool names = stored < 0 ? s.empty() : ItemAt(list, stored) == s;
    const bool keep = names && FindItem(list, s) != stored;
    bool changed = SetPackedText(row.text, c, s, Width(), Hint(r));
    if (!keep) ClearPropFlag(row, c, kHasIndex);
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
      cols[std::size_t(c)].rowsMayOwnLock = true;
    }
    return true;
  }

  // Sets the locks of the chosen cells of row r (`chosen[col]` set, one entry
  // per column) as PutLock on each would. `odd` lists, in order, the chosen
  // columns whose own lock is not `v`: a cell of one of them keeps an
  // override, every other chosen cell drops its own. `scratch` is reused from
  // row to row. Returns whether a cell changed.
  bool PutLocks(int r, const std::vector<char>& chosen, bool v, const std::vector<int>& odd,
                std::vector<CellProp>& scratch) {
    RowData& row = rows[std::size_t(r)];
    if (odd.empty() && !HasLockIn(row, chosen)) return false;  // every cell already takes its column's
    const std::vector<CellProp> none;
    const std::vector<CellProp>& old = row.extra ? row.extra->props : none;
    scratch.clear();
    bool changed = false;
    auto nextOdd = odd.begin();
    // The odd columns before `col` that had no override: each now gets one.
    auto addOddBefore = [&](int col) {
      for (; nextOdd != odd.end() && *nextOdd < col; ++nextOdd) {
        CellProp p;
        p.col = static_cast<std::uint16_t>(*nextOdd);
        p.flags = kHasLock;
        p.lock = v ? 1 : 0;
        scratch.push_back(p);
        changed = true;
      }
    };
    for (const CellProp& p : old) {
      addOddBefore(p.col);
      if (!chosen[p.col]) {
        scratch.push_back(p);
        continue;
      }
      const bool was = (p.flags & kHasLock) ? p.lock != 0 : cols[p.col].lock;
      changed |= was != v;
      CellProp q = p;
      if (nextOdd != odd.end() && *nextOdd == p.col) {
        q.flags |= kHasLock;
        q.lock = v ? 1 : 0;
        ++nextOdd;
      } else {
        q.flags &= static_cast<std::uint8_t>(~kHasLock);
      }
      if (q.flags != 0) scratch.push_back(q);
    }
    addOddBefore(std::numeric_limits<int>::max());
    if (!changed) return false;
    if (!row.extra) row.extra = std::make_unique<RowExtra>();
    row.extra->props.assign(scratch.begin(), scratch.end());
    TidyRow(row);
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
      cols[std::size_t(c)].rowsMayOwnColour = true;
    }
    return true;
  }

  bool PutList(int r, int c, const std::string& list) {
    RowData& row = rows[std::size_t(r)];
    bool changed = ClearPropFlag(row, c, kHasIndex);
    if (ListAt(r, c) == list) return changed;
    listsVersion = NextListsVersion();
    bool isDefault = list == cols[std::size_t(c)].list;
    if (!row.extra) row.extra = std::make_unique<RowExtra>();
    auto& v = row.extra->lists;
    auto it = std::lower_bound(v.begin(), v.end(), c, [](const CellList& e, int col) { return e.col < col; });
    bool found = it != v.end() && it->col == c;
    if (isDefault) {
      if (found) v.erase(it);
    } else {
      if (found) it->number = CellListNumber(list);
      else v.insert(it, CellList{static_cast<std::uint16_t>(c), CellListNumber(list)});
      cols[std::size_t(c)].rowsMayOwnList = true;
    }
    TidyRow(row);
    return true;
  }

  bool PutIndex(int r, int c, int index) {
    const std::string& list = ListAt(r, c);
    if (list.empty() || index < -1 || (index >= 0 && !HasItem(list, index))) return false;
    RowData& row = rows[std::size_t(r)];
    std::string_view item = index < 0 ? std::string_view() : ItemAt(list, index);
    // The item's text leads to the item itself or to an equal one before it,
    // so finding it walks no further than the item; the empty text of -1 may
    // walk the whole list, as the chosen item does not follow from it.
    const int derived = FindItem(list, item);
    const CellProp* p = FindProp(row, c);
    const bool hadStored = p && (p->flags & kHasIndex);
    const int stored = hadStored ? p->index : 0;
    bool changed = SetPackedText(row.text, c, item, Width(), Hint(r));  // the list is not in the row's texts
    // Where the text stayed, the selection it had is the one stored apart or
    // else the one that same text gives.
    if (!changed) changed = (hadStored ? stored : derived) != index;
    StoreIndex(row, c, index, derived);
    return changed;
  }

  // ---- whole columns (defaults: every row, rows added later included)
  // Columns c1..c2 take lock `v`, their cells' own locks dropped in one walk
  // over the rows. Returns the first and last row where a cell's own lock
  // that was not `v` was dropped (first > last: none).
  std::pair<int, int> ColumnLocks(int c1, int c2, bool v) {
    bool rowsOwn = false;
    for (int c = c1; c <= c2; ++c) {
      ColumnInfo& col = cols[std::size_t(c)];
      col.lock = v;
      rowsOwn |= col.rowsMayOwnLock;
      col.rowsMayOwnLock = false;
    }
    std::pair<int, int> changed{INT_MAX, INT_MIN};
    if (!rowsOwn) return changed;
    for (RowData& row : rows) {
      if (!row.extra) continue;
      auto& props = row.extra->props;
      for (CellProp& p : props)
        if (p.col >= c1 && p.col <= c2) {
          if ((p.flags & kHasLock) && (p.lock != 0) != v) {
            const int r = static_cast<int>(&row - rows.data());
            changed.first = std::min(changed.first, r);
            changed.second = r;
          }
          p.flags &= static_cast<std::uint8_t>(~kHasLock);
        }
      std::erase_if(props, [](const CellProp& p) { return p.flags == 0; });
      TidyRow(row);
    }
    return changed;
  }
  void ColumnColour(int c, Colour v) {
    ColumnInfo& col = cols[std::size_t(c)];
    col.colour = v;
    if (!col.rowsMayOwnColour) return;
    col.rowsMayOwnColour = false;
    for (RowData& row : rows)
      if (row.extra) ClearPropFlag(row, c, kHasColour);
  }
  void ColumnList(int c, const std::string& list) {
    if (cols[std::size_t(c)].list != list || cols[std::size_t(c)].rowsMayOwnList) listsVersion = NextListsVersion();
    cols[std::size_t(c)].list = list;
    if (!cols[std::size_t(c)].rowsMayOwnList) return;
    cols[std::size_t(c)].rowsMayOwnList = false;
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

  // ---- the file (SheetFile.cpp)
  bool Save(const std::function<bool(const char*, std::size_t)>& sink, std::string& error) const;
  static bool Load(sheet_detail::Reader& in, Impl& out, std::string& error);
};

// Sends a notification to every observer (used by both Sheet.cpp and
// SheetFile.cpp, so it lives here).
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

}  // namespace forms

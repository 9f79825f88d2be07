/*
 * Keeps the grid's cells behind Impl and turns changes into observer calls: a change of shape
 * calls ShapeChanging and brackets the Impl update between Before and After calls, and cell
 * changes are told through SendCellsChanged. A column may carry a search index from each text to
 * the first and last data row holding it; a SetText of one data cell patches a live index, broader
 * changes mark it stale, and FindRows rebuilds it in one pass. Column sums rewrite a result column
 * when a term cell changes. The unaddressed setters act on row_ and col_, where kAll means a whole
 * row, column or sheet.
 */
#include "forms/Sheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "forms/Amount.h"
#include "forms/SheetImpl.h"
#include "forms/Text.h"

namespace forms {

namespace sheet_detail {

// An empty text the list getters return by reference for an address outside the sheet, so it must
// outlive every caller.
const std::string kEmpty;

// The refusal of more rows than a grid holds, in data rows: the rows asked
// for, then the limit.
constexpr const char* kTooManyRows = "A grid cannot have {} data rows: it holds at most {}.";

}  // namespace sheet_detail

std::uint64_t ItemListWalks() { return itemListWalks; }

// The search index of one column: each text to the first and last data row
// that holds it. `stale` is set by every change of the column's texts.
struct Sheet::ColumnIndex {
  // Transparent, like the map's std::equal_to<>, so that find takes a string_view without building
  // a std::string for each search.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, FoundRows, Hash, std::equal_to<>> rows;
  // Starts stale so that the first FindRows builds the index.
  bool stale = true;

  // Row `row` now reads `now` where it read `was`. The row leaves its old
  // text's entry cheaply only when it was that text's one row or lay inside
  // its first and last; otherwise the index is rebuilt on its next search.
  void Moved(int row, std::string_view was, std::string_view now) {
    const auto old = rows.find(was);
    // Example: text A spans rows 5 to 9. Row 7 leaving A keeps the entry 5..9, still a bound on
    // A's rows; row 5 or 9 leaving would need a scan for the new bound, so the index goes stale
    // instead; a sole row 5..5 drops the entry.
    if (old != rows.end()) {
      FoundRows& f = old->second;
      if (f.first == row && f.last == row) {
        rows.erase(old);
      } else if (f.first == row || f.last == row) {
        stale = true;
        return;
      }
    }
    Add(row, row, now);
  }
  // Rows `from` to `to` now read `text` (one row changed, or empty rows
  // added at the end).
  void Add(int from, int to, std::string_view text) {
    // A new text takes the range as given; a known one only widens: entry 5..9 plus 12..12 becomes
    // 5..12.
    const auto [at, added] = rows.try_emplace(std::string(text), FoundRows{from, to});
    if (!added) {
      at->second.first = std::min(at->second.first, from);
      at->second.last = std::max(at->second.last, to);
    }
  }
};

// ============================================================================
// Sheet
// ============================================================================

Sheet::Sheet(std::string name, int maxCols)
    : Control(std::move(name)), impl_(std::make_unique<Impl>(std::clamp(maxCols, 0, kMaxColLimit))) {}

// Defined here, where Impl and ColumnIndex are complete types, as destroying their unique_ptr
// members requires.
Sheet::~Sheet() = default;

void Sheet::TellCellsChanged(int row1, int col1, int row2, int col2) {
  Send([&](SheetObserver& o) { o.CellsChanged(row1, col1, row2, col2); });
}

void Sheet::AddObserver(SheetObserver* observer) {
  // A null or already added observer is ignored, so observers_ holds each one once.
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
  // The limit is checked before the floor below: too many rows throw InvalidPropertyValue, the
  // message counting data rows, rows - kNumberRow, against kMaxDataRows.
  if (rows > kMaxRowLimit)
    throw RuntimeError(errors::InvalidPropertyValue,
                       fmt::format(kTooManyRows, rows - kNumberRow, kMaxDataRows));
  // Too few rows are raised to kNumberRow without error, and an unchanged count sends no observer
  // call.
  rows = std::max(rows, kNumberRow);
  if (rows == impl_->maxRows) return;
  const int was = impl_->maxRows;
  // Order: ShapeChanging, BeforeReset, the Impl change, the index work, then AfterReset, so
  // observers are told before the cells change and after the indexes are settled.
  ShapeChanging();
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_->Resize(rows);
  if (rows > was) {
    // Rows added at the end are empty: each live index takes them under
    // the empty text instead of being rebuilt.
    for (auto& index : indexes_)
      if (index && !index->stale) index->Add(was + 1, rows, {});
  } else {
    // Shrinking may cut rows that an index's bounds name, so every index is marked stale.
    TextsChanged(kAll);
  }
  Send([](SheetObserver& o) { o.AfterReset(); });
}

void Sheet::SetMaxCols(int cols) {
  // Out-of-range counts are clamped to 0..kMaxColLimit, not refused as SetMaxRows refuses too many
  // rows.
  cols = std::clamp(cols, 0, kMaxColLimit);
  if (cols == impl_->maxCols) return;
  ShapeChanging();
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_->SetWidth(cols);
  TextsChanged(kAll);
  Send([](SheetObserver& o) { o.AfterReset(); });
}

void Sheet::InsertRows(int row, int count) {
  Impl& d = *impl_;
  // row may be one past the last row, which appends. count is cut to what kMaxRowLimit leaves: 5
  // rows asked two short of the limit insert 2; a full sheet inserts none and tells no one.
  if (row < 1 || row > d.maxRows + 1 || count <= 0) return;
  count = std::min(count, kMaxRowLimit - d.maxRows);
  if (count <= 0) return;
  ShapeChanging();
  Send([&](SheetObserver& o) { o.BeforeInsertRows(row, count); });
  d.InsertRows(row, count);
  TextsChanged(kAll);
  Send([](SheetObserver& o) { o.AfterInsertRows(); });
}

void Sheet::DeleteRows(int row, int count) {
  Impl& d = *impl_;
  if (row < 1 || row > d.maxRows || count <= 0) return;
  // Clamped to the last row, and the sheet keeps its three heading rows' worth.
  count = std::min({count, d.maxRows - row + 1, d.maxRows - kNumberRow});
  // Example: deleting 5 rows from row 8 of 10 deletes 3, the rows to the end; a sheet already at
  // kNumberRow rows deletes none and tells no observer.
  if (count <= 0) return;
  ShapeChanging();
  Send([&](SheetObserver& o) { o.BeforeRemoveRows(row, count); });
  d.DeleteRows(row, count);
  TextsChanged(kAll);
  Send([](SheetObserver& o) { o.AfterRemoveRows(); });
}

void Sheet::ClearDataRows() {
  if (impl_->maxRows == kNumberRow) return;
  ShapeChanging();
  Send([](SheetObserver& o) { o.BeforeReset(); });
  impl_->Resize(kNumberRow);
  TextsChanged(kAll);
  Send([](SheetObserver& o) { o.AfterReset(); });
}

// ---- direct cell access -------------------------------------------------------

std::string Sheet::Text(int row, int col) const { return std::string(TextView(row, col)); }

std::string_view Sheet::TextView(int row, int col) const {
  return impl_->Inside(row, col) ? impl_->TextAt(row, col) : std::string_view();
}

Sheet::RowTexts Sheet::Texts(int row) const {
  RowTexts texts;
  // The view points into the row's packed buffer: a count at its start read by CellCount, then 4
  // bytes per cell for the text ends, then the texts. Any later change to the row may move the
  // buffer and leave the view dangling.
  if (!impl_->RowInside(row)) return texts;
  const std::vector<char>& t = impl_->rows[std::size_t(row)].text;
  texts.count_ = sheet_detail::CellCount(t);
  if (texts.count_ == 0) return texts;
  texts.ends_ = t.data() + 4;
  texts.texts_ = t.data() + 4 + 4 * std::size_t(texts.count_);
  return texts;
}

void Sheet::PrefetchRow(int row) const {
  if (impl_->RowInside(row)) __builtin_prefetch(&impl_->rows[std::size_t(row)]);
}

void Sheet::PrefetchTexts(int row) const {
  if (!impl_->RowInside(row)) return;
  const std::vector<char>& t = impl_->rows[std::size_t(row)].text;
  // Touches the row's buffer every 64 bytes, a usual cache line size, to warm all its texts.
  for (std::size_t at = 0; at < t.size(); at += 64) __builtin_prefetch(t.data() + at);
}

void Sheet::SetText(int row, int col, std::string_view text) {
  if (!impl_->Inside(row, col)) return;
  // A live index of the column follows the one cell instead of being dropped.
  ColumnIndex* index = std::size_t(col) < indexes_.size() && indexes_[std::size_t(col)] &&
                               !indexes_[std::size_t(col)]->stale && row >= kFirstDataRow
                           ? indexes_[std::size_t(col)].get()
                           : nullptr;
  // The old text is copied, not viewed, because PutText may rewrite the storage a view would point
  // into; it is only needed for a live index.
  const std::string was = index ? std::string(impl_->TextAt(row, col)) : std::string();
  // When PutText returns false nothing more happens: no index change, no notice, no sum update.
  if (!impl_->PutText(row, col, text)) return;
  // Without a live index for a data row, the column's index, if there is one, is marked stale
  // instead; heading rows never enter an index.
  if (index) index->Moved(row, was, impl_->TextAt(row, col));
  else TextsChanged(col);
  SendCellsChanged(row, col, row, col);
  // The notice goes out before sums; a result column that is a term of another sum updates that
  // one in turn, through SetText.
  if (!sums_.empty()) UpdateSums(row, col);
}

bool Sheet::Lock(int row, int col) const { return impl_->Inside(row, col) && impl_->LockAt(row, col); }

void Sheet::SetLock(int row, int col, bool locked) {
  if (impl_->Inside(row, col) && impl_->PutLock(row, col, locked)) SendCellsChanged(row, col, row, col);
}

void Sheet::SetLocks(int row1, int row2, const std::vector<int>& cols, bool locked) {
  Impl& d = *impl_;
  row1 = std::max(row1, 0);
  row2 = std::min(row2, d.maxRows);
  // chosen marks each valid column in cols once, so duplicates and columns outside the sheet drop
  // out; an empty row range or no valid column then does nothing.
  std::vector<char> chosen(std::size_t(d.maxCols) + 1, 0);
  for (int c : cols)
    if (d.ColInside(c)) chosen[std::size_t(c)] = 1;
  const auto first = std::find(chosen.begin(), chosen.end(), 1);
  if (row1 > row2 || first == chosen.end()) return;
  const int col1 = static_cast<int>(first - chosen.begin());
  // col2 is the last marked column: rend less the reverse find gives one past it. Example: chosen
  // 0,1,0,1 gives col1 1 and col2 3.
  const int col2 = static_cast<int>(chosen.rend() - std::find(chosen.rbegin(), chosen.rend(), 1)) - 1;
  std::vector<int> odd;
  for (int c = col1; c <= col2; ++c)
    if (chosen[std::size_t(c)] && d.cols[std::size_t(c)].lock != locked) {
      odd.push_back(c);
      d.cols[std::size_t(c)].rowsMayOwnLock = true;
    }
  std::vector<sheet_detail::CellProp> scratch;
  bool changed = false;
  for (int r = row1; r <= row2; ++r) changed |= d.PutLocks(r, chosen, locked, odd, scratch);
  // One notice covers col1 to col2 over the clamped rows, unchosen columns between them included.
  if (changed) SendCellsChanged(row1, col1, row2, col2);
}

void Sheet::SetLocks(const SelBlock& block, bool locked) {
  std::vector<int> cols;
  for (int c = std::max(block.col1, 0); c <= std::min(block.col2, MaxCols()); ++c) cols.push_back(c);
  SetLocks(block.row1, block.row2, cols, locked);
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
  if (!impl_->Inside(row, col) || !impl_->PutIndex(row, col, index)) return;
  // Choosing an entry counts as a change of the cell's text: the column's index goes stale and the
  // row's sums are redone.
  TextsChanged(col);
  SendCellsChanged(row, col, row, col);
  if (!sums_.empty()) UpdateSums(row, col);
}

bool Sheet::IsComboCell(int row, int col) const { return !ComboList(row, col).empty(); }

std::vector<std::string> Sheet::ComboItems(int row, int col) const {
  const std::string& list = ComboList(row, col);
  // Entries are separated by tabs in the list text; an empty list, as for a cell outside the
  // sheet, gives none.
  if (list.empty()) return {};
  return Split(list, '\t');
}

// ---- finding rows ---------------------------------------------------------------

void Sheet::TextsChanged(int col) {
  // kAll marks every index stale; a column with no index yet is left alone, since FindRows builds
  // one fresh anyway.
  if (col == kAll) {
    for (auto& index : indexes_)
      if (index) index->stale = true;
  } else if (col >= 0 && std::size_t(col) < indexes_.size() && indexes_[std::size_t(col)]) {
    indexes_[std::size_t(col)]->stale = true;
  }
}

Sheet::FoundRows Sheet::FindRows(int col, std::string_view text) const {
  if (!impl_->ColInside(col)) return {};
  // Indexes are made on first search: indexes_ grows to reach the column, and an empty slot gets a
  // new stale index, built just below.
  if (indexes_.size() <= std::size_t(col)) indexes_.resize(std::size_t(col) + 1);
  std::unique_ptr<ColumnIndex>& index = indexes_[std::size_t(col)];
  if (!index) index = std::make_unique<ColumnIndex>();
  if (index->stale) {
    index->rows.clear();
    index->rows.reserve(std::size_t(std::max(DataRowCount(), 0)));
    // One pass over the data rows: a text's first row sets first and last, each later row moves
    // last. Example: A, B, A in rows r to r+2 give A r..r+2 and B r+1..r+1.
    for (int r = kFirstDataRow; r <= impl_->maxRows; ++r) {
      auto [at, added] = index->rows.try_emplace(std::string(impl_->TextAt(r, col)), FoundRows{r, r});
      if (!added) at->second.last = r;
    }
    index->stale = false;
  }
  const auto found = index->rows.find(text);
  // A text no data row holds gives a default FoundRows; rows between first and last may hold other
  // texts.
  return found == index->rows.end() ? FoundRows{} : found->second;
}

// ---- whole-column defaults ------------------------------------------------------
// col == kAll applies to every column.

void Sheet::SetColumnLock(int col, bool locked) {
  Impl& d = *impl_;
  if (col == kAll) {
    // Columns run from 0 to maxCols inclusive, so kAll also sets column 0, and the notice covers
    // the heading rows too.
    d.ColumnLocks(0, d.maxCols, locked);
    SendCellsChanged(0, 0, d.maxRows, d.maxCols);
  } else if (d.ColInside(col)) {
    d.ColumnLocks(col, col, locked);
    SendCellsChanged(0, col, d.maxRows, col);
  }
}

void Sheet::SetDataRowsLock(int col, bool locked) {
  Impl& d = *impl_;
  if (!d.ColInside(col)) return;
  // The heading rows' locks are saved and written back after ColumnLocks, so only the data rows
  // take the new lock.
  bool heading[kFirstDataRow];
  for (int r = 0; r < kFirstDataRow; ++r) heading[r] = d.LockAt(r, col);
  const bool columnChanged = d.cols[std::size_t(col)].lock != locked;
  auto [first, last] = d.ColumnLocks(col, col, locked);
  for (int r = 0; r < kFirstDataRow; ++r) d.PutLock(r, col, heading[r]);
  // Where the column's own lock changed, so did every data row's that took
  // it; otherwise only the rows that dropped a lock of their own.
  if (columnChanged) {
    first = kFirstDataRow;
    last = d.maxRows;
  }
  // Heading rows are cut from the notice, their locks having been put back above; an empty span
  // sends nothing.
  first = std::max(first, int(kFirstDataRow));
  if (first <= last) SendCellsChanged(first, col, last, col);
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

std::uint64_t Sheet::ListsVersion() const { return impl_->listsVersion; }

std::vector<std::string> Sheet::ColumnLists(int col, int first, int last) const {
  std::vector<std::string> lists;
  if (!impl_->ColInside(col)) return lists;
  const ColumnInfo& info = impl_->cols[std::size_t(col)];
  // The column's default list comes first; rows' own lists are looked at only when rowsMayOwnList
  // is set.
  if (!info.list.empty()) lists.push_back(info.list);
  if (!info.rowsMayOwnList) return lists;
  // seen holds the list numbers already looked at, so a list shared by many rows is read once; two
  // numbers with the same text still give one entry.
  std::vector<std::uint32_t> seen;
  const std::size_t from = std::size_t(std::max(first, 0));
  // last may be INT_MAX ("to the end"): count one past it unsigned.
  const std::size_t to = last < 0 ? 0 : std::min(impl_->rows.size(), std::size_t(last) + 1);
  for (std::size_t r = from; r < to; ++r) {
    const CellList* own = FindList(impl_->rows[r], col);
    if (!own || std::find(seen.begin(), seen.end(), own->number) != seen.end()) continue;
    seen.push_back(own->number);
    const std::string& list = impl_->cellLists[own->number];
    if (!list.empty() && std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
  }
  return lists;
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
  // A width that is NaN, infinite, negative or above kMaxWidth is ignored without error.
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

// ---- cell kinds and sums ----------------------------------------------------------

namespace {
const CellKind kAnyText;
}  // namespace

void Sheet::SetColumnKind(int col, const CellKind& kind) {
  // A kind may be set for any column up to kMaxColLimit, not only the present ones; skipped
  // columns get default kinds.
  if (col < 0 || col > kMaxColLimit) return;
  if (kinds_.size() <= std::size_t(col)) kinds_.resize(std::size_t(col) + 1);
  kinds_[std::size_t(col)] = kind;
}

const CellKind& Sheet::ColumnKind(int col) const {
  return col >= 0 && std::size_t(col) < kinds_.size() ? kinds_[std::size_t(col)] : kAnyText;
}

void Sheet::SetColumnSum(int result, std::vector<int> plus, std::vector<int> minus) {
  auto isTerm = [&](int c) {
    return std::find(plus.begin(), plus.end(), c) != plus.end() ||
           std::find(minus.begin(), minus.end(), c) != minus.end();
  };
  // A negative result, or one listed among its own terms, is refused silently.
  if (result < 0 || isTerm(result)) return;
  // A new sum for a result replaces any earlier one, and every data row is recomputed at once.
  std::erase_if(sums_, [&](const ColumnSum& s) { return s.result == result; });
  sums_.push_back({result, std::move(plus), std::move(minus)});
  UpdateSumsAllRows(kAll);
}

void Sheet::UpdateSums(int row, int col) {
  // A sum is a data row's: a heading written into a term column leaves the
  // result column's heading as it is.
  if (row < kFirstDataRow) return;
  Impl& d = *impl_;
  for (const ColumnSum& sum : sums_) {
    auto reads = [&](const std::vector<int>& cols) { return std::find(cols.begin(), cols.end(), col) != cols.end(); };
    // col kAll redoes every sum; otherwise only the sums reading col.
    if (col != kAll && !reads(sum.plus) && !reads(sum.minus)) continue;
    if (!d.Inside(row, sum.result)) continue;
    // Fetched anew for each sum, since the previous sum's SetText may have changed this row's
    // buffer.
    const RowTexts texts = Texts(row);
    std::int64_t total = 0;
    bool any = false;
    bool known = true;
    auto add = [&](const std::vector<int>& cols, int sign) {
      for (int c : cols) {
        const std::string_view text = texts[c];
        // An empty term counts as nothing: a row whose terms are all empty gets an empty result,
        // not zero.
        if (text.empty()) continue;
        any = true;
        const std::optional<std::int64_t> paise = ParsePaise(text);
        // A term past 2^60 paise (far beyond any column's range) leaves the
        // sum unknown, so that adding a few terms cannot overflow.
        if (paise && *paise > -(std::int64_t(1) << 60) && *paise < (std::int64_t(1) << 60))
          total += sign * *paise;
        else
          known = false;
      }
    };
    add(sum.plus, 1);
    add(sum.minus, -1);
    // Example: plus terms of 1050 and 200 paise and a minus term of 125 give 1125, written back
    // through FormatPaise; a term ParsePaise refuses empties the result.
    const std::string text = any && known ? FormatPaise(total) : std::string();
    if (texts[sum.result] != text) SetText(row, sum.result, text);  // mostly it reads so already
  }
}

void Sheet::UpdateSumsAllRows(int col) {
  for (int r = kFirstDataRow; r <= impl_->maxRows; ++r) UpdateSums(r, col);
}

// ---- addressed-cell access --------------------------------------------------------

void Sheet::SetRow(int row) { row_ = row; }
void Sheet::SetCol(int col) { col_ = col; }

template <typename CellFn, typename ColumnFn>
void Sheet::SetAddressed(CellFn&& cell, ColumnFn&& column) {
  // Both kAll: column defaults for every column, one notice for the whole sheet. Row kAll: one
  // column's default, noticed over all its rows whether or not it changed. Col kAll: each cell of
  // the row, noticed only if one changed.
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
    // changed |= still calls cell for every column after the first change.
    for (int c = 0; c <= d.maxCols; ++c) changed |= cell(row_, c);
    if (changed) SendCellsChanged(row_, 0, row_, d.maxCols);
  } else if (d.Inside(row_, col_)) {
    if (cell(row_, col_)) SendCellsChanged(row_, col_, row_, col_);
  }
}

void Sheet::SetText(std::string_view text) {
  // One cell goes through the addressed SetText, which patches a live index and redoes sums
  // itself.
  if (row_ != kAll && col_ != kAll) {
    SetText(row_, col_, text);
    return;
  }
  Impl& d = *impl_;
  std::string copy(text);  // one text for many cells: it must not live in them
  SetAddressed([&](int r, int c) { return d.PutText(r, c, copy); }, [&](int c) { d.ColumnText(c, copy); });
  // Many cells changed at once, so the column's index, or every index for col kAll, goes stale
  // instead of being patched.
  TextsChanged(col_);
  if (sums_.empty()) return;
  // A whole column redoes its sums over every data row; a whole row redoes every sum of that row.
  if (row_ == kAll)
    UpdateSumsAllRows(col_);
  else if (d.RowInside(row_))
    UpdateSums(row_, kAll);
}

void Sheet::SetLock(bool locked) {
  Impl& d = *impl_;
  SetAddressed([&](int r, int c) { return d.PutLock(r, c, locked); }, [&](int c) { d.ColumnLocks(c, c, locked); });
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
  TextsChanged(col_);
  if (sums_.empty()) return;
  if (row_ == kAll)
    UpdateSumsAllRows(col_);
  else if (d.RowInside(row_))
    UpdateSums(row_, col_);
}

// ---- the user's current cell --------------------------------------------------------

void Sheet::SetActiveCell(int row, int col) {
  if (!impl_->Inside(row, col)) return;
  // Choosing the active cell again sends no Notify; a cell outside the sheet is ignored.
  if (row == activeRow_ && col == activeCol_) return;
  activeRow_ = row;
  activeCol_ = col;
  Notify();
}

void Sheet::GoToStart() {
  // Unlike SetActiveCell, not checked against the sheet and always notified, even when that cell
  // is already active.
  activeRow_ = kFirstDataRow;
  activeCol_ = 1;
  Send([](SheetObserver& o) { o.ShownFromStart(); });
  Notify();
}

// ---- redraw ---------------------------------------------------------------------------

void Sheet::SetRedraw(bool on) {
  if (redraw_ == on) return;
  redraw_ = on;
  if (!on) return;
  // Turning redraw back on sends what was held as one notice: the whole sheet after a shape
  // change, else the held block, else nothing; both are cleared either way.
  const std::optional<SelBlock> held = std::exchange(held_, std::nullopt);
  if (std::exchange(heldShape_, false)) {
    SendCellsChanged(0, 0, impl_->maxRows, impl_->maxCols);
  } else if (held) {
    SendCellsChanged(held->row1, held->col1, held->row2, held->col2);
  }
}

// ---- the user's actions -----------------------------------------------------------------

bool Sheet::UserEdit(int row, int col, std::string_view text) {
  if (!impl_->Inside(row, col)) return false;
  // The cell becomes active even when the edit is then refused.
  SetActiveCell(row, col);
  if (impl_->LockAt(row, col)) return false;
  // The column's kind gives the text to store; a refusal raises KindRefusal, column before row,
  // with the text as typed.
  std::optional<std::string> stored = StoredForTyping(ColumnKind(col), text);
  if (!stored) {
    KindRefusal.Raise(col, row, text);
    return false;
  }
  bool refused = false;
  // EditCheck sees the stored form and may refuse; Change follows the store, raised even when the
  // text was already there.
  EditCheck.Raise(col, row, *stored, refused);
  if (refused) return false;
  SetText(row, col, *stored);
  Change.Raise(col, row);
  return true;
}

bool Sheet::UserPickItem(int row, int col, int index) {
  if (!impl_->Inside(row, col)) return false;
  SetActiveCell(row, col);
  if (impl_->LockAt(row, col)) return false;
  const std::string& list = impl_->ListAt(row, col);
  // The pick must name an entry of the cell's list, counted by ItemCount; otherwise nothing is
  // raised.
  if (list.empty() || index < 0 || index >= ItemCount(list)) return false;
  SetComboIndex(row, col, index);
  ComboSelChange.Raise(col, row);
  Change.Raise(col, row);
  return true;
}

void Sheet::UserClick(int row, int col) {
  if (!impl_->Inside(row, col)) return;
  SetActiveCell(row, col);
  // Click is raised, column before row, only for a cell inside the sheet, after it becomes active.
  Click.Raise(col, row);
}

// Resting the pointer on a cell does not make it the active cell.
bool Sheet::UserFetchTip(int row, int col, std::string& tipText) {
  // Emptied first, so a cell outside the sheet or a tip not shown returns it empty.
  tipText.clear();
  if (!impl_->Inside(row, col)) return false;
  int multiLine = 0;
  long tipWidth = 0;
  std::string text;
  bool showTip = false;
  // The handler may set multiLine and tipWidth, which are dropped here; only text is kept, and
  // only when showTip is set.
  TextTipFetch.Raise(col, row, multiLine, tipWidth, text, showTip);
  if (showTip) tipText = std::move(text);
  return showTip;
}

}  // namespace forms

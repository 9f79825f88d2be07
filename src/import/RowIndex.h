#pragma once
// The data rows of a grid by the texts of one column, or of two (a deductee
// row by its challan and deductee serials), for a batch that looks rows up
// line after line. Built on the first look-up, it takes in the rows appended
// since as they come (an added deductee or salary); a row whose key columns
// a line rewrites is moved to its new key by Rewritten, so the index never
// needs rebuilding within a batch. Each key's rows stay in grid order: the
// last one is the last matching row of the grid, as a scan from the bottom
// would find it.

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/Sheet.h"
#include "model/Columns.h"

namespace kep::import {

class RowIndex {
 public:
  RowIndex(const forms::Sheet& grid, int col, int col2 = 0) : grid_(grid), col_(col), col2_(col2) {}

  // The rows whose columns read `key` (and `key2`), in grid order.
  const std::vector<int>& Rows(std::string_view key, std::string_view key2 = {}) {
    CatchUp();
    const auto found = rows_.find(KeyOf(key, key2));
    return found == rows_.end() ? kNone : found->second;
  }

  // The last such row; 0 when there is none.
  int Last(std::string_view key, std::string_view key2 = {}) {
    const std::vector<int>& rows = Rows(key, key2);
    return rows.empty() ? 0 : rows.back();
  }

  // Row `row`, found under `oldKey` (and `oldKey2`), has had its key
  // columns written: it is filed under what they read now.
  void Rewritten(int row, std::string_view oldKey, std::string_view oldKey2 = {}) {
    if (row > indexed_) return;  // not taken in yet: the next look-up reads it as it is
    const auto old = rows_.find(KeyOf(oldKey, oldKey2));
    if (old != rows_.end()) {
      const auto at = std::lower_bound(old->second.begin(), old->second.end(), row);
      if (at != old->second.end() && *at == row) old->second.erase(at);
    }
    std::vector<int>& now = rows_[KeyAt(row)];
    now.insert(std::lower_bound(now.begin(), now.end(), row), row);
  }

 private:
  // The two texts as one, unambiguously: the first one's length leads.
  std::string KeyOf(std::string_view a, std::string_view b) const {
    std::string key = std::to_string(a.size());
    key += ':';
    key += a;
    if (col2_) key += b;
    return key;
  }

  std::string KeyAt(int row) const {
    return KeyOf(grid_.TextView(row, col_), col2_ ? grid_.TextView(row, col2_) : std::string_view());
  }

  // Takes in the rows appended since the last look-up. A grid that shrank
  // is indexed afresh.
  void CatchUp() {
    if (grid_.MaxRows() < indexed_) {
      rows_.clear();
      indexed_ = forms::Sheet::kFirstDataRow - 1;
    }
    for (int r = indexed_ + 1; r <= grid_.MaxRows(); ++r) rows_[KeyAt(r)].push_back(r);
    indexed_ = grid_.MaxRows();
  }

  static inline const std::vector<int> kNone;

  const forms::Sheet& grid_;
  int col_;
  int col2_;
  int indexed_ = forms::Sheet::kFirstDataRow - 1;
  std::unordered_map<std::string, std::vector<int>> rows_;
};

// The deductee rows of `grid` by challan serial (column 1) and deductee
// serial (column 11): the index a correction batch's deductee lines share.
inline RowIndex DeducteeRowIndex(const forms::Sheet& grid) {
  return RowIndex(grid, col::deductee::ChallanSerialNo, col::deductee::DeducteeSerialNo);
}

}  // namespace kep::import

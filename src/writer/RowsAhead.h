#pragma once
// Loading the rows a writer reads next while it writes the present ones.
//
// The deductee rows of one challan lie anywhere in the grid, and a row far
// from the last one read stalls the writer until memory answers, which costs
// more than building the row's record. A correction's batches read rows in
// an order known before the first is written, so each row is asked for some
// rows ahead: where its texts lie first, then the texts.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "forms/Sheet.h"

namespace kep::writer {

class RowsAhead {
 public:
  // `rows`: the grid's rows in the order they are to be read.
  RowsAhead(const forms::Sheet& grid, std::vector<int> rows) : grid_(grid), rows_(std::move(rows)) {}

  // The reader is about to read the rows up to position `end` of the order
  // (that position not included).
  void Reading(std::size_t end) {
    for (; texts_ < std::min(end + kTextsAhead, rows_.size()); ++texts_) grid_.PrefetchTexts(rows_[texts_]);
    for (; places_ < std::min(end + kPlacesAhead, rows_.size()); ++places_) grid_.PrefetchRow(rows_[places_]);
  }

 private:
  static constexpr std::size_t kTextsAhead = 8;
  static constexpr std::size_t kPlacesAhead = 16;

  const forms::Sheet& grid_;
  std::vector<int> rows_;
  std::size_t texts_ = 0;   // the texts asked for, up to here
  std::size_t places_ = 0;  // where the texts lie, up to here
};

}  // namespace kep::writer

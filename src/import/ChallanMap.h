#pragma once
// The field maps of a challan line, drawn from the record's two-way table
// (writer/ChallanTable.h): the one the challan import walks over a
// consolidated or validated file's line, and the one the challan updaters of
// a correction batch walk. The parser checks the fields of the same maps.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "forms/Sheet.h"
#include "import/ImportFile.h"
#include "import/TableMaps.h"
#include "writer/ChallanTable.h"

namespace kep::import {

using ChallanTake = writer::ChallanTake;

// One field of a challan line and the columns it goes to.
using ChallanEntry = MapEntry<ChallanTake>;

using ChallanMap = std::span<const ChallanEntry>;

// The challan import's map of a consolidated file, or of a validated one; in
// field order.
ChallanMap ChallanImportMap(bool consolidatedFile);
// The map of a correction batch's challan line, in field order: the fields
// the table's `Update` markers name, drawn as the deductee and salary lines'
// (import/ImportRows.h).
ChallanMap ChallanUpdateMap();

// Walks `map` over one challan line, writing each field into its columns of
// `row` in field order. A field the line ends inside is refused; a field the
// line does not reach ends the walk, or is refused when `required`. The
// voucher numbers are held until the book entry: `special` writes it, and
// then each voucher column takes its `First` field, or its `Otherwise` field
// when that one is empty. `special(entry, text)` is asked about every field
// whose take is not written as it stands (the serial, a count, a status,
// the book entry): it writes what it needs itself.
template <typename Special>
void WalkChallan(const RecordLine& line, ChallanMap map, forms::Sheet& grid, int row, bool required,
                 Special&& special) {
  auto put = [&](const ChallanEntry& e, std::string_view text) {
    for (int col : e.cols)
      if (col != 0) grid.SetText(row, col, text);
  };
  std::array<std::pair<int, std::string_view>, 3> first{};  // the `First` field of each voucher column
  std::size_t held = 0;
  const ChallanEntry* otherwise = nullptr;
  std::string_view otherwiseText;
  for (const ChallanEntry& e : map) {
    std::string_view text;
    if (e.last) {
      if (line.FieldCount() < e.field) break;
      text = line.LastField();
    } else {
      const std::optional<std::string_view> field = line.Closed(e.field);
      if (!field) {
        if (required) line.Refuse(e.field, refusal::MissingField, "the line ends before this field");
        break;
      }
      text = *field;
    }
    switch (e.take) {
      case ChallanTake::AsRead: put(e, text); break;
      case ChallanTake::Date: put(e, GridDate(text)); break;
      case ChallanTake::First:
        for (int col : e.cols)
          if (col != 0 && held < first.size()) first[held++] = {col, text};
        break;
      case ChallanTake::Otherwise:
        otherwise = &e;
        otherwiseText = text;
        break;
      case ChallanTake::BookEntry:
        special(e, text);
        if (!otherwise) break;
        for (int col : otherwise->cols) {
          if (col == 0) continue;
          std::string_view number;
          for (std::size_t i = 0; i < held; ++i)
            if (first[i].first == col) number = first[i].second;
          grid.SetText(row, col, number.empty() ? otherwiseText : number);
        }
        break;
      case ChallanTake::Serial:
      case ChallanTake::PlusOne:
      case ChallanTake::Status: special(e, text); break;
    }
  }
}

}  // namespace kep::import

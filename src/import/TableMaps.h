#pragma once
// The field maps the readers walk over a record's line, drawn from the
// record's two-way table (writer/FieldTable.h): what the import reads of a
// consolidated line, and what a correction batch's updaters read of theirs.
// One routine draws them from the deductee, salary and challan tables alike.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "writer/FieldTable.h"

namespace kep::import {

// One field of a record line and the columns it goes to, in that order. A
// `last` entry takes the text after the line's last caret, once the line
// reaches that field; any other entry needs a caret after its field. `Take`
// is the table's own word for how the field becomes the text of its cells.
template <typename Take>
struct MapEntry {
  int field;
  Take take;
  std::array<int, 3> cols;  // unused places are 0
  bool last = false;
};

// The fields `fieldOf` gives a table's rows (0 for none), in field order;
// the columns of one field and take go in one entry, in the table's order.
// `last` says whether a row's field is the line's last.
template <typename Row, typename FieldOf, typename Last>
std::vector<MapEntry<decltype(Row::take)>> DrawMap(std::span<const Row> table, FieldOf fieldOf, Last last) {
  using Entry = MapEntry<decltype(Row::take)>;
  std::vector<const Row*> rows;
  for (const Row& r : table)
    if (fieldOf(r) != 0) rows.push_back(&r);
  std::stable_sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) { return fieldOf(*a) < fieldOf(*b); });
  std::vector<Entry> map;
  std::size_t used = 0;  // columns of the last entry
  for (const Row* r : rows) {
    const int field = fieldOf(*r);
    Entry* e = map.empty() ? nullptr : &map.back();
    if (!e || e->field != field || e->take != r->take || e->last != last(*r) || used == e->cols.size()) {
      map.push_back({field, r->take, {}, last(*r)});
      e = &map.back();
      used = 0;
    }
    e->cols[used++] = r->column;
  }
  return map;
}

// What a correction's updaters read of a line: the fields the table's
// `Update` markers name. A field they read as the import does is the line's
// last where the import's is.
template <typename Row>
std::vector<MapEntry<decltype(Row::take)>> UpdateMap(std::span<const Row> table) {
  return DrawMap(
      table, [](const Row& r) { return writer::UpdateField(r); },
      [](const Row& r) { return r.update == writer::Update::Imported && r.last; });
}

}  // namespace kep::import

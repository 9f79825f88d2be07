#pragma once
// What the readers of the imported records share: the record type of a raw
// line, the field maps of deductee, collectee and salary lines as data, and
// the lists an imported row offers.

#include <span>
#include <string>
#include <string_view>

#include "forms/Sheet.h"
#include "import/ImportFile.h"
#include "import/TableMaps.h"
#include "model/Headings.h"
#include "writer/DeducteeTable.h"
#include "writer/SalaryTable.h"

namespace kep::import {

// The record type of a raw line (field 2 of its trimmed text; "" without a
// caret), without cutting its other fields. For counting lines by kind.
std::string_view KindOf(std::string_view rawLine);

// The employee categories salary column 5 offers in a year (2011: four).
std::string EmployeeCategoryList(int startYear);

// How a field becomes the text of its cells.
using Take = writer::Take;

// One field of a deductee or salary line and the columns it goes to.
using FieldMapEntry = MapEntry<Take>;

using FieldMap = std::span<const FieldMapEntry>;

// Deductee lines, by form, in field order: drawn from the two-way tables of
// writer/DeducteeTable.h (the fields they read).
FieldMap DeducteeMap24Q();
FieldMap DeducteeMap26Q();
FieldMap DeducteeMap27Q();
FieldMap DeducteeMap27EQ();
// Salary-detail lines of Form 24Q, in field order: drawn from the two-way
// table of writer/SalaryTable.h.
FieldMap SalaryMap();

// The fields a correction's deductee line (mode "U" or "A") writes, by form,
// and a correction's added salary line, in field order: drawn from the same
// tables (their `Update` markers).
FieldMap DeducteeUpdateMap(model::FormKind kind);
FieldMap SalaryUpdateMap();

// What a field's text becomes in its cells.
std::string Taken(Take take, std::string_view text);
// Whether a field of `take` goes to its cells as it reads.
inline bool TakenAsRead(Take take) {
  return take == Take::AsRead || take == Take::ChallanSerial || take == Take::Reason || take == Take::PanFlag;
}

// Refuses a line that does not hold every field `map` reads closed by a
// caret (naming the first such field), so that a line cut short is refused
// before anything of it is written.
void RequireFields(const RecordLine& line, FieldMap map);

// Writes `text` into each of the entry's columns of `row`.
void Put(forms::Sheet& grid, int row, const FieldMapEntry& e, std::string_view text);

// Walks `map` (in field order) over one line, writing each field into its
// columns of `row`. The walk ends at the first field the line does not
// reach; a field the line ends inside (no caret closes it) is refused.
// `special(entry, text)` is asked first about every field: it returns false
// when it has written the cells itself.
template <typename Special>
void WalkMap(const RecordLine& line, FieldMap map, forms::Sheet& grid, int row, Special&& special) {
  for (const FieldMapEntry& e : map) {
    std::string_view text;
    if (e.last) {
      if (line.FieldCount() < e.field) break;
      text = line.LastField();
    } else {
      const std::optional<std::string_view> field = line.Closed(e.field);
      if (!field) break;
      text = *field;
    }
    if (!special(e, text)) continue;
    // A field taken as it reads goes to its cells without a copy.
    if (TakenAsRead(e.take)) Put(grid, row, e, text);
    else Put(grid, row, e, Taken(e.take, text));
  }
}

}  // namespace kep::import

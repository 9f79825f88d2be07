#pragma once
// A record kind's fields both ways: for each grid column, the field of the
// upload record the writer fills from it and the field of a consolidated
// file's line the import reads into it, with a marker saying how the two
// relate; and whether the correction batches' updaters, which read lines of
// the upload record's layout, give the column. The writer's column lists, the
// import's field maps and the updaters' maps are all drawn from one such
// table per record kind (DeducteeTable.h, SalaryTable.h, ChallanTable.h), so
// a field mapped one way only is said so once, in the table. The challan's
// rows say how its writer and readers take a field in words of their own,
// but their fields, `Way` and `Update` markers are these.

#include <cstddef>
#include <span>
#include <vector>

namespace kep::writer {

// How the import turns a consolidated field into the text of its cells.
enum class Take {
  AsRead,
  Date,           // ddmmyyyy to dd/mm/yyyy; empty stays empty
  Trim,           // blanks around it removed
  Counter,        // the PAN counter: trimmed, empty gives "0"
  Code,           // deductee code: "1" gives "01", "2" "02", "" stays ""; anything else ""
  YesNo,          // "Y" gives "Yes", "N" "No", "" stays ""; anything else ""
  Category,       // employee category letter to its name; anything else ""
  Remittance,     // nature of remittance: trimmed code to its name
  Country,        // country: trimmed code to its name
  ChallanSerial,  // as read; then the row is filled from that challan
  Reason,         // the reason code; Form 26Q widens "B" and sets the row's list first
  PanFlag,        // as read; exactly "N" marks the PAN invalid
};

// How a column's two fields relate. Only `Same` carries a value from the
// grid to an upload file and back into the same cell through one field.
enum class Way {
  Same,         // the same field both ways
  OneLater,     // the consolidated line carries it one field later: the
                // network's line holds one more field before it (from the
                // deductee's section and the salary's current-employer
                // salary on)
  UpTo2012,     // the same field, which the writer fills only up to 2012-13
  Crossed,      // a value as filed: written as the "last" field, read from
                // the current one (the import keeps what the file says)
  WrittenOnly,  // the import does not read this field into the column
  ReadOnly,     // the network's own field, or a copy the import keeps; the
                // writer never writes the column
  UpdateOnly,   // neither the writer nor the import: only a correction's
                // updaters read the field
};

// Whether a correction's added or updated line (a C3 or C9 deductee line, a
// C4 salary line, a C2, C3 or C9 challan line) gives the column.
enum class Update {
  None,      // the updaters leave the column as it is
  Imported,  // they read the field of the number the import reads into it,
             // and take it as the import does
  Own,       // they read `updateField`, a field the import does not read
             // into this column
};

// A row that names no grid column: a field a correction's line must reach,
// though nothing of it is kept.
inline constexpr int kNoColumn = 0;

struct RecordField {
  int column;
  int upload;        // field of the upload record; 0 for none
  int consolidated;  // field of the consolidated line; 0 for none
  Way way;
  Update update = Update::None;
  Take take = Take::AsRead;  // for the import and the updaters alike
  bool last = false;         // the import takes the text after the line's last caret
  int updateField = 0;       // for `Update::Own`
};

// The field of a correction's line the updaters read into the row's column;
// 0 for none. `Row` is a row of any record's table.
template <typename Row>
constexpr int UpdateField(const Row& r) {
  switch (r.update) {
    case Update::None:
      return 0;
    case Update::Imported:
      return r.consolidated;
    case Update::Own:
      return r.updateField;
  }
  return 0;
}

// A field of a record and the grid column it carries.
struct FieldColumn {
  int field;
  int column;
};

// The columns the writer reads, in field order.
std::vector<FieldColumn> UploadColumns(std::span<const RecordField> table);

// A row's markers agree with its field numbers. `shifted` is the first field
// of the upload record that the consolidated line carries one field later.
template <typename Row>
constexpr bool Fits(const Row& r, int shifted) {
  if (r.column == kNoColumn && r.way != Way::UpdateOnly) return false;
  switch (r.update) {
    case Update::None:
      if (r.updateField != 0) return false;
      break;
    case Update::Imported:
      if (r.updateField != 0 || r.consolidated == 0) return false;
      break;
    case Update::Own:
      if (r.updateField == 0 || r.updateField == r.consolidated) return false;
      break;
  }
  switch (r.way) {
    case Way::Same:
    case Way::UpTo2012:
      return r.upload != 0 && r.upload == r.consolidated && r.upload < shifted;
    case Way::OneLater:
      return r.upload >= shifted && r.consolidated == r.upload + 1;
    case Way::Crossed:
      return r.upload != 0 && r.consolidated != 0 && r.upload != r.consolidated && r.upload < shifted;
    case Way::WrittenOnly:
      return r.upload != 0 && r.consolidated == 0;
    case Way::ReadOnly:
      return r.upload == 0 && r.consolidated != 0;
    case Way::UpdateOnly:
      return r.upload == 0 && r.consolidated == 0 && r.update == Update::Own;
  }
  return false;
}

// Every row fits its marker, and no upload field is written twice.
template <typename Row, std::size_t N>
constexpr bool Sound(const Row (&table)[N], int shifted) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!Fits(table[i], shifted)) return false;
    for (std::size_t j = i + 1; j < N; ++j)
      if (table[i].upload != 0 && table[i].upload == table[j].upload) return false;
  }
  return true;
}

}  // namespace kep::writer

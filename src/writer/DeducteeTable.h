#pragma once
// The deductee (collectee) record of each form, both ways: for each grid
// column, the field of the upload record the writer fills from it and the
// field of a consolidated file's line the import reads into it. The writer's
// column lists (DeducteeFields.h) and the import's field maps are both drawn
// from these tables, so a field mapped one way only is said so here, once.

#include <span>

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
// grid to an upload file and back into the same cell.
enum class Way {
  Same,          // the same field both ways
  AfterSection,  // the consolidated line carries it one field later: its
                 // section is field 34 (the upload record's 33), and so on
  UpTo2012,      // the same field, which the writer fills only up to 2012-13
  Crossed,       // a value as filed: written as the "last" field, read from
                 // the current one (the import keeps what the file says)
  WrittenOnly,   // the import does not read this field into the column
  ReadOnly,      // the network's own field, or a copy the import keeps; the
                 // writer never writes the column
};

struct DeducteeField {
  int column;
  int upload;        // field of the upload record; 0 for none
  int consolidated;  // field of the consolidated line; 0 for none
  Way way;
  Take take = Take::AsRead;
  bool last = false;  // the import takes the text after the line's last caret
};

// The tables of Forms 24Q, 26Q, 27Q and 27EQ. Rows that read the same
// consolidated field are in the order the import writes their cells.
std::span<const DeducteeField> DeducteeTable24Q();
std::span<const DeducteeField> DeducteeTable26Q();
std::span<const DeducteeField> DeducteeTable27Q();
std::span<const DeducteeField> DeducteeTable27EQ();

}  // namespace kep::writer

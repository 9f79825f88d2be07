#pragma once
// The batch header ("BH"), both ways: for each box or list of the
// particulars page, the field of the upload record the writer fills from it
// and the field of a consolidated (or validated) file's batch header the
// import reads into it, with the markers of FieldTable.h. The writer's field
// assignments (BatchHeaderRecord.cpp), its reading of the page's text boxes
// (Headers.cpp) and the import's loading of them (import/BatchHeader.cpp)
// are drawn from this table; the lists and years, whose codes each side
// turns by a rule of its own, are named here with the rule each side
// applies. Only `Way::Same` carries a value from the page to an upload file
// and back into the same box, in the years and batches its row gives.

#include <span>
#include <string>
#include <string_view>

#include "forms/Controls.h"
#include "writer/BatchHeaderRecord.h"
#include "writer/FieldTable.h"
#include "writer/Record.h"

namespace kep {
class frmKep;
}

namespace kep::writer {

// How the writer reads the box into the particulars.
enum class BoxGive {
  None,        // the writer reads nothing of it
  Trimmed,     // the text without the blanks around it
  YearCode,    // "2013-2014" as "201314"
  Chosen,      // the list's text, trimmed; "" while it shows "Select"
  StateCode,   // the two-digit code of the state chosen
  Letter,      // the category's letter (its item data)
  LastLetter,  // the letter of the last deductor type shown, in a correction
  Position,    // the list position, no leading zero; "" for none
  Ministry,    // the ministry's code in two digits, "99" for "Others"
  OtherName,   // the typed name, with "Others" chosen
};

// How the import puts the field into the box.
enum class BoxTake {
  None,           // the import does not read the field into the box
  Text,           // as read
  IfAny,          // as read, when not empty
  AssessYear,     // 201415 as 2014-2015; refused before 2006-07
  FinYear,        // the year's entry, refused where the list has none
  Quarter,        // the quarter's entry
  YearOfQuarter,  // the calendar year of the quarter
  Entry,          // the entry of that text
  State,          // the entry of the state code's name
  Category,       // the entry whose letter it is
  LastCategory,   // the name of that letter, in a correction
  Position,       // the entry at that position, when not empty
  Ministry,       // the entry of the code ("99": "Others"), when not empty
  OtherName,      // with "Others" chosen, when not empty
};

// Which files the import reads the field from.
enum class BoxFiles { Both, Consolidated, Validated };

// Which batches the writer fills the field from the box in: every batch, the
// regular one (no batch type) or the correction batches.
enum class BoxBatches { All, Regular, Corrections };

struct ParticularsField {
  const char* box;
  forms::TextBox frmKep::*text;     // the box when it is a text box; nullptr for a list
  std::string Particulars::*value;  // what the writer reads of it; nullptr for nothing
  int upload;                       // field of the upload record; 0 for none
  int consolidated;                 // field the import reads; 0 for none
  Way way;
  BoxGive give;
  BoxTake take;
  Gate written = Gate::Always;  // the years the writer fills the field
  Gate read = Gate::Always;     // the years the import reads it
  BoxFiles files = BoxFiles::Both;
  BoxBatches batches = BoxBatches::All;
  bool last = false;  // the import takes the text after the line's last caret
};

// The table, in the order of the upload record's fields; the import's own
// rows stand at the field it reads, and rows of one field in the order the
// import writes their boxes.
std::span<const ParticularsField> BatchHeaderTable();

// Whether the writer fills the row's field in a batch of type
// `correctionType` ("" for the regular batch) in year `year`.
bool Writes(const ParticularsField& row, std::string_view correctionType, int year);

}  // namespace kep::writer

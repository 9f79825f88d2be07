#pragma once
// What the four deductee grids' events need to know of each form: one table
// row per form, read by the one set of handlers in DeducteeGrid.cpp.

#include <span>
#include <string>
#include <vector>

#include "model/Headings.h"

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
struct GridLists;
}

namespace kep::entry {

// A column's tool tip.
struct ColumnTip {
  int col;
  const char* text;
};

// A column the user types a code into: letters and digits only, at most
// the column kind's length; `upper` columns are stored in capitals.
struct CodeColumn {
  int col;
  bool upper;
};

struct DeducteeGridForm {
  model::FormKind kind;
  const char* formNo;  // "24Q", "26Q", "27Q", "27EQ"
  forms::Sheet frmKep::*grid;
  int panCounterCol;
  // The fill of a row from the challan that carries a serial (by serial).
  bool (*fillBySerial)(frmKep&, const std::string&, const std::string&);
  // The columns a row deducted at a higher rate keeps locked; nullptr where
  // the form has no higher-rate rules (27EQ).
  std::vector<int> GridLists::*higherRateCols;
  // Rebuilds a row's reason list when its section (column 6) changes, from
  // 2013-14; nullptr where the form's list does not follow the section.
  void (*reasonListForSection)(frmKep&, int, long);
  // The year rule of a row (the grid's addressed row): true from 2013-14.
  void (*enableFields)(frmKep&, bool);
  // Tool tips, and (24Q) the columns whose tip is switched off.
  std::span<const ColumnTip> tips;
  std::span<const int> tipsOff;
  // Free text the user types: names and codes; the codes among them.
  std::span<const int> freeTextCols;
  std::span<const CodeColumn> codeCols;
};

// The four forms, in the order 24Q, 26Q, 27Q, 27EQ.
std::span<const DeducteeGridForm> DeducteeGridForms();

// The table row of a form number; nullptr for any other text.
const DeducteeGridForm* DeducteeGridFormOf(const std::string& formNo);

}  // namespace kep::entry

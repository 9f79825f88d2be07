#pragma once
// The deductee record built from a grid row: a pure function of the row's
// texts, the form's table, the batch and the year. It touches no window and
// no program-wide value; the record writers of the forms count the line,
// number it, and write what it builds.

#include <cstddef>
#include <string>
#include <string_view>

#include "forms/Sheet.h"
#include "writer/DeducteeFields.h"
#include "writer/Modes.h"
#include "writer/Record.h"

namespace kep::writer {

// The layouts of every form's deductee record, by the line's shape.
enum DeducteeLayout : std::size_t {
  kDeducteeWritten,    // modes "O", "A", "U" (Form 24Q also "P")
  kDeducteeDeleted,    // "D"
  kDeducteePanUpdate,  // a "PAN Update" row of Forms 26Q, 27Q, 27EQ: mode empty
};

// Where the row's challan is, for a form whose record carries the challan's
// date of deposit; grid null or row 0 when the row names no challan row.
struct ChallanOfRow {
  const forms::Sheet* grid = nullptr;
  int row = 0;
};

// A built record: its values by field (line and batch number left to the
// writer) and its layout. The values point into the row's texts and into the
// record itself, which therefore stays where it was built.
struct DeducteeLine {
  DeducteeLine() = default;
  DeducteeLine(const DeducteeLine&) = delete;
  DeducteeLine& operator=(const DeducteeLine&) = delete;

  Values values;
  DeducteeLayout layout = kDeducteeWritten;

  char mode[1] = {'O'};
  char payment[8], deduction[8], deposit[8];
  std::string remittance, country;
};

// "PANAPPLIED", "PANINVALID" or "PANNOTAVBL": a PAN that is not a PAN.
bool IsPanStatus(std::string_view pan);

// The last PAN as filed, as the record carries it: kept when it is empty or a
// status word, otherwise the PAN now in the row.
std::string_view LastPan(std::string_view filed, std::string_view current);

// Builds the record of `row` of `grid` (its texts `texts`) for `batch` in the
// financial year starting in `year`. A batch C5 gives the values of the
// PAN-update line (written with its own layout). Throws forms::RuntimeError
// for a date that is no date, naming its cell, and, where the form carries
// the challan's date of deposit, for a row whose challan is in no row.
void BuildDeductee(const DeducteeForm& form, const forms::Sheet& grid, int row, const forms::Sheet::RowTexts& texts,
                   Batch batch, int year, const ChallanOfRow& challan, DeducteeLine& line);

}  // namespace kep::writer

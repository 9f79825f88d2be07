#pragma once
// The challan detail record built from a challan row: a pure function of the
// row's texts, the batch, the updation flag and count the batch gives it, and
// the totals of its deductee rows. The challan writer counts the line, sums
// the deductee rows, runs the deposit test and writes what this builds.

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/Sheet.h"
#include "writer/Layouts.h"
#include "writer/Modes.h"

namespace kep::writer {

// The amounts of a challan's deductee rows (in a C3 batch their net change),
// in paise.
struct ChallanTotals {
  std::int64_t deposited = 0;
  std::int64_t deducted = 0;
  std::int64_t tds = 0;
  std::int64_t surcharge = 0;
  std::int64_t cess = 0;
};

// A built record: its values by field (line and batch number left to the
// writer) and its layout; the values point into the row's texts and into the
// record itself.
struct ChallanLine {
  ChallanLine() = default;
  ChallanLine(const ChallanLine&) = delete;
  ChallanLine& operator=(const ChallanLine&) = delete;

  Values values;
  ChallanLayout layout = kChallanFull;

  char depositDate[8];
  std::string totalDeposited, deposited, tds, surcharge, cess, deducted;
};

// Builds the challan record of `row` of `grid` (its texts `texts`). Throws
// forms::RuntimeError for an amount or a date that cannot be read, naming its
// cell, and for an updation flag that fits no layout.
void BuildChallan(const forms::Sheet& grid, int row, const forms::Sheet::RowTexts& texts, Batch batch,
                  std::string_view updationFlag, std::string_view deducteeCount, const ChallanTotals& totals,
                  ChallanLine& line);

}  // namespace kep::writer

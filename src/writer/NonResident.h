#pragma once
// What the deductee writers of Forms 27Q and 27EQ share: the mode of a row,
// the PAN status words, and the line of a PAN-update batch.

#include <string>
#include <string_view>

#include "writer/Records.h"

namespace forms {
class Sheet;
}

namespace kep::writer {

// The mode letter of field 6: "O" for an unchanged row and for every row of an
// added challan (C9), the first letter of "Add", "Update", "Delete" in
// capitals, and "" for a row marked "PAN Update".
std::string DeducteeMode(std::string_view updateMode, const std::string& correctionType);

// "PANAPPLIED", "PANINVALID" or "PANNOTAVBL": a PAN that is not a PAN.
bool IsPanStatus(std::string_view pan);

// The last character of a text ("" for "").
inline std::string LastCharacter(std::string_view text) {
  return text.empty() ? std::string() : std::string(1, text.back());
}

// The last PAN as filed, as the record carries it: kept when it is empty or a
// status word, otherwise the PAN now in the row.
std::string_view LastPan(std::string_view filed, std::string_view current);

// The deductee line of a PAN-update batch of `grid`'s row: serials, the new
// PAN and the two totals as filed (hidden columns given).
bool WritePanUpdateDeductee(frmKep& form, RecordWriter& out, forms::Sheet& grid, int row, int hiddenDeducted,
                            int hiddenDeposited);

}  // namespace kep::writer

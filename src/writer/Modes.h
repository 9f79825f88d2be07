#pragma once
// The batch a record is written for, and the update mode of a grid row, each
// read once from its text.

#include <string_view>

namespace kep::writer {

// "R" (the regular statement's one batch) and the correction batches.
enum class Batch { Regular, C1, C2, C3, C4, C5, C9 };

// The batch named by a correction type or batch kind text ("R", "C3", ...);
// Regular for any text that names no correction batch.
constexpr Batch BatchOf(std::string_view text) {
  if (text == "C1") return Batch::C1;
  if (text == "C2") return Batch::C2;
  if (text == "C3") return Batch::C3;
  if (text == "C4") return Batch::C4;
  if (text == "C5") return Batch::C5;
  if (text == "C9") return Batch::C9;
  return Batch::Regular;
}

// The update mode of a challan, deductee or salary row (column 2): empty for a
// row as filed, else one of the list's texts; any other text is Other.
enum class Mode { Unchanged, Add, Update, Delete, PanUpdate, Other };

constexpr Mode ModeOf(std::string_view text) {
  if (text.empty()) return Mode::Unchanged;
  if (text == "Add") return Mode::Add;
  if (text == "Update") return Mode::Update;
  if (text == "Delete") return Mode::Delete;
  if (text == "PAN Update") return Mode::PanUpdate;
  return Mode::Other;
}

// The mode letter of a deductee record (field 6): "O" for a row as filed,
// else the first letter of the mode text in capitals ("A", "U", "D", "P").
constexpr char ModeLetter(std::string_view text) {
  if (text.empty()) return 'O';
  const char c = text.front();
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

}  // namespace kep::writer

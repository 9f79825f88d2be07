#pragma once
// Adding and deleting challans: "Insert Row" appends up to 20000 challans,
// each with the next serial number; "Delete Row" removes only the last
// challan, and only when it is not one of the imported or reopened challans
// and no deductee row of any form still refers to it. Serial numbers are
// never renumbered, so a deletion leaves no gap.

#include <optional>
#include <string>

#include "entry/ChallanGrid.h"

namespace forms {
class Sheet;
}

namespace kep {

class frmKep;

// The text of challan column 1 that holds the largest serial ("0" for an
// empty grid; on equal numbers the earlier row's text). A column 1 that is
// not a whole number is a type-mismatch error.
std::string fnGetMaxChallanNo(frmKep& form);

namespace entry {

inline constexpr int kMaxChallans = 20000;

// The largest serial of the challan grid, found in one scan that also checks
// that every column 1 holds a whole number.
struct SerialScan {
  long long largest = 0;       // 0 for an empty grid
  std::string largestText = "0";
  int badRow = 0;              // first data row whose column 1 is no whole number
};
SerialScan ScanChallanSerials(const forms::Sheet& grid);

// The whole number a serial text holds (blanks around it allowed), or none.
std::optional<long long> SerialNumber(std::string_view text);

// Appends `count` challans (its whole part) after the dialog's count passed
// its limits: the body of Insert Row. In a correction each new row's mode
// pick runs the lock pass `perRow` asks for (none unless told); the pass over
// all grids runs once after the last row either way.
void AppendChallans(frmKep& form, double count, LockPass perRow = LockPass::Skip);

void cmdInsert1_Click(frmKep& form);
void cmdDelete1_Click(frmKep& form);

}  // namespace entry

}  // namespace kep

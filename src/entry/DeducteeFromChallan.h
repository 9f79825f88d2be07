#pragma once
// Filling a deductee row from its challan. The caller has made deducteeRow the
// addressed row of the form's deductee grid; the routine finds the challan by
// the row's column-1 serial (challanRow when none matches), copies the
// challan's particulars and amounts into the row and, except for Form 27EQ,
// sets the row's reason list. False after its own message when it failed.
// Defined with the deductee grids' rules.
//
// A pass over every deductee row looks each challan up once: it builds one
// serial-to-row index (ChallanRowsBySerial) and hands each routine the row it
// found (the ChallanRow overloads), so the routine does not search the
// challan grid again.

#include <string>
#include <unordered_map>

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The challan row that carries the deductee row's serial, already looked up.
struct ChallanRow {
  long row = 0;
};

bool funFillDeducteeFromChallanRow24Q(frmKep& form, long deducteeRow, ChallanRow challan);
bool funFillDeducteeFromChallanRow26Q(frmKep& form, long deducteeRow, ChallanRow challan);
bool funFillDeducteeFromChallanRow27Q(frmKep& form, long deducteeRow, ChallanRow challan);
bool funFillDeducteeFromChallanRow27EQ(frmKep& form, long deducteeRow, ChallanRow challan);

// Serial text (column 1) to the first challan data row that carries it.
using ChallanSerialIndex = std::unordered_map<std::string, long>;
ChallanSerialIndex ChallanRowsBySerial(const forms::Sheet& sprChallan);

}  // namespace kep::basGlobalFunctions

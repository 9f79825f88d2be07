#pragma once
// Filling a deductee row from its challan: the challan's bank code, date of
// deposit, voucher number, section (only before 2013-14, when the row had no
// section of its own) and amounts are copied into columns 3 to 10 of the
// row, and, except for Form 27EQ, the row's reason list is renewed.
//
// Two families, one member per form:
// - by row: the pass over every deductee row on entering Annexure I. The
//   caller has looked the challan up (through the challan grid's index of
//   its serials) and skips a row whose serial no challan carries. False
//   after the routine's own message when the row could not be filled; the
//   row is then unchanged.
// - by serial: a serial picked or typed in column 1, or a row the
//   consolidated import adds. The last challan row carrying the serial is
//   used. False, with no message, when none carries it or the row could not
//   be filled; the row is then unchanged and the caller reports it.

#include <string>

namespace forms {
class Sheet;
}

namespace kep {
class frmKep;
namespace model {
enum class FormKind;
}
}  // namespace kep

namespace kep::basGlobalFunctions {

// The challan row that carries the deductee row's serial, already looked up.
struct ChallanRow {
  long row = 0;
};

bool funFillDeducteeFromChallanRow24Q(frmKep& form, long deducteeRow, ChallanRow challan);
bool funFillDeducteeFromChallanRow26Q(frmKep& form, long deducteeRow, ChallanRow challan);
bool funFillDeducteeFromChallanRow27Q(frmKep& form, long deducteeRow, ChallanRow challan);
bool funFillDeducteeFromChallanRow27EQ(frmKep& form, long deducteeRow, ChallanRow challan);

// deducteeRow is the grid row in decimal digits.
bool funFillDeducteeFromChallan24Q(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial);
bool funFillDeducteeFromChallan26Q(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial);
bool funFillDeducteeFromChallan27Q(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial);
bool funFillDeducteeFromChallan27EQ(frmKep& form, const std::string& deducteeRow, const std::string& challanSerial);

// The by-serial fill of row `deducteeRow` of the form's grid with its
// challan row already found (the consolidated import looks every serial up
// in one index). False, with no message, when the row could not be filled.
bool funFillDeducteeFromChallanAt(frmKep& form, model::FormKind kind, long deducteeRow, long challanRow);

}  // namespace kep::basGlobalFunctions

// Filling a deductee row from its challan. The copying of the challan's
// particulars into the row comes with the deductee grids' rules; until then
// the routines leave the row as it is and report success.

#include "entry/DeducteeFromChallan.h"

#include <algorithm>

#include "window/frmKep.h"
#include "model/Columns.h"

namespace kep::basGlobalFunctions {


bool funFillDeducteeFromChallanRow24Q(frmKep&, long, ChallanRow) { return true; }
bool funFillDeducteeFromChallanRow26Q(frmKep&, long, ChallanRow) { return true; }
bool funFillDeducteeFromChallanRow27Q(frmKep&, long, ChallanRow) { return true; }
bool funFillDeducteeFromChallanRow27EQ(frmKep&, long, ChallanRow) { return true; }

ChallanSerialIndex ChallanRowsBySerial(const forms::Sheet& sprChallan) {
  ChallanSerialIndex index;
  index.reserve(static_cast<std::size_t>(std::max(sprChallan.DataRowCount(), 0)));
  for (int r = forms::Sheet::kFirstDataRow; r <= sprChallan.MaxRows(); ++r)
    index.try_emplace(std::string(sprChallan.TextView(r, col::challan::ChallanSerialNo)), r);
  return index;
}

}  // namespace kep::basGlobalFunctions

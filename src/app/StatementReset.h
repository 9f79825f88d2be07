#pragma once
// Whether anything of a statement has been entered.

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// True when no particulars box holds text, no particulars list has an entry
// beyond "Select" chosen and no grid holds a data row. The mobile number, the
// 2013-14 boxes, the earlier receipt number, the regular-statement answer and
// the quarter are not looked at. An unexpected error shows its message and
// counts as "not empty", so that nothing is discarded without asking.
bool funIsStatementEmpty(frmKep& form);

}  // namespace kep::basGlobalFunctions

#pragma once
// The particulars' lists as a reader of a file needs to know them: the items
// of the lists whose texts a file names, and how many items the lists hold
// whose positions a file gives. Both the import and the working-file open
// check a file against these before anything on the window changes.

#include "forms/ListChoices.h"

namespace kep {

class frmKep;

struct ParticularsLists {
  forms::ListChoices finYears, quarters, states, statesRes, addressChange, resChange;
  int stateNameCount = 0;  // cboStateName
  int ministryCount = 0;   // cboMinistryName

  static ParticularsLists Of(const frmKep& form);
};

}  // namespace kep

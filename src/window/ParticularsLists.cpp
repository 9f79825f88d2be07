/*
 * Snapshots the window's particulars lists: the full choices of the six lists whose texts a file
 * names, and only the item counts of the two lists whose positions a file gives.
 */
#include "window/ParticularsLists.h"

#include "window/frmKep.h"

namespace kep {

ParticularsLists ParticularsLists::Of(const frmKep& form) {
  ParticularsLists lists;
  lists.finYears = forms::ListChoices::Of(form.cboFinYr);
  lists.quarters = forms::ListChoices::Of(form.cboQuarter);
  lists.states = forms::ListChoices::Of(form.cboState);
  lists.statesRes = forms::ListChoices::Of(form.cboStateRes);
  lists.addressChange = forms::ListChoices::Of(form.cbochange);
  lists.resChange = forms::ListChoices::Of(form.cboChangeResDedTax);
  lists.stateNameCount = form.cboStateName.ListCount();
  lists.ministryCount = form.cboMinistryName.ListCount();
  return lists;
}

}  // namespace kep

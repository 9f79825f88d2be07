#pragma once
// The particulars' reference lists in their first state.

namespace kep {

class frmKep;

// Refills the ministry, government state-name and deductor category lists with
// "Select" chosen, and sets the three Y/N lists back to "Select". The category
// list is the class variant of the consolidated statement (gstrLastDedType)
// while gblnConsImported holds, otherwise the full list. Each choice runs the
// list's own selection rule; the regular-statement declaration runs for
// "Select" even when it was chosen already.
void metLoadDeductorLists(frmKep& form);

}  // namespace kep

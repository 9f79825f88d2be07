#pragma once
// Showing and hiding the statement tabs of tabKep. The set-up that runs on
// every change of tab, and the hidden "Next" commands (cmdNext: to the Challan
// tab with its grid redrawn; cmdNext1: the challan-serial list of deductee
// column 1, then Annexure I; cmdNext2: Annexure II), are connected by
// kep::app::AttachTabs (app/Attach.h).

namespace kep {

class frmKep;

// Makes the Form, Challan and Annexure I tabs visible, in that order.
void prcShowTabs(frmKep& form);
// Hides the Form, Challan, Annexure I and Annexure II tabs, in that order.
void prcHideTabs(frmKep& form);

}  // namespace kep

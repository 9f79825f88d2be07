#pragma once
// Showing and hiding the statement tabs of tabKep.

namespace kep {

class frmKep;

// Makes the Form, Challan and Annexure I tabs visible, in that order.
void prcShowTabs(frmKep& form);
// Hides the Form, Challan, Annexure I and Annexure II tabs, in that order.
void prcHideTabs(frmKep& form);

}  // namespace kep

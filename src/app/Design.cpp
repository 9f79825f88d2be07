// The window as designed: captions, list items, lengths, tool tips, colours and
// visibility that the controls have before the load handler runs.

#include "app/frmKep.h"

namespace kep {

void frmKep::ApplyDesign() {
  SetCaption(kTitle);
  tabKep.SetTabCaption(tabs::Start, "Tab 0");
  tabKep.SetTabCaption(tabs::Particulars, "Form");
  tabKep.SetTabCaption(tabs::Challan, "Challan");
  tabKep.SetTabCaption(tabs::Annexure1, "Annexure I");
  tabKep.SetTabCaption(tabs::Annexure2, "Annexure II");
  cmdSave.SetCaption("Save");
  cmdOpen.SetCaption("Open");
  cmdCreate.SetCaption("Create File");
  cmdPrint.SetCaption("Print");
  cmdHelp.SetCaption("Help");
  txtMinOther.SetMaxLength(150);
}

}  // namespace kep

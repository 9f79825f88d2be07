// The particulars' handlers: each concern connects the events of its own
// controls. One event has one handler, so each control's event is connected
// by one concern only: a text box's LostFocus belongs to its leaving check,
// which also resets the box's label; a list's LostFocus to the focus handlers.

#include "entry/Attach.h"
#include "entry/ParticularsAttach.h"

namespace kep::entry {

void AttachParticulars(frmKep& form) {
  AttachParticularsKeys(form);
  AttachDeductorCategory(form);
  AttachUpdateDetails(form);
  AttachParticularsFocus(form);
}

}  // namespace kep::entry

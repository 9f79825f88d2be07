/*
 * Connects the handlers of four subsystems to the main window, each through its own attach
 * routine.
 */
#include "app/Subsystems.h"

#include "app/frmKep.h"

namespace kep {

void AttachSubsystems(frmKep& form) {
  app::AttachMainWindow(form);
  app::AttachHelpAndPrinting(form);
  model::AttachFormSelection(form);
  model::AttachYearRules(form);
}

}  // namespace kep

#include "app/Subsystems.h"
#include "app/frmKep.h"

namespace kep::app {

void AttachHelpAndPrinting(frmKep&) {}

}  // namespace kep::app

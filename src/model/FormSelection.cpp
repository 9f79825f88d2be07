#include "app/Subsystems.h"
#include "app/frmKep.h"

namespace kep::model {

void AttachFormSelection(frmKep&) {}

}  // namespace kep::model

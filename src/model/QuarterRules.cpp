#include "app/Subsystems.h"
#include "app/frmKep.h"

namespace kep::model {

void AttachYearRules(frmKep&) {}

}  // namespace kep::model

#include "app/ErrorTrap.h"
#include "app/Subsystems.h"
#include "app/frmKep.h"
#include "model/StateCodes.h"

namespace kep::app {

void AttachMainWindow(frmKep& form) {
  form.Load.Connect([&form] {
    try {
      form.tabKep.SetTab(tabs::Start);
      form.SetCaption(std::string("Kep version ") + kVersion);
      basGlobalFunctions::prcLoadStateList(form);
      basGlobalFunctions::prcLoadStateListRes(form);
    } catch (const std::exception& e) {
      ShowTrap(form, e);
    }
  });
}

}  // namespace kep::app

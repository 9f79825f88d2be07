// The tab strip's set-up, run after every change of the current tab. For now it
// only shows the statement tabs, or on the start screen hides them with the
// statement commands; the year refusal and the per-tab grid set-up come in full
// with the tabs' own rules.

#include "app/Tabs.h"

#include <exception>
#include <initializer_list>

#include "app/ErrorTrap.h"
#include "app/Subsystems.h"
#include "app/frmKep.h"

namespace kep {

void prcShowTabs(frmKep& form) {
  for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) form.tabKep.SetTabVisible(tab, true);
}

void prcHideTabs(frmKep& form) {
  for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1, tabs::Annexure2})
    form.tabKep.SetTabVisible(tab, false);
}

namespace app {

namespace {

void OnTabChanged(frmKep& form) {
  try {
    if (form.tabKep.Tab() == tabs::Start) {
      prcHideTabs(form);
      for (forms::Control* c : std::initializer_list<forms::Control*>{&form.cmdSave, &form.cmdOpen, &form.cmdCreate,
                                                                      &form.cmdPrint, &form.Label19})
        c->SetVisible(false);
    } else {
      prcShowTabs(form);
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachTabs(frmKep& form) {
  form.tabKep.Click.Connect([&form](int) { OnTabChanged(form); });
}

}  // namespace app

}  // namespace kep

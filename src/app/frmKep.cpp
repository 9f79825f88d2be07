/*
 * Builds the main window. The constructor registers the frame buttons, the code-table lists and
 * the six grids with the form, and sets the tab and button captions. FormLoad then makes the start
 * tab current, puts the version into the caption, fills both state lists and raises Load last. An
 * exception there shows the error message and stops the remaining steps.
 */
#include "app/frmKep.h"

#include "app/ErrorTrap.h"
#include "model/StateCodes.h"

namespace kep {

frmKep::frmKep(forms::Desktop& desktop)
    : forms::Form("frmKep", desktop), CDlgfileImport("CDlgfileImport", desktop), CDlgPrint("CDlgPrint", desktop) {
  SetCaption(kTitle);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &tabKep, &cmdSave, &cmdOpen, &cmdCreate, &cmdPrint, &cmdHelp, &cboState, &cboStateRes, &cboStateName,
           &cboMinistryName, &cboDedType, &txtMinOther, &sprChallan, &sprAnnexure24Q, &sprAnnexure26Q,
           &sprAnnexure27Q, &sprAnnexure27EQ, &sprSalary})
    Register(*c);

  tabKep.SetTabCaption(tabs::Start, "Start");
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

frmKep::~frmKep() = default;

void frmKep::FormLoad() {
  try {
    tabKep.SetTab(tabs::Start);
    // This replaces the constructor's caption: with kVersion "3.8" it reads "Kep version 3.8".
    SetCaption(std::string("Kep version ") + kVersion);
    basGlobalFunctions::prcLoadStateList(*this);
    basGlobalFunctions::prcLoadStateListRes(*this);
    // Load is raised only after both state lists are filled, so its handlers find them loaded.
    Load.Raise();
  } catch (const std::exception& e) {
    ShowTrap(*this, e);
  }
}

}  // namespace kep

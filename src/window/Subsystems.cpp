/*
 * Connects the handlers of all eighteen subsystems to the main window, one Attach call each, so
 * that the controls frmKep only declares get the handlers that their subsystems own.
 */
#include "window/Subsystems.h"

#include "window/frmKep.h"

namespace kep {

// The calls mix the app, model, entry and create groups: the particulars and Save/Open attach
// before any grid, and Create File attaches last.
void AttachSubsystems(frmKep& form) {
  app::AttachMainWindow(form);
  app::AttachStartScreen(form);
  app::AttachStatementReset(form);
  app::AttachRevisedReturnLocks(form);
  app::AttachTabs(form);
  app::AttachHelpAndPrinting(form);
  app::AttachConsolidatedImport(form);
  model::AttachFormSelection(form);
  model::AttachYearRules(form);
  entry::AttachParticulars(form);
  app::AttachSaveOpen(form);
  entry::AttachChallanGrid(form);
  entry::AttachDeducteeGrids(form);
  entry::AttachSalaryGrid(form);
  entry::AttachChallanRows(form);
  entry::AttachDeducteeRows(form);
  entry::AttachSalaryRows(form);
  create::AttachCreateFile(form);
}

}  // namespace kep

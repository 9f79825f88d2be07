#include "app/KepWindow.h"

#include "app/Attach.h"
#include "create/Attach.h"
#include "entry/Attach.h"
#include "model/Attach.h"

namespace kep::app {

// The order matters where two subsystems handle one event: handlers of one
// event run in the order they were attached.
KepWindow::KepWindow(forms::Desktop& desktop) : frmKep(desktop) {
  AttachMainWindow(*this);
  AttachStartScreen(*this);
  AttachStatementReset(*this);
  AttachRevisedReturnLocks(*this);
  AttachTabs(*this);
  AttachHelpAndPrinting(*this);
  AttachConsolidatedImport(*this);
  model::AttachFormSelection(*this);
  model::AttachYearRules(*this);
  entry::AttachParticulars(*this);
  AttachSaveOpen(*this);
  entry::AttachChallanGrid(*this);
  entry::AttachDeducteeGrids(*this);
  entry::AttachSalaryGrid(*this);
  entry::AttachChallanRows(*this);
  entry::AttachDeducteeRows(*this);
  entry::AttachSalaryRows(*this);
  create::AttachCreateFile(*this);
}

}  // namespace kep::app

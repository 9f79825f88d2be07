// The Create File command: hide the adjustment-remark column, check the
// statement, ask for the paths, write the file through the writer of its
// form, and start the validation tool on it.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "create/ValidateFile.h"
#include "create/ValidationTool.h"
#include "create/frmSelectFile.h"
#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "model/ColumnLayout.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "create/Attach.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace kep {

namespace {

// The adjustment-remark column of the 26Q, 27Q and 27EQ grids, and the last
// column whose printed number closes up after it.
constexpr int kRemarkCol = col::ann26q::AdjustmentRemark;
constexpr int kLastRenumberedCol = 38;

// Create File is disabled and the hourglass shows while the batch file is
// written and the tool started; both come back however that ends.
class BusyCreate {
 public:
  explicit BusyCreate(frmKep& form) : form_(form) {
    form_.cmdCreate.SetEnabled(false);
    form_.desktop().SetMousePointer(forms::MousePointer::Hourglass);
  }
  ~BusyCreate() { End(); }
  void End() {
    if (ended_) return;
    ended_ = true;
    form_.cmdCreate.SetEnabled(true);
    form_.desktop().SetMousePointer(forms::MousePointer::Default);
  }

 private:
  frmKep& form_;
  bool ended_ = false;
};

void cmdCreate_Click(frmKep& form) {
  KepState& s = form.state;
  std::optional<BusyCreate> busy;
  std::string written;
  try {
    s.gdblLineNo = 0;
    s.gdblBatchNo = 0;
    prcHideColumn(form, kRemarkCol, forms::Sheet::kNumberRow, kLastRenumberedCol);
    if (!basValidateFile::funValidateStatement(form)) return;

    const std::optional<SelectedPaths> paths = ShowSelectFileDialog(form, s.gintStatementMode != 1);
    if (!paths || paths->outputBase.empty()) return;
    if (!basCreateFile::funCreateStatementFile(form, paths->outputBase)) return;

    // From here on a statement file is there, and every message names it.
    written = paths->outputBase + ".txt";
    busy.emplace(form);
    const create::ValidationTool tool = create::ToolForYear(s.gstrFinYear);
    const std::vector<std::string> arguments = create::ToolArguments(
        tool, paths->outputBase, paths->wexPath, s.gblnConsImported ? &paths->consPath : nullptr);
    const std::string unrecorded = create::WriteBatchFile(form.desktop(), create::BatchLine(tool, arguments), written);
    const std::string problem = create::StartValidationTool(form.desktop(), tool, arguments);
    busy->End();
    for (const std::string& text : {problem, unrecorded})
      if (!text.empty()) form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Exclamation, kTitle);
  } catch (const std::exception& e) {
    if (busy) busy->End();
    if (written.empty()) {
      ShowTrap(form, e);
    } else {
      ShowTrap(form, forms::RuntimeError(ErrorNumber(e), ErrorDescription(e) + "\n\nThe statement file " + written +
                                                             " has been written."));
    }
  }
}

}  // namespace

namespace create {

void AttachCreateFile(frmKep& form) {
  form.cmdCreate.Click.Connect([&form] { cmdCreate_Click(form); });
}

}  // namespace create

}  // namespace kep

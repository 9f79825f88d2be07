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
#include "window/BusyPointer.h"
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

// Create File stays disabled while the guard lives.
class CreateDisabled {
 public:
  explicit CreateDisabled(forms::CommandButton& button) : button_(button) { button_.SetEnabled(false); }
  ~CreateDisabled() { button_.SetEnabled(true); }
  CreateDisabled(const CreateDisabled&) = delete;
  CreateDisabled& operator=(const CreateDisabled&) = delete;

 private:
  forms::CommandButton& button_;
};

// Writes the batch file and starts the validation tool on the statement file
// just written, with Create File disabled and the hourglass showing; both come
// back however that ends. Answers the problems to report afterwards ("" for
// none): the tool's start, then the record of its launch.
std::vector<std::string> LaunchValidationTool(frmKep& form, const SelectedPaths& paths, const std::string& written) {
  const CreateDisabled disabled(form.cmdCreate);
  const BusyPointer pointer(form.desktop());
  const KepState& s = form.state;
  const create::ValidationTool tool = create::ToolForYear(s.statement.gstrFinYear);
  const std::vector<std::string> arguments = create::ToolArguments(
      tool, paths.outputBase, paths.wexPath, s.statement.gblnConsImported ? &paths.consPath : nullptr);
  const std::string unrecorded = create::WriteBatchFile(form.desktop(), create::BatchLine(tool, arguments), written);
  const std::string problem = create::StartValidationTool(form.desktop(), tool, arguments);
  return {problem, unrecorded};
}

void cmdCreate_Click(frmKep& form) {
  // The command takes the focus first, as a click on its button does: the
  // box that had it is checked as it is left, and a refusal stops the
  // command before anything is checked or written. Every path to the
  // command (a click, the keyboard, code) checks the values it writes.
  if (!form.cmdCreate.TakeFocus()) return;
  KepState& s = form.state;
  std::string written;
  try {
    s.upload.gdblLineNo = 0;
    s.upload.gdblBatchNo = 0;
    prcHideColumn(form, kRemarkCol, forms::Sheet::kNumberRow, kLastRenumberedCol);
    if (!basValidateFile::funValidateStatement(form)) return;

    const std::optional<SelectedPaths> paths = ShowSelectFileDialog(form, s.statement.gintStatementMode != 1);
    if (!paths || paths->outputBase.empty()) return;
    if (!basCreateFile::funCreateStatementFile(form, paths->outputBase)) return;

    // From here on a statement file is there, and every message names it.
    written = paths->outputBase + ".txt";
    for (const std::string& text : LaunchValidationTool(form, *paths, written))
      if (!text.empty()) form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Exclamation, kTitle);
  } catch (const std::exception& e) {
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

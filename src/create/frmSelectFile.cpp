#include "create/frmSelectFile.h"

#include <exception>
#include <initializer_list>

#include "forms/RuntimeError.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep {

namespace {

constexpr long kCancelError = 32755;
constexpr const char* kTitle38 = "Kep 3.8";

}  // namespace

frmSelectFile::frmSelectFile(frmKep& owner)
    : forms::Form("frmSelectFile", owner.desktop()),
      cdlgwexfile("cdlgwexfile", owner.desktop()),
      cdlgConsoFile("cdlgConsoFile", owner.desktop()),
      cdlgCreateFile("cdlgCreateFile", owner.desktop()),
      owner_(owner) {
  SetCaption("Select Path");
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &ss, &Label2, &txtSelectWex, &cmdSelectWex, &Label3, &txtConsoFile, &cmdConsoFile, &Label1,
           &txtUploadPath, &btnCreateFilePath, &cmdValidate, &cmdExit})
    Register(*c);
  ss.SetCaption("Provide Path for Creating file Text/.Zol file");
  Label2.SetCaption("Input File name with Path for Wex file ");
  Label3.SetCaption("Consolidated File Path (.tds file) - Applicable only for Correction Statements");
  Label1.SetCaption("Error/Upload & Statistic Report File Path *");
  for (forms::CommandButton* b : {&cmdSelectWex, &cmdConsoFile, &btnCreateFilePath}) b->SetCaption("Browse");
  cmdValidate.SetCaption("Validate");
  cmdExit.SetCaption("Exit");
  for (forms::TextBox* box : {&txtSelectWex, &txtConsoFile, &txtUploadPath})
    box->SetBackColor(forms::colours::ReadOnlyField);

  Load.Connect([this] {
    cmdValidate.SetEnabled(false);
    for (forms::TextBox* box : {&txtUploadPath, &txtSelectWex, &txtConsoFile}) box->SetLocked(true);
  });
  btnCreateFilePath.Click.Connect([this] { BrowseOutput(); });
  cmdSelectWex.Click.Connect([this] { BrowseWex(); });
  cmdConsoFile.Click.Connect([this] { BrowseConsolidated(); });
  txtUploadPath.Change.Connect([this] { cmdValidate.SetEnabled(!txtUploadPath.Text().empty()); });
  cmdValidate.Click.Connect([this] { Validate(); });
  cmdExit.Click.Connect([this] { Unload(); });
}

// A cancelled dialog, or No to the overwrite question, keeps the choice made
// before in this opening, which the box goes on showing.
void frmSelectFile::BrowseOutput() {
  std::string path;
  if (basGlobalFunctions::funGetSaveFileName(owner_, cdlgCreateFile, path)) {
    outputBase_ = path;
    txtUploadPath.SetText(path + ".txt");
    cmdValidate.SetEnabled(true);
  } else {
    txtUploadPath.SetFocus();
  }
}

void frmSelectFile::BrowseWex() {
  std::string chosen;
  if (basGlobalFunctions::funSelectWexFile(owner_, cdlgwexfile, txtSelectWex.Text(), chosen))
    txtSelectWex.SetText(chosen);
  else
    txtSelectWex.SetText("");
}

void frmSelectFile::BrowseConsolidated() {
  const std::string chosen = basGlobalFunctions::funSelectConsolidatedFile(owner_, cdlgConsoFile, "");
  if (!chosen.empty()) cmdValidate.SetEnabled(true);
  txtConsoFile.SetText(chosen);
}

void frmSelectFile::Validate() {
  if (txtConsoFile.Text().empty() && owner_.state.gblnConsImported) {
    owner_.desktop().MsgBox("Please select consolidated file", forms::MsgButtons::OkOnly,
                            forms::MsgIcon::Information, kTitle38);
    return;
  }
  // Validate can be reached through a consolidated file alone: without an
  // output path chosen here there is nothing to write to.
  if (outputBase_.empty()) {
    owner_.desktop().MsgBox("Please select the path of the file to be created", forms::MsgButtons::OkOnly,
                            forms::MsgIcon::Information, kTitle38);
    btnCreateFilePath.SetFocus();
    return;
  }
  result_ = SelectedPaths{outputBase_, txtSelectWex.Text(), txtConsoFile.Text()};
  Unload();
}

std::optional<SelectedPaths> ShowSelectFileDialog(frmKep& form, bool consolidatedEnabled) {
  frmSelectFile dialog(form);
  dialog.Load.Raise();
  dialog.cmdConsoFile.SetEnabled(consolidatedEnabled);
  dialog.ShowModal();
  dialog.Unload();
  return dialog.Result();
}

namespace basGlobalFunctions {

bool funGetSaveFileName(frmKep& form, forms::CommonDialog& dialog, std::string& path) {
  KepState& s = form.state;
  path.clear();
  try {
    dialog.CancelError = true;
    dialog.Flags = forms::dialogflags::HideReadOnly;
    dialog.Filter = "All Files (*.*)|*.*|";
    dialog.FilterIndex = 2;
    const char* kind = s.gintStatementMode == 1 ? "R" : s.gintStatementMode == 2 ? "C" : nullptr;
    if (kind) s.gstrDefaultFileName = form.txtFormNo.Text() + kind + form.cboQuarter.Text();
    dialog.FileName = s.gstrDefaultFileName;
    dialog.ShowSave();
    path = dialog.FileName;
    if (!path.empty() && form.desktop().Files().Exists(path + ".txt")) {
      if (form.desktop().MsgBox("Do you wish to overwrite the existing File?", forms::MsgButtons::YesNo,
                                forms::MsgIcon::None, kVersion) == forms::MsgAnswer::No) {
        path.clear();
        return false;
      }
      return true;
    }
    return !path.empty();
  } catch (const forms::RuntimeError& e) {
    path.clear();
    if (e.Number() != kCancelError) ShowTrap(form, e);
    return false;
  } catch (const std::exception& e) {
    path.clear();
    ShowTrap(form, e);
    return false;
  }
}

namespace {

// The open dialogs of the two input files: a cancel raises nothing and
// leaves the name the dialog started from.
std::string ShowInputDialog(forms::CommonDialog& dialog, const char* filter, const std::string& fileName) {
  dialog.CancelError = false;
  dialog.Flags = forms::dialogflags::FileMustExist;
  dialog.Filter = filter;
  dialog.FilterIndex = 2;
  dialog.FileName = fileName;
  dialog.ShowOpen();
  return dialog.FileName;
}

}  // namespace

bool funSelectWexFile(frmKep& form, forms::CommonDialog& dialog, const std::string& fileName, std::string& chosen) {
  try {
    chosen = ShowInputDialog(dialog, "Wex Files |*.wex|", fileName);
    return !chosen.empty();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    chosen.clear();
    return false;
  }
}

std::string funSelectConsolidatedFile(frmKep& form, forms::CommonDialog& dialog, const std::string& fileName) {
  try {
    return ShowInputDialog(dialog, "TDS Files |*.tds|", fileName);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return "";
  }
}

}  // namespace basGlobalFunctions

}  // namespace kep

#include "create/frmSelectFile.h"

#include <cctype>
#include <exception>
#include <initializer_list>
#include <string_view>

#include "forms/RuntimeError.h"
#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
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

// The paths accepted last for the statement in hand, and the consolidated
// file it was imported from: a regular statement has no consolidated file.
void frmSelectFile::ProposeRememberedPaths() {
  const KepState& s = owner_.state;
  rememberedBase_ = s.files.gstrSelectedOutputBase;
  if (!rememberedBase_.empty()) txtUploadPath.SetText(rememberedBase_ + ".txt");
  txtSelectWex.SetText(s.files.gstrSelectedWexPath);
  if (cmdConsoFile.Enabled()) txtConsoFile.SetText(s.files.gstrSelectedConsPath);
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
  const std::string chosen =
      basGlobalFunctions::funSelectConsolidatedFile(owner_, cdlgConsoFile, txtConsoFile.Text());
  if (!chosen.empty()) cmdValidate.SetEnabled(true);
  txtConsoFile.SetText(chosen);
}

void frmSelectFile::Validate() {
  if (txtConsoFile.Text().empty() && owner_.state.statement.gblnConsImported) {
    owner_.desktop().MsgBox("Please select consolidated file", forms::MsgButtons::OkOnly,
                            forms::MsgIcon::Information, kTitle38);
    return;
  }
  // The output path accepted last time is written over only when the user
  // says so, as when it is chosen.
  if (outputBase_.empty() && !rememberedBase_.empty()) {
    if (owner_.desktop().Files().Kind(rememberedBase_ + ".txt") == forms::FileKind::File &&
        owner_.desktop().MsgBox("Do you wish to overwrite the existing File?", forms::MsgButtons::YesNo,
                                forms::MsgIcon::None, kVersion) == forms::MsgAnswer::No)
      return;
    outputBase_ = rememberedBase_;
  }
  // Validate can be reached through a consolidated file alone: without an
  // output path there is nothing to write to.
  if (outputBase_.empty()) {
    owner_.desktop().MsgBox("Please select the path of the file to be created", forms::MsgButtons::OkOnly,
                            forms::MsgIcon::Information, kTitle38);
    btnCreateFilePath.SetFocus();
    return;
  }
  result_ = SelectedPaths{outputBase_, txtSelectWex.Text(), txtConsoFile.Text()};
  KepState& s = owner_.state;
  s.files.gstrSelectedOutputBase = outputBase_;
  s.files.gstrSelectedWexPath = txtSelectWex.Text();
  if (!txtConsoFile.Text().empty()) s.files.gstrSelectedConsPath = txtConsoFile.Text();
  Unload();
}

std::optional<SelectedPaths> ShowSelectFileDialog(frmKep& form, bool consolidatedEnabled) {
  frmSelectFile dialog(form);
  dialog.Load.Raise();
  dialog.cmdConsoFile.SetEnabled(consolidatedEnabled);
  dialog.ProposeRememberedPaths();
  dialog.ShowModal();
  dialog.Unload();
  return dialog.Result();
}

namespace basGlobalFunctions {

namespace {

// The writers add ".txt" to the output path: an upload file picked in the
// dialog is taken without it, so that it is the file written over.
std::string WithoutUploadExtension(const std::string& path) {
  constexpr std::string_view kExtension = ".txt";
  if (path.size() <= kExtension.size()) return path;
  std::string tail = path.substr(path.size() - kExtension.size());
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == kExtension ? path.substr(0, path.size() - kExtension.size()) : path;
}

}  // namespace

bool funGetSaveFileName(frmKep& form, forms::CommonDialog& dialog, std::string& path) {
  KepState& s = form.state;
  path.clear();
  try {
    dialog.CancelError = true;
    dialog.Flags = forms::dialogflags::HideReadOnly;
    dialog.Filter = FileFilter(FileKind::UploadFile);
    dialog.FilterIndex = 1;
    const char* kind = s.statement.gintStatementMode == 1 ? "R" : s.statement.gintStatementMode == 2 ? "C" : nullptr;
    if (kind) s.files.gstrDefaultFileName = form.txtFormNo.Text() + kind + form.cboQuarter.Text();
    dialog.FileName = s.files.gstrDefaultFileName;
    // In the folder of the file last written, else the folder last used.
    const std::string written = FolderOf(s.files.gstrSelectedOutputBase);
    dialog.InitDir = written.empty() ? s.files.gstrLastFolder : written;
    dialog.ShowSave();
    path = WithoutUploadExtension(dialog.FileName);
    RememberFolder(form, path);
    // Only a file is "the existing File": a folder of that name is left for
    // the write to refuse.
    if (!path.empty() && form.desktop().Files().Kind(path + ".txt") == forms::FileKind::File) {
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

// The open dialogs of the two input files, in the folder last used: a cancel
// raises nothing and leaves the name the dialog started from.
std::string ShowInputDialog(frmKep& form, forms::CommonDialog& dialog, FileKind kind, const std::string& fileName) {
  dialog.CancelError = false;
  dialog.Flags = forms::dialogflags::FileMustExist;
  dialog.Filter = FileFilter(kind);
  dialog.FilterIndex = 1;
  dialog.FileName = fileName;
  dialog.InitDir = form.state.files.gstrLastFolder;
  dialog.ShowOpen();
  RememberFolder(form, dialog.FileName);
  return dialog.FileName;
}

}  // namespace

bool funSelectWexFile(frmKep& form, forms::CommonDialog& dialog, const std::string& fileName, std::string& chosen) {
  try {
    chosen = ShowInputDialog(form, dialog, FileKind::ChallanStatus, fileName);
    return !chosen.empty();
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    chosen.clear();
    return false;
  }
}

std::string funSelectConsolidatedFile(frmKep& form, forms::CommonDialog& dialog, const std::string& fileName) {
  try {
    return ShowInputDialog(form, dialog, FileKind::Consolidated, fileName);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return "";
  }
}

}  // namespace basGlobalFunctions

}  // namespace kep

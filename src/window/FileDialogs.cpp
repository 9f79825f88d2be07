/*
 * Wraps the open and save dialogs, the Save command and two input checks. Each dialog gets its
 * filter from FileFilter and its start folder from the form's last-folder state. After ShowOpen or
 * ShowSave returns, the chosen name's folder is stored back there for the next dialog. The dialog
 * functions and the checks catch any exception and show it through the error trap; the ones that
 * return bool then return false.
 */
#include "window/FileDialogs.h"

#include <filesystem>
#include <system_error>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"

namespace kep::basGlobalFunctions {

namespace {

// The error number that funShowSaveDialog treats as a cancel.
constexpr long kCancelError = 32755;
constexpr const char* kAllFilesFilter = "All Files (*.*)|*.*|";

// False for an empty path, a folder or any filesystem error; the error code keeps is_regular_file
// from throwing.
bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::u8path(path), ec);
}

// Digits, letters and the extra signs each character class allows.
bool InClass(char32_t c, int mode) {
  const bool digit = c >= '0' && c <= '9';
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // Any mode outside 1 to 8 accepts every character. Letters and digits are ASCII only, so an
  // accented letter fails in every mode.
  switch (mode) {
    case 1: return digit;
    case 2: return letter || digit;
    case 3: return letter || c == ' ' || c == '\'';
    case 4: return digit || c == '.';
    case 5: return letter || digit || c == ' ';
    case 6:
      return letter || digit || c == ' ' || c == '(' || c == ')' || c == '.' || c == '/' || c == ',' || c == '-' ||
             c == '#';
    case 7: return letter || digit || c == ' ' || c == '(' || c == ')';
    case 8: return letter || digit || c == ' ' || c == '.' || c == '\'';
    default: return true;
  }
}

}  // namespace

std::string FileFilter(FileKind kind) {
  switch (kind) {
    case FileKind::SavedStatement: return std::string("Saved Statements (all but *.ss3)|*;!*.ss3|") + kAllFilesFilter;
    case FileKind::Consolidated: return std::string("TDS Files |*.tds|") + kAllFilesFilter;
    case FileKind::UploadFile: return std::string("Text Files |*.txt|") + kAllFilesFilter;
    case FileKind::ChallanStatus: return std::string("Wex Files |*.wex|") + kAllFilesFilter;
  }
  // Reached only for a kind value outside the enumerators.
  return kAllFilesFilter;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return "";
  // "a/b/c.txt" gives "a/b", "/c.txt" gives "/", and "c.txt" gives "".
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

void RememberFolder(frmKep& form, const std::string& path) {
  const std::string folder = FolderOf(path);
  // A bare file name leaves the last folder unchanged.
  if (!folder.empty()) form.state.files.gstrLastFolder = folder;
}

bool funShowOpenDialog(frmKep& form, forms::CommonDialog& dialog, std::string& fileName, FileKind kind) {
  try {
    dialog.CancelError = false;
    dialog.Flags = forms::dialogflags::FileMustExist;
    dialog.Filter = FileFilter(kind);
    dialog.FilterIndex = 1;
    dialog.FileName = fileName;
    dialog.InitDir = form.state.files.gstrLastFolder;
    dialog.ShowOpen();
    fileName = dialog.FileName;
    RememberFolder(form, fileName);
    // The result depends on whether the returned name is an existing file, not on how the dialog
    // was closed.
    return FileExists(fileName);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

bool funShowSaveDialog(frmKep& form, forms::CommonDialog& dialog, std::string& fileName) {
  try {
    // A cancel is told from the proposed name coming back unchanged.
    dialog.CancelError = true;
    dialog.Flags = forms::dialogflags::OverwritePrompt | forms::dialogflags::HideReadOnly;
    dialog.Filter = FileFilter(FileKind::SavedStatement);
    dialog.FilterIndex = 1;
    dialog.FileName = fileName;
    dialog.InitDir = form.state.files.gstrLastFolder;
    try {
      dialog.ShowSave();
    } catch (const forms::RuntimeError& e) {
      // Any other runtime error goes to the outer catch, which shows the trap and returns false.
      if (e.Number() != kCancelError) throw;
      // On a cancel the name is cleared and true is returned, so the caller tells a cancel from a
      // chosen name by the empty string.
      fileName.clear();
      return true;
    }
    fileName = dialog.FileName;
    RememberFolder(form, fileName);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

SaveResult prcPressSave(frmKep& form) {
  // Reset first, so that NotRun comes back if the Save handler leaves no result.
  form.state.files.saveResult = SaveResult::NotRun;
  form.cmdSave.Press();
  return form.state.files.saveResult;
}

void prcNumbersOnly(frmKep& form, std::int16_t& keyAscii) {
  try {
    // Digits pass unchanged. Any other key shows the message and is set to 0 for the caller.
    if (keyAscii >= '0' && keyAscii <= '9') return;
    form.desktop().MsgBox("Please enter only numbers", forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
    keyAscii = 0;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

bool funIsValidText(frmKep& form, const std::string& text, std::int16_t mode) {
  try {
    // Decoded to code points, so the limit counts characters, not bytes.
    const std::vector<char32_t> characters = forms::Utf8Decode(text);
    // The character count is held in a 16-bit integer.
    if (characters.size() > 32767) throw forms::RuntimeError(forms::errors::Overflow, "Overflow");
    for (char32_t c : characters)
      if (!InClass(c, mode)) return false;
    return true;
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
    return false;
  }
}

}  // namespace kep::basGlobalFunctions

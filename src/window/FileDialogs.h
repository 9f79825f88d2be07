#pragma once
// The shared file dialog routines, the press of the Save command, the
// digits-only key filter and the character-class test.

#include <cstdint>
#include <string>

#include "forms/CommonDialog.h"
#include "window/KepState.h"

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The program's own files, each offered in the file dialogs with "All Files
// (*.*)" beside it: a saved statement (its header, whatever its name: every
// file but the grid files "*.ss3" beside it), a consolidated file (".tds"),
// the upload file that Create File writes (".txt") and a challan-status file
// (".wex").
enum class FileKind { SavedStatement, Consolidated, UploadFile, ChallanStatus };
// The dialog filter text ("Name|pattern|...") of a kind of file.
std::string FileFilter(FileKind kind);

// The folder part of a path ("" for a bare name).
std::string FolderOf(const std::string& path);
// The dialogs start in the folder last used: the folder of the file last
// chosen in any of them while the program runs. `path` is such a file.
void RememberFolder(frmKep& form, const std::string& path);

// Shows the Open dialog for a file of `kind`, starting in the folder last
// used; fileName comes back as chosen (unchanged on Cancel). True when it
// names an existing file.
bool funShowOpenDialog(frmKep& form, forms::CommonDialog& dialog, std::string& fileName,
                       FileKind kind = FileKind::SavedStatement);
// Shows the Save As dialog of a saved statement, proposing fileName (or, for
// "", starting in the folder last used); fileName comes back as chosen, ""
// after Cancel. True unless an error occurred.
bool funShowSaveDialog(frmKep& form, forms::CommonDialog& dialog, std::string& fileName);
// Runs the Save command as if its button were clicked, to its end, and
// answers how it ended (NotRun when no command answered).
SaveResult prcPressSave(frmKep& form);

// Lets the digits 0-9 through; any other key is refused with a message and
// replaced by 0.
void prcNumbersOnly(frmKep& form, std::int16_t& keyAscii);

// True when every character of text belongs to the class of mode (1 to 8; any
// other mode lets everything pass). Only ASCII characters can belong to a class.
bool funIsValidText(frmKep& form, const std::string& text, std::int16_t mode);

}  // namespace kep::basGlobalFunctions

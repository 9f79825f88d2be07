#pragma once
// The "Select Path" dialog of Create File: the output file (folder and base
// name; the writers add ".txt"), the challan-status file (".wex", optional)
// and, for a correction, the consolidated file (".tds"). Paths are never
// typed: each comes from its Browse button's file dialog, and the three boxes
// only show them.
//
// The dialog keeps its paths in its own state and remembers those Validate
// accepted for the statement in hand, showing them the next time; a statement
// discarded or replaced takes them with it, so that the next one opens the
// dialog with empty boxes and Validate closed (after an import, with the file
// imported). Validate hands back an output path chosen (and, when its file
// existed, confirmed) in this opening of the dialog, or the one accepted last
// time, confirmed again when its file exists; a correction prepared from a
// consolidated file also needs a consolidated file. Exit, the close button,
// and either after a refused Validate, hand back nothing, so nothing is
// written.

#include <optional>
#include <string>

#include "forms/CommonDialog.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace kep {

class frmKep;

// What Validate hands back.
struct SelectedPaths {
  std::string outputBase;  // without extension
  std::string wexPath;     // "" when none was chosen
  std::string consPath;    // "" when none was chosen
};

class frmSelectFile : public forms::Form {
 public:
  explicit frmSelectFile(frmKep& owner);

  forms::Frame ss{"ss"};
  forms::Label Label2{"Label2"};
  forms::TextBox txtSelectWex{"txtSelectWex"};
  forms::CommandButton cmdSelectWex{"cmdSelectWex"};
  forms::Label Label3{"Label3"};
  forms::TextBox txtConsoFile{"txtConsoFile"};
  forms::CommandButton cmdConsoFile{"cmdConsoFile"};
  forms::Label Label1{"Label1"};
  forms::TextBox txtUploadPath{"txtUploadPath"};
  forms::CommandButton btnCreateFilePath{"btnCreateFilePath"};
  forms::CommandButton cmdValidate{"cmdValidate"};
  forms::CommandButton cmdExit{"cmdExit"};
  forms::CommonDialog cdlgwexfile;
  forms::CommonDialog cdlgConsoFile;
  forms::CommonDialog cdlgCreateFile;

  // The paths Validate accepted; none after Exit or the close button.
  const std::optional<SelectedPaths>& Result() const { return result_; }
  // Shows the paths Validate accepted last for the statement in hand (the
  // consolidated file also as imported, when the consolidated button is
  // enabled): Validate takes them again unless others are chosen.
  void ProposeRememberedPaths();

 private:
  void BrowseOutput();
  void BrowseWex();
  void BrowseConsolidated();
  void Validate();

  frmKep& owner_;
  std::string outputBase_;      // the output path chosen in this opening
  std::string rememberedBase_;  // the output path accepted last time, shown until another is chosen
  std::optional<SelectedPaths> result_;
};

// Loads the dialog with the consolidated-file button enabled or not, shows it
// modally and returns what Validate handed back.
std::optional<SelectedPaths> ShowSelectFileDialog(frmKep& form, bool consolidatedEnabled);

namespace basGlobalFunctions {

// The save dialog of the output file, proposing the form number, "R" or "C"
// and the quarter (26QRQ1). True with the chosen path (as accepted, no
// extension added or removed) in `path`; false with `path` empty after a
// cancel, or a No to the overwrite question asked when path + ".txt" exists.
bool funGetSaveFileName(frmKep& form, forms::CommonDialog& dialog, std::string& path);
// The open dialog of the challan-status file, starting from `fileName`. True
// with the file in `chosen` when the dialog produced one.
bool funSelectWexFile(frmKep& form, forms::CommonDialog& dialog, const std::string& fileName, std::string& chosen);
// The open dialog of the consolidated file, starting from `fileName`: the
// file it produced, "" for none.
std::string funSelectConsolidatedFile(frmKep& form, forms::CommonDialog& dialog, const std::string& fileName);

}  // namespace basGlobalFunctions

}  // namespace kep

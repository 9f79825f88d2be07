#pragma once
// The program-wide variables of the statement in hand, grouped by what uses
// them. They live as long as the main window; each test builds a fresh window
// and with it a fresh state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "window/WriterState.h"

namespace kep {

// How a run of the Save command ended.
enum class SaveResult {
  NotRun,     // no Save command has answered since the result was last reset
  Saved,
  Cancelled,  // its dialog was cancelled, the user chose not to replace a statement changed on
              // disk, or the box that had the focus refused its text when left: nothing
              // written, nothing more shown
  Failed,     // no path, or the save failed; the command has said so
};

// The statement in hand: its kind, form, year and origin.
struct StatementContext {
  int gintStatementMode = 0;           // 0 start screen, 1 regular, 2 correction
  bool gblnCorrectionChosen = false;   // the start screen shows the correction buttons
  bool gblnConsImported = false;       // a correction prepared from a consolidated file
  bool gblnFinYearSet = false;         // a year is in use: each new choice rebuilds the quarters
  bool gblnFinYearBefore2010 = true;   // no year, or a year before 2010-11
  bool gblnDataLoaded = false;         // the grids hold data from an import or an open
  bool gblnStatementOpened = false;    // a saved working file was opened
  bool gblnOldFormat = false;          // the statement comes from a file of the older layout
  std::string gstrFinYear;             // the year as six digits ("201011"), "" for none
  std::string gstrFormNo;              // form number of the batch-header buffer
  std::string gstrLastDedType;         // last deductor type letter of a correction
  std::string gstrConsDedType;         // the last deductor type's kind: "C", "O", or "E" for another
  std::string gstrConsFileRef;         // file reference of an imported consolidated file
  std::string gstrSalaryBaseCount;     // first serial of added salary rows (consolidated correction)
  int gdblAnnexRows = 0;               // base from which added correction deductee rows count
};

// The import of a consolidated (or validated) statement file: what it
// brought in since the counts were last reset, and what it found.
struct ImportCounts {
  int gdblImportedFiles = 0;
  int gdblImportedChallans = 0;
  int gdblImportedDeductees = 0;
  int gdblImportedSalaries = 0;
  std::string gstrImportDedType;       // deductor type letter of the imported batch header
  bool gblnUnmatchedChallan = false;   // an imported challan is unmatched ("U")
  bool gblnOverbookedChallan = false;  // an imported challan is overbooked ("O")
  bool gblnInvalidPAN = false;         // an imported deductee or employee has an invalid PAN
};

// What the checks of a saved working file's header found.
struct OpenChecks {
  bool gblnOpenedRegular = false;  // the saved header says regular statement (field 51 "N")
  std::string gstrRevisedFlag;     // first letter of the saved header's field 51
  std::string gstrFileKind;        // "regular" or "correction", from that letter
};

// What one file of a saved statement was on disk (workfile::StampStatement).
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
  std::int64_t changedNs = 0;   // status change time, which no program can set back
  bool operator==(const FileStamp&) const = default;
};

// The saved statement at `path` (its header and grid files 1 to 3) as this
// window last read or wrote it; no path when it has none.
struct StatementStamp {
  std::string path;
  std::array<FileStamp, 4> files{};
  bool operator==(const StatementStamp&) const = default;
};

// Files proposed by the file dialogs, and how the last Save ended. The folder
// and the proposed output name last used serve every statement; the other
// paths belong to the statement in hand.
struct FileChoices {
  std::string gstrLastFolder;          // the folder of the file last chosen in a file dialog
  std::string gstrStatementPath;       // the saved statement last opened or saved ("": a new statement)
  std::string gstrSelectedOutputBase;  // the Select Path dialog's three paths as last accepted for
  std::string gstrSelectedWexPath;     // this statement; the consolidated file also as imported
  std::string gstrSelectedConsPath;
  std::string gstrDefaultFileName;     // the name the output file's save dialog last proposed
  SaveResult saveResult = SaveResult::NotRun;
  // The saved statement as the last Open or Save of this window left it on
  // disk: a Save over it asks first when it has changed since.
  StatementStamp statementStamp;
  // Why a Save of this window last said that its save record could not be
  // sealed (the user's key unusable, or no seal computed): a later Save for
  // the same reason says it no more, one for another reason says it again,
  // and a sealed save clears it, so that a problem that comes back after the
  // user mended it is told again. "" when nothing is told.
  std::string toldUnsealed;

  // The statement in hand is discarded: Save proposes no name for the next
  // one, Select Path none of its paths, and no Save compares against what it
  // was on disk.
  void ForgetStatementFiles() {
    gstrStatementPath.clear();
    statementStamp = StatementStamp{};
    gstrSelectedOutputBase.clear();
    gstrSelectedWexPath.clear();
    gstrSelectedConsPath.clear();
  }
};

// The grids' lists, the columns a correction may not change, and what the
// challan grid remembers between its events.
struct GridLists {
  // code lists of the Form 27Q grid (rebuilt when the form is chosen)
  std::string gstrRemittanceList;
  std::string gstrCountryList;
  // challan serials collected for the deductee grids' column 1
  std::vector<std::string> gstrChallanNos;
  // columns a correction may not change (filled at start-up)
  std::vector<int> gintHigherRateCols24Q;
  std::vector<int> gintHigherRateCols26Q;
  std::vector<int> gintHigherRateCols27Q;
  std::vector<int> gintChallanLockColsP;
  std::vector<int> gintChallanLockColsMO;
  int gintChallanUpdateCount = 0;  // "Update" picks in challan column 2 since its last Change
  std::string gstrSection26Q;      // section of the challan row last chosen (26Q reasons)
};

// The line and batch numbers of the upload file being written.
struct UploadCounters {
  std::int64_t gdblLineNo = 0;
  std::int64_t gdblBatchNo = 0;
};

struct KepState : WriterState {
  StatementContext statement;
  ImportCounts imported;
  OpenChecks open;
  FileChoices files;
  GridLists grids;
  UploadCounters upload;

  // the start screen's scrolling message as the last timer tick left it
  std::string mstrFlashText;
};

}  // namespace kep

#include "workfile/OpenStatement.h"

#include <exception>
#include <fstream>

#include <fmt/format.h>

#include "entry/CellLocks.h"
#include "entry/CorrectionRules.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "model/FileVersion.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "workfile/HeaderLoad.h"
#include "workfile/SavedHeader.h"

namespace kep::workfile {

std::string ReadHeaderLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw forms::RuntimeError(53, "File not found: " + path);
  std::string line;
  char c;
  bool any = false;
  while (line.size() < kMaxHeaderLine && in.get(c)) {
    any = true;
    if (c == '\n') break;
    line += c;
  }
  if (!any) throw forms::RuntimeError(62, "Input past end of file");
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace kep::workfile

namespace kep::basGlobalFunctions {

namespace {

using workfile::HeaderFields;
using workfile::OpenAnswer;
namespace hdr = workfile::hdr;

constexpr long kInvalidCall = 5;
constexpr int kRevisedFlagCaret = 50;  // field 51 follows the 50th caret

[[noreturn]] void InvalidCall(const char* what) {
  throw forms::RuntimeError(kInvalidCall, fmt::format("Invalid procedure call or argument: {}", what));
}

// Field 2 of the line as it stands, or "" for a line without a caret; also
// takes field 1 without its last character as the consolidated reference.
std::string RecordType(frmKep& form, std::string_view line) {
  const std::size_t first = line.find('^');
  if (first == std::string_view::npos) return {};
  const std::size_t second = line.find('^', first + 1);
  if (second == std::string_view::npos) InvalidCall("the header line has a single caret");
  if (first == 0) InvalidCall("the header line has an empty first field");
  const std::string_view field1 = line.substr(0, first);
  form.state.gstrConsFileRef = forms::Utf8DropLast(field1);
  return std::string(line.substr(first + 1, second - first - 1));
}

}  // namespace

workfile::OpenAnswer funCheckOpenedFileMode(frmKep& form, std::string_view line) {
  KepState& s = form.state;
  try {
    s.gblnOpenedRegular = false;
    s.gstrError.clear();
    if (RecordType(form, line) != "BH") return OpenAnswer::Accepted;
    // Field 51, from the 50th caret of the trimmed line to the next one.
    const std::string trimmed = forms::Trim(line);
    int carets = 0;
    for (std::size_t p = 0; p < trimmed.size(); ++p) {
      if (trimmed[p] != '^' || ++carets != kRevisedFlagCaret) continue;
      const std::size_t next = trimmed.find('^', p + 1);
      if (next == std::string::npos) InvalidCall("the header line ends at its 50th caret");
      const std::string field = trimmed.substr(p + 1, next - p - 1);
      if (!field.empty()) {
        s.gstrRevisedFlag = field.substr(0, 1);
        if (s.gstrRevisedFlag == "N") s.gstrFileKind = "regular";
        if (s.gstrRevisedFlag == "Y") s.gstrFileKind = "correction";
      }
      break;
    }
    const bool refused = (s.gstrRevisedFlag == "N" && s.gblnCorrectionChosen) ||
                         (s.gstrRevisedFlag == "Y" && !s.gblnCorrectionChosen);
    if (!refused) return OpenAnswer::Accepted;
    if (s.gstrRevisedFlag == "Y" && form.cboform.Text() == "24Q") {
      for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) form.tabKep.SetTabVisible(tab, true);
      const std::string quarter = form.cboQuarter.Text();
      if (quarter != "Q1" && quarter != "Q2" && quarter != "Q3") form.tabKep.SetTabVisible(tabs::Annexure2, true);
    }
    form.desktop().MsgBox("File you are trying to open is " + s.gstrFileKind, forms::MsgButtons::OkOnly,
                          forms::MsgIcon::None, "");
    s.gstrError = "Error";
    return OpenAnswer::Refused;
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
    return OpenAnswer::Failed;
  }
}

std::string funSavedFileKind(frmKep& form, std::string_view line) {
  try {
    return funCountCarets(line) > workfile::kNormalCarets ? "Cons" : "";
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return "";
  }
}

workfile::OpenAnswer funCheckSavedHeader(frmKep& form, std::string_view line) {
  KepState& s = form.state;
  try {
    s.gblnOpenedRegular = false;
    s.gstrError.clear();
    if (RecordType(form, line) != "BH") return OpenAnswer::Accepted;
    if (!funCheckFileVersion(form, line, "BH")) return OpenAnswer::Failed;
    const int carets = funCountCarets(line);
    if (funSavedFileKind(form, line) == "Cons") {
      // Only the layout this version writes: 73 carets and the marker.
      if (carets != workfile::kConsCarets || HeaderFields(line)[hdr::ConsMarker] != workfile::kConsMarker)
        return OpenAnswer::Failed;
      return funLoadConsBatchHeader(form, line) ? OpenAnswer::Accepted : OpenAnswer::Refused;
    }
    s.gblnConsImported = false;
    // The save writes a correction that does not come from a consolidated
    // file in this variant too, so it is read back whatever its kind; the mode
    // check has already matched the kind to the start screen's choice.
    if (carets != workfile::kNormalCarets) return OpenAnswer::Failed;
    return funLoadBatchHeader(form, line) ? OpenAnswer::Accepted : OpenAnswer::Refused;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return OpenAnswer::Failed;
  }
}

// ---- the row locks of an opened statement

namespace {

namespace ch = col::challan;
namespace sa = col::salary;

constexpr int kChallanBlankFrom = 2, kChallanBlankTo = 20;
constexpr int kSalaryBlankFrom = 2, kSalaryBlankTo = 25;

bool Blank(const forms::Sheet& grid, int row, int from, int to) {
  for (int c = from; c <= to && c <= grid.MaxCols(); ++c)
    if (!grid.TextView(row, c).empty()) return false;
  return true;
}

// The row's cells; column 0, the row header with the record number, is no
// cell anyone types into and keeps its lock.
void LockRow(forms::Sheet& grid, int row, bool locked) {
  for (int c = 1; c <= grid.MaxCols(); ++c) grid.SetLock(row, c, locked);
}

// Regular: the row open, its mode column locked.
void OpenRows(forms::Sheet& grid, int modeCol) {
  const int last = grid.MaxRows();
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r) {
    LockRow(grid, r, false);
    grid.SetLock(r, modeCol, true);
  }
}

void CorrectionChallanRows(frmKep& form) {
  forms::Sheet& grid = form.sprChallan;
  const int last = grid.MaxRows();
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r) {
    LockRow(grid, r, true);
    const std::string mode = grid.Text(r, ch::ChallanUpdateMode);
    if (mode == "Update" || mode == "Add") {
      LockRow(grid, r, false);
    } else if (mode.empty()) {
      grid.SetLock(r, ch::ChallanUpdateMode, false);
      grid.SetComboList(r, ch::ChallanUpdateMode, Blank(grid, r, kChallanBlankFrom, kChallanBlankTo) ? "Add" : "Update");
    }
    const std::string status = grid.Text(r, ch::BookingStatus);
    if (funIsBookedChallanUpdate(form, status, r, grid)) prcLockBookedChallanColumns(form, true, r);
  }
}

void CorrectionSalaryRows(frmKep& form) {
  forms::Sheet& grid = form.sprSalary;
  const int last = grid.MaxRows();
  for (int r = forms::Sheet::kFirstDataRow; r <= last; ++r) {
    LockRow(grid, r, true);
    const std::string mode = grid.Text(r, sa::SalaryUpdateMode);
    if (mode == "Add") {
      LockRow(grid, r, false);
    } else if (mode == "PAN Update") {
      grid.SetLock(r, sa::EmployeePan, false);
      grid.SetLock(r, sa::SalaryUpdateMode, false);
    } else if (mode == "Delete") {
      grid.SetLock(r, sa::SalaryUpdateMode, false);
    } else if (mode.empty()) {
      grid.SetLock(r, sa::SalaryUpdateMode, false);
      grid.SetComboList(r, sa::SalaryUpdateMode,
                        Blank(grid, r, kSalaryBlankFrom, kSalaryBlankTo) ? "Add" : "PAN Update\tDelete");
    }
  }
}

}  // namespace

void prcLockOpenedRows(frmKep& form) {
  if (form.state.gblnOpenedRegular) {
    OpenRows(form.sprChallan, ch::ChallanUpdateMode);
    // Every form's grid, 27EQ included: what its file says of locks is not kept.
    if (forms::Sheet* grid = form.AnnexureOf(form.cboform.Text())) OpenRows(*grid, col::deductee::DeducteeUpdateMode);
    OpenRows(form.sprSalary, sa::SalaryUpdateMode);
    return;
  }
  CorrectionChallanRows(form);
  CorrectionSalaryRows(form);
}

}  // namespace kep::basGlobalFunctions

namespace kep::basSave {

namespace {

namespace gf = basGlobalFunctions;
using workfile::OpenAnswer;

// Loads a grid file; false when the file cannot be read, is not a grid file,
// or is the file of a grid with another number of columns.
bool LoadGrid(forms::Sheet& grid, const std::string& path) {
  const int columns = grid.MaxCols();
  if (!grid.LoadFromFile(path)) return false;
  return grid.MaxCols() == columns;
}

bool Refuse(frmKep& form, const char* message) {
  ShowMessage(form, message, forms::MsgIcon::Critical);
  return false;
}

// The imported row counts of the header cannot exceed the rows loaded.
void CheckImportedCounts(frmKep& form) {
  const KepState& s = form.state;
  const forms::Sheet* deductees = form.AnnexureOf(form.cboform.Text());
  struct Count {
    double value;
    int rows;
    const char* what;
  };
  for (const Count& c : {Count{s.gdblImportedChallans, form.sprChallan.DataRowCount(), "challan"},
                         Count{s.gdblImportedDeductees, deductees ? deductees->DataRowCount() : 0, "deductee"},
                         Count{s.gdblImportedSalaries, form.sprSalary.DataRowCount(), "salary"}})
    if (c.value > c.rows)
      throw forms::RuntimeError(
          forms::errors::SubscriptOutOfRange,
          fmt::format("Subscript out of range: the header counts {} imported {} rows, but the file holds {}",
                      static_cast<long long>(c.value), c.what, c.rows));
}

}  // namespace

workfile::OpenAnswer funOpenStatement(frmKep& form, const std::string& path) {
  KepState& s = form.state;
  try {
    s.gstrOpenResult.clear();
    s.gblnHeaderUnreadable = false;
    const std::string line = workfile::ReadHeaderLine(path);

    if (gf::funCheckOpenedFileMode(form, line) == OpenAnswer::Failed) return OpenAnswer::Failed;
    if (s.gstrError == "Error") {
      s.gstrOpenResult = "Error";
      return OpenAnswer::Refused;
    }
    s.gblnStatementOpened = true;
    s.gblnFinYearSet = false;
    if (!gf::funCheckFileVersion(form, line, "BH")) {
      s.gblnHeaderUnreadable = true;
      return OpenAnswer::Failed;
    }
    for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) form.tabKep.SetTabVisible(tab, true);
    if (form.cboQuarter.Text() == "Q4" && form.cboform.Text() == "24Q")
      form.tabKep.SetTabVisible(tabs::Annexure2, true);

    if (gf::funCheckSavedHeader(form, line) == OpenAnswer::Failed) {
      ShowMessage(form, "File not proper", forms::MsgIcon::Information);
      return OpenAnswer::Failed;
    }
    if (s.gstrError == "Error") {
      s.gstrOpenResult = "Error";
      return OpenAnswer::Refused;
    }

    if (!LoadGrid(form.sprChallan, workfile::GridFile(path, 1)) && !Refuse(form, "Error in opening file"))
      return OpenAnswer::Failed;
    form.cmdNext.Press();
    form.cmdNext1.Press();
    forms::Sheet* deductees = form.AnnexureOf(form.cboform.Text());
    if (deductees && !LoadGrid(*deductees, workfile::GridFile(path, 2)) && !Refuse(form, "Error in opening file"))
      return OpenAnswer::Failed;
    if (form.txtFormNo.Text() == "24Q" && form.cboQuarter.Text() == "Q4" &&
        !LoadGrid(form.sprSalary, workfile::GridFile(path, 3)) && !Refuse(form, "Error in opening file"))
      return OpenAnswer::Failed;

    try {
      CheckImportedCounts(form);
    } catch (const std::exception& e) {
      // Reported as the loader that read the counts reports a bad field.
      if (s.gblnConsImported) ShowTrap(form, e); else ShowBareTrap(form, e);
      s.gstrError = "Error";
      s.gstrOpenResult = "Error";
      return OpenAnswer::Refused;
    }

    form.cmdNext1.Press();
    const bool regular = s.gblnOpenedRegular;
    form.txtRevisedRet.SetText(regular ? "No" : "Yes");
    form.cboUpdateDet.SetLocked(regular);
    gf::prcLockOpenedRows(form);
    gf::prcLockGridCells(form);
    return OpenAnswer::Accepted;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return OpenAnswer::Failed;
  }
}

}  // namespace kep::basSave

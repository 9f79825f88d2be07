#include "workfile/OpenStatement.h"

#include <algorithm>
#include <exception>
#include <vector>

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
  form.state.statement.gstrConsFileRef = forms::Utf8DropLast(field1);
  return std::string(line.substr(first + 1, second - first - 1));
}

}  // namespace

workfile::OpenAnswer funCheckOpenedFileMode(frmKep& form, std::string_view line) {
  KepState& s = form.state;
  try {
    s.open.gblnOpenedRegular = false;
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
        s.open.gstrRevisedFlag = field.substr(0, 1);
        if (s.open.gstrRevisedFlag == "N") s.open.gstrFileKind = "regular";
        if (s.open.gstrRevisedFlag == "Y") s.open.gstrFileKind = "correction";
      }
      break;
    }
    const bool refused = (s.open.gstrRevisedFlag == "N" && s.statement.gblnCorrectionChosen) ||
                         (s.open.gstrRevisedFlag == "Y" && !s.statement.gblnCorrectionChosen);
    if (!refused) return OpenAnswer::Accepted;
    if (s.open.gstrRevisedFlag == "Y" && form.cboform.Text() == "24Q") {
      for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) form.tabKep.SetTabVisible(tab, true);
      const std::string quarter = form.cboQuarter.Text();
      if (quarter != "Q1" && quarter != "Q2" && quarter != "Q3") form.tabKep.SetTabVisible(tabs::Annexure2, true);
    }
    form.desktop().MsgBox("File you are trying to open is " + s.open.gstrFileKind, forms::MsgButtons::OkOnly,
                          forms::MsgIcon::None, "");
    return OpenAnswer::Refused;
  } catch (const std::exception& e) {
    ShowBareTrap(form, e);
    return OpenAnswer::Failed;
  }
}

workfile::SavedFileKind funSavedFileKind(frmKep& form, std::string_view line) {
  try {
    return funCountCarets(line) > workfile::kNormalCarets ? workfile::SavedFileKind::Cons
                                                           : workfile::SavedFileKind::Normal;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return workfile::SavedFileKind::Normal;
  }
}

workfile::OpenAnswer funCheckSavedHeader(frmKep& form, std::string_view line) {
  KepState& s = form.state;
  try {
    s.open.gblnOpenedRegular = false;
    if (RecordType(form, line) != "BH") return OpenAnswer::Accepted;
    if (!funCheckFileVersion(form, line, "BH")) return OpenAnswer::Failed;
    const int carets = funCountCarets(line);
    if (funSavedFileKind(form, line) == workfile::SavedFileKind::Cons) {
      // Only the layout this version writes: 73 carets and the marker.
      if (carets != workfile::kConsCarets || HeaderFields(line)[hdr::ConsMarker] != workfile::kConsMarker)
        return OpenAnswer::Failed;
      return funLoadConsBatchHeader(form, line) ? OpenAnswer::Accepted : OpenAnswer::Refused;
    }
    s.statement.gblnConsImported = false;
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
void LockRow(forms::Sheet& grid, int row, bool locked) { grid.SetLocks({row, 1, row, grid.MaxCols()}, locked); }

// Regular: every row open, its mode column locked. The columns the cell-lock
// pass that follows locks in every row are left to it: opened here, they
// would only be locked again.
void OpenRows(frmKep& form, forms::Sheet& grid, int modeCol) {
  const int first = forms::Sheet::kFirstDataRow, last = grid.MaxRows();
  std::vector<int> closed = funColumnsLockedInEveryRow(form, grid);
  closed.push_back(modeCol);
  std::vector<int> open;
  for (int c = 1; c <= grid.MaxCols(); ++c)
    if (std::find(closed.begin(), closed.end(), c) == closed.end()) open.push_back(c);
  grid.SetLocks(first, last, open, false);
  grid.SetLocks({first, modeCol, last, modeCol}, true);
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
  if (form.state.open.gblnOpenedRegular) {
    OpenRows(form, form.sprChallan, ch::ChallanUpdateMode);
    // Every form's grid, 27EQ included: what its file says of locks is not kept.
    if (forms::Sheet* grid = form.AnnexureOf(form.cboform.Text()))
      OpenRows(form, *grid, col::deductee::DeducteeUpdateMode);
    OpenRows(form, form.sprSalary, sa::SalaryUpdateMode);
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
}  // namespace

workfile::OpenAnswer funOpenStatement(frmKep& form, workfile::ParsedWorkfile statement) {
  KepState& s = form.state;
  const std::string& line = statement.line;
  try {
    // The checks have passed on this line: here they leave what they keep
    // in the state, and the header's loader restores the particulars.
    if (gf::funCheckOpenedFileMode(form, line) != OpenAnswer::Accepted) return OpenAnswer::Failed;
    s.statement.gblnStatementOpened = true;
    s.statement.gblnFinYearSet = false;
    gf::funCheckFileVersion(form, line, "BH");
    for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1}) form.tabKep.SetTabVisible(tab, true);
    if (form.cboQuarter.Text() == "Q4" && form.cboform.Text() == "24Q")
      form.tabKep.SetTabVisible(tabs::Annexure2, true);
    if (gf::funCheckSavedHeader(form, line) != OpenAnswer::Accepted) return OpenAnswer::Failed;

    form.sprChallan.Adopt(std::move(statement.challans));
    form.cmdNext.Press();
    form.cmdNext1.Press();
    if (forms::Sheet* deductees = form.AnnexureOf(form.cboform.Text()); deductees && statement.deductees)
      deductees->Adopt(std::move(*statement.deductees));
    if (statement.salaries) form.sprSalary.Adopt(std::move(*statement.salaries));

    form.cmdNext1.Press();
    const bool regular = s.open.gblnOpenedRegular;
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

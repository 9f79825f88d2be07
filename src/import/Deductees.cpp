// Each form's reader of an imported statement: after the shared batch-header
// and challan step, every deductee (collectee) line becomes a row of the
// form's grid, filled from its challan; for Form 24Q every salary line
// becomes a salary row and every section line one amount of it. The import
// ends by making the statement a correction, counting the imported rows and
// locking the imported columns.

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "entry/DeducteeFromChallan.h"
#include "import/Import.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "model/Headings.h"
#include "model/ReasonLists.h"
#include "model/YearCells.h"
#include "window/BusyPointer.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::import {

namespace {

using model::FormKind;
namespace d = col::deductee;
namespace sc = col::salary;

// Looking a serial up by its text, without making a string of it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using SerialIndex = std::unordered_map<std::string, long, TextHash, std::equal_to<>>;

// A refusal with the reader's own message (shown by the reader's caller).
struct Refused {
  std::string text;
};

struct FormReader {
  FormKind kind;
  forms::Sheet& grid;
  FieldMap map;  // the deductee lines' fields
  int invalidPanCol;  // the PAN cell a flagged deductee colours
};

FormReader ReaderOf(frmKep& form, FormKind kind) {
  switch (kind) {
    case FormKind::F24Q:
      return {kind, form.sprAnnexure24Q, DeducteeMap24Q(), d::DeducteePan};
    case FormKind::F26Q:
      return {kind, form.sprAnnexure26Q, DeducteeMap26Q(), d::LastDeducteePan};
    case FormKind::F27Q:
      return {kind, form.sprAnnexure27Q, DeducteeMap27Q(), d::DeducteePan};
    case FormKind::F27EQ:
      break;
  }
  return {kind, form.sprAnnexure27EQ, DeducteeMap27EQ(), d::LastDeducteePan};
}

class Reader {
 public:
  Reader(frmKep& form, const ImportFile& file, const RegularStatement& regular, NextPresses presses)
      : form_(form), file_(file), regular_(regular), reader_(ReaderOf(form, regular.form)), presses_(presses),
        dedMap_(reader_.map.begin(), reader_.map.end()),
        salMap_(SalaryMap().begin(), SalaryMap().end()) {}

  void Run() {
    KepState& s = form_.state;
    forms::Sheet& grid = reader_.grid;
    forms::Sheet& salary = form_.sprSalary;
    const long deductees = regular_.deductees;
    const long salaries = regular_.salaries;
    int runs = 0;
    RowKind last = RowKind::Section;
    for (const RowLine& row : regular_.rows)
      if (row.kind != RowKind::Section && row.kind != last) ++runs, last = row.kind;
    firstLateRun_ = FirstLateRun(runs);
    const std::string yearCode = s.statement.gstrFinYear;
    finYear_ = std::stoi(yearCode.substr(0, 4));

    int nextDeductee = grid.MaxRows();
    int nextSalary = salary.MaxRows();
    bool grown = false;
    for (const RowLine& row : regular_.rows) {
      const bool dd = row.kind == RowKind::Deductee;
      const bool sd = row.kind == RowKind::Salary;
      const RecordLine line = file_.Record(row.line);
      if (dd) PressNext(form_.cmdNext1, Pressed::Deductee);
      if (sd) {
        salary.SetText(1, sc::SalaryBaseCount, s.statement.gstrSalaryBaseCount);
        PressNext(form_.cmdNext2, Pressed::Salary);
      }
      // The rows are added in one step, after the first press of a "Next"
      // (whose tab set-up walks the grid's rows).
      if (!grown) {
        grown = true;
        grid.SetMaxRows(grid.MaxRows() + static_cast<int>(deductees));
        salary.SetMaxRows(salary.MaxRows() + static_cast<int>(salaries));
      }
      if (dd) ImportDeductee(line, ++nextDeductee);
      else if (sd) ImportSalary(line, ++nextSalary);
      else ImportSection(line);
    }
  }

 private:
  enum class Pressed { None, Deductee, Salary };

  // A run is a stretch of deductee lines or of salary lines; each run starts
  // with a press of its tab's "Next". A press of the deductee "Next" from the
  // salary tab re-fills every deductee row read so far from its challan,
  // which a second re-fill leaves as it is; the salary "Next" only changes
  // the tab. So only the first two runs and the last ones press, the last
  // ones chosen so that the presses still alternate (each changes the tab as
  // every run's press would): the window ends as it would with a press per
  // run, and a file whose deductee and salary lines alternate costs a few
  // walks of the grids instead of one per line.
  static int FirstLateRun(int runs) {
    const int k = (runs - 2) % 2 == 1 ? runs - 2 : runs - 1;
    return std::max(k, 3);
  }

  void PressNext(forms::CommandButton& next, Pressed kind) {
    if (lastPressed_ != kind) ++run_;
    const bool pressed = run_ <= 2 || run_ >= firstLateRun_;
    if (presses_ == NextPresses::EveryLine || (lastPressed_ != kind && pressed)) next.Press();
    lastPressed_ = kind;
  }

  void ImportDeductee(const RecordLine& line, int row) {
    forms::Sheet& grid = reader_.grid;
    grid.SetText(row, 0, std::to_string(row - 2));
    grid.SetComboList(row, d::DeducteeUpdateMode, "Update\tPAN Update");
    std::optional<std::string> reason;
    WalkMap(line, dedMap_, grid, row, [&](const FieldMapEntry& e, std::string_view text) {
      switch (e.take) {
        case Take::ChallanSerial:
          Put(grid, row, e, text);
          FillFromChallan(line, row, text);
          return false;
        case Take::Reason:
          // Form 26Q: the row's list comes from its final section, once the
          // whole line is read.
          if (reader_.kind != FormKind::F26Q) return true;
          reason = std::string(text == "B" ? "B - In case of 15G/15H" : text);
          return false;
        case Take::PanFlag:
          if (text == "N") MarkInvalidPan(grid, row, reader_.invalidPanCol);
          return true;
        default:
          return true;
      }
    });
    if (reason) {
      basForm26Q::prcSetImportRemarkList26Q(form_, row, d::SectionCode, grid);
      grid.SetText(row, d::ReasonCode, *reason);
    }
  }

  void FillFromChallan(const RecordLine& line, int row, std::string_view serial) {
    // The challan grid keeps its serial index while the deductee lines are read.
    const int challanRow = form_.sprChallan.FindRows(col::challan::ChallanSerialNo, serial).last;
    if (challanRow == 0 || !basGlobalFunctions::funFillDeducteeFromChallanAt(form_, reader_.kind, row, challanRow))
      throw Refused{fmt::format("challan updation failed\r\nLine {}, field 4: no challan \"{}\" could fill the row.",
                                line.LineNo(), serial)};
  }

  void MarkInvalidPan(forms::Sheet& grid, int row, int col) {
    grid.SetBackColor(row, col, forms::colours::LightRed);
    form_.state.imported.gblnInvalidPAN = true;
  }

  void ImportSalary(const RecordLine& line, int row) {
    forms::Sheet& grid = form_.sprSalary;
    grid.SetComboList(row, sc::SalaryUpdateMode, "PAN Update\tDelete");
    grid.SetComboList(row, sc::EmployeeCategory, EmployeeCategoryList(finYear_));
    for (int col : {sc::Deduction16ii, sc::Deduction16iii, sc::Deduction80CCE, sc::Deduction80CCF})
      grid.SetText(row, col, "0.00");
    if (finYear_ < 2010 || finYear_ > 2011) LockGrey(grid, row, sc::Deduction80CCF);
    if (finYear_ < 2012) LockGrey(grid, row, sc::Deduction80CCG);
    for (int col : {sc::Deduction80CCG, sc::DeductionOtherChapterVIA}) grid.SetText(row, col, "0.00");
    WalkMap(line, salMap_, grid, row, [&](const FieldMapEntry& e, std::string_view text) {
      if (e.take == Take::PanFlag && text == "N") MarkInvalidPan(grid, row, sc::EmployeePan);
      if (e.field == 4) salaries_.insert_or_assign(std::string(text), row);
      return true;
    });
  }

  static void LockGrey(forms::Sheet& grid, int row, int col) {
    grid.SetLock(row, col, true);
    grid.SetBackColor(row, col, forms::colours::LockedCell);
  }

  // A section amount goes to the salary row whose serial is field 4.
  void ImportSection(const RecordLine& line) {
    const std::optional<std::string_view> serial = line.Closed(4);
    const std::optional<std::string_view> name = line.Closed(6);
    const std::optional<std::string_view> amount = line.Closed(7);
    if (!serial || !name || !amount) line.Refuse(line.FieldCount() + 1, refusal::MissingField, "the line is too short");
    const auto found = salaries_.find(*serial);
    if (found == salaries_.end())
      line.Refuse(4, refusal::BadValue, fmt::format("no salary line has the record number \"{}\"", *serial));
    int col = 0;
    if (*name == "16(ii)") col = sc::Deduction16ii;
    else if (*name == "16(iii)") col = sc::Deduction16iii;
    else if (*name == "80CCE") col = sc::Deduction80CCE;
    else if (*name == "80CCF" && finYear_ >= 2010 && finYear_ <= 2011) col = sc::Deduction80CCF;
    else if (*name == "80CCG" && finYear_ >= 2012) col = sc::Deduction80CCG;
    else if (*name == "OTHERS") col = sc::DeductionOtherChapterVIA;
    if (col != 0) form_.sprSalary.SetText(static_cast<int>(found->second), col, *amount);
  }

  frmKep& form_;
  const ImportFile& file_;
  const RegularStatement& regular_;
  FormReader reader_;
  NextPresses presses_;
  std::vector<FieldMapEntry> dedMap_;
  std::vector<FieldMapEntry> salMap_;
  SerialIndex salaries_;
  int finYear_ = 0;
  Pressed lastPressed_ = Pressed::None;
  int run_ = 0;           // the run the last deductee or salary line belongs to
  int firstLateRun_ = 3;  // the first of the last runs, which press again
};

bool ImportForm(frmKep& form, const ImportFile& file, const RegularStatement& regular, NextPresses presses) {
  const FormKind kind = regular.form;
  const BusyPointer pointer(form.desktop());
  if (!basForm26Q::funImportBatchHeaderAndChallans(form, file, regular)) return false;
  try {
    model::RedrawOff quietChallans(form.sprChallan);
    model::RedrawOff quietDeductees(ReaderOf(form, kind).grid);
    model::RedrawOff quietSalaries(form.sprSalary);
    Reader(form, file, regular, presses).Run();
    form.txtRevisedRet.SetText("Yes");
    form.cboUpdateDet.SetLocked(false);
    basGlobalFunctions::prcCountImportedRows(form);
    basGlobalFunctions::prcLockImportedColumns(form);
    return true;
  } catch (const Refused& r) {
    ShowMessage(form, r.text, forms::MsgIcon::Critical);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
  return false;
}

}  // namespace

}  // namespace kep::import

namespace kep::basForm24Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses) {
  return import::ImportForm(form, file, regular, presses);
}
}  // namespace kep::basForm24Q

namespace kep::basForm26Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses) {
  return import::ImportForm(form, file, regular, presses);
}
}  // namespace kep::basForm26Q

namespace kep::basForm27Q {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses) {
  return import::ImportForm(form, file, regular, presses);
}
}  // namespace kep::basForm27Q

namespace kep::basForm27EQ {
bool funImportConsolidated(frmKep& form, const import::ImportFile& file, const import::RegularStatement& regular,
                           import::NextPresses presses) {
  return import::ImportForm(form, file, regular, presses);
}
}  // namespace kep::basForm27EQ

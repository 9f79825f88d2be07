// The correction rules of a deductee row: the locks of a row added by Insert
// Row, the locks that follow a mode chosen in column 2, and the numbering of
// the added rows within their challan.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "entry/CellLocks.h"
#include "entry/ChallanRows.h"
#include "entry/CorrectionRules.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/frmKep.h"

namespace kep {

namespace {

namespace d = col::deductee;
namespace gf = basGlobalFunctions;
using forms::Sheet;

constexpr std::string_view kAdd = "Add";
constexpr std::string_view kUpdate = "Update";
constexpr std::string_view kPanUpdate = "PAN Update";
constexpr int kFirstYearOfNewColumns = 2013;
constexpr int kFirstYearOfRemark = 2010;
// Column 27 of the 26Q, 27Q and 27EQ grids: the adjustment remark.
constexpr int kAdjustmentRemark = col::ann26q::AdjustmentRemark;

// What the correction rules need to know of one form's deductee grid.
struct DeducteeForm {
  std::string_view formNo;
  Sheet frmKep::*grid;
  int panCounter;
  int certificate;
  bool hasAdjustmentRemark;           // column 27, closed before 2010-11
  std::vector<int> GridLists::*higherRateCols;  // none for 27EQ
  std::vector<int> hiddenCols;        // locked by every mode choice
  std::vector<int> addedRowCols;      // locked on a row added by Insert Row
  bool addedRowLockPass;              // the added-row locks end with the cell-lock pass
};

const std::vector<DeducteeForm>& Forms() {
  namespace q24 = col::ann24q;
  namespace q26 = col::ann26q;
  namespace q27 = col::ann27q;
  namespace q27e = col::ann27eq;
  static const std::vector<DeducteeForm> forms = {
      {"24Q", &frmKep::sprAnnexure24Q, q24::PanCounter, q24::Certificate197No, false,
       &GridLists::gintHigherRateCols24Q,
       {q24::DeducteeCode, q24::PurchaseValue, q24::RateOfDeduction},
       {q24::DeducteeCode, q24::PurchaseValue, q24::RateOfDeduction},
       false},
      {"26Q", &frmKep::sprAnnexure26Q, q26::PanCounter, q26::Certificate197No, true,
       &GridLists::gintHigherRateCols26Q,
       {q26::HiddenDeducteePan, q26::HiddenTotalTaxDeducted, q26::HiddenTotalTaxDeposited, q26::HiddenTds},
       {q26::BookEntryOrCash, q26::Certificate197No, q26::HiddenDeducteePan, q26::HiddenTotalTaxDeducted},
       true},
      {"27Q", &frmKep::sprAnnexure27Q, q27::PanCounter, q27::Certificate197No, true,
       &GridLists::gintHigherRateCols27Q,
       {q27::HiddenDeducteePan, q27::HiddenTotalTaxDeducted, q27::HiddenTotalTaxDeposited, q27::HiddenTds},
       {d::BsrCode, d::DateOfDeposit, d::TransferVoucherNo, d::SectionCode, d::TdsToAllocate,
        d::InterestToAllocate, d::OthersToAllocate, d::AllocationTotal, d::LastDeducteePan, d::TotalTaxDeducted,
        d::LastTotalTaxDeducted, d::LastTotalTaxDeposited, q27::HiddenDeducteePan, q27::HiddenTotalTaxDeducted,
        q27::HiddenTotalTaxDeposited, q27::HiddenTds},
       false},
      {"27EQ", &frmKep::sprAnnexure27EQ, q27e::PanCounter, q27e::Certificate197No, true, nullptr,
       {q27e::HiddenDeducteePan, q27e::HiddenTotalTaxDeducted, q27e::HiddenTotalTaxDeposited, q27e::HiddenTds},
       {q27e::BookEntryOrCash, q27e::Certificate197No, q27e::HiddenDeducteePan, q27e::HiddenTotalTaxDeducted},
       true},
  };
  return forms;
}

const DeducteeForm* FormOf(std::string_view formNo) {
  for (const DeducteeForm& f : Forms())
    if (f.formNo == formNo) return &f;
  return nullptr;
}

bool IsCorrection(const frmKep& form) { return form.txtRevisedRet.Text() != "No"; }

// Every cell of the row but its record number (column 0 stays locked).
void LockRow(Sheet& grid, int row, bool locked) {
  for (int c = 1; c <= grid.MaxCols(); ++c) grid.SetLock(row, c, locked);
}

void LockCols(Sheet& grid, int row, const std::vector<int>& cols) {
  for (int c : cols) grid.SetLock(row, c, true);
}

// The PAN counter decides whether the PAN of the row may change. Only the
// addressed row moves: the grid events leave the mode cell addressed for the
// numbering that follows.
void LockPanByCounter(frmKep& form, const DeducteeForm& f, Sheet& grid, int row, bool tell = true) {
  grid.SetRow(row);
  gf::prcLockByCounter(form, grid, f.panCounter, d::DeducteePan, tell);
}

// The higher-rate lock of the row, in the grid gstrFormNo names.
void LockHigherRate(frmKep& form, Sheet& grid, int row) {
  const bool higherRate = gf::funIsHigherRateUpdateRow(form, d::ReasonCode, row, grid, d::DeducteePan);
  gf::prcLockHigherRateColumns(form, higherRate, row);
}

// The locks of a row marked "Add" or "Update", on the opened row.
void ApplyAddUpdateLocks(frmKep& form, const DeducteeForm& f, Sheet& grid, int row) {
  const int year = model::ChosenStartYear(form);
  LockCols(grid, row, {d::BsrCode, d::DateOfDeposit, d::TransferVoucherNo});
  if (year < kFirstYearOfNewColumns) LockCols(grid, row, {d::SectionCode, f.certificate});
  LockCols(grid, row,
           {d::TdsToAllocate, d::InterestToAllocate, d::OthersToAllocate, d::AllocationTotal, d::DeducteeSerialNo,
            d::LastDeducteePan, d::TotalTaxDeducted, d::LastTotalTaxDeducted, d::LastTotalTaxDeposited});
  if (f.hasAdjustmentRemark) grid.SetLock(row, kAdjustmentRemark, year < kFirstYearOfRemark);
  if (f.higherRateCols) {
    LockHigherRate(form, grid, row);
    gf::prcLockHigherRateRemark(form, d::ReasonCode, row, grid);
  }
  LockPanByCounter(form, f, grid, row);
}

}  // namespace

void prcApplyDeducteeRowMode(frmKep& form, std::string_view formNo, int col, int row, entry::LockPass pass) {
  const DeducteeForm* f = FormOf(formNo);
  if (!f || !IsCorrection(form) || col != d::DeducteeUpdateMode) return;
  Sheet& grid = form.*f->grid;
  if (grid.TextView(row, d::DeducteeUpdateMode).empty()) return;
  // The row opens but for its serial and the form's columns; each cell is
  // set once, to its final lock.
  std::vector<char> locked(std::size_t(grid.MaxCols()) + 1, 0);
  locked[d::DeducteeSerialNo] = 1;
  for (int c : f->addedRowCols) locked[std::size_t(c)] = 1;
  for (int c = 1; c <= grid.MaxCols(); ++c) grid.SetLock(row, c, locked[std::size_t(c)] != 0);
  if (f->addedRowLockPass && pass == entry::LockPass::AllGrids) gf::prcLockGridCells(form);
}

void prcApplyDeducteeRowMode24Q(frmKep& form, int col, int row) {
  prcApplyDeducteeRowMode(form, "24Q", col, row, entry::LockPass::AllGrids);
}
void prcApplyDeducteeRowMode26Q(frmKep& form, int col, int row) {
  prcApplyDeducteeRowMode(form, "26Q", col, row, entry::LockPass::AllGrids);
}
void prcApplyDeducteeRowMode27Q(frmKep& form, int col, int row) {
  prcApplyDeducteeRowMode(form, "27Q", col, row, entry::LockPass::AllGrids);
}
void prcApplyDeducteeRowMode27EQ(frmKep& form, int col, int row) {
  prcApplyDeducteeRowMode(form, "27EQ", col, row, entry::LockPass::AllGrids);
}

void prcApplyDeducteeModePick(frmKep& form, std::string_view formNo, int row) {
  const DeducteeForm* f = FormOf(formNo);
  if (!f || !IsCorrection(form)) return;
  Sheet& grid = form.*f->grid;
  const std::string mode(grid.TextView(row, d::DeducteeUpdateMode));
  if (mode.empty()) return;
  const bool is24Q = formNo == "24Q";
  LockRow(grid, row, false);
  if (mode == kPanUpdate) {
    LockRow(grid, row, true);
    if (is24Q)
      grid.SetLock(row, d::DeducteePan, false);
    else
      LockPanByCounter(form, *f, grid, row, false);
    grid.SetLock(row, d::DeducteeUpdateMode, false);
  } else if (mode == kUpdate && !is24Q) {
    LockPanByCounter(form, *f, grid, row, false);
  }
  LockCols(grid, row, f->hiddenCols);
  if (is24Q) grid.SetLock(row, d::DeducteeSerialNo, true);
  if (f->higherRateCols) {
    form.state.statement.gstrFormNo = std::string(formNo);
    LockHigherRate(form, grid, row);
  }
}

void prcApplyDeducteeModeChange(frmKep& form, std::string_view formNo, int row) {
  const DeducteeForm* f = FormOf(formNo);
  if (!f || !IsCorrection(form)) return;
  Sheet& grid = form.*f->grid;
  const std::string mode(grid.TextView(row, d::DeducteeUpdateMode));
  if (mode.empty()) return;
  LockRow(grid, row, false);
  if (mode == kPanUpdate) {
    LockRow(grid, row, true);
    LockPanByCounter(form, *f, grid, row);
    grid.SetLock(row, d::DeducteeUpdateMode, false);
  } else if (mode == kAdd || mode == kUpdate) {
    ApplyAddUpdateLocks(form, *f, grid, row);
  }
  LockCols(grid, row, f->hiddenCols);
}

void funArrangeSerialNo(frmKep& form, Sheet& deducteeGrid) {
  if (deducteeGrid.MaxRows() < Sheet::kFirstDataRow) return;
  if (deducteeGrid.ComboIndex(deducteeGrid.Row(), deducteeGrid.Col()) == -1) return;
  prcNumberAddedDeductees(form, deducteeGrid);
}

namespace {

// Challan serial text -> challan row, by exact text. Serials are whole
// numbers written without leading zeros nearly always: those are found in an
// array by their number, any other text in a hash map.
class ChallanIndex {
 public:
  explicit ChallanIndex(const Sheet& challans) {
    std::vector<std::pair<std::uint32_t, int>> numbered;
    numbered.reserve(static_cast<std::size_t>(std::max(challans.DataRowCount(), 0)));
    std::uint32_t largest = 0;
    for (int r = Sheet::kFirstDataRow; r <= challans.MaxRows(); ++r) {
      const std::string_view text = challans.TextView(r, col::challan::ChallanSerialNo);
      if (const std::optional<std::uint32_t> n = Number(text)) {
        numbered.emplace_back(*n, r);
        largest = std::max(largest, *n);
      } else {
        // Two challans with one serial: the later one numbers the rows, as a
        // visit of every challan in turn would leave them.
        other_.insert_or_assign(std::string(text), r);
      }
    }
    if (!numbered.empty()) byNumber_.assign(std::size_t(largest) + 1, 0);
    for (const auto& [n, r] : numbered) byNumber_[n] = r;
  }

  // The challan row of a serial text; 0 for none.
  int Find(std::string_view text) const {
    if (const std::optional<std::uint32_t> n = Number(text)) return n < byNumber_.size() ? byNumber_[*n] : 0;
    const auto at = other_.find(text);
    return at == other_.end() ? 0 : at->second;
  }

 private:
  // The number of a text of digits with no leading zero ("0" itself is one).
  static std::optional<std::uint32_t> Number(std::string_view text) {
    constexpr std::size_t kMaxDigits = 7;
    if (text.empty() || text.size() > kMaxDigits || (text[0] == '0' && text.size() > 1)) return std::nullopt;
    std::uint32_t n = 0;
    for (char ch : text) {
      if (ch < '0' || ch > '9') return std::nullopt;
      n = n * 10 + std::uint32_t(ch - '0');
    }
    return n;
  }

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::vector<int> byNumber_;
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> other_;
};

// The numbering state of one challan: its next serial, once read.
struct NextSerial {
  enum class State : std::uint8_t { Unread, Readable, Unreadable };
  State state = State::Unread;
  long long value = 0;
};

}  // namespace

void prcNumberAddedDeductees(frmKep& form, Sheet& deducteeGrid) {
  Sheet& challans = form.sprChallan;
  const ChallanIndex index(challans);
  // Challan row -> its next serial, read when one of its rows is first met.
  std::vector<NextSerial> next(std::size_t(challans.MaxRows()) + 1);
  int unreadable = 0;  // the first challan row whose next serial is no number

  // Rows up to the base came from the earlier statement; no row there is
  // "Add", so the scan starts after it (the heading rows are never scanned).
  const int from = std::max(Sheet::kFirstDataRow, form.state.statement.gdblAnnexRows + 1);
  for (int r = from, last = deducteeGrid.MaxRows(); r <= last; ++r) {
    const int challanRow = index.Find(deducteeGrid.TextView(r, d::ChallanSerialNo));
    if (challanRow == 0) continue;
    NextSerial& serial = next[std::size_t(challanRow)];
    if (serial.state == NextSerial::State::Unread) {
      if (challans.TextView(challanRow, col::challan::NextDeducteeSerialNo).empty())
        challans.SetText(challanRow, col::challan::NextDeducteeSerialNo, "1");
      const std::optional<long long> value =
          entry::SerialNumber(challans.TextView(challanRow, col::challan::NextDeducteeSerialNo));
      serial.state = value ? NextSerial::State::Readable : NextSerial::State::Unreadable;
      serial.value = value.value_or(0);
      if (!value && unreadable == 0) unreadable = challanRow;
    }
    if (serial.state != NextSerial::State::Readable || deducteeGrid.TextView(r, d::DeducteeUpdateMode) != kAdd)
      continue;
    deducteeGrid.SetText(r, d::DeducteeSerialNo, std::to_string(serial.value++));
    deducteeGrid.SetLock(r, d::DeducteeSerialNo, true);
  }
  if (unreadable != 0)
    form.desktop().MsgBox("The next deductee serial number of challan " +
                              challans.Text(unreadable, col::challan::ChallanSerialNo) +
                              " is not a whole number; its added deductee rows keep their serial numbers.",
                          forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

}  // namespace kep

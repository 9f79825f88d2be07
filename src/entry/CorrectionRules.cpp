// The shared correction rules: the column lists, the PAN structure test, the
// rules of rows deducted at a higher rate, of booked challans and of the
// once-only PAN update. The deductee row modes and the numbering of added
// rows are in DeducteeCorrection.cpp.

#include "entry/CorrectionRules.h"

#include <charconv>
#include <string>
#include <system_error>

#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/YearChoice.h"

namespace kep::basGlobalFunctions {

// Fills the three lists that prcLockHigherRateColumns reads. It must run before any lock call,
// because an empty list makes those loops lock nothing. 24Q leaves out the 26Q columns for
// deductee code, rate and book entry but keeps the reference number.
void prcInitHigherRateColumns(frmKep& form) {
  KepState& s = form.state;
  s.grids.gintHigherRateCols24Q = {col::ann24q::DeducteeRefNo,    col::ann24q::DeducteeName,
                             col::ann24q::TdsAmount,        col::ann24q::SurchargeAmount,
                             col::ann24q::CessAmount,       col::ann24q::TotalTaxDeposited,
                             col::ann24q::DateOfDeduction,  col::ann24q::ReasonCode};
  s.grids.gintHigherRateCols26Q = {col::ann26q::DeducteeName,     col::ann26q::TdsAmount,
                             col::ann26q::SurchargeAmount,  col::ann26q::CessAmount,
                             col::ann26q::TotalTaxDeposited, col::ann26q::DateOfDeduction,
                             col::ann26q::ReasonCode,       col::ann26q::DeducteeCode,
                             col::ann26q::RateOfDeduction,  col::ann26q::BookEntryOrCash};
  s.grids.gintHigherRateCols27Q = {col::ann27q::DeducteeName,     col::ann27q::TdsAmount,
                             col::ann27q::SurchargeAmount,  col::ann27q::CessAmount,
                             col::ann27q::TotalTaxDeposited, col::ann27q::DateOfDeduction,
                             col::ann27q::ReasonCode,       col::ann27q::DeducteeCode,
                             col::ann27q::RateOfDeduction,  col::ann27q::BookEntryOrCash,
                             col::ann27q::GrossingUp};
}

namespace {

constexpr std::string_view kUpdate = "Update";
constexpr std::string_view kHigherRateRemark = "C";
// Column 2, the row's correction mode, is read by every higher-rate and update-key check in this
// file.
constexpr int kModeCol = col::deductee::DeducteeUpdateMode;
constexpr int kFirstYearOfNewColumns = 2013;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A PAN passes only when all ten positions fit: "ABCPE1234F" has five capitals, the digits 1234
// and a final capital, and its fourth letter P is in the status set, so it passes; "ABCDE1234F"
// fails on D. The checks cover ASCII A to Z only, so lower case fails.
bool funIsValidPAN(std::string_view pan) {
  if (pan.size() != 10) return false;
  for (int i = 0; i < 5; ++i)
    if (!IsUpper(pan[i])) return false;
  for (int i = 5; i < 9; ++i)
    if (!IsDigit(pan[i])) return false;
  if (!IsUpper(pan[9])) return false;
  // The fourth letter tells the holder's status.
  return std::string_view("ABCEFGHJLPT").find(pan[3]) != std::string_view::npos;
}

// The two text compares come first, so the PAN test runs only for "Update" rows with remark "C".
bool funIsHigherRateUpdateRow(frmKep&, int remarkCol, int row, forms::Sheet& grid, int panCol) {
  return grid.TextView(row, kModeCol) == kUpdate && grid.TextView(row, remarkCol) == kHigherRateRemark &&
         !funIsValidPAN(grid.TextView(row, panCol));
}

void prcMsgHigherRateUpdate(frmKep& form) {
  form.desktop().MsgBox(
      "For tax deducted/collected at higher rate, update is allowed only for PAN, Date of Payment and Amount of "
      "Payment",
      forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

void prcLockHigherRateColumns(frmKep& form, bool locked, int row) {
  KepState& s = form.state;
  forms::Sheet* grid = nullptr;
  const std::vector<int>* cols = nullptr;
  // The grid is chosen by gstrFormNo, not passed in, so a caller must set gstrFormNo before
  // calling; for 27EQ or any other text nothing is touched.
  if (s.statement.gstrFormNo == "24Q") {
    grid = &form.sprAnnexure24Q;
    cols = &s.grids.gintHigherRateCols24Q;
  } else if (s.statement.gstrFormNo == "26Q") {
    grid = &form.sprAnnexure26Q;
    cols = &s.grids.gintHigherRateCols26Q;
  } else if (s.statement.gstrFormNo == "27Q") {
    grid = &form.sprAnnexure27Q;
    cols = &s.grids.gintHigherRateCols27Q;
  } else {
    return;
  }
  for (int c : *cols) grid->SetLock(row, c, locked);
  // The year rules keep the 26Q book entry closed from 2013-14.
  if (s.statement.gstrFormNo == "26Q" && model::ChosenStartYear(form) >= kFirstYearOfNewColumns)
    grid->SetLock(row, col::ann26q::BookEntryOrCash, true);
}

void prcApplyHigherRateLocks(frmKep&, bool lock, int remarkCol, forms::Sheet& grid, int panCol,
                             const std::vector<int>& columns) {
  // Scans every data row. With `lock` off, the remark and PAN test is skipped, so every "Update"
  // row opens, including valid-PAN rows that were never locked.
  for (int row = forms::Sheet::kFirstDataRow, last = grid.MaxRows(); row <= last; ++row) {
    if (grid.TextView(row, kModeCol) != kUpdate) continue;
    if (lock && (grid.TextView(row, remarkCol) != kHigherRateRemark || funIsValidPAN(grid.TextView(row, panCol))))
      continue;
    for (int c : columns) grid.SetLock(row, c, lock);
  }
}

// This only ever locks. Nothing in this file reopens the remark, so a later row reset must do it.
void prcLockHigherRateRemark(frmKep&, int remarkCol, int row, forms::Sheet& grid) {
  if (grid.TextView(row, kModeCol) == kUpdate && grid.TextView(row, remarkCol) == kHigherRateRemark)
    grid.SetLock(row, remarkCol, true);
}

void prcMsgHigherRateRemark(frmKep& form, forms::Sheet& grid, int row, int modeCol, int remarkCol) {
  if (row < forms::Sheet::kFirstDataRow) return;
  if (grid.TextView(row, modeCol) != kUpdate || grid.TextView(row, remarkCol) != kHigherRateRemark) return;
  form.desktop().MsgBox("Update not allowed for Remarks in case of Tax deducted/collected at higher rate.",
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

bool funRefuseHigherRateDelete(frmKep& form, int remarkCol, int row, forms::Sheet& grid) {
  // Only the pair "Delete" and "C" refuses; any other mode or remark returns false with no
  // message. The record number shown is the grid row less two, so grid row 5 reads as record 3.
  if (grid.TextView(row, kModeCol) != "Delete" || grid.TextView(row, remarkCol) != kHigherRateRemark) return false;
  form.desktop().MsgBox(" Annexure I : Row Number " + std::to_string(row - 2) +
                            " can not be deleted in case of Tax deducted/collected at higher rate.",
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, "Kep 3.8");
  return true;
}

void prcLockUpdateRowKey(frmKep&, int row, forms::Sheet& grid) {
  if (grid.TextView(row, kModeCol) == kUpdate) grid.SetLock(row, col::deductee::ChallanSerialNo, true);
}

void prcInitChallanLockColumns(frmKep& form) {
  using namespace col::challan;
  KepState& s = form.state;
  s.grids.gintChallanLockColsP = {TdsAmount,  SurchargeAmount, CessAmount, InterestAmount, OtherAmount,
                            ChequeDdNo, BookEntry,       FeeAmount,  MinorHead};
  s.grids.gintChallanLockColsMO = {TdsAmount, SurchargeAmount,   CessAmount, InterestAmount,
                             OtherAmount, ChequeDdNo,      BsrCode,    DateOfDeposit,
                             TransferVoucherNo, BookEntry, FeeAmount,  MinorHead};
}

bool funIsBookedChallanUpdate(frmKep&, std::string_view status, int row, forms::Sheet& grid) {
  // The addressed cell moves before the test, so it moves even when the result is false.
  grid.SetPosition(row, col::challan::ChallanUpdateMode);
  // The status comes from the caller, not from column 33, so the caller decides which booking
  // status counts.
  const bool booked = status == "P" || status == "M" || status == "O";
  return booked && grid.TextView(row, col::challan::ChallanUpdateMode) == "Update";
}

void prcLockBookedChallanColumns(frmKep& form, bool locked, int row) {
  using namespace col::challan;
  forms::Sheet& grid = form.sprChallan;
  // A lock always applies. An unlock is skipped unless the mode is "Add" or "Update", so an empty
  // or other mode keeps its locks.
  if (!locked) {
    const std::string_view mode = grid.TextView(row, ChallanUpdateMode);
    if (mode != "Add" && mode != "Update") return;
  }
  const KepState& s = form.state;
  // Only an exact "P" takes the provisional list; "M", "O", an empty text or anything else takes
  // the matched/overbooked list.
  const std::vector<int>& cols =
      grid.TextView(row, BookingStatus) == "P" ? s.grids.gintChallanLockColsP : s.grids.gintChallanLockColsMO;
  const int year = model::ChosenStartYear(form);  // 0: none chosen
  for (int c : cols) {
    const bool gated = c == ChequeDdNo || c == MinorHead || c == FeeAmount;
    if (gated) {
      // Worked through by year: for 2012 the cheque number is set, the minor head is skipped and
      // the fee is set; for 2011 the fee is skipped too; for 2013 the cheque number is skipped
      // while the minor head and fee are set.
      if (year == 0) continue;
      if (c == ChequeDdNo && year >= 2013) continue;
      if (c == MinorHead && year < 2013) continue;
      if (c == FeeAmount && year < 2012) continue;
    }
    grid.SetLock(row, c, locked);
  }
}

void prcMsgBookedChallanUpdate(frmKep& form) {
  const forms::Sheet& grid = form.sprChallan;
  // Reads the grid's addressed row, so a caller must address the challan row before asking for the
  // message.
  const bool provisional = grid.Text(grid.Row(), col::challan::BookingStatus) == "P";
  form.desktop().MsgBox(
      provisional
          ? "For Provisionally booked Transfer voucher, update is allowed only on fields 'Section code', "
            "'Form 24G receipt No.', 'Date on which tax deposited', 'DDO/Transfer Voucher Serial No.' , "
            "'Interest amount (col. No. 20)' and  'Others amount (col. No. 21)'"
          : "For Matched /Overbooked challan / Transfer voucher, update is allowed only on fields 'Section code', "
            "'Interest amount (col. no. 20)' and 'Others amount (col. no. 21)'",
      forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

namespace {

enum class Counter { Fresh, Used, Unreadable };

// A PAN counter: empty or a whole number up to 1 is fresh, above 1 used.
Counter ReadCounter(std::string_view text) {
  if (text.empty()) return Counter::Fresh;
  long long value = 0;
  // from_chars takes no leading blanks and the end must reach the last character, so " 2" and "2x"
  // are both Unreadable, while "0", "1" and an empty text are Fresh and "2" is Used.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return Counter::Unreadable;
  return value > 1 ? Counter::Used : Counter::Fresh;
}

constexpr const char* kPanOnce =
    "Further update of PAN for the deductee record is not allowed. Update of deductee PAN (valid to valid) is "
    "allowed only once.";

void MsgUnreadableCounter(frmKep& form, int row) {
  form.desktop().MsgBox("The PAN update count of record " + std::to_string(row - 2) +
                            " is not a whole number; its PAN stays locked.",
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

}  // namespace

void prcLockByCounter(frmKep& form, forms::Sheet& grid, int counterCol, int panCol, bool tell) {
  const int row = grid.Row();
  // Writing "0" first means the counter reads as a number from now on, and Fresh opens the PAN.
  // The addressed row is used, so callers set it beforehand.
  if (grid.TextView(row, counterCol).empty()) grid.SetText(row, counterCol, "0");
  const Counter counter = ReadCounter(grid.TextView(row, counterCol));
  // A Fresh counter unlocks the PAN and any other value locks it, so this one call both opens and
  // closes.
  grid.SetLock(row, panCol, counter != Counter::Fresh);
  if (counter == Counter::Unreadable && tell) MsgUnreadableCounter(form, row);
}

bool prcCheckPanUpdateOnce(frmKep& form, forms::Sheet& grid, int row, int modeCol, int counterCol, int panCol) {
  // Heading rows and rows past the end return false, which counts as no refusal.
  if (row < forms::Sheet::kFirstDataRow || row > grid.MaxRows()) return false;
  const std::string_view mode = grid.TextView(row, modeCol);
  if (mode != "PAN Update" && mode != "Update") return false;
  const Counter counter = ReadCounter(grid.TextView(row, counterCol));
  // A Fresh counter returns without touching the lock, so this check never opens a PAN that
  // something else locked.
  if (counter == Counter::Fresh) return false;
  grid.SetLock(row, panCol, true);
  // An unreadable counter gets its own message instead of the once-only text; both paths lock the
  // PAN and refuse.
  if (counter == Counter::Unreadable)
    MsgUnreadableCounter(form, row);
  else
    form.desktop().MsgBox(kPanOnce, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return true;
}

}  // namespace kep::basGlobalFunctions

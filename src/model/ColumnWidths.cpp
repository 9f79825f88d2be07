#include "model/ColumnWidths.h"

#include <initializer_list>

#include "forms/Sheet.h"
#include "model/Columns.h"

namespace kep::model {

namespace {

// The widths of what the columns show, with room for the cell's margins.
constexpr double kDate = 10;      // 31/12/2013
constexpr double kAmount = 12;    // -999999999.99
constexpr double kPan = 11.5;     // AAFCA1234K: capitals are wider than digits
constexpr double kName = 24;      // the start of a long name; the rest shows when the cell is edited
constexpr double kBsrCode = 8;    // 7 digits
constexpr double kVoucher = 10;   // 9 digits
constexpr double kCheque = 16;    // 15 digits
constexpr double kCode10 = 11.5;  // 10 letters or digits
constexpr double kCode15 = 16.5;  // 15 letters or digits
constexpr double kCode20 = 22;    // 20 letters or digits

void Widen(forms::Sheet& grid, std::initializer_list<int> cols, double width) {
  for (int c : cols)
    if (grid.ColWidth(c) < width) grid.SetColWidth(c, width);
}

void WidenRange(forms::Sheet& grid, int first, int last, double width) {
  for (int c = first; c <= last; ++c) Widen(grid, {c}, width);
}

}  // namespace

void ApplyChallanColumnWidths(forms::Sheet& grid) {
  namespace c = col::challan;
  WidenRange(grid, c::TdsAmount, c::TotalTaxDeposited, kAmount);
  Widen(grid, {c::InterestToAllocate, c::OthersToAllocate}, kAmount);
  Widen(grid, {c::ChequeDdNo}, kCheque);
  Widen(grid, {c::LastBsrCode, c::BsrCode}, kBsrCode);
  Widen(grid, {c::LastDateOfDeposit, c::DateOfDeposit}, kDate);
  Widen(grid, {c::LastTransferVoucherNo, c::TransferVoucherNo}, kVoucher);
}

void ApplyDeducteeColumnWidths(forms::Sheet& grid, FormKind kind) {
  namespace d = col::deductee;
  Widen(grid, {d::BsrCode}, kBsrCode);
  Widen(grid, {d::DateOfDeposit, d::DateOfPayment, d::DateOfDeduction}, kDate);
  Widen(grid, {d::TransferVoucherNo}, kVoucher);
  WidenRange(grid, d::TdsToAllocate, d::AllocationTotal, kAmount);
  WidenRange(grid, d::AmountPaid, d::LastTotalTaxDeposited, kAmount);
  // The deductee reference: a number in Form 24Q, a code of 10 elsewhere.
  Widen(grid, {d::DeducteeRefNo}, kCode10);
  Widen(grid, {d::LastDeducteePan, d::DeducteePan}, kPan);
  Widen(grid, {d::DeducteeName}, kName);
  switch (kind) {
    case FormKind::F24Q:
      Widen(grid, {col::ann24q::PurchaseValue}, kAmount);
      Widen(grid, {col::ann24q::Certificate197No}, kCode20);
      break;
    case FormKind::F26Q:
      Widen(grid, {col::ann26q::Certificate197No}, kCode20);
      break;
    case FormKind::F27Q:
      Widen(grid, {col::ann27q::Certificate197No}, kCode20);
      Widen(grid, {col::ann27q::Form15CaAckNo}, kCode15);
      break;
    case FormKind::F27EQ:
      Widen(grid, {col::ann27eq::PurchaseValue}, kAmount);
      Widen(grid, {col::ann27eq::Certificate197No}, kCode20);
      break;
  }
}

void ApplySalaryColumnWidths(forms::Sheet& grid) {
  namespace s = col::salary;
  Widen(grid, {s::EmployeePan}, kPan);
  Widen(grid, {s::EmployeeName}, kName);
  Widen(grid, {s::EmployedFrom, s::EmployedTo}, kDate);
  WidenRange(grid, s::SalaryCurrentEmployer, s::TaxShortfall, kAmount);
}

}  // namespace kep::model

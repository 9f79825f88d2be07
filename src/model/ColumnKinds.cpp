#include "model/ColumnKinds.h"

#include <cstdint>

#include "forms/CellKind.h"
#include "forms/Sheet.h"
#include "model/Columns.h"

namespace kep::model {

namespace {

using forms::CellKind;

// Amount limits in paise.
constexpr std::int64_t kAmountMax = 99'999'999'999'999;       // 999999999999.99
constexpr std::int64_t kImportedTotalMax = 9'999'999'999'999;  // 99999999999.99

constexpr std::int64_t kFirstDate = 19000101;
constexpr std::int64_t kLastDate = 21001231;

}  // namespace

void ApplyChallanColumnKinds(forms::Sheet& grid) {
  namespace c = col::challan;
  const CellKind amount = CellKind::Amount(0, kAmountMax);
  const CellKind signedAmount = CellKind::Amount(-kAmountMax, kAmountMax);
  const CellKind importedTotal = CellKind::Amount(0, kImportedTotalMax);
  const CellKind date = CellKind::Date(kFirstDate, kLastDate);
  const CellKind text = CellKind::Text();

  grid.SetColumnKind(c::ChallanSerialNo, CellKind::Number(1, 999'999'999));
  for (int col : {c::TdsAmount, c::SurchargeAmount, c::CessAmount, c::InterestAmount, c::OtherAmount,
                  c::TotalTaxDeposited})
    grid.SetColumnKind(col, amount);
  for (int col : {c::FeeAmount, c::InterestToAllocate, c::OthersToAllocate}) grid.SetColumnKind(col, signedAmount);
  for (int col : {c::DeducteeDepositTotal, c::DeducteeTdsTotal, c::DeducteeSurchargeTotal, c::DeducteeCessTotal})
    grid.SetColumnKind(col, importedTotal);
  grid.SetColumnKind(c::ChequeDdNo, CellKind::Digits(15));
  grid.SetColumnKind(c::BsrCode, CellKind::Digits(7));
  grid.SetColumnKind(c::TransferVoucherNo, CellKind::Digits(9));
  grid.SetColumnKind(c::LastDateOfDeposit, date);
  grid.SetColumnKind(c::DateOfDeposit, date);
  for (int col : {c::LastTotalTaxDeposited, c::LastBsrCode, c::LastTransferVoucherNo, c::HiddenTotalTaxDeposited,
                  c::HiddenBsrCode, c::HiddenDateOfDeposit, c::HiddenTransferVoucherNo, c::NextDeducteeSerialNo,
                  c::DeducteeBaseCount, c::BookingStatus, c::PendingAmount})
    grid.SetColumnKind(col, text);

  grid.SetColumnSum(c::TotalTaxDeposited,
                    {c::TdsAmount, c::SurchargeAmount, c::CessAmount, c::InterestAmount, c::FeeAmount, c::OtherAmount});
}

}  // namespace kep::model

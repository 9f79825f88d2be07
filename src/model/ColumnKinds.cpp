/*
 * Sets what each column of the challan, salary and deductee grids accepts, and which columns a
 * grid keeps as sums of others, through Sheet's SetColumnKind and SetColumnSum. Each Apply
 * function builds its CellKind values once from the limits below and hands each one to many
 * columns. Amounts are counted in paise and rates in ten-thousandths, so a bound is the shown
 * decimal times 100 or 10000. In every function the sums are registered after all the kinds.
 */
#include "model/ColumnKinds.h"

#include <cstdint>
#include <vector>

#include "forms/CellKind.h"
#include "forms/Sheet.h"
#include "model/Columns.h"

namespace kep::model {

namespace {

using forms::CellKind;

// Amount limits in paise.
constexpr std::int64_t kAmountMax = 99'999'999'999'999;       // 999999999999.99
// A tenth of kAmountMax. Only the four deductee totals of the challan grid take it, from 0 up.
constexpr std::int64_t kImportedTotalMax = 9'999'999'999'999;  // 99999999999.99
constexpr std::int64_t kDeduction80CCGMax = 9'999'999'999;      // 99999999.99

// A date is one number of year, month and day, so 19000101 stands for 01/01/1900. Integer order is
// then date order, and the range is a plain pair of bounds.
constexpr std::int64_t kFirstDate = 19000101;
constexpr std::int64_t kLastDate = 21001231;

// Numerically equal to kDeduction80CCGMax but kept separate. It bounds TotalTaxDeducted on every
// deductee grid except Form 24Q's.
constexpr std::int64_t kShortAmountMax = 9'999'999'999;  // 99999999.99
constexpr std::int64_t kRateMax = 999'999;                 // 99.9999
// Nine digits on either side of zero, for the deductee serial and the Form 24Q deductee reference.
constexpr std::int64_t kWholeMax = 999'999'999;
// Deductee dates start at 01/01/1990, later than the challan and salary dates.
constexpr std::int64_t kFirstDeducteeDate = 19900101;

// A deductee column beyond the shared ones and its kind.
struct FormColumnKind {
  int col;
  CellKind kind;
};

}  // namespace

void ApplyChallanColumnKinds(forms::Sheet& grid) {
  namespace c = col::challan;
  const CellKind amount = CellKind::Amount(0, kAmountMax);
  const CellKind signedAmount = CellKind::Amount(-kAmountMax, kAmountMax);
  const CellKind importedTotal = CellKind::Amount(0, kImportedTotalMax);
  const CellKind date = CellKind::Date(kFirstDate, kLastDate);
  const CellKind text = CellKind::Text();

  // Challan serials start at 1; the salary serial below stops one digit shorter, at 99,999,999.
  grid.SetColumnKind(c::ChallanSerialNo, CellKind::Number(1, 999'999'999));
  for (int col : {c::TdsAmount, c::SurchargeAmount, c::CessAmount, c::InterestAmount, c::OtherAmount,
                  c::TotalTaxDeposited})
    grid.SetColumnKind(col, amount);
  // Fee and the two to-allocate amounts may fall below zero, so they take the mirrored range
  // -kAmountMax..kAmountMax.
  for (int col : {c::FeeAmount, c::InterestToAllocate, c::OthersToAllocate}) grid.SetColumnKind(col, signedAmount);
  for (int col : {c::DeducteeDepositTotal, c::DeducteeTdsTotal, c::DeducteeSurchargeTotal, c::DeducteeCessTotal})
    grid.SetColumnKind(col, importedTotal);
  grid.SetColumnKind(c::ChequeDdNo, CellKind::Digits(15));
  grid.SetColumnKind(c::BsrCode, CellKind::Digits(7));
  grid.SetColumnKind(c::TransferVoucherNo, CellKind::Digits(9));
  grid.SetColumnKind(c::LastDateOfDeposit, date);
  grid.SetColumnKind(c::DateOfDeposit, date);
  // The previous, hidden and bookkeeping columns get a text kind with no length, so no range or
  // format applies to them.
  for (int col : {c::LastTotalTaxDeposited, c::LastBsrCode, c::LastTransferVoucherNo, c::HiddenTotalTaxDeposited,
                  c::HiddenBsrCode, c::HiddenDateOfDeposit, c::HiddenTransferVoucherNo, c::NextDeducteeSerialNo,
                  c::DeducteeBaseCount, c::BookingStatus, c::PendingAmount})
    grid.SetColumnKind(col, text);

  // Fee is signed, so the total can come out below the other parts. For example, TDS 1000.00,
  // surcharge 100.00, cess 40.00, interest 0, fee 200.00 and other 0 give 1340.00.
  grid.SetColumnSum(c::TotalTaxDeposited,
                    {c::TdsAmount, c::SurchargeAmount, c::CessAmount, c::InterestAmount, c::FeeAmount, c::OtherAmount});
}

void ApplySalaryColumnKinds(forms::Sheet& grid) {
  namespace s = col::salary;
  const CellKind amount = CellKind::Amount(0, kAmountMax);
  const CellKind signedAmount = CellKind::Amount(-kAmountMax, kAmountMax);
  const CellKind date = CellKind::Date(kFirstDate, kLastDate);
  const CellKind text = CellKind::Text();

  grid.SetColumnKind(s::SalarySerialNo, CellKind::Number(1, 99'999'999));
  grid.SetColumnKind(s::EmployeePan, CellKind::Text(10));
  grid.SetColumnKind(s::EmployeeName, CellKind::Text(75));
  grid.SetColumnKind(s::EmployedFrom, date);
  grid.SetColumnKind(s::EmployedTo, date);
  for (int col : {s::TotalSalary, s::Deduction16ii, s::Deduction16iii, s::SalaryIncome, s::Deduction80CCE,
                  s::Deduction80CCF, s::DeductionOtherChapterVIA, s::TotalTaxableIncome, s::IncomeTax,
                  s::SurchargeAmount, s::CessAmount, s::Relief89, s::TotalTds})
    grid.SetColumnKind(col, amount);
  // The columns a salary row derives or carries over take the signed range, because they may fall
  // below 0.
  for (int col : {s::SalaryCurrentEmployer, s::SalaryPreviousEmployers, s::TotalDeduction16, s::OtherIncome,
                  s::GrossTotalIncome, s::TotalChapterVIA, s::TaxPayableAfterRelief, s::TdsCurrentEmployer,
                  s::TdsPreviousEmployers, s::TaxShortfall})
    grid.SetColumnKind(col, signedAmount);
  // Only 80CCG has its own symmetric range, ±99999999.99, narrower than the other amounts.
  grid.SetColumnKind(s::Deduction80CCG, CellKind::Amount(-kDeduction80CCGMax, kDeduction80CCGMax));
  for (int col : {s::LastGrossTotalIncome, s::SalaryBaseCount, s::PanFlag, s::PanCounter})
    grid.SetColumnKind(col, text);

  // The computed columns, each after the columns it reads, so that a load
  // settles a row in one pass. Columns 10 and 30 are not among them: the
  // salary grid's Change keeps them, and before 2013-14 they are typed.
  grid.SetColumnSum(s::TotalDeduction16, {s::Deduction16ii, s::Deduction16iii});
  grid.SetColumnSum(s::TotalChapterVIA,
                    {s::Deduction80CCE, s::Deduction80CCF, s::Deduction80CCG, s::DeductionOtherChapterVIA});
  grid.SetColumnSum(s::TaxPayableAfterRelief, {s::IncomeTax, s::SurchargeAmount, s::CessAmount}, {s::Relief89});
  // Reads TotalDeduction16, so it comes after that sum. GrossTotalIncome then reads this column,
  // and TotalTaxableIncome reads GrossTotalIncome, hence the order of the next two lines.
  grid.SetColumnSum(s::SalaryIncome, {s::TotalSalary}, {s::TotalDeduction16});
  grid.SetColumnSum(s::GrossTotalIncome, {s::SalaryIncome, s::OtherIncome});
  grid.SetColumnSum(s::TotalTaxableIncome, {s::GrossTotalIncome}, {s::TotalChapterVIA});
  // Last, because it reads TaxPayableAfterRelief, which is registered three lines above.
  grid.SetColumnSum(s::TaxShortfall, {s::TaxPayableAfterRelief}, {s::TotalTds});
}

}  // namespace kep::model

namespace kep::model {

// Shared deductee columns come first, then the columns each form adds, then the one sum.
void ApplyDeducteeColumnKinds(forms::Sheet& grid, FormKind kind) {
  namespace d = col::deductee;
  const CellKind amount = CellKind::Amount(-kAmountMax, kAmountMax);
  const CellKind date = CellKind::Date(kFirstDeducteeDate, kLastDate);
  const CellKind rate = CellKind::Rate(-kRateMax, kRateMax);
  const CellKind certificate = CellKind::Text(20);

  grid.SetColumnKind(d::DeducteeSerialNo, CellKind::Number(-kWholeMax, kWholeMax));
  // The deductee reference is a signed whole number in Form 24Q and a text of up to 10 characters
  // in the other forms.
  grid.SetColumnKind(d::DeducteeRefNo,
                     kind == FormKind::F24Q ? CellKind::Number(-kWholeMax, kWholeMax) : CellKind::Text(10));
  grid.SetColumnKind(d::LastDeducteePan, CellKind::Text(10));
  grid.SetColumnKind(d::DeducteePan, CellKind::Text(10));
  grid.SetColumnKind(d::DeducteeName, CellKind::Text(75));
  grid.SetColumnKind(d::DateOfPayment, date);
  grid.SetColumnKind(d::DateOfDeduction, date);
  for (int col : {d::AmountPaid, d::TdsAmount, d::SurchargeAmount, d::CessAmount, d::LastTotalTaxDeducted,
                  d::TotalTaxDeposited, d::LastTotalTaxDeposited})
    grid.SetColumnKind(col, amount);
  // Form 24Q keeps the full signed range here; the other forms take ±99999999.99.
  grid.SetColumnKind(d::TotalTaxDeducted,
                     kind == FormKind::F24Q ? amount : CellKind::Amount(-kShortAmountMax, kShortAmountMax));

  std::vector<FormColumnKind> own;
  // Each case lists only that form's extra columns. A FormKind outside these four leaves `own`
  // empty, so only the shared columns get a kind.
  switch (kind) {
    case FormKind::F24Q:
      own = {{col::ann24q::PurchaseValue, CellKind::Amount(0, kAmountMax)},
             {col::ann24q::RateOfDeduction, rate},
             {col::ann24q::Certificate197No, certificate}};
      break;
    case FormKind::F26Q:
      own = {{col::ann26q::RateOfDeduction, rate}, {col::ann26q::Certificate197No, certificate}};
      break;
    case FormKind::F27Q:
      own = {{col::ann27q::RateOfDeduction, rate},
             {col::ann27q::Certificate197No, certificate},
             {col::ann27q::Form15CaAckNo, CellKind::Text(15)}};
      break;
    case FormKind::F27EQ:
      // Unlike Form 24Q's non-negative purchase value, Form 27EQ's takes the signed amount range.
      own = {{col::ann27eq::PurchaseValue, amount},
             {col::ann27eq::RateOfDeduction, rate},
             {col::ann27eq::Certificate197No, certificate}};
      break;
  }
  for (const FormColumnKind& k : own) grid.SetColumnKind(k.col, k.kind);

  // For example, TDS 500.00, surcharge 0 and cess 20.00 keep TotalTaxDeducted at 520.00.
  grid.SetColumnSum(d::TotalTaxDeducted, {d::TdsAmount, d::SurchargeAmount, d::CessAmount});
}

}  // namespace kep::model

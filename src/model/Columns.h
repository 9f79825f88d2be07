#pragma once
// The grid columns by name. Code addresses a grid column through these
// constants, never through a bare number: col::challan::BookEntry is column 19
// of sprChallan, col::ann26q::AdjustmentRemark column 27 of sprAnnexure26Q.
//
// Columns 1 to 26 mean the same in the four deductee grids (col::deductee);
// each form's namespace takes them over and adds its own columns from 27 on.
// Column numbers that a grid holds but nothing names (for instance 39, 40 and
// 42 of the 26Q grid) are unused working columns.

namespace kep::col {

// The challan grid, shared by the four forms. Columns 23 to 34 are hidden
// working columns.
namespace challan {
inline constexpr int ChallanSerialNo = 1;
inline constexpr int ChallanUpdateMode = 2;
inline constexpr int ChallanSectionCode = 3;
inline constexpr int TdsAmount = 4;
inline constexpr int SurchargeAmount = 5;
inline constexpr int CessAmount = 6;
inline constexpr int InterestAmount = 7;
inline constexpr int FeeAmount = 8;
inline constexpr int OtherAmount = 9;
inline constexpr int LastTotalTaxDeposited = 10;
inline constexpr int TotalTaxDeposited = 11;
inline constexpr int ChequeDdNo = 12;
inline constexpr int LastBsrCode = 13;
inline constexpr int BsrCode = 14;
inline constexpr int LastDateOfDeposit = 15;
inline constexpr int DateOfDeposit = 16;
inline constexpr int LastTransferVoucherNo = 17;
inline constexpr int TransferVoucherNo = 18;
inline constexpr int BookEntry = 19;
inline constexpr int InterestToAllocate = 20;
inline constexpr int OthersToAllocate = 21;
inline constexpr int MinorHead = 22;
inline constexpr int DeducteeDepositTotal = 23;
inline constexpr int DeducteeTdsTotal = 24;
inline constexpr int DeducteeSurchargeTotal = 25;
inline constexpr int DeducteeCessTotal = 26;
inline constexpr int HiddenTotalTaxDeposited = 27;
inline constexpr int HiddenBsrCode = 28;
inline constexpr int HiddenDateOfDeposit = 29;
inline constexpr int HiddenTransferVoucherNo = 30;
inline constexpr int NextDeducteeSerialNo = 31;
inline constexpr int DeducteeBaseCount = 32;
inline constexpr int BookingStatus = 33;
inline constexpr int PendingAmount = 34;
}  // namespace challan

// Columns 1 to 26 of every deductee grid: the challan reference and the
// particulars copied from it, then the deductee's own entries.
namespace deductee {
inline constexpr int ChallanSerialNo = 1;
inline constexpr int DeducteeUpdateMode = 2;
inline constexpr int BsrCode = 3;
inline constexpr int DateOfDeposit = 4;
inline constexpr int TransferVoucherNo = 5;
inline constexpr int SectionCode = 6;
inline constexpr int TdsToAllocate = 7;
inline constexpr int InterestToAllocate = 8;
inline constexpr int OthersToAllocate = 9;
inline constexpr int AllocationTotal = 10;
inline constexpr int DeducteeSerialNo = 11;
inline constexpr int DeducteeRefNo = 12;
inline constexpr int LastDeducteePan = 13;
inline constexpr int DeducteePan = 14;
inline constexpr int DeducteeName = 15;
inline constexpr int DateOfPayment = 16;
inline constexpr int AmountPaid = 17;
inline constexpr int TdsAmount = 18;
inline constexpr int SurchargeAmount = 19;
inline constexpr int CessAmount = 20;
inline constexpr int TotalTaxDeducted = 21;
inline constexpr int LastTotalTaxDeducted = 22;
inline constexpr int TotalTaxDeposited = 23;
inline constexpr int LastTotalTaxDeposited = 24;
inline constexpr int DateOfDeduction = 25;
inline constexpr int ReasonCode = 26;
// The last of the columns shared by the four grids.
inline constexpr int LastShared = 26;
}  // namespace deductee

// Form 24Q deductee grid (44 columns; column 44 unused).
namespace ann24q {
using namespace deductee;
inline constexpr int HiddenDeducteePan = 27;
inline constexpr int HiddenTotalTaxDeducted = 28;
inline constexpr int HiddenTotalTaxDeposited = 29;
inline constexpr int DeducteeCode = 30;
inline constexpr int PurchaseValue = 31;
inline constexpr int PurchaseAmountPaid = 32;
inline constexpr int RateOfDeduction = 33;
inline constexpr int HiddenTds = 34;
inline constexpr int HiddenSurcharge = 35;
inline constexpr int HiddenEducationCess = 36;
inline constexpr int BookEntryOrCash = 37;
inline constexpr int GrossingUp = 38;
inline constexpr int LastDeducteeRefNo = 39;
inline constexpr int HiddenDeducteeRefNo = 40;
inline constexpr int PanFlag = 41;
inline constexpr int PanCounter = 42;
inline constexpr int Certificate197No = 43;
}  // namespace ann24q

// Form 26Q deductee grid (45 columns; 39, 40, 42 and 45 unused).
namespace ann26q {
using namespace deductee;
inline constexpr int AdjustmentRemark = 27;
inline constexpr int DeducteeCode = 28;
inline constexpr int RateOfDeduction = 29;
inline constexpr int BookEntryOrCash = 30;
inline constexpr int Certificate197No = 31;
inline constexpr int HiddenDeducteePan = 32;
inline constexpr int HiddenTotalTaxDeducted = 33;
inline constexpr int HiddenTotalTaxDeposited = 34;
inline constexpr int HiddenTds = 35;
inline constexpr int HiddenSurcharge = 36;
inline constexpr int HiddenEducationCess = 37;
inline constexpr int LastDeducteeRefNo = 38;
inline constexpr int HiddenDeducteeRefNo = 41;
inline constexpr int PanFlag = 43;
inline constexpr int PanCounter = 44;
}  // namespace ann26q

// Form 27Q deductee grid (49 columns; 45, 46 and 49 unused).
namespace ann27q {
using namespace deductee;
inline constexpr int AdjustmentRemark = 27;
inline constexpr int DeducteeCode = 28;
inline constexpr int RateOfDeduction = 29;
inline constexpr int BookEntryOrCash = 30;
inline constexpr int Certificate197No = 31;
inline constexpr int TdsRateBasis = 32;
inline constexpr int RemittanceNature = 33;
inline constexpr int Form15CaAckNo = 34;
inline constexpr int DeducteeCountry = 35;
inline constexpr int GrossingUp = 36;
inline constexpr int HiddenDeducteePan = 37;
inline constexpr int HiddenTotalTaxDeducted = 38;
inline constexpr int HiddenTotalTaxDeposited = 39;
inline constexpr int HiddenTds = 40;
inline constexpr int HiddenSurcharge = 41;
inline constexpr int HiddenEducationCess = 42;
inline constexpr int LastDeducteeRefNo = 43;
inline constexpr int HiddenDeducteeRefNo = 44;
inline constexpr int PanFlag = 47;
inline constexpr int PanCounter = 48;
}  // namespace ann27q

// Form 27EQ collectee grid (45 columns; 41, 42 and 45 unused). The shared
// names keep their deductee wording: DeducteePan is the party's PAN,
// TdsAmount the tax collected, DateOfDeduction the date of collection.
namespace ann27eq {
using namespace deductee;
inline constexpr int AdjustmentRemark = 27;
inline constexpr int DeducteeCode = 28;
inline constexpr int PurchaseValue = 29;
inline constexpr int RateOfDeduction = 30;
inline constexpr int BookEntryOrCash = 31;
inline constexpr int Certificate197No = 32;
inline constexpr int HiddenDeducteePan = 33;
inline constexpr int HiddenTotalTaxDeducted = 34;
inline constexpr int HiddenTotalTaxDeposited = 35;
inline constexpr int HiddenTds = 36;
inline constexpr int HiddenSurcharge = 37;
inline constexpr int HiddenEducationCess = 38;
inline constexpr int LastDeducteeRefNo = 39;
inline constexpr int HiddenDeducteeRefNo = 40;
inline constexpr int PanFlag = 43;
inline constexpr int PanCounter = 44;
}  // namespace ann27eq

// The salary grid of Form 24Q in the fourth quarter (36 columns).
namespace salary {
inline constexpr int SalarySerialNo = 1;
inline constexpr int SalaryUpdateMode = 2;
inline constexpr int EmployeePan = 3;
inline constexpr int EmployeeName = 4;
inline constexpr int EmployeeCategory = 5;
inline constexpr int EmployedFrom = 6;
inline constexpr int EmployedTo = 7;
inline constexpr int SalaryCurrentEmployer = 8;
inline constexpr int SalaryPreviousEmployers = 9;
inline constexpr int TotalSalary = 10;
inline constexpr int Deduction16ii = 11;
inline constexpr int Deduction16iii = 12;
inline constexpr int TotalDeduction16 = 13;
inline constexpr int SalaryIncome = 14;
inline constexpr int OtherIncome = 15;
inline constexpr int GrossTotalIncome = 16;
inline constexpr int Deduction80CCE = 17;
inline constexpr int Deduction80CCF = 18;
inline constexpr int Deduction80CCG = 19;
inline constexpr int DeductionOtherChapterVIA = 20;
inline constexpr int TotalChapterVIA = 21;
inline constexpr int TotalTaxableIncome = 22;
inline constexpr int IncomeTax = 23;
inline constexpr int SurchargeAmount = 24;
inline constexpr int CessAmount = 25;
inline constexpr int Relief89 = 26;
inline constexpr int TaxPayableAfterRelief = 27;
inline constexpr int TdsCurrentEmployer = 28;
inline constexpr int TdsPreviousEmployers = 29;
inline constexpr int TotalTds = 30;
inline constexpr int TaxShortfall = 31;
inline constexpr int HigherRateNoPan = 32;
inline constexpr int LastGrossTotalIncome = 33;
inline constexpr int SalaryBaseCount = 34;
inline constexpr int PanFlag = 35;
inline constexpr int PanCounter = 36;
}  // namespace salary

}  // namespace kep::col

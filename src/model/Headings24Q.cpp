// Form 24Q: the deductee grid and the salary grid.

#include <vector>

#include "model/Columns.h"
#include "model/Headings.h"
#include "model/HeadingsText.h"

namespace kep::model {

using namespace headings_text;
namespace a = col::ann24q;
namespace s = col::salary;

// The 24Q deductee grid's starting heading rows, listed in the order written. Printed numbers 1 to
// 26 run through ReasonCode. The working columns after it pass no number argument, and numbering
// resumes at 27 to 29 for DeducteeCode, PurchaseValue and PurchaseAmountPaid, then 41 and 42 for
// PanFlag and PanCounter.
std::span<const HeadingCells> Annexure24QDesignHeadings() {
  // Built once, on the first call. The returned span views this static vector, so it stays valid
  // afterwards and every call returns the same cells.
  static const std::vector<HeadingCells> table = {
      Design(a::ChallanSerialNo, "Challan Serial No.", "", "1"),
      Design(a::DeducteeUpdateMode, "Updation Mode For Deductee (Add/" + B(2) + "Update/" + B(2) + "PAN Update)", "",
             "2"),
      Design(a::BsrCode, "BSR Code of Branch Where Tax" + B(2) + "Deposited" + B(1), "", "3"),
      Design(a::DateOfDeposit, "Date on which Tax" + B(2) + "Deposited" + B(6) + "(DD/MM/YYYY)", "(325)", "4"),
      Design(a::TransferVoucherNo, "Transfer Voucher/Challan Serial No", "", "5"),
      Design(a::SectionCode, "Section Under Which Payment" + B(2) + "Made", "(317)", "6"),
      Design(a::TdsToAllocate,
             "Total TDS to be Allocated among Deductees as in the Vertical Total of col 21" + B(2) + kBq, "", "7"),
      Design(a::InterestToAllocate, "Interest" + B(9) + kBq + B(2), "", "8"),
      Design(a::OthersToAllocate, "Others" + B(7) + kBq, "", "9"),
      Design(a::AllocationTotal, "Total (7+8+9)" + B(6) + kBq, "", "10"),
      Design(a::DeducteeSerialNo, "Sr.No.", "(313)", "11"),
      Design(a::DeducteeRefNo, "Employee Reference No." + B(2) + "Provided by Employer", "(314)", "12"),
      Design(a::LastDeducteePan, "Last PAN of Employee", "", "13"),
      Design(a::DeducteePan, "PAN of Employee", "(315)", "14"),
      Design(a::DeducteeName, "Name of Employee", "(316)", "15"),
      Design(a::DateOfPayment, "Date of Payment/Credit", "(318)", "16"),
      Design(a::AmountPaid, "Taxable Amount on which Tax Deducted" + B(13) + kBq + B(1), "(320)", "17"),
      Design(a::TdsAmount, "TDS" + B(14) + kBq, "(321)", "18"),
      Design(a::SurchargeAmount, "Surcharge" + B(3) + kBq, "", "19"),
      Design(a::CessAmount, "Education" + B(5) + "Cess" + B(8) + kBq, "(322)", "20"),
      Design(a::TotalTaxDeducted, "Total Tax Deducted (18+19+20)" + B(11) + kBq + B(2), "(323)", "21"),
      Design(a::LastTotalTaxDeducted, "Last Total Tax Deducted" + B(6) + kBq, "", "22"),
      Design(a::TotalTaxDeposited, "Total Tax Deposited" + B(9) + kBq, "(324)", "23"),
      Design(a::LastTotalTaxDeposited, "Last Total Tax Deposited" + B(4) + kBq + B(1), "", "24"),
      Design(a::DateOfDeduction, "Date of Deduction", "(319)", "25"),
      Design(a::ReasonCode, "Reason for non-deduction/ lower deduction/ higher deduction *", "(326)", "26"),
      Design(a::HiddenDeducteePan, "Hidden Pan of Employee"),
      Design(a::HiddenTotalTaxDeducted, "Hidden Total Tax Deducted" + B(1)),
      Design(a::HiddenTotalTaxDeposited, "Hidden Total Tax Deposited" + B(1)),
      Design(a::DeducteeCode, "Party Code", "", "27"),
      Design(a::PurchaseValue, "Total Value of Purchase", "", "28"),
      Design(a::PurchaseAmountPaid, "Amount Paid", "", "29"),
      Design(a::RateOfDeduction, "Rate at which Tax Collected"),
      Design(a::HiddenTds, "Hidden TDS"),
      Design(a::HiddenSurcharge, "Hidden Surcharge"),
      Design(a::HiddenEducationCess, "Hidden Cess"),
      Design(a::BookEntryOrCash, "BookEntry/Cash Indicator"),
      Design(a::GrossingUp, "Grossing up Indicator"),
      Design(a::PanFlag, "PAN Flag", "", "41"),
      Design(a::PanCounter, "PAN Counter", "", "42"),
      Design(a::Certificate197No,
             "Certificate number issued by Assessing Officer u/s 197 for non-deduction/ lower deduction"),
  };
  return table;
}

// The salary grid's starting heading rows. The entries pass headings and some notes but no printed
// numbers; row 2 up to HigherRateNoPan is numbered by SalaryFormHeadings when Form 24Q is chosen.
std::span<const HeadingCells> SalaryDesignHeadings() {
  // A one-character string holding a double quote, used to quote the word Salaries in two
  // headings. It is read only while the static table below is built, on the first call.
  const std::string q = "\"";
  // Arithmetic inside headings, such as (10 - 13), (16-21) or (27-30), is fixed text that does not
  // follow any renumbering of the columns.
  static const std::vector<HeadingCells> table = {
      Design(s::SalarySerialNo, "Serial Number", "(328)"),
      Design(s::SalaryUpdateMode, "Updation Mode" + B(1)),
      Design(s::EmployeePan, "PAN of the Employee", "(329)"),
      Design(s::EmployeeName, "Name of the Employee", "(330)"),
      Design(s::EmployeeCategory, "Deductee Type", "(331)"),
      Design(s::EmployedFrom, "Date From which Employed" + B(2) + "with Current Employer", "(332)"),
      Design(s::EmployedTo, "Date To which Employed" + B(2) + "with Current Employer", "(332)"),
      Design(s::SalaryCurrentEmployer,
             "Taxable Amount on which tax is deducted by the current employer" + B(12) + kBq, "(333)"),
      Design(s::SalaryPreviousEmployers,
             "Reported Taxable Amount on which tax is deducted by previous employer(s)" + B(7) + kBq, "(334)"),
      Design(s::TotalSalary, "Total Amount of Salary" + B(9) + "(333 + 334)" + B(7) + kBq, "(335)"),
      Design(s::Deduction16ii, "Deduction Under Section 16 (ii)" + B(5) + kBq),
      Design(s::Deduction16iii, "Deduction Under Section 16 (iii)" + B(16) + kBq),
      Design(s::TotalDeduction16, "Total Deduction Under Section 16 (ii) and 16 (iii)" + B(14) + kBq,
             "(336) and (337)"),
      Design(s::SalaryIncome,
             "Income Chargeable Under the Head" + B(2) + q + "Salaries" + q + B(12) + "(10 - 13)" + B(12) + kBq,
             "(338)"),
      Design(s::OtherIncome,
             "Income (including loss from house property) Under any Head Other than the Head" + B(1) + q +
                 "Salaries" + q + B(1) + "offered for TDS [section 192(2B)]" + B(2) + kBq,
             "(339)"),
      Design(s::GrossTotalIncome, "Gross Total Income" + B(14) + "(14 + 15)" + B(16) + kBq, "(340)"),
      Design(s::Deduction80CCE,
             "Aggregate Amount of Deductions Under Sections 80C, 80CCC and 80CCD (Total to be limited to amount "
             "specified in section 80CCE)" +
                 B(1) + kBq),
      Design(s::Deduction80CCF,
             "Amount Deductible under Section 80CCF. Applicable for F Y 2010-11 and 2011-12 only" + B(6) + kBq),
      Design(s::Deduction80CCG,
             "Amount Deductible under Section 80CCG. Applicable from F Y 2012-13 onwards" + B(15) + kBq),
      Design(s::DeductionOtherChapterVIA,
             "Amount Deductible Under any other Provision(s) of Chapter VI-A" + B(8) + kBq),
      Design(s::TotalChapterVIA, "Total Amount Deductible Under Chapter VI-A (17+18+19+20)" + B(5) + kBq, "(343)"),
      Design(s::TotalTaxableIncome, "Total Taxable Income" + B(15) + "(16-21)" + B(14) + kBq, "(344)"),
      Design(s::IncomeTax, "Total Tax - (i)" + B(2) + "Income Tax on Total income" + B(2) + kBq, "(345)"),
      Design(s::SurchargeAmount, "(ii)" + B(2) + "Surcharge" + B(3) + kBq),
      Design(s::CessAmount, "(iii) Education Cess" + B(10) + kBq, "(346)"),
      Design(s::Relief89,
             "Income Tax Relief under Section 89, when salary etc. is paid in" + B(2) + "arrear or in advance" +
                 B(8) + kBq,
             "(347)"),
      Design(s::TaxPayableAfterRelief, "Net Tax Payable ((23+24+25)-26)" + B(6) + kBq, "(348)"),
      Design(s::TdsCurrentEmployer,
             "Total Amt of TDS by current employer for whole year (aggregate Amt in col 21-Anx I for all qtrs in "
             "respect of each employee)" +
                 B(1) + kBq,
             "(349)"),
      Design(s::TdsPreviousEmployers,
             "Reported Amt. of TDS by previous employer (income in respect of included in computing total taxable "
             "income in col 22)" +
                 B(4) + kBq,
             "(350)"),
      Design(s::TotalTds,
             "Total Amount of Tax Deducted at Source for the Whole Year" + B(2) + "(349+350)" + B(12) + kBq,
             "(351)"),
      Design(s::TaxShortfall,
             "Shortfall in Tax Deductions (+) / Excess Tax Deductions (-)" + B(5) + "(27-30)" + B(13) + kBq),
      Design(s::HigherRateNoPan, "Whether tax deducted at Higher rate due to non furnishing of PAN by deductee",
             "(353)"),
      Design(s::LastGrossTotalIncome, "Hidden Last Gross"),
      Design(s::SalaryBaseCount, "Hidden Expected Salary Records"),
      Design(s::PanFlag, "PAN Flag"),
      Design(s::PanCounter, "PAN Counter"),
  };
  return table;
}

namespace {

// What the Form 24Q routine writes into its deductee grid. The printed number
// 27 goes into the hidden column 27, so the certificate column shows 28.
std::span<const HeadingCells> Annexure24QFormCells() {
  // A cell given as none is left as the design wrote it.
  const auto none = std::nullopt;
  // Only the listed columns are touched, and within each entry only the rows that are not none.
  // AllocationTotal gets just its number, ReasonCode just its note, and SectionCode just its
  // heading, keeping its design note (317). SurchargeAmount's empty note clears that row, and
  // AmountPaid's heading becomes "Amount Paid/Credited" in place of the design's taxable-amount
  // wording.
  static const std::vector<HeadingCells> table = {
      {a::SectionCode, "Section Under Which Payment Made", none, none},
      {a::TdsToAllocate, "Total TDS to be allocated among deductees as in vertical total of col 21" + B(14) + kBq,
       none, none},
      {a::AllocationTotal, none, none, "10"},
      {a::DeducteeSerialNo, "Sr.No.", "(313)", "11"},
      {a::DeducteeRefNo, "Employee Refrence No. Provided by Employer", "(314)", "12"},
      {a::LastDeducteePan, none, none, "13"},
      {a::DeducteePan, "PAN of the Employee", "(315)", "14"},
      {a::DeducteeName, "Name of the Employee", "(316)", "15"},
      {a::DateOfPayment, "Date of Payment/Credit", "(318)", "16"},
      {a::AmountPaid, "Amount Paid/Credited" + B(10) + kBq, "(320)", "17"},
      {a::TdsAmount, "TDS" + B(15) + kBq, "(321)", "18"},
      {a::SurchargeAmount, "Surcharge" + B(3) + kBq, "", "19"},
      {a::CessAmount, "Education Cess" + B(8) + kBq, "(322)", "20"},
      {a::TotalTaxDeducted, "Total Tax Deducted (18+19+20)" + B(17) + kBq, "(323)", "21"},
      {a::LastTotalTaxDeducted, "Last Total Tax Deducted" + B(2) + kBq, none, "22"},
      {a::TotalTaxDeposited, "Total Tax Deposited" + B(8) + kBq, "(324)", "23"},
      {a::LastTotalTaxDeposited, none, none, "24"},
      {a::DateOfDeduction, "Date of Deduction", "(319)", "25"},
      {a::ReasonCode, none, "(326)", "26"},
      {a::HiddenDeducteePan, none, none, "27"},
      {a::Certificate197No, none, "(327)", "28"},
  };
  return table;
}

}  // namespace

// Numbers row 2 of salary columns 1 through HigherRateNoPan and lists no cells; columns after it
// keep whatever row 2 they had.
GridHeadings SalaryFormHeadings() { return GridHeadings{s::HigherRateNoPan, {}}; }

namespace detail {
// numberThrough 0 turns automatic numbering off, so the only numbers written are those in the
// cells. Unlisted columns such as DeducteeCode keep their design number, 27 in that case.
GridHeadings Annexure24QFormHeadings() { return GridHeadings{0, Annexure24QFormCells()}; }
}  // namespace detail

}  // namespace kep::model

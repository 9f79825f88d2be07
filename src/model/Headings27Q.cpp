// Form 27Q: the deductee grid.

#include <vector>

#include "model/Columns.h"
#include "model/Headings.h"
#include "model/HeadingsText.h"

namespace kep::model {

using namespace headings_text;
namespace a = col::ann27q;

// Gives the design layout of the Form 27Q deductee grid in column order, with all three cells of
// each column written through Design. Besides the columns it shares with 27EQ, it carries the
// non-resident ones: TDS rate basis, nature of remittance, Form 15CA acknowledgement, country of
// residence and grossing up. It has no purchase-value column.
std::span<const HeadingCells> Annexure27QDesignHeadings() {
  // Built on first use and kept for the program's life. The challan serial note "(701)" is the
  // same number the challan grid shows for 27Q. The notes "(731)" to "(734)" on the last four
  // numbered columns are not among those the 27Q form routine below writes.
  static const std::vector<HeadingCells> table = {
      Design(a::ChallanSerialNo, "Challan Serial No.", "(701)"),
      Design(a::DeducteeUpdateMode, "Updation Mode For Deductee (Add/" + B(2) + "Update/" + B(2) + "PAN Update)"),
      Design(a::BsrCode, "BSR Code of Branch Where Tax" + B(2) + "Deposited" + B(1)),
      Design(a::DateOfDeposit, "Date on which Tax" + B(2) + "Deposited" + B(6) + "(DD/MM/YYYY)"),
      Design(a::TransferVoucherNo, "Transfer Voucher/Challan Serial No"),
      Design(a::SectionCode, "Section Under Which Payment" + B(2) + "Made", "(717)"),
      Design(a::TdsToAllocate, "Total TDS to be allocated among" + B(2) +
                                   "deductees as in the vertical total of col. 21" + B(1) + kBq),
      Design(a::InterestToAllocate, "Interest" + B(7) + kBq + B(2)),
      Design(a::OthersToAllocate, "Others" + B(7) + kBq),
      Design(a::AllocationTotal, "Total (7+8+9)" + B(3) + kBq),
      Design(a::DeducteeSerialNo, "Sr. No.", "(714)"),
      Design(a::DeducteeRefNo, "Deductee Reference Number Provided by the deductor if available"),
      Design(a::LastDeducteePan, "Last PAN of deductee"),
      Design(a::DeducteePan, "PAN of the deductee", "(716)"),
      Design(a::DeducteeName, "Name of the deductee", "(717)"),
      Design(a::DateOfPayment, "Date of Payment/Credit", "(718)"),
      Design(a::AmountPaid, "Amount Paid/Credited" + B(3) + kBq, "(719)"),
      Design(a::TdsAmount, "TDS" + B(13) + kBq, "(721)"),
      Design(a::SurchargeAmount, "Surcharge" + B(3) + kBq, "(722)"),
      Design(a::CessAmount, "Education Cess" + B(10) + kBq, "(723)"),
      Design(a::TotalTaxDeducted, "Total Tax Deducted" + B(6) + "(18 + 19 + 20)" + B(5) + kBq + B(1)),
      Design(a::LastTotalTaxDeducted, "Last Total Tax Deducted" + B(9) + kBq),
      Design(a::TotalTaxDeposited, "Total Tax Deposited" + B(4) + kBq, "(725)"),
      Design(a::LastTotalTaxDeposited, "Last Total Tax Deposited" + B(4) + kBq),
      Design(a::DateOfDeduction, "Date of Deduction", "(726)"),
      Design(a::ReasonCode, "Reason for non-deduction/ lower deduction/ higher deduction", "(728)"),
      Design(a::AdjustmentRemark, "Remarks (Adjustment/ Threshold)"),
      Design(a::DeducteeCode, "Deductee Code (01-Company, 02-Other than Company)", "(715)"),
      Design(a::RateOfDeduction, "Rate at which deducted", "(727)"),
      Design(a::BookEntryOrCash, "Paid by book entry or otherwise", "(720)"),
      Design(a::Certificate197No,
             "Certificate number issued by the Assessing Officer u/s 197 for non-deduction/lower deduction"),
      Design(a::TdsRateBasis, "Whether TDS rate of TDS is IT act (a) and DTAA (b)", "(731)"),
      Design(a::RemittanceNature, "Nature of remittance", "(732)"),
      Design(a::Form15CaAckNo, "Unique acknowledgement of the corrosponding form no 15CA (if available)", "(733)"),
      Design(a::DeducteeCountry, "Country of Residence of the deductee", "(734)"),
      Design(a::GrossingUp, "Grossing up Indicator"),
      Design(a::HiddenDeducteePan, "HIdden Pan of employee"),
      Design(a::HiddenTotalTaxDeducted, "Hidden total tax deducted"),
      Design(a::HiddenTotalTaxDeposited, "Hidden total tax deposited"),
      Design(a::HiddenTds, "Hidden TDS"),
      Design(a::HiddenSurcharge, "Hidden Surcharge"),
      Design(a::HiddenEducationCess, "Hidden Cess"),
      Design(a::PanFlag, "PAN Flag"),
      Design(a::PanCounter, "PAN Counter"),
  };
  // Returned as a span over the static vector, so every call views the same entries.
  return table;
}

// The Form 27Q routine numbers every column and rewrites the notes so that
// they run from (714) to (734) without a gap.
GridHeadings detail::Annexure27QFormHeadings() {
  // Marks the cells an entry leaves unset; each entry below sets only its note.
  const auto none = std::nullopt;
  // The entries are not in column order. DateOfPayment has "(718)" in the design table and "(720)"
  // here, while DeducteeName takes "(718)". Likewise SectionCode moves from "(717)" to "(719)" and
  // DeducteePan takes "(717)". BookEntryOrCash gets an empty note, clearing its design "(720)".
  // DeducteeSerialNo and the columns after Certificate197No are not written here.
  static const std::vector<HeadingCells> notes = {
      {a::SectionCode, none, "(719)", none},
      {a::DeducteeRefNo, none, "(715)", none},
      {a::DeducteePan, none, "(717)", none},
      {a::DeducteeName, none, "(718)", none},
      {a::DateOfPayment, none, "(720)", none},
      {a::AmountPaid, none, "(721)", none},
      {a::TdsAmount, none, "(722)", none},
      {a::SurchargeAmount, none, "(723)", none},
      {a::CessAmount, none, "(724)", none},
      {a::TotalTaxDeducted, none, "(725)", none},
      {a::TotalTaxDeposited, none, "(726)", none},
      {a::DateOfDeduction, none, "(727)", none},
      {a::ReasonCode, none, "(729)", none},
      {a::DeducteeCode, none, "(716)", none},
      {a::RateOfDeduction, none, "(728)", none},
      {a::BookEntryOrCash, none, "", none},
      {a::Certificate197No, none, "(730)", none},
  };
  // Pairs the static list with kEveryColumn, as the 27EQ routine does; the challan grid passes 0
  // in that place instead.
  return GridHeadings{GridHeadings::kEveryColumn, notes};
}

}  // namespace kep::model

// Form 26Q: the deductee grid.

#include <vector>

#include "model/Columns.h"
#include "model/Headings.h"
#include "model/HeadingsText.h"

namespace kep::model {

using namespace headings_text;
namespace a = col::ann26q;

// The 26Q deductee grid's starting heading rows, in the order written. No entry passes a printed
// number, and several pass a note such as (417).
std::span<const HeadingCells> Annexure26QDesignHeadings() {
  // Built once on the first call; the returned span views this static vector and stays valid
  // afterwards.
  static const std::vector<HeadingCells> table = {
      Design(a::ChallanSerialNo, "Challan Serial No."),
      Design(a::DeducteeUpdateMode, "Updation Mode For Deductee (Add/" + B(2) + "Update/" + B(2) + "PAN Update)"),
      Design(a::BsrCode, "BSR Code of Branch Where Tax" + B(2) + "Deposited" + B(1)),
      Design(a::DateOfDeposit, "Date on which Tax" + B(2) + "Deposited" + B(4) + "(DD/MM/YYYY)"),
      Design(a::TransferVoucherNo, "Transfer Voucher/Challan Serial No"),
      Design(a::SectionCode, "Section Under Which Payment" + B(2) + "Made", "(417)"),
      Design(a::TdsToAllocate, "Total TDS to be allocated among" + B(2) +
                                   "deductees as in the vertical total of col. 21" + B(11) + kBq),
      Design(a::InterestToAllocate, "Interest" + B(7) + kBq + B(1)),
      Design(a::OthersToAllocate, "Others" + B(8) + kBq),
      Design(a::AllocationTotal, "Total (7+8+9)" + B(4) + kBq),
      Design(a::DeducteeSerialNo, "Sr No.", "(412)"),
      Design(a::DeducteeRefNo, "Deductee Reference Number Provided by the deductor if available"),
      Design(a::LastDeducteePan, "Last PAN of deductee"),
      Design(a::DeducteePan, "PAN of the deductee", "(415)"),
      Design(a::DeducteeName, "Name of deductee", "(416)"),
      Design(a::DateOfPayment, "Date of Payment/Credit", "(418)"),
      Design(a::AmountPaid, "Amount Paid/Credited" + B(3) + kBq, "(419)"),
      Design(a::TdsAmount, "TDS" + B(12) + kBq),
      Design(a::SurchargeAmount, "Surcharge" + B(1) + kBq),
      Design(a::CessAmount, "Education Cess" + B(11) + kBq),
      Design(a::TotalTaxDeducted, "Total Tax Deducted" + B(10) + kBq + B(1)),
      Design(a::LastTotalTaxDeducted, "Last Total Tax Deducted" + B(12) + kBq + B(1)),
      Design(a::TotalTaxDeposited, "Total Tax Deposited" + B(5) + kBq + B(1), "(421)"),
      Design(a::LastTotalTaxDeposited, "Last Total Tax Deposited" + B(4) + kBq + B(1)),
      Design(a::DateOfDeduction, "Date of Deduction", "(422)"),
      Design(a::ReasonCode, "Reason for non-deduction / lower deduction*"),
      Design(a::AdjustmentRemark, "Remarks (Adjustment/ Threshold)", "(424)"),
      Design(a::DeducteeCode, "Deductee Code (01-Company, 02-other than Company)", "(414)"),
      Design(a::RateOfDeduction, "Rate at which Tax deducted", "(423)"),
      Design(a::BookEntryOrCash, "Paid by book entry or otherwise"),
      Design(a::Certificate197No,
             "Certificate number issued by the Assessing Officer u/s 197 for non-deduction/lower deduction"),
      Design(a::HiddenDeducteePan, "HIdden Pan of employee"),
      Design(a::HiddenTotalTaxDeducted, "Hidden Total tax deducted"),
      Design(a::HiddenTotalTaxDeposited, "Hidden Total tax deposited"),
      Design(a::HiddenTds, "Hidden TDS"),
      Design(a::HiddenSurcharge, "Hidden Surcharge"),
      Design(a::HiddenEducationCess, "Hidden Cess"),
      Design(a::PanFlag, "PAN Flag"),
      Design(a::PanCounter, "PAN Counter"),
  };
  return table;
}

// The Form 26Q routine numbers columns 1 to 29 and writes four notes.
GridHeadings detail::Annexure26QFormHeadings() {
  // Each entry below changes only row 1; none leaves the heading and number as the design set
  // them.
  const auto none = std::nullopt;
  // These notes overwrite the design's. DeducteeRefNo and TotalTaxDeducted get (413) and (420),
  // where the design passed no note. ReasonCode gets (424) and Certificate197No gets (425).
  static const std::vector<HeadingCells> notes = {
      {a::DeducteeRefNo, none, "(413)", none},
      {a::TotalTaxDeducted, none, "(420)", none},
      {a::ReasonCode, none, "(424)", none},
      {a::Certificate197No, none, "(425)", none},
  };
  // numberThrough is the column index of RateOfDeduction, so every column from 1 up to it gets its
  // own index in row 2. Columns after it keep the row 2 the design gave them. The four notes are
  // written after the numbering.
  return GridHeadings{a::RateOfDeduction, notes};
}

}  // namespace kep::model

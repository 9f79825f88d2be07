// Form 27EQ: the collectee grid, worded for parties and tax collected.

#include <vector>

#include "model/Columns.h"
#include "model/Headings.h"
#include "model/HeadingsText.h"

namespace kep::model {

using namespace headings_text;
namespace a = col::ann27eq;

// Gives the design layout of the Form 27EQ deductee grid, one entry per column in display order.
// Each entry comes from Design, so its heading, note and number are all written, and any cell not
// given in the call is written blank. The collection wording ("TCS", "Party", "Collection Code")
// stands where the other forms say deduction, while the column constants remain those of
// col::ann27eq.
std::span<const HeadingCells> Annexure27EQDesignHeadings() {
  // Built on the first call and kept for the program's life, so the returned span never dangles.
  // Amount headings end in kBq after a counted run of blanks. The purchase-value heading is
  // wrapped in std::string because adding a char to a bare string literal would move the pointer
  // instead of appending. The other headings are already std::string by then, because B() returns
  // one.
  static const std::vector<HeadingCells> table = {
      Design(a::ChallanSerialNo, "Challan Serial No."),
      Design(a::DeducteeUpdateMode, "Updation Mode For Deductee (Add/Update/ PAN Update)"),
      Design(a::BsrCode, "BSR Code of Branch Where Tax" + B(2) + "Deposited" + B(1)),
      Design(a::DateOfDeposit, "Date on which Tax" + B(2) + "Deposited (DD/MM/YYYY)"),
      Design(a::TransferVoucherNo, "Transfer Voucher/Challan Serial No"),
      Design(a::SectionCode, "Collection Code Under Which Payment" + B(2) + "Made", "(667)"),
      Design(a::TdsToAllocate, "Total TCS to be allocated among" + B(2) + "parties as in the vertical total of col.21" +
                                   B(13) + kBq),
      Design(a::InterestToAllocate, "Interest" + B(7) + kBq),
      Design(a::OthersToAllocate, "Others" + B(7) + kBq),
      Design(a::AllocationTotal, "Total (7+8+9)" + B(3) + kBq),
      Design(a::DeducteeSerialNo, "Sr. No.", "(664)"),
      Design(a::DeducteeRefNo, "Party reference number provided by the collector, if available"),
      Design(a::LastDeducteePan, "Last PAN of Party"),
      Design(a::DeducteePan, "PAN of the Party", "(666)"),
      Design(a::DeducteeName, "Name of the Party", "(667)"),
      Design(a::DateOfPayment, "Date on which amount paid/Debited" + B(1), "(670)"),
      Design(a::AmountPaid, "Amount Paid/Debited" + B(5) + kBq, "(669)"),
      Design(a::TdsAmount, "TCS" + B(12) + kBq, "(672)"),
      Design(a::SurchargeAmount, B(1) + "Surcharge" + B(3) + kBq, "(673)"),
      Design(a::CessAmount, "Education Cess" + B(14) + kBq, "(674)"),
      Design(a::TotalTaxDeducted, "Total Tax Collected" + B(6) + "(18 + 19 +20)" + B(5) + kBq),
      Design(a::LastTotalTaxDeducted, "Last Total Tax Collected" + B(5) + kBq),
      Design(a::TotalTaxDeposited, "Total Tax Deposited" + B(5) + kBq, "(676)"),
      Design(a::LastTotalTaxDeposited, "Last Total Tax Deposited" + B(5) + kBq),
      Design(a::DateOfDeduction, B(1) + "Date of Collection", "(677)"),
      Design(a::ReasonCode, "Reason for non-collection/lower collection", "(679)"),
      Design(a::AdjustmentRemark, "Remarks (Adjustment/Threshold)", "(665)"),
      Design(a::DeducteeCode, "Party Code (01-Company,02-Other than Company)"),
      Design(a::PurchaseValue, std::string("Total Value of Purchase(s)") + kBq, "(668)"),
      Design(a::RateOfDeduction, "Rate at which Tax Collected", "(678)"),
      Design(a::BookEntryOrCash, "Paid by book entry or otherwise", "(671)"),
      Design(a::Certificate197No,
             "Certificate number issued by the Assessing Officer u/s 197 for non-deduction/lower deduction."),
      Design(a::HiddenDeducteePan, "Hidden Pan of Party"),
      Design(a::HiddenTotalTaxDeducted, "Hidden Total tax deducted"),
      Design(a::HiddenTotalTaxDeposited, "Hidden Total Tax deposited"),
      Design(a::HiddenTds, "Hidden TDS"),
      Design(a::HiddenSurcharge, "Hidden Surcharge"),
      Design(a::HiddenEducationCess, "Hidden Cess"),
      Design(a::PanFlag, "PAN Flag"),
      Design(a::PanCounter, "PAN Counter"),
  };
  // The vector converts to a span over all its entries in table order, and no copy is made per
  // call.
  return table;
}

// The Form 27EQ routine numbers every column and rewrites the notes so that
// they run from (664) to (681) without a gap or a repeat.
GridHeadings detail::Annexure27EQFormHeadings() {
  // Each entry below gives only its note a value. Its heading and number stay nullopt, unlike
  // Design, which always supplies at least an empty string for every cell.
  const auto none = std::nullopt;
  // The entries are not in column order. Many numbers here sit one above the design table's:
  // DeducteePan goes from "(666)" to "(667)", and DeducteeCode takes "(666)". BookEntryOrCash gets
  // an empty string, which clears its design note "(671)" so that number can go to DateOfPayment.
  static const std::vector<HeadingCells> notes = {
      {a::DeducteeCode, none, "(666)", none},
      {a::DeducteeRefNo, none, "(665)", none},
      {a::DeducteePan, none, "(667)", none},
      {a::DeducteeName, none, "(668)", none},
      {a::TdsAmount, none, "(673)", none},
      {a::SurchargeAmount, none, "(674)", none},
      {a::CessAmount, none, "(675)", none},
      {a::TotalTaxDeducted, none, "(676)", none},
      {a::TotalTaxDeposited, none, "(677)", none},
      {a::PurchaseValue, none, "(669)", none},
      {a::DateOfPayment, none, "(671)", none},
      {a::AmountPaid, none, "(670)", none},
      {a::DateOfDeduction, none, "(678)", none},
      {a::RateOfDeduction, none, "(679)", none},
      {a::ReasonCode, none, "(680)", none},
      {a::SectionCode, none, "(672)", none},
      {a::Certificate197No, none, "(681)", none},
      {a::BookEntryOrCash, none, "", none},
  };
  // Hands the static note list over with kEveryColumn, in the place where the challan grid's
  // routine passes 0.
  return GridHeadings{GridHeadings::kEveryColumn, notes};
}

}  // namespace kep::model

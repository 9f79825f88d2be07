// The challan grid's headings, which all four forms share, and the captions
// and titles that change with the form.

#include <array>
#include <vector>

#include "model/Columns.h"
#include "model/Headings.h"
#include "model/HeadingsText.h"

namespace kep::model {

using namespace headings_text;
namespace cc = col::challan;

namespace {

// Gives a form's position in every four-element per-form array of this file. Those arrays are laid
// out 24Q, 26Q, 27Q, 27EQ, so they rely on FormKind converting to 0 to 3 in that order. Any other
// value would index past them.
std::size_t Index(FormKind form) { return static_cast<std::size_t>(form); }

// Row-0 headings of the challan grid that depend on the form, per form in the
// order 24Q, 26Q, 27Q, 27EQ.
struct ChallanHeadingRow {
  int col;
  // Holds one row-0 text per form, picked by Index(form).
  std::array<std::string, 4> heading;
};

// Built on the first call and kept for the program's life. Only these three columns change their
// heading with the form; the rest keep the design text.
const std::vector<ChallanHeadingRow>& ChallanHeadingTable() {
  // Shared by 26Q, 27Q and 27EQ. The 24Q text differs only in having one blank, not eight, before
  // the sum.
  static const std::string kTotal26 = "Total Tax Deposited" + B(8) + "(4+5+6+7+8+9)" + B(3) + kBq;
  // Only 27EQ changes wording here ("Collection Code", "TCS"). The first three forms repeat the
  // same section-code and TDS headings.
  static const std::vector<ChallanHeadingRow> table = {
      {cc::ChallanSectionCode, {"Section Code", "Section Code", "Section Code", "Collection Code"}},
      {cc::TdsAmount, {"TDS" + B(12) + kBq, "TDS" + B(12) + kBq, "TDS" + B(12) + kBq, "TCS" + B(12) + kBq}},
      {cc::TotalTaxDeposited, {"Total Tax Deposited (4+5+6+7+8+9)" + B(3) + kBq, kTotal26, kTotal26, kTotal26}},
  };
  return table;
}

// Row-1 notes of the challan grid, per form in the order 24Q, 26Q, 27Q, 27EQ.
// Every cell is written, the empty ones too, so that no note of another form
// remains over a shown column.
struct ChallanNoteRow {
  int col;
  // Holds one row-1 note per form, picked by Index(form); an empty string still counts as a write.
  std::array<std::string, 4> note;
};

const std::vector<ChallanNoteRow>& ChallanNoteTable() {
  // Each form has its own series of numbers: 24Q 301 to 312, 26Q 401 to 411, 27Q 701 to 713 and
  // 27EQ 651 to 663. The 27Q series ends just before the 27Q deductee grid's "(714)", and the 27EQ
  // series just before "(664)". The numbers do not run in table order: BookEntry takes 308, 407,
  // 709 or 659. ChequeDdNo is blanked for every form, and 26Q empties both its surcharge and cess
  // notes.
  static const std::vector<ChallanNoteRow> table = {
      {cc::ChallanSerialNo, {"(301)", "(401)", "(701)", "(651)"}},
      {cc::TdsAmount, {"(302)", "(402)", "(702)", "(652)"}},
      {cc::SurchargeAmount, {B(1), "", "(703)", "(653)"}},
      {cc::CessAmount, {"(303)", "", "(704)", "(654)"}},
      {cc::InterestAmount, {"(304)", "(403)", "(705)", "(655)"}},
      {cc::FeeAmount, {"(305)", "(404)", "(706)", "(656)"}},
      {cc::OtherAmount, {"(306)", "(405)", "(707)", "(657)"}},
      {cc::TotalTaxDeposited, {"(307)", "(406)", "(708)", "(658)"}},
      {cc::ChequeDdNo, {"", "", "", ""}},
      {cc::BsrCode, {"(309)", "(408)", "(710)", "(660)"}},
      {cc::DateOfDeposit, {"(311)", "(410)", "(712)", "(662)"}},
      {cc::TransferVoucherNo, {"(310)", "(409)", "(711)", "(661)"}},
      {cc::BookEntry, {"(308)", "(407)", "(709)", "(659)"}},
      {cc::MinorHead, {"(312)", "(411)", B(3) + "(713)", B(3) + "(663)"}},
  };
  return table;
}

}  // namespace

// Maps a form number to its kind by exact, case-sensitive match. Lower case ("24q"), surrounding
// blanks or any other text give nullopt.
std::optional<FormKind> FormKindOf(std::string_view formNo) {
  if (formNo == "24Q") return FormKind::F24Q;
  if (formNo == "26Q") return FormKind::F26Q;
  if (formNo == "27Q") return FormKind::F27Q;
  if (formNo == "27EQ") return FormKind::F27EQ;
  return std::nullopt;
}

// Design layout of the challan grid, with one Design entry per column and all cells written.
// ChallanFormHeadings then rewrites, per form, the headings of three of these columns and the
// notes of fourteen.
std::span<const HeadingCells> ChallanDesignHeadings() {
  static const std::vector<HeadingCells> table = {
      Design(cc::ChallanSerialNo, "Sr. No."),
      Design(cc::ChallanUpdateMode, "Updation Mode For Challan"),
      Design(cc::ChallanSectionCode, "Section Code"),
      Design(cc::TdsAmount, "TDS" + B(12) + kBq),
      Design(cc::SurchargeAmount, "Surcharge" + B(3) + kBq),
      Design(cc::CessAmount, "Education" + B(2) + "Cess" + B(10) + kBq),
      Design(cc::InterestAmount, "Interest" + B(6) + kBq),
      Design(cc::FeeAmount, "Fee" + B(10) + kBq),
      Design(cc::OtherAmount, "Others" + B(9) + kBq),
      Design(cc::LastTotalTaxDeposited, "Last Total Tax Deposited" + B(5) + kBq),
      Design(cc::TotalTaxDeposited, "Total Tax Deposited" + B(2) + "(302+303+304+305+306)" + B(10) + kBq),
      Design(cc::ChequeDdNo, "Cheque / DD No." + B(6) + "(if any)"),
      Design(cc::LastBsrCode, "Last BSR Code"),
      Design(cc::BsrCode, "BSR Code"),
      Design(cc::LastDateOfDeposit, "Last Date on which Tax Deposited"),
      Design(cc::DateOfDeposit, "Date on which Tax Deposited"),
      Design(cc::LastTransferVoucherNo, "Last Transfer Voucher/Challan Serial No"),
      Design(cc::TransferVoucherNo, "Transfer Voucher/" + B(2) + "Challan Serial No"),
      Design(cc::BookEntry, "Whether TDS Deposited" + B(2) + "by Book Entry?" + B(3) + "(Yes/No)"),
      Design(cc::InterestToAllocate, "Interest to be allocated/" + B(2) + "apportioned" + B(4) + kBq),
      Design(cc::OthersToAllocate, "Others" + B(11) + kBq),
      Design(cc::MinorHead, "Minor Head of Challan" + B(6) + "200-TDS payable by taxpayer" + B(6) +
                                "400-TDS regular assessment (Raised by IT Dept)"),
      Design(cc::DeducteeDepositTotal, "Total Tax Deposit Amount as per" + B(2) + "Deductee" + B(2) + "Annexure" +
                                           B(2) + "(Total Sum of 323)"),
      Design(cc::DeducteeTdsTotal, "TDS Income Tax Returns" + B(7) + kBq),
      Design(cc::DeducteeSurchargeTotal, "TDS Surcharge Returns" + B(8) + kBq),
      Design(cc::DeducteeCessTotal, "TDS - Cess Charge Returns"),
      Design(cc::HiddenTotalTaxDeposited, "Hidden Total Tax Deducted" + B(1)),
      Design(cc::HiddenBsrCode, "Hidden BSR Code" + B(1)),
      Design(cc::HiddenDateOfDeposit, "Hidden Date on which Tax Deposited" + B(1)),
      Design(cc::HiddenTransferVoucherNo, "Hidden Transfer Voucher Details"),
      Design(cc::NextDeducteeSerialNo, "Hidden Expected DD Serial No."),
      Design(cc::DeducteeBaseCount, "Hidden Dedcount"),
      Design(cc::BookingStatus, "Umatch"),
      Design(cc::PendingAmount, "Hidden Pending Amount"),
  };
  return table;
}

// Returns the form's 17 writes for the challan grid: three headings followed by fourteen notes.
// The lists are built once for all four forms.
GridHeadings ChallanFormHeadings(FormKind form) {
  // One list of writes per form, built from the two tables above.
  static const std::array<std::vector<HeadingCells>, 4> perForm = [] {
    std::array<std::vector<HeadingCells>, 4> lists;
    // f runs from 0 to 3 and picks the f-th text of every row, so lists[f] belongs to the form
    // whose Index is f.
    for (std::size_t f = 0; f < lists.size(); ++f) {
      // Heading writes come first and set only the heading cell.
      for (const ChallanHeadingRow& row : ChallanHeadingTable())
        lists[f].push_back(HeadingCells{row.col, row.heading[f], std::nullopt, std::nullopt});
      // Note writes follow; their heading and number stay nullopt, so only the note cell changes.
      for (const ChallanNoteRow& row : ChallanNoteTable())
        lists[f].push_back(HeadingCells{row.col, std::nullopt, row.note[f], std::nullopt});
    }
    return lists;
  }();
  // The 0 stands where the deductee routines pass kEveryColumn.
  return GridHeadings{0, perForm[Index(form)]};
}

// Captions of the party frames per form, built once and kept for the program's life. 24Q, 26Q and
// 27Q share the deductor wording, and 27EQ has the collector wording.
const PartyCaptions& PartyCaptionsFor(FormKind form) {
  static const std::array<PartyCaptions, 4> captions = [] {
    // The last field is nullopt because the deductor forms have no category caption. The collector
    // set below carries "Select Category of Collector" there.
    const PartyCaptions deductor{
        "2. Particulars of Deductor",
        "3. Particulars of the Person Responsible for Deduction of Tax",
        "Type of Deductor" + B(2) + "*",
        "Update Deductor Details",
        "(Indicate only if any change in Deductor Details)",
        "Last Deductor Type",
        std::nullopt,
    };
    // 24Q differs from 26Q and 27Q only in frame3, which names the deductor as employer.
    PartyCaptions employer = deductor;
    employer.frame3 = "2. Particulars of Deductor ( Employer )";
    const PartyCaptions collector{
        "2. Particulars of Collector",
        "3. Particulars of the Person Responsible for Collection of Tax",
        "Type of Collector" + B(2) + "*",
        "Update Collector Details",
        "(Indicate only if any change in Collector Details)",
        "Last Collector Type",
        "Select Category of Collector",
    };
    // The order matches Index: employer for 24Q, deductor for 26Q and 27Q, collector for 27EQ.
    return std::array<PartyCaptions, 4>{employer, deductor, deductor, collector};
  }();
  return captions[Index(form)];
}

// Title and subtitle per form, in Index order. The blank runs before and after "Form No. ..." are
// counted per form: 128/216, 117/177, 124/179 and 118/213.
const FormTitles& FormTitlesFor(FormKind form) {
  static const std::array<FormTitles, 4> titles = {
      FormTitles{B(128) + "Form No. 24Q" + B(216) + "(See section 192 and rule 31A)",
                 "Quarterly statement of deduction of tax under sub section (3) of section 200 of the Income Tax "
                 "Act, 1961 in respect of Salary"},
      FormTitles{B(117) + "Form No. 26Q" + B(177) +
                     "(See section 193,194,194A,194BB,194C,194D,194EE,194F,194G,194H,194I,194J,194LA and rule 31A)",
                 "Quarterly statement of deduction of tax under sub section(3) of section 200 of the Income Tax "
                 "Act, 1961 in respect of payments other than Salary"},
      FormTitles{B(124) + "Form No. 27Q" + B(179) + "(See section 194E,195,196A*,196B,196C,196D and rule 31A and 37A)",
                 "Quarterly statement of deduction of tax under sub section(3) of section 200 of I. T.Act, 1961 in "
                 "respect of payments other than Salary made to non-residents"},
      FormTitles{B(118) + "Form No. 27EQ" + B(213) + "(See section 206C and rule 31AA)",
                 "Quarterly statement of Tax collection at source under section 206C of Income tax Act, 1961"},
  };
  return titles[Index(form)];
}

}  // namespace kep::model

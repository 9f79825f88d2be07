// The challan grid before a file is written: at least one challan, the
// amounts and dates every challan needs, the characters the bank fields may
// not hold and, from 2013-14, the minor head.

#include <exception>
#include <string>

#include "create/CheckText.h"
#include "create/ValidateFile.h"
#include "entry/BlankRows.h"
#include "forms/CellKind.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basValidateFile {

namespace {

namespace cc = col::challan;
using create::QuotedHeading;
using create::RecordNumber;

// Shown when the grid has no filled row.
constexpr const char* kNoChallan = "Please file atleast one Nil or Non-Nil Challan to continue.";
constexpr const char* kBlankOrSelect = " cannot be blank or Select for record number ";
constexpr const char* kBlank = " cannot be blank for record number ";
constexpr const char* kBsrHyphen = "'-' Not Allowed in 'BSR Code',Please change the value at row no.";
constexpr const char* kBsrPoint = "'.' Not Allowed in 'BSR Code',Please change the value at row no.";
constexpr const char* kVoucherPoint =
    "'.' Not Allowed in 'Transfer Voucher / Challan Serial No.',Please change the value at row no.";

// An empty cell and the unchosen text "Select" both count as no value.
bool BlankOrSelect(std::string_view text) { return text.empty() || text == "Select"; }

// A failed test's message: the blank messages come in a plain box, the
// character messages with the information icon.
struct Failure {
  // An empty text means the row passed.
  std::string text;
  forms::MsgIcon icon = forms::MsgIcon::None;
};

// The first test of the row that fails; an empty text when the row passes.
Failure RowFailure(const forms::Sheet& g, int row, int year) {
  // Example: grid row 5 gives record number 3, so the message reads heading, phrase, "3", " in
  // challan details".
  const auto blank = [&](int col, const char* phrase) {
    return Failure{QuotedHeading(g, col) + phrase + std::to_string(RecordNumber(row)) + create::kInChallanDetails};
  };
  const auto character = [](const char* text, const std::string& record) {
    return Failure{text + record, forms::MsgIcon::Information};
  };
  // The columns run in order, and the first blank one is reported. The section code is skipped
  // from 2013 and the fee amount up to 2012, and only the section code gets the "or Select"
  // wording.
  for (int col = cc::ChallanSectionCode; col <= cc::OtherAmount; ++col) {
    if (col == cc::ChallanSectionCode && year >= 2013) continue;
    if (col == cc::FeeAmount && year <= 2012) continue;
    if (BlankOrSelect(g.TextView(row, col))) return blank(col, col == cc::ChallanSectionCode ? kBlankOrSelect : kBlank);
  }
  // An empty date still holding its slashes counts as blank.
  if (forms::EmptyDate(g.TextView(row, cc::DateOfDeposit))) return blank(cc::DateOfDeposit, kBlank);
  // Only emptiness is tested here; "Select" is not.
  for (int col : {cc::InterestToAllocate, cc::OthersToAllocate})
    if (g.TextView(row, col).empty()) return blank(col, kBlank);
  const std::string record = std::to_string(RecordNumber(row));
  const std::string_view bsr = g.TextView(row, cc::BsrCode);
  // A hyphen is reported before a point, and both are reported before the voucher's point.
  if (bsr.find('-') != std::string_view::npos) return character(kBsrHyphen, record);
  if (bsr.find('.') != std::string_view::npos) return character(kBsrPoint, record);
  if (g.TextView(row, cc::TransferVoucherNo).find('.') != std::string_view::npos)
    return character(kVoucherPoint, record);
  // From 2013 the minor head may stay blank only when the total deposited is empty or "0.00", or
  // the book entry is "Yes". For example, a total of "500.00" with book entry "No" is refused.
  if (year >= 2013 && BlankOrSelect(g.TextView(row, cc::MinorHead))) {
    const std::string_view total = g.TextView(row, cc::TotalTaxDeposited);
    if (total != "0.00" && !total.empty() && g.TextView(row, cc::BookEntry) != "Yes")
      return blank(cc::MinorHead, kBlankOrSelect);
  }
  return {};
}

}  // namespace

bool funValidateChallans(frmKep& form) {
  try {
    const forms::Sheet& g = form.sprChallan;
    const int last = entry::LastFilledRow(g);
    // A result below the first data row means no row is filled, so no challan exists.
    if (last < forms::Sheet::kFirstDataRow) {
      create::ShowCheckMessage(form, kNoChallan, forms::MsgIcon::Information);
      return false;
    }
    // The year is read once and used for every row.
    const int year = model::ChosenStartYear(form);
    // The first pass runs the field tests and stops at the first failing row; the character pass
    // runs only when every row has passed them.
    for (int row = forms::Sheet::kFirstDataRow; row <= last; ++row) {
      const Failure failure = RowFailure(g, row, year);
      if (!failure.text.empty()) {
        create::ShowCheckMessage(form, failure.text, failure.icon);
        return false;
      }
    }
    for (int row = forms::Sheet::kFirstDataRow; row <= last; ++row) {
      // A zero result means the whole row can be written, so the message shows only for a real
      // column.
      if (const int col = create::FirstUnwritableColumn(g, row)) {
        create::ShowCheckMessage(form, create::UnwritableCellMessage(g, row, col, create::kInChallanDetails),
                                 forms::MsgIcon::Critical);
        return false;
      }
    }
    return true;
  } catch (const std::exception& e) {
    // An exception gives the error trap and a false result, the same result as a failed test.
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basValidateFile

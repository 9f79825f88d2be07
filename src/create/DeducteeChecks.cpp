// The deductee (for Form 27EQ collectee) rows of the current form before a
// file is written: each row's challan, the columns the form requires, the
// PAN's length and characters, the section from 2013-14 and, in a correction, no deletion of
// a row taxed at a higher rate; then, for a regular statement, the serials.

#include <exception>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "create/CheckText.h"
#include "create/ValidateFile.h"
#include "entry/BlankRows.h"
#include "forms/CellKind.h"
#include "entry/CorrectionRules.h"
#include "model/Columns.h"
#include "model/YearChoice.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basValidateFile {

namespace {

namespace dc = col::deductee;
using create::QuotedHeading;
using create::RecordNumber;

constexpr const char* kBlank = " can not be blank for record number ";
constexpr const char* kPanLength = " should be of length 10 for deductee ";
constexpr const char* kPanCharacters = " should hold capital letters and digits only for deductee ";
constexpr const char* kNoSuchChallan = " should be the serial number of a challan in challan details for record number ";
constexpr int kPanLengthRequired = 10;

// The columns after column 26 that each form requires (27EQ: the party code,
// the value of purchase and the rate).
struct FormRules {
  bool refuseHigherRateDelete = false;
  bool referenceInQ4 = false;  // Form 24Q: the employee reference number in Q4
  std::vector<int> extraRequired;
};

FormRules RulesOf(const std::string& formNo) {
  if (formNo == "24Q") return {true, true, {}};
  if (formNo == "26Q") return {true, false, {col::ann26q::DeducteeCode, col::ann26q::RateOfDeduction}};
  if (formNo == "27Q") return {true, false, {col::ann27q::DeducteeCode, col::ann27q::RateOfDeduction}};
  return {false, false,
          {col::ann27eq::DeducteeCode, col::ann27eq::PurchaseValue, col::ann27eq::RateOfDeduction}};
}

class DeducteeCheck {
 public:
  DeducteeCheck(frmKep& form, forms::Sheet& grid, const std::string& formNo)
      : form_(form), grid_(grid), formNo_(formNo), rules_(RulesOf(formNo)),
        year_(model::ChosenStartYear(form)), q4_(form.cboQuarter.Text() == "Q4") {
    // The challans that will be written: every row above the empty ones at
    // the bottom of the challan grid.
    const forms::Sheet& challans = form.sprChallan;
    const int lastChallan = entry::LastFilledRow(challans);
    for (int r = forms::Sheet::kFirstDataRow; r <= lastChallan; ++r)
      challans_.insert(challans.TextView(r, col::challan::ChallanSerialNo));
  }

  // Tests one row; false after its message.
  bool Row(int row) {
    const std::string_view mode = grid_.TextView(row, dc::DeducteeUpdateMode);
    const bool deleted = mode == "Delete";
    const std::string_view challan = grid_.TextView(row, dc::ChallanSerialNo);
    if (challan.empty()) return Refuse(row, dc::ChallanSerialNo, kBlank);
    if (!challans_.contains(challan)) return Refuse(row, dc::ChallanSerialNo, kNoSuchChallan);
    if (year_ >= 2013) {
      const std::string_view section = grid_.TextView(row, dc::SectionCode);
      if ((section.empty() || section == "Select") && !SectionExempt(mode)) return Refuse(row, dc::SectionCode, kBlank);
    }
    const std::string_view pan = grid_.TextView(row, dc::DeducteePan);
    if (!pan.empty() && pan.size() != kPanLengthRequired) return Refuse(row, dc::DeducteePan, kPanLength);
    if (!pan.empty() && !create::IsPanText(pan)) return Refuse(row, dc::DeducteePan, kPanCharacters);
    for (int col : {dc::InterestToAllocate, dc::OthersToAllocate, dc::AllocationTotal, dc::DeducteeSerialNo})
      if (!deleted && Empty(row, col)) return Refuse(row, col, kBlank);
    if (rules_.referenceInQ4 && q4_ && Empty(row, dc::DeducteeRefNo)) return Refuse(row, dc::DeducteeRefNo, kBlank);
    for (int col : {dc::DeducteePan, dc::DeducteeName, dc::DateOfPayment, dc::AmountPaid, dc::TdsAmount,
                    dc::SurchargeAmount, dc::CessAmount, dc::TotalTaxDeducted, dc::TotalTaxDeposited})
      if (Empty(row, col)) return Refuse(row, col, kBlank);
    if (rules_.refuseHigherRateDelete &&
        basGlobalFunctions::funRefuseHigherRateDelete(form_, dc::ReasonCode, row, grid_))
      return false;
    for (int col : rules_.extraRequired)
      if (Empty(row, col)) return Refuse(row, col, kBlank);
    return true;
  }

 private:
  // From 2013-14 a row may keep an empty section when it is deleted (Forms
  // 26Q, 27Q, 27EQ) or, in a Form 24Q correction from a consolidated file,
  // when it is deleted or unchanged.
  bool SectionExempt(std::string_view mode) const {
    if (formNo_ == "24Q") return form_.state.statement.gblnConsImported && (mode.empty() || mode == "Delete");
    return mode == "Delete";
  }

  // A date column's cell is empty also when it holds an empty date's slashes.
  bool Empty(int row, int col) const {
    const std::string_view text = grid_.TextView(row, col);
    return col == dc::DateOfPayment || col == dc::DateOfDeduction ? forms::EmptyDate(text) : text.empty();
  }

  bool Refuse(int row, int col, const char* phrase) {
    create::ShowCheckMessage(form_, QuotedHeading(grid_, col) + phrase + std::to_string(RecordNumber(row)) +
                                        create::kInAnnexure1Details);
    return false;
  }

  frmKep& form_;
  forms::Sheet& grid_;
  const std::string formNo_;
  const FormRules rules_;
  const int year_;
  const bool q4_;
  std::unordered_set<std::string_view> challans_;
};

}  // namespace

bool funValidateDeductees(frmKep& form) {
  try {
    const std::string formNo = form.cboform.Text();
    forms::Sheet* grid = form.AnnexureOf(formNo);
    if (!grid) return true;
    const int last = entry::LastFilledRow(*grid);
    DeducteeCheck check(form, *grid, formNo);
    for (int row = forms::Sheet::kFirstDataRow; row <= last; ++row)
      if (!check.Row(row)) return false;
    for (int row = forms::Sheet::kFirstDataRow; row <= last; ++row) {
      if (const int col = create::FirstUnwritableColumn(*grid, row)) {
        create::ShowCheckMessage(form, create::UnwritableCellMessage(*grid, row, col, create::kInAnnexure1Details),
                                 forms::MsgIcon::Critical);
        return false;
      }
    }
    if (form.state.statement.gintStatementMode == 1 && !funCheckDeducteeSerials(form, *grid)) return false;
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basValidateFile

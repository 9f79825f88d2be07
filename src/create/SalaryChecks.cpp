// The salary rows of a Form 24Q statement for Q4 before a file is written:
// the employee's particulars (a PAN of ten capital letters and digits) and
// the amounts the financial year requires.

#include <array>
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

namespace sc = col::salary;
using create::QuotedHeading;
using create::RecordNumber;

constexpr const char* kBlank = " can not be blank for record number ";
constexpr const char* kPanLength = " should be of length 10 for record number ";
constexpr const char* kPanCharacters = " should hold capital letters and digits only for record number ";
// Two blanks before "details", unlike the blank message's closing phrase.
constexpr const char* kInAnnexure2DetailsWide = " in Annexure II  details";
constexpr int kPanLengthRequired = 10;

// Which financial years (by start year) require a column.
struct YearBand {
  int col;
  int from;  // first start year that requires it
  int to;    // last start year that requires it
};
constexpr int kAlways = 0;
constexpr int kForever = 9999;

// Columns 8 to 30 in column order.
constexpr std::array<YearBand, 23> kAmountColumns = {{
    {sc::SalaryCurrentEmployer, 2013, kForever},
    {sc::SalaryPreviousEmployers, 2013, kForever},
    {sc::TotalSalary, kAlways, 2012},
    {sc::Deduction16ii, kAlways, kForever},
    {sc::Deduction16iii, kAlways, kForever},
    {sc::TotalDeduction16, kAlways, kForever},
    {sc::SalaryIncome, kAlways, kForever},
    {sc::OtherIncome, kAlways, kForever},
    {sc::GrossTotalIncome, kAlways, kForever},
    {sc::Deduction80CCE, kAlways, kForever},
    {sc::Deduction80CCF, 2010, 2011},
    {sc::Deduction80CCG, 2012, kForever},
    {sc::DeductionOtherChapterVIA, kAlways, kForever},
    {sc::TotalChapterVIA, kAlways, kForever},
    {sc::TotalTaxableIncome, kAlways, kForever},
    {sc::IncomeTax, kAlways, kForever},
    {sc::SurchargeAmount, kAlways, kForever},
    {sc::CessAmount, kAlways, kForever},
    {sc::Relief89, kAlways, kForever},
    {sc::TaxPayableAfterRelief, kAlways, kForever},
    {sc::TdsCurrentEmployer, 2013, kForever},
    {sc::TdsPreviousEmployers, 2013, kForever},
    {sc::TotalTds, kAlways, 2012},
}};

}  // namespace

bool funValidateSalary(frmKep& form) {
  try {
    const forms::Sheet& g = form.sprSalary;
    const int last = entry::LastFilledRow(g);
    const int year = model::ChosenStartYear(form);
    const auto refuse = [&](int row, int col, const char* phrase, const char* inGrid) {
      create::ShowCheckMessage(form, QuotedHeading(g, col) + phrase + std::to_string(RecordNumber(row)) + inGrid);
      return false;
    };
    for (int row = forms::Sheet::kFirstDataRow; row <= last; ++row) {
      // A date column's cell is empty also when it holds an empty date's slashes.
      const auto empty = [&](int col) {
        const std::string_view text = g.TextView(row, col);
        return col == sc::EmployedFrom || col == sc::EmployedTo ? forms::EmptyDate(text) : text.empty();
      };
      if (empty(sc::SalarySerialNo)) return refuse(row, sc::SalarySerialNo, kBlank, create::kInAnnexure2Details);
      const std::string_view pan = g.TextView(row, sc::EmployeePan);
      if (!pan.empty() && pan.size() != kPanLengthRequired)
        return refuse(row, sc::EmployeePan, kPanLength, kInAnnexure2DetailsWide);
      if (!pan.empty() && !create::IsPanText(pan))
        return refuse(row, sc::EmployeePan, kPanCharacters, create::kInAnnexure2Details);
      for (int col = sc::EmployeePan; col <= sc::EmployedTo; ++col)
        if (empty(col)) return refuse(row, col, kBlank, create::kInAnnexure2Details);
      for (const YearBand& band : kAmountColumns)
        if (year >= band.from && year <= band.to && empty(band.col))
          return refuse(row, band.col, kBlank, create::kInAnnexure2Details);
    }
    for (int row = forms::Sheet::kFirstDataRow; row <= last; ++row) {
      if (const int col = create::FirstUnwritableColumn(g, row)) {
        create::ShowCheckMessage(form, create::UnwritableCellMessage(g, row, col, create::kInAnnexure2Details),
                                 forms::MsgIcon::Critical);
        return false;
      }
    }
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basValidateFile

// The field maps of the imported deductee, collectee and salary lines. A
// field that lands in the same column of every deductee grid is mapped once,
// in the shared table; each form's table holds its own columns (the codes,
// rates and the hidden copies kept as imported).

#include <algorithm>

#include "forms/Text.h"
#include "import/ImportFile.h"
#include "import/ImportRows.h"
#include "model/Columns.h"
#include "model/CountryCodes.h"

namespace kep::import {

namespace {

namespace d = col::deductee;
namespace q24 = col::ann24q;
namespace q26 = col::ann26q;
namespace q27 = col::ann27q;
namespace eq = col::ann27eq;
namespace s = col::salary;
using T = Take;

constexpr FieldMapEntry kShared[] = {
    {4, T::ChallanSerial, {d::ChallanSerialNo}},
    {5, T::AsRead, {d::DeducteeSerialNo}},
    {10, T::AsRead, {d::LastDeducteePan, d::DeducteePan}},
    {13, T::AsRead, {d::DeducteeName}},
    {14, T::AsRead, {d::TdsAmount}},
    {15, T::AsRead, {d::SurchargeAmount}},
    {16, T::AsRead, {d::CessAmount}},
    {17, T::AsRead, {d::TotalTaxDeducted, d::LastTotalTaxDeducted}},
    {19, T::AsRead, {d::TotalTaxDeposited, d::LastTotalTaxDeposited}},
    {22, T::AsRead, {d::AmountPaid}},
    {23, T::Date, {d::DateOfPayment}},
    {24, T::Date, {d::DateOfDeduction}},
    {30, T::Reason, {d::ReasonCode}},
    {34, T::Trim, {d::SectionCode}},
};

constexpr FieldMapEntry k24Q[] = {
    {7, T::AsRead, {q24::DeducteeRefNo}},
    {8, T::AsRead, {q24::DeducteeCode}},
    {10, T::AsRead, {q24::HiddenDeducteePan}},
    {11, T::AsRead, {q24::LastDeducteeRefNo}},
    {12, T::AsRead, {q24::HiddenDeducteeRefNo}},
    {14, T::AsRead, {q24::HiddenTds}},
    {15, T::AsRead, {q24::HiddenSurcharge}},
    {16, T::AsRead, {q24::HiddenEducationCess}},
    {17, T::AsRead, {q24::HiddenTotalTaxDeducted}},
    {19, T::AsRead, {q24::HiddenTotalTaxDeposited}},
    {21, T::AsRead, {q24::PurchaseValue}},
    {22, T::AsRead, {q24::PurchaseAmountPaid}},
    {26, T::AsRead, {q24::RateOfDeduction}},
    {31, T::PanFlag, {q24::PanFlag}},
    {32, T::Counter, {q24::PanCounter}},
    {35, T::Trim, {q24::Certificate197No}, true},
};

constexpr FieldMapEntry k26Q[] = {
    {8, T::Code, {q26::DeducteeCode}},
    {10, T::AsRead, {q26::HiddenDeducteePan}},
    {11, T::AsRead, {q26::LastDeducteeRefNo}},
    {12, T::AsRead, {q26::DeducteeRefNo, q26::HiddenDeducteeRefNo}},
    {14, T::AsRead, {q26::HiddenTds}},
    {15, T::AsRead, {q26::HiddenSurcharge}},
    {16, T::AsRead, {q26::HiddenEducationCess}},
    {17, T::AsRead, {q26::HiddenTotalTaxDeducted}},
    {19, T::AsRead, {q26::HiddenTotalTaxDeposited}},
    {26, T::AsRead, {q26::RateOfDeduction}},
    {28, T::YesNo, {q26::BookEntryOrCash}},
    {31, T::PanFlag, {q26::PanFlag}},
    {32, T::Counter, {q26::PanCounter}},
    {35, T::Trim, {q26::Certificate197No}},
};

constexpr FieldMapEntry k27Q[] = {
    {8, T::Code, {q27::DeducteeCode}},
    {10, T::AsRead, {q27::HiddenDeducteePan}},
    {11, T::AsRead, {q27::LastDeducteeRefNo}},
    {12, T::AsRead, {q27::DeducteeRefNo, q27::HiddenDeducteeRefNo}},
    {14, T::AsRead, {q27::HiddenTds}},
    {15, T::AsRead, {q27::HiddenSurcharge}},
    {16, T::AsRead, {q27::HiddenEducationCess}},
    {17, T::AsRead, {q27::HiddenTotalTaxDeducted}},
    {19, T::AsRead, {q27::HiddenTotalTaxDeposited}},
    {26, T::AsRead, {q27::RateOfDeduction}},
    {27, T::YesNo, {q27::GrossingUp}},
    {28, T::YesNo, {q27::BookEntryOrCash}},
    {31, T::PanFlag, {q27::PanFlag}},
    {32, T::Counter, {q27::PanCounter}},
    {35, T::Trim, {q27::Certificate197No}},
    {36, T::Trim, {q27::TdsRateBasis}},
    {37, T::Remittance, {q27::RemittanceNature}},
    {38, T::Trim, {q27::Form15CaAckNo}},
    {39, T::Country, {q27::DeducteeCountry}, true},
};

constexpr FieldMapEntry k27EQ[] = {
    {8, T::Code, {eq::DeducteeCode}},
    {10, T::AsRead, {eq::HiddenDeducteePan}},
    {11, T::AsRead, {eq::LastDeducteeRefNo}},
    {12, T::AsRead, {eq::DeducteeRefNo, eq::HiddenDeducteeRefNo}},
    {14, T::AsRead, {eq::HiddenTds}},
    {15, T::AsRead, {eq::HiddenSurcharge}},
    {16, T::AsRead, {eq::HiddenEducationCess}},
    {17, T::AsRead, {eq::HiddenTotalTaxDeducted}},
    {19, T::AsRead, {eq::HiddenTotalTaxDeposited}},
    {21, T::AsRead, {eq::PurchaseValue}},
    {26, T::AsRead, {eq::RateOfDeduction}},
    {28, T::YesNo, {eq::BookEntryOrCash}},
    {31, T::PanFlag, {eq::PanFlag}},
    {32, T::Counter, {eq::PanCounter}},
    {35, T::Trim, {eq::Certificate197No}},
};

constexpr FieldMapEntry kSalary[] = {
    {4, T::AsRead, {s::SalarySerialNo}},
    {7, T::AsRead, {s::EmployeePan}},
    {9, T::AsRead, {s::EmployeeName}},
    {10, T::Category, {s::EmployeeCategory}},
    {11, T::Date, {s::EmployedFrom}},
    {12, T::Date, {s::EmployedTo}},
    {13, T::AsRead, {s::TotalSalary}},
    {16, T::AsRead, {s::TotalDeduction16}},
    {17, T::AsRead, {s::SalaryIncome}},
    {18, T::AsRead, {s::OtherIncome}},
    {19, T::AsRead, {s::GrossTotalIncome, s::LastGrossTotalIncome}},
    {22, T::AsRead, {s::TotalChapterVIA}},
    {23, T::AsRead, {s::TotalTaxableIncome}},
    {24, T::AsRead, {s::IncomeTax}},
    {25, T::AsRead, {s::SurchargeAmount}},
    {26, T::AsRead, {s::CessAmount}},
    {27, T::AsRead, {s::Relief89}},
    {28, T::AsRead, {s::TaxPayableAfterRelief}},
    {29, T::AsRead, {s::TotalTds}},
    {30, T::AsRead, {s::TaxShortfall}},
    {31, T::PanFlag, {s::PanFlag}},
    {32, T::Counter, {s::PanCounter}},
    {35, T::Trim, {s::SalaryCurrentEmployer}},
    {36, T::Trim, {s::SalaryPreviousEmployers}},
    {37, T::Trim, {s::TdsCurrentEmployer}},
    {38, T::Trim, {s::TdsPreviousEmployers}},
    {39, T::Trim, {s::HigherRateNoPan}, true},
};

namespace c = col::challan;

constexpr FieldColumn kChallanAmounts[] = {{21, c::ChallanSectionCode}, {22, c::TdsAmount},
                                           {23, c::SurchargeAmount},    {24, c::CessAmount},
                                           {25, c::InterestAmount},     {26, c::OtherAmount}};

constexpr FieldColumn kChallanTotals[] = {{29, c::DeducteeDepositTotal}, {30, c::DeducteeCessTotal},
                                          {31, c::DeducteeSurchargeTotal}, {32, c::DeducteeTdsTotal},
                                          {34, c::InterestToAllocate},     {35, c::OthersToAllocate},
                                          {36, c::ChequeDdNo}};

}  // namespace

std::span<const FieldColumn> ChallanAmountColumns() { return kChallanAmounts; }
std::span<const FieldColumn> ChallanTotalColumns() { return kChallanTotals; }

std::string_view KindOf(std::string_view rawLine) {
  const std::size_t first = rawLine.find('^');
  if (first == std::string_view::npos) return {};
  const std::size_t second = rawLine.find('^', first + 1);
  if (second == std::string_view::npos) return {};
  return rawLine.substr(first + 1, second - first - 1);
}

std::string EmployeeCategoryList(int startYear) {
  return startYear >= 2011 ? "Women\tSenior Citizen\tSuper Senior Citizen\tOthers" : "Women\tSenior Citizen\tOthers";
}

FieldMap DeducteeMapShared() { return kShared; }
FieldMap DeducteeMap24Q() { return k24Q; }
FieldMap DeducteeMap26Q() { return k26Q; }
FieldMap DeducteeMap27Q() { return k27Q; }
FieldMap DeducteeMap27EQ() { return k27EQ; }
FieldMap SalaryMap() { return kSalary; }

void RequireFields(const RecordLine& line, FieldMap map) {
  for (const FieldMapEntry& e : map)
    if (!line.Closed(e.field)) line.Refuse(e.field, refusal::MissingField, "the line ends before this field");
}

void Put(forms::Sheet& grid, int row, const FieldMapEntry& e, std::string_view text) {
  for (int col : e.cols)
    if (col != 0) grid.SetText(row, col, text);
}

std::string Taken(Take take, std::string_view text) {
  switch (take) {
    case Take::Date:
      return GridDate(text);
    case Take::Trim:
      return forms::Trim(text);
    case Take::Counter: {
      std::string counter = forms::Trim(text);
      return counter.empty() ? "0" : counter;
    }
    case Take::Code:
      return text == "1" ? "01" : text == "2" ? "02" : "";
    case Take::YesNo:
      return text == "Y" ? "Yes" : text == "N" ? "No" : "";
    case Take::Category:
      if (text == "W") return "Women";
      if (text == "S") return "Senior Citizen";
      if (text == "G") return "Others";
      if (text == "O") return "Super Senior Citizen";
      return {};
    case Take::Remittance:
      return basGlobalFunctions::funGetRemittanceName(forms::Trim(text));
    case Take::Country:
      return basGlobalFunctions::funGetCountryName(forms::Trim(text));
    case Take::AsRead:
    case Take::ChallanSerial:
    case Take::Reason:
    case Take::PanFlag:
      break;
  }
  return std::string(text);
}

}  // namespace kep::import

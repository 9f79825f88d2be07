#include "writer/SalaryTable.h"

#include "model/Columns.h"

namespace kep::writer {

namespace {

namespace f = sd_field;
namespace s = col::salary;
using W = Way;
using T = Take;

// The writer writes the mode, the category and the dates as their letters
// and digits, and "Select" in column 32 as an empty field; the import names
// the category and puts the slashes back. A consolidated line carries the
// fields of 2013-14 one later than an upload line, and ends with the higher
// rate, which the import reads as the line's last field. The gross total
// income as filed is written from the copy the import keeps of the current
// one.
constexpr RecordField kSalary[] = {
    {s::SalarySerialNo, f::RecordNo, 4, W::Same},
    {s::SalaryUpdateMode, f::Mode, 0, W::WrittenOnly},
    {s::EmployeePan, f::Pan, 7, W::Same},
    {s::EmployeeName, f::Name, 9, W::Same},
    {s::EmployeeCategory, f::Category, 10, W::Same, T::Category},
    {s::EmployedFrom, f::EmployedFrom, 11, W::Same, T::Date},
    {s::EmployedTo, f::EmployedTo, 12, W::Same, T::Date},
    {s::TotalSalary, f::TotalSalary, 13, W::Same},
    {s::TotalDeduction16, f::TotalDeduction16, 16, W::Same},
    {s::SalaryIncome, f::SalaryIncome, 17, W::Same},
    {s::OtherIncome, f::OtherIncome, 18, W::Same},
    {s::GrossTotalIncome, f::GrossTotalIncome, 19, W::Same},
    {s::LastGrossTotalIncome, f::LastGrossTotalIncome, 19, W::Crossed},
    {s::TotalChapterVIA, f::TotalChapterVIA, 22, W::Same},
    {s::TotalTaxableIncome, f::TotalTaxableIncome, 23, W::Same},
    {s::IncomeTax, f::IncomeTax, 24, W::Same},
    {s::SurchargeAmount, f::Surcharge, 25, W::Same},
    {s::CessAmount, f::Cess, 26, W::Same},
    {s::Relief89, f::Relief89, 27, W::Same},
    {s::TaxPayableAfterRelief, f::TaxPayable, 28, W::Same},
    {s::TotalTds, f::TotalTds, 29, W::Same},
    {s::TaxShortfall, f::Shortfall, 30, W::Same},
    {s::PanFlag, 0, 31, W::ReadOnly, T::PanFlag},
    {s::PanCounter, 0, 32, W::ReadOnly, T::Counter},
    {s::SalaryCurrentEmployer, f::SalaryCurrentEmployer, 35, W::OneLater, T::Trim},
    {s::SalaryPreviousEmployers, f::SalaryPreviousEmployers, 36, W::OneLater, T::Trim},
    {s::TdsCurrentEmployer, f::TdsCurrentEmployer, 37, W::OneLater, T::Trim},
    {s::TdsPreviousEmployers, f::TdsPreviousEmployers, 38, W::OneLater, T::Trim},
    {s::HigherRateNoPan, f::HigherRateNoPan, 39, W::OneLater, T::Trim, true},
};

static_assert(Sound(kSalary, f::SalaryCurrentEmployer));

}  // namespace

std::span<const RecordField> SalaryTable() { return kSalary; }

std::span<const FieldColumn> SalaryColumns() {
  static const std::vector<FieldColumn> columns = UploadColumns(kSalary);
  return columns;
}

}  // namespace kep::writer

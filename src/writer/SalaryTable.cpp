#include "writer/SalaryTable.h"

#include "model/Columns.h"

namespace kep::writer {

namespace {

namespace f = sd_field;
namespace s = col::salary;
using W = Way;
using T = Take;
using U = Update;

// The writer writes the mode, the category and the dates as their letters
// and digits, and "Select" in column 32 as an empty field; the import names
// the category and puts the slashes back. A consolidated line carries the
// fields of 2013-14 one later than an upload line, and ends with the higher
// rate, which the import reads as the line's last field. The gross total
// income as filed is written from the copy the import keeps of the current
// one.
//
// A correction's salary line in mode "A" gives a new row what the import
// reads up to the shortfall (field 30).
constexpr RecordField kSalary[] = {
    {s::SalarySerialNo, f::RecordNo, 4, W::Same, U::Imported},
    {s::SalaryUpdateMode, f::Mode, 0, W::WrittenOnly},
    {s::EmployeePan, f::Pan, 7, W::Same, U::Imported},
    {s::EmployeeName, f::Name, 9, W::Same, U::Imported},
    {s::EmployeeCategory, f::Category, 10, W::Same, U::Imported, T::Category},
    {s::EmployedFrom, f::EmployedFrom, 11, W::Same, U::Imported, T::Date},
    {s::EmployedTo, f::EmployedTo, 12, W::Same, U::Imported, T::Date},
    {s::TotalSalary, f::TotalSalary, 13, W::Same, U::Imported},
    {s::TotalDeduction16, f::TotalDeduction16, 16, W::Same, U::Imported},
    {s::SalaryIncome, f::SalaryIncome, 17, W::Same, U::Imported},
    {s::OtherIncome, f::OtherIncome, 18, W::Same, U::Imported},
    {s::GrossTotalIncome, f::GrossTotalIncome, 19, W::Same, U::Imported},
    {s::LastGrossTotalIncome, f::LastGrossTotalIncome, 19, W::Crossed, U::Imported},
    {s::TotalChapterVIA, f::TotalChapterVIA, 22, W::Same, U::Imported},
    {s::TotalTaxableIncome, f::TotalTaxableIncome, 23, W::Same, U::Imported},
    {s::IncomeTax, f::IncomeTax, 24, W::Same, U::Imported},
    {s::SurchargeAmount, f::Surcharge, 25, W::Same, U::Imported},
    {s::CessAmount, f::Cess, 26, W::Same, U::Imported},
    {s::Relief89, f::Relief89, 27, W::Same, U::Imported},
    {s::TaxPayableAfterRelief, f::TaxPayable, 28, W::Same, U::Imported},
    {s::TotalTds, f::TotalTds, 29, W::Same, U::Imported},
    {s::TaxShortfall, f::Shortfall, 30, W::Same, U::Imported},
    {s::PanFlag, 0, 31, W::ReadOnly, U::None, T::PanFlag},
    {s::PanCounter, 0, 32, W::ReadOnly, U::None, T::Counter},
    {s::SalaryCurrentEmployer, f::SalaryCurrentEmployer, 35, W::OneLater, U::None, T::Trim},
    {s::SalaryPreviousEmployers, f::SalaryPreviousEmployers, 36, W::OneLater, U::None, T::Trim},
    {s::TdsCurrentEmployer, f::TdsCurrentEmployer, 37, W::OneLater, U::None, T::Trim},
    {s::TdsPreviousEmployers, f::TdsPreviousEmployers, 38, W::OneLater, U::None, T::Trim},
    {s::HigherRateNoPan, f::HigherRateNoPan, 39, W::OneLater, U::None, T::Trim, true},
};

static_assert(Sound(kSalary, f::SalaryCurrentEmployer));

}  // namespace

std::span<const RecordField> SalaryTable() { return kSalary; }

std::span<const FieldColumn> SalaryColumns() {
  static const std::vector<FieldColumn> columns = UploadColumns(kSalary);
  return columns;
}

}  // namespace kep::writer

#pragma once
// The salary detail record ("SD") of Form 24Q, both ways (FieldTable.h): the
// salary writer's columns and the import's map of salary lines are both
// drawn from this table.

#include <span>

#include "writer/FieldTable.h"

namespace kep::writer {

// The fields of the salary detail record, by number.
namespace sd_field {
inline constexpr int LineNo = 1;
inline constexpr int BatchNo = 3;
inline constexpr int RecordNo = 4;
inline constexpr int Mode = 5;
inline constexpr int Pan = 7;
inline constexpr int Name = 9;
inline constexpr int Category = 10;
inline constexpr int EmployedFrom = 11;
inline constexpr int EmployedTo = 12;
inline constexpr int TotalSalary = 13;
inline constexpr int Section16Count = 15;
inline constexpr int TotalDeduction16 = 16;
inline constexpr int SalaryIncome = 17;
inline constexpr int OtherIncome = 18;
inline constexpr int GrossTotalIncome = 19;
inline constexpr int LastGrossTotalIncome = 20;
inline constexpr int ChapterVIACount = 21;
inline constexpr int TotalChapterVIA = 22;
inline constexpr int TotalTaxableIncome = 23;
inline constexpr int IncomeTax = 24;
inline constexpr int Surcharge = 25;
inline constexpr int Cess = 26;
inline constexpr int Relief89 = 27;
inline constexpr int TaxPayable = 28;
inline constexpr int TotalTds = 29;
inline constexpr int Shortfall = 30;
inline constexpr int SalaryCurrentEmployer = 34;  // 2013-14 onwards, as the four after it
inline constexpr int SalaryPreviousEmployers = 35;
inline constexpr int TdsCurrentEmployer = 36;
inline constexpr int TdsPreviousEmployers = 37;
inline constexpr int HigherRateNoPan = 38;
}  // namespace sd_field

// The salary grid's columns. Rows that read the same consolidated field are
// in the order the import writes their cells.
std::span<const RecordField> SalaryTable();

// The columns the salary writer reads, in field order.
std::span<const FieldColumn> SalaryColumns();

}  // namespace kep::writer

// The regular Form 24Q statement: file header, one batch, each challan with
// its deductees in grid order, and in Q4 each salary row with its sections.

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "forms/RuntimeError.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"
#include "writer/Records.h"

namespace kep::basCreateFile {

namespace {

bool Refuse(frmKep& form, const std::string& message) {
  form.desktop().MsgBox(message, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return false;
}

bool IsBlankRow(const forms::Sheet& grid, int row) {
  for (int c = 1; c <= grid.MaxCols(); ++c)
    if (!grid.TextView(row, c).empty()) return false;
  return true;
}

// A deductee row that belongs to no challan of the file would be lost from
// it: the first such row, or 0. Rows with nothing typed in them are not
// deductee records.
int FirstOrphanDeductee(const forms::Sheet& challans, int lastChallanRow, const forms::Sheet& deductees,
                        const writer::StatementIndex& index) {
  // Rows past the grid's end read as empty: an empty serial is then written.
  const bool emptyWritten = lastChallanRow > challans.MaxRows() && lastChallanRow >= forms::Sheet::kFirstDataRow;
  for (int d = forms::Sheet::kFirstDataRow; d <= deductees.MaxRows(); ++d) {
    const int challanRow = index.ChallanRowOf(d);
    const bool written = (challanRow != 0 && challanRow <= lastChallanRow) ||
                         (emptyWritten && deductees.TextView(d, col::deductee::ChallanSerialNo).empty());
    if (!written && !IsBlankRow(deductees, d)) return d;
  }
  return 0;
}

}  // namespace

bool funCreateRegularFile(frmKep& form, const std::string& path) {
  KepState& s = form.state;
  try {
    s.gstrExceedChallans.clear();
    const std::string formNo = form.txtFormNo.Text();
    const bool salaries = formNo == "24Q" && form.cboQuarter.Text() == "Q4";
    s.gstrOutputFilePath = path + ".txt";

    const forms::Sheet& challans = form.sprChallan;
    const forms::Sheet& deductees = form.sprAnnexure24Q;
    const forms::Sheet& salary = form.sprSalary;
    const int lastChallanRow = challans.MaxRows() - static_cast<int>(std::lround(s.gdblChallanBlankRows));
    const int lastSalaryRow = salaries ? salary.MaxRows() - static_cast<int>(std::lround(s.gdblSalaryBlankRows)) : 2;

    const writer::StatementIndex index(challans, deductees);
    if (const int d = FirstOrphanDeductee(challans, lastChallanRow, deductees, index)) {
      const std::string serial = deductees.Text(d, col::deductee::ChallanSerialNo);
      return Refuse(form, serial.empty()
                              ? fmt::format("Deductee record {} has no Challan Serial No. Please select the challan "
                                            "it belongs to.",
                                            d - 2)
                              : fmt::format("Deductee record {} refers to Challan Serial No. {}, which is not among "
                                            "the challans of the statement. Please select the challan it belongs to.",
                                            d - 2, serial));
    }
    std::int64_t depositTotal = 0, grossTotal = 0;
    for (int r = forms::Sheet::kFirstDataRow; r <= lastChallanRow; ++r)
      depositTotal += writer::ReadAmount(challans, r, col::challan::TotalTaxDeposited);
    for (int r = forms::Sheet::kFirstDataRow; r <= lastSalaryRow; ++r)
      grossTotal += writer::ReadAmount(salary, r, col::salary::GrossTotalIncome);

    writer::UploadFile file(form.desktop().Files(), s.gstrOutputFilePath);
    std::string error;
    if (!file.Open(&error)) throw forms::RuntimeError(75, "Path/File access error: " + error);
    RecordWriter& out = file.Writer();

    if (!funWriteFileHeader(form, out, "R", 1)) return Refuse(form, "Error in writing File Header");
    if (!funWriteBatchHeader(form, out, std::to_string(lastChallanRow - 2), "1", "", std::to_string(lastSalaryRow - 2),
                             writer::FormatPaise(grossTotal), writer::FormatPaise(depositTotal)))
      return Refuse(form, "Error in writing Batch Header");
    for (int r = forms::Sheet::kFirstDataRow; r <= lastChallanRow; ++r) {
      const auto rows = index.DeducteeRowsOf(r);
      if (!funWriteChallanDetail(form, out, index, r, "", std::to_string(rows.size()), "R"))
        return Refuse(form, "Error in writing Challan Detail");
      for (int d : rows)
        if (!funWriteDeducteeDetail(form, out, index, d, "R")) return Refuse(form, "Error in writing Deductee Detail");
    }
    for (int r = forms::Sheet::kFirstDataRow; r <= lastSalaryRow; ++r) {
      if (!funWriteSalaryDetail(form, out, r)) return Refuse(form, "Error in writing Salary Details");
      if (!funWriteSalarySections(form, out, r)) return Refuse(form, "Error in writing Section Detail");
    }
    if (!file.Commit(&error)) throw forms::RuntimeError(75, "Path/File access error: " + error);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basCreateFile

// The regular Form 24Q statement: file header, one batch, each challan with
// its deductees in grid order, and in Q4 each salary row with its sections.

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
    if (const int d = writer::FirstOrphanDeductee(challans, lastChallanRow, deductees, index))
      return Refuse(form, writer::OrphanDeducteeMessage(deductees, d));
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

// The regular statement of any form: file header, one batch, each challan
// with its deductees in grid order, and for Form 24Q in Q4 each salary row
// with its sections.

#include <exception>

#include "entry/BlankRows.h"
#include "forms/RuntimeError.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"
#include "writer/Records.h"

namespace kep {

using basCreateFile::funWriteBatchHeader;
using basCreateFile::funWriteFileHeader;
using basCreateFile::funWriteSalaryDetail;
using basCreateFile::funWriteSalarySections;
using writer::RecordWriter;

namespace {

// Writes a regular statement to the given path with ".txt" appended. WriteRegularStatement indexes
// deductee rows by challan serial and refuses if any deductee names no known challan. It sums the
// challan deposits, and the salary gross totals only for Form 24Q in Q4. Through an UploadFile it
// then writes the file header, one batch header, each challan followed by its deductee rows, and
// then each salary row with its section lines. It commits only after every record succeeds. A
// record writer returning false stops the run with a critical message from Refuse; an exception
// goes to ShowTrap.
bool Refuse(frmKep& form, const std::string& message) {
  form.desktop().MsgBox(message, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return false;
}

}  // namespace

namespace basCreateFile {

bool funCreateRegularFile(frmKep& form, const std::string& path) {
  static constexpr writer::RegularStatement kForm24Q{&frmKep::sprAnnexure24Q, &funWriteChallanDetail,
                                                      &funWriteDeducteeDetail, true};
  return writer::WriteRegularStatement(form, path, kForm24Q);
}

}  // namespace basCreateFile

namespace writer {

bool WriteRegularStatement(frmKep& form, const std::string& path, const RegularStatement& statement) {
  KepState& s = form.state;
  try {
    s.gstrExceedChallans.clear();
    const std::string formNo = form.txtFormNo.Text();
    const bool salaries = statement.salaries && formNo == "24Q" && form.cboQuarter.Text() == "Q4";
    s.gstrOutputFilePath = path + ".txt";

    const forms::Sheet& challans = form.sprChallan;
    const forms::Sheet& deductees = form.*statement.deductees;
    const forms::Sheet& salary = form.sprSalary;
    // The rows written stop where the checks stopped: above the empty rows
    // at the bottom of each grid.
    const writer::StatementIndex index(challans, deductees);
    const int lastChallanRow = index.LastChallanRow();
    const int lastSalaryRow = salaries ? entry::LastFilledRow(salary) : 2;
    if (const int d = writer::FirstOrphanDeductee(index))
      return Refuse(form, writer::OrphanDeducteeMessage(deductees, d));
    std::int64_t depositTotal = 0, grossTotal = 0;
    for (int r = forms::Sheet::kFirstDataRow; r <= lastChallanRow; ++r)
      depositTotal += writer::ReadAmount(challans, r, col::challan::TotalTaxDeposited);
    for (int r = forms::Sheet::kFirstDataRow; r <= lastSalaryRow; ++r)
      grossTotal += writer::ReadAmount(salary, r, col::salary::GrossTotalIncome);

    writer::UploadFile file(form.desktop().Files(), s.gstrOutputFilePath);
    file.Open();
    RecordWriter& out = file.Writer();

    if (!funWriteFileHeader(form, out, "R", 1)) return Refuse(form, "Error in writing File Header");
    // A form without salary rows leaves the salary count and the gross total
    // of its batch header empty.
    const std::string salaryCount = statement.salaries ? std::to_string(lastSalaryRow - 2) : std::string();
    const std::string grossText = statement.salaries ? writer::FormatPaise(grossTotal) : std::string();
    if (!funWriteBatchHeader(form, out, std::to_string(lastChallanRow - 2), "1", "", salaryCount, grossText,
                             writer::FormatPaise(depositTotal)))
      return Refuse(form, "Error in writing Batch Header");
    for (int r = forms::Sheet::kFirstDataRow; r <= lastChallanRow; ++r) {
      const auto rows = index.DeducteeRowsOf(r);
      if (!statement.challan(form, out, index, r, "", std::to_string(rows.size()), "R"))
        return Refuse(form, "Error in writing Challan Detail");
      for (int d : rows)
        if (!statement.deductee(form, out, index, d, "R")) return Refuse(form, "Error in writing Deductee Detail");
    }
    for (int r = forms::Sheet::kFirstDataRow; r <= lastSalaryRow; ++r) {
      if (!funWriteSalaryDetail(form, out, r)) return Refuse(form, "Error in writing Salary Details");
      if (!funWriteSalarySections(form, out, r)) return Refuse(form, "Error in writing Section Detail");
    }
    file.Commit();
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace writer

}  // namespace kep

/*
 * Writes a correction statement as an upload file. ScanCorrection sorts the challan, deductee and
 * salary grids into batches, or gives a refusal that is shown before any file is opened. Once the
 * scan passes, the file header is written and then each batch in the fixed order of kOrder. Every
 * record goes through the statement's callbacks, and a false from any of them stops the writing
 * with a message. The challan callback adds to s.gstrExceedChallans, which the deposit check reads
 * after C3. The file is committed only after every step has passed.
 */
#include "writer/Correction.h"

#include <exception>
#include <variant>

#include "forms/RuntimeError.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CorrectionScan.h"
#include "writer/RowsAhead.h"

namespace kep::writer {

namespace {

// Always returns false, so callers can write `return Refuse(...)` and the lambdas below can write
// `callback(...) || Refuse(...)`.
bool Refuse(frmKep& form, const std::string& message) {
  form.desktop().MsgBox(message, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return false;
}

// The batches in the order a correction writes them, with the deposit check
// between C3 and C4.
enum class Step { C1, C5, C2, C3, DepositCheck, C4, C9 };
// The loop walks these steps in this order. DepositCheck comes after C3, so the list it reads
// already holds what the C3 challans' deposit tests added.
constexpr Step kOrder[] = {Step::C1, Step::C5, Step::C2, Step::C3, Step::DepositCheck, Step::C4, Step::C9};

// These overloads let `ahead` flatten plain row numbers (C3, C9) and PanUpdateRow entries (C5) the
// same way.
int RowOf(int row) { return row; }
int RowOf(const PanUpdateRow& row) { return row.row; }

}  // namespace

bool WriteCorrectionStatement(frmKep& form, const std::string& path, const CorrectionStatement& statement) {
  KepState& s = form.state;
  try {
    // A list left by a file that failed must not be reported for this one.
    s.gstrExceedChallans.clear();
    s.gstrOutputFilePath = path + ".txt";
    const forms::Sheet& deductees = form.*statement.deductees;
    const forms::Sheet* salaries = statement.salaries ? &(form.*statement.salaries) : nullptr;
    const std::string& updateDet = form.cboUpdateDet.Text();
    // A real choice in the list makes the flag "1", and an empty list or "Select" makes it "0".
    // Only the C2 and C3 headers carry this flag.
    const bool deductorUpdated = updateDet != "Select" && !updateDet.empty();
    auto scanned = ScanCorrection(form.sprChallan, deductees, salaries, deductorUpdated);
    // A refusal returns here, before UploadFile is built, so nothing of the file has been opened.
    if (const auto* refusal = std::get_if<ScanRefusal>(&scanned)) return Refuse(form, refusal->message);
    const CorrectionScan& scan = std::get<CorrectionScan>(scanned);
    // Zero batches means the grids hold no change to correct.
    if (scan.Batches() == 0) {
      form.desktop().MsgBox("Please make the required changes in the regular file for creating correction statement.",
                            forms::MsgButtons::OkOnly, forms::MsgIcon::Information, kTitle);
      return false;
    }

    UploadFile file(form.desktop().Files(), s.gstrOutputFilePath);
    file.Open();
    RecordWriter& out = file.Writer();
    const StatementIndex& index = scan.index;
    const std::string flag = deductorUpdated ? "1" : "0";
    auto count = [](std::size_t n) { return std::to_string(n); };
    auto header = [&](const std::string& challans, const std::string& updation, const char* type,
                      const std::string& salaryCount, const std::string& gross, const std::string& total) {
      // A false from the callback becomes the message plus false. This is why each `if
      // (!header(...)) return false` needs no message of its own.
      return statement.batchHeader(form, out, challans, updation, type, salaryCount, gross, total) ||
             Refuse(form, "Error in writing Batch Header");
    };
    auto challan = [&](int row, const std::string& updation, const std::string& deducteeCount, const char* type) {
      return statement.challan(form, out, index, row, updation, deducteeCount, type) ||
             Refuse(form, "Error in writing Challan Detail");
    };
    auto deductee = [&](int row, const char* type) {
      return statement.deductee(form, out, index, row, type) || Refuse(form, "Error in writing Deductee Detail");
    };
    // Each batch's deductee rows, read ahead in the order it writes them.
    auto ahead = [&](std::size_t challans, const auto& rowsOf) {
      std::vector<int> rows;
      for (std::size_t i = 0; i < challans; ++i)
        for (const auto& d : rowsOf(i)) rows.push_back(RowOf(d));
      return RowsAhead(deductees, std::move(rows));
    };
    auto salary = [&](int row) { return statement.salary(form, out, row) || Refuse(form, "Error in writing Salary Details"); };

    // "C" and the batch count go into the file header before any batch is written.
    if (!basCreateFile::funWriteFileHeader(form, out, "C", scan.Batches()))
      return Refuse(form, "Error in writing File Header");
    for (const Step step : kOrder) {
      switch (step) {
        case Step::C1:
          // C1 carries only a header, with updation "1" and no counts or totals.
          if (scan.c1 && !header("", "1", "C1", "", "", "")) return false;
          break;
        case Step::C5: {
          if (!scan.HasC5()) break;
          if (!header(count(scan.c5Challans.size()), "", "C5", count(scan.c5Salaries.size()), "", "")) return false;
          RowsAhead loading = ahead(scan.c5Challans.size(), [&](std::size_t i) { return scan.c5Deductees[i]; });
          for (std::size_t i = 0, read = 0; i < scan.c5Challans.size(); ++i) {
            const auto& rows = scan.c5Deductees[i];
            // The running total of rows up to and including this challan's rows is passed in. With
            // 2 and 3 rows this gives 2, then 5.
            loading.Reading(read += rows.size());
            // C5 challans always get updation "0". Their deductees are written by deducteeC5, with
            // each row's implicit mark.
            if (!challan(scan.c5Challans[i], "0", count(rows.size()), "C5")) return false;
            for (const PanUpdateRow& d : rows)
              if (!statement.deducteeC5(form, out, d.row, "C5", d.implicit))
                return Refuse(form, "Error in writing Deductee Detail");
          }
          for (int r : scan.c5Salaries)
            if (!salary(r)) return false;
          break;
        }
        case Step::C2:
          if (scan.c2Challans.empty()) break;
          // C2 writes challan lines only, with an empty updation and deductee count. The header
          // takes the scan's total.
          if (!header(count(scan.c2Challans.size()), flag, "C2", "", "", FormatPaise(scan.c2Total))) return false;
          for (int r : scan.c2Challans)
            if (!challan(r, "", "", "C2")) return false;
          break;
        case Step::C3: {
          if (scan.c3.empty()) break;
          if (!header(count(scan.c3.size()), flag, "C3", "", "", FormatPaise(scan.c3Total))) return false;
          RowsAhead loading = ahead(scan.c3.size(), [&](std::size_t i) { return scan.c3[i].deductees; });
          for (std::size_t i = 0, read = 0; i < scan.c3.size(); ++i) {
            const ChallanGroup& group = scan.c3[i];
            loading.Reading(read += group.deductees.size());
            // In C3 each challan gets its own updation flag from c3Updated, matched by position
            // with c3.
            if (!challan(group.challanRow, scan.c3Updated[i] ? "1" : "0", count(group.deductees.size()), "C3"))
              return false;
            for (int d : group.deductees)
              if (!deductee(d, "C3")) return false;
          }
          break;
        }
        case Step::DepositCheck:
          // Deductee deposits above a matched challan's pending amount: no file.
          if (!s.gstrExceedChallans.empty()) {
            // The list is copied and then cleared, so the next statement starts without these
            // serials.
            const std::string list = s.gstrExceedChallans;
            s.gstrExceedChallans.clear();
            // No file is written; an earlier one of the name is still there.
            const std::string kept =
                file.Replacing() ? "No statement file was written; the earlier file " + file.Path() +
                                       " is still there, as it was."
                                 : "No statement file was written, and there is no earlier file " + file.Path() + ".";
            form.desktop().MsgBox(
                "Deductee deposit amount exceeds the Challan / transfer voucher amount for Challan Serial Number(s) "
                ": " + list + "\n\n" + kept,
                forms::MsgButtons::OkOnly, forms::MsgIcon::None, kTitle);
            return false;
          }
          break;
        case Step::C4:
          if (scan.c4Salaries.empty()) break;
          if (!header("", "", "C4", count(scan.c4Salaries.size()), FormatPaise(scan.c4Gross), "")) return false;
          for (std::size_t i = 0; i < scan.c4Salaries.size(); ++i) {
            const int r = scan.c4Salaries[i];
            if (!salary(r)) return false;
            // A deleted salary row gets its salary line but no section lines.
            if (!scan.c4Deleted[i] && !statement.salarySections(form, out, r))
              return Refuse(form, "Error in writing Salary Details");
          }
          break;
        case Step::C9: {
          // C9 takes every deductee row of each added challan from the index, not from a scanned
          // subset.
          if (scan.c9Challans.empty()) break;
          if (!header(count(scan.c9Challans.size()), "", "C9", "", "", FormatPaise(scan.c9Total))) return false;
          RowsAhead loading =
              ahead(scan.c9Challans.size(), [&](std::size_t i) { return index.DeducteeRowsOf(scan.c9Challans[i]); });
          std::size_t read = 0;
          for (int r : scan.c9Challans) {
            const auto rows = index.DeducteeRowsOf(r);
            loading.Reading(read += rows.size());
            if (!challan(r, "", count(rows.size()), "C9")) return false;
            for (int d : rows)
              if (!deductee(d, "C9")) return false;
          }
          break;
        }
      }
    }
    // Commit is reached only when every step has succeeded. Every return before it leaves the file
    // uncommitted.
    file.Commit();
    return true;
  } catch (const std::exception& e) {
    // Exceptions thrown by the scan, the file or any callback end here. The user sees the trap and
    // no commit takes place.
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::writer

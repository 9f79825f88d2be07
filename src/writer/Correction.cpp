#include "writer/Correction.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "entry/BlankRows.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/DeducteeRecord.h"

namespace kep::writer {

namespace {

namespace ch = col::challan;
namespace dd = col::deductee;
using Rows = std::vector<int>;

bool Refuse(frmKep& form, const std::string& message) {
  form.desktop().MsgBox(message, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return false;
}

// A row of the PAN-update batch: marked "PAN Update", or marked "Update" with
// a PAN other than its PAN as filed, when that was a real PAN (`implicit`).
bool IsPanUpdateRow(const forms::Sheet& g, int r, bool* implicit) {
  const std::string_view mode = g.TextView(r, dd::DeducteeUpdateMode);
  const std::string_view last = g.TextView(r, dd::LastDeducteePan);
  *implicit = mode == "Update" && g.TextView(r, dd::DeducteePan) != last && !IsPanStatus(last);
  return mode == "PAN Update" || *implicit;
}

// A challan serial as the number the batch is ordered by.
long long SerialNumber(std::string_view serial) {
  long long n = 0;
  const auto [end, ec] = std::from_chars(serial.data(), serial.data() + serial.size(), n);
  if (ec != std::errc() || end != serial.data() + serial.size())
    throw forms::RuntimeError(13, fmt::format("Type mismatch: the challan serial number \"{}\" is not a number",
                                              serial));
  return n;
}

// What changed, found before the file is opened.
struct Scan {
  Rows c9Challans, c5Challans, c5Deductees, c2Challans, c3Deductees;
  Rows c4Salaries, c5Salaries;  // salary rows added or deleted; salary PAN updates
  std::vector<int> c3Challans;  // serials (index keys), each once
  std::int64_t c9Total = 0, c3Total = 0, c2Total = 0;
  bool c1 = false;
  int Batches() const {
    return int(!c9Challans.empty()) + int(!c5Deductees.empty() || !c5Salaries.empty()) +
           int(!c3Deductees.empty()) + int(!c2Challans.empty()) + int(!c4Salaries.empty()) + int(c1);
  }
};

// Deductee rows of a list grouped by their challan serial (the index's key),
// each group in grid order.
std::unordered_map<int, Rows> ByKey(const StatementIndex& index, const Rows& rows) {
  std::unordered_map<int, Rows> groups;
  for (int r : rows) groups[index.KeyOfDeducteeRow(r)].push_back(r);
  return groups;
}

}  // namespace

bool WriteCorrectionStatement(frmKep& form, const std::string& path, const CorrectionStatement& statement) {
  KepState& s = form.state;
  try {
    // A list left by a file that failed must not be reported for this one.
    s.gstrExceedChallans.clear();
    s.gstrOutputFilePath = path + ".txt";
    const forms::Sheet& challans = form.sprChallan;
    const forms::Sheet& deductees = form.*statement.deductees;
    // Only the rows above the empty ones at the bottom of each grid belong
    // to the statement, as for the checks. Serials match as numbers, and a
    // serial's challan is its first challan row, in the scan and the writing.
    const StatementIndex index(challans, deductees, SerialMatch::Number);
    const int lastChallan = index.LastChallanRow(), lastDeductee = index.LastDeducteeRow();
    constexpr int first = forms::Sheet::kFirstDataRow;
    auto modeOf = [](const forms::Sheet& g, int r) { return g.TextView(r, ch::ChallanUpdateMode); };
    const std::size_t keys = std::size_t(index.KeyCount());

    Scan scan;
    std::vector<char> c9Key(keys, 0), c5Key(keys, 0), c3Key(keys, 0);
    for (int r = first; r <= lastChallan; ++r)
      if (modeOf(challans, r) == "Add") {
        scan.c9Challans.push_back(r);
        c9Key[std::size_t(index.KeyOfChallanRow(r))] = 1;
        scan.c9Total += ReadAmount(challans, r, ch::TotalTaxDeposited);
      }
    const forms::Sheet* salaries = statement.salaries ? &(form.*statement.salaries) : nullptr;
    if (salaries)
      for (int r = first, last = entry::LastFilledRow(*salaries); r <= last; ++r) {
        const std::string_view mode = salaries->TextView(r, col::salary::SalaryUpdateMode);
        if (mode == "Add" || mode == "Delete") scan.c4Salaries.push_back(r);
        if (mode == "PAN Update") scan.c5Salaries.push_back(r);
      }
    for (int d = first; d <= lastDeductee; ++d) {
      bool implicit = false;
      if (!IsPanUpdateRow(deductees, d, &implicit)) continue;
      const int challanRow = index.ChallanRowOf(d);
      // A PAN update under no challan would be lost from the file.
      if (challanRow == 0) return Refuse(form, OrphanDeducteeMessage(deductees, d));
      scan.c5Deductees.push_back(d);
      const auto key = std::size_t(index.KeyOfDeducteeRow(d));
      if (!c5Key[key]) {
        c5Key[key] = 1;
        scan.c5Challans.push_back(challanRow);
      }
    }
    for (int d = first; d <= lastDeductee; ++d) {
      const std::string_view mode = deductees.TextView(d, dd::DeducteeUpdateMode);
      if (mode != "Delete" && mode != "Update" && mode != "Add") continue;
      const int key = index.KeyOfDeducteeRow(d);
      if (mode == "Add" && c9Key[std::size_t(key)]) continue;  // written with its added challan
      const int challanRow = index.ChallanRowOf(d);
      // A change under no challan would be lost from the file.
      if (challanRow == 0) return Refuse(form, OrphanDeducteeMessage(deductees, d));
      // An added challan has no filed deductees to update or delete: such a
      // row would leave its batch without its challan.
      if (modeOf(challans, challanRow) == "Add") {
        const std::string_view noun = RecordNoun(deductees);
        return Refuse(form, fmt::format("{} record {} is marked \"{}\", but its challan (Challan Serial No. {}) "
                                        "is added in this correction: a {} of an added challan can only be added.",
                                        noun, d - 2, mode, deductees.TextView(d, dd::ChallanSerialNo),
                                        forms::ToLowerAscii(noun)));
      }
      scan.c3Deductees.push_back(d);
      if (c3Key[std::size_t(key)]) continue;
      c3Key[std::size_t(key)] = 1;
      scan.c3Challans.push_back(key);
      scan.c3Total += ReadAmount(challans, challanRow, ch::TotalTaxDeposited);
    }
    for (int r = first; r <= lastChallan; ++r)
      if (modeOf(challans, r) == "Update" && !c3Key[std::size_t(index.KeyOfChallanRow(r))]) {
        scan.c2Challans.push_back(r);
        scan.c2Total += ReadAmount(challans, r, ch::TotalTaxDeposited);
      }
    const std::string& updateDet = form.cboUpdateDet.Text();
    const bool deductorUpdated = updateDet != "Select" && !updateDet.empty();
    scan.c1 = deductorUpdated && scan.c2Challans.empty() && scan.c3Deductees.empty();
    if (scan.Batches() == 0) {
      form.desktop().MsgBox("Please make the required changes in the regular file for creating correction statement.",
                            forms::MsgButtons::OkOnly, forms::MsgIcon::Information, kTitle);
      return false;
    }
    // The deductee corrections go by challan, in ascending serial order.
    std::vector<std::pair<long long, int>> c3Order;
    for (int key : scan.c3Challans) c3Order.emplace_back(SerialNumber(index.SerialOfKey(key)), key);
    std::stable_sort(c3Order.begin(), c3Order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    UploadFile file(form.desktop().Files(), s.gstrOutputFilePath);
    std::string error;
    if (!file.Open(&error)) throw forms::RuntimeError(75, "Path/File access error: " + error);
    RecordWriter& out = file.Writer();
    const std::string flag = deductorUpdated ? "1" : "0";
    auto header = [&](const std::string& count, const std::string& updation, const char* type,
                      const std::string& salaryCount, const std::string& total) {
      return statement.batchHeader(form, out, count, updation, type, salaryCount, "", total);
    };

    if (!basCreateFile::funWriteFileHeader(form, out, "C", scan.Batches()))
      return Refuse(form, "Error in writing File Header");
    if (scan.c1 && !header("", "1", "C1", "", "")) return Refuse(form, "Error in writing Batch Header");

    if (!scan.c5Deductees.empty() || !scan.c5Salaries.empty()) {
      if (!header(std::to_string(scan.c5Challans.size()), "", "C5", std::to_string(scan.c5Salaries.size()), ""))
        return Refuse(form, "Error in writing Batch Header");
      const auto groups = ByKey(index, scan.c5Deductees);
      for (int r : scan.c5Challans) {
        const Rows& rows = groups.at(index.KeyOfChallanRow(r));
        if (!statement.challan(form, out, index, r, "0", std::to_string(rows.size()), "C5"))
          return Refuse(form, "Error in writing Challan Detail");
        for (int d : rows) {
          bool implicit = false;
          if (IsPanUpdateRow(deductees, d, &implicit) && !statement.deducteeC5(form, out, d, "C5", implicit))
            return Refuse(form, "Error in writing Deductee Detail");
        }
      }
      for (int r : scan.c5Salaries)
        if (!statement.salary(form, out, r)) return Refuse(form, "Error in writing Salary Details");
    }

    if (!scan.c2Challans.empty()) {
      if (!header(std::to_string(scan.c2Challans.size()), flag, "C2", "", FormatPaise(scan.c2Total)))
        return Refuse(form, "Error in writing Batch Header");
      for (int r : scan.c2Challans)
        if (!statement.challan(form, out, index, r, "", "", "C2"))
          return Refuse(form, "Error in writing Challan Detail");
    }

    if (!scan.c3Deductees.empty()) {
      if (!header(std::to_string(scan.c3Challans.size()), flag, "C3", "", FormatPaise(scan.c3Total)))
        return Refuse(form, "Error in writing Batch Header");
      const auto groups = ByKey(index, scan.c3Deductees);
      for (const auto& [serial, key] : c3Order) {
        const int r = index.ChallanRowOfKey(key);
        const Rows& rows = groups.at(key);
        const std::string indicator = modeOf(challans, r).empty() ? "0" : "1";
        if (!statement.challan(form, out, index, r, indicator, std::to_string(rows.size()), "C3"))
          return Refuse(form, "Error in writing Challan Detail");
        for (int d : rows)
          if (!statement.deductee(form, out, index, d, "C3")) return Refuse(form, "Error in writing Deductee Detail");
      }
    }

    // Deductee deposits above a matched challan's pending amount: no file.
    if (!s.gstrExceedChallans.empty()) {
      const std::string list = s.gstrExceedChallans;
      s.gstrExceedChallans.clear();
      form.desktop().MsgBox(
          "Deductee deposit amount exceeds the Challan / transfer voucher amount for Challan Serial Number(s) : " +
              list,
          forms::MsgButtons::OkOnly, forms::MsgIcon::None, kTitle);
      return false;
    }

    if (!scan.c4Salaries.empty()) {
      // The gross total counts the deleted rows too.
      std::int64_t gross = 0;
      for (int r : scan.c4Salaries) gross += ReadAmount(*salaries, r, col::salary::GrossTotalIncome);
      if (!statement.batchHeader(form, out, "", "", "C4", std::to_string(scan.c4Salaries.size()), FormatPaise(gross),
                                 ""))
        return Refuse(form, "Error in writing Batch Header");
      for (int r : scan.c4Salaries) {
        if (!statement.salary(form, out, r)) return Refuse(form, "Error in writing Salary Details");
        if (salaries->TextView(r, col::salary::SalaryUpdateMode) != "Delete" && !statement.salarySections(form, out, r))
          return Refuse(form, "Error in writing Salary Details");
      }
    }

    if (!scan.c9Challans.empty()) {
      if (!header(std::to_string(scan.c9Challans.size()), "", "C9", "", FormatPaise(scan.c9Total)))
        return Refuse(form, "Error in writing Batch Header");
      for (int r : scan.c9Challans) {
        const auto rows = index.DeducteeRowsOf(r);
        if (!statement.challan(form, out, index, r, "", std::to_string(rows.size()), "C9"))
          return Refuse(form, "Error in writing Challan Detail");
        for (int d : rows)
          if (!statement.deductee(form, out, index, d, "C9")) return Refuse(form, "Error in writing Deductee Detail");
      }
    }
    if (!file.Commit(&error)) throw forms::RuntimeError(75, "Path/File access error: " + error);
    return true;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::writer

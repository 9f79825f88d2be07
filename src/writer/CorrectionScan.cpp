#include "writer/CorrectionScan.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "entry/BlankRows.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/Columns.h"
#include "writer/DeducteeRecord.h"

namespace kep::writer {

namespace {

namespace ch = col::challan;
namespace dd = col::deductee;

// A challan serial as the number the C3 batch is ordered by.
long long SerialNumber(std::string_view serial) {
  long long n = 0;
  const auto [end, ec] = std::from_chars(serial.data(), serial.data() + serial.size(), n);
  if (ec != std::errc() || end != serial.data() + serial.size())
    throw forms::RuntimeError(13, fmt::format("Type mismatch: the challan serial number \"{}\" is not a number",
                                              serial));
  return n;
}

}  // namespace

std::variant<CorrectionScan, ScanRefusal> ScanCorrection(const forms::Sheet& challans,
                                                         const forms::Sheet& deductees,
                                                         const forms::Sheet* salaries, bool particularsChanged) {
  // Only the rows above the empty ones at the bottom of each grid belong to
  // the statement, as for the checks. The deductee rows marked for a batch
  // are found in the walk that indexes the grid, and only they are read
  // again.
  struct Marked {
    int row;
    Mode mode;
    bool implicit;  // "Update" with a PAN other than the one filed
  };
  std::vector<Marked> marked;
  marked.reserve(std::size_t(deductees.DataRowCount()));
  CorrectionScan scan(challans, deductees, [&](int d, const forms::Sheet::RowTexts& texts) {
    const Mode mode = ModeOf(texts[dd::DeducteeUpdateMode]);
    if (mode != Mode::PanUpdate && mode != Mode::Update && mode != Mode::Add && mode != Mode::Delete) return;
    const std::string_view filed = texts[dd::LastDeducteePan];
    marked.push_back({d, mode, mode == Mode::Update && texts[dd::DeducteePan] != filed && !IsPanStatus(filed)});
  });
  const StatementIndex& index = scan.index;
  constexpr int first = forms::Sheet::kFirstDataRow;
  const int lastChallan = index.LastChallanRow();
  const auto keys = std::size_t(index.KeyCount());

  // Each row's mode, read once.
  std::vector<Mode> challanMode(std::size_t(std::max(0, lastChallan - 2)));
  for (int r = first; r <= lastChallan; ++r)
    challanMode[std::size_t(r - first)] = ModeOf(challans.TextView(r, ch::ChallanUpdateMode));
  auto modeOfChallan = [&](int r) { return challanMode[std::size_t(r - first)]; };

  // C9: added challans.
  std::vector<char> addedKey(keys, 0);
  for (int r = first; r <= lastChallan; ++r)
    if (modeOfChallan(r) == Mode::Add) {
      scan.c9Challans.push_back(r);
      addedKey[std::size_t(index.KeyOfChallanRow(r))] = 1;
      scan.c9Total += ReadAmount(challans, r, ch::TotalTaxDeposited);
    }

  // C4 and the salary rows of C5.
  if (salaries)
    for (int r = first, last = entry::LastFilledRow(*salaries); r <= last; ++r) {
      const Mode mode = ModeOf(salaries->TextView(r, col::salary::SalaryUpdateMode));
      if (mode == Mode::Add || mode == Mode::Delete) {
        scan.c4Salaries.push_back(r);
        scan.c4Deleted.push_back(mode == Mode::Delete);
        scan.c4Gross += ReadAmount(*salaries, r, col::salary::GrossTotalIncome);
      }
      if (mode == Mode::PanUpdate) scan.c5Salaries.push_back(r);
    }

  // C5 (PAN updates, each challan once in the order its first row comes) and
  // C3 (rows added, updated or deleted, grouped by challan), in one walk of
  // the deductee rows. A PAN update that names no challan is refused before
  // any row of C3.
  std::vector<int> c5Group(keys, -1), c3Group(keys, -1);
  std::optional<ScanRefusal> c3Refusal;
  for (const auto& [d, mode, implicit] : marked) {
    const auto key = std::size_t(index.KeyOfDeducteeRow(d));
    const int challanRow = index.ChallanRowOf(d);
    if (mode == Mode::PanUpdate || implicit) {
      // A PAN update under no challan would be lost from the file.
      if (challanRow == 0) return ScanRefusal{d, OrphanDeducteeMessage(deductees, d)};
      if (c5Group[key] < 0) {
        c5Group[key] = int(scan.c5Challans.size());
        scan.c5Challans.push_back(challanRow);
        // A challan's rows in a batch are at most all its rows: room for
        // them at once.
        scan.c5Deductees.emplace_back().reserve(index.DeducteeRowsOfKey(int(key)).size());
      }
      scan.c5Deductees[std::size_t(c5Group[key])].push_back({d, implicit});
    }
    if (mode == Mode::PanUpdate || c3Refusal) continue;
    if (mode == Mode::Add && addedKey[key]) continue;  // written with its added challan
    if (challanRow == 0) {
      // A change under no challan would be lost from the file.
      c3Refusal = ScanRefusal{d, OrphanDeducteeMessage(deductees, d)};
    } else if (modeOfChallan(challanRow) == Mode::Add) {
      // An added challan has no filed deductees to update or delete: such a
      // row would leave its batch without its challan.
      const std::string_view noun = RecordNoun(deductees);
      const forms::Sheet::RowTexts texts = deductees.Texts(d);
      c3Refusal = ScanRefusal{d, fmt::format("{} record {} is marked \"{}\", but its challan (Challan Serial No. {}) "
                                             "is added in this correction: a {} of an added challan can only be "
                                             "added.",
                                             noun, d - 2, texts[dd::DeducteeUpdateMode], texts[dd::ChallanSerialNo],
                                             forms::ToLowerAscii(noun))};
    } else {
      if (c3Group[key] < 0) {
        c3Group[key] = int(scan.c3.size());
        scan.c3.push_back({challanRow, {}});
        scan.c3.back().deductees.reserve(index.DeducteeRowsOfKey(int(key)).size());
      }
      scan.c3[std::size_t(c3Group[key])].deductees.push_back(d);
    }
  }
  if (c3Refusal) return *c3Refusal;
  for (const ChallanGroup& group : scan.c3)
    scan.c3Total += ReadAmount(challans, group.challanRow, ch::TotalTaxDeposited);

  // C2: updated challans whose deductees changed none.
  for (int r = first; r <= lastChallan; ++r)
    if (modeOfChallan(r) == Mode::Update && c3Group[std::size_t(index.KeyOfChallanRow(r))] < 0) {
      scan.c2Challans.push_back(r);
      scan.c2Total += ReadAmount(challans, r, ch::TotalTaxDeposited);
    }

  // C1: a deductor change that no C2 or C3 batch header carries.
  scan.c1 = particularsChanged && scan.c2Challans.empty() && scan.c3.empty();

  // The C3 challans go by ascending serial.
  std::vector<std::pair<long long, std::size_t>> order;
  for (std::size_t i = 0; i < scan.c3.size(); ++i)
    order.emplace_back(SerialNumber(index.SerialOfKey(index.KeyOfChallanRow(scan.c3[i].challanRow))), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ChallanGroup> sorted;
  sorted.reserve(scan.c3.size());
  for (const auto& [serial, i] : order) {
    sorted.push_back(std::move(scan.c3[i]));
    scan.c3Updated.push_back(modeOfChallan(sorted.back().challanRow) != Mode::Unchanged);
  }
  scan.c3 = std::move(sorted);
  return scan;
}

}  // namespace kep::writer

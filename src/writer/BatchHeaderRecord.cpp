/*
 * Builds a batch header's values from the particulars. It picks the full or reduced layout from
 * the updation flag and batch type, then fills every field the table writes for that batch and
 * year. It sets the batch's own arguments over those fields, and last it blanks the fields that
 * the batch type, the layout and the form's rules leave empty.
 */
#include "writer/BatchHeaderRecord.h"

#include <fmt/format.h>

#include "forms/RuntimeError.h"
#include "writer/BatchHeaderTable.h"
#include "writer/Values.h"

namespace kep::writer {

namespace {

// Field numbers the builder's rules change.
namespace bh {
inline constexpr int ChallanCount = 4, BatchType = 6, Indicator = 7, Tan = 13;
inline constexpr int DepositTotal = 47, SalaryCount = 49, GrossTotal = 50, Revised = 51;
inline constexpr int TanRegNo = 59;
}  // namespace bh

// The fields a reduced line leaves empty (the TAN registration number unless
// the form keeps it): the office's particulars and the last deductor type.
constexpr int kReducedBlanks[] = {53, 54, 55, 56, 57, 58, 60, 61};

bool IsCorrectionBatch(std::string_view type) {
  return type == "C2" || type == "C3" || type == "C4" || type == "C5" || type == "C9";
}

}  // namespace

void BuildBatchHeader(const Particulars& p, const BatchHeaderRules& rules, const BatchArgs& a, bool consImported,
                      BatchHeaderLine& line) {
  // The year is found first because each table row's gates depend on it.
  line.year = YearNumber(p.finYear);
  if (a.updationFlag == "1") {
    line.layout = kBatchFull;
  } else if (IsCorrectionBatch(a.correctionType) && (a.updationFlag == "0" || a.updationFlag.empty())) {
    line.layout = kBatchReduced;
  } else {
    throw forms::RuntimeError(5, fmt::format("Invalid procedure call: no batch header has updation flag \"{}\" "
                                             "with batch type \"{}\"",
                                             a.updationFlag, a.correctionType));
  }

  Values& v = line.values;
  for (const ParticularsField& f : BatchHeaderTable())
    if (Writes(f, a.correctionType, line.year)) v[std::size_t(f.upload)] = {p.*f.value, Box(f.box)};
  v[bh::ChallanCount] = {a.challanCount};
  v[bh::BatchType] = {a.correctionType};
  v[bh::Indicator] = {a.updationFlag};
  v[bh::DepositTotal] = {a.depositTotal};
  v[bh::SalaryCount] = {a.salaryCount};
  v[bh::GrossTotal] = {a.grossTotal};
  // Field 51 is always N here, whatever the page holds.
  v[bh::Revised] = {"N"};

  // The blanking comes after all the filling, so it overrules both the table and the arguments; a
  // C5 batch drops the TAN.
  if (a.correctionType == "C5") v[bh::Tan].text = {};
  if (rules.reducedKeepsTanReg && a.updationFlag != "1" && consImported) v[bh::TanRegNo].text = {};
  if (line.layout == kBatchFull) {
    // A full line of batch type C1, or with no type, leaves the indicator empty even though the
    // flag is 1.
    if (a.correctionType == "C1" || a.correctionType.empty()) v[bh::Indicator].text = {};
  } else {
    for (int field : kReducedBlanks) v[std::size_t(field)].text = {};
    if (!rules.reducedKeepsTanReg) v[bh::TanRegNo].text = {};
  }
}

}  // namespace kep::writer

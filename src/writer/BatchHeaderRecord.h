#pragma once
// The batch header built from the particulars: a pure function of the page's
// values (read once into a plain record), the form's rules, the batch's
// arguments and whether the statement came from a consolidated file. It
// touches no window and no program-wide value; the batch-header writer
// counts the line and the batch, numbers the line and writes what this
// builds.

#include <span>
#include <string>
#include <string_view>

#include "writer/Layouts.h"
#include "writer/Record.h"

namespace kep::writer {

// The particulars page as a batch header carries it: each box's text without
// the blanks around it, each list's code ("" while it shows "Select"), the
// years as six digits.
struct Particulars {
  std::string formNo, orgRRNo, prevRRNo, earlierReceiptNo, lastTan, tan, pan, assessYear, finYear, quarter;
  // the deductor
  std::string name, branch, flat, premises, road, area, town, stateCode, pin, email, std, phone, changeAddr;
  std::string dedType;
  // the person responsible
  std::string nameRes, designationRes, flatRes, premisesRes, roadRes, areaRes, townRes, stateCodeRes, pinRes;
  std::string emailRes, mobile, stdRes, phoneRes, changeAddrRes;
  // the statement, the office and the alternate contacts
  std::string regSmt, lastDedType, stateNameCode, paoCode, ddoCode, ministryCode, ministryOther;
  std::string tanRegNo, paoRegNo, ddoRegNo;
  std::string stdAlternate, phoneAlternate, emailAlternate, stdResAlternate, phoneResAlternate, emailResAlternate;
  std::string ain;
};

// What a form's batch header does apart from the others: its layout, and
// whether a reduced line keeps the TAN registration number (emptied there
// only when the statement came from a consolidated file).
struct BatchHeaderRules {
  std::span<const FieldRule<2>> layout;
  bool reducedKeepsTanReg = false;
};

// The batch's own values, as the statement writers pass them: written as
// they are.
struct BatchArgs {
  std::string_view challanCount, updationFlag, correctionType, salaryCount, grossTotal, depositTotal;
};

// A built record: its values by field (line and batch number left to the
// writer), its layout and the year whose gates apply. The values point into
// the particulars and the arguments, which outlive it.
struct BatchHeaderLine {
  BatchHeaderLine() = default;
  BatchHeaderLine(const BatchHeaderLine&) = delete;
  BatchHeaderLine& operator=(const BatchHeaderLine&) = delete;

  Values values;
  BatchLayout layout = kBatchFull;
  int year = 0;
};

// True for a batch that writes the full layout and is the regular batch (its
// field 9 is the earlier receipt number).
inline bool IsRegularBatch(const BatchArgs& args) { return args.updationFlag == "1" && args.correctionType.empty(); }

// Builds the batch header. Throws forms::RuntimeError for a financial year
// that is not one (error 13) and for an updation flag and batch type that fit
// no layout (error 5).
void BuildBatchHeader(const Particulars& particulars, const BatchHeaderRules& rules, const BatchArgs& args,
                      bool consImported, BatchHeaderLine& line);

}  // namespace kep::writer

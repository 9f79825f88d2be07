/*
 * Gives each of the four forms one static description, built on first use: its upload columns
 * (derived once from the two-way table by UploadColumns) and the rule flags in which its record
 * differs. The span in each DeducteeForm points at the static vector beside it, which lives as
 * long.
 */
#include "writer/DeducteeFields.h"

#include <vector>

#include "writer/DeducteeTable.h"

namespace kep::writer {

namespace {

//                                panUpdate depositDate minRefNo reasonB deletedRefNo c9KeepsRefNo
constexpr DeducteeRules kRules24Q{false, true, 0, false, false, false};
constexpr DeducteeRules kRules26Q{true, false, 0, true, false, true};
// Form 27Q alone drops a filed reference number shorter than 10 characters. It is also the only
// form whose deleted row names its filed reference in any batch.
constexpr DeducteeRules kRules27Q{true, false, 10, false, true, false};
constexpr DeducteeRules kRules27EQ{true, false, 0, false, false, true};

}  // namespace

const DeducteeForm& DeducteeForm24Q() {
  // Function-local statics are initialised once, on the first call, even with concurrent callers.
  static const std::vector<FieldColumn> columns = UploadColumns(DeducteeTable24Q());
  static const DeducteeForm form{"24Q", columns, kRules24Q};
  return form;
}

const DeducteeForm& DeducteeForm26Q() {
  static const std::vector<FieldColumn> columns = UploadColumns(DeducteeTable26Q());
  static const DeducteeForm form{"26Q", columns, kRules26Q};
  return form;
}

const DeducteeForm& DeducteeForm27Q() {
  static const std::vector<FieldColumn> columns = UploadColumns(DeducteeTable27Q());
  static const DeducteeForm form{"27Q", columns, kRules27Q};
  return form;
}

const DeducteeForm& DeducteeForm27EQ() {
  static const std::vector<FieldColumn> columns = UploadColumns(DeducteeTable27EQ());
  static const DeducteeForm form{"27EQ", columns, kRules27EQ};
  return form;
}

}  // namespace kep::writer

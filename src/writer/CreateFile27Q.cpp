// The Form 27Q statement writers and their batch-header and challan records.

#include "writer/CreateFile27Q.h"

#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/Correction.h"
#include "writer/CreateFile.h"
#include "writer/LayoutsNonResident.h"

namespace kep::basCreateFile27Q {

// The regular file on sprAnnexure27Q. The false member says the form has no salary records, so the
// batch header gets no salary count or gross total.
bool funCreateRegularFile(frmKep& form, const std::string& path) {
  static constexpr writer::RegularStatement kForm27Q{&frmKep::sprAnnexure27Q, &funWriteChallanDetail,
                                                      &funWriteDeducteeDetail, false};
  return writer::WriteRegularStatement(form, path, kForm27Q);
}

// The salary members stay null, so this correction has no C4 batch and no salary lines in C5. A
// record writer that returns false stops the whole file, and any earlier file of that name stays
// as it was.
bool funCreateCorrectionFile(frmKep& form, const std::string& path) {
  static constexpr writer::CorrectionStatement kForm27Q{&frmKep::sprAnnexure27Q, &funWriteBatchHeader,
                                                        &funWriteChallanDetail,
                                                        &funWriteDeducteeDetail, &funWriteDeducteeDetailC5};
  return writer::WriteCorrectionStatement(form, path, kForm27Q);
}

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal) {
  // Unlike Form 27EQ, the true flag keeps the TAN registration number in the reduced header line.
  // The rules are built once, on the first call.
  static const writer::BatchHeaderRules kRules{writer::BatchHeader27QLayout(), /*reducedKeepsTanReg=*/true};
  return writer::WriteBatchHeader(form, gobjOutFile, kRules, challanCount, updationFlag, correctionType, salaryCount,
                                  grossTotal, depositTotal);
}

bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& batchKind) {
  namespace dd = col::ann27q;
  // The amounts are named by the hidden columns of sprAnnexure27Q and read through the index built
  // from sprChallan and that grid. Form 27EQ uses this same challan layout.
  static const writer::ChallanForm kForm27Q{&frmKep::sprAnnexure27Q,      dd::HiddenTotalTaxDeposited,
                                            dd::HiddenTds,                dd::HiddenSurcharge,
                                            dd::HiddenEducationCess,      writer::ChallanDetail27QLayout(),
                                            /*zeroLed=*/true};
  return writer::WriteChallanDetail(form, gobjOutFile, index, kForm27Q, row, updationFlag, deducteeCount, batchKind);
}

}  // namespace kep::basCreateFile27Q

// The Form 27EQ statement writers and their batch-header and challan records:
// Form 27Q's records read from the collectee grid, the batch header without
// the TAN registration number in its reduced line.

#include "writer/CreateFile27EQ.h"

#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/Correction.h"
#include "writer/CreateFile.h"
#include "writer/LayoutsNonResident.h"

namespace kep::basCreateFile27EQ {

// The regular file on sprAnnexure27EQ. The false member says the form has no salary records, so
// its batch header carries no salary count or gross total.
bool funCreateRegularFile(frmKep& form, const std::string& path) {
  static constexpr writer::RegularStatement kForm27EQ{&frmKep::sprAnnexure27EQ, &funWriteChallanDetail,
                                                       &funWriteDeducteeDetail, false};
  return writer::WriteRegularStatement(form, path, kForm27EQ);
}

// No salary grid or salary writers are named, so they stay null. The shared writer then writes no
// C4 batch, and the C5 batch ends without salary lines.
bool funCreateCorrectionFile(frmKep& form, const std::string& path) {
  static constexpr writer::CorrectionStatement kForm27EQ{&frmKep::sprAnnexure27EQ, &funWriteBatchHeader,
                                                        &funWriteChallanDetail,
                                                        &funWriteDeducteeDetail, &funWriteDeducteeDetailC5};
  return writer::WriteCorrectionStatement(form, path, kForm27EQ);
}

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal) {
  // Built once, on the first call, and reused. The false flag drops the TAN registration number
  // from the reduced header line. C2, C3, C5 and C9 batches use that reduced line when their
  // updation flag is "0" or empty.
  static const writer::BatchHeaderRules kRules{writer::BatchHeader27EQLayout(), /*reducedKeepsTanReg=*/false};
  return writer::WriteBatchHeader(form, gobjOutFile, kRules, challanCount, updationFlag, correctionType, salaryCount,
                                  grossTotal, depositTotal);
}

bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& batchKind) {
  namespace dd = col::ann27eq;
  // Built once and reused. This ChallanForm differs from Form 27Q's only in the grid and its
  // column set: the layout and the zeroLed flag are the same. The amounts are named by the hidden
  // total, TDS, surcharge and education-cess columns of the collectee grid.
  static const writer::ChallanForm kForm27EQ{&frmKep::sprAnnexure27EQ,    dd::HiddenTotalTaxDeposited,
                                             dd::HiddenTds,               dd::HiddenSurcharge,
                                             dd::HiddenEducationCess,     writer::ChallanDetail27QLayout(),
                                             /*zeroLed=*/true};
  return writer::WriteChallanDetail(form, gobjOutFile, index, kForm27EQ, row, updationFlag, deducteeCount, batchKind);
}

}  // namespace kep::basCreateFile27EQ

// The Form 24Q correction statement: the shared correction writer with Form
// 24Q's record writers and its salary rows (the C4 batch and the salary lines
// of C5), and the PAN-update deductee line of its C5 batch.

#include "model/Columns.h"
#include "window/frmKep.h"
#include "writer/Correction.h"
#include "writer/CreateFile.h"
#include "writer/NonResident.h"

namespace kep::basCreateFile {

bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*panChanged*/) {
  // Both kinds of PAN update ("PAN Update", and "Update" of a real PAN) give
  // the same line.
  return writer::WritePanUpdateDeductee(form, gobjOutFile, form.sprAnnexure24Q, row,
                                        col::ann24q::HiddenTotalTaxDeducted, col::ann24q::HiddenTotalTaxDeposited);
}

bool funCreateCorrectionFile(frmKep& form, const std::string& path) {
  static constexpr writer::CorrectionStatement kForm24Q{&frmKep::sprAnnexure24Q,   &funWriteBatchHeader,
                                                        &funWriteChallanDetail,    &funWriteDeducteeDetail,
                                                        &funWriteDeducteeDetailC5, &frmKep::sprSalary,
                                                        &funWriteSalaryDetail,     &funWriteSalarySections};
  return writer::WriteCorrectionStatement(form, path, kForm24Q);
}

}  // namespace kep::basCreateFile

// The Form 24Q correction statement: the shared correction writer with Form
// 24Q's record writers and its salary rows (the C4 batch and the salary lines
// of C5).

#include "window/frmKep.h"
#include "writer/Correction.h"
#include "writer/CreateFile.h"

namespace kep::basCreateFile {

bool funCreateCorrectionFile(frmKep& form, const std::string& path) {
  static constexpr writer::CorrectionStatement kForm24Q{&frmKep::sprAnnexure24Q,   &funWriteBatchHeader,
                                                        &funWriteChallanDetail,    &funWriteDeducteeDetail,
                                                        &funWriteDeducteeDetailC5, &frmKep::sprSalary,
                                                        &funWriteSalaryDetail,     &funWriteSalarySections};
  return writer::WriteCorrectionStatement(form, path, kForm24Q);
}

}  // namespace kep::basCreateFile

// The Form 26Q correction statement: the shared correction file on the Form
// 26Q deductee grid and record writers. It has no salary batch.

#include "writer/CreateFile26Q.h"

#include "window/frmKep.h"
#include "writer/Correction.h"

namespace kep::basCreateFile26Q {

bool funCreateCorrectionFile(frmKep& form, const std::string& path) {
  static constexpr writer::CorrectionStatement kForm26Q{
      &frmKep::sprAnnexure26Q,
      &funWriteBatchHeader,
      &funWriteChallanDetail,
      [](frmKep& f, RecordWriter& out, const StatementIndex&, int row, const std::string& type) {
        return funWriteDeducteeDetail(f, out, row, type);
      },
      &funWriteDeducteeDetailC5,
  };
  return writer::WriteCorrectionStatement(form, path, kForm26Q);
}

}  // namespace kep::basCreateFile26Q

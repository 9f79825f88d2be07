// The regular Form 26Q statement: the shared regular file on the Form 26Q
// deductee grid and record writers.

#include "window/frmKep.h"
#include "writer/CreateFile.h"
#include "writer/CreateFile26Q.h"

namespace kep::basCreateFile26Q {

bool funCreateRegularFile(frmKep& form, const std::string& path) {
  static constexpr writer::RegularStatement kForm26Q{
      &frmKep::sprAnnexure26Q, &funWriteChallanDetail,
      [](frmKep& f, RecordWriter& out, const StatementIndex&, int row, const std::string& type) {
        return funWriteDeducteeDetail(f, out, row, type);
      },
      /*salaries=*/false};
  return writer::WriteRegularStatement(form, path, kForm26Q);
}

}  // namespace kep::basCreateFile26Q

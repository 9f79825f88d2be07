// The Form 24Q deductee records: the line of any batch and the PAN-update
// line of the C5 batch, on the shared deductee writer.

#include "window/frmKep.h"
#include "writer/CreateFile.h"
#include "writer/DeducteeFields.h"
#include "writer/Layouts.h"
#include "writer/Records.h"

namespace kep::basCreateFile {

bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                            const std::string& correctionType) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm24Q(), writer::DeducteeDetail24QLayout(),
                               form.sprAnnexure24Q, row, correctionType, &index);
}

bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*panChanged*/) {
  // Both kinds of PAN update ("PAN Update", and "Update" of a real PAN) give
  // the same line.
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm24Q(), writer::DeducteeDetail24QLayout(),
                               form.sprAnnexure24Q, row, "C5", nullptr);
}

}  // namespace kep::basCreateFile

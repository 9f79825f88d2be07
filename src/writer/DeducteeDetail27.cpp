// The Form 27Q deductee records (with the non-resident fields) and the Form
// 27EQ collectee records, on the shared deductee writer.

#include "window/frmKep.h"
#include "writer/CreateFile27EQ.h"
#include "writer/CreateFile27Q.h"
#include "writer/DeducteeFields.h"
#include "writer/LayoutsNonResident.h"

namespace kep {

namespace basCreateFile27Q {

// Writes Form 27Q's deductee record through the shared table-driven writer. It passes
// DeducteeForm27Q (the field-to-column table and rule flags), the Form 27Q layouts and the Form
// 27Q grid. The statement index is unused.
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& /*index*/, int row,
                            const std::string& correctionType) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm27Q(), writer::DeducteeDetail27QLayout(),
                               form.sprAnnexure27Q, row, correctionType, nullptr);
}

// Writes the PAN-update (C5) line of a Form 27Q row. The batch is always passed as "C5", whatever
// correctionType holds, and implicitUpdate is ignored.
bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*implicitUpdate*/) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm27Q(), writer::DeducteeDetail27QLayout(),
                               form.sprAnnexure27Q, row, "C5", nullptr);
}

}  // namespace basCreateFile27Q

namespace basCreateFile27EQ {

// Does the same for Form 27EQ's collectee record, read from the Form 27EQ grid with that form's
// table, rules and layouts.
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& /*index*/, int row,
                            const std::string& correctionType) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm27EQ(), writer::DeducteeDetail27EQLayout(),
                               form.sprAnnexure27EQ, row, correctionType, nullptr);
}

// Writes Form 27EQ's C5 line, again with the batch fixed to "C5".
bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& /*correctionType*/,
                              bool /*implicitUpdate*/) {
  return writer::WriteDeductee(form, gobjOutFile, writer::DeducteeForm27EQ(), writer::DeducteeDetail27EQLayout(),
                               form.sprAnnexure27EQ, row, "C5", nullptr);
}

}  // namespace basCreateFile27EQ

}  // namespace kep

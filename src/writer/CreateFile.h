#pragma once
// Writing the statement file: the dispatcher that picks the writer of the
// form and kind, and the Form 24Q statement writers. Each takes the output
// path as chosen (normally without extension), writes path + ".txt", and
// returns false after showing its messages; a file that is not written whole
// leaves any earlier file of that name as it was.

#include <string>

#include "writer/Records.h"

namespace kep {

class frmKep;

namespace writer {

// A form's regular statement: its deductee grid and record writers. The
// file holds the file header, one batch, each challan row (down to the last
// one the checks did not count as empty) with its deductee rows in grid
// order, and, where the form has them, the salary rows with their sections.
struct RegularStatement {
  forms::Sheet frmKep::*deductees;
  bool (*challan)(frmKep& form, RecordWriter& out, const StatementIndex& index, int row,
                  const std::string& updationFlag, const std::string& deducteeCount, const std::string& batchKind);
  bool (*deductee)(frmKep& form, RecordWriter& out, const StatementIndex& index, int row,
                   const std::string& correctionType);
  bool salaries;  // the form has salary records (their count and gross total in the batch header)
};

bool WriteRegularStatement(frmKep& form, const std::string& path, const RegularStatement& statement);

}  // namespace writer

namespace basCreateFile {

// The writer of cboform's form: regular when txtRevisedRet reads exactly "No",
// correction otherwise. False, with a message, for any other form text.
bool funCreateStatementFile(frmKep& form, const std::string& path);

// The regular Form 24Q statement.
bool funCreateRegularFile(frmKep& form, const std::string& path);
// The Form 24Q correction statement.
bool funCreateCorrectionFile(frmKep& form, const std::string& path);

}  // namespace basCreateFile

}  // namespace kep

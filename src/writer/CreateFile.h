#pragma once
// Writing the statement file: the dispatcher that picks the writer of the
// form and kind, and the Form 24Q statement writers. Each takes the output
// path as chosen (normally without extension), writes path + ".txt", and
// returns false after showing its messages; a file that is not written whole
// leaves any earlier file of that name as it was.

#include <string>

namespace kep {

class frmKep;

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

#pragma once
// The Form 26Q statement writers: the regular and the correction statement,
// and the record writers they share. Each record writer appends one line, adds
// 1 to the line number, and returns false after showing its trap's message;
// the output is then closed.

#include <string>

namespace kep {

class frmKep;

namespace writer {
class RecordWriter;
class StatementIndex;
}  // namespace writer

namespace basCreateFile26Q {

using writer::RecordWriter;
using writer::StatementIndex;

bool funCreateRegularFile(frmKep& form, const std::string& path);
bool funCreateCorrectionFile(frmKep& form, const std::string& path);

// The batch header: full layout for updationFlag "1", reduced for a C2, C3,
// C5 or C9 batch with flag "0" or "". salaryCount is not written.
bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal);

// `index` is read from sprChallan and sprAnnexure26Q. correctionType "R",
// "C2", "C3", "C5" or "C9".
bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& correctionType);

// A row of sprAnnexure26Q; correctionType "R", "C3" or "C9".
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& correctionType);

// The PAN update of a row in the C5 batch; panChanged: an "Update" row whose
// PAN replaced a real PAN as filed.
bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& correctionType,
                              bool panChanged);

}  // namespace basCreateFile26Q

}  // namespace kep

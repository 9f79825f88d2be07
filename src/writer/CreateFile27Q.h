#pragma once
// The Form 27Q statement writers (payments to non-residents) and their record
// writers. Each record writer appends one line, adds 1 to the line number and
// returns false after showing its trap's message; the output is then closed.

#include <string>

#include "writer/Records.h"

namespace kep {

class frmKep;

namespace basCreateFile27Q {

using writer::RecordWriter;
using writer::StatementIndex;

bool funCreateRegularFile(frmKep& form, const std::string& path);
bool funCreateCorrectionFile(frmKep& form, const std::string& path);

// The batch header of a correction batch; the arguments as the common batch
// header takes them (the salary count is never written).
bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal);

// `index` is read from sprChallan and sprAnnexure27Q. batchKind "R", "C2",
// "C3", "C5" or "C9".
bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& batchKind);

// correctionType "R", "C3" or "C9".
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                            const std::string& correctionType);

// A row of the PAN-update batch: marked "PAN Update", or "Update" with a
// changed PAN (implicitUpdate). correctionType "C5".
bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& correctionType,
                              bool implicitUpdate);

}  // namespace basCreateFile27Q

}  // namespace kep

#pragma once
// The record writers of the upload file that every form's writer shares: file
// header and batch header, with the buffers' reset and load. Each record
// writer appends one line to the output, adds 1 to the line number, and
// returns false after showing its trap's message; the output is then closed.

#include <string>

#include "writer/Record.h"
#include "writer/UploadFile.h"

namespace kep {

class frmKep;

namespace basGlobalFunctions {

// "" for exactly "Select", the text unchanged otherwise.
std::string funBlankIfSelect(const std::string& text);

// Empties the batch-header buffers (gstrName and gstrPAN included) and the
// count of trailing empty challan rows; the last deductor type only while the
// Regular option is set.
void prcClearBatchHeaderFields(frmKep& form);
// Loads the batch-header buffers from the particulars page, all but the TAN.
void prcGetBatchHeaderFields(frmKep& form);
// The letter of a deductor category description; "" for any other text.
std::string funGetDeductorCategoryCode(const std::string& description);

}  // namespace basGlobalFunctions

namespace basCreateFile {

using writer::RecordWriter;
using writer::StatementIndex;

// kind "R" (regular) or "C" (correction).
bool funWriteFileHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& kind, int batchCount);

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal);

}  // namespace basCreateFile

}  // namespace kep

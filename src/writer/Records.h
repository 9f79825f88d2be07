#pragma once
// The record writers of the upload file that every form's writer shares: file
// header, batch header, challan detail, the Form 24Q deductee detail, salary
// detail and salary sections, with the challan look-ups. Each record writer appends one line (the sections writer several)
// to the output, adds 1 to the line number per line, and returns false after
// showing its trap's message; the output is then closed.

#include <optional>
#include <span>
#include <string>

#include "writer/BatchHeaderRecord.h"
#include "writer/Record.h"
#include "writer/UploadFile.h"

namespace kep {

class frmKep;

namespace basGlobalFunctions {

// "" for exactly "Select", the text unchanged otherwise.
std::string funBlankIfSelect(const std::string& text);

// Empties what the rest of the program reads of the batch header before
// its particulars are read again: the form number, the financial year, the
// receipt numbers, the last deductor type (only while the Regular option is
// set) and the count of trailing empty challan rows.
void prcClearBatchHeaderFields(frmKep& form);
// The particulars page as the batch header carries it (writer/
// BatchHeaderRecord.h). Leaves in the window's state the form number, the
// financial year, the last deductor type and the receipt numbers read.
writer::Particulars prcGetBatchHeaderFields(frmKep& form);
// The letter of a deductor category description; "" for any other text.
std::string funGetDeductorCategoryCode(const std::string& description);

// Empties the challan buffers and the section last chosen in the challan grid.
void prcClearChallanFields(frmKep& form);
// On the addressed challan row: its serial when `amount` exceeds the row's
// pending amount, "" when it does not; nullopt after a failure, whose message
// ("MSG00001 : ...") it has shown.
std::optional<std::string> funExceededChallanNo(frmKep& form, const std::string& amount, long row);

}  // namespace basGlobalFunctions

namespace writer {

struct DeducteeForm;

// The deductee record writer of every form: adds 1 to the line number and
// writes the line that BuildDeductee (writer/DeducteeRecord.h) builds from
// row `row` of `grid` for `batch`, with the form's layout; a batch C5 writes
// the PAN-update line.
// `index` finds the row's challan where the record carries its date of
// deposit. False after showing the trap's message; the output is then closed.
bool WriteDeductee(frmKep& form, RecordWriter& out, const DeducteeForm& table,
                   std::span<const FieldRule<3>> layout, forms::Sheet& grid, int row, const std::string& batch,
                   const StatementIndex* index);

// The batch header of any form by its rules: clears and reads the
// particulars (basGlobalFunctions above), counts the line and the batch, and
// writes the line that BuildBatchHeader builds; a regular batch leaves the
// earlier receipt number as the previous one, a reduced line no last
// deductor type. The arguments as basCreateFile::funWriteBatchHeader takes
// them.
bool WriteBatchHeader(frmKep& form, RecordWriter& out, const BatchHeaderRules& rules, const std::string& challanCount,
                      const std::string& updationFlag, const std::string& correctionType,
                      const std::string& salaryCount, const std::string& grossTotal, const std::string& depositTotal);

// What the challan record reads of a form: its deductee grid, where that grid
// keeps the amounts as filed, the form's challan layouts, and whether empty
// deductee amounts read as 0 where a sum allows it (TDS, surcharge and cess of
// a counted row; the surcharge of an added row; every amount of an updated
// row) instead of failing the write.
struct ChallanForm {
  forms::Sheet frmKep::*deductees;
  int hiddenDeposited;
  int hiddenTds;
  int hiddenSurcharge;
  int hiddenCess;
  std::span<const FieldRule<4>> layout;
  bool zeroLed;
};

// The challan record of `row` for the form described; batchKind "R", "C2",
// "C3", "C5" or "C9". The deductee rows come from `index`, read from
// sprChallan and the form's deductee grid.
bool WriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index,
                        const ChallanForm& challanForm, int row, const std::string& updationFlag,
                        const std::string& deducteeCount, const std::string& batchKind);

}  // namespace writer

namespace basCreateFile {

using writer::RecordWriter;
using writer::StatementIndex;

// kind "R" (regular) or "C" (correction).
bool funWriteFileHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& kind, int batchCount);

bool funWriteBatchHeader(frmKep& form, RecordWriter& gobjOutFile, const std::string& challanCount,
                         const std::string& updationFlag, const std::string& correctionType,
                         const std::string& salaryCount, const std::string& grossTotal,
                         const std::string& depositTotal);

// `index` is read from the form's sprChallan and sprAnnexure24Q.
// batchKind "R", "C2", "C3", "C5" or "C9".
bool funWriteChallanDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                           const std::string& updationFlag, const std::string& deducteeCount,
                           const std::string& batchKind);

// correctionType "R", "C3" or "C9".
bool funWriteDeducteeDetail(frmKep& form, RecordWriter& gobjOutFile, const StatementIndex& index, int row,
                            const std::string& correctionType);

bool funWriteSalaryDetail(frmKep& form, RecordWriter& gobjOutFile, int row);
bool funWriteSalarySections(frmKep& form, RecordWriter& gobjOutFile, int row);

// The deductee line of the PAN-update batch C5: serials, the new PAN and the
// totals as filed. `panChanged` is true for an "Update" row whose PAN changed
// from one real PAN to another, false for a "PAN Update" row: both give the
// same line.
bool funWriteDeducteeDetailC5(frmKep& form, RecordWriter& gobjOutFile, int row, const std::string& correctionType,
                              bool panChanged);

}  // namespace basCreateFile

}  // namespace kep

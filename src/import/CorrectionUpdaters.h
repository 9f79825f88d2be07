#pragma once
// The updaters the correction-batch handlers apply their lines through: the
// particulars from a batch header, challan rows from challan lines, deductee
// rows from deductee lines, salary rows and their section amounts from salary
// lines. Each takes one record line as read from the file.
//
// The parser has refused every line an updater could not apply, with the
// messages kept here, before the import began. No failure passes as success
// all the same: an updater that cannot apply its line shows one message
// (naming the line and, where there is one, the field) and gives False; the
// handler then ends its batch and the import stops.

#include <string_view>

#include "import/ImportFile.h"
#include "import/RowIndex.h"
#include "model/Headings.h"

namespace kep {
class frmKep;
}

namespace kep::basGlobalFunctions {

// The particulars (return, deductor, person responsible) from a batch header.
bool funImportBatchHeader(frmKep& form, const import::RecordLine& line);

// A challan line written over the challan row whose serial (column 1) equals
// the line's field 4.
bool funImportChallanDetail(frmKep& form, const import::RecordLine& line);
// A challan line appended as a new challan row marked "Update".
bool funImportChallanUpdate(frmKep& form, const import::RecordLine& line);

// A deductee line of a batch of form `kind`, written over that form's
// deductee row that holds challan serial `challanSerial` (column 1) and
// deductee serial `deducteeSerial` (column 11), the last such row. `rows`
// is the batch's index of that grid (import::DeducteeRowIndex); the row
// is filed under the serials the line gives it.
bool funUpdateDeductee24Q(frmKep& form, model::FormKind kind, const import::RecordLine& line,
                          std::string_view challanSerial, std::string_view deducteeSerial,
                          import::RowIndex& rows);
// A deductee line of a batch of form `kind`, appended to that form's grid.
// The hidden Next first makes the challan serials column 1's list and shows
// Annexure I. `listShown`: the batch has pressed it since it last wrote a
// challan row; while Annexure I still shows, a press would then change
// nothing, and it is left out.
bool funImportDeducteeUpdate(frmKep& form, model::FormKind kind, const import::RecordLine& line,
                             bool listShown = false);

// A salary-detail line appended as a new salary row.
bool funImportSalaryDetail(frmKep& form, const import::RecordLine& line);
// A section-16 or Chapter VI-A line written into the salary row of its
// salary record.
bool funImportSalarySection(frmKep& form, const import::RecordLine& line);

}  // namespace kep::basGlobalFunctions

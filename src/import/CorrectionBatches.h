#pragma once
// The handlers of the correction batches of an imported file (C1 deductor
// details, C2 challans, C3 deductees, C4 salaries, C5 PANs, C9 added
// challans). Each is given its batch header and reads the batch's lines from
// `stream`: the lines the parser found the batch to hold, checked against
// the statement, so that a batch applies whole.

#include <string>

#include "import/ImportFile.h"

namespace kep {
class frmKep;
}

namespace kep::basForm24Q {

bool funImportBatchC1(frmKep& form, import::ImportStream& stream, const import::RecordLine& header);
bool funImportBatchC2(frmKep& form, import::ImportStream& stream, const import::RecordLine& header);
bool funImportBatchC3(frmKep& form, import::ImportStream& stream, const import::RecordLine& header);
bool funImportBatchC4(frmKep& form, import::ImportStream& stream, const import::RecordLine& header);
bool funImportBatchC5(frmKep& form, import::ImportStream& stream, const import::RecordLine& header);
bool funImportBatchC9(frmKep& form, import::ImportStream& stream, const import::RecordLine& header);

}  // namespace kep::basForm24Q

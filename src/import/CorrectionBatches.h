#pragma once
// The handlers of the correction batches of an imported file (C1 deductor
// details, C2 challans, C3 deductees, C4 salaries, C5 PANs, C9 added
// challans). The dispatcher calls them with the batch header (its outer
// blanks removed); each reads its batch's lines from `stream`, just behind
// the header, and returns with the stream after them. False after its own
// message.

#include <string>

#include "import/ImportFile.h"

namespace kep {
class frmKep;
}

namespace kep::basForm24Q {

bool funImportBatchC1(frmKep& form, import::ImportStream& stream, const std::string& line);
bool funImportBatchC2(frmKep& form, import::ImportStream& stream, const std::string& line);
bool funImportBatchC3(frmKep& form, import::ImportStream& stream, const std::string& line);
bool funImportBatchC4(frmKep& form, import::ImportStream& stream, const std::string& line);
bool funImportBatchC5(frmKep& form, import::ImportStream& stream, const std::string& line);
bool funImportBatchC9(frmKep& form, import::ImportStream& stream, const std::string& line);

}  // namespace kep::basForm24Q

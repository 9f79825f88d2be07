// The correction batches are not applied yet: a file that carries one is
// refused with a message rather than imported without it.

#include "import/CorrectionBatches.h"

#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basForm24Q {

namespace {

bool NotYetApplied(frmKep& form, const char* kind) {
  ShowMessage(form, std::string("The file holds a correction batch (") + kind +
                        ") that this version cannot import yet. Nothing was imported.",
              forms::MsgIcon::Critical);
  return false;
}

}  // namespace

bool funImportBatchC1(frmKep& form, import::ImportStream&, const std::string&) { return NotYetApplied(form, "C1"); }
bool funImportBatchC2(frmKep& form, import::ImportStream&, const std::string&) { return NotYetApplied(form, "C2"); }
bool funImportBatchC3(frmKep& form, import::ImportStream&, const std::string&) { return NotYetApplied(form, "C3"); }
bool funImportBatchC4(frmKep& form, import::ImportStream&, const std::string&) { return NotYetApplied(form, "C4"); }
bool funImportBatchC5(frmKep& form, import::ImportStream&, const std::string&) { return NotYetApplied(form, "C5"); }
bool funImportBatchC9(frmKep& form, import::ImportStream&, const std::string&) { return NotYetApplied(form, "C9"); }

}  // namespace kep::basForm24Q

// The salary rows from the lines of a correction batch.
// Not applied yet: each says so and gives False, so the import stops.

#include "import/CorrectionUpdaters.h"

#include "window/ErrorTrap.h"
#include "window/frmKep.h"

namespace kep::basGlobalFunctions {

namespace {
bool NotYet(frmKep& form, const import::RecordLine& line) {
  ShowMessage(form,
              "Line " + std::to_string(line.LineNo()) +
                  " belongs to a correction batch this version cannot import yet. Nothing was imported.",
              forms::MsgIcon::Critical);
  return false;
}
}  // namespace

bool funImportSalaryDetail(frmKep& form, const import::RecordLine& line) { return NotYet(form, line); }
bool funImportSalarySection(frmKep& form, const import::RecordLine& line) { return NotYet(form, line); }

}  // namespace kep::basGlobalFunctions

#include "writer/CreateFile27EQ.h"

#include "window/frmKep.h"

namespace kep::basCreateFile27EQ {

namespace {

bool NotYetWritten(frmKep& form, const char* kind) {
  form.desktop().MsgBox(std::string("Form 27EQ ") + kind + " statement files cannot be written yet.",
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return false;
}

}  // namespace

bool funCreateRegularFile(frmKep& form, const std::string& /*path*/) { return NotYetWritten(form, "regular"); }

bool funCreateCorrectionFile(frmKep& form, const std::string& /*path*/) { return NotYetWritten(form, "correction"); }

}  // namespace kep::basCreateFile27EQ

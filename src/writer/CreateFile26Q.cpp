#include "writer/CreateFile26Q.h"

#include "window/frmKep.h"

namespace kep::basCreateFile26Q {

namespace {

bool NotYetWritten(frmKep& form, const char* kind) {
  form.desktop().MsgBox(std::string("Form 26Q ") + kind + " statement files cannot be written yet.",
                        forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
  return false;
}

}  // namespace

bool funCreateRegularFile(frmKep& form, const std::string& /*path*/) { return NotYetWritten(form, "regular"); }

bool funCreateCorrectionFile(frmKep& form, const std::string& /*path*/) { return NotYetWritten(form, "correction"); }

}  // namespace kep::basCreateFile26Q

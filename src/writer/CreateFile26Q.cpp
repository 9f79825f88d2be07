#include "writer/CreateFile26Q.h"

#include "window/frmKep.h"

namespace kep::basCreateFile26Q {

bool funCreateCorrectionFile(frmKep& form, const std::string& /*path*/) {
  form.desktop().MsgBox("Form 26Q correction statement files cannot be written yet.", forms::MsgButtons::OkOnly,
                        forms::MsgIcon::Critical, kTitle);
  return false;
}

}  // namespace kep::basCreateFile26Q

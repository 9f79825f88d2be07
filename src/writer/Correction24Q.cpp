#include "window/frmKep.h"
#include "writer/CreateFile.h"

namespace kep::basCreateFile {

bool funCreateCorrectionFile(frmKep& form, const std::string& /*path*/) {
  form.desktop().MsgBox("Form 24Q correction statement files cannot be written yet.", forms::MsgButtons::OkOnly,
                        forms::MsgIcon::Critical, kTitle);
  return false;
}

}  // namespace kep::basCreateFile

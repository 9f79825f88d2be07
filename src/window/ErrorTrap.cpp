/*
 * Turns an exception into one critical, OK-only message. ErrorNumber and ErrorDescription supply
 * the number and text, TrapMessage joins them behind a prefix, and the Show functions hand the
 * request to the form's desktop. Notice and ShowMessages build and show plain notices titled
 * kTitle.
 */
#include "window/ErrorTrap.h"

#include <new>

#include "window/frmKep.h"
#include "forms/RuntimeError.h"

namespace kep {

long ErrorNumber(const std::exception& e) {
  if (auto* r = dynamic_cast<const forms::RuntimeError*>(&e)) return r->Number();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;  // out of memory
  return 51;                                              // internal error
}

std::string ErrorDescription(const std::exception& e) {
  // bad_alloc's own what() text is replaced by a fixed description.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of memory";
  return e.what();
}

forms::MessageRequest TrapMessage(const std::exception& e, const std::string& prefix, const std::string& title) {
  // For example, an out-of-memory error gives "MSG00000 : 7 : Out of memory".
  return {prefix + std::to_string(ErrorNumber(e)) + " : " + ErrorDescription(e), forms::MsgButtons::OkOnly,
          forms::MsgIcon::Critical, title};
}

void ShowTrap(frmKep& form, const std::exception& e, const std::string& prefix, const std::string& title) {
  form.desktop().MsgBox(TrapMessage(e, prefix, title));
}

void ShowBareTrap(frmKep& form, const std::exception& e, const std::string& title) {
  // The pointer is reset before the box opens, so the message does not appear under an hourglass.
  form.desktop().SetMousePointer(forms::MousePointer::Default);
  form.desktop().MsgBox(std::to_string(ErrorNumber(e)) + ":" + ErrorDescription(e), forms::MsgButtons::OkOnly,
                        forms::MsgIcon::Critical, title);
}

forms::MessageRequest Notice(const std::string& text, forms::MsgIcon icon) {
  return {text, forms::MsgButtons::OkOnly, icon, kTitle};
}

void ShowMessage(frmKep& form, const std::string& text, forms::MsgIcon icon) {
  form.desktop().MsgBox(Notice(text, icon));
}

void ShowMessages(frmKep& form, const Messages& messages) {
  // Each box is shown in turn, and the next one waits until the current one is closed.
  for (const forms::MessageRequest& m : messages) form.desktop().MsgBox(m);
}

}  // namespace kep

/*
 * Fills a FileDialogRequest from the dialog's properties, shows it through the desktop and keeps
 * the chosen name; a cancel throws 32755 only when CancelError is set.
 */
#include "forms/CommonDialog.h"

#include "forms/RuntimeError.h"

namespace forms {

void CommonDialog::Show(FileDialogRequest::Kind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.flags = Flags;
  request.filter = Filter;
  request.filterIndex = FilterIndex;
  request.fileName = FileName;
  request.title = DialogTitle;
  request.folder = InitDir;
  if (desktop_.ShowFileDialog(request)) {
    FileName = request.fileName;
  } else if (CancelError) {
    throw RuntimeError(32755, "Cancel was selected.");
  }
}

}  // namespace forms

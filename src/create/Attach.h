#pragma once
// The handlers this folder connects to the main window's controls; the
// window is composed in app/KepWindow.cpp.

namespace kep {
class frmKep;
}

namespace kep::create {
// Create File: the checks, the "Select Path" dialog, the statement file and
// the validation tool.
void AttachCreateFile(frmKep& form);
}  // namespace kep::create

#pragma once
// The handlers this folder connects to the main window's controls; the
// window is composed in app/KepWindow.cpp.

namespace kep {
class frmKep;
}

namespace kep::model {
// The form-number list and the per-form layouts.
void AttachFormSelection(frmKep& form);
// The financial-year and quarter lists.
void AttachYearRules(frmKep& form);
}  // namespace kep::model

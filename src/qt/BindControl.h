#pragma once
// A widget of the right kind for any control, bound to it: used where a window
// is laid out from its control list (a dialog with no layout of its own).

#include "forms/Controls.h"

class QWidget;

namespace kepqt {

// Returns the new widget (a child of `parent`), or nullptr for a control with
// no widget (a timer, which gets a QTimer child of `parent` instead).
QWidget* BindControl(forms::Control& control, QWidget* parent, int bindingOptions = 0);

}  // namespace kepqt

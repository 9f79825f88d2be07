#pragma once
// The stand-in dialog for a form that has no Qt dialog of its own: its
// controls, bound, one under the other.

#include <QDialog>
#include <memory>

#include "forms/Form.h"

namespace kepqt {

std::unique_ptr<QDialog> MakeFormDialog(forms::Form& form, QWidget* parent);

// Closes `dialog` as soon as the form is hidden or unloaded from code (a
// handler of one of its controls).
void WatchFormVisible(QDialog& dialog, const forms::Form& form);

}  // namespace kepqt

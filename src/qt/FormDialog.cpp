/*
 * Builds a plain dialog for a form, stacking under one another the widgets that BindControl
 * returns for its controls, and watches the form so the dialog closes once the form is no longer
 * visible.
 */
#include "qt/FormDialog.h"

#include <QTimer>
#include <QVBoxLayout>

#include "qt/BindControl.h"
#include "qt/QtText.h"

namespace kepqt {

std::unique_ptr<QDialog> MakeFormDialog(forms::Form& form, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(form.Caption().empty() ? QStringLiteral("Kep") : ToQ(form.Caption()));
  dialog->setObjectName(ToQ(form.Name()));
  auto* layout = new QVBoxLayout(dialog.get());
  for (forms::Control* control : form.Controls()) {
    if (QWidget* w = BindControl(*control, dialog.get())) {
      w->setObjectName(ToQ(control->Name()));
      layout->addWidget(w);
    }
  }
  layout->addStretch();
  return dialog;
}

void WatchFormVisible(QDialog& dialog, const forms::Form& form) {
  auto* timer = new QTimer(&dialog);
  // The lambda holds the form by reference, so the form must outlive the dialog; the timer is the
  // dialog's child and stops with it.
  QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, &form] {
    if (!form.Visible() && dialog.isVisible()) dialog.accept();
  });
  timer->start(50);
}

}  // namespace kepqt

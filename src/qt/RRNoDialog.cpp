/*
 * Builds the on-screen dialog of a frmRRNo form and registers that builder with the desktop. Each
 * widget is bound to its form control through Bound, so the form's own rules drive text, captions
 * and clicks. This code only sets widths, grid places, focus and where the window opens, in a
 * two-by-two grid of fixed size.
 */
#include "qt/RRNoDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/frmRRNo.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"
#include "qt/KeyFilter.h"
#include "qt/QtDesktop.h"

namespace kepqt {

std::unique_ptr<QDialog> MakeRRNoDialog(kep::frmRRNo& form, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setObjectName(ToQ(form.Name()));
  dialog->setWindowTitle(ToQ(form.Caption()));
  dialog->setModal(true);

  auto* layout = new QGridLayout(dialog.get());
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setHorizontalSpacing(12);
  layout->setVerticalSpacing(14);
  // The dialog takes exactly the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* label = Bound<QLabel, LabelBinding>(form.Label1, dialog.get());
  label->setWordWrap(true);
  // With word wrap on, a fixed width of 44 average characters makes a long label run down several
  // lines instead of widening the dialog.
  label->setFixedWidth(label->fontMetrics().averageCharWidth() * 44);
  layout->addWidget(label, 0, 0);

  auto* edit = Bound<KeyLineEdit, TextBoxBinding>(form.txtRRNo, dialog.get());
  edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * 20);
  layout->addWidget(edit, 0, 1, Qt::AlignTop);

  auto* more = Bound<QPushButton, CommandButtonBinding>(form.cmdContinueImport, dialog.get());
  more->setAutoDefault(false);
  layout->addWidget(more, 1, 0, Qt::AlignRight);
  auto* prepare = Bound<QPushButton, CommandButtonBinding>(form.cm, dialog.get());
  // Enter in the box reaches the button through the form's key filter only.
  prepare->setAutoDefault(false);
  layout->addWidget(prepare, 1, 1);

  // The size has to be final before centring, or the frame used to find the centre would still
  // have the default size.
  dialog->adjustSize();
  if (parent) {
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(parent->frameGeometry().center());
    dialog->move(frame.topLeft());
  }
  edit->setFocus();
  return dialog;
}

void RegisterRRNoDialog() {
  RegisterDialog("frmRRNo", [](forms::Form& form) -> std::unique_ptr<QDialog> {
    // A form registered under this name but of another class gives a null dialog.
    auto* dialog = dynamic_cast<kep::frmRRNo*>(&form);
    return dialog ? MakeRRNoDialog(*dialog, QApplication::activeWindow()) : nullptr;
  });
}

}  // namespace kepqt

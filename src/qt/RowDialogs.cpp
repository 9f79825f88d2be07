/*
 * Builds the Add Rows and Delete Row dialogs from one builder, since both forms hold a label, a
 * text box and two buttons under different member names. MakeRowDialog binds each widget to its
 * form control and stacks the caption, the box and the button row in a fixed-size column. It then
 * centres the result on the screen. The two public makers only pick the members, and
 * RegisterRowDialogs ties each maker to its form's name.
 */
#include "qt/RowDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "window/frmDialog.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"
#include "qt/KeyFilter.h"
#include "qt/QtDesktop.h"

namespace kepqt {

namespace {

std::unique_ptr<QDialog> MakeRowDialog(forms::Form& form, forms::Label& label, forms::TextBox& box,
                                       forms::CommandButton& ok, forms::CommandButton& cancel, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setObjectName(ToQ(form.Name()));
  dialog->setWindowTitle(ToQ(form.Caption()));
  dialog->setModal(true);

  auto* layout = new QVBoxLayout(dialog.get());
  layout->setContentsMargins(20, 16, 20, 14);
  layout->setSpacing(12);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* caption = Bound<QLabel, LabelBinding>(label, dialog.get());
  QFont bold(QStringLiteral("Arial"));
  bold.setPointSizeF(9.75);
  bold.setBold(true);
  caption->setFont(bold);
  layout->addWidget(caption);

  auto* edit = Bound<KeyLineEdit, TextBoxBinding>(box, dialog.get());
  edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * 12);
  // Twelve average characters wide, centred under the caption rather than stretched across the
  // dialog.
  layout->addWidget(edit, 0, Qt::AlignHCenter);

  auto* buttons = new QHBoxLayout;
  // Stretches on both sides keep OK and Cancel together in the middle of the row.
  buttons->addStretch();
  for (forms::CommandButton* b : {&ok, &cancel}) {
    auto* button = Bound<QPushButton, CommandButtonBinding>(*b, dialog.get());
    // Enter in the box reaches OK through the form's key filter only.
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);

  dialog->adjustSize();
  // The dialog is centred on the primary screen's free area, not on the parent; with no primary
  // screen it keeps the place Qt gives it. adjustSize above makes the frame size final first.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
  }
  edit->setFocus();
  return dialog;
}

}  // namespace

std::unique_ptr<QDialog> MakeAddRowsDialog(kep::frmDialog& form, QWidget* parent) {
  return MakeRowDialog(form, form.Label1, form.txtRows, form.OKButton, form.CancelButton, parent);
}

std::unique_ptr<QDialog> MakeDeleteRowDialog(kep::frmDialogDel& form, QWidget* parent) {
  return MakeRowDialog(form, form.Label1, form.txtRows, form.cmdOk, form.cmdCancel, parent);
}

void RegisterRowDialogs() {
  RegisterDialog("frmDialog", [](forms::Form& form) -> std::unique_ptr<QDialog> {
    // A null result when the form registered under this name is not of the expected class.
    auto* dialog = dynamic_cast<kep::frmDialog*>(&form);
    return dialog ? MakeAddRowsDialog(*dialog, QApplication::activeWindow()) : nullptr;
  });
  RegisterDialog("frmDialogDel", [](forms::Form& form) -> std::unique_ptr<QDialog> {
    auto* dialog = dynamic_cast<kep::frmDialogDel*>(&form);
    return dialog ? MakeDeleteRowDialog(*dialog, QApplication::activeWindow()) : nullptr;
  });
}

}  // namespace kepqt

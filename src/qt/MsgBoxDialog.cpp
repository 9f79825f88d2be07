/*
 * Builds the modal message dialog for a frmMsgBox: a label bound to its message over a bound
 * default OK button, sized to its contents and centred on the primary screen. RegisterMsgBoxDialog
 * gives the desktop a factory that builds it, parented to the active window.
 */
#include "qt/MsgBoxDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "window/frmMsgBox.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"
#include "qt/QtDesktop.h"

namespace kepqt {

std::unique_ptr<QDialog> MakeMsgBoxDialog(kep::frmMsgBox& box, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setObjectName(ToQ(box.Name()));
  dialog->setWindowTitle(ToQ(box.Caption()));
  dialog->setModal(true);

  auto* layout = new QVBoxLayout(dialog.get());
  layout->setContentsMargins(24, 18, 24, 14);
  layout->setSpacing(14);
  // SetFixedSize keeps the dialog exactly at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* message = Bound<QLabel, LabelBinding>(box.lblMessage, dialog.get());
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  const QFontMetrics fm(message->font());
  // Wrapped lines stay about 60 average characters wide, and the minimum height leaves room for
  // two lines even when the message is a single line.
  message->setFixedWidth(fm.averageCharWidth() * 60);
  message->setMinimumHeight(2 * fm.lineSpacing());
  layout->addWidget(message);

  auto* ok = Bound<QPushButton, CommandButtonBinding>(box.OKButton, dialog.get());
  ok->setDefault(true);
  ok->setMinimumWidth(90);
  layout->addWidget(ok, 0, Qt::AlignHCenter);

  // Centred on the screen rather than on the window behind it.
  dialog->adjustSize();
  // adjustSize runs first so that frameGeometry already has the final size to centre.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
  }
  return dialog;
}

void RegisterMsgBoxDialog() {
  RegisterDialog("frmMsgBox", [](forms::Form& form) -> std::unique_ptr<QDialog> {
    auto* box = dynamic_cast<kep::frmMsgBox*>(&form);
    // A form of any other type gets no dialog.
    if (!box) return nullptr;
    return MakeMsgBoxDialog(*box, QApplication::activeWindow());
  });
}

}  // namespace kepqt

/*
 * Builds the Select Path dialog for frmSelectFile with absolute placement instead of a layout.
 * Each control sits at a fixed twip rectangle, which PlaceWidget turns into pixels and scales up
 * with the font. The frame covers the dialog from its corner and holds every label, box and
 * button, so child places measured from the frame match the design's. The children get a plain
 * font, and the dialog is fixed at the design's size and centred on the parent's window.
 */
#include "qt/SelectFileDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "create/frmSelectFile.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"
#include "qt/KeyFilter.h"
#include "qt/QtDesktop.h"

namespace kepqt {

namespace {

// Places in twips (left, top, width, height), as the form was designed.
struct Place {
  int left, top, width, height;
};
constexpr Place kDialog{0, 0, 8130, 4020};
constexpr Place kFrame{0, 0, 8055, 3975};
constexpr Place kWexLabel{240, 720, 2775, 495};
constexpr Place kWexBox{3240, 720, 3255, 375};
constexpr Place kWexBrowse{6720, 720, 1215, 375};
constexpr Place kConsLabel{240, 1680, 3015, 735};
constexpr Place kConsBox{3240, 1680, 3255, 405};
constexpr Place kConsBrowse{6720, 1680, 1215, 375};
constexpr Place kUploadLabel{240, 2640, 2655, 615};
constexpr Place kUploadBox{3240, 2640, 3255, 405};
constexpr Place kUploadBrowse{6720, 2640, 1215, 375};
constexpr Place kValidate{2640, 3360, 1335, 495};
constexpr Place kExit{4800, 3360, 1335, 495};

// The design's font was 13 pixels high; a larger one scales every place.
double ScaleFor(const QWidget& w) { return std::max(1.0, w.fontMetrics().height() / 13.0); }

void PlaceWidget(QWidget* w, const Place& p, double scale) {
  // Rounds to the nearest pixel: at scale 2, a left of 240 twips becomes 480 divided by
  // kTwipsPerPixel, plus one half, truncated.
  const auto px = [scale](int twips) { return static_cast<int>(twips * scale / FrameBinding::kTwipsPerPixel + 0.5); };
  w->setGeometry(px(p.left), px(p.top), px(p.width), px(p.height));
}

}  // namespace

std::unique_ptr<QDialog> MakeSelectFileDialog(kep::frmSelectFile& form, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setObjectName(ToQ(form.Name()));
  dialog->setWindowTitle(ToQ(form.Caption()));
  dialog->setModal(true);
  // Taken from the dialog's font before any child exists. A 26-pixel font gives 2.0, while a
  // 10-pixel one still gives 1.0, so places never shrink.
  const double scale = ScaleFor(*dialog);

  // NoPosition keeps the binding from setting the frame's geometry; PlaceWidget below places it.
  auto* frame = Bound<QGroupBox, FrameBinding>(form.ss, dialog.get(), ControlBinding::NoPosition);
  QFont bold = frame->font();
  bold.setPointSizeF(9.75);
  bold.setBold(true);
  frame->setFont(bold);
  PlaceWidget(frame, kFrame, scale);

  // The frame's bold font is its caption's alone.
  QFont plain = dialog->font();
  plain.setBold(false);
  plain.setPointSizeF(plain.pointSizeF());
  const auto label = [&](forms::Label& l, const Place& p) {
    auto* w = Bound<QLabel, LabelBinding>(l, frame);
    w->setWordWrap(true);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w->setFont(plain);
    PlaceWidget(w, p, scale);
  };
  const auto box = [&](forms::TextBox& b, const Place& p) {
    auto* w = Bound<KeyLineEdit, TextBoxBinding>(b, frame);
    w->setFont(plain);
    PlaceWidget(w, p, scale);
  };
  const auto button = [&](forms::CommandButton& b, const Place& p, QWidget* parentWidget) {
    auto* w = Bound<QPushButton, CommandButtonBinding>(b, parentWidget);
    // No button here is an auto-default, so Enter presses none of them through Qt's default-button
    // handling.
    w->setAutoDefault(false);
    w->setFont(plain);
    PlaceWidget(w, p, scale);
  };
  label(form.Label2, kWexLabel);
  box(form.txtSelectWex, kWexBox);
  button(form.cmdSelectWex, kWexBrowse, frame);
  label(form.Label3, kConsLabel);
  box(form.txtConsoFile, kConsBox);
  button(form.cmdConsoFile, kConsBrowse, frame);
  label(form.Label1, kUploadLabel);
  box(form.txtUploadPath, kUploadBox);
  button(form.btnCreateFilePath, kUploadBrowse, frame);
  button(form.cmdValidate, kValidate, frame);
  button(form.cmdExit, kExit, frame);

  // With no layout to size it, the dialog is fixed at the design's size. The size is converted
  // like the places but truncated rather than rounded.
  QSize size(static_cast<int>(kDialog.width * scale / FrameBinding::kTwipsPerPixel),
             static_cast<int>(kDialog.height * scale / FrameBinding::kTwipsPerPixel));
  dialog->setFixedSize(size);
  if (parent) {
    QRect frameRect = dialog->frameGeometry();
    // Centred on the parent's top-level window, so a parent that is a child widget still centres
    // the dialog on the whole window.
    frameRect.moveCenter(parent->window()->frameGeometry().center());
    dialog->move(frameRect.topLeft());
  }
  return dialog;
}

void RegisterSelectFileDialog() {
  RegisterDialog("frmSelectFile", [](forms::Form& form) -> std::unique_ptr<QDialog> {
    auto* dialog = dynamic_cast<kep::frmSelectFile*>(&form);
    return dialog ? MakeSelectFileDialog(*dialog, QApplication::activeWindow()) : nullptr;
  });
}

}  // namespace kepqt

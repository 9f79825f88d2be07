#include "qt/StartScreen.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "window/frmKep.h"
#include "qt/BindControl.h"
#include "qt/Bindings.h"
#include "qt/Bound.h"

namespace kepqt {

namespace {

// The scrolling message shows this many characters at a time: its text starts
// with as many blanks, so the message comes in from the right edge.
constexpr int kFlashColumns = 80;

// An option's caption is a label of its own beside it; clicking the label
// chooses the option as clicking the button does.
class ClickChoosesOption : public QObject {
 public:
  ClickChoosesOption(QLabel* label, QRadioButton* option) : QObject(label), option_(option) {
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && option_->isEnabled()) option_->click();
    return QObject::eventFilter(watched, event);
  }

 private:
  QRadioButton* option_;
};

QWidget* OptionWithLabel(forms::OptionButton& option, forms::Label& caption, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  auto* radio = Bound<QRadioButton, OptionButtonBinding>(option, box);
  auto* label = Bound<QLabel, LabelBinding>(caption, box);
  new ClickChoosesOption(label, radio);
  row->addWidget(radio);
  row->addWidget(label);
  return box;
}

QHBoxLayout* CentredRow(QBoxLayout* parent) {
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  parent->addLayout(row);
  row->addStretch();
  return row;
}

}  // namespace

QWidget* BuildStartScreen(kep::frmKep& form) {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  outer->addStretch(1);

  auto* frame = Bound<QGroupBox, FrameBinding>(form.Frame6, page);
  frame->setMaximumWidth(820);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(28, 22, 28, 22);
  column->setSpacing(16);

  auto* title = Bound<QLabel, LabelBinding>(form.Label26, frame);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.45);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);

  auto* kind = Bound<QLabel, LabelBinding>(form.Label27, frame);
  QFont kindFont = kind->font();
  kindFont.setBold(true);
  kind->setFont(kindFont);
  kind->setAlignment(Qt::AlignCenter);
  column->addWidget(kind);

  QHBoxLayout* formRow = CentredRow(column);
  formRow->addWidget(Bound<QLabel, LabelBinding>(form.lblform, frame));
  auto* forms = Bound<QComboBox, ComboBoxBinding>(form.cboform, frame);
  forms->setMinimumWidth(140);
  formRow->addWidget(forms);
  formRow->addStretch();

  // Fixed-pitch so that the message moves by one even step on every tick; the
  // label clips the text to its width instead of growing with it.
  auto* flash = Bound<QLabel, LabelBinding>(form.lblFlashMsg, frame);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setBold(true);
  flash->setFont(mono);
  // A fixed size in both directions keeps each new text from asking the
  // frame and the tabs for a new layout (which repaints the whole tab): a
  // step repaints the message's own place alone.
  flash->setFixedSize(QFontMetrics(mono).horizontalAdvance(QLatin1Char(' ')) * kFlashColumns + 4,
                      flash->sizeHint().height());
  column->addWidget(flash, 0, Qt::AlignHCenter);
  BindControl(form.Timer1, frame);  // a QTimer, not a widget

  QHBoxLayout* options = CentredRow(column);
  options->setSpacing(48);
  options->addWidget(OptionWithLabel(form.OptionRegular, form.Label22, frame));
  options->addWidget(OptionWithLabel(form.OptionCorrection, form.Label5, frame));
  options->addStretch();

  QHBoxLayout* buttons = CentredRow(column);
  for (forms::CommandButton* b : {&form.cmdok, &form.cmdImpCons, &form.cmdOpentab}) {
    auto* button = Bound<QPushButton, CommandButtonBinding>(*b, frame);
    button->setMinimumWidth(180);
    button->setMinimumHeight(30);
    buttons->addWidget(button);
  }
  buttons->addStretch();

  outer->addWidget(frame, 0, Qt::AlignHCenter);
  outer->addStretch(2);
  return page;
}

}  // namespace kepqt

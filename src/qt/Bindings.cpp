#include "qt/Bindings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "qt/KeyFilter.h"
#include "qt/QtColour.h"
#include "qt/QtText.h"

namespace kepqt {

// ---- TextBox ----------------------------------------------------------------

TextBoxBinding::TextBoxBinding(KeyLineEdit* edit, forms::TextBox& box, int options)
    : ControlBinding(edit, box, options), edit_(edit), box_(box) {
  edit_->SetKeyPress(&box_.KeyPress);
  connect(edit_, &QLineEdit::textEdited, this, &TextBoxBinding::UserChangedText);
  connect(edit_, &KeyLineEdit::replacedKeyTyped, this, &TextBoxBinding::UserChangedText);
  Start();
}

void TextBoxBinding::UserChangedText() { box_.SetText(FromQ(edit_->text())); }

void TextBoxBinding::Refresh() {
  // Setting the length sets the text again, which forgets what Ctrl+Z would
  // undo: only a new length is set.
  const int maxLength = box_.MaxLength() > 0 ? box_.MaxLength() : 32767;
  if (edit_->maxLength() != maxLength) edit_->setMaxLength(maxLength);
  const QString text = ToQ(box_.Text());
  if (edit_->text() != text) {
    // A handler that reshapes what the user is typing keeps the cursor in place.
    const int cursor = edit_->cursorPosition();
    edit_->setText(text);
    if (edit_->hasFocus()) edit_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
  }
}

namespace {

// A locked box takes the focus from a click (its text can be selected and
// copied) or from code, but the Tab key passes it by.
void TabPassesLocked(QWidget* w, bool locked, Qt::FocusPolicy unlocked) {
  w->setFocusPolicy(locked ? Qt::ClickFocus : unlocked);
}

}  // namespace

void TextBoxBinding::ApplyLocked(bool locked) {
  edit_->setReadOnly(locked);
  TabPassesLocked(edit_, locked, Qt::StrongFocus);
}

// ---- ComboBox ---------------------------------------------------------------

ComboBoxBinding::ComboBoxBinding(QComboBox* combo, forms::ComboBox& box, int options)
    : ControlBinding(combo, box, options), combo_(combo), box_(box) {
  combo_->setInsertPolicy(QComboBox::NoInsert);
  connect(combo_, &QComboBox::activated, this, &ComboBoxBinding::UserPicked);
  Start();
}

// The user's pick, even of the entry already chosen (QComboBox::activated is
// sent for both); a pick the list refuses puts the widget back.
void ComboBoxBinding::UserPicked(int index) {
  if (!box_.UserPick(index)) Sync();
}

// An editable combo's line edit reports typing and passes keys through KeyPress.
void ComboBoxBinding::HookLineEdit() {
  QLineEdit* edit = combo_->lineEdit();
  if (!edit || hookedEdit_ == edit) return;
  hookedEdit_ = edit;
  edit->installEventFilter(this);
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { box_.SetText(FromQ(text)); });
}

void ComboBoxBinding::Refresh() {
  const bool editable = box_.ListStyle() == forms::ComboBox::Style::DropDownCombo;
  if (combo_->isEditable() != editable) combo_->setEditable(editable);
  // Items are added one at a time while a list fills: keep the common start.
  int same = 0;
  const int common = std::min(combo_->count(), box_.ListCount());
  while (same < common && combo_->itemText(same) == ToQ(box_.List(same))) ++same;
  if (same < combo_->count() || same < box_.ListCount()) {
    while (combo_->count() > same) combo_->removeItem(combo_->count() - 1);
    QStringList items;
    for (int i = same; i < box_.ListCount(); ++i) items << ToQ(box_.List(i));
    combo_->addItems(items);
  }
  if (combo_->currentIndex() != box_.ListIndex()) combo_->setCurrentIndex(box_.ListIndex());
  if (QLineEdit* edit = combo_->lineEdit()) {
    const QSignalBlocker block(edit);
    if (edit->text() != ToQ(box_.Text())) edit->setText(ToQ(box_.Text()));
  }
  HookLineEdit();
}

void ComboBoxBinding::ApplyLocked(bool locked) {
  if (QLineEdit* edit = combo_->lineEdit()) edit->setReadOnly(locked);
  TabPassesLocked(combo_, locked, Qt::WheelFocus);
}

bool ComboBoxBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == combo_ || watched == hookedEdit_)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (FilterKey(*key, box_.KeyPress, combo_->lineEdit())) {
      if (QLineEdit* edit = combo_->lineEdit()) {
        if (FromQ(edit->text()) != box_.Text()) box_.SetText(FromQ(edit->text()));
      }
      return true;
    }
  }
  return ControlBinding::eventFilter(watched, event);
}

// ---- OptionButton -----------------------------------------------------------

OptionButtonBinding::OptionButtonBinding(QRadioButton* radio, forms::OptionButton& option, int options)
    : ControlBinding(radio, option, options), radio_(radio), option_(option) {
  // The control's group clears the other options; Qt's own grouping would
  // fight it.
  radio_->setAutoExclusive(false);
  connect(radio_, &QRadioButton::clicked, this, [this] {
    if (option_.Value()) {
      Sync();  // clicking the chosen option leaves it chosen
    } else {
      option_.SetValue(true);
    }
  });
  Start();
}

void OptionButtonBinding::Refresh() {
  radio_->setText(ToQ(option_.Caption()));
  radio_->setChecked(option_.Value());
}

// ---- CommandButton ----------------------------------------------------------

CommandButtonBinding::CommandButtonBinding(QPushButton* button, forms::CommandButton& command, int options)
    : ControlBinding(button, command, options), button_(button), command_(command) {
  connect(button_, &QPushButton::clicked, this, [this] { command_.Press(); });
  // Enter on a focused button presses it, as Space does (in a dialog and in
  // the main window alike).
  button_->setAutoDefault(true);
  Start();
}

void CommandButtonBinding::Refresh() { button_->setText(ToQ(command_.Caption())); }

// A press gives the button the focus before the button sees it. Where the
// box that had the focus refused its text on being left, its message came
// and went in between and the focus is back in the box: the press is no
// click then. It is dropped, so that the button is not drawn pressed after
// the message (the release went to the message) and presses nothing.
bool CommandButtonBinding::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = ControlBinding::eventFilter(watched, event);
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == button_ && press && FocusRefused()) {
    ForgetFocusRefused();
    return true;
  }
  return handled;
}

// ---- Label ------------------------------------------------------------------

LabelBinding::LabelBinding(QLabel* label, forms::Label& caption, int options)
    : ControlBinding(label, caption, options), label_(label), caption_(caption) {
  label_->setTextFormat(Qt::PlainText);
  Start();
}

// A label's text colour: a plain colour is shown as set; a system colour leaves
// the style's own.
void LabelBinding::Refresh() {
  label_->setText(ToQ(caption_.Caption()));
  const forms::Colour fore = caption_.ForeColor();
  if (!forms::IsSystemColour(fore)) {
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(fore, pal));
    label_->setPalette(pal);
  }
}

// ---- Frame ------------------------------------------------------------------

FrameBinding::FrameBinding(QGroupBox* box, forms::Frame& frame, int options)
    : ControlBinding(box, frame, options), box_(box), frame_(frame) {
  Start();
}

void FrameBinding::Refresh() {
  box_->setTitle(ToQ(frame_.Caption()));
  if (options() & NoPosition) return;
  QWidget* parent = box_->parentWidget();
  const bool inLayout = parent && parent->layout() && parent->layout()->indexOf(box_) >= 0;
  if (!inLayout) box_->move(box_->x(), frame_.Top() / kTwipsPerPixel);
}

// ---- VScrollBar -------------------------------------------------------------

ScrollBarBinding::ScrollBarBinding(QScrollBar* bar, forms::VScrollBar& scroll, int options)
    : ControlBinding(bar, scroll, options), bar_(bar), scroll_(scroll) {
  bar_->setOrientation(Qt::Vertical);
  connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { scroll_.SetValue(v); });
  Start();
}

void ScrollBarBinding::Refresh() {
  // A bar whose Min is above its Max counts the other way.
  const bool reversed = scroll_.Min() > scroll_.Max();
  bar_->setRange(std::min(scroll_.Min(), scroll_.Max()), std::max(scroll_.Min(), scroll_.Max()));
  bar_->setInvertedAppearance(reversed);
  bar_->setInvertedControls(reversed);
  bar_->setSingleStep(scroll_.SmallChange());
  bar_->setPageStep(scroll_.LargeChange());
  bar_->setValue(scroll_.Value());
}

// ---- TabStrip ---------------------------------------------------------------

TabStripBinding::TabStripBinding(QTabWidget* tabs, forms::TabStrip& strip, int options)
    : ControlBinding(tabs, strip, options), tabs_(tabs), strip_(strip) {
  while (tabs_->count() < strip_.Tabs()) tabs_->addTab(new QWidget, QString());
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0 && index < strip_.Tabs()) strip_.SetTab(index);
    // A Click handler may have refused the change and set another tab.
    if (tabs_->currentIndex() != strip_.Tab()) Sync();
  });
  Start();
}

void TabStripBinding::Refresh() {
  const int n = std::min(tabs_->count(), strip_.Tabs());
  for (int i = 0; i < n; ++i) {
    tabs_->setTabText(i, ToQ(strip_.TabCaption(i)));
    tabs_->setTabVisible(i, strip_.TabVisible(i));
    tabs_->setTabEnabled(i, strip_.TabEnabled(i));
  }
  if (strip_.Tab() < n) tabs_->setCurrentIndex(strip_.Tab());
}

// ---- Timer ------------------------------------------------------------------

TimerBinding::TimerBinding(QTimer* timer, forms::Timer& control) : QObject(timer), timer_(timer), control_(control) {
  connect(timer_, &QTimer::timeout, this, [this] { control_.Tick(); });
  control_.Observe([self = QPointer<TimerBinding>(this)] {
    if (self) self->Update();
  });
  Update();
}

void TimerBinding::Update() {
  const bool run = control_.Enabled() && control_.Interval() > 0;
  if (!run) {
    timer_->stop();
  } else if (!timer_->isActive() || timer_->interval() != control_.Interval()) {
    timer_->start(control_.Interval());
  }
}

}  // namespace kepqt

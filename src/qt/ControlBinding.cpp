#include "qt/ControlBinding.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "qt/QtColour.h"
#include "qt/QtText.h"

namespace kepqt {

ControlBinding::ControlBinding(QWidget* widget, forms::Control& control, int options)
    : QObject(widget), widget_(widget), control_(control), options_(options), originalPalette_(widget->palette()) {
  widget_->installEventFilter(this);
}

ControlBinding::~ControlBinding() {
  if (observerId_) control_.Unobserve(observerId_);
}

void ControlBinding::Start() {
  if (started_) return;
  started_ = true;
  observerId_ = control_.Observe([self = QPointer<ControlBinding>(this)] {
    if (self) self->Sync();
  });
  hadFocus_ = control_.HasFocus();
  Sync();
}

void ControlBinding::Sync() {
  const QSignalBlocker block(widget_);
  ApplyCommon();
  Refresh();
  ApplyFocus();
}

void ControlBinding::ApplyCommon() {
  widget_->setEnabled(control_.Enabled());
  if (!(options_ & NoVisibility)) {
    // Only a widget hidden here is shown again, so that a binding never pops
    // up a widget that has no window yet.
    if (!control_.Visible()) {
      if (!widget_->isHidden()) widget_->hide();
    } else if (widget_->isHidden() && widget_->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
      widget_->show();
    }
  }
  ApplyLocked(control_.Locked());
  widget_->setToolTip(ToQ(control_.ToolTipText()));

  const forms::Colour back = control_.BackColor();
  QPalette pal = originalPalette_;
  if (!(PlainBackOnly() && forms::IsSystemColour(back))) {
    pal.setColor(BackRole(), ToQColor(back, originalPalette_));
    if (BackRole() == QPalette::Window) widget_->setAutoFillBackground(!forms::IsSystemColour(back));
  }
  if (pal != widget_->palette()) widget_->setPalette(pal);
}

// The control's focus moved to it from code: the widget follows, once the
// current event is over (the move may come from inside another widget's
// focus event).
void ControlBinding::ApplyFocus() {
  const bool has = control_.HasFocus();
  const bool gained = has && !hadFocus_;
  hadFocus_ = has;
  if (!gained || widget_->hasFocus()) return;
  QTimer::singleShot(0, this, [this] {
    if (control_.HasFocus() && !widget_->hasFocus()) widget_->setFocus(Qt::OtherFocusReason);
  });
}

// The user gives the widget the focus: the control takes it, which raises
// LostFocus on the control that had it and GotFocus here. Losing the focus
// raises nothing by itself: the next control's gain does it.
//
// Where that leaving check refuses, the focus goes back and the widget never
// sees its focus event: shown after the check's message, it would start a
// text cursor blinking in a box the focus has already left.
bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_) {
    if (event->type() == QEvent::FocusIn && !control_.HasFocus()) {
      hadFocus_ = true;
      focusRefused_ = !control_.TakeFocus();
      if (focusRefused_) return true;
    } else if (event->type() == QEvent::FocusOut) {
      focusRefused_ = false;
    }
  }
  return QObject::eventFilter(watched, event);
}

QWidget* ControlBinding::FocusedWidget(const QWidget* window) {
  if (!window) return nullptr;
  for (ControlBinding* binding : window->findChildren<ControlBinding*>()) {
    if (binding->control_.HasFocus() && binding->widget_->window() == window) return binding->widget_;
  }
  return nullptr;
}

}  // namespace kepqt

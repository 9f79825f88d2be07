#pragma once
// The base of every binding: keeps one widget and its headless control in step.
//
// From the control to the widget: the control's observer calls Sync(), which
// copies every property across with the widget's signals blocked, so that the
// copy is not reported back as a user's change. From the widget to the
// control: each binding connects the widget's user signals to the control's
// setters, which raise the same events as a change from code.
//
// The binding is a child of its widget and dies with it; the control's
// observer holds a guarded pointer and does nothing once the binding is gone.

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "forms/Controls.h"

namespace kepqt {

class ControlBinding : public QObject {
  Q_OBJECT
 public:
  // What the binding keeps in step besides the kind's own properties.
  enum Option {
    Default = 0,
    NoVisibility = 1,  // the widget's visibility is managed by its container
    NoPosition = 2,    // a frame's position is managed by its container
  };

  // The control must outlive the widget: every window's controls belong to
  // its form, which outlives the window on screen.
  ControlBinding(QWidget* widget, forms::Control& control, int options = Default);
  ~ControlBinding() override;

  QWidget* widget() const { return widget_; }
  forms::Control& control() const { return control_; }

  // Copies the control's state to the widget (signals blocked).
  void Sync();

  // The widget in `window` whose control has the focus of its form, or
  // nullptr: where the form says the focus is.
  static QWidget* FocusedWidget(const QWidget* window);

 protected:
  // The kind's own properties; called from Sync() with signals blocked.
  virtual void Refresh() {}
  // Which palette role shows the back colour, and whether a system colour
  // there is left to the style (labels and buttons keep their own look).
  virtual QPalette::ColorRole BackRole() const { return QPalette::Window; }
  virtual bool PlainBackOnly() const { return true; }
  // Locked = read-only, for the kinds that have it.
  virtual void ApplyLocked(bool) {}

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Call at the end of a derived constructor: starts observing and syncs once.
  void Start();

  int options() const { return options_; }

  // The user's last move of the focus into the widget was refused: the
  // leaving check of the control that had the focus kept it.
  bool FocusRefused() const { return focusRefused_; }
  void ForgetFocusRefused() { focusRefused_ = false; }

 private:
  void ApplyCommon();
  void ApplyFocus();

  QWidget* widget_;
  forms::Control& control_;
  int options_;
  QPalette originalPalette_;
  bool hadFocus_ = false;
  bool focusRefused_ = false;
  bool started_ = false;
  int observerId_ = 0;
};

}  // namespace kepqt

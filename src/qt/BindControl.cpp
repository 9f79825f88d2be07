/*
 * Picks, for one control, the Qt widget of its kind plus a binding that keeps the two in step; the
 * first matching dynamic_cast decides. A sheet gets a SheetView; every other kind goes through
 * Make, and a timer gets only a QTimer.
 */
#include "qt/BindControl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "forms/Sheet.h"
#include "qt/Bindings.h"
#include "qt/KeyFilter.h"
#include "qt/SheetView.h"

namespace kepqt {

namespace {

// The binding pointer is not kept because its constructor parents it to the widget, so Qt deletes
// it together with the widget.
template <typename Widget, typename Binding, typename Control>
Widget* Make(Control& control, QWidget* parent, int options) {
  auto* w = new Widget(parent);
  new Binding(w, control, options);
  return w;
}

}  // namespace

QWidget* BindControl(forms::Control& control, QWidget* parent, int options) {
  if (auto* c = dynamic_cast<forms::Sheet*>(&control)) return new SheetView(*c, parent, options);
  if (auto* c = dynamic_cast<forms::Frame*>(&control)) return Make<QGroupBox, FrameBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::Label*>(&control)) return Make<QLabel, LabelBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::TextBox*>(&control)) return Make<KeyLineEdit, TextBoxBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::ComboBox*>(&control)) return Make<QComboBox, ComboBoxBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::OptionButton*>(&control))
    return Make<QRadioButton, OptionButtonBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::CommandButton*>(&control))
    return Make<QPushButton, CommandButtonBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::VScrollBar*>(&control)) return Make<QScrollBar, ScrollBarBinding>(*c, parent, options);
  if (auto* c = dynamic_cast<forms::TabStrip*>(&control)) return Make<QTabWidget, TabStripBinding>(*c, parent, options);
  // The QTimer is a child of parent and its TimerBinding a child of the QTimer, so both live as
  // long as parent; nullptr tells the caller there is nothing to lay out.
  if (auto* c = dynamic_cast<forms::Timer*>(&control)) {
    new TimerBinding(new QTimer(parent), *c);
    return nullptr;
  }
  // A control of any other kind gets no widget and no binding.
  return nullptr;
}

}  // namespace kepqt

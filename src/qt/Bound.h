#pragma once
// Makes a widget for a control and binds the two: the widget is named after
// the control, so that tests and style sheets find it by the control's name.

#include "qt/QtText.h"

class QWidget;

namespace kepqt {

template <typename Widget, typename Binding, typename Control>
Widget* Bound(Control& control, QWidget* parent = nullptr, int bindingOptions = 0) {
  auto* w = new Widget(parent);
  w->setObjectName(ToQ(control.Name()));
  new Binding(w, control, bindingOptions);
  return w;
}

}  // namespace kepqt

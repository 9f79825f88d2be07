#pragma once
// One binding per kind of control. Each is made with its widget and its
// control, becomes the widget's child, and keeps the two in step both ways
// (see ControlBinding). The widget's own user signals reach the control's
// setters, which raise the control's events.

#include <QPointer>

#include "forms/Controls.h"
#include "qt/ControlBinding.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTimer;

namespace kepqt {

class KeyLineEdit;

// Text, read-only (Locked), maximum length; typing goes through KeyPress.
class TextBoxBinding : public ControlBinding {
  Q_OBJECT
 public:
  TextBoxBinding(KeyLineEdit* edit, forms::TextBox& box, int options = Default);

 protected:
  void Refresh() override;
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  bool PlainBackOnly() const override { return false; }
  void ApplyLocked(bool locked) override;

 private:
  void UserChangedText();
  KeyLineEdit* edit_;
  forms::TextBox& box_;
};

// Items, chosen entry, style (editable or list), text; picking an entry sets
// the list index (Click), typing in an editable combo sets the text (Change).
class ComboBoxBinding : public ControlBinding {
  Q_OBJECT
 public:
  ComboBoxBinding(QComboBox* combo, forms::ComboBox& box, int options = Default);

 protected:
  void Refresh() override;
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  bool PlainBackOnly() const override { return false; }
  void ApplyLocked(bool locked) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HookLineEdit();
  void UserPicked(int index);
  QComboBox* combo_;
  forms::ComboBox& box_;
  QPointer<QObject> hookedEdit_;
};

class OptionButtonBinding : public ControlBinding {
  Q_OBJECT
 public:
  OptionButtonBinding(QRadioButton* radio, forms::OptionButton& option, int options = Default);

 protected:
  void Refresh() override;

 private:
  QRadioButton* radio_;
  forms::OptionButton& option_;
};

class CommandButtonBinding : public ControlBinding {
  Q_OBJECT
 public:
  CommandButtonBinding(QPushButton* button, forms::CommandButton& command, int options = Default);

 protected:
  void Refresh() override;
  QPalette::ColorRole BackRole() const override { return QPalette::Button; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* button_;
  forms::CommandButton& command_;
};

class LabelBinding : public ControlBinding {
  Q_OBJECT
 public:
  LabelBinding(QLabel* label, forms::Label& caption, int options = Default);

 protected:
  void Refresh() override;

 private:
  QLabel* label_;
  forms::Label& caption_;
};

// A frame's caption, and its Top when it stands outside a layout (the window's
// units are twips: 15 to a pixel) and no container places it (NoPosition).
class FrameBinding : public ControlBinding {
  Q_OBJECT
 public:
  FrameBinding(QGroupBox* box, forms::Frame& frame, int options = Default);
  static constexpr int kTwipsPerPixel = 15;

 protected:
  void Refresh() override;

 private:
  QGroupBox* box_;
  forms::Frame& frame_;
};

class ScrollBarBinding : public ControlBinding {
  Q_OBJECT
 public:
  ScrollBarBinding(QScrollBar* bar, forms::VScrollBar& scroll, int options = Default);

 protected:
  void Refresh() override;

 private:
  QScrollBar* bar_;
  forms::VScrollBar& scroll_;
};

// Current tab, and each tab's caption, visibility and enabled state. Pages
// missing from the widget are added empty.
class TabStripBinding : public ControlBinding {
  Q_OBJECT
 public:
  TabStripBinding(QTabWidget* tabs, forms::TabStrip& strip, int options = Default);

 protected:
  void Refresh() override;

 private:
  QTabWidget* tabs_;
  forms::TabStrip& strip_;
};

// Not a widget: a QTimer that ticks the control every Interval while it is
// Enabled.
class TimerBinding : public QObject {
  Q_OBJECT
 public:
  TimerBinding(QTimer* timer, forms::Timer& control);

 private:
  void Update();
  QTimer* timer_;
  forms::Timer& control_;
};

}  // namespace kepqt

#pragma once
// A window of the program: its caption, its controls and which of them has the
// focus. A dialog is shown modally through the desktop and returns when it is
// hidden or unloaded.

#include <string>
#include <vector>

#include "forms/Controls.h"

namespace forms {

class Desktop;

class Form {
 public:
  Form(std::string name, Desktop& desktop);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Desktop& desktop() const { return desktop_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  bool Visible() const { return visible_; }
  // Shows the form modally; returns when it is hidden or unloaded.
  void ShowModal();
  void Hide();
  // Unload runs the form's Unload handler; `cancel` set to true keeps it open.
  // Returns whether the form closed.
  bool Unload();

  FocusScope& focus() { return focus_; }
  Control* ActiveControl() const { return focus_.Active(); }

  // Every control of the form, in the order they were registered.
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name) const;

  Event<> Load;
  Event<bool&> QueryUnload;  // cancel
  Event<> CaptionChanged;   // for the front end

 protected:
  // Each form registers its controls once, from its constructor.
  template <typename T>
  T& Register(T& control) {
    control.AttachFocusScope(&focus_);
    controls_.push_back(&control);
    return control;
  }

 private:
  std::string name_;
  Desktop& desktop_;
  std::string caption_;
  bool visible_ = false;
  FocusScope focus_;
  std::vector<Control*> controls_;
};

}  // namespace forms

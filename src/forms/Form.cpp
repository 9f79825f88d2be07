/*
 * Keeps a form's caption, visibility and controls; ShowModal marks the form visible only while the
 * desktop's modal call runs, and Unload closes it unless a QueryUnload handler sets cancel.
 */
#include "forms/Form.h"

#include "forms/Desktop.h"

namespace forms {

Form::Form(std::string name, Desktop& desktop) : name_(std::move(name)), desktop_(desktop) {}

void Form::SetCaption(std::string caption) {
  // An unchanged caption raises no CaptionChanged.
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  CaptionChanged.Raise();
}

void Form::ShowModal() {
  visible_ = true;
  desktop_.ShowModal(*this);
  visible_ = false;
}

void Form::Hide() { visible_ = false; }

bool Form::Unload() {
  bool cancel = false;
  QueryUnload.Raise(cancel);
  if (cancel) return false;
  visible_ = false;
  return true;
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

}  // namespace forms

#pragma once
// The common file dialog as a control of the window: a routine sets its
// properties, shows it and reads the chosen name back.

#include <string>

#include "forms/Desktop.h"

namespace forms {

class CommonDialog {
 public:
  CommonDialog(std::string name, Desktop& desktop) : name_(std::move(name)), desktop_(desktop) {}

  const std::string& Name() const { return name_; }

  bool CancelError = false;  // when true a cancelled dialog throws (error 32755)
  int Flags = 0;
  std::string Filter;
  int FilterIndex = 1;
  std::string FileName;
  std::string DialogTitle;
  std::string InitDir;  // the folder the dialog starts in ("": the desktop's choice)

  void ShowOpen() { Show(FileDialogRequest::Kind::Open); }
  void ShowSave() { Show(FileDialogRequest::Kind::Save); }

 private:
  void Show(FileDialogRequest::Kind kind);

  std::string name_;
  Desktop& desktop_;
};

}  // namespace forms

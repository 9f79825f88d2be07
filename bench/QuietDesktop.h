#pragma once
// A desktop for benchmarks: every message is answered with OK and nothing is
// shown. A dialog is played by the action given for it (none: it closes).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "forms/Desktop.h"
#include "forms/Form.h"

namespace bench {

class QuietDesktop : public forms::Desktop {
 public:
  // Plays the user in every modal dialog shown from now on.
  void OnDialog(std::function<void(forms::Form&)> action) { dialog_ = std::move(action); }

  forms::MsgAnswer MsgBox(const forms::MessageRequest&) override { return forms::MsgAnswer::Ok; }
  using forms::Desktop::MsgBox;
  void ShowModal(forms::Form& form) override {
    if (dialog_) dialog_(form);
  }
  bool ShowFileDialog(forms::FileDialogRequest&) override { return false; }
  bool ShowPrintDialog(forms::PrintRequest&) override { return false; }
  bool Print(const forms::PrintJob&, std::string*) override { return false; }
  void SetMousePointer(forms::MousePointer p) override { pointer_ = p; }
  forms::MousePointer CurrentMousePointer() const override { return pointer_; }
  void ShowHelp(const std::string&) override {}
  std::string FindProgram(const std::string&) const override { return ""; }
  bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&, std::string*) override {
    return false;
  }
  std::chrono::year_month_day Today() const override {
    return std::chrono::year_month_day{std::chrono::year{2015}, std::chrono::month{5}, std::chrono::day{10}};
  }
  std::string ProgramFolder() const override { return "."; }

 private:
  forms::MousePointer pointer_ = forms::MousePointer::Default;
  std::function<void(forms::Form&)> dialog_;
};

}  // namespace bench

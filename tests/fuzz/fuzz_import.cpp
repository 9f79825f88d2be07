// libFuzzer target for the consolidated-file import: any bytes, imported as a
// chosen ".tds" file into a fresh window, must either be imported or be
// refused with a message and leave the window as before the import (the
// start screen, no data rows), never crash, hang or read out of bounds (the
// build adds AddressSanitizer and UndefinedBehaviorSanitizer).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ConsolidatedImport.h"
#include "import/ImportFile.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace {

// Answers every message with its first button and confirms every box.
class FuzzDesktop : public forms::Desktop {
 public:
  forms::MsgAnswer MsgBox(const forms::MessageRequest& r) override {
    return r.buttons == forms::MsgButtons::YesNo || r.buttons == forms::MsgButtons::YesNoCancel ? forms::MsgAnswer::Yes
                                                                                               : forms::MsgAnswer::Ok;
  }
  using forms::Desktop::MsgBox;
  void ShowModal(forms::Form& form) override {
    if (auto* box = dynamic_cast<kep::frmMsgBox*>(&form)) box->OKButton.Press();
    if (form.Visible()) form.Unload();
  }
  bool ShowFileDialog(forms::FileDialogRequest&) override { return false; }
  bool ShowPrintDialog(forms::PrintRequest&) override { return false; }
  bool Print(const forms::PrintJob&, std::string*) override { return false; }
  void SetMousePointer(forms::MousePointer p) override { pointer = p; }
  forms::MousePointer CurrentMousePointer() const override { return pointer; }
  void ShowHelp(const std::string&) override {}
  std::string FindProgram(const std::string&) const override { return ""; }
  bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&, std::string*) override {
    return false;
  }
  std::chrono::year_month_day Today() const override {
    return std::chrono::year_month_day{std::chrono::year{2015}, std::chrono::month{5}, std::chrono::day{10}};
  }
  std::string ProgramFolder() const override { return "."; }

  forms::MousePointer pointer = forms::MousePointer::Default;
};

// The form the file's first batch header names, else Form 26Q.
std::string FormOf(const std::string& bytes) {
  for (const char* form : {"^24Q^", "^27Q^", "^27EQ^", "^26Q^"})
    if (bytes.find(form) != std::string::npos) return std::string(form).substr(1, std::string(form).size() - 2);
  return "26Q";
}

[[noreturn]] void Fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  FuzzDesktop desktop;
  kep::frmKep form(desktop);
  form.FormLoad();
  form.cboform.SetText(FormOf(bytes));
  form.OptionCorrection.SetValue(true);
  kep::app::ImportConsolidatedFile(form, kep::import::ImportFile::FromBytes("fuzz.tds", std::move(bytes)));
  if (desktop.pointer != forms::MousePointer::Default) Fail("the pointer was left busy");
  if (form.txtRevisedRet.Text() == "Yes") return 0;  // imported
  // Refused: the window as before the import.
  if (form.tabKep.Tab() != kep::tabs::Start) Fail("a refused file left the start screen");
  for (forms::Sheet* g : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                          &form.sprAnnexure27EQ, &form.sprSalary})
    if (g->DataRowCount() != 0) Fail("a refused file left rows in a grid");
  return 0;
}

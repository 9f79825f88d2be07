// libFuzzer target for the consolidated-file import: any bytes, imported as a
// chosen ".tds" file into a fresh window, must either be imported or be
// refused and leave the window as before the import (every box, list, tab
// and grid cell), never crash, hang or read out of bounds (the build adds
// AddressSanitizer and UndefinedBehaviorSanitizer).
//
// A correction file (file header field 4 "C") is imported the way a user
// imports one: onto a statement imported first from a small consolidated file
// of the same form (challans 1 and 2, deductees (1,1), (1,2) and (2,1), and
// for Form 24Q salaries 1 and 2), whose receipt numbers "1" and "2" its batch
// headers must carry.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleConsolidated.h"
#include "WindowPicture.h"
#include "app/ConsolidatedImport.h"
#include "import/ImportFile.h"
#include "app/KepWindow.h"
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

// The consolidated file a correction is imported onto.
std::string BaseStatement(const std::string& formNo) {
  namespace sample = kep::sample;
  std::vector<sample::Record> records = {sample::BatchHeader(formNo),         sample::Challan("1"),
                                         sample::Challan("2"),                sample::Deductee(formNo, "1", "1"),
                                         sample::Deductee(formNo, "1", "2"), sample::Deductee(formNo, "2", "1")};
  if (formNo == "24Q") {
    records.push_back(sample::Salary("1"));
    records.push_back(sample::Salary("2"));
  }
  return sample::FileText(records, false);
}

bool IsCorrectionFile(const kep::import::ImportFile& file) {
  kep::import::FileLines lines(file);
  if (lines.AtEnd()) return false;
  const kep::import::RecordLine header = file.Record(lines.Next());
  return header.Field(2) == std::optional<std::string_view>("FH") &&
         header.Field(4) == std::optional<std::string_view>("C");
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
  kep::KepWindow form(desktop);
  form.FormLoad();
  form.cboform.SetText(FormOf(bytes));
  form.OptionCorrection.SetValue(true);
  const std::string formNo = form.cboform.Text();
  const kep::import::ImportFile file = kep::import::ImportFile::FromBytes("fuzz.tds", std::move(bytes));
  double imported = 0;
  if (IsCorrectionFile(file)) {
    kep::app::ImportConsolidatedFile(form, kep::import::ImportFile::FromBytes("base.tds", BaseStatement(formNo)));
    if (form.state.imported.gdblImportedFiles != 1) Fail("the statement a correction goes onto was refused");
    imported = 1;
    form.state.gstrOrgRRNo = "1";
    form.state.gstrPrevRRNo = "2";
  }
  const std::string before = kep::test::WindowPicture(form);
  kep::app::ImportConsolidatedFile(form, file);
  if (desktop.pointer != forms::MousePointer::Default) Fail("the pointer was left busy");
  if (form.state.imported.gdblImportedFiles == imported + 1) return 0;  // imported
  if (kep::test::WindowPicture(form) != before) Fail("a refused file changed the window");
  return 0;
}

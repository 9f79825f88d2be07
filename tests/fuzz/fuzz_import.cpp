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
  const std::string challan =
      "^1^^^2^M^^^^^001^^0510308^^05062013^^^94C^100.00^0.00^3.00^0.00^0.00^103.00^^103.00^3.00^0.00^100.00^^0.00^"
      "0.00^^N^0.00^^0.00^200";
  std::string deductee =
      "^E1^2^^PQRSX1234K^L^R^PAYEE^100.00^0.00^3.00^103.00^^103.00^^1.00^5000.00^15052013^16052013^^2.00^N^Y^^B^Y^ "
      "1 ^^94C^C1^";
  if (formNo == "27Q") deductee += "TREATY^2^ACK^02";
  const std::string salary =
      "^^^EMPPN1234E^^EMP^S^01042013^31032014^1000.00^^^0.00^1000.00^0.00^1000.00^^^0.00^1000.00^0.00^0.00^0.00^"
      "0.00^0.00^0.00^0.00^N^^^^1000.00^0.00^0.00^0.00^N";
  std::vector<std::string> lines = {
      "BH^1^^" + formNo +
          "^^^^^^^AAAA99999A^AAAA99999A^^ABCDE1234F^201415^201314^Q4^NAME^BR^A1^A2^A3^A4^A5^5^110001^a@b.in^011^"
          "2345678^N^K^RES^MGR^R1^R2^R3^R4^R5^07^110002^r@b.in^^011^3456789^Y^^9876543210^^^^^^3^PAO^DDO^5^^TR^PR^"
          "DR^^022^1^e@f.in^033^2^g@h.in^AIN1",
      "CD^1^1" + challan, "CD^1^2" + challan, "DD^1^1^1^" + deductee, "DD^1^1^2^" + deductee,
      "DD^1^2^1^" + deductee};
  if (formNo == "24Q") {
    lines.push_back("SD^1^1" + salary);
    lines.push_back("SD^1^2" + salary);
  }
  std::string text = "1^FH^NS1^R^31032014^^^^^" + std::to_string(lines.size() + 1) + "^^^^^REF1^^^\r\n";
  for (std::size_t i = 0; i < lines.size(); ++i) text += std::to_string(i + 2) + "^" + lines[i] + "\r\n";
  return text;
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

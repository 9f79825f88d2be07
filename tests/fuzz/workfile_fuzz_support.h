#pragma once
// What the working-file fuzz target and its seed generator share: a desktop
// that answers every message and dialog without a person, the framing of one
// fuzz input, and a window with a statement begun.
//
// One input is: one byte choosing the form and the kind of statement, a u32
// (little-endian) length and the header line (without its line checksum: the
// target adds it, so that the fuzzer reaches the fields and not only the
// checksum), a u32 length
// and the challan grid file, and the rest the deductee grid file. The salary
// grid file is the deductee file again (it is refused or loaded alike).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/Desktop.h"
#include "forms/Form.h"
#include "window/frmKep.h"

namespace kep::fuzz {

class QuietDesktop : public forms::Desktop {
 public:
  std::string openPath;  // what the open dialog chooses
  std::string savePath;  // what the save dialog chooses
  forms::MsgAnswer MsgBox(const forms::MessageRequest& r) override {
    return r.buttons == forms::MsgButtons::YesNoCancel || r.buttons == forms::MsgButtons::YesNo ? forms::MsgAnswer::No
                                                                                                 : forms::MsgAnswer::Ok;
  }
  void ShowModal(forms::Form& form) override { form.Hide(); }
  bool ShowFileDialog(forms::FileDialogRequest& r) override {
    r.fileName = r.kind == forms::FileDialogRequest::Kind::Open ? openPath : savePath;
    return true;
  }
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
};

inline const char* const kForms[] = {"24Q", "26Q", "27Q", "27EQ"};

// Bit 0-1 of the choice byte: the form; bit 2: a correction.
inline void BeginStatement(frmKep& form, std::uint8_t choice) {
  form.FormLoad();
  form.cboform.SetText(kForms[choice & 3]);
  if (choice & 4) {
    form.state.statement.gblnCorrectionChosen = true;
    form.state.statement.gintStatementMode = 2;
  } else {
    form.cmdok.Press();
  }
}

struct Input {
  std::uint8_t choice = 0;
  std::string header, challans, deductees;
};

inline void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string Frame(const Input& in) {
  std::string out(1, static_cast<char>(in.choice));
  PutU32(out, static_cast<std::uint32_t>(in.header.size()));
  out += in.header;
  PutU32(out, static_cast<std::uint32_t>(in.challans.size()));
  out += in.challans;
  return out + in.deductees;
}

inline std::optional<Input> Unframe(std::string_view data) {
  Input in;
  auto take = [&data](std::string& part) {
    if (data.size() < 4) return false;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<unsigned char>(data[i])) << (8 * i);
    data.remove_prefix(4);
    if (n > data.size()) return false;
    part.assign(data.substr(0, n));
    data.remove_prefix(n);
    return true;
  };
  if (data.empty()) return std::nullopt;
  in.choice = static_cast<std::uint8_t>(data[0]);
  data.remove_prefix(1);
  if (!take(in.header) || !take(in.challans)) return std::nullopt;
  in.deductees.assign(data);
  return in;
}

}  // namespace kep::fuzz

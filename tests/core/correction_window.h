#pragma once
// A statement imported from a small consolidated file, onto which a test
// imports a correction file of hand-made batches.
//
// The statement of form F holds challans 1 and 2; deductee rows (challan,
// deductee serial) (1,1), (1,2), (2,1) in F's grid; for Form 24Q salary rows
// 1 and 2. Correction batch headers carry the statement's receipt numbers.

#include <string>
#include <vector>

#include "WindowPicture.h"
#include "import_window.h"

namespace kep::test {

// A deductee line of `formNo` under challan `challan` with deductee serial
// `serial`.
inline Record DeducteeOf(const std::string& formNo, const std::string& challan, const std::string& serial) {
  Record r = Deductee(formNo, challan);
  r[5] = serial;
  return r;
}

// A correction file's header.
inline Record CorrectionFileHeader() { return FileHeader().Set(4, "C"); }

// A correction batch header of `type` for `formNo`; counts as given.
inline Record CorrectionBatch(const std::string& formNo, const std::string& type, const std::string& challans = "0",
                              const std::string& salaries = "0") {
  Record r = BatchHeader(formNo);
  r[6] = type;
  r[4] = challans;
  r[7] = "";
  r[49] = salaries;
  return r;
}

// A challan line of a correction batch: challan `serial` with `deductees`
// deductee lines behind it.
inline Record CorrectionChallan(const std::string& serial, const std::string& deductees = "0") {
  Record r = Challan(serial);
  r[5] = deductees;
  r[7] = "";
  return r;
}

// One record as a line of text (line number as set in the record).
inline std::string LineText(const Record& r) {
  std::string text;
  for (std::size_t f = 0; f < r.fields.size(); ++f) {
    if (f) text += '^';
    text += r.fields[f];
  }
  return text;
}

struct CorrectionWindow : ImportWindow {
  explicit CorrectionWindow(const std::string& formNo) : ImportWindow(formNo), formNo_(formNo) {
    std::vector<Record> file = {FileHeader(),
                                BatchHeader(formNo),
                                Challan("1"),
                                Challan("2"),
                                DeducteeOf(formNo, "1", "1"),
                                DeducteeOf(formNo, "1", "2"),
                                DeducteeOf(formNo, "2", "1")};
    if (formNo == "24Q") {
      file.push_back(Salary("1"));
      file.push_back(Salary("2"));
    }
    ImportOk(FileText(file));
    // The receipt numbers a correction batch must carry.
    form.state.gstrOrgRRNo = "111111111111110";
    form.state.gstrPrevRRNo = "222222222222220";
    before_ = WindowPicture(form);
  }

  // Imports the correction file made of its header and `records`; the
  // expected messages are answered OK in order ("" for any message).
  void ImportCorrection(std::vector<Record> records, std::vector<std::string> messages) {
    records.insert(records.begin(), CorrectionFileHeader());
    ImportCorrection(FileText(records), std::move(messages));
  }
  void ImportCorrection(const std::string& text, std::vector<std::string> messages) {
    Write(text);
    desktop.ExpectFileDialog(path);
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    for (std::string& m : messages) {
      if (m.empty()) desktop.ExpectAnyMessage();
      else desktop.ExpectMessage(std::move(m));
    }
    form.cmdImpCons.Press();
    EXPECT_TRUE(desktop.AllExpectationsMet());
  }
  void CorrectionOk(std::vector<Record> records) { ImportCorrection(std::move(records), {"File Imported successfully"}); }
  void CorrectionOk(const std::string& text) { ImportCorrection(text, {"File Imported successfully"}); }

  // The import was refused: the window is as the statement's own import left
  // it, every box, list, tab and grid cell.
  void ExpectAsBefore() { EXPECT_EQ(WindowPicture(form), before_); }

  const std::string& FormNo() const { return formNo_; }

 private:
  std::string formNo_;
  std::string before_;
};

}  // namespace kep::test

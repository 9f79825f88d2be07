#pragma once
// Hand-made consolidated files and the window that imports them. A file is
// built record by record: each record starts from a full line of its kind
// (every field the readers take filled with a distinct value) and a test
// changes the fields it is about. Line numbers and the file header's line
// count are put in when the file is written.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace kep::test {

// One record: fields 1..n (field 1, the line number, is put in on writing).
struct Record {
  std::vector<std::string> fields;  // fields[0] is field 1
  std::string& operator[](int n) {
    if (static_cast<int>(fields.size()) < n) fields.resize(static_cast<std::size_t>(n));
    return fields[static_cast<std::size_t>(n - 1)];
  }
  Record& Set(int n, std::string value) {
    (*this)[n] = std::move(value);
    return *this;
  }
  // Cuts the record to `n` fields.
  Record& Fields(int n) {
    fields.resize(static_cast<std::size_t>(n));
    return *this;
  }
};

inline Record MakeRecord(const std::string& kind, int fieldCount) {
  Record r;
  r.fields.resize(static_cast<std::size_t>(fieldCount));
  r[2] = kind;
  return r;
}

inline Record FileHeader() {
  Record r = MakeRecord("FH", 18);
  r[3] = "NS1";
  r[4] = "R";
  r[5] = "31032014";
  r[15] = "REF0001";
  return r;
}

// A regular batch header of `formNo`, 2013-14, Q4 unless changed.
inline Record BatchHeader(const std::string& formNo) {
  Record r = MakeRecord("BH", 69);
  r[3] = "1";
  r[5] = formNo;
  r[8] = "111111111111110";
  r[9] = "222222222222220";
  r[12] = "AAAA99999A";
  r[13] = "BBBB99999B";
  r[15] = "ABCDE1234F";
  r[16] = "201415";
  r[17] = "201314";
  r[18] = "Q4";
  r[19] = "Deductor Name";
  r[20] = "Branch";
  for (int f = 21; f <= 25; ++f) r[f] = "Addr" + std::to_string(f - 20);
  r[26] = "5";
  r[27] = "110001";
  r[28] = "ded@example.com";
  r[29] = "011";
  r[30] = "2345678";
  r[31] = "N";
  r[32] = "K";
  r[33] = "Res Name";
  r[34] = "Manager";
  for (int f = 35; f <= 39; ++f) r[f] = "ResAddr" + std::to_string(f - 34);
  r[40] = "07";
  r[41] = "110002";
  r[42] = "res@example.com";
  r[43] = "3";
  r[44] = "022";
  r[45] = "3456789";
  r[46] = "Y";
  r[48] = "9876543210";
  r[63] = "044";
  r[64] = "4567890";
  r[65] = "alt@example.com";
  r[66] = "080";
  r[67] = "5678901";
  r[68] = "ralt@example.com";
  r[69] = "AIN1234";
  return r;
}

inline Record Challan(const std::string& serial, const std::string& status = "M") {
  Record r = MakeRecord("CD", 41);
  r[3] = "1";
  r[4] = serial;
  r[5] = "1";
  r[8] = "2";
  r[9] = status;
  r[12] = "";
  r[14] = "00" + serial;
  r[16] = "0510308";
  r[18] = "05062013";
  r[21] = "94C";
  r[22] = "1000.00";
  r[23] = "10.00";
  r[24] = "30.00";
  r[25] = "5.00";
  r[26] = "2.00";
  r[27] = "1047.00";
  r[29] = "1040.00";
  r[30] = "30.00";
  r[31] = "10.00";
  r[32] = "1000.00";
  r[34] = "5.00";
  r[35] = "2.00";
  r[36] = "";
  r[37] = "N";
  r[38] = "7.00";
  r[40] = "0.00";
  r[41] = "200";
  return r;
}

// A deductee line of `formNo` under challan `serial`; its last field is the
// last one the form reads.
inline Record Deductee(const std::string& formNo, const std::string& serial) {
  const int count = formNo == "24Q" ? 35 : formNo == "27Q" ? 39 : 36;
  Record r = MakeRecord("DD", count);
  r[3] = "1";
  r[4] = serial;
  r[5] = "1";
  r[6] = "O";
  r[7] = "EMP7";
  r[8] = "2";
  r[10] = "PQRSX1234K";
  r[11] = "LREF";
  r[12] = "REF12";
  r[13] = "Payee Name";
  r[14] = "100.00";
  r[15] = "1.00";
  r[16] = "3.00";
  r[17] = "104.00";
  r[19] = "104.00";
  r[21] = "9.00";
  r[22] = "5000.00";
  r[23] = "15052013";
  r[24] = "16052013";
  r[26] = "2.0800";
  r[27] = "Y";
  r[28] = "N";
  r[30] = "A";
  r[31] = "Y";
  r[32] = " 1 ";
  r[34] = " 94C ";
  r[35] = " CERT35 ";
  if (formNo == "27Q") {
    r[36] = " TREATY ";
    r[37] = " 2 ";
    r[38] = " ACK38 ";
    r[39] = " 02 ";
  }
  return r;
}

inline Record Salary(const std::string& serial) {
  Record r = MakeRecord("SD", 39);
  r[3] = "1";
  r[4] = serial;
  r[7] = "EMPPN1234E";
  r[9] = "Employee " + serial;
  r[10] = "W";
  r[11] = "01042013";
  r[12] = "31032014";
  r[13] = "500000.00";
  r[16] = "2500.00";
  r[17] = "497500.00";
  r[18] = "1000.00";
  r[19] = "498500.00";
  r[22] = "100000.00";
  r[23] = "398500.00";
  r[24] = "20000.00";
  r[25] = "0.00";
  r[26] = "600.00";
  r[27] = "0.00";
  r[28] = "20600.00";
  r[29] = "20600.00";
  r[30] = "0.00";
  r[31] = "Y";
  r[32] = "";
  r[35] = " 400000.00 ";
  r[36] = " 100000.00 ";
  r[37] = " 16000.00 ";
  r[38] = " 4600.00 ";
  r[39] = " N ";
  return r;
}

inline Record Section(const std::string& kind, const std::string& serial, const std::string& name,
                      const std::string& amount) {
  Record r = MakeRecord(kind, 8);
  r[3] = "1";
  r[4] = serial;
  r[5] = "1";
  r[6] = name;
  r[7] = amount;
  return r;
}

// Writes the records as a file, numbering the lines and counting them into
// the file header's field 10 (unless `lineCount` overrides it).
inline std::string FileText(std::vector<Record> records, const std::string& lineCount = "") {
  std::string text;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Record& r = records[i];
    r[1] = std::to_string(i + 1);
    if (r.fields.size() >= 2 && r.fields[1] == "FH" && r.fields.size() >= 10 && r[10].empty())
      r[10] = lineCount.empty() ? std::to_string(records.size()) : lineCount;
    for (std::size_t f = 0; f < r.fields.size(); ++f) {
      if (f) text += '^';
      text += r.fields[f];
    }
    text += "\r\n";
  }
  return text;
}

// The values an import takes from its file into the program's state, beside
// the window, and its own flags: what a later save, Create File or import
// reads of the statement.
struct ImportedValues {
  std::string consFileRef;
  std::string formNo;
  std::string finYear;
  std::string lastDedType;
  std::string consDedType;
  std::string importDedType;
  bool consImported = false;
  bool unmatchedChallan = false;
  bool overbookedChallan = false;
  bool invalidPan = false;
  bool operator==(const ImportedValues&) const = default;
};

inline ImportedValues ImportedValuesOf(const frmKep& form) {
  const KepState& s = form.state;
  return {s.statement.gstrConsFileRef,   s.statement.gstrFormNo,          s.statement.gstrFinYear,
          s.statement.gstrLastDedType,   s.statement.gstrConsDedType,     s.imported.gstrImportDedType,
          s.statement.gblnConsImported,  s.imported.gblnUnmatchedChallan, s.imported.gblnOverbookedChallan,
          s.imported.gblnInvalidPAN};
}

inline void PrintTo(const ImportedValues& v, std::ostream* os) {
  *os << "{reference \"" << v.consFileRef << "\", form \"" << v.formNo << "\", year \"" << v.finYear
      << "\", last deductor type \"" << v.lastDedType << "\" of kind \"" << v.consDedType << "\", imported type \""
      << v.importDedType << "\", consolidated " << v.consImported << ", unmatched " << v.unmatchedChallan
      << ", overbooked " << v.overbookedChallan << ", invalid PAN " << v.invalidPan << "}";
}

// A window on the start screen with `formNo` chosen and Correction
// confirmed, ready for "Import Consolidated TDS/TCS file".
struct ImportWindow {
  explicit ImportWindow(const std::string& formNo = "26Q") {
    desktop.SetToday(std::chrono::year_month_day{std::chrono::year{2015}, std::chrono::month{5}, std::chrono::day{10}});
    form.FormLoad();
    EXPECT_TRUE(form.cboform.SetText(formNo));
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    form.OptionCorrection.SetValue(true);
  }
  ~ImportWindow() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }

  // Writes `text` to the window's file (`name` gives its extension).
  void Write(const std::string& text, const std::string& name = "statement.tds") {
    path = (std::filesystem::temp_directory_path() / (std::to_string(reinterpret_cast<std::uintptr_t>(this)) + name))
               .string();
    std::ofstream(path, std::ios::binary) << text;
  }

  // Runs the command on `text`: the open dialog answers with the file, the
  // "as on" box is confirmed when it comes (`confirm`), and each expected
  // message is answered OK.
  void Import(const std::string& text, std::vector<std::string> messages, bool confirm = true,
              const std::string& name = "statement.tds") {
    Write(text, name);
    desktop.ExpectFileDialog(path);
    if (confirm)
      desktop.ExpectDialog("frmMsgBox", [this](forms::Form& box) {
        asOn = static_cast<frmMsgBox&>(box).lblMessage.Caption();
        static_cast<frmMsgBox&>(box).OKButton.Press();
      });
    for (std::string& m : messages) desktop.ExpectMessage(std::move(m));
    form.cmdImpCons.Press();
    EXPECT_TRUE(desktop.AllExpectationsMet());
  }

  // The file imports with the plain closing notice.
  void ImportOk(const std::string& text) { Import(text, {"File Imported successfully"}); }

  forms::Sheet& Annexure() { return *form.AnnexureOf(form.cboform.Text()); }

  ScriptedDesktop desktop;
  KepWindow form{desktop};
  std::string path;
  std::string asOn;
};

}  // namespace kep::test

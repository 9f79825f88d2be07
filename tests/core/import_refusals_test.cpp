// Files the import refuses: each check's failure and each damaged line gives
// its one message, and the window is left as before the import (the start
// screen, nothing in the particulars or grids, no correction begun).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ReadFile.h"
#include "WindowPicture.h"
#include "correction_window.h"
#include "import_window.h"
#include "workfile_window.h"
#include "model/Columns.h"

namespace {

using namespace kep::test;
namespace tabs = kep::tabs;

constexpr const char* kInvalidFile = "Invalid file. Import consolidated TDS/TCS file";

std::vector<Record> Good(const std::string& formNo = "26Q") {
  return {FileHeader(), BatchHeader(formNo), Challan("1"), Deductee(formNo, "1")};
}

struct RefusalCase {
  std::string name;
  std::function<std::string()> file;
  std::string message;
  bool confirm = false;  // the checks passed: the "as on" box came first
  std::string fileName = "statement.tds";
};

std::vector<RefusalCase> Cases() {
  auto edit = [](std::function<void(std::vector<Record>&)> change, std::string count = "") {
    return [change, count] {
      std::vector<Record> r = Good();
      change(r);
      return FileText(r, count);
    };
  };
  std::vector<RefusalCase> cases = {
      {"not a .tds file", edit([](auto&) {}), kInvalidFile, false, "statement.txt"},
      {"file type", edit([](auto& r) { r[0][3] = "XX1"; }), "File type is not valid"},
      {"correction file on a new statement", edit([](auto& r) { r[0][4] = "C"; }), kInvalidFile},
      {"as-on date with month 13", edit([](auto& r) { r[0][5] = "31132014"; }), kInvalidFile},
      {"as-on date of 31 February", edit([](auto& r) { r[0][5] = "31022014"; }), kInvalidFile},
      {"line count not a number", edit([](auto&) {}, "1x"), kInvalidFile},
      {"huge line count", edit([](auto&) {}, "99999999999999999999999"), kInvalidFile},
      {"line count too small", edit([](auto&) {}, "3"),
       "Incomplete file imported. Import complete consolidated TDS/TCS statement"},
      {"truncated file", [] { std::string t = FileText(Good()); return t.substr(0, t.rfind("DD^") - 3); },
       "Incomplete file imported. Import complete consolidated TDS/TCS statement"},
      {"no file header", edit([](auto& r) { r.erase(r.begin()); }, ""), kInvalidFile},
      {"batch header of 67 carets", edit([](auto& r) { r[1].Fields(68); }),
       "Selected file is not compatible with Kep version 3.8"},
      {"batch header of 69 carets", edit([](auto& r) { r[1].Set(70, ""); }),
       "Selected file is not compatible with Kep version 3.8"},
      {"another form", edit([](auto& r) { r[1][5] = "24Q"; }), "Mismatch in Form number and file"},
      {"correction batch of another receipt", edit([](auto& r) { r[1][6] = "C3"; }), "Mismatch in original RRNO"},
      {"year before 2007-08", edit([](auto& r) { r[1][17] = "200607"; }),
       "Return can be prepared only for FY 2007-08 onwards."},
      {"20001st challan",
       [] {
         std::vector<Record> r = Good();
         r.pop_back();
         for (int i = 2; i <= 20001; ++i) r.push_back(Challan(std::to_string(i)));
         return FileText(r);
       },
       "Maximum number of challans can be only 20000"},
      // The checks pass; the import refuses.
      {"year the list does not offer", edit([](auto& r) { r[1][17] = "203031"; }),
       "For preparation of regular/correction statement for FY 2010-11 onwards use Dovn Kep 2.2", true},
      {"assessment year before 2006-07", edit([](auto& r) { r[1][16] = "200506"; }),
       "Assessment year cannot be less than 2006-2007", true},
      {"caret-only line", [] { return FileText(Good()) + "^\r\n"; }, "", false},
      {"deductee of no challan", edit([](auto& r) { r[3][4] = "9"; }),
       "challan updation failed\r\nLine 4, field 4: no challan \"9\" could fill the row.", true},
      {"short deductee line", edit([](auto& r) { r[3].Fields(19); }),
       "MSG00000 : 9 : line 4 (DD), field 19: the line ends inside this field (no caret closes it)", true},
      {"state-name position out of the list", edit([](auto& r) { r[1][54] = "999"; }),
       "MSG00000 : 380 : line 2 (BH), field 54: cboStateName has no entry 999", true},
      {"state code the list lacks", edit([](auto& r) { r[1][26] = "77"; }),
       "MSG00000 : 380 : line 2 (BH), field 26: \"\" is not an entry of cboState", true},
      {"file without a batch header", edit([](auto& r) { r.erase(r.begin() + 1, r.end()); }), kInvalidFile, true},
  };
  // A caret-only line: counted by the check, refused when its type is read.
  RefusalCase& caretOnly =
      *std::find_if(cases.begin(), cases.end(), [](const RefusalCase& c) { return c.name == "caret-only line"; });
  caretOnly.file = [] {
    std::vector<Record> r = Good();
    Record caret;
    caret.fields = {"", ""};
    r.insert(r.begin() + 2, caret);
    std::string text = FileText(r);
    // FileText numbers field 1 of every record; the caret-only line keeps only its caret.
    const std::size_t at = text.find("\r\n3^\r\n");
    text.replace(at, 6, "\r\n^\r\n");
    return text;
  };
  caretOnly.message = "MSG00000 : 9 : line 3, field 2: the line has one caret only, so no record type";
  return cases;
}

TEST(ImportRefusals, EachMalformedFileIsRefusedAndTheWindowIsAsBefore) {
  for (const RefusalCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    ImportWindow w("26Q");
    const std::string before = WindowPicture(w.form);
    const ImportedValues values = ImportedValuesOf(w.form);
    w.Import(c.file(), {c.message}, c.confirm, c.fileName);
    kep::frmKep& f = w.form;
    EXPECT_EQ(WindowPicture(f), before);
    EXPECT_EQ(ImportedValuesOf(f), values);
    EXPECT_EQ(f.tabKep.Tab(), tabs::Start);
    for (int tab : {tabs::Particulars, tabs::Challan, tabs::Annexure1, tabs::Annexure2})
      EXPECT_FALSE(f.tabKep.TabVisible(tab)) << "tab " << tab;
    EXPECT_EQ(f.txtRevisedRet.Text(), "No");
    EXPECT_EQ(f.txtName.Text(), "");
    EXPECT_EQ(f.txtTaxDedAccNo.Text(), "");
    for (forms::Sheet* g : {&f.sprChallan, &f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q,
                            &f.sprAnnexure27EQ, &f.sprSalary})
      EXPECT_EQ(g->DataRowCount(), 0) << g->Name();
    EXPECT_FALSE(f.state.statement.gblnConsImported);
    EXPECT_FALSE(f.state.statement.gblnDataLoaded);
    EXPECT_TRUE(f.OptionCorrection.Visible());
    EXPECT_EQ(f.cboform.Text(), "26Q");
    EXPECT_EQ(w.desktop.CurrentMousePointer(), forms::MousePointer::Default);
  }
}

TEST(ImportRefusals, AMissingFileOrACancelledDialogSaysPathNotFound) {
  ImportWindow w("26Q");
  w.desktop.ExpectFileDialog(std::nullopt);
  w.desktop.ExpectMessage("Path not found");
  w.form.cmdImpCons.Press();
  w.desktop.ExpectFileDialog("/nonexistent/folder/statement.tds");
  w.desktop.ExpectMessage("Path not found");
  w.form.cmdImpCons.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  EXPECT_FALSE(w.form.state.statement.gblnConsImported);
}

TEST(ImportRefusals, ClosingTheAsOnBoxImportsNothing) {
  ImportWindow w("26Q");
  const ImportedValues values = ImportedValuesOf(w.form);
  w.Write(FileText(Good()));
  w.desktop.ExpectFileDialog(w.path);
  w.desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { box.Unload(); });
  w.form.cmdImpCons.Press();
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Start);
  EXPECT_EQ(w.form.sprChallan.DataRowCount(), 0);
  EXPECT_EQ(w.form.txtRevisedRet.Text(), "No");
  EXPECT_EQ(ImportedValuesOf(w.form), values);
}

// A correction prepared from a consolidated file with an unmatched and an
// overbooked challan and an invalid PAN: every value an import takes from its
// file is set and every flag raised.
struct PreparedCorrection : ImportWindow {
  PreparedCorrection() : ImportWindow("26Q") {
    Import(FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), Challan("2", "U"), Challan("3", "O"),
                     Deductee("26Q", "1"), Deductee("26Q", "1").Set(5, "2").Set(10, "PANNOTAVBL").Set(31, "N")}),
           {"File Imported successfully"
            "\r\nStatement contains unmatched Challan. The same has been highlighted in red color."
            "\r\nStatement contains invalid PANs. The same has been highlighted in red color."
            "\r\nStatement contains overbooked Challan. The same has been highlighted in blue color."});
  }

  // The Save command; the header file's bytes.
  std::string SavedHeader(const std::string& file) {
    desktop.ExpectFileDialog(file);
    desktop.ExpectMessage("File saved successfully at " + file);
    form.cmdSave.Press();
    EXPECT_TRUE(desktop.AllExpectationsMet());
    return ReadFile(file);
  }
};

// A correction file refused once its "as on" box has been confirmed, or whose
// box is closed, changes none of the values the statement took from its own
// file: its reference, form, year, last deductor type and its kind, and the
// flags of unmatched and overbooked challans and invalid PANs. A save
// afterwards writes the header it wrote before. The refused file's values
// differ from the statement's, its form excepted (another form is refused
// before the box).
TEST(ImportRefusals, ARefusedFileLeavesTheValuesOfTheStatementItGoesOnto) {
  auto batch = [](const std::string& type, const std::string& challans = "0") {
    return CorrectionBatch("26Q", type, challans).Set(16, "201314").Set(17, "201213").Set(32, "A");
  };
  struct Case {
    std::string name;
    std::vector<Record> records;
    std::vector<std::string> messages;
    bool closeBox = false;
  };
  const std::vector<Case> cases = {
      {"challan line of no challan",
       {batch("C2", "1"), CorrectionChallan("9")},
       {"MSG00000 : 380 : line 3 (CD), field 4: no challan has the serial \"9\"",
        "Challan updation failed\r\nThe import stops at line 3."}},
      {"deductee update of no row",
       {batch("C3", "1"), CorrectionChallan("1", "1"), DeducteeOf("26Q", "1", "7").Set(6, "U")},
       {"Cannot find the deductee to be updated,Cannot Update.\r\nLine 4: no row of the Form 26Q deductee grid holds "
        "challan serial \"1\" with deductee serial \"7\".",
        "Deductee updation failed\r\nThe import stops at line 4."}},
      {"batch that ends early", {batch("C2", "2"), CorrectionChallan("1")}, {"MSG00000 : 9 : line 4: the file ends early"}},
      {"refusal after a batch of particulars",
       {batch("C1"), batch("C2", "1"), CorrectionChallan("9")},
       {"MSG00000 : 380 : line 4 (CD), field 4: no challan has the serial \"9\"",
        "Challan updation failed\r\nThe import stops at line 4."}},
      {"file without a batch header", {}, {"Invalid file. Import consolidated TDS/TCS file"}},
      {"as-on box closed", {batch("C2", "1"), CorrectionChallan("1")}, {}, true},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreparedCorrection w;
    const std::string header = w.SavedHeader(folder.File("before"));
    const ImportedValues values = ImportedValuesOf(w.form);
    ASSERT_EQ(values.consFileRef, "REF0001");
    ASSERT_TRUE(values.unmatchedChallan && values.overbookedChallan && values.invalidPan);
    // The receipt numbers a correction batch must carry.
    w.form.state.gstrOrgRRNo = "111111111111110";
    w.form.state.gstrPrevRRNo = "222222222222220";

    std::vector<Record> records = c.records;
    records.insert(records.begin(), FileHeader().Set(4, "C").Set(15, "REF0002"));
    w.Write(FileText(records));
    w.desktop.ExpectFileDialog(w.path);
    w.desktop.ExpectDialog("frmMsgBox", [&c](forms::Form& box) {
      if (c.closeBox) box.Unload();
      else static_cast<kep::frmMsgBox&>(box).OKButton.Press();
    });
    for (const std::string& m : c.messages) w.desktop.ExpectMessage(m);
    w.form.cmdImpCons.Press();
    ASSERT_TRUE(w.desktop.AllExpectationsMet());

    EXPECT_EQ(ImportedValuesOf(w.form), values);
    EXPECT_EQ(w.SavedHeader(folder.File("after")), header);
  }
}

TEST(ImportRefusals, TheAsOnDateIsShownForConfirmation) {
  ImportWindow w("26Q");
  std::vector<Record> r = Good();
  r[0][5] = "01042014";
  w.ImportOk(FileText(r));
  EXPECT_EQ(w.asOn,
            "Consolidated TDS/TCS file is as on  01-April-2014.\r\n"
            "Ensure that the latest consolidated TDS/TCS file is used for preparation of correction statement.");
}

TEST(ImportRefusals, AnEmptyAsOnDateShowsAnEmptyConfirmationAndImports) {
  ImportWindow w("26Q");
  std::vector<Record> r = Good();
  r[0][5] = "";
  w.asOn = "not shown";
  w.ImportOk(FileText(r));
  EXPECT_EQ(w.asOn, "");
  EXPECT_EQ(w.form.txtRevisedRet.Text(), "Yes");
  EXPECT_EQ(w.form.sprAnnexure26Q.DataRowCount(), 1);
}

TEST(ImportRefusals, TrailingEmptyLinesAndLineEndsDoNotCount) {
  for (const std::string tail : {"", "\r\n", "\n\n  \r\n"}) {
    ImportWindow w("26Q");
    std::string text = FileText(Good());
    if (tail.empty()) text.resize(text.size() - 2);
    w.ImportOk(text + tail);
    EXPECT_EQ(w.form.sprAnnexure26Q.DataRowCount(), 1);
  }
}

TEST(ImportRefusals, AnOlderFileHeaderIsRefusedWithoutAMessage) {
  ImportWindow w("26Q");
  std::vector<Record> r = Good();
  r[0].Fields(12);
  w.Import(FileText(r), {}, false);
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Start);
  EXPECT_EQ(w.form.sprChallan.DataRowCount(), 0);
}

}  // namespace

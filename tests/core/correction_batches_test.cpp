// Correction files imported onto a statement: what each batch kind changes,
// on each form's grid, and the refusals that stop the import and leave the
// statement as it was (unknown serial, wrong line kind, short or bad count,
// early end, a line an updater cannot apply).

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "correction_window.h"
#include "model/Columns.h"

namespace {

using namespace kep::test;
namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace sc = kep::col::salary;

// kRow is the first data row of every grid. kForms lists the four form numbers that the
// form-independent tests loop over.
constexpr int kRow = forms::Sheet::kFirstDataRow;
const std::vector<std::string> kForms = {"24Q", "26Q", "27Q", "27EQ"};

// The row of `grid` holding (challan, deductee serial); 0 when none.
int RowOf(const forms::Sheet& grid, const std::string& challan, const std::string& serial) {
  // Scans from the first data row to MaxRows, comparing both serial columns as text, and returns
  // the first row holding the pair. 0 signals that no row matched.
  for (int r = kRow; r <= grid.MaxRows(); ++r)
    if (grid.Text(r, dc::ChallanSerialNo) == challan && grid.Text(r, dc::DeducteeSerialNo) == serial) return r;
  return 0;
}

// Each form keeps its hidden copy of the deductee PAN in a column of its own. Any form number
// other than the first three falls to the 27EQ column.
int HiddenPanOf(const std::string& formNo) {
  if (formNo == "24Q") return kep::col::ann24q::HiddenDeducteePan;
  if (formNo == "26Q") return kep::col::ann26q::HiddenDeducteePan;
  if (formNo == "27Q") return kep::col::ann27q::HiddenDeducteePan;
  return kep::col::ann27eq::HiddenDeducteePan;
}

// ---- C1 and C2: particulars and challans, whatever the form

TEST(CorrectionBatches, C1ReloadsTheParticularsAndC2OverwritesItsChallanLeavingThemUnlessFlagged) {
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    CorrectionWindow w(formNo);
    Record c1 = CorrectionBatch(formNo, "C1");
    c1[19] = "Renamed Deductor";
    c1[7] = "0";  // C1 loads whatever its flag says
    Record c2 = CorrectionBatch(formNo, "C2", "1");
    c2[19] = "Not Taken";  // flag 7 is empty: the particulars stay
    Record cd = CorrectionChallan("2");
    cd[22] = "2222.00";
    cd[28] = "1047.00";
    cd[27] = "2300.00";
    w.CorrectionOk({c1, c2, cd});
    EXPECT_EQ(w.form.txtName.Text(), "Renamed Deductor");
    const forms::Sheet& g = w.form.sprChallan;
    ASSERT_EQ(g.DataRowCount(), 2);
    EXPECT_EQ(g.Text(kRow + 1, cc::TdsAmount), "2222.00");
    EXPECT_EQ(g.Text(kRow + 1, cc::TotalTaxDeposited), "2300.00");
    EXPECT_EQ(g.Text(kRow + 1, cc::LastTotalTaxDeposited), "1047.00");
    EXPECT_EQ(g.Text(kRow, cc::TdsAmount), "1000.00");  // challan 1 untouched
  }
}

// The same C2 batch with field 7 set to "1" loads the particulars, here the name from field 19.
TEST(CorrectionBatches, C2WithItsFlagSetReloadsTheParticularsToo) {
  CorrectionWindow w("26Q");
  Record c2 = CorrectionBatch("26Q", "C2", "0");
  c2[7] = "1";
  c2[19] = "Flagged Name";
  w.CorrectionOk({c2});
  EXPECT_EQ(w.form.txtName.Text(), "Flagged Name");
}

// The deductor category and the two address-change answers, with their locks.
struct CategoryAndAnswers {
  // The equality is defaulted, so one EXPECT_EQ compares all three texts and all three locks
  // together.
  std::string category;
  std::string deductorAddressChanged;
  std::string responsibleAddressChanged;
  bool categoryLocked = false;
  bool deductorAnswerLocked = false;
  bool responsibleAnswerLocked = false;
  bool operator==(const CategoryAndAnswers&) const = default;
};

// Reads the three combos' texts, then their locks, in the struct's member order.
CategoryAndAnswers CategoryAndAnswersOf(const kep::frmKep& f) {
  return {f.cboDedType.Text(), f.cbochange.Text(),   f.cboChangeResDedTax.Text(),
          f.cboDedType.Locked(), f.cbochange.Locked(), f.cboChangeResDedTax.Locked()};
}

// gtest uses this PrintTo overload when an assertion on the struct fails, so a mismatch prints the
// six values by name.
void PrintTo(const CategoryAndAnswers& c, std::ostream* os) {
  *os << "{\"" << c.category << "\" locked " << c.categoryLocked << ", \"" << c.deductorAddressChanged << "\" locked "
      << c.deductorAnswerLocked << ", \"" << c.responsibleAddressChanged << "\" locked " << c.responsibleAnswerLocked
      << "}";
}

// A correction file without particulars (no C1 batch, no batch header that
// says they changed) leaves the deductor category and the two address-change
// answers as the statement has them, with their locks: open while "Other
// Deductor Details" is chosen. A C1 batch takes them from its header.
TEST(CorrectionBatches, AFileWithoutParticularsKeepsTheCategoryAndTheAddressAnswers) {
  struct Case {
    std::string name;
    std::vector<Record> records;
    bool otherDetails;  // "Other Deductor Details" chosen before the import
    std::optional<CategoryAndAnswers> fromFile;
  };
  // Sets header fields 31, 32 and 46 on the C1 batch. The C1 case below expects the category, the
  // two answers and three locks that these fields produce.
  Record c1 = CorrectionBatch("26Q", "C1").Set(31, "Y").Set(32, "A").Set(46, "N");
  const std::vector<Case> cases = {
      {"C2 challan", {CorrectionBatch("26Q", "C2", "1"), CorrectionChallan("1")}, false, std::nullopt},
      {"C2 challan, particulars open", {CorrectionBatch("26Q", "C2", "1"), CorrectionChallan("1")}, true, std::nullopt},
      {"C5 PAN", {CorrectionBatch("26Q", "C5", "1"), CorrectionChallan("1", "1"), DeducteeOf("26Q", "1", "1")}, false,
       std::nullopt},
      {"C9 added challan, particulars open", {CorrectionBatch("26Q", "C9", "1"), CorrectionChallan("3")}, true,
       std::nullopt},
      {"C1", {c1}, false, CategoryAndAnswers{"Central Government", "Y", "N", true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CorrectionWindow w("26Q");
    // Choosing entry 1 of cboUpdateDet ("Other Deductor Details") opens the locks; the ASSERT two
    // lines down checks this before the import.
    if (c.otherDetails) w.form.cboUpdateDet.SetListIndex(1);
    const CategoryAndAnswers before = CategoryAndAnswersOf(w.form);
    ASSERT_EQ(before.category, "Company");
    ASSERT_EQ(before.categoryLocked, !c.otherDetails);
    w.CorrectionOk(c.records);
    // Cases without fromFile expect the same six values as before the import.
    EXPECT_EQ(CategoryAndAnswersOf(w.form), c.fromFile.value_or(before));
  }
}

// ---- C9: added challans

TEST(CorrectionBatches, C9AppendsEachChallanOfferingUpdateAndKeepsARepeatedSerial) {
  // The C9 batch announces 2 challans. Challan 3 is appended at kRow + 2 with an update mode list
  // offering "Update" but no mode chosen. The second line repeats serial 2 and is appended as a
  // fourth row, not merged into the existing challan 2.
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    CorrectionWindow w(formNo);
    Record added = CorrectionChallan("3");
    added[22] = "333.00";
    w.CorrectionOk({CorrectionBatch(formNo, "C9", "2"), added, CorrectionChallan("2")});
    const forms::Sheet& g = w.form.sprChallan;
    ASSERT_EQ(g.DataRowCount(), 4);
    EXPECT_EQ(g.Text(kRow + 2, cc::ChallanSerialNo), "3");
    EXPECT_EQ(g.Text(kRow + 2, cc::TdsAmount), "333.00");
    EXPECT_EQ(g.ComboList(kRow + 2, cc::ChallanUpdateMode), "Update");
    EXPECT_EQ(g.Text(kRow + 2, cc::ChallanUpdateMode), "");
    EXPECT_EQ(g.Text(kRow + 3, cc::ChallanSerialNo), "2");
    EXPECT_EQ(w.Annexure().DataRowCount(), 3);
  }
}

// ---- C3: deductee rows marked deleted in the batch form's own grid

TEST(CorrectionBatches, C3DeleteMarksEveryMatchingRowOfTheBatchFormsGridAndIgnoresOtherModes) {
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    CorrectionWindow w(formNo);
    forms::Sheet& grid = w.Annexure();
    // A second row with challan 1, deductee 2.
    const int twin = RowOf(grid, "2", "1");
    grid.SetText(twin, dc::ChallanSerialNo, "1");
    grid.SetText(twin, dc::DeducteeSerialNo, "2");
    // Keeps the mode list of the (1,1) row, so the end of the test can show that the "O" line and
    // the blank-mode line left it untouched.
    const std::string before = grid.ComboList(RowOf(grid, "1", "1"), dc::DeducteeUpdateMode);

    // Challan 1 announces 3 deductee lines. Its field 7 flags a challan update, so field 15 lands
    // in LastBsrCode.
    Record cd = CorrectionChallan("1", "3");
    cd[7] = "1";  // the challan is updated too
    cd[15] = "LASTBSR";
    Record deleted = DeducteeOf(formNo, "1", "2");
    deleted[6] = "D";
    Record other = DeducteeOf(formNo, "1", "1");
    other[6] = "O";
    Record blank = DeducteeOf(formNo, "1", "1");
    blank[6] = "";
    w.CorrectionOk({CorrectionBatch(formNo, "C3", "1"), cd, deleted, other, blank});

    int marked = 0;
    for (int r = kRow; r <= grid.MaxRows(); ++r) {
      if (grid.Text(r, dc::ChallanSerialNo) == "1" && grid.Text(r, dc::DeducteeSerialNo) == "2") {
        // "\t" as the mode list is the mark of a deleted row in these tests. Both twins receive
        // it, and neither row is removed.
        EXPECT_EQ(grid.ComboList(r, dc::DeducteeUpdateMode), "\t");
        EXPECT_EQ(grid.Text(r, dc::DeducteeName), "Payee Name");  // the row keeps its data
        ++marked;
      }
    }
    EXPECT_EQ(marked, 2);
    // Marking rows deleted removes none, so the grid still holds its three rows.
    EXPECT_EQ(grid.DataRowCount(), 3);
    EXPECT_EQ(grid.ComboList(RowOf(grid, "1", "1"), dc::DeducteeUpdateMode), before);
    EXPECT_EQ(w.form.sprChallan.Text(kRow, cc::LastBsrCode), "LASTBSR");
    // The batch writes only to its own form's grid, so the 24Q annexure of the other forms stays
    // empty.
    if (formNo != "24Q") {
      EXPECT_EQ(w.form.sprAnnexure24Q.DataRowCount(), 0);
    }
  }
}

// A "D" line finds the rows as the lines before it in the batch left them:
// a row added just before, a row whose challan an update changed.
TEST(CorrectionBatches, C3DeleteFindsRowsAddedOrMovedEarlierInTheBatch) {
  // Traced through the batch: (1,2) is marked, the "U" line renumbers row (1,1) to (2,1), and
  // (1,3) is added and then marked. The last line, under challan 2, then matches both (2,1) rows,
  // so all four rows end marked in their grid order.
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    CorrectionWindow w(formNo);
    forms::Sheet& grid = w.Annexure();
    w.CorrectionOk({CorrectionBatch(formNo, "C3", "2"), CorrectionChallan("1", "4"),
                    DeducteeOf(formNo, "1", "2").Set(6, "D"),
                    DeducteeOf(formNo, "2", "1").Set(6, "U"),  // (1,1) moves under challan 2
                    DeducteeOf(formNo, "1", "3").Set(6, "A"), DeducteeOf(formNo, "1", "3").Set(6, "D"),
                    CorrectionChallan("2", "1"), DeducteeOf(formNo, "2", "1").Set(6, "D")});
    ASSERT_EQ(grid.DataRowCount(), 4);
    const std::vector<std::pair<std::string, std::string>> keys = {{"2", "1"}, {"1", "2"}, {"2", "1"}, {"1", "3"}};
    for (int r = kRow; r <= grid.MaxRows(); ++r) {
      SCOPED_TRACE(r);
      // r - kRow is the data row's position, 0 to 3, used as an index into keys.
      EXPECT_EQ(grid.Text(r, dc::ChallanSerialNo), keys[static_cast<std::size_t>(r - kRow)].first);
      EXPECT_EQ(grid.Text(r, dc::DeducteeSerialNo), keys[static_cast<std::size_t>(r - kRow)].second);
      EXPECT_EQ(grid.ComboList(r, dc::DeducteeUpdateMode), "\t");
    }
  }
}

// The CD line carries no update flag in field 7, so its TdsAmount of 9999.00 is not written. The
// deductee "D" line behind it is still applied.
TEST(CorrectionBatches, C3ChallanNotFlaggedStaysAsItWas) {
  CorrectionWindow w("26Q");
  Record cd = CorrectionChallan("1", "1");
  cd[22] = "9999.00";
  Record deleted = DeducteeOf("26Q", "1", "1");
  deleted[6] = "D";
  w.CorrectionOk({CorrectionBatch("26Q", "C3", "1"), cd, deleted});
  EXPECT_EQ(w.form.sprChallan.Text(kRow, cc::TdsAmount), "1000.00");
  EXPECT_EQ(w.Annexure().ComboList(RowOf(w.Annexure(), "1", "1"), dc::DeducteeUpdateMode), "\t");
}

// ---- C4: salary rows marked deleted

TEST(CorrectionBatches, C4DeleteMarksTheSalaryRowAndReadsNoSubRecordBehindIt) {
  CorrectionWindow w("24Q");
  // The "D" line carries counts of 1 in fields 15 and 21, but a deleted salary line reads no
  // sub-records. So the C1 line after it is read as a batch, and the "X" line changes nothing.
  Record deleted = Salary("2").Set(5, "D").Set(15, "1").Set(21, "1");
  Record unknown = Salary("1").Set(5, "X");
  Record c1 = CorrectionBatch("24Q", "C1");
  c1[19] = "After C4";
  // The C1 batch right behind the two lines is read as a batch.
  w.CorrectionOk({CorrectionBatch("24Q", "C4", "0", "2"), deleted, unknown, c1});
  const forms::Sheet& s = w.form.sprSalary;
  EXPECT_EQ(s.ComboList(kRow + 1, sc::SalaryUpdateMode), "\t");
  // Row kRow is salary "1", the "X" line, which stays unmarked.
  EXPECT_NE(s.ComboList(kRow, sc::SalaryUpdateMode), "\t");
  EXPECT_EQ(s.DataRowCount(), 2);
  EXPECT_EQ(w.form.txtName.Text(), "After C4");
}

// ---- C5: corrected PANs

TEST(CorrectionBatches, C5WritesThePanOfEveryMatchingRowIntoTheBatchFormsGridAndItsHiddenCopy) {
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    CorrectionWindow w(formNo);
    forms::Sheet& grid = w.Annexure();
    // Renumbers the (2,1) row to (1,1), so the PAN line must reach two rows.
    const int twin = RowOf(grid, "2", "1");
    grid.SetText(twin, dc::ChallanSerialNo, "1");
    Record dd = DeducteeOf(formNo, "1", "1");
    dd[6] = "U";  // the mode is not looked at
    dd[10] = "NEWPN1234N";
    // The fourth argument is the salary line count: "1" only on 24Q, whose batch carries a salary
    // line.
    std::vector<Record> file = {CorrectionBatch(formNo, "C5", "1", formNo == "24Q" ? "1" : "0"),
                                CorrectionChallan("1", "1"), dd};
    // The salary line's field 7 sets the PAN of salary "2" even with mode "A".
    if (formNo == "24Q") file.push_back(Salary("2").Set(7, "SALPN1234S").Set(5, "A"));
    w.CorrectionOk(file);
    for (int r = kRow; r <= grid.MaxRows(); ++r) {
      const bool named = grid.Text(r, dc::ChallanSerialNo) == "1" && grid.Text(r, dc::DeducteeSerialNo) == "1";
      // Rows that do not match keep the PAN the fixture gives every deductee row.
      EXPECT_EQ(grid.Text(r, dc::DeducteePan), named ? "NEWPN1234N" : "PQRSX1234K") << r;
      EXPECT_EQ(grid.Text(r, HiddenPanOf(formNo)), named ? "NEWPN1234N" : "PQRSX1234K") << r;
    }
    if (formNo == "24Q") {
      EXPECT_EQ(w.form.sprSalary.Text(kRow + 1, sc::EmployeePan), "SALPN1234S");
      EXPECT_EQ(w.form.sprSalary.Text(kRow, sc::EmployeePan), "EMPPN1234E");
    } else {
      EXPECT_EQ(w.form.sprAnnexure24Q.DataRowCount(), 0);
    }
  }
}

TEST(CorrectionBatches, ALineThatMatchesNoRowChangesNothing) {
  CorrectionWindow w("24Q");
  // The line names deductee 7 under challan 2, a pair no row holds; salary "9" matches no salary
  // row either.
  Record dd = DeducteeOf("24Q", "2", "7").Set(10, "NEWPN1234N").Set(6, "D");
  // Neither the C5 PAN line nor the C3 and C4 "D" lines match a row, so the import goes through
  // and no PAN changes or deleted mark appears.
  w.CorrectionOk({CorrectionBatch("24Q", "C5", "1", "1"), CorrectionChallan("2", "1"), dd,
                  Salary("9").Set(7, "SALPN1234S"), CorrectionBatch("24Q", "C3", "1"), CorrectionChallan("2", "1"),
                  dd, CorrectionBatch("24Q", "C4", "0", "1"), Salary("9").Set(5, "D")});
  for (int r = kRow; r <= w.Annexure().MaxRows(); ++r) {
    EXPECT_EQ(w.Annexure().Text(r, dc::DeducteePan), "PQRSX1234K");
    EXPECT_NE(w.Annexure().ComboList(r, dc::DeducteeUpdateMode), "\t");
  }
  for (int r = kRow; r <= w.form.sprSalary.MaxRows(); ++r) {
    EXPECT_EQ(w.form.sprSalary.Text(r, sc::EmployeePan), "EMPPN1234E");
    EXPECT_NE(w.form.sprSalary.ComboList(r, sc::SalaryUpdateMode), "\t");
  }
}

TEST(CorrectionBatches, ABatchWithNoChallansReadsNoChallanLine) {
  CorrectionWindow w("24Q");
  Record c1 = CorrectionBatch("24Q", "C1");
  c1[19] = "Last";
  // Batches given no count hold no challan line, so each following header is read as the next
  // batch. C5's one salary line and the closing C1 still apply.
  w.CorrectionOk({CorrectionBatch("24Q", "C2"), CorrectionBatch("24Q", "C3"), CorrectionBatch("24Q", "C9"),
                  CorrectionBatch("24Q", "C5", "0", "1"), Salary("1").Set(7, "SALPN1234S"), c1});
  EXPECT_EQ(w.form.sprSalary.Text(kRow, sc::EmployeePan), "SALPN1234S");
  EXPECT_EQ(w.form.txtName.Text(), "Last");
  // The challan grid keeps its two rows, since no batch added or removed a challan.
  EXPECT_EQ(w.form.sprChallan.DataRowCount(), 2);
}

// ---- refusals: the import stops at the line, with its message, and the
// statement is cleared

struct RefusalCase {
  const char* name;
  std::vector<Record> records;
  std::vector<std::string> messages;  // "" stands for the updater's own message
};

TEST(CorrectionBatches, EachRefusalNamesItsLineAndLeavesTheStatementAsItWas) {
  const std::string f = "24Q";
  // The lambda builds 24Q batches with 1 challan and 0 salary lines unless a case gives other
  // counts.
  auto batch = [&f](const std::string& type, const std::string& n = "1", const std::string& s = "0") {
    return CorrectionBatch(f, type, n, s);
  };
  auto ended = [](int line) { return "MSG00000 : 9 : line " + std::to_string(line) + ": the file ends early"; };
  const std::vector<RefusalCase> cases = {
      {"unknown challan serial",
       {batch("C2"), CorrectionChallan("9")},
       {"MSG00000 : 380 : line 3 (CD), field 4: no challan has the serial \"9\"",
        "Challan updation failed\r\nThe import stops at line 3."}},
      {"challan serial as a number, not text",
       {batch("C2"), CorrectionChallan("02")},
       {"MSG00000 : 380 : line 3 (CD), field 4: no challan has the serial \"02\"",
        "Challan updation failed\r\nThe import stops at line 3."}},
      {"C2 expects a challan line",
       {batch("C2"), DeducteeOf(f, "1", "1")},
       {"MSG00000 : 380 : line 3 (DD), field 2: the batch expects a CD line here"}},
      {"C2 count beyond the file", {batch("C2", "2"), CorrectionChallan("1")}, {ended(4)}},
      {"C2 count short of the batch's challans",
       {batch("C2", "1"), CorrectionChallan("1"), CorrectionChallan("2")},
       {"MSG00000 : 380 : line 4 (CD), field 2: the batch before this line announces fewer lines than it holds"}},
      {"C2 count reaching into the next batch",
       {batch("C2", "2"), CorrectionChallan("1"), batch("C1")},
       {"MSG00000 : 380 : line 4 (BH), field 2: the batch expects a CD line here"}},
      {"C2 count not a whole number",
       {batch("C2", "1.0"), CorrectionChallan("1")},
       {"MSG00000 : 13 : line 2 (BH), field 4: \"1.0\" is not a count"}},
      {"C2 count empty", {batch("C2", "")}, {"MSG00000 : 13 : line 2 (BH), field 4: \"\" is not a count"}},
      {"challan line ending early",
       {batch("C2"), CorrectionChallan("1").Fields(30)},
       {"MSG00000 : 9 : line 3 (CD), field 30: the line ends inside this field (no caret closes it)",
        "Challan updation failed\r\nThe import stops at line 3."}},
      {"C1 year not in the list",
       {batch("C1").Set(17, "203031")},
       {"MSG00000 : 380 : line 2 (BH), field 17: \"2030-2031\" is not an entry of cboFinYr",
        "Batch updation failed\r\nThe import stops at line 2."}},
      {"C3 deductee count not a number",
       {batch("C3"), CorrectionChallan("1", "-1")},
       {"MSG00000 : 13 : line 3 (CD), field 5: \"-1\" is not a count"}},
      {"C3 expects a deductee line",
       {batch("C3"), CorrectionChallan("1", "1"), Salary("1")},
       {"MSG00000 : 380 : line 4 (SD), field 2: the batch expects a DD line here"}},
      {"C3 deductee count short of the challan's deductees",
       {batch("C3"), CorrectionChallan("1", "1"), DeducteeOf(f, "1", "1").Set(6, "D"),
        DeducteeOf(f, "1", "2").Set(6, "D")},
       {"MSG00000 : 380 : line 5 (DD), field 2: the batch before this line announces fewer lines than it holds"}},
      {"C3 deductee count beyond the file",
       {batch("C3"), CorrectionChallan("1", "2"), DeducteeOf(f, "1", "1").Set(6, "D")},
       {ended(5)}},
      {"C3 update of a deductee the statement does not hold",
       {batch("C3"), CorrectionChallan("1", "1"), DeducteeOf(f, "1", "7").Set(6, "U")},
       {"", "Deductee updation failed\r\nThe import stops at line 4."}},
      {"C3 added deductee line cut short",
       {batch("C3"), CorrectionChallan("1", "1"), DeducteeOf(f, "1", "3").Set(6, "A").Fields(6)},
       {"", "Deductee updation failed\r\nThe import stops at line 4."}},
      {"C4 expects a salary line",
       {batch("C4", "0", "1"), Section("S16", "1", "16(ii)", "5.00")},
       {"MSG00000 : 380 : line 3 (S16), field 2: the batch expects a SD line here"}},
      {"C4 salary count beyond the file", {batch("C4", "0", "2"), Salary("1").Set(5, "D")}, {ended(4)}},
      {"C4 section count not a number",
       {batch("C4", "0", "1"), Salary("3").Set(5, "A").Set(15, "x")},
       {"MSG00000 : 13 : line 3 (SD), field 15: \"x\" is not a count"}},
      {"C4 added salary line cut short",
       {batch("C4", "0", "1"), Salary("3").Set(5, "A").Set(15, "0").Set(21, "0").Fields(22)},
       {"", "Salary updation failed\r\nThe import stops at line 3."}},
      {"C5 salary lines beyond the file",
       {batch("C5", "0", "1")},
       {ended(3)}},
      {"C5 of Form 24Q without its salary count",
       {batch("C5", "0", "")},
       {"MSG00000 : 13 : line 2 (BH), field 49: \"\" is not a count"}},
      {"C5 expects a challan line",
       {batch("C5", "1"), Salary("1")},
       {"MSG00000 : 380 : line 3 (SD), field 2: the batch expects a CD line here"}},
      {"C9 expects a deductee line",
       {batch("C9"), CorrectionChallan("3", "1"), CorrectionChallan("4")},
       {"MSG00000 : 380 : line 4 (CD), field 2: the batch expects a DD line here"}},
      {"C9 added deductee line cut short",
       {batch("C9"), CorrectionChallan("3", "1"), DeducteeOf(f, "3", "1").Fields(6)},
       {"", "Deductee updation failed\r\nThe import stops at line 4."}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    CorrectionWindow w(f);
    w.ImportCorrection(c.records, c.messages);
    w.ExpectAsBefore();
  }
}

// The challan limit counts what the statement will hold: its two challans
// and those a C9 batch adds. Challan lines that overwrite challans it has
// add nothing, however many there are.
TEST(CorrectionBatches, TheChallanLimitCountsTheStatementsChallansAndTheAddedOnes) {
  // The statement starts with 2 challans, so a C9 batch of kLimit - 1 challans would make 20001.
  constexpr int kLimit = 20000;
  auto added = [](int count) {
    std::vector<Record> records = {CorrectionBatch("26Q", "C9", std::to_string(count))};
    for (int i = 0; i < count; ++i) records.push_back(CorrectionChallan(std::to_string(3 + i)));
    return records;
  };
  {
    // Refused by the checks, before the "as on" box.
    CorrectionWindow w("26Q");
    // This block writes the file with its header itself and presses the import button. It expects
    // the file dialog and then the limit message, and nothing after it.
    std::vector<Record> records = added(kLimit - 1);
    records.insert(records.begin(), CorrectionFileHeader());
    w.Write(FileText(records));
    w.desktop.ExpectFileDialog(w.path);
    w.desktop.ExpectMessage("Maximum number of challans can be only 20000");
    w.form.cmdImpCons.Press();
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
  {
    CorrectionWindow w("26Q");
    // 19998 added challans plus the 2 already held make exactly 20000, which is accepted.
    w.CorrectionOk(added(kLimit - 2));
    EXPECT_EQ(w.form.sprChallan.DataRowCount(), kLimit);
  }
  {
    CorrectionWindow w("26Q");
    std::vector<Record> records = {CorrectionBatch("26Q", "C2", std::to_string(kLimit + 1))};
    // The 20001 lines alternate between serials "2" and "1" and only overwrite the two challans,
    // so the count stays 2 and the limit is not reached.
    for (int i = 0; i <= kLimit; ++i) records.push_back(CorrectionChallan(i % 2 ? "1" : "2"));
    w.CorrectionOk(records);
    EXPECT_EQ(w.form.sprChallan.DataRowCount(), 2);
  }
}

// A refusal in a later batch: the batches before it are not applied either;
// the statement the file was imported onto stays as it was.
TEST(CorrectionBatches, ARefusalInALaterBatchLeavesNothingOfTheFile) {
  CorrectionWindow w("26Q");
  Record c1 = CorrectionBatch("26Q", "C1");
  c1[19] = "Applied First";
  w.ImportCorrection({c1, CorrectionBatch("26Q", "C2", "1"), CorrectionChallan("5")},
                     {"MSG00000 : 380 : line 4 (CD), field 4: no challan has the serial \"5\"",
                      "Challan updation failed\r\nThe import stops at line 4."});
  w.ExpectAsBefore();
  EXPECT_EQ(w.form.txtName.Text(), "Deductor Name");
}

}  // namespace

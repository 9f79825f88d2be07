// The salary grid: the totals of columns 10 and 30 and the formula columns,
// whoever changes the cells they read; the update-mode rules of a
// correction; the once-only PAN update; the tips; names and PANs refusing a
// caret or a control character, PANs taking capital letters and digits only.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry/SalaryGrid.h"
#include "model/Columns.h"
#include "year_window.h"

using namespace kep;
using namespace kep::test;

namespace {

namespace sc = col::salary;
using Cells = std::vector<std::pair<int, std::string>>;

// A 24Q window with a year chosen and one salary row added. That row's cells are unlocked so
// UserEdit reaches them and LockedColumns starts empty.
struct SalaryWindow : YearWindow {
  explicit SalaryWindow(const std::string& year = "2013-2014") : YearWindow("24Q") {
    ChooseYear(year);
    // AddRows returns the row number it added, which the tests use as `row`.
    row = AddRows(grid(), 1);
    LockRowCells(false);
  }
  forms::Sheet& grid() { return form.sprSalary; }
  void LockRowCells(bool locked) {
    for (int col = 1; col <= grid().MaxCols(); ++col) grid().SetLock(row, col, locked);
  }
  // Sets both the state flag and the revised-return box; the update-mode locks apply only in a
  // correction, as RegularStatementIgnoresTheMode shows.
  void MakeCorrection() {
    form.state.statement.gblnCorrectionChosen = true;
    form.txtRevisedRet.SetText("Yes");
  }
  // Locked columns of the row in ascending order, so the result can be compared directly with
  // AllBut and kAddLocks.
  std::vector<int> LockedColumns() {
    std::vector<int> locked;
    for (int col = 1; col <= grid().MaxCols(); ++col)
      if (grid().Lock(row, col)) locked.push_back(col);
    return locked;
  }
  int row = 0;
};

// ---- totals and formula columns after the user's edits, in order

struct TotalsCase {
  std::string name;
  Cells typed;     // (column, text) typed one after the other
  Cells expected;  // (column, text) afterwards
};

class SalaryTotals : public ::testing::TestWithParam<TotalsCase> {};

// Each cell goes through UserEdit, so the grid's change handling recomputes after every single
// edit. A clean row must not raise any message.
TEST_P(SalaryTotals, FollowEveryEdit) {
  const TotalsCase& c = GetParam();
  SalaryWindow w;
  const std::size_t before = w.desktop.Messages().size();
  for (const auto& [col, text] : c.typed) ASSERT_TRUE(w.grid().UserEdit(w.row, col, text)) << col << " " << text;
  for (const auto& [col, text] : c.expected) EXPECT_EQ(w.grid().Text(w.row, col), text) << "column " << col;
  EXPECT_EQ(w.desktop.Messages().size(), before);
}

// WholeRow, traced: 13 = 11 + 12 = 150.25; 14 = 10 − 13 = 850.25; 16 = 14 + 15 = 650.25; 21 = 17 +
// 19 + 20 = 60.00; 22 = 16 − 21 = 590.25; 30 = 28 + 29 = 150.00; 31 = 27 − 30 = −57.00. In
// NegativeAmountsCarryThrough, 13 and 27 stay empty when none of their terms is typed, yet 31
// still reads 0 − (−0.50) = 0.50.
INSTANTIATE_TEST_SUITE_P(
    Table, SalaryTotals,
    ::testing::Values(
        TotalsCase{"WholeRow",
                   {{8, "1000.50"}, {11, "100"}, {12, "50.25"}, {15, "-200"}, {17, "100"}, {19, "-50"},
                    {20, "10"}, {23, "100"}, {24, "10"}, {25, "3"}, {26, "20"}, {28, "100"}, {29, "50"}},
                   {{10, "1000.50"}, {13, "150.25"}, {14, "850.25"}, {16, "650.25"}, {21, "60.00"},
                    {22, "590.25"}, {27, "93.00"}, {30, "150.00"}, {31, "-57.00"}}},
        TotalsCase{"NegativeAmountsCarryThrough",
                   {{8, "-500"}, {9, "200.10"}, {28, "-0.50"}},
                   {{10, "-299.90"}, {13, ""}, {14, "-299.90"}, {16, "-299.90"}, {22, "-299.90"}, {27, ""},
                    {30, "-0.50"}, {31, "0.50"}}},
        TotalsCase{"ExactPaise",
                   {{8, "0.1"}, {9, "0.2"}, {28, "999999999999.99"}, {29, "-999999999999.99"}},
                   {{10, "0.30"}, {14, "0.30"}, {30, "0.00"}, {31, "0.00"}}},
        TotalsCase{"EmptyTermsCountZero", {{9, "7"}, {29, ".5"}}, {{10, "7.00"}, {30, "0.50"}}},
        TotalsCase{"ClearingATermRecomputes",
                   {{8, "100"}, {9, "50"}, {11, "30"}, {8, ""}, {11, "40"}},
                   {{10, "50.00"}, {13, "40.00"}, {14, "10.00"}}},
        TotalsCase{"TypedTotalBefore2013FeedsTheFormulas",
                   {{10, "1200"}, {11, "200"}, {30, "75"}, {23, "100"}},
                   {{10, "1200.00"}, {14, "1000.00"}, {31, "25.00"}}}),
    [](const auto& info) { return info.param.name; });

// ---- the same formula columns when an import or a load writes the cells

struct CodeCase {
  std::string name;
  Cells written;
  Cells expected;
};

class SalaryFormulasFromCode : public ::testing::TestWithParam<CodeCase> {};

// SetText writes cells the way an import or a load does, without the user's edit path, and the
// formula columns must still follow.
TEST_P(SalaryFormulasFromCode, FollowCellsWrittenByCode) {
  const CodeCase& c = GetParam();
  SalaryWindow w;
  for (const auto& [col, text] : c.written) w.grid().SetText(w.row, col, text);
  for (const auto& [col, text] : c.expected) EXPECT_EQ(w.grid().Text(w.row, col), text) << "column " << col;
}

// ImportedRow: 14 = 500000 − 2500 = 497500.00; 16 = 497500 − 150000 = 347500.00; 22 = 347500 −
// 100000 = 247500.00; 27 = 20000 + 600 = 20600.00; and 31 = 20600 − 20600 = 0.00.
INSTANTIATE_TEST_SUITE_P(
    Table, SalaryFormulasFromCode,
    ::testing::Values(
        CodeCase{"ImportedRow",
                 {{10, "500000"}, {11, "2500"}, {12, "0"}, {15, "-150000"}, {17, "100000"}, {23, "20000"},
                  {25, "600"}, {30, "20600"}},
                 {{13, "2500.00"}, {14, "497500.00"}, {16, "347500.00"}, {21, "100000.00"},
                  {22, "247500.00"}, {27, "20600.00"}, {31, "0.00"}}},
        // The totals of columns 10 and 30 follow the user's edits only: an
        // import writes them from its file.
        CodeCase{"ColumnTenIsTheFilesOwn", {{8, "100"}, {9, "50"}, {10, "120"}}, {{10, "120"}, {14, "120.00"}}},
        // Text that is not an amount leaves a formula unknown, never wrong.
        CodeCase{"TextInATerm", {{11, "abc"}, {12, "10"}}, {{13, ""}, {14, ""}}}),
    [](const auto& info) { return info.param.name; });

// "12,5" is not an amount, so the user's edit of column 9 leaves column 10 empty and names the
// record and the columns.
TEST(SalaryTotals, TermThatIsNotAnAmountEmptiesTheTotalAndSaysSo) {
  SalaryWindow w;
  w.grid().SetText(w.row, sc::SalaryPreviousEmployers, "12,5");
  w.desktop.ExpectMessage("Column 8 or 9 of record 1 does not hold an amount; column 10 is left empty.");
  ASSERT_TRUE(w.grid().UserEdit(w.row, sc::SalaryCurrentEmployer, "100"));
  EXPECT_EQ(w.grid().Text(w.row, sc::TotalSalary), "");
}

// funSumSalaryCells adds the cells as whole paise: 1000.50 gives 100050, and adding −0.51 gives
// 100050 − 51 = 99999. Any term that is not an amount gives nullopt.
TEST(SalaryTotals, SumOfCells) {
  SalaryWindow w;
  forms::Sheet& g = w.grid();
  g.SetText(w.row, 8, "1000.50");
  EXPECT_EQ(entry::funSumSalaryCells(g, w.row, 8, 9), 100050);
  g.SetText(w.row, 9, "-0.51");
  EXPECT_EQ(entry::funSumSalaryCells(g, w.row, 8, 9), 99999);
  g.SetText(w.row, 9, "x");
  EXPECT_EQ(entry::funSumSalaryCells(g, w.row, 8, 9), std::nullopt);
}

// ---- the update modes of a correction

constexpr int kAllCols = gridcols::Salary;

// Every column from 1 to kAllCols, in ascending order, except those listed in `open`.
std::vector<int> AllBut(std::vector<int> open) {
  std::vector<int> cols;
  for (int col = 1; col <= kAllCols; ++col)
    if (std::find(open.begin(), open.end(), col) == open.end()) cols.push_back(col);
  return cols;
}

struct ModeCase {
  std::string name;
  std::string year;
  std::string mode;
  std::string counter;
  std::vector<int> locked;
  std::optional<std::string> message;
};

class SalaryModes : public ::testing::TestWithParam<ModeCase> {};

// Sets the counter and a single-item combo list, then picks item 0 so the grid's pick handling
// applies the mode.
TEST_P(SalaryModes, LockTheRow) {
  const ModeCase& c = GetParam();
  SalaryWindow w(c.year);
  w.MakeCorrection();
  w.grid().SetText(w.row, sc::PanCounter, c.counter);
  w.grid().SetComboList(w.row, sc::SalaryUpdateMode, c.mode);
  if (c.message) w.desktop.ExpectMessage(*c.message);
  ASSERT_TRUE(w.grid().UserPickItem(w.row, sc::SalaryUpdateMode, 0));
  EXPECT_EQ(w.LockedColumns(), c.locked);
}

// The columns left locked after "Add" in 2012-2013 and 2013-2014; in 2009-2010, 18 and 19 are
// locked as well.
const std::vector<int> kAddLocks = {10, 13, 14, 16, 21, 22, 27, 30, 33};

// PAN Update leaves column 3 open only while the counter is empty or 1. A counter of 2 locks it,
// and a counter that is not a whole number locks it with a message. A mode text outside these
// cases locks nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SalaryModes,
    ::testing::Values(
        ModeCase{"Delete", "2013-2014", "Delete", "", AllBut({2}), std::nullopt},
        ModeCase{"PanUpdateNoCounter", "2013-2014", "PAN Update", "", AllBut({2, 3}), std::nullopt},
        ModeCase{"PanUpdateOnce", "2013-2014", "PAN Update", "1", AllBut({2, 3}), std::nullopt},
        ModeCase{"PanUpdateUsed", "2013-2014", "PAN Update", "2", AllBut({2}), std::nullopt},
        ModeCase{"PanUpdateDamagedCounter", "2013-2014", "PAN Update", "1a", AllBut({2}),
                 "The PAN update count of record 1 is not a whole number; its PAN stays locked."},
        ModeCase{"Add2013", "2013-2014", "Add", "", kAddLocks, std::nullopt},
        ModeCase{"Add2012", "2012-2013", "Add", "", kAddLocks, std::nullopt},
        ModeCase{"Add2009", "2009-2010", "Add", "", {10, 13, 14, 16, 18, 19, 21, 22, 27, 30, 33}, std::nullopt},
        ModeCase{"OtherText", "2013-2014", "Update", "", {}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Choosing PAN Update with an empty counter writes "0" into it.
TEST(SalaryModes, EmptyCounterReadsZeroAfterPanUpdate) {
  SalaryWindow w;
  w.MakeCorrection();
  w.grid().SetComboList(w.row, sc::SalaryUpdateMode, "PAN Update\tDelete");
  ASSERT_TRUE(w.grid().UserPickItem(w.row, sc::SalaryUpdateMode, 0));
  EXPECT_EQ(w.grid().Text(w.row, sc::PanCounter), "0");
}

// In 2009-2010, Add fills the 80CCF and 80CCG cells with 0.00, locks them and greys them, and the
// Chapter VI-A total reads 0.00.
TEST(SalaryModes, AddFrom2009ZeroesTheLateDeductionsInGrey) {
  SalaryWindow w("2009-2010");
  w.MakeCorrection();
  // As the salary Insert Row of a correction does it: "Add" chosen from
  // code, then the grid's Change for column 2.
  w.grid().SetComboList(w.row, sc::SalaryUpdateMode, "Add");
  // Setting the index from code does not run the grid's handler, so sprSalary_Change is called
  // directly, with the column first and the row second.
  w.grid().SetComboIndex(w.row, sc::SalaryUpdateMode, 0);
  entry::sprSalary_Change(w.form, sc::SalaryUpdateMode, w.row);
  for (int col : {sc::Deduction80CCF, sc::Deduction80CCG})
    EXPECT_EQ(StateOf(w.grid(), w.row, col), (CellState{true, forms::colours::LockedCell, "0.00"})) << col;
  EXPECT_EQ(w.grid().Text(w.row, sc::TotalChapterVIA), "0.00");
}

// Without a correction, a picked mode locks nothing and the formulas keep working.
TEST(SalaryModes, RegularStatementIgnoresTheMode) {
  SalaryWindow w;
  w.grid().SetComboList(w.row, sc::SalaryUpdateMode, "Delete");
  ASSERT_TRUE(w.grid().UserPickItem(w.row, sc::SalaryUpdateMode, 0));
  EXPECT_TRUE(w.LockedColumns().empty());
  ASSERT_TRUE(w.grid().UserEdit(w.row, sc::TdsCurrentEmployer, "100"));
  EXPECT_EQ(w.grid().Text(w.row, sc::TotalTds), "100.00");
}

// ---- the once-only PAN update, on a click of the PAN

struct ClickCase {
  std::string name;
  int col;
  std::string mode;
  std::string counter;
  bool refused;
};

class SalaryPanClick : public ::testing::TestWithParam<ClickCase> {};

// A click on the PAN checks the mode and the counter; a refusal locks the PAN and shows exactly
// one message.
TEST_P(SalaryPanClick, RefusesASecondUpdate) {
  const ClickCase& c = GetParam();
  SalaryWindow w;
  w.grid().SetText(w.row, sc::SalaryUpdateMode, c.mode);
  w.grid().SetText(w.row, sc::PanCounter, c.counter);
  if (c.refused)
    w.desktop.ExpectMessage(
        "Further update of PAN for the deductee record is not allowed. Update of deductee PAN (valid to valid) is "
        "allowed only once.");
  const std::size_t before = w.desktop.Messages().size();
  w.grid().UserClick(w.row, c.col);
  EXPECT_EQ(w.grid().Lock(w.row, sc::EmployeePan), c.refused);
  EXPECT_EQ(w.desktop.Messages().size(), before + (c.refused ? 1u : 0u));
}

// "PAN Update" with counter 2 and "Update" with counter 5 are refused. Counter 1 and mode "Add"
// are not, and a click on column 4 never checks anything.
INSTANTIATE_TEST_SUITE_P(Table, SalaryPanClick,
                         ::testing::Values(ClickCase{"PanUpdateUsed", 3, "PAN Update", "2", true},
                                           ClickCase{"UpdateUsed", 3, "Update", "5", true},
                                           ClickCase{"PanUpdateOnce", 3, "PAN Update", "1", false},
                                           ClickCase{"AddNeverWarns", 3, "Add", "9", false},
                                           ClickCase{"OtherColumn", 4, "PAN Update", "2", false}),
                         [](const auto& info) { return info.param.name; });

// Rows 1 and 2 are headings: clicks there show nothing, even with a mode and counter that are
// refused on a data row.
TEST(SalaryPanClick, HeadingRowsDoNothing) {
  SalaryWindow w;
  w.grid().SetText(1, sc::SalaryUpdateMode, "PAN Update");
  w.grid().SetText(1, sc::PanCounter, "2");
  const std::size_t before = w.desktop.Messages().size();
  w.grid().UserClick(1, sc::EmployeePan);
  w.grid().UserClick(2, sc::EmployeePan);
  EXPECT_EQ(w.desktop.Messages().size(), before);
}

// ---- tips

TEST(SalaryTips, ByColumn) {
  const std::string date = "Date Should be of Format DD/MM/YYYY eg 13/08/2005";
  const std::string late = "Field is applicable only from FY 2013-14 onwards";
  // An empty string is a tip with no text and nullopt is no tip at all; UserFetchTip shows nothing
  // for column 10, which is in the empty group.
  const std::vector<std::pair<std::vector<int>, std::optional<std::string>>> table = {
      {{6, 7}, date},
      {{8, 9, 28, 29, 32}, late},
      {{1, 2, 3, 4, 5, 10, 11, 15, 20}, ""},
      {{21, 27, 30, 31, 33, 36}, std::nullopt},
  };
  for (const auto& [cols, tip] : table)
    for (int col : cols) EXPECT_EQ(entry::SalaryColumnTip(col), tip) << col;
  SalaryWindow w;
  std::string shown;
  EXPECT_TRUE(w.grid().UserFetchTip(w.row, 32, shown));
  EXPECT_EQ(shown, late);
  EXPECT_FALSE(w.grid().UserFetchTip(w.row, 10, shown));
}

// ---- free text and the employee's PAN

struct TextCase {
  int col;
  std::string typed;
  std::optional<std::string> message;  // none: taken
  // A refused text leaves the cell empty and makes UserEdit return false.
  std::string stored;                  // a refused text leaves the cell empty as it was
};

class SalaryFreeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SalaryFreeText, RefusesWhatTheUploadFileCannotCarry) {
  const TextCase& c = GetParam();
  SalaryWindow w;
  if (c.message) w.desktop.ExpectMessage(*c.message);
  EXPECT_EQ(w.grid().UserEdit(w.row, c.col, c.typed), !c.message);
  EXPECT_EQ(w.grid().Text(w.row, c.col), c.stored);
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
}

// A PAN in lower case is stored in capitals. A name takes stops, ampersands and brackets, but a
// caret or a control character is refused, including one written in UTF-8 bytes. A PAN refuses
// hyphens, spaces and bytes outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Table, SalaryFreeText,
    ::testing::Values(TextCase{sc::EmployeeName, "Ram Kumar", std::nullopt, "Ram Kumar"},
                      TextCase{sc::EmployeeName, "R. K. & Sons (HUF)", std::nullopt, "R. K. & Sons (HUF)"},
                      TextCase{sc::EmployeeName, "Ram^Kumar", "The character ^ is not allowed", ""},
                      TextCase{sc::EmployeeName, "Ram\tKumar", "Control characters are not allowed", ""},
                      TextCase{sc::EmployeeName, "Ram\xC2\x85Kumar", "Control characters are not allowed", ""},
                      TextCase{sc::EmployeePan, "ABCDE^234F", "The character ^ is not allowed", ""},
                      TextCase{sc::EmployeePan, "ABCDE1234F", std::nullopt, "ABCDE1234F"},
                      TextCase{sc::EmployeePan, "abcpe1234f", std::nullopt, "ABCPE1234F"},
                      TextCase{sc::EmployeePan, "PANNOTAVBL", std::nullopt, "PANNOTAVBL"},
                      TextCase{sc::EmployeePan, "AB-PE1234F", "Special Characters not allowed", ""},
                      TextCase{sc::EmployeePan, "ABC E1234F", "Space not allowed", ""},
                      TextCase{sc::EmployeePan, "ABCPE1234\xC3\x89", "Special Characters not allowed", ""}));

}  // namespace

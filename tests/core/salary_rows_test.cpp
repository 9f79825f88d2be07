// "Insert Row" and "Delete Row" of Annexure II: serial numbers in regular and
// consolidated correction statements, the preset cells, the refusals, and a
// salary base that is missing or broken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/DeducteeRows.h"
#include "entry/SalaryRows.h"
#include "row_commands_window.h"

using namespace kep;
using namespace kep::test;

namespace {

namespace s = col::salary;
using Strings = std::vector<std::string>;

constexpr auto kCritical = forms::MsgIcon::Critical;
constexpr auto kInfo = forms::MsgIcon::Information;

// Reads every data row's serial from the salary grid, top to bottom, so a whole renumbering
// compares in one step.
Strings Serials(RowCommandsWindow& w) { return RowCommandsWindow::Column(w.salary(), s::SalarySerialNo); }

// Salary rows as the consolidated import leaves them: serials 1..count, the
// one-item mode list "Update", and the base of added rows in row 1, column 34.
void AddImportedSalaries(RowCommandsWindow& w, int count, const std::string& base) {
  const int first = YearWindow::AddRows(w.salary(), count);
  for (int row = first; row < first + count; ++row) {
    // Grid rows 1 and 2 are headings, so grid row 3 carries serial 1.
    w.salary().SetText(row, s::SalarySerialNo, std::to_string(row - 2));
    w.salary().SetComboList(row, s::SalaryUpdateMode, "Update");
  }
  w.salary().SetText(1, s::SalaryBaseCount, base);
  // Records the imported count beside the grid, so the window can tell imported rows from added
  // ones.
  w.form.state.imported.gdblImportedSalaries = count;
}

// For the other forms the insert is refused with an information message, and the salary grid stays
// empty.
TEST(SalaryInsert, OnlyForm24QHasSalaryRows) {
  for (const char* formNo : {"26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    RowCommandsWindow w(formNo);
    w.desktop.ExpectMessage("Only Form 24Q can have salary details");
    w.form.cmdInsert3.Press();
    EXPECT_EQ(w.salary().DataRowCount(), 0);
    EXPECT_EQ(w.desktop.Messages().back().icon, kInfo);
  }
}

TEST(SalaryInsert, RegularRowsCountOnWithTheDeductionsPreset) {
  RowCommandsWindow w("24Q");
  // A typed count keeps only its whole part: 5 rows, then 2 from "2.9", seven records in all.
  w.Insert(w.form.cmdInsert3, "5");
  w.Insert(w.form.cmdInsert3, "2.9");
  EXPECT_EQ(Serials(w), (Strings{"1", "2", "3", "4", "5", "6", "7"}));
  // Grid rows 8 and 9 hold records 6 and 7, the two made by the second insert.
  for (int row : {8, 9}) {
    for (int col : {s::Deduction80CCE, s::Deduction80CCF, s::Deduction80CCG, s::DeductionOtherChapterVIA})
      EXPECT_EQ(w.salary().Text(row, col), "0.00") << "row " << row << " col " << col;
    // A regular statement offers no real update mode, only an empty item.
    EXPECT_EQ(w.salary().ComboList(row, s::SalaryUpdateMode), "\t");
    // From 2013-14 the higher-rate column opens on its first item.
    EXPECT_FALSE(w.salary().Lock(row, s::HigherRateNoPan));
    EXPECT_EQ(w.salary().ComboIndex(row, s::HigherRateNoPan), 0);
  }
  // Redraw must be back on after the insert, or the grid would stop repainting.
  EXPECT_TRUE(w.salary().Redraw());

  w.Delete(w.form.cmdDelete3, "4");  // a grid row: record 2
  // The rows below the deleted one close up, so the serials stay 1..n with no gap.
  EXPECT_EQ(Serials(w), (Strings{"1", "2", "3", "4", "5", "6"}));
}

struct RegularDeleteCase {
  int rows;
  std::string typed;
  std::string message;
  forms::MsgIcon icon;
};

class SalaryRegularDelete : public ::testing::TestWithParam<RegularDeleteCase> {};

// Each refusal leaves the row count as it was; the icon tells a critical refusal from a plain
// notice.
TEST_P(SalaryRegularDelete, RefusesAndKeepsEveryRow) {
  const RegularDeleteCase& c = GetParam();
  RowCommandsWindow w("24Q");
  if (c.rows > 0) w.Insert(w.form.cmdInsert3, std::to_string(c.rows));
  w.desktop.ExpectMessage(c.message);
  w.Delete(w.form.cmdDelete3, c.typed);
  EXPECT_EQ(w.salary().DataRowCount(), c.rows);
  EXPECT_EQ(w.desktop.Messages().back().icon, c.icon);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SalaryRegularDelete,
    ::testing::Values(RegularDeleteCase{2, "1", "Row cannot be deleted ", kCritical},
                      RegularDeleteCase{2, "2", "Row cannot be deleted ", kCritical},
                      RegularDeleteCase{0, "1", "No rows to be deleted", kInfo},
                      RegularDeleteCase{0, "2", "No rows to be deleted", kInfo},
                      RegularDeleteCase{0, "3", "Row to be deleted should be less than the number of rows", kCritical},
                      RegularDeleteCase{2, "5", "Row to be deleted should be less than the number of rows", kCritical},
                      RegularDeleteCase{2, "0", "No rows to be deleted", kInfo},
                      RegularDeleteCase{2, "3.5", entry::kWholeRowNumberOnly, kCritical},
                      RegularDeleteCase{2, "4.01", entry::kWholeRowNumberOnly, kCritical}));

// A correction prepared from a consolidated file: ten imported rows, base 11.
struct ConsolidatedWindow : RowCommandsWindow {
  // The default base "11" is one past the ten imported serials, so added rows number on from 11.
  explicit ConsolidatedWindow(const std::string& base = "11") : RowCommandsWindow("24Q") {
    MakeCorrection(true);
    AddImportedSalaries(*this, 10, base);
  }
};

TEST(SalaryConsolidated, AddedRowsCountOnFromTheBaseAndCloseUpAfterADelete) {
  ConsolidatedWindow w;
  w.Insert(w.form.cmdInsert3, "3");
  // Inserting 3 adds grid rows 13..15 with serials 11, 12 and 13.
  EXPECT_EQ(Serials(w), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
  for (int row : {13, 14, 15}) {
    EXPECT_EQ(w.salary().Text(row, s::SalaryUpdateMode), "Add");
    EXPECT_EQ(w.salary().ComboItems(row, s::SalaryUpdateMode), Strings{"Add"});
  }
  // Grid row 13 holds serial 11, the first added row. After it goes, serials 12 and 13 become 11
  // and 12, and the stored base stays "11".
  w.Delete(w.form.cmdDelete3, "13");  // the first added row
  EXPECT_EQ(Serials(w), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(w.form.state.statement.gstrSalaryBaseCount, "11");
  // The imported rows keep their own mode list.
  EXPECT_EQ(w.salary().ComboList(3, s::SalaryUpdateMode), "Update");
}

TEST(SalaryConsolidated, AFractionalCountMakesOnlyTheWholeRowsAdded) {
  ConsolidatedWindow w;
  // "1.5" adds one row: grid row 13, serial 11, taken from the base.
  w.Insert(w.form.cmdInsert3, "1.5");
  EXPECT_EQ(w.salary().DataRowCount(), 11);
  EXPECT_EQ(w.salary().Text(13, s::SalaryUpdateMode), "Add");
  EXPECT_EQ(w.salary().Text(13, s::SalarySerialNo), "11");
}

class SalaryConsolidatedImportedRow : public ::testing::TestWithParam<std::string> {};

TEST_P(SalaryConsolidatedImportedRow, IsNeverDeleted) {
  ConsolidatedWindow w;
  w.Insert(w.form.cmdInsert3, "1");
  w.desktop.ExpectMessage("You cannot delete the salary details which has been imported");
  // Heading rows 1 and 2 get the imported-row message here too, not the heading refusal used in a
  // regular statement.
  w.Delete(w.form.cmdDelete3, GetParam());
  EXPECT_EQ(w.salary().DataRowCount(), 11);
}

// Grid rows 1 and 2 are headings; 3 to 12 hold the ten imported records.
INSTANTIATE_TEST_SUITE_P(Table, SalaryConsolidatedImportedRow, ::testing::Values("1", "2", "3", "12"));

// A base that is missing or not a whole number refuses both commands before
// anything changes.
class SalaryBadBase : public ::testing::TestWithParam<std::string> {};

TEST_P(SalaryBadBase, RefusesInsertAndDeleteWithTheGridUnchanged) {
  ConsolidatedWindow w(GetParam());
  // Adds a row marked "Add" with serial 11, so that deleting grid row 13 would otherwise be
  // allowed; the refusal can come only from the base.
  const int added = YearWindow::AddRows(w.salary(), 1);
  w.salary().SetText(added, s::SalaryUpdateMode, "Add");
  w.salary().SetText(added, s::SalarySerialNo, "11");

  w.desktop.ExpectMessage(entry::kBadSalaryBase);
  w.Insert(w.form.cmdInsert3, "2");
  EXPECT_EQ(w.salary().DataRowCount(), 11);
  EXPECT_EQ(w.desktop.Messages().back().icon, kCritical);
  // The refused insert still leaves redraw on.
  EXPECT_TRUE(w.salary().Redraw());

  w.desktop.ExpectMessage(entry::kBadSalaryBase);
  w.Delete(w.form.cmdDelete3, "13");
  EXPECT_EQ(w.salary().DataRowCount(), 11);
  // The added row keeps serial 11, so the refused delete renumbered nothing.
  EXPECT_EQ(w.salary().Text(added, s::SalarySerialNo), "11");
}

// A blank, a letter, a fraction, a negative number and an exponent form are each refused as a
// base.
INSTANTIATE_TEST_SUITE_P(Table, SalaryBadBase, ::testing::Values("", " ", "x", "11.5", "-3", "1e2"));

}  // namespace

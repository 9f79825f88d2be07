// "Insert Row" and "Delete Row" of Annexure I: the refusals, the row numbers,
// the cells a new row opens and the base of rows added to a correction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/DeducteeRows.h"
#include "row_commands_window.h"

using namespace kep;
using namespace kep::test;

namespace {

namespace d = col::deductee;
using Strings = std::vector<std::string>;

// Column 0 of the deductee grid holds the row number each row shows.
constexpr int kRowNumber = 0;

// Each form refuses the insert while it has no challan: the message is queued before the press,
// the grid keeps no data row, the message carries the information icon and the grid's redraw is
// back on afterwards.
TEST(DeducteeInsert, RefusedWhileThereIsNoChallan) {
  for (const std::string& formNo : kForms) {
    SCOPED_TRACE(formNo);
    RowCommandsWindow w(formNo);
    w.desktop.ExpectMessage("Please insert the challan details before inserting Annexure I details");
    w.form.cmdInsert2.Press();
    EXPECT_EQ(w.annexure().DataRowCount(), 0);
    EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
    EXPECT_TRUE(w.annexure().Redraw());
  }
}

// The count typed into the insert dialog, and the row-number column expected after two rows
// already exist.
struct CountCase {
  std::string typed;
  Strings numbers;
};

class DeducteeInsertCount : public ::testing::TestWithParam<CountCase> {};

// Two rows are inserted first, so the typed count is added to them: "3" gives five numbers, 1 to
// 5.
TEST_P(DeducteeInsertCount, AppendsTheWholePartWithLockedRowNumbers) {
  RowCommandsWindow w("26Q");
  w.SetSerials({"1"});
  w.Insert(w.form.cmdInsert2, "2");
  w.Insert(w.form.cmdInsert2, GetParam().typed);
  EXPECT_EQ(RowCommandsWindow::Column(w.annexure(), kRowNumber), GetParam().numbers);
  // The first data row is grid row 3, and every row from there to MaxRows keeps its row-number
  // cell locked, so the user never types a row number.
  for (int row = 3; row <= w.annexure().MaxRows(); ++row) EXPECT_TRUE(w.annexure().Lock(row, kRowNumber)) << row;
  EXPECT_TRUE(w.annexure().Redraw());
}

// "2.5" adds two rows and "0.5" adds none, so a fractional count is cut to its whole part. An
// empty entry adds nothing.
INSTANTIATE_TEST_SUITE_P(Table, DeducteeInsertCount,
                         ::testing::Values(CountCase{"3", {"1", "2", "3", "4", "5"}},
                                           CountCase{"2.5", {"1", "2", "3", "4"}},
                                           CountCase{"0.5", {"1", "2"}}, CountCase{"", {"1", "2"}}));

// The columns that open on a new row from 2013-14, with their first item
// chosen, and stay open through the lock pass; before 2013-14 they stay closed.
struct YearCase {
  std::string formNo;
  std::string year;
  std::vector<int> opened;
  std::vector<int> closed;
};

class DeducteeInsertYear : public ::testing::TestWithParam<YearCase> {};

// Rows 3 and 4 are the two rows just inserted, so only they are checked.
TEST_P(DeducteeInsertYear, OpensTheColumnsOfTheYear) {
  const YearCase& c = GetParam();
  RowCommandsWindow w(c.formNo, c.year);
  w.SetSerials({"1"});
  w.Insert(w.form.cmdInsert2, "2");
  for (int row : {3, 4}) {
    for (int col : c.opened) {
      EXPECT_FALSE(w.annexure().Lock(row, col)) << "row " << row << " col " << col;
      // Index 0 means the first item of the cell's list is already chosen on the new row.
      EXPECT_EQ(w.annexure().ComboIndex(row, col), 0) << "row " << row << " col " << col;
    }
    for (int col : c.closed) EXPECT_TRUE(w.annexure().Lock(row, col)) << "row " << row << " col " << col;
  }
}

namespace q = col::ann27q;

// Only 27Q opens its remittance columns, and from 2013-14 it also opens DeducteeCountry. In
// 2012-13 the same columns stay locked.
INSTANTIATE_TEST_SUITE_P(
    Table, DeducteeInsertYear,
    ::testing::Values(YearCase{"24Q", "2012-2013", {}, {d::SectionCode}},
                      YearCase{"24Q", "2013-2014", {d::SectionCode}, {}},
                      YearCase{"26Q", "2013-2014", {d::SectionCode}, {}},
                      YearCase{"27EQ", "2014-2015", {d::SectionCode}, {}},
                      YearCase{"27Q", "2012-2013", {}, {d::SectionCode, q::TdsRateBasis, q::RemittanceNature}},
                      YearCase{"27Q",
                               "2013-2014",
                               {d::SectionCode, q::TdsRateBasis, q::RemittanceNature, q::DeducteeCountry},
                               {}}));

// Outside a correction the inserted row's update-mode cell is left empty and no base is recorded,
// so gdblAnnexRows stays 0.
TEST(DeducteeInsert, RegularRowKeepsTheGridsModeCell) {
  RowCommandsWindow w("26Q");
  w.SetSerials({"1"});
  w.Insert(w.form.cmdInsert2, "1");
  EXPECT_EQ(w.annexure().Text(3, d::DeducteeUpdateMode), "");
  EXPECT_EQ(w.form.state.statement.gdblAnnexRows, 0);
}

// The three imported rows fill grid rows 3 to 5, so the inserted rows land at 6 and 7. The base
// recorded is 5, the grid's last row before the first insert. It is kept both in gdblAnnexRows and
// in cell (1, 30) of the challan grid.
TEST(DeducteeInsert, CorrectionRowsReadAddAndTheFirstInsertRecordsTheBase) {
  RowCommandsWindow w("27Q");
  w.MakeCorrection(true);
  w.SetSerials({"1"});
  YearWindow::AddRows(w.annexure(), 3);  // the imported rows
  w.Insert(w.form.cmdInsert2, "2");
  for (int row : {6, 7}) {
    EXPECT_EQ(w.annexure().Text(row, d::DeducteeUpdateMode), "Add");
    EXPECT_EQ(w.annexure().ComboItems(row, d::DeducteeUpdateMode), Strings{"Add"});
  }
  EXPECT_EQ(w.form.state.statement.gdblAnnexRows, 5);
  EXPECT_EQ(w.form.sprChallan.Text(1, 30), "5");
  // Later insertions keep the base of the first.
  w.Insert(w.form.cmdInsert2, "1");
  EXPECT_EQ(w.form.state.statement.gdblAnnexRows, 5);
  EXPECT_EQ(w.form.sprChallan.Text(1, 30), "5");
}

// With an empty grid the last row before the insert is 2, and that base is stored even though the
// dialog adds nothing.
TEST(DeducteeInsert, CancelledDialogInACorrectionStillRecordsTheBase) {
  RowCommandsWindow w("26Q");
  w.MakeCorrection(false);
  w.SetSerials({"1"});
  w.Insert(w.form.cmdInsert2, "");
  EXPECT_EQ(w.annexure().DataRowCount(), 0);
  EXPECT_EQ(w.form.state.statement.gdblAnnexRows, 2);
  EXPECT_EQ(w.form.sprChallan.Text(1, 30), "2");
}

// A value already in challan cell (1, 30) wins: the insert leaves it at "9" and does not set
// gdblAnnexRows.
TEST(DeducteeInsert, AStoredBaseFromAReopenedFileIsKept) {
  RowCommandsWindow w("26Q");
  w.MakeCorrection(false);
  w.SetSerials({"1"});
  w.form.sprChallan.SetText(1, 30, "9");
  w.Insert(w.form.cmdInsert2, "1");
  EXPECT_EQ(w.form.state.statement.gdblAnnexRows, 0);
  EXPECT_EQ(w.form.sprChallan.Text(1, 30), "9");
}

// ---- Delete Row: five rows named r1 to r5, the first two imported.

struct DeleteCase {
  std::string typed;
  // The message queued before Delete is pressed. It is left empty when no message is expected.
  std::string message;  // "" when the row goes
  forms::MsgIcon icon;
  Strings names;
};

class DeducteeDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeducteeDelete, RefusesOrRemovesTheNamedRecord) {
  const DeleteCase& c = GetParam();
  RowCommandsWindow w("26Q");
  w.SetSerials({"1"});
  w.Insert(w.form.cmdInsert2, "5");
  // Grid row 3 is named r1, so names track the data rows 1 to 5.
  for (int row = 3; row <= 7; ++row) w.annexure().SetText(row, d::DeducteeName, "r" + std::to_string(row - 2));
  // With two imported deductees, rows r1 and r2 may not be deleted.
  w.form.state.imported.gdblImportedDeductees = 2;
  if (!c.message.empty()) w.desktop.ExpectMessage(c.message);
  w.Delete(w.form.cmdDelete2, c.typed);
  EXPECT_EQ(RowCommandsWindow::Column(w.annexure(), d::DeducteeName), c.names);
  if (!c.message.empty()) {
    EXPECT_EQ(w.desktop.Messages().back().icon, c.icon);
  }
  // The row numbers run without gaps.
  Strings numbers;
  for (std::size_t i = 1; i <= c.names.size(); ++i) numbers.push_back(std::to_string(i));
  EXPECT_EQ(RowCommandsWindow::Column(w.annexure(), kRowNumber), numbers);
}

const Strings kAll = {"r1", "r2", "r3", "r4", "r5"};
constexpr auto kCritical = forms::MsgIcon::Critical;
constexpr auto kInfo = forms::MsgIcon::Information;

// "6" is beyond the five rows, "0" and "" name nothing, and "1" and "2" are imported rows. Each of
// these leaves all five names in place.
INSTANTIATE_TEST_SUITE_P(
    Table, DeducteeDelete,
    ::testing::Values(
        DeleteCase{"3", "", kInfo, {"r1", "r2", "r4", "r5"}},
        DeleteCase{"5", "", kInfo, {"r1", "r2", "r3", "r4"}},
        DeleteCase{"6", "Row to be deleted should be less than the number of rows", kCritical, kAll},
        DeleteCase{"0", "No rows to be deleted", kInfo, kAll},
        DeleteCase{"", "No rows to be deleted", kInfo, kAll},
        DeleteCase{"2", "You cannot delete the deductee details which has been imported", kCritical, kAll},
        DeleteCase{"1", "You cannot delete the deductee details which has been imported", kCritical, kAll},
        // A fractional number names no row: nothing is rounded to a row the user did not name.
        DeleteCase{"3.5", entry::kWholeRowNumberOnly, kCritical, kAll},
        DeleteCase{"2.5", entry::kWholeRowNumberOnly, kCritical, kAll},
        DeleteCase{"0.5", entry::kWholeRowNumberOnly, kCritical, kAll}));

// For 27EQ the command works on sprAnnexure27EQ. Deleting row 1 of two leaves one row, renumbered
// to "1" in grid row 3.
TEST(DeducteeDelete, UsesTheGridOfTheChosenForm) {
  RowCommandsWindow w("27EQ");
  w.SetSerials({"1"});
  w.Insert(w.form.cmdInsert2, "2");
  w.Delete(w.form.cmdDelete2, "1");
  EXPECT_EQ(w.form.sprAnnexure27EQ.DataRowCount(), 1);
  EXPECT_EQ(w.form.sprAnnexure27EQ.Text(3, kRowNumber), "1");
}

}  // namespace

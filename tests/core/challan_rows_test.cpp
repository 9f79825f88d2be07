// "Insert Row" and "Delete Row" of the challan grid, with the serial numbers
// they give and the refusals they show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challan_window.h"
#include "entry/ChallanRows.h"
#include "forms/RuntimeError.h"

using namespace kep;
using namespace kep::test;

namespace {

// Message expected when the rows already in the grid plus the count typed would pass 20000.
constexpr const char* kLimit = "Maximum number of challans can be only 20000";

// ---- serial numbers

struct SerialCase {
  // Serial texts put in column 1 of the challan grid before the insert, in row order.
  std::vector<std::string> before;
  // Keys typed into the Insert Row dialog before OK is pressed.
  std::string typed;
  // Every serial expected afterwards: the existing ones unchanged, then one per appended row.
  std::vector<std::string> after;
};

class InsertSerials : public ::testing::TestWithParam<SerialCase> {};

// Each appended row takes one more than the largest serial read as a number; e.g. {"3","10","9"}
// with "2" typed gives 10 as the largest, so 11 and 12 follow.
TEST_P(InsertSerials, NewChallansCountOnFromTheLargestSerial) {
  ChallanWindow w;
  w.SetSerials(GetParam().before);
  w.Insert(GetParam().typed);
  EXPECT_EQ(w.Serials(), GetParam().after);
}

// Blanks around a serial do not stop it counting: " 12 " reads as 12 and the next row gets 13,
// while the stored text keeps its blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertSerials,
    ::testing::Values(SerialCase{{}, "3", {"1", "2", "3"}},
                      // Gaps from an imported statement: the largest serial counts, not the row count.
                      SerialCase{{"1", "2", "7"}, "1", {"1", "2", "7", "8"}},
                      // Serials compare as numbers, not as texts.
                      SerialCase{{"3", "10", "9"}, "2", {"3", "10", "9", "11", "12"}},
                      SerialCase{{"4", " 12 "}, "1", {"4", " 12 ", "13"}},
                      // A fractional count appends its whole part; below one, nothing.
                      SerialCase{{}, "2.5", {"1", "2"}},
                      SerialCase{{"1"}, "0.5", {"1"}},
                      SerialCase{{"1"}, "", {"1"}},
                      SerialCase{{"1"}, "0", {"1"}}));

// fnGetMaxChallanNo returns the stored text of the first row holding the largest value, so "007"
// wins over the later "7"; a grid with no challan rows gives "0".
TEST(InsertRow, LargestSerialTextComesFromTheFirstRowThatHoldsIt) {
  ChallanWindow w;
  w.SetSerials({"2", "007", "7", "5"});
  EXPECT_EQ(fnGetMaxChallanNo(w.form), "007");
  ChallanWindow empty;
  EXPECT_EQ(fnGetMaxChallanNo(empty.form), "0");
}

// ---- the limit of 20000 challans

struct LimitCase {
  // Rows already in the grid, numbered 1 up to this count.
  int challans;
  std::string typed;
  // When false, the refusal must leave exactly `challans` rows, so no part of the request is
  // appended.
  bool accepted;
};

class InsertLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(InsertLimit, AtMost20000Challans) {
  const LimitCase& c = GetParam();
  ChallanWindow w;
  std::vector<std::string> serials;
  for (int i = 1; i <= c.challans; ++i) serials.push_back(std::to_string(i));
  w.SetSerials(serials);
  // The refusal message is registered before Insert, which shows it while the button press runs.
  if (!c.accepted) w.desktop.ExpectMessage(kLimit);
  w.Insert(c.typed);
  // Accepted cases type plain whole numbers, so stoi gives the rows added.
  const int added = c.accepted ? std::stoi(c.typed) : 0;
  EXPECT_EQ(w.grid().DataRowCount(), c.challans + added);
  if (!c.accepted) {
    // The limit refusal uses the Information icon, unlike the Critical icon of the bad-serial
    // refusal below.
    EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
    EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
  }
}

// Pairs straddle the limit: 19999+1 passes and 20000+1 fails, 19998+2 passes and 19999+2 fails, so
// a total of 20000 is the largest allowed; 5+20001 fails on the request alone.
INSTANTIATE_TEST_SUITE_P(Table, InsertLimit,
                         ::testing::Values(LimitCase{19999, "1", true}, LimitCase{20000, "1", false},
                                           LimitCase{19998, "2", true}, LimitCase{19999, "2", false},
                                           LimitCase{0, "20000", true}, LimitCase{0, "20001", false},
                                           LimitCase{5, "20001", false}));

// ---- a serial that is no whole number

class InsertBadSerial : public ::testing::TestWithParam<std::string> {};

// The message numbers challan records from 1 and quotes the serial exactly as stored, so the bad
// text in the middle row is reported as record number 2.
TEST_P(InsertBadSerial, IsRefusedBeforeAnyRowIsAppended) {
  ChallanWindow w;
  w.SetSerials({"1", GetParam(), "3"});
  w.desktop.ExpectMessage("The serial number of challan record number 2 (\"" + GetParam() +
                          "\") is not a whole number. Please correct it before inserting rows.");
  w.Insert("2");
  EXPECT_EQ(w.Serials(), (std::vector<std::string>{"1", GetParam(), "3"}));
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
  // Redraw must read true again after the refusal.
  EXPECT_TRUE(w.grid().Redraw());
  // Called directly, the same lookup throws forms::RuntimeError; Insert Row shows it as the
  // message above and returns without appending.
  EXPECT_THROW(fnGetMaxChallanNo(w.form), forms::RuntimeError);
}

// Empty text, letters, a fraction, a negative, exponent form and a 16-digit number are each
// refused as a serial.
INSTANTIATE_TEST_SUITE_P(Table, InsertBadSerial, ::testing::Values("", "x", "2.5", "-1", "1e3", "1234567890123456"));

// With nothing typed, the grid keeps both rows and no message is registered for the bad "x".
TEST(InsertRow, ABadSerialDoesNotStopACancelledInsert) {
  ChallanWindow w;
  w.SetSerials({"1", "x"});
  w.Insert("");  // nothing to append, so nothing reads the serials
  EXPECT_EQ(w.grid().DataRowCount(), 2);
}

// ---- locks after Insert Row

TEST(InsertRow, RegularStatementOpensEveryDataCellButTheModeColumn) {
  // The lock set on row 3's amount cell is cleared by the pass that follows the insert.
  ChallanWindow w;
  w.SetSerials({"1"});
  w.grid().SetLock(3, cc::TdsAmount, true);
  w.Insert("2");
  // Row 3 is the existing challan and rows 4 and 5 are the two appended; the pass covers all
  // three.
  for (int row = 3; row <= 5; ++row) {
    EXPECT_TRUE(w.grid().Lock(row, cc::ChallanUpdateMode)) << row;
    EXPECT_FALSE(w.grid().Lock(row, cc::TdsAmount)) << row;
    EXPECT_FALSE(w.grid().Lock(row, cc::BookEntry)) << row;
  }
  // Rows 0 to 2 lie above the data rows and keep their locks.
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(w.grid().Lock(row, cc::TdsAmount)) << "heading row " << row;
  EXPECT_TRUE(w.grid().Redraw());
}

// Cancel appends nothing, yet the lock pass still runs: row 3's amount cell is unlocked again and
// its mode cell, opened here, is locked again.
TEST(InsertRow, CancelledDialogStillReappliesTheLocks) {
  ChallanWindow w;
  w.SetSerials({"1"});
  w.grid().SetLock(3, cc::TdsAmount, true);
  w.grid().SetLock(3, cc::ChallanUpdateMode, false);
  // Cancel replaces OK, so the dialog is scripted here instead of through Insert.
  w.desktop.ExpectDialog("frmDialog", [](forms::Form& f) { dynamic_cast<frmDialog&>(f).CancelButton.Press(); });
  w.form.cmdInsert1.Press();
  EXPECT_EQ(w.grid().DataRowCount(), 1);
  EXPECT_FALSE(w.grid().Lock(3, cc::TdsAmount));
  EXPECT_TRUE(w.grid().Lock(3, cc::ChallanUpdateMode));
}

TEST(InsertRow, NewRowStartsWithTheFirstItemOfItsLists) {
  // Each list column of a new row has index 0 chosen; in the booking column that item reads
  // "Select".
  ChallanWindow w("26Q", "2012-2013");
  w.Insert("1");
  for (int col : {cc::ChallanSectionCode, cc::BookEntry, cc::MinorHead})
    EXPECT_EQ(w.grid().ComboIndex(3, col), 0) << col;
  EXPECT_EQ(w.grid().Text(3, cc::BookEntry), "Select");
  EXPECT_EQ(w.grid().Text(3, cc::ChallanUpdateMode), "");
}

TEST(InsertRow, CorrectionRowReadsAddAndOffersNothingElse) {
  // On a correction, each new row's mode is fixed to "Add" with a one-item list, and both its mode
  // and amount cells stay open.
  ChallanWindow w;
  w.MakeCorrection(false);
  w.Insert("2");
  for (int row : {3, 4}) {
    EXPECT_EQ(w.grid().Text(row, cc::ChallanUpdateMode), "Add");
    EXPECT_EQ(w.grid().ComboItems(row, cc::ChallanUpdateMode), std::vector<std::string>{"Add"});
    EXPECT_FALSE(w.grid().Lock(row, cc::ChallanUpdateMode));
    EXPECT_FALSE(w.grid().Lock(row, cc::TdsAmount));
  }
}

TEST(InsertRow, ConsolidatedCorrectionOpensTheNewRowsBookedColumnsOnly) {
  ChallanWindow w;
  w.MakeCorrection(true);
  // Both imported rows are fully locked except the mode cell; their serials are 1 and 2.
  const int imported = w.AddImportedChallans({"M", "P"});
  w.Insert("1");
  // The imported rows sit at `imported` and `imported`+1, so the one new row is at `imported`+2
  // and takes serial 3.
  const int added = imported + 2;
  EXPECT_EQ(w.Serials(), (std::vector<std::string>{"1", "2", "3"}));
  for (int col : {cc::TdsAmount, cc::BsrCode, cc::DateOfDeposit, cc::TransferVoucherNo, cc::BookEntry}) {
    EXPECT_FALSE(w.grid().Lock(added, col)) << col;
    // The imported rows, left unmarked, keep every lock the import gave them.
    EXPECT_TRUE(w.grid().Lock(imported, col)) << col;
    EXPECT_TRUE(w.grid().Lock(imported + 1, col)) << col;
  }
}

// Insert Row runs the lock pass once, after the last row, where the rules
// would run it again for every row appended to a correction; the grids come
// out the same.
TEST(InsertRow, OnePassAtTheEndGivesTheGridsOfOnePassPerRow) {
  // Every combination of the two years and the two correction kinds gets its own pair of windows.
  for (const char* year : {"2011-2012", "2013-2014"}) {
    for (bool consolidated : {false, true}) {
      SCOPED_TRACE(std::string(year) + (consolidated ? " consolidated" : " correction"));
      ChallanWindow once("26Q", year), perRow("26Q", year);
      for (ChallanWindow* w : {&once, &perRow}) {
        w->MakeCorrection(consolidated);
        w->AddImportedChallans({"M", "", "P"});
        // Row 4 gets a fee and row 5 a booking, so the imported rows differ in more than status
        // when the lock pass reads them.
        w->grid().SetText(4, cc::FeeAmount, "10.00");
        w->grid().SetText(5, cc::BookEntry, "Yes");
      }
      // Both windows get the same three appended rows; only the LockPass argument differs.
      entry::AppendChallans(once.form, 3);
      entry::AppendChallans(perRow.form, 3, entry::LockPass::AllGrids);
      // Member pointers let one loop compare the challan, 26Q and salary grids of both windows.
      for (auto grid : {&frmKep::sprChallan, &frmKep::sprAnnexure26Q, &frmKep::sprSalary}) {
        const forms::Sheet& a = once.form.*grid;
        const forms::Sheet& b = perRow.form.*grid;
        // Row counts must match before cells are compared; ASSERT stops at the first difference.
        ASSERT_EQ(a.MaxRows(), b.MaxRows());
        for (int row = 0; row <= a.MaxRows(); ++row)
          for (int col = 0; col <= a.MaxCols(); ++col) {
            // Every cell is compared, heading rows and column 0 included, by state, list text and
            // chosen index.
            ASSERT_EQ(StateOf(a, row, col), StateOf(b, row, col)) << a.Name() << " " << row << "," << col;
            ASSERT_EQ(a.ComboList(row, col), b.ComboList(row, col)) << a.Name() << " " << row << "," << col;
            ASSERT_EQ(a.ComboIndex(row, col), b.ComboIndex(row, col)) << a.Name() << " " << row << "," << col;
          }
      }
    }
  }
}

// ---- Delete Row

struct DeleteCase {
  // Becomes the test's name through the lambda that ends the instantiation.
  std::string name;
  // Stored as the imported challan count; a typed record at or below it is refused as imported.
  int imported;
  // Record number typed into the Delete Row dialog.
  std::string typed;
  std::string message;  // "" for none
  // Serials left after the delete; kUntouched when refused or cancelled.
  std::vector<std::string> after;
};

class DeleteRow : public ::testing::TestWithParam<DeleteCase> {};

// Only a typed record equal to the row count and above the imported count is removed; "0" and an
// empty entry cancel without a message.
TEST_P(DeleteRow, OnlyTheLastChallanThatWasNotImported) {
  const DeleteCase& c = GetParam();
  ChallanWindow w;
  w.SetSerials({"1", "5", "9"});
  // Setting the count directly marks the leading rows as imported without locking them as an
  // import would.
  w.form.state.imported.gdblImportedChallans = c.imported;
  if (!c.message.empty()) w.desktop.ExpectMessage(c.message);
  w.Delete(c.typed);
  EXPECT_EQ(w.Serials(), c.after);
  if (!c.message.empty()) {
    EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
    EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
  }
}

// The serials of the setup, expected whenever nothing is deleted.
const std::vector<std::string> kUntouched = {"1", "5", "9"};

// With two imported rows, record 1 gets the imported message rather than the last-row one, so the
// imported check decides first; "2.5" is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteRow,
    ::testing::Values(
        DeleteCase{"Zero", 0, "0", "", kUntouched}, DeleteCase{"Empty", 0, "", "", kUntouched},
        DeleteCase{"AboveTheCount", 0, "4", "Row to be deleted should be less than the number of rows", kUntouched},
        DeleteCase{"LastImported", 3, "3", "You cannot delete the challan details which has been imported", kUntouched},
        DeleteCase{"EarlierImported", 2, "1", "You cannot delete the challan details which has been imported", kUntouched},
        DeleteCase{"NotTheLast", 0, "2", "Only last challan can be deleted.", kUntouched},
        DeleteCase{"Fraction", 0, "2.5", "Only last challan can be deleted.", kUntouched},
        // Serials are not renumbered.
        DeleteCase{"Last", 0, "3", "", {"1", "5"}}, DeleteCase{"LastAfterImported", 2, "3", "", {"1", "5"}}),
    [](const auto& info) { return info.param.name; });

// A deductee row of any form's grid that refers to the last challan keeps it.
class DeleteReferredChallan : public ::testing::TestWithParam<forms::Sheet frmKep::*> {};

// A deductee blocks the delete only when its serial text equals the challan's exactly: "03" does
// not match "3", so the first match is the third deductee row, record number 3.
TEST_P(DeleteReferredChallan, IsRefusedWithTheDeducteeRecordNumber) {
  ChallanWindow w("26Q");
  w.SetSerials({"1", "2", "3"});
  // The parameter picks which annexure grid carries the deductees.
  forms::Sheet& deductees = w.form.*GetParam();
  const int first = YearWindow::AddRows(deductees, 4);
  deductees.SetText(first, col::deductee::ChallanSerialNo, "1");
  deductees.SetText(first + 1, col::deductee::ChallanSerialNo, "03");  // not the same text
  deductees.SetText(first + 2, col::deductee::ChallanSerialNo, "3");
  deductees.SetText(first + 3, col::deductee::ChallanSerialNo, "3");
  w.desktop.ExpectMessage(
      "Deductee record number 3 belongs to this challan. Delete all related deductees before deleting the challan");
  w.Delete("3");
  EXPECT_EQ(w.Serials(), (std::vector<std::string>{"1", "2", "3"}));
  // This refusal uses the Information icon, while the other Delete Row refusals use Critical.
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
}

// Each of the four annexure grids blocks the delete on its own.
INSTANTIATE_TEST_SUITE_P(FourGrids, DeleteReferredChallan,
                         ::testing::Values(&frmKep::sprAnnexure24Q, &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                                           &frmKep::sprAnnexure27EQ));

// With references in two grids, the 26Q grid is searched first: its row 4 gives record 2, even
// though the window is for 27EQ and that grid's row 3 would give record 1.
TEST(DeleteRow, TheFirstGridInFormOrderNamesTheRecord) {
  ChallanWindow w("27EQ");
  w.SetSerials({"1"});
  // One deductee data row, record 1.
  w.form.sprAnnexure27EQ.SetMaxRows(3);
  w.form.sprAnnexure27EQ.SetText(3, col::deductee::ChallanSerialNo, "1");
  w.form.sprAnnexure26Q.SetMaxRows(4);
  w.form.sprAnnexure26Q.SetText(4, col::deductee::ChallanSerialNo, "1");
  w.desktop.ExpectMessage(
      "Deductee record number 2 belongs to this challan. Delete all related deductees before deleting the challan");
  w.Delete("1");
  // The refused delete leaves the one challan in place.
  EXPECT_EQ(w.grid().DataRowCount(), 1);
}

}  // namespace

// The challan grid's events: mode rules of a correction, booked-challan locks
// and messages, the minor-head rule, the reason lists that follow a
// challan's section, and the column tips.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "challan_window.h"
#include "entry/ChallanGrid.h"

using namespace kep;
using namespace kep::test;

namespace {

// The critical message expected when a user clicks a column that an "M" or "O" status row keeps
// locked in a consolidated correction.
constexpr const char* kMatchedText =
    "For Matched /Overbooked challan / Transfer voucher, update is allowed only on fields 'Section code', "
    "'Interest amount (col. no. 20)' and 'Others amount (col. no. 21)'";
// The message expected for a "P" (provisional) row. It allows a longer list of fields than the
// matched text above.
constexpr const char* kProvisionalText =
    "For Provisionally booked Transfer voucher, update is allowed only on fields 'Section code', "
    "'Form 24G receipt No.', 'Date on which tax deposited', 'DDO/Transfer Voucher Serial No.' , "
    "'Interest amount (col. No. 20)' and  'Others amount (col. No. 21)'";

// Walks columns 1 to lastCol, skipping column 0, and returns the locked ones in ascending order.
// Expected lists can therefore be compared with it directly once they are sorted. The default
// range stops at the minor head.
std::vector<int> LockedColumns(const forms::Sheet& grid, int row, int lastCol = cc::MinorHead) {
  std::vector<int> locked;
  for (int col = 1; col <= lastCol; ++col)
    if (grid.Lock(row, col)) locked.push_back(col);
  return locked;
}

// ---- the minor-head rule

struct MinorHeadCase {
  std::string year;
  std::string bookEntry;
  std::optional<CellState> minorHead;  // none: left as it was
};

// The fixture adds nothing; each case builds its own window from the year in its parameters.
class MinorHeadRule : public ::testing::TestWithParam<MinorHeadCase> {};

TEST_P(MinorHeadRule, FollowsTheBookEntryFrom2013) {
  const MinorHeadCase& c = GetParam();
  ChallanWindow w("26Q", c.year);
  w.SetSerials({"1"});
  // A state the rule would never leave, to tell "untouched" apart.
  w.grid().SetText(3, cc::MinorHead, "400");
  w.grid().SetLock(3, cc::MinorHead, true);
  w.grid().SetBackColor(3, cc::MinorHead, forms::colours::LightRed);
  // Captured after the setup above, so a case with no expected state compares the cell with
  // exactly this lock, colour and text.
  const CellState before = StateOf(w.grid(), 3, cc::MinorHead);
  // Typed rather than picked: a pick also runs the lock pass.
  ASSERT_TRUE(w.grid().UserEdit(3, cc::BookEntry, c.bookEntry));
  // A case with no expected state must find the cell exactly as set up, red and locked; any touch
  // by the rule would change at least the lock or the colour.
  EXPECT_EQ(StateOf(w.grid(), 3, cc::MinorHead), c.minorHead.value_or(before));
}

// From 2013-14, "No" opens the cell white and keeps "400". "Yes" and "Select" both lock it and
// reset the text to "Select". Before 2013-14 the rule leaves the cell alone.
INSTANTIATE_TEST_SUITE_P(Table, MinorHeadRule,
                         ::testing::Values(MinorHeadCase{"2013-2014", "No", CellState{false, forms::colours::White, "400"}},
                                           MinorHeadCase{"2014-2015", "No", CellState{false, forms::colours::White, "400"}},
                                           MinorHeadCase{"2013-2014", "Yes", Closed("Select")},
                                           MinorHeadCase{"2013-2014", "Select", Closed("Select")},
                                           MinorHeadCase{"2012-2013", "No", std::nullopt},
                                           MinorHeadCase{"2012-2013", "Yes", std::nullopt},
                                           MinorHeadCase{"2009-2010", "No", std::nullopt}));

// An amount edit, not a book-entry edit, still reaches the rule. The book-entry cell is empty,
// which is not "No", so the minor head closes as it would for "Yes".
TEST(ChallanChange, AnyColumnOfADataRowRunsTheMinorHeadRule) {
  ChallanWindow w;
  w.SetSerials({"1"});
  w.grid().SetText(3, cc::MinorHead, "200");
  ASSERT_TRUE(w.grid().UserEdit(3, cc::TdsAmount, "100.00"));
  EXPECT_EQ(StateOf(w.grid(), 3, cc::MinorHead), Closed("Select"));  // column 19 is empty
}

// ---- the mode rules of a correction

TEST(ChallanChange, EmptyModeLocksTheRowButItsModeCell) {
  // An empty mode must behave the same in a plain correction and in a consolidated one.
  for (bool consolidated : {false, true}) {
    SCOPED_TRACE(consolidated ? "consolidated" : "correction");
    ChallanWindow w;
    w.MakeCorrection(consolidated);
    const int row = w.AddImportedChallans({"M"});
    // Every column is unlocked first, so each lock seen after the edit was set by the mode rule.
    for (int col = 1; col <= w.grid().MaxCols(); ++col) w.grid().SetLock(row, col, false);
    ASSERT_TRUE(w.grid().UserEdit(row, cc::ChallanUpdateMode, ""));
    for (int col = 1; col <= w.grid().MaxCols(); ++col)
      EXPECT_EQ(w.grid().Lock(row, col), col != cc::ChallanUpdateMode) << col;
  }
}

// The expected locked columns, in ascending order to match LockedColumns.
struct ModeCase {
  std::string year;
  std::vector<int> locked;
};

class ChallanModeUpdate : public ::testing::TestWithParam<ModeCase> {};

// The check covers only columns up to OthersToAllocate; the minor head is checked by the next
// test.
TEST_P(ChallanModeUpdate, UnlocksTheRowThenLocksTheFixedAndYearColumns) {
  ChallanWindow w("26Q", GetParam().year);
  w.MakeCorrection(false);
  const int row = w.AddImportedChallans({""});
  w.Pick(w.grid(), row, cc::ChallanUpdateMode, "Update");
  EXPECT_EQ(w.grid().Text(row, cc::ChallanUpdateMode), "Update");
  std::vector<int> locked = LockedColumns(w.grid(), row, cc::OthersToAllocate);
  EXPECT_EQ(locked, GetParam().locked);
}

// 2013-14 locks columns 3 and 12 in addition to the 2012-13 set of 10, 11, 13, 15 and 17.
INSTANTIATE_TEST_SUITE_P(Table, ChallanModeUpdate,
                         ::testing::Values(ModeCase{"2013-2014", {3, 10, 11, 12, 13, 15, 17}},
                                           ModeCase{"2012-2013", {10, 11, 13, 15, 17}}));

TEST(ChallanModeUpdate, Before2013TheMinorHeadIsLocked) {
  ChallanWindow w("26Q", "2012-2013");
  w.MakeCorrection(false);
  const int row = w.AddImportedChallans({""});
  w.Pick(w.grid(), row, cc::ChallanUpdateMode, "Update");
  EXPECT_TRUE(w.grid().Lock(row, cc::MinorHead));
}

// In a regular statement, picking "Update" must not open the row: the locked TDS amount stays
// locked.
TEST(ChallanModeUpdate, ARegularStatementHasNoModeRules) {
  ChallanWindow w;
  w.SetSerials({"1"});
  // The mode cell is given a list holding "Update" and is unlocked, so the pick has an item to
  // choose.
  w.grid().SetComboList(3, cc::ChallanUpdateMode, "Update");
  w.grid().SetLock(3, cc::ChallanUpdateMode, false);
  w.grid().SetLock(3, cc::TdsAmount, true);
  w.Pick(w.grid(), 3, cc::ChallanUpdateMode, "Update");
  EXPECT_TRUE(w.grid().Lock(3, cc::TdsAmount));  // no mode rule opened the row
}

// ---- booked challans of a consolidated correction

struct BookedCase {
  std::string status;
  std::string bookEntry;
  std::vector<int> locked;  // columns 1 to 22 of the row once it reads "Update"
};

class BookedChallan : public ::testing::TestWithParam<BookedCase> {};

// The expected locks are the status's own columns plus the mode rule's seven, merged into one
// sorted list.
TEST_P(BookedChallan, UpdateLocksTheStatusColumns) {
  const BookedCase& c = GetParam();
  ChallanWindow w;
  w.MakeCorrection(true);
  const int row = w.AddImportedChallans({c.status});
  w.grid().SetText(row, cc::BookEntry, c.bookEntry);
  w.Pick(w.grid(), row, cc::ChallanUpdateMode, "Update");
  std::vector<int> locked = LockedColumns(w.grid(), row);
  // The mode rules' own locks are there whatever the status.
  std::vector<int> expected = c.locked;
  // These are the seven columns ChallanModeUpdate expects for 2013-14, which the default window's
  // year reproduces here.
  for (int col : {3, 10, 11, 12, 13, 15, 17}) expected.push_back(col);
  std::sort(expected.begin(), expected.end());
  // std::unique removes only adjacent repeats, so the sort above must come first.
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(locked, expected);
}

// Example: "M" with "Yes" locks 11 status columns plus the 7 mode columns, 18 in all, with no
// overlap. "No" drops column 22 because the minor-head rule reopens it.
INSTANTIATE_TEST_SUITE_P(
    Table, BookedChallan,
    ::testing::Values(BookedCase{"M", "Yes", {4, 5, 6, 7, 8, 9, 14, 16, 18, 19, 22}},
                      BookedCase{"O", "Yes", {4, 5, 6, 7, 8, 9, 14, 16, 18, 19, 22}},
                      // The minor-head rule runs last and opens the minor head of a cash challan.
                      BookedCase{"M", "No", {4, 5, 6, 7, 8, 9, 14, 16, 18, 19}},
                      BookedCase{"P", "Yes", {4, 5, 6, 7, 8, 9, 19, 22}},
                      // Not a booked challan: the columns open.
                      BookedCase{"U", "No", {}}, BookedCase{"", "No", {}}));

// A cash challan is one whose book entry is "No". Its minor head must end up both unlocked and
// white, even under an "M" status.
TEST(BookedChallan, MinorHeadOfACashChallanOpensWhite) {
  ChallanWindow w;
  w.MakeCorrection(true);
  const int row = w.AddImportedChallans({"M"});
  w.grid().SetText(row, cc::BookEntry, "No");
  w.Pick(w.grid(), row, cc::ChallanUpdateMode, "Update");
  EXPECT_FALSE(w.grid().Lock(row, cc::MinorHead));
  EXPECT_EQ(w.grid().BackColor(row, cc::MinorHead), forms::colours::White);
}

// A case with no message only skips the message checks below; it does not assert that nothing was
// shown.
struct ClickCase {
  std::string status;
  std::string mode;
  int col;
  std::optional<std::string> message;
};

class BookedChallanClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(BookedChallanClick, ShowsTheStatusTextOnItsColumnsOnly) {
  const ClickCase& c = GetParam();
  ChallanWindow w;
  w.MakeCorrection(true);
  const int row = w.AddImportedChallans({c.status});
  if (!c.mode.empty()) w.grid().SetText(row, cc::ChallanUpdateMode, c.mode);
  // The expectation is registered before the click so the desktop can match the message when the
  // click shows it.
  if (c.message) w.desktop.ExpectMessage(*c.message);
  w.grid().UserClick(row, c.col);
  if (c.message) {
    // Only the last message is inspected, so it must be the one the click produced.
    EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
    EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
  }
}

// "M" and "O" warn on BSR code and minor head but not on interest or section code. "P" warns on
// TDS amount but not on BSR code. An unmarked mode or a "U" status never warns.
INSTANTIATE_TEST_SUITE_P(Table, BookedChallanClick,
                         ::testing::Values(ClickCase{"M", "Update", cc::BsrCode, kMatchedText},
                                           ClickCase{"O", "Update", cc::MinorHead, kMatchedText},
                                           ClickCase{"M", "Update", cc::InterestToAllocate, std::nullopt},
                                           ClickCase{"M", "Update", cc::ChallanSectionCode, std::nullopt},
                                           ClickCase{"P", "Update", cc::TdsAmount, kProvisionalText},
                                           ClickCase{"P", "Update", cc::BsrCode, std::nullopt},
                                           ClickCase{"M", "", cc::TdsAmount, std::nullopt},
                                           ClickCase{"U", "Update", cc::TdsAmount, std::nullopt},
                                           ClickCase{"U", "Update", cc::BsrCode, std::nullopt}));

// The message count is taken before the click; a plain correction must add no message.
TEST(BookedChallanClick, NothingOutsideAConsolidatedCorrection) {
  ChallanWindow w;
  w.MakeCorrection(false);
  const int row = w.AddImportedChallans({"M"});
  w.grid().SetText(row, cc::ChallanUpdateMode, "Update");
  const std::size_t shown = w.desktop.Messages().size();
  w.grid().UserClick(row, cc::TdsAmount);
  EXPECT_EQ(w.desktop.Messages().size(), shown);
}

// An imported challan that the user left unmarked keeps the locks of the
// import: whatever it took would not reach the correction file.
TEST(BookedChallan, UnmarkedRowKeepsItsColumnsLocked) {
  // The row is marked "Update" and then cleared, which checks that clearing restores the import's
  // locks.
  ChallanWindow w;
  w.MakeCorrection(true);
  const int row = w.AddImportedChallans({"U"});
  w.Pick(w.grid(), row, cc::ChallanUpdateMode, "Update");
  ASSERT_TRUE(w.grid().UserEdit(row, cc::ChallanUpdateMode, ""));
  // Every column up to the minor head except the mode cell is locked: with the minor head at 22,
  // that is 21 columns.
  EXPECT_EQ(LockedColumns(w.grid(), row).size(), static_cast<std::size_t>(cc::MinorHead - 1));
  EXPECT_FALSE(w.grid().Lock(row, cc::ChallanUpdateMode));
}

// ---- reason lists that follow the section

struct SectionCase {
  std::string form;
  std::string year;
  std::string section;
  std::optional<std::string> list;  // none: the reason list is left alone
};

class SectionChange : public ::testing::TestWithParam<SectionCase> {};

// Challan serial "2" sits on grid row 4, so the first deductee row belongs to the picked challan
// and the second belongs to serial "1".
TEST_P(SectionChange, SetsTheDeducteeReasonList) {
  const SectionCase& c = GetParam();
  ChallanWindow w(c.form, c.year);
  w.SetSerials({"1", "2"});
  forms::Sheet& deductees = w.Annexure();
  const int first = YearWindow::AddRows(deductees, 2);
  deductees.SetText(first, col::deductee::ChallanSerialNo, "2");
  deductees.SetText(first + 1, col::deductee::ChallanSerialNo, "1");
  constexpr int kReason = col::deductee::ReasonCode;
  // The second row's list is read before the pick, to tell whether the pick reached a row of
  // another challan.
  const std::string before = deductees.ComboList(first + 1, kReason);
  w.Pick(w.grid(), 4, cc::ChallanSectionCode, c.section);
  // The picked section is recorded in this field whatever the form is.
  EXPECT_EQ(w.form.state.grids.gstrSection26Q, c.section);
  EXPECT_EQ(deductees.ComboList(first, kReason), c.list.value_or(before));
  // Form 26Q gives the list to the rows of this challan only.
  const std::string other = c.form == "26Q" ? before : c.list.value_or(before);
  EXPECT_EQ(deductees.ComboList(first + 1, kReason), other);
}

// In 2012-13, 94C adds Y and T, 94J adds only Y, and 94F adds neither. Years before 2010-11 drop
// C. 27EQ in 2009-10 leaves the list alone.
INSTANTIATE_TEST_SUITE_P(
    Table, SectionChange,
    ::testing::Values(SectionCase{"27Q", "2011-2012", "195", "\tA\tB\tC"},
                      SectionCase{"27Q", "2009-2010", "195", "\tA\tB"},
                      SectionCase{"24Q", "2012-2013", "92B", "\tA\tB\tC"},
                      SectionCase{"24Q", "2009-2010", "92B", "\tA\tB"},
                      SectionCase{"26Q", "2012-2013", "94C", "\tA\tB - In case of 15G/15H\tC\tY\tT"},
                      SectionCase{"26Q", "2012-2013", "94F", "\tA\tB - In case of 15G/15H\tC"},
                      SectionCase{"26Q", "2012-2013", "94J", "\tA\tB - In case of 15G/15H\tC\tY"},
                      SectionCase{"26Q", "2009-2010", "94C", "\tA\tB - In case of 15G/15H"},
                      SectionCase{"27EQ", "2011-2012", "B", "\tA\tB"},
                      SectionCase{"27EQ", "2009-2010", "B", std::nullopt}));

// ---- tips

struct TipCase {
  int row;
  int col;
  std::optional<std::string> tip;
};

class ChallanTip : public ::testing::TestWithParam<TipCase> {};

// Three serials give data rows, so the tip can be checked on heading rows and several data rows.
TEST_P(ChallanTip, ByColumnInEveryRow) {
  ChallanWindow w;
  w.SetSerials({"1", "2", "3"});
  std::string tip;
  const bool shown = w.grid().UserFetchTip(GetParam().row, GetParam().col, tip);
  // An unshown tip maps to nullopt, so a shown empty tip would still fail against a case expecting
  // none.
  EXPECT_EQ(shown ? std::optional<std::string>(tip) : std::nullopt, GetParam().tip);
}

// Column 3 gives the same tip on rows 0, 2 and 4, so the tip follows the column whatever the row.
// Columns 1, 15, 16 and 30 give no tip.
INSTANTIATE_TEST_SUITE_P(
    Table, ChallanTip,
    ::testing::Values(TipCase{4, 3, "Field is applicable only upto FY 2012-13"},
                      TipCase{0, 3, "Field is applicable only upto FY 2012-13"},
                      TipCase{2, 3, "Field is applicable only upto FY 2012-13"},
                      TipCase{5, 8, "Field is applicable only from FY 2012-13 onwards"},
                      TipCase{3, 22, "Field is applicable only from FY 2013-14 onwards"},
                      TipCase{3, 16, std::nullopt}, TipCase{3, 1, std::nullopt}, TipCase{1, 15, std::nullopt},
                      TipCase{3, 30, std::nullopt}));

}  // namespace

// What the user may type into a grid cell of each kind, what the cell then
// stores, and the columns a grid keeps as sums of others; the challan grid's
// columns with their kinds and its total column.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "challan_window.h"
#include "forms/Amount.h"
#include "forms/CellKind.h"
#include "forms/Sheet.h"
#include "model/ColumnKinds.h"
#include "model/Columns.h"

using forms::CellKind;
using forms::Sheet;

namespace {

// One typing case: the kind given to column 2 of a grid whose only data row is row 3, the text
// typed, and the text the cell then holds.
struct TypingCase {
  const char* what;
  CellKind kind;
  const char* typed;
  const char* stored;  // nullptr: refused
};

// Amount bounds are in paise, so this column takes 0.00 to 999999999999.99, and the signed kind
// takes the same span below zero as well.
const CellKind kAmount = CellKind::Amount(0, 99'999'999'999'999);
const CellKind kSignedAmount = CellKind::Amount(-99'999'999'999'999, 99'999'999'999'999);
// Date bounds are yyyymmdd numbers: 01/01/1900 to 31/12/2100.
const CellKind kDate = CellKind::Date(19000101, 21001231);
// Rate bounds are in ten-thousandths: -99.9999 to 99.9999, with at most four decimals.
const CellKind kRate = CellKind::Rate(-999'999, 999'999);

// A refused case has nullptr as its stored text, and the loop then expects the cell to keep its
// earlier text. Amounts are stored in the "0.00" pattern whatever form was typed, and numbers lose
// their leading zeros while digit strings keep them.
const TypingCase kTyping[] = {
    {"any text", CellKind{}, " as typed ", " as typed "},
    {"text within its length", CellKind::Text(5), "abcde", "abcde"},
    {"text counts characters, not bytes", CellKind::Text(3), "\xE2\x82\xB9\xE2\x82\xB9\xE2\x82\xB9", "\xE2\x82\xB9\xE2\x82\xB9\xE2\x82\xB9"},
    {"text too long", CellKind::Text(5), "abcdef", nullptr},
    {"empty clears every kind", kAmount, "", ""},
    {"digits keep leading zeros", CellKind::Digits(7), "0510308", "0510308"},
    {"digits one too many", CellKind::Digits(7), "05103081", nullptr},
    {"digits refuse a letter", CellKind::Digits(15), "12A4", nullptr},
    {"digits refuse a blank", CellKind::Digits(9), "12 4", nullptr},
    {"digits refuse a sign", CellKind::Digits(9), "-124", nullptr},
    {"number without leading zeros", CellKind::Number(1, 20000), "007", "7"},
    {"number at its top", CellKind::Number(1, 20000), "20000", "20000"},
    {"number below its range", CellKind::Number(1, 20000), "0", nullptr},
    {"number with a fraction", CellKind::Number(1, 20000), "1.5", nullptr},
    {"number of many digits", CellKind::Number(1, 20000), "99999999999999999999999", nullptr},
    {"whole amount gets two decimals", kAmount, "12", "12.00"},
    {"one decimal", kAmount, "12.5", "12.50"},
    {"a point and no decimals", kAmount, "12.", "12.00"},
    {"no whole part", kAmount, ".05", "0.05"},
    {"leading zeros dropped", kAmount, "0012.30", "12.30"},
    {"the largest amount", kAmount, "999999999999.99", "999999999999.99"},
    {"one paisa over", kAmount, "1000000000000.00", nullptr},
    {"three decimals", kAmount, "1.005", nullptr},
    {"a letter", kAmount, "12a", nullptr},
    {"digit grouping", kAmount, "1,200", nullptr},
    {"a blank", kAmount, " 12", nullptr},
    {"a plus sign", kAmount, "+12", nullptr},
    {"only a point", kAmount, ".", nullptr},
    {"negative where the range has none", kAmount, "-1", nullptr},
    {"minus zero is zero", kAmount, "-0", "0.00"},
    {"negative fee", kSignedAmount, "-.5", "-0.50"},
    {"the smallest fee", kSignedAmount, "-999999999999.99", "-999999999999.99"},
    {"past the smallest fee", kSignedAmount, "-1000000000000", nullptr},
    {"an amount past 64 bits", kSignedAmount, "99999999999999999999", nullptr},
    {"a date", kDate, "14/12/2026", "14/12/2026"},
    {"the first date", kDate, "01/01/1900", "01/01/1900"},
    {"the last date", kDate, "31/12/2100", "31/12/2100"},
    {"before the first date", kDate, "31/12/1899", nullptr},
    {"after the last date", kDate, "01/01/2101", nullptr},
    {"29 February of a leap year", kDate, "29/02/2024", "29/02/2024"},
    {"29 February of 2100 (no leap year)", kDate, "29/02/2100", nullptr},
    {"29 February of 2000 (a leap year)", kDate, "29/02/2000", "29/02/2000"},
    {"31 April", kDate, "31/04/2020", nullptr},
    {"month 13", kDate, "01/13/2020", nullptr},
    {"day 0", kDate, "00/01/2020", nullptr},
    {"a date without leading zeros", kDate, "1/2/2020", nullptr},
    {"a date the other way round", kDate, "2020/01/01", nullptr},
    {"a date with dashes", kDate, "01-01-2020", nullptr},
    {"a rate gets four decimals", kRate, "12.5", "12.5000"},
    {"a whole rate", kRate, "7", "7.0000"},
    {"a rate below zero", kRate, "-.25", "-0.2500"},
    {"the largest rate", kRate, "99.9999", "99.9999"},
    {"a rate past its top", kRate, "100", nullptr},
    {"past the smallest rate", kRate, "-100.0000", nullptr},
    {"a rate of five decimals", kRate, "1.00001", nullptr},
    {"a rate with a letter", kRate, "1.5%", nullptr},
    {"only a point as a rate", kRate, ".", nullptr},
};

TEST(CellKind, TypingIsTakenOrRefusedByTheColumnsKind) {
  // Each case builds its own grid, so no case sees another case's text or handlers.
  for (const TypingCase& t : kTyping) {
    SCOPED_TRACE(t.what);
    Sheet s("sprTest", 2);
    s.SetMaxRows(3);
    s.SetColumnKind(2, t.kind);
    // A known text set before the edit shows that a refusal leaves the cell unchanged.
    s.SetText(3, 2, "before");
    int changes = 0;
    s.Change.Connect([&](int, int) { ++changes; });
    std::vector<std::pair<int, int>> refusals;
    // The handler receives the column first and then the row, the reverse of UserEdit's order, so
    // row 3, column 2 is recorded as {2, 3}.
    s.KindRefusal.Connect([&](int col, int row, std::string_view text) {
      refusals.emplace_back(col, row);
      EXPECT_EQ(text, t.typed) << "the refused text is told as typed";
    });
    // A taken edit raises exactly one Change and no KindRefusal. A refused edit raises no Change
    // and exactly one KindRefusal.
    const bool taken = s.UserEdit(3, 2, t.typed);
    EXPECT_EQ(taken, t.stored != nullptr);
    EXPECT_EQ(s.Text(3, 2), t.stored ? t.stored : "before");
    EXPECT_EQ(changes, taken ? 1 : 0);
    // A refusal is told to the grid's handler, which tells the user why.
    const std::vector<std::pair<int, int>> told = taken ? std::vector<std::pair<int, int>>{}
                                                        : std::vector<std::pair<int, int>>{{2, 3}};
    EXPECT_EQ(refusals, told);
    // Text from code is stored as given, whatever the kind.
    s.SetText(3, 2, t.typed);
    // This holds even for texts the kind refused above, such as "12a" in an amount column.
    EXPECT_EQ(s.Text(3, 2), t.typed);
  }
}

// Only the kind's refusal is told as one: a locked cell, a cell outside the
// grid and the grid's own check refuse without it (the check tells its own).
TEST(CellKind, OtherRefusalsRaiseNoKindRefusal) {
  Sheet s("sprTest", 2);
  s.SetMaxRows(4);
  s.SetColumnKind(2, CellKind::Digits(3));
  s.SetLock(4, 2, true);
  s.EditCheck.Connect([](int, int row, std::string&, bool& refuse) { refuse = row == 3; });
  int refusals = 0;
  s.KindRefusal.Connect([&](int, int, std::string_view) { ++refusals; });
  // Row 4 is locked, row 3 is refused by the EditCheck handler whatever the text, and row 9 lies
  // past SetMaxRows(4).
  EXPECT_FALSE(s.UserEdit(4, 2, "12"));    // locked
  EXPECT_FALSE(s.UserEdit(3, 2, "12"));    // the grid's check
  // "1234" breaks the Digits(3) kind as well, yet the grid's bounds refuse it without a kind
  // refusal.
  EXPECT_FALSE(s.UserEdit(9, 2, "1234"));  // outside the grid
  EXPECT_EQ(refusals, 0);
  // The grid's check would refuse row 3 too, but the kind's refusal is still raised for a text the
  // kind does not take.
  EXPECT_FALSE(s.UserEdit(3, 2, "1234"));  // the kind
  EXPECT_EQ(refusals, 1);
}

// The words a refused entry is explained in.
TEST(CellKind, KindRuleSaysWhatTheKindTakes) {
  // Bounds are shown in the form the column stores. Paise appear as amounts (-5 as -0.05),
  // yyyymmdd numbers as dd/mm/yyyy with a four-digit year (9990305 as 05/03/0999), and
  // ten-thousandths with four decimals. A kind with no limit has no rule.
  const std::pair<CellKind, const char*> cases[] = {
      {CellKind(), ""},
      {CellKind::Text(), ""},
      {CellKind::Text(75), "Maximum Length = 75."},
      {CellKind::Digits(7), "Digits only. Maximum Length = 7."},
      {CellKind::Number(-999'999'999, 999'999'999), "Should be a whole number from -999999999 to 999999999"},
      {CellKind::Amount(0, 99'999'999'999'999),
       "Amount should be from 0.00 to 999999999999.99, with at most two decimals"},
      {CellKind::Amount(-5, 1200), "Amount should be from -0.05 to 12.00, with at most two decimals"},
      {CellKind::Date(19900101, 21001231),
       "Date should be of format DD/MM/YYYY eg 13/08/2005, from 01/01/1990 to 31/12/2100"},
      {CellKind::Date(9990305, 20000229),
       "Date should be of format DD/MM/YYYY eg 13/08/2005, from 05/03/0999 to 29/02/2000"},
      {CellKind::Rate(-999'999, 5), "Rate should be from -99.9999 to 0.0005, with at most four decimals"},
  };
  for (const auto& [kind, rule] : cases) EXPECT_EQ(forms::KindRule(kind), rule);
}

// A date of the right form and range whose day its month does not have is
// told so; anything else a date cell refuses is told the kind's rule.
TEST(CellKind, AMissingDayIsToldAsSuch) {
  const CellKind deducteeDate = CellKind::Date(19900101, 21001231);
  // A message comes only for a text in dd/mm/yyyy form, with a month from 1 to 12 and a year
  // within the column's range, whose day is 0 or past the month's last. 2100 is no leap year, so
  // 29/02/2100 is told. Every other text, the empty one included, gets "".
  const std::pair<const char*, const char*> cases[] = {
      {"31/02/2014", "31/02/2014 is not a date: February 2014 has no day 31."},
      {"29/02/2014", "29/02/2014 is not a date: February 2014 has no day 29."},
      {"30/02/2016", "30/02/2016 is not a date: February 2016 has no day 30."},
      {"29/02/2100", "29/02/2100 is not a date: February 2100 has no day 29."},
      {"31/04/2013", "31/04/2013 is not a date: April 2013 has no day 31."},
      {"32/12/2020", "32/12/2020 is not a date: December 2020 has no day 32."},
      {"00/01/2020", "00/01/2020 is not a date: January 2020 has no day 0."},
      // real dates, and texts the format or the range refuses
      {"29/02/2016", ""},
      {"31/12/2100", ""},
      {"01/13/2020", ""},
      {"31/00/2020", ""},
      {"31/2/2014", ""},
      {"31022014", ""},
      {"3a/02/2014", ""},
      {"31/02/1989", ""},  // before the column's first date
      {"30/02/2101", ""},  // after its last
      {"", ""},
  };
  for (const auto& [typed, told] : cases) EXPECT_EQ(forms::MissingDay(deducteeDate, typed), told) << typed;
  // A column whose kind is not a date never gets this message.
  EXPECT_EQ(forms::MissingDay(CellKind::Text(10), "31/02/2014"), "");
}

TEST(CellKind, KindsAreKeptPerColumnThroughRowChangesAndALoad) {
  Sheet s("sprTest", 3);
  s.SetColumnKind(3, CellKind::Digits(2));
  s.SetMaxRows(5);
  // Row 50 exists only through the inserted rows, and column 3 keeps its kind there.
  s.InsertRows(3, 100);
  EXPECT_FALSE(s.UserEdit(50, 3, "123"));
  EXPECT_TRUE(s.UserEdit(50, 3, "12"));
  EXPECT_TRUE(s.UserEdit(50, 2, "123"));  // another column: any text

  // The saved grid has no kinds of its own. Loading puts "abc" into a Digits(2) column without a
  // check, and the column's kind stays in force for later typing.
  Sheet other("sprOther", 3);
  other.SetMaxRows(3);
  other.SetText(3, 3, "abc");
  std::stringstream file;
  ASSERT_TRUE(other.SaveToStream(file));
  ASSERT_TRUE(s.LoadFromStream(file));
  EXPECT_EQ(s.Text(3, 3), "abc");
  EXPECT_FALSE(s.UserEdit(3, 3, "x"));
  EXPECT_EQ(s.ColumnKind(3), CellKind::Digits(2));
}

// The most negative 64-bit value is formatted exactly, although its magnitude is one more than the
// largest positive value.
TEST(Amount, PaiseAreFormattedWithTwoDecimals) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0.00"}, {5, "0.05"}, {-5, "-0.05"}, {1200, "12.00"}, {-99'999'999'999'999, "-999999999999.99"},
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
  };
  for (const auto& [paise, text] : cases) EXPECT_EQ(forms::FormatPaise(paise), text);
}

// ---- sums ---------------------------------------------------------------------------------

// Column 5 = columns 1 + 2 + 3 - column 4.
struct SumSheet : ::testing::Test {
  // Only the four terms get the signed-amount kind. Column 5 is filled by the grid, and column 6
  // is no term at all.
  SumSheet() {
    s.SetMaxRows(4);
    for (int c = 1; c <= 4; ++c) s.SetColumnKind(c, kSignedAmount);
    s.SetColumnSum(5, {1, 2, 3}, {4});
  }
  Sheet s{"sprTest", 6};
};

TEST_F(SumSheet, FollowsEveryTermFromTheUserAndFromCodeInExactPaise) {
  struct Step {
    const char* what;
    bool user;
    int col;
    const char* text;
    const char* sum;
  };
  // Sums are worked in paise: 0.10 + 0.20 gives exactly 0.30, and 0.10 + 0.20 + 0.03 - 1.00 gives
  // -0.67. A cleared term counts as zero. A term holding text that is no amount empties the sum
  // until it is mended, and a row whose terms are all empty has an empty sum rather than 0.00.
  const Step steps[] = {
      {"an untouched row", false, 6, "", ""},
      {"0.10 typed", true, 1, ".1", "0.10"},
      {"0.20 typed: no binary rounding", true, 2, "0.2", "0.30"},
      {"set from code", false, 3, "0.03", "0.33"},
      {"a term taken away", true, 4, "1", "-0.67"},
      {"a refused typing leaves the sum", true, 1, "abc", "-0.67"},
      {"a term cleared counts as 0", true, 4, "", "0.33"},
      {"text that is no amount, from code", false, 2, "n/a", ""},
      {"mended", false, 2, "0.20", "0.33"},
      {"near the largest amounts", false, 1, "999999999999.99", "1000000000000.22"},
      {"three at the largest", false, 2, "999999999999.99", "2000000000000.01"},
      {"and the third", false, 3, "999999999999.99", "2999999999999.97"},
      {"less the smallest", false, 4, "-999999999999.99", "3999999999999.96"},
      {"everything cleared", false, Sheet::kAll, "", ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.col == Sheet::kAll) {
      for (int c = 1; c <= 4; ++c) s.SetText(4, c, "");
    } else if (step.user) {
      s.UserEdit(4, step.col, step.text);
    } else {
      s.SetText(4, step.col, step.text);
    }
    // The later sums pass any one column's top: 999999999999.99 + 0.20 + 0.03 = 1000000000000.22,
    // three tops give 2999999999999.97, and subtracting -999999999999.99 gives 3999999999999.96.
    EXPECT_EQ(s.Text(4, 5), step.sum);
    EXPECT_EQ(s.Text(3, 5), "");  // the other row stays as it was
  }
}

// The sum's refresh is a change from code: it raises no event of its own.
TEST_F(SumSheet, RaisesOnlyTheTypedCellsChange) {
  // Changes are recorded as (column, row). Only the typed cell at column 2, row 3 appears, even
  // though column 5 changed too.
  std::vector<std::pair<int, int>> changes;
  s.Change.Connect([&](int col, int row) { changes.emplace_back(col, row); });
  s.UserEdit(3, 2, "5");
  EXPECT_EQ(s.Text(3, 5), "5.00");
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 3}}));
}

// The heading rows hold words: the sum column keeps its own heading, note
// and number whatever its terms' headings read.
TEST_F(SumSheet, LeavesTheHeadingRowsAlone) {
  // heading[] is indexed by the row itself. In the heading rows the terms hold a word, an amount
  // and nothing, and column 3 is written through SetPosition and the one-argument SetText.
  const std::string heading[] = {"Total (1+2+3-4)", "(335)", "5"};
  for (int r = Sheet::kHeadingRow; r < Sheet::kFirstDataRow; ++r) {
    s.SetText(r, 5, heading[r]);
    s.SetText(r, 1, "Salary");   // no amount
    s.SetText(r, 2, "12.00");    // an amount
    s.SetText(r, 4, "");
    s.SetPosition(r, 3);
    s.SetText("(334)");          // through the addressed cell
  }
  for (int r = Sheet::kHeadingRow; r < Sheet::kFirstDataRow; ++r) EXPECT_EQ(s.Text(r, 5), heading[r]) << r;
  // A data row is still summed after all that.
  s.SetText(3, 2, "2");
  EXPECT_EQ(s.Text(3, 5), "2.00");
}

TEST_F(SumSheet, FollowsWholeColumnAndWholeRowSetsAndALoad) {
  // Giving kAll as the row addresses every row of column 1, so rows 3 and 4 both get 1.25 and both
  // sums follow.
  s.SetPosition(Sheet::kAll, 1);
  s.SetText("1.25");
  EXPECT_EQ(s.Text(3, 5), "1.25");
  EXPECT_EQ(s.Text(4, 5), "1.25");
  s.SetPosition(3, Sheet::kAll);
  s.SetText("2");  // every cell of row 3, its sum column too, then the sum again
  // Terms 1 to 4 all hold 2.00, so the sum is 2 + 2 + 2 - 2 = 4.00, which replaces the "2" written
  // into the sum column itself.
  EXPECT_EQ(s.Text(3, 5), "4.00");
  // A term that is a list cell follows its chosen item.
  s.SetColumnComboList(3, "1.00\t2.50");
  // Item 1 of the list is "2.50", so the sum becomes 2 + 2 + 2.50 - 2 = 4.50.
  s.SetComboIndex(3, 3, 1);
  EXPECT_EQ(s.Text(3, 5), "4.50");

  // A grid file written elsewhere: its totals are recomputed from its terms.
  Sheet other("sprOther", 6);
  other.SetMaxRows(3);
  other.SetText(3, 1, "0.10");
  other.SetText(3, 2, "0.20");
  // On load, the wrong total in the other grid's column 5 is replaced by 0.10 + 0.20. The sum rule
  // belongs to s and survives the load.
  other.SetText(3, 5, "999.00");
  std::stringstream file;
  ASSERT_TRUE(other.SaveToStream(file));
  ASSERT_TRUE(s.LoadFromStream(file));
  EXPECT_EQ(s.Text(3, 5), "0.30");
}

// ---- the challan grid ---------------------------------------------------------------------

namespace cc = kep::col::challan;

TEST(ChallanColumnKinds, EachColumnTakesWhatItsKindAllows) {
  Sheet grid("sprChallan", 34);
  // The challan kinds are applied to a bare grid whose only data row is row 3.
  kep::model::ApplyChallanColumnKinds(grid);
  grid.SetMaxRows(3);
  struct Case {
    int col;
    const char* typed;
    const char* stored;
  };
  // Only the fee and allocation columns take negative amounts; the other amount columns stop at
  // 0.00. The deductee total columns are tested at a lower top: 99999999999.99 is taken in one,
  // and 100000000000 is refused in the other. The date columns check the calendar as well as the
  // range.
  const Case cases[] = {
      {cc::ChallanSerialNo, "12", "12"},
      {cc::ChallanSerialNo, "0", nullptr},
      {cc::TdsAmount, "100", "100.00"},
      {cc::TdsAmount, "-1", nullptr},
      {cc::SurchargeAmount, "999999999999.99", "999999999999.99"},
      {cc::CessAmount, "1000000000000", nullptr},
      {cc::InterestAmount, "x", nullptr},
      {cc::FeeAmount, "-200", "-200.00"},
      {cc::OtherAmount, "-200", nullptr},
      {cc::InterestToAllocate, "-999999999999.99", "-999999999999.99"},
      {cc::OthersToAllocate, "-1.5", "-1.50"},
      {cc::ChequeDdNo, "123456789012345", "123456789012345"},
      {cc::ChequeDdNo, "1234567890123456", nullptr},
      {cc::BsrCode, "0510308", "0510308"},
      {cc::BsrCode, "05103080", nullptr},
      {cc::BsrCode, "051030A", nullptr},
      {cc::TransferVoucherNo, "000000001", "000000001"},
      {cc::TransferVoucherNo, "1234567890", nullptr},
      {cc::DateOfDeposit, "07/04/2013", "07/04/2013"},
      {cc::DateOfDeposit, "7/4/2013", nullptr},
      {cc::DateOfDeposit, "31/12/2100", "31/12/2100"},
      {cc::DateOfDeposit, "01/01/2101", nullptr},
      {cc::LastDateOfDeposit, "30/02/2013", nullptr},
      {cc::LastBsrCode, "any text", "any text"},
      {cc::DeducteeTdsTotal, "99999999999.99", "99999999999.99"},
      {cc::DeducteeCessTotal, "100000000000", nullptr},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::to_string(t.col) + " <- " + t.typed);
    // The cell is cleared first, so a refused case shows "" rather than the previous case's text.
    grid.SetText(3, t.col, "");
    EXPECT_EQ(grid.UserEdit(3, t.col, t.typed), t.stored != nullptr);
    EXPECT_EQ(grid.Text(3, t.col), t.stored ? t.stored : "");
  }
}

// The window's grid: the total of columns 4 to 9 follows typing and code.
TEST(ChallanColumnKinds, TotalTaxDepositedIsTheSumOfTheSixAmounts) {
  kep::test::ChallanWindow w("26Q", "2013-2014");
  Sheet& grid = w.grid();
  // The five amount columns typed by the user are unlocked, so UserEdit is not refused as it is
  // for a locked cell.
  const int row = w.AddRows(grid, 2);
  for (int col : {cc::TdsAmount, cc::SurchargeAmount, cc::CessAmount, cc::InterestAmount, cc::OtherAmount})
    grid.SetLock(row, col, false);
  EXPECT_TRUE(grid.UserEdit(row, cc::TdsAmount, "1000.10"));
  EXPECT_TRUE(grid.UserEdit(row, cc::SurchargeAmount, "0.20"));
  // The refused "3O" below must show the amount kind's rule through the desktop.
  w.desktop.ExpectMessage("Amount should be from 0.00 to 999999999999.99, with at most two decimals");
  EXPECT_FALSE(grid.UserEdit(row, cc::CessAmount, "3O"));  // a letter O
  // 1000.10 + 0.20, with the refused cell adding nothing.
  EXPECT_EQ(grid.Text(row, cc::TotalTaxDeposited), "1000.30");
  grid.SetText(row, cc::FeeAmount, "-0.30");  // as an import writes it
  // A negative fee written from code lowers the total: 1000.30 - 0.30.
  EXPECT_EQ(grid.Text(row, cc::TotalTaxDeposited), "1000.00");
  for (int col : {cc::TdsAmount, cc::SurchargeAmount, cc::CessAmount, cc::InterestAmount, cc::FeeAmount,
                  cc::OtherAmount})
    grid.SetText(row, col, "999999999999.99");
  // Six tops of 999999999999.99 give 5999999999999.94, more than any one amount column takes.
  EXPECT_EQ(grid.Text(row, cc::TotalTaxDeposited), "5999999999999.94");
  // The next row keeps an empty total.
  EXPECT_EQ(grid.Text(row + 1, cc::TotalTaxDeposited), "");
}

}  // namespace

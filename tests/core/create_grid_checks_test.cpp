// The grid checks before a file is written: challans, deductees (each form),
// salary rows, the deductee serial check and the characters of written cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "create/ValidateFile.h"
#include "create_window.h"

using namespace kep;
using kep::test::CreateWindow;
namespace ch = kep::col::challan;
namespace dd = kep::col::deductee;
namespace sal = kep::col::salary;
using basValidateFile::funValidateChallans;
using basValidateFile::funValidateDeductees;
using basValidateFile::funValidateSalary;

namespace {

// Tests the checks that run before a statement file is written: funValidateChallans,
// funValidateDeductees, funValidateSalary and the deductee serial routines. Each test builds a
// CreateWindow for a form, financial year and quarter, with a complete first row in its grids. It
// then edits grid cells and registers the exact message it expects with the window's desktop.
// Finally it calls a check and compares the boolean result, and often the icon and title of the
// last message shown. Table-driven tests build a fresh window for each case so edits never leak
// between cases. Data starts on grid row 3, so row r is record number r - 2 in every expected
// message.
constexpr const char* kNoChallan = "Please file atleast one Nil or Non-Nil Challan to continue.";
// Appended to a field name and record text for forbidden-character messages; its leading blank
// lets it join directly onto that text.
constexpr const char* kCharacters =
    " holds \"^\", a line break or another character that cannot be written to the statement file. Only letters, "
    "digits, blanks and the signs of an English keyboard other than \"^\" are allowed.";

// ---------------------------------------------------------------- challans

TEST(ChallanCheck, NoChallanOrOnlyEmptyRowsIsRefusedAndEveryRowCountsAsEmpty) {
  // Runs once with no data rows and once with rows 3 to 5 (SetMaxRows(2 + 3)), where only row 3
  // gets a serial.
  for (int rows : {0, 3}) {
    CreateWindow w("26Q", "2013-2014", "Q1");
    w.form.sprChallan.ClearDataRows();
    w.form.sprChallan.SetMaxRows(2 + rows);
    if (rows) w.form.sprChallan.SetText(3, ch::ChallanSerialNo, "1");  // a serial alone is still empty
    w.desktop.ExpectMessage(kNoChallan);
    EXPECT_FALSE(funValidateChallans(w.form));
    // The refusal for having no challan uses the Information icon, unlike the Critical icon of
    // character faults.
    EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
  }
}

// Rows 3 to 8 are records, rows 9 to 11 stay empty, and row 12 with only a serial counts as empty,
// so the bottom rows are left out and the check passes.
TEST(ChallanCheck, EmptyRowsAtTheBottomAreLeftOutAnEmptyRowBetweenIsTested) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  // r - 2 gives each row the serial of its record number: row 4 gets "2", row 8 gets "6".
  for (int r = 4; r <= 8; ++r) w.FillChallan(r, std::to_string(r - 2).c_str());
  w.form.sprChallan.SetMaxRows(12);
  w.form.sprChallan.SetText(12, ch::ChallanSerialNo, "10");
  EXPECT_TRUE(funValidateChallans(w.form));

  w.form.sprChallan.SetText(12, ch::ChallanSerialNo, "");
  w.form.sprChallan.SetText(12, ch::PendingAmount, "5.00");  // a hidden column fills the row
  // Once row 12 is a record, row 9 is the first empty row between filled ones and is record 9 - 2
  // = 7.
  w.desktop.ExpectMessage("TDS cannot be blank for record number 7 in challan details");
  EXPECT_FALSE(funValidateChallans(w.form));
}

// A row at the bottom of a grid, below one empty row under the filled ones, is
// empty when nothing but column 1 holds a text: then it and the row above are
// left out and the check passes. A text in any other column, hidden or the
// last, makes it a record, and the empty row above it fails as record 2.
constexpr int kNoColumn = 0;
// Resolved by SetBottomCell to the grid's MaxCols at call time, so the case follows each grid's
// width.
constexpr int kLastColumn = -1;

// One bottom-row variant: which single cell of the last row gets a text, and whether the check
// must then treat that row as a record and fail.
struct BottomRowCase {
  const char* what;
  int column;  // the one cell of the row set, or kNoColumn, or kLastColumn
  bool tested;
};

// Builds the five variants shared by the challan and salary grids; only the hidden column differs
// and is passed in. The first two leave the row empty, the other three make it a record.
std::vector<BottomRowCase> BottomRowCases(int hiddenColumn) {
  return {{"nothing", kNoColumn, false},
          {"column 1 alone", 1, false},
          {"column 2", 2, true},
          {"a hidden column", hiddenColumn, true},
          {"the last column", kLastColumn, true}};
}

// Writes "5" into the grid's last row as given by MaxRows at call time, so callers must set the
// row count first; kNoColumn leaves the row untouched.
void SetBottomCell(forms::Sheet& grid, const BottomRowCase& c) {
  if (c.column != kNoColumn) grid.SetText(grid.MaxRows(), c.column == kLastColumn ? grid.MaxCols() : c.column, "5");
}

// With five rows, row 3 is complete, row 4 is empty and row 5 is the bottom row. When row 5
// becomes a record, row 4 is record 2 and is refused; otherwise rows 4 and 5 are both left out.
TEST(ChallanCheck, AFilledCellOtherThanColumn1MakesABottomRowARecord) {
  for (const BottomRowCase& c : BottomRowCases(ch::PendingAmount)) {
    SCOPED_TRACE(c.what);
    CreateWindow w("26Q", "2013-2014", "Q1");
    w.form.sprChallan.SetMaxRows(5);
    SetBottomCell(w.form.sprChallan, c);
    if (c.tested) w.desktop.ExpectMessage("TDS cannot be blank for record number 2 in challan details");
    // The check must pass exactly for the variants that leave the bottom row empty.
    EXPECT_EQ(funValidateChallans(w.form), !c.tested);
  }
}

// The icon is compared only when a message is expected; a Critical icon also makes the loop append
// kCharacters to the expected text.
struct ChallanCase {
  const char* year;
  std::vector<std::pair<int, const char*>> cells;  // set over a complete row 5 (record number 3)
  const char* message;                             // nullptr: passes
  forms::MsgIcon icon = forms::MsgIcon::None;
};

// The financial year decides which columns are required. Section Code must be chosen in 2012-2013
// but may stay "Select" in 2013-2014. An empty fee passes in 2012-2013 but fails in 2013-2014.
TEST(ChallanCheck, RowTestsByFinancialYear) {
  // The expected heading keeps its inner runs of blanks, so it must match the shown text character
  // for character.
  constexpr const char* kMinor =
      "Minor Head of Challan      200-TDS payable by taxpayer      400-TDS regular assessment (Raised by IT Dept) "
      "cannot be blank or Select for record number 3 in challan details";
  // Where a BSR code holds both '-' and '.', as in "05.1-0032", the message names the '-'. A caret
  // or a tab in either BSR column is a character fault with the Critical icon. A nil total of
  // "0.00" or empty, or book entry "Yes", lets the minor head stay "Select".
  const std::vector<ChallanCase> cases = {
      {"2012-2013", {{ch::ChallanSectionCode, ""}}, "Section Code cannot be blank or Select for record number 3 in challan details"},
      {"2012-2013", {{ch::ChallanSectionCode, "Select"}}, "Section Code cannot be blank or Select for record number 3 in challan details"},
      {"2012-2013", {{ch::FeeAmount, ""}, {ch::MinorHead, "Select"}}, nullptr},
      {"2013-2014", {{ch::ChallanSectionCode, "Select"}}, nullptr},
      {"2013-2014", {{ch::FeeAmount, ""}}, "Fee cannot be blank for record number 3 in challan details"},
      {"2013-2014", {{ch::OtherAmount, "Select"}}, "Others cannot be blank for record number 3 in challan details"},
      {"2013-2014", {{ch::InterestToAllocate, ""}},
       "Interest to be allocated/  apportioned cannot be blank for record number 3 in challan details"},
      {"2013-2014", {{ch::OthersToAllocate, ""}}, "Others cannot be blank for record number 3 in challan details"},
      {"2013-2014", {{ch::DateOfDeposit, ""}}, "Date on which Tax Deposited cannot be blank for record number 3 in challan details"},
      {"2013-2014", {{ch::DateOfDeposit, "//"}}, "Date on which Tax Deposited cannot be blank for record number 3 in challan details"},
      {"2013-2014", {{ch::BsrCode, "05-10032"}}, "'-' Not Allowed in 'BSR Code',Please change the value at row no.3",
       forms::MsgIcon::Information},
      {"2013-2014", {{ch::BsrCode, "05.1-0032"}}, "'-' Not Allowed in 'BSR Code',Please change the value at row no.3",
       forms::MsgIcon::Information},
      {"2013-2014", {{ch::BsrCode, "0510.032"}}, "'.' Not Allowed in 'BSR Code',Please change the value at row no.3",
       forms::MsgIcon::Information},
      {"2009-2010", {{ch::TransferVoucherNo, "12.5"}},
       "'.' Not Allowed in 'Transfer Voucher / Challan Serial No.',Please change the value at row no.3",
       forms::MsgIcon::Information},
      // From 2013-14 a challan that is neither nil nor paid by book entry needs its minor head.
      {"2013-2014", {{ch::MinorHead, "Select"}}, kMinor},
      {"2013-2014", {{ch::MinorHead, ""}, {ch::BookEntry, "Select"}}, kMinor},
      {"2013-2014", {{ch::MinorHead, "Select"}, {ch::TotalTaxDeposited, "0.00"}}, nullptr},
      {"2013-2014", {{ch::MinorHead, "Select"}, {ch::TotalTaxDeposited, ""}}, nullptr},
      {"2013-2014", {{ch::MinorHead, "Select"}, {ch::BookEntry, "Yes"}}, nullptr},
      {"2013-2014", {{ch::BsrCode, "05^10032"}}, "BSR Code/ 24G Receipt No. for record number 3 in challan details",
       forms::MsgIcon::Critical},
      {"2013-2014", {{ch::LastBsrCode, "05\t10032"}},
       "Last BSR Code/ 24G Receipt No. for record number 3 in challan details", forms::MsgIcon::Critical},
  };
  for (const ChallanCase& c : cases) {
    SCOPED_TRACE(std::string(c.year) + " " + (c.message ? c.message : "passes"));
    CreateWindow w("26Q", c.year, "Q1");
    // Rows 4 and 5 become complete records 2 and 3, so only the cells set next can cause a fault.
    w.FillChallan(4, "2");
    w.FillChallan(5, "3");
    // Cells are applied in order over row 5, so a case can empty one column and set another at
    // once.
    for (const auto& [col, text] : c.cells) w.form.sprChallan.SetText(5, col, text);
    if (c.message) {
      std::string expected = c.message;
      // Only character faults carry the Critical icon, so only their expected text gets
      // kCharacters joined on.
      if (c.icon == forms::MsgIcon::Critical) expected += kCharacters;
      w.desktop.ExpectMessage(expected);
      EXPECT_FALSE(funValidateChallans(w.form));
      EXPECT_EQ(w.desktop.Messages().back().icon, c.icon);
      // Row faults in the challan grid are shown under the title "Kep".
      EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
    } else {
      EXPECT_TRUE(funValidateChallans(w.form));
    }
  }
}

// ---------------------------------------------------------------- deductees

struct DeducteeCase {
  // The loop also matches on this text to pick out the caret case, so renaming that case changes
  // what is tested.
  const char* what;
  const char* formNo;
  const char* year;
  const char* quarter;
  int correction;  // 0 regular, 1 correction, 2 correction from a consolidated file
  std::vector<std::pair<int, const char*>> cells;  // over a complete row 3 (record number 1)
  const char* message;                             // nullptr: passes
};

// Each case overwrites cells of a complete row 3. In a 26Q correction only a Delete row may keep
// an empty section. In a 24Q consolidated correction an unchanged row keeps "Select" but a PAN
// Update row does not. The 26Q section message has two blanks before "Made" and the 24Q one has a
// single blank, so the form decides the text.
TEST(DeducteeCheck, RowTestsByFormYearAndKindOfStatement) {
  // A nine-character PAN together with an empty interest column yields the length message, so the
  // PAN length test comes before that column's blank test. A Delete row may leave columns 8 to 11
  // and the serial empty, but not the total tax deducted.
  const std::vector<DeducteeCase> cases = {
      {"an empty section before 2013-14", "26Q", "2012-2013", "Q1", 0, {{dd::SectionCode, ""}}, nullptr},
      {"section Select from 2013-14", "26Q", "2013-2014", "Q1", 0, {{dd::SectionCode, "Select"}},
       "Section Under Which Payment  Made can not be blank for record number 1 in Annexure I details"},
      {"26Q correction: a Delete row keeps an empty section", "26Q", "2013-2014", "Q1", 1,
       {{dd::SectionCode, ""}, {dd::DeducteeUpdateMode, "Delete"}}, nullptr},
      {"26Q correction: an Add row does not", "26Q", "2013-2014", "Q1", 1,
       {{dd::SectionCode, ""}, {dd::DeducteeUpdateMode, "Add"}},
       "Section Under Which Payment  Made can not be blank for record number 1 in Annexure I details"},
      {"26Q correction: nor an unchanged row", "26Q", "2013-2014", "Q1", 1, {{dd::SectionCode, ""}},
       "Section Under Which Payment  Made can not be blank for record number 1 in Annexure I details"},
      {"24Q consolidated correction: an unchanged row keeps it", "24Q", "2013-2014", "Q1", 2,
       {{dd::SectionCode, "Select"}}, nullptr},
      {"24Q consolidated correction: a PAN Update row does not", "24Q", "2013-2014", "Q1", 2,
       {{dd::SectionCode, "Select"}, {dd::DeducteeUpdateMode, "PAN Update"}},
       "Section Under Which Payment Made can not be blank for record number 1 in Annexure I details"},
      {"24Q correction not from a consolidated file: even a Delete row fails", "24Q", "2013-2014", "Q1", 1,
       {{dd::SectionCode, ""}, {dd::DeducteeUpdateMode, "Delete"}},
       "Section Under Which Payment Made can not be blank for record number 1 in Annexure I details"},
      {"a PAN of nine, before the empty columns 8 to 11", "26Q", "2013-2014", "Q1", 0,
       {{dd::DeducteePan, "ABCPK1234"}, {dd::InterestToAllocate, ""}},
       "PAN of the deductee should be of length 10 for deductee 1 in Annexure I details"},
      {"PANNOTAVBL", "26Q", "2013-2014", "Q1", 0, {{dd::DeducteePan, "PANNOTAVBL"}}, nullptr},
      {"empty allocation total", "27Q", "2013-2014", "Q1", 0, {{dd::AllocationTotal, ""}},
       "Total (7+8+9) can not be blank for record number 1 in Annexure I details"},
      {"empty PAN after columns 8 to 11", "26Q", "2013-2014", "Q1", 0, {{dd::DeducteePan, ""}},
       "PAN of the deductee can not be blank for record number 1 in Annexure I details"},
      {"a Delete row passes 8 to 11 empty", "26Q", "2013-2014", "Q1", 1,
       {{dd::DeducteeUpdateMode, "Delete"}, {dd::InterestToAllocate, ""}, {dd::OthersToAllocate, ""},
        {dd::AllocationTotal, ""}, {dd::DeducteeSerialNo, ""}},
       nullptr},
      {"but not 21", "26Q", "2013-2014", "Q1", 1,
       {{dd::DeducteeUpdateMode, "Delete"}, {dd::DeducteeSerialNo, ""}, {dd::TotalTaxDeducted, ""}},
       "Total Tax Deducted can not be blank for record number 1 in Annexure I details"},
      {"24Q Q4 needs the reference number", "24Q", "2013-2014", "Q4", 0, {{dd::DeducteeRefNo, ""}},
       "Employee Refrence No. Provided by Employer can not be blank for record number 1 in Annexure I details"},
      {"24Q Q3 does not", "24Q", "2013-2014", "Q3", 0, {{dd::DeducteeRefNo, ""}}, nullptr},
      {"amount heading without its rupee sign", "24Q", "2013-2014", "Q1", 0, {{dd::AmountPaid, ""}},
       "Amount Paid/Credited can not be blank for record number 1 in Annexure I details"},
      {"27EQ date of payment", "27EQ", "2013-2014", "Q1", 0, {{dd::DateOfPayment, ""}},
       "Date on which amount paid/Debited can not be blank for record number 1 in Annexure I details"},
      // Statements saved by older versions hold "//" for an empty date.
      {"27EQ date of payment of two slashes", "27EQ", "2013-2014", "Q1", 0, {{dd::DateOfPayment, "//"}},
       "Date on which amount paid/Debited can not be blank for record number 1 in Annexure I details"},
      {"27EQ rate", "27EQ", "2013-2014", "Q1", 0, {{col::ann27eq::RateOfDeduction, ""}},
       "Rate at which Tax Collected can not be blank for record number 1 in Annexure I details"},
      {"26Q never reads column 30", "26Q", "2013-2014", "Q1", 0, {{30, ""}}, nullptr},
      {"27Q deductee code", "27Q", "2013-2014", "Q1", 0, {{col::ann27q::DeducteeCode, ""}},
       "Deductee Code (01-Company, 02-Other than Company) can not be blank for record number 1 in Annexure I details"},
      {"24Q never reads column 28", "24Q", "2013-2014", "Q1", 0, {{28, ""}, {29, ""}}, nullptr},
      {"a challan serial that names no challan", "26Q", "2013-2014", "Q1", 0, {{dd::ChallanSerialNo, "7"}},
       "Challan Serial No. should be the serial number of a challan in challan details for record number 1 in "
       "Annexure I details"},
      {"a caret in a cell", "26Q", "2013-2014", "Q1", 0, {{dd::DeducteeName, "ANIL^KUMAR"}}, nullptr},
  };
  for (const DeducteeCase& c : cases) {
    SCOPED_TRACE(c.what);
    CreateWindow w(c.formNo, c.year, c.quarter);
    // A value of 2 passes true, marking a correction from a consolidated file; a value of 1 passes
    // false.
    if (c.correction) w.MakeCorrection(c.correction == 2);
    for (const auto& [col, text] : c.cells) w.Deductees().SetText(3, col, text);
    // The caret case has no message in the table: its expected text is built here from the name
    // heading and kCharacters, and the check must fail.
    const bool caret = std::string(c.what) == "a caret in a cell";
    if (caret) w.desktop.ExpectMessage(std::string("Name of deductee for record number 1 in Annexure I details") + kCharacters);
    if (c.message) w.desktop.ExpectMessage(c.message);
    // The check must pass only when neither a table message nor the caret message is expected.
    EXPECT_EQ(funValidateDeductees(w.form), !c.message && !caret);
  }
}

TEST(DeducteeCheck, EmptyRowsAtTheBottomAreLeftOutAnEmptyRowBetweenFailsOnColumn1) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  w.Deductees().SetMaxRows(10);
  w.FillDeductee(4, "1", "2");
  // Rows 8 to 10 hold at most a challan serial: not tested.
  w.Deductees().SetText(9, dd::ChallanSerialNo, "1");
  w.FillDeductee(7, "1", "3");
  // Rows 3, 4 and 7 are filled, so row 5 is the first empty row between them and is record 5 - 2 =
  // 3. The check stops there even though row 9 holds a challan serial.
  w.desktop.ExpectMessage("Challan Serial No. can not be blank for record number 3 in Annexure I details");
  EXPECT_FALSE(funValidateDeductees(w.form));
}

// In a correction from a consolidated file, row 3 is marked Delete with reason code "C". Every
// form but 27EQ refuses the row, and 27EQ passes it.
TEST(DeducteeCheck, ADeletedRowTaxedAtAHigherRateIsRefusedExceptIn27EQ) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    CreateWindow w(formNo, "2013-2014", "Q1");
    w.MakeCorrection(true);
    w.Deductees().SetText(3, dd::DeducteeUpdateMode, "Delete");
    w.Deductees().SetText(3, dd::ReasonCode, "C");
    const bool refused = std::string(formNo) != "27EQ";
    if (refused) {
      // The text starts with a blank and names row 1, the record number, not grid row 3.
      w.desktop.ExpectMessage(" Annexure I : Row Number 1 can not be deleted in case of Tax deducted/collected at higher rate.");
    }
    EXPECT_EQ(funValidateDeductees(w.form), !refused) << formNo;
    if (refused) {
      // This refusal uses its own title, not the "Kep" of challan row faults, together with the
      // Critical icon.
      EXPECT_EQ(w.desktop.Messages().back().title, "Kep 3.8");
      EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
    }
  }
}

// A deductee grid without data rows passes, unlike the challan grid, which needs at least one
// challan.
TEST(DeducteeCheck, AGridWithNoRowsPasses) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  w.Deductees().ClearDataRows();
  EXPECT_TRUE(funValidateDeductees(w.form));
}

// ---------------------------------------------------------------- serials

struct SerialCase {
  std::vector<std::pair<const char*, const char*>> rows;  // (challan, serial) in grid order
  bool passes;
};

// The added challan row gives challans 1 and 2; each case then rewrites the deductee grid to
// exactly its rows. Under each challan, the serials read in grid order must never fall, and the
// last must equal the number of rows under that challan. Worked: 1, 2, 4 under challan 1 is three
// rows ending at 4, so it fails; 0, 2 rises and ends at 2 with two rows, so it passes.
TEST(DeducteeSerialCheck, SerialsRiseAndEndAtTheCountUnderEachChallan) {
  const std::vector<SerialCase> cases = {
      {{{"1", "1"}, {"1", "2"}, {"1", "3"}}, true},
      {{{"1", "1"}, {"2", "1"}, {"1", "2"}, {"2", "2"}, {"1", "3"}}, true},  // interleaved
      {{{"1", "1"}, {"1", "3"}, {"1", "2"}}, false},
      {{{"1", "1"}, {"1", "2"}, {"1", "2"}}, false},
      {{{"1", "1"}, {"1", "2"}, {"1", "4"}}, false},
      {{{"1", "2"}, {"1", "3"}}, false},
      {{{"1", "2"}, {"1", "1"}}, false},
      {{{"1", "2"}}, false},
      {{{"1", "0"}, {"1", "2"}}, true},  // only the rise and the last value are tested
      {{{"1", "1"}, {"9", "5"}}, true},  // a row of no challan is never looked at
      {{{"1", " 1"}, {"1", "2 "}}, true},   // the blanks around a serial are passed over
      {{{"1", " 1"}, {"1", " 1"}}, false},
      {{{"1", "1"}, {"1", ""}}, false},     // an empty serial is no number
  };
  for (const SerialCase& c : cases) {
    std::string trace;
    for (const auto& [challan, serial] : c.rows) trace += std::string(challan) + ":" + serial + " ";
    SCOPED_TRACE(trace);
    CreateWindow w("26Q", "2013-2014", "Q1");
    w.FillChallan(4, "2");
    forms::Sheet& g = w.Deductees();
    // SetMaxRows(2 + n) leaves exactly rows 3 to n + 2, so the first pair overwrites the preset
    // row 3.
    g.SetMaxRows(2 + static_cast<int>(c.rows.size()));
    int row = 3;
    for (const auto& [challan, serial] : c.rows) {
      g.SetText(row, dd::ChallanSerialNo, challan);
      g.SetText(row++, dd::DeducteeSerialNo, serial);
    }
    if (!c.passes) {
      w.desktop.ExpectMessage(
          "Invalid deductee serial no. for added records. Deductee serial no. for added records should continue from "
          "the last deductee serial of corresponding challan.");
    }
    // The serial routine is called directly on the deductee grid, without the row checks
    // funValidateDeductees runs around it.
    EXPECT_EQ(basValidateFile::funCheckDeducteeSerials(w.form, g), c.passes);
    // The mouse pointer must end set to Default whether the check passes or fails.
    EXPECT_EQ(w.desktop.PointerHistory().back(), forms::MousePointer::Default);
  }
}

// Row 3's serial is changed to "2", which breaks the serial rule, and the regular statement is
// refused with one serial message. The same grid passes once the window is a correction, so the
// serial rule holds only for regular statements.
TEST(DeducteeSerialCheck, OnlyTheFirstFailingChallanIsReportedAndOnlyForARegularStatement) {
  CreateWindow w("26Q", "2013-2014", "Q1");
  w.FillChallan(4, "2");
  w.FillDeductee(4, "2", "2");
  w.Deductees().SetText(3, dd::DeducteeSerialNo, "2");
  w.desktop.ExpectMessage(
      "Invalid deductee serial no. for added records. Deductee serial no. for added records should continue from "
      "the last deductee serial of corresponding challan.");
  EXPECT_FALSE(funValidateDeductees(w.form));
  w.MakeCorrection(false);
  EXPECT_TRUE(funValidateDeductees(w.form));
}

// Both routines take the list and its count. An empty list and a single value pass, and equal
// neighbours still count as ascending.
TEST(DeducteeSerialCheck, ListRoutines) {
  EXPECT_TRUE(basValidateFile::funIsAscending({}, 0));
  EXPECT_TRUE(basValidateFile::funIsAscending({5}, 1));
  EXPECT_TRUE(basValidateFile::funIsAscending({1, 1, 2}, 3));
  EXPECT_FALSE(basValidateFile::funIsAscending({1, 3, 2}, 3));
  // {1, 2, 1} passes while {1, 2, 2} fails, so equal values further apart are not reported by this
  // routine.
  EXPECT_TRUE(basValidateFile::funHasNoDuplicate({1, 2, 1}, 3));
  EXPECT_FALSE(basValidateFile::funHasNoDuplicate({1, 2, 2}, 3));
  EXPECT_TRUE(basValidateFile::funHasNoDuplicate({7}, 1));
}

// ---------------------------------------------------------------- salary rows

TEST(SalaryCheck, EmptyRowsAtTheBottomAreLeftOutAndAGapFailsOnColumn1) {
  // Five empty data rows lie at the bottom and are left out, so an empty salary grid passes.
  CreateWindow w("24Q", "2013-2014", "Q4");
  w.form.sprSalary.ClearDataRows();
  w.form.sprSalary.SetMaxRows(5);
  EXPECT_TRUE(funValidateSalary(w.form));

  w.form.sprSalary.SetMaxRows(12);
  for (int r = 3; r <= 8; ++r) w.FillSalary(r);
  w.form.sprSalary.SetText(12, sal::SalarySerialNo, "10");  // a serial alone is empty
  EXPECT_TRUE(funValidateSalary(w.form));

  w.form.sprSalary.SetText(12, sal::HigherRateNoPan, "Yes");  // fills row 12; rows 9 to 11 lie between
  // Row 9, record 7, is the first row of the gap and is refused on its serial number.
  w.desktop.ExpectMessage("Serial Number can not be blank for record number 7 in Annexure II details");
  EXPECT_FALSE(funValidateSalary(w.form));
}

TEST(SalaryCheck, AFilledCellOtherThanColumn1MakesABottomRowARecord) {
  // Uses the same five variants as the challan grid, with the last gross total income column as
  // the hidden one; row 4 is record 2 when row 5 counts.
  for (const BottomRowCase& c : BottomRowCases(sal::LastGrossTotalIncome)) {
    SCOPED_TRACE(c.what);
    CreateWindow w("24Q", "2013-2014", "Q4");
    w.form.sprSalary.SetMaxRows(5);
    SetBottomCell(w.form.sprSalary, c);
    if (c.tested) w.desktop.ExpectMessage("Serial Number can not be blank for record number 2 in Annexure II details");
    EXPECT_EQ(funValidateSalary(w.form), !c.tested);
  }
}

// The length message has two blanks before "details", while an empty PAN gets the one-blank
// blank-field text; both are matched exactly.
TEST(SalaryCheck, PanLengthHasTwoBlanksBeforeDetailsAndAnEmptyPanIsABlank) {
  CreateWindow w("24Q", "2013-2014", "Q4");
  w.form.sprSalary.SetText(3, sal::EmployeePan, "ABCPK1234");
  w.desktop.ExpectMessage("PAN of the Employee should be of length 10 for record number 1 in Annexure II  details");
  EXPECT_FALSE(funValidateSalary(w.form));
  w.form.sprSalary.SetText(3, sal::EmployeePan, "");
  // Both checks run on the same window, so the second message is expected after the first refusal.
  w.desktop.ExpectMessage("PAN of the Employee can not be blank for record number 1 in Annexure II details");
  EXPECT_FALSE(funValidateSalary(w.form));
}

// A PAN reaches the statement file only as ten capital letters and digits:
// one that came in from a file in any other form is refused with its row.
TEST(PanCheck, TenCapitalLettersAndDigitsOnlyInEveryGrid) {
  struct Case {
    const char* pan;
    bool passes;
  };
  // All four passing values have ten characters, including the three all-letter words. Lowercase,
  // a hyphen or a blank fails even at length ten, so the length test alone does not catch these.
  const Case cases[] = {{"ABCPE1234F", true},  {"PANNOTAVBL", true},  {"PANAPPLIED", true},  {"PANINVALID", true},
                        {"abcpe1234f", false}, {"ABCPe1234F", false}, {"AB-PE1234F", false}, {"ABC E1234F", false}};
  // The PAN column's heading in each form's grid.
  const std::pair<const char*, const char*> forms[] = {
      {"24Q", "PAN of the Employee"}, {"26Q", "PAN of the deductee"}, {"27Q", "PAN of the deductee"},
      {"27EQ", "PAN of the Party"}};
  // Each value is tried on row 3 of every form's deductee grid. For 24Q it is also tried on row 4
  // of the salary grid, record 2, which FillSalary makes complete.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pan);
    for (const auto& [formNo, heading] : forms) {
      SCOPED_TRACE(formNo);
      CreateWindow w(formNo, "2013-2014", "Q4");
      w.Deductees().SetText(3, dd::DeducteePan, c.pan);
      if (!c.passes)
        w.desktop.ExpectMessage(std::string(heading) +
                                " should hold capital letters and digits only for deductee 1 in Annexure I details");
      EXPECT_EQ(funValidateDeductees(w.form), c.passes);
      // AllExpectationsMet confirms that the expected refusal was actually shown, not just that
      // the result matched.
      EXPECT_TRUE(w.desktop.AllExpectationsMet());
    }
    CreateWindow w("24Q", "2013-2014", "Q4");
    w.FillSalary(4);
    w.form.sprSalary.SetText(4, sal::EmployeePan, c.pan);
    if (!c.passes)
      w.desktop.ExpectMessage(
          "PAN of the Employee should hold capital letters and digits only for record number 2 in Annexure II details");
    EXPECT_EQ(funValidateSalary(w.form), c.passes);
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

// Statements saved by older versions hold "//" for an empty date.
TEST(SalaryCheck, TheSlashesOfAnEmptyDateAreABlank) {
  // Both employment dates holding "//" must be refused as blank; only the message's tail is
  // compared, since the column heading is not fixed here.
  for (int col : {sal::EmployedFrom, sal::EmployedTo}) {
    CreateWindow w("24Q", "2013-2014", "Q4");
    w.form.sprSalary.SetText(3, col, "//");
    // Any message text is accepted here, and its tail is checked after the call.
    w.desktop.ExpectAnyMessage();
    EXPECT_FALSE(funValidateSalary(w.form));
    EXPECT_TRUE(w.desktop.Messages().back().text.ends_with(" can not be blank for record number 1 in Annexure II details"))
        << col;
  }
}

// For each year, blanking any one listed column of a complete row 3 must fail or pass as listed.
// For example, 80CCF is required in 2010-2011 and 2011-2012 but not in 2009-2010 or 2012-2013.
// TotalSalary and TotalTds are required in 2009-2010 and 2012-2013 but not in 2013-2014.
TEST(SalaryCheck, RequiredColumnsByFinancialYear) {
  struct Case {
    const char* year;
    std::vector<int> failing;  // each alone empty fails
    std::vector<int> passing;  // each alone empty passes
  };
  const std::vector<Case> cases = {
      {"2009-2010", {sal::TotalSalary, sal::TotalTds}, {sal::Deduction80CCF, sal::Deduction80CCG}},
      {"2010-2011", {sal::Deduction80CCF}, {sal::Deduction80CCG, sal::SalaryCurrentEmployer}},
      {"2011-2012", {sal::Deduction80CCF}, {sal::Deduction80CCG}},
      {"2012-2013",
       {sal::Deduction80CCG, sal::TotalSalary, sal::TotalTds},
       {sal::Deduction80CCF, sal::SalaryCurrentEmployer, sal::SalaryPreviousEmployers, sal::TdsCurrentEmployer,
        sal::TdsPreviousEmployers}},
      {"2013-2014",
       {sal::SalaryCurrentEmployer, sal::SalaryPreviousEmployers, sal::TdsCurrentEmployer, sal::TdsPreviousEmployers,
        sal::Relief89},
       {sal::TotalSalary, sal::TotalTds, sal::TaxShortfall, sal::HigherRateNoPan}},
  };
  for (const Case& c : cases) {
    for (bool fails : {true, false}) {
      // The failing list runs first and the passing list second, with each column in a fresh
      // window.
      for (int col : fails ? c.failing : c.passing) {
        SCOPED_TRACE(std::string(c.year) + " column " + std::to_string(col));
        CreateWindow w("24Q", c.year, "Q4");
        w.form.sprSalary.SetText(3, col, "");
        if (fails) w.desktop.ExpectAnyMessage();
        EXPECT_EQ(funValidateSalary(w.form), !fails);
        if (fails) {
          const std::string& text = w.desktop.Messages().back().text;
          EXPECT_TRUE(text.ends_with(" can not be blank for record number 1 in Annexure II details")) << text;
          // A refused message must never hold a backquote.
          EXPECT_EQ(text.find('`'), std::string::npos) << text;
        }
      }
    }
  }
}

}  // namespace

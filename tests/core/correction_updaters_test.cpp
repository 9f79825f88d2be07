// The batch-header and challan updaters of the correction import, one line
// at a time: where each field lands, the rules that differ from the
// consolidated import (the "last" columns, the book entry, the dates), and
// the lines they refuse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "correction_window.h"
#include "import/CorrectionUpdaters.h"
#include "model/Columns.h"
#include "model/StateCodes.h"

namespace {

using namespace kep::test;
namespace cc = kep::col::challan;
namespace gf = kep::basGlobalFunctions;
using kep::import::RecordLine;

// kRow is the challan grid's first data row. The fixture's statement puts challan 1 there and
// challan 2 at kRow + 1, so the tests reach each challan by its offset from kRow.
constexpr int kRow = forms::Sheet::kFirstDataRow;

// Applies one record through `updater`; the line is line 7 of its file.
template <typename Updater>
bool Apply(CorrectionWindow& w, Updater updater, Record r) {
  r[1] = "7";
  // LineText joins the fields with carets. A record cut down with Fields(n) therefore gives a line
  // that ends at or inside a chosen field.
  const std::string text = LineText(r);
  // The updater's bool is the verdict the tests check: true for a line that was loaded or passed
  // over, false for a refusal, which comes after its message.
  return updater(w.form, RecordLine(text, 7));
}

// ---- the batch header

TEST(BatchHeaderUpdater, EveryFieldOfItsMapLandsAndTheOthersAreLeft) {
  CorrectionWindow w("26Q");
  kep::frmKep& f = w.form;
  // Mobile and receipt number are set before the import and are listed below with these same
  // values. This shows that the batch header leaves these two boxes alone.
  f.txtMobile.SetText("9000000001");
  f.txtRcptNo.SetText("RCPT");
  Record bh = CorrectionBatch("26Q", "C1");
  bh[8] = "888";
  // Field 12 carries a different TAN from field 13, yet both txtTaxDedAccNo and txtLastTaxDedAcc
  // are expected to read field 13's "NEWT99999N". Field 12 lands nowhere that is checked.
  bh[12] = "OLDT99999O";
  bh[13] = "NEWT99999N";
  bh[15] = "PANPN1234P";
  // Field 16 is set to the year after field 17. The checks below hold txtAssessYr to 2012-2013,
  // the year that follows field 17's 2011-12.
  bh[16] = "201213";
  bh[17] = "201112";
  bh[18] = "Q2";
  bh[19] = "New Name";
  bh[25] = "Town";
  // A one-digit state code is looked up as its two-digit form. Field 26 "7" shows the name of
  // state "07" in cboState, and field 40 "5" shows state "05" in cboStateRes.
  bh[26] = "7";
  bh[33] = "New Res";
  bh[40] = "5";
  // Field 43 holds another mobile number, but txtMobile keeps the "9000000001" set before the
  // import.
  bh[43] = "9111111111";
  // STD code and phone are kept as text: "0444" keeps its leading zero in txtSTDRes.
  bh[44] = "0444";
  bh[45] = "999";
  bh[46] = "N";
  ASSERT_TRUE(Apply(w, gf::funImportBatchHeader, bh));
  // Each pair is a box and the text it must hold after the import. A failure names the box through
  // Name().
  const std::vector<std::pair<const forms::TextBox*, std::string>> boxes = {
      {&f.txtTaxDedAccNo, "NEWT99999N"}, {&f.txtLastTaxDedAcc, "NEWT99999N"}, {&f.txtPAN, "PANPN1234P"},
      {&f.txtYr, "2011"},                {&f.txtName, "New Name"},          {&f.txtTown, "Town"},
      {&f.txtNameRes, "New Res"},        {&f.txtSTDRes, "0444"},            {&f.txtPhoneRes, "999"},
      {&f.txtMobile, "9000000001"},      {&f.txtRcptNo, "RCPT"},
      // the year rules write the assessment year that follows the year chosen
      {&f.txtAssessYr, "2012-2013"},
  };
  for (const auto& [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->Name();
  // Field 17's six-digit code "201112" is stored as it stands in the statement state, while the
  // list shows it as "2011-2012".
  EXPECT_EQ(f.state.statement.gstrFinYear, "201112");
  EXPECT_EQ(f.cboFinYr.Text(), "2011-2012");
  EXPECT_EQ(f.cboQuarter.Text(), "Q2");
  EXPECT_EQ(f.cboState.Text(), kep::basGlobalFunctions::funGetStateName("07"));
  EXPECT_EQ(f.cboStateRes.Text(), kep::basGlobalFunctions::funGetStateName("05"));
  EXPECT_EQ(f.cboChangeResDedTax.Text(), "N");
}

TEST(BatchHeaderUpdater, CategoryLetterChoosesItsEntryAndAnUnknownOneLeavesIt) {
  struct Case {
    std::string letter;
    std::string expected;  // "" keeps what the box held
  };
  // Field 32 is the category letter. "K" selects "Company", "C" and an unknown "Z" leave the box
  // as it was, and an empty letter selects "Select".
  for (const Case& c : std::vector<Case>{{"K", "Company"}, {"C", ""}, {"Z", ""}, {"", "Select"}}) {
    SCOPED_TRACE(c.letter);
    CorrectionWindow w("26Q");
    // Each case starts from a new window, so `before` is the box's text as the fixture's statement
    // left it.
    const std::string before = w.form.cboDedType.Text();
    ASSERT_TRUE(Apply(w, gf::funImportBatchHeader, CorrectionBatch("26Q", "C1").Set(32, c.letter)));
    EXPECT_EQ(w.form.cboDedType.Text(), c.expected.empty() ? before : c.expected);
  }
}

TEST(BatchHeaderUpdater, ALineOfAnotherKindChangesNothing) {
  CorrectionWindow w("26Q");
  // Field 2 set to "CD" makes this a challan line. The header updater accepts it (returns true)
  // but leaves the name at the fixture's "Deductor Name".
  Record notHeader = CorrectionBatch("26Q", "C1").Set(2, "CD").Set(19, "Other");
  EXPECT_TRUE(Apply(w, gf::funImportBatchHeader, notHeader));
  EXPECT_EQ(w.form.txtName.Text(), "Deductor Name");
}

TEST(BatchHeaderUpdater, RefusesWhatItCannotLoadNamingLineAndField) {
  struct Case {
    const char* name;
    Record line;
    std::string message;
  };
  // A refusal message carries a code, the line number with its record type, the field number and
  // the text. For the unknown state "77" the quoted text is empty, because it is the looked-up
  // name that is not found in the list. A year code of four digits is refused with code 13, and a
  // line cut after Fields(44) is refused with code 9, naming field 45.
  const std::vector<Case> cases = {
      {"quarter not in the list", CorrectionBatch("26Q", "C1").Set(18, "Q5"),
       "MSG00000 : 380 : line 7 (BH), field 18: \"Q5\" is not an entry of cboQuarter"},
      {"state code unknown", CorrectionBatch("26Q", "C1").Set(40, "77"),
       "MSG00000 : 380 : line 7 (BH), field 40: \"\" is not an entry of cboStateRes"},
      {"address change not Y or N", CorrectionBatch("26Q", "C1").Set(31, "Maybe"),
       "MSG00000 : 380 : line 7 (BH), field 31: \"Maybe\" is not an entry of cbochange"},
      {"year code not six digits", CorrectionBatch("26Q", "C1").Set(17, "2011"),
       "MSG00000 : 13 : line 7 (BH), field 17: \"2011\" is not a year code"},
      {"line ends before field 46", CorrectionBatch("26Q", "C1").Fields(44),
       "MSG00000 : 9 : line 7 (BH), field 45: the line has no such field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CorrectionWindow w("26Q");
    // The message is queued before the import. AllExpectationsMet then confirms that it was shown.
    w.desktop.ExpectMessage(c.message);
    EXPECT_FALSE(Apply(w, gf::funImportBatchHeader, c.line));
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

// ---- the challan updaters

// A challan line with every field the updaters read set apart.
Record FullChallan(const std::string& serial) {
  // Every field gets a value of its own, so a cell filled from the wrong field shows which field
  // it came from. Dates are given as eight digits, day first.
  Record r = CorrectionChallan(serial);
  const std::vector<std::pair<int, std::string>> fields = {
      {12, "BANK12"},   {13, "LASTV13"},  {14, "V14"},       {15, "LBSR15"},   {16, "BSR16"},
      {17, "01042013"}, {18, "02052013"}, {21, "194J"},      {22, "22.00"},    {23, "23.00"},
      {24, "24.00"},    {25, "25.00"},    {26, "26.00"},     {27, "27.00"},    {28, "28.00"},
      {29, "29.00"},    {30, "30.00"},    {31, "31.00"},     {32, "32.00"},    {34, "34.00"},
      {35, "35.00"},    {36, "CHQ36"},    {37, "Y"},         {39, "39.00"},    {40, "40.00"},
      {41, "999"},
  };
  // Fields not in the table keep what CorrectionChallan set, including serial, record type and the
  // blank field 7.
  for (const auto& [field, text] : fields) r[field] = text;
  return r;
}

// Where each field of FullChallan lands.
const std::vector<std::pair<int, std::string>> kFullChallanCells = {
    {cc::ChallanSectionCode, "194J"},      {cc::TdsAmount, "22.00"},          {cc::SurchargeAmount, "23.00"},
    {cc::CessAmount, "24.00"},             {cc::InterestAmount, "25.00"},     {cc::OtherAmount, "26.00"},
    {cc::LastTotalTaxDeposited, "28.00"},  {cc::TotalTaxDeposited, "27.00"},  {cc::ChequeDdNo, "CHQ36"},
    {cc::LastBsrCode, "LBSR15"},           {cc::BsrCode, "BSR16"},            {cc::LastDateOfDeposit, "01/04/2013"},
    {cc::DateOfDeposit, "02/05/2013"},     {cc::LastTransferVoucherNo, "LASTV13"},
    {cc::TransferVoucherNo, "BANK12"},     {cc::BookEntry, "Yes"},            {cc::InterestToAllocate, "34.00"},
    {cc::OthersToAllocate, "35.00"},       {cc::DeducteeDepositTotal, "29.00"}, {cc::DeducteeTdsTotal, "32.00"},
    {cc::DeducteeSurchargeTotal, "31.00"}, {cc::DeducteeCessTotal, "30.00"},  {cc::HiddenTotalTaxDeposited, "27.00"},
    {cc::HiddenBsrCode, "BSR16"},          {cc::HiddenDateOfDeposit, "02052013"},
    {cc::HiddenTransferVoucherNo, "BANK12"},
};

TEST(ChallanUpdaters, DetailOverwritesTheRowOfItsSerialLeavingFeeMinorHeadAndMode) {
  CorrectionWindow w("24Q");
  forms::Sheet& g = w.form.sprChallan;
  // Row kRow + 1 holds challan 2 in the fixture. Fee, minor head and next deductee serial are read
  // before the import to show that the detail updater leaves them.
  const int row = kRow + 1;
  const std::string fee = g.Text(row, cc::FeeAmount);
  const std::string minorHead = g.Text(row, cc::MinorHead);
  const std::string next = g.Text(row, cc::NextDeducteeSerialNo);
  ASSERT_TRUE(Apply(w, gf::funImportChallanDetail, FullChallan("2")));
  // Worked from FullChallan: field 27 "27.00" fills both TotalTaxDeposited and its hidden copy,
  // and field 28 fills LastTotalTaxDeposited. The dates "01042013" and "02052013" are shown with
  // slashes, while the hidden date keeps the raw digits. Field 37 "Y" becomes "Yes". Since field
  // 12 is not empty, it fills the voucher number.
  for (const auto& [col, text] : kFullChallanCells) EXPECT_EQ(g.Text(row, col), text) << "column " << col;
  EXPECT_EQ(g.Text(row, cc::ChallanSerialNo), "2");
  EXPECT_EQ(g.Text(row, cc::FeeAmount), fee);
  EXPECT_EQ(g.Text(row, cc::MinorHead), minorHead);
  EXPECT_EQ(g.Text(row, cc::NextDeducteeSerialNo), next);
  // Challan 1's row keeps its 1000.00, and the grid still has two data rows: the detail updater
  // overwrites a row and adds none.
  EXPECT_EQ(g.Text(kRow, cc::TdsAmount), "1000.00");
  EXPECT_EQ(g.DataRowCount(), 2);
}

TEST(ChallanUpdaters, DetailFindsTheLastRowOfItsSerialNotTheRowNumber) {
  CorrectionWindow w("24Q");
  forms::Sheet& g = w.form.sprChallan;
  // Rows 3 and 4 both carry serial 1 now: the last of them is written, not
  // row "serial + 2".
  g.SetText(kRow + 1, cc::ChallanSerialNo, "1");
  // With serial 1 now at both kRow and kRow + 1, the updater writes kRow + 1, the later of the
  // two, and challan 1's original row keeps its amounts.
  ASSERT_TRUE(Apply(w, gf::funImportChallanDetail, FullChallan("1")));
  EXPECT_EQ(g.Text(kRow + 1, cc::TdsAmount), "22.00");
  EXPECT_EQ(g.Text(kRow, cc::TdsAmount), "1000.00");
}

TEST(ChallanUpdaters, UpdateAppendsARowOfferingUpdateAndLeavesFeeAndMinorHeadBlank) {
  CorrectionWindow w("24Q");
  forms::Sheet& g = w.form.sprChallan;
  // The update updater always adds a row: the grid grows from two data rows to three, and the new
  // row is the last one (MaxRows).
  ASSERT_TRUE(Apply(w, gf::funImportChallanUpdate, FullChallan("2")));
  ASSERT_EQ(g.DataRowCount(), 3);
  const int row = g.MaxRows();
  for (const auto& [col, text] : kFullChallanCells) EXPECT_EQ(g.Text(row, col), text) << "column " << col;
  EXPECT_EQ(g.Text(row, cc::ChallanSerialNo), "2");
  // The new row's mode cell offers "Update" in its list but starts blank. Fee and minor head are
  // blank because the line has neither.
  EXPECT_EQ(g.ComboList(row, cc::ChallanUpdateMode), "Update");
  EXPECT_EQ(g.Text(row, cc::ChallanUpdateMode), "");
  EXPECT_EQ(g.Text(row, cc::FeeAmount), "");
  EXPECT_EQ(g.Text(row, cc::MinorHead), "");
  // The grid's current row moves to the appended row.
  EXPECT_EQ(g.Row(), row);
}

TEST(ChallanUpdaters, VoucherNumbersBookEntryAndEmptyDates) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> fields;
    std::vector<std::pair<int, std::string>> cells;
  };
  // Voucher rules traced: a non-empty field 12 is a bank challan, so the voucher is field 12 and
  // the last voucher is field 13, here empty. With field 12 empty, the voucher is field 14 and the
  // last voucher is field 13, or field 14 when field 13 is empty. Only a capital "Y" gives Yes;
  // "y" and "" give "No". Empty dates stay empty rather than becoming slashes.
  const std::vector<Case> cases = {
      {"bank challan", {{12, "CH1"}, {13, ""}, {14, ""}},
       {{cc::LastTransferVoucherNo, ""}, {cc::TransferVoucherNo, "CH1"}, {cc::HiddenTransferVoucherNo, "CH1"}}},
      {"transfer voucher", {{12, ""}, {13, "L13"}, {14, "P14"}},
       {{cc::LastTransferVoucherNo, "L13"}, {cc::TransferVoucherNo, "P14"}, {cc::HiddenTransferVoucherNo, "P14"}}},
      {"transfer voucher with no last", {{12, ""}, {13, ""}, {14, "P14"}},
       {{cc::LastTransferVoucherNo, "P14"}, {cc::TransferVoucherNo, "P14"}}},
      {"book entry N", {{37, "N"}}, {{cc::BookEntry, "No"}}},
      {"book entry lower-case y", {{37, "y"}}, {{cc::BookEntry, "No"}}},
      {"book entry empty", {{37, ""}}, {{cc::BookEntry, "No"}}},
      {"empty dates", {{17, ""}, {18, ""}},
       {{cc::LastDateOfDeposit, ""}, {cc::DateOfDeposit, ""}, {cc::HiddenDateOfDeposit, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CorrectionWindow w("26Q");
    Record line = FullChallan("1");
    for (const auto& [field, text] : c.fields) line[field] = text;
    // The same line goes through both updaters: the detail writes challan 1 at kRow and the update
    // appends a row. The loop checks both rows, so each rule holds for either updater.
    ASSERT_TRUE(Apply(w, gf::funImportChallanDetail, line));
    ASSERT_TRUE(Apply(w, gf::funImportChallanUpdate, line));
    for (const int row : {kRow, w.form.sprChallan.MaxRows()})
      for (const auto& [col, text] : c.cells) EXPECT_EQ(w.form.sprChallan.Text(row, col), text) << col;
  }
}

TEST(ChallanUpdaters, ALineOfAnotherKindIsPassedOver) {
  CorrectionWindow w("26Q");
  // Field 2 "DD" makes it a deductee line. Both updaters return true and the grid keeps its two
  // rows and challan 1's amount.
  Record dd = FullChallan("1").Set(2, "DD");
  EXPECT_TRUE(Apply(w, gf::funImportChallanDetail, dd));
  EXPECT_TRUE(Apply(w, gf::funImportChallanUpdate, dd));
  EXPECT_EQ(w.form.sprChallan.DataRowCount(), 2);
  EXPECT_EQ(w.form.sprChallan.Text(kRow, cc::TdsAmount), "1000.00");
}

TEST(ChallanUpdaters, RefuseALineEndingBeforeItsBookEntryFlagIsClosed) {
  // Both challan updaters must refuse the same cut line with the same message.
  for (auto updater : {gf::funImportChallanDetail, gf::funImportChallanUpdate}) {
    CorrectionWindow w("26Q");
    w.desktop.ExpectMessage(
        "MSG00000 : 9 : line 7 (CD), field 37: the line ends inside this field (no caret closes it)");
    // Fields(37) ends the line with field 37's text and no caret after it. Field 37 counts as read
    // only when a caret closes it, so both updaters refuse with code 9.
    EXPECT_FALSE(Apply(w, updater, FullChallan("1").Fields(37)));
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

}  // namespace

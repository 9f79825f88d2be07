// The consolidated import of each form from small hand-made files: where
// every mapped field of the batch header, challan, deductee and salary lines
// lands, the colours of unmatched and overbooked challans and invalid PANs,
// the closing notice, the counts and the column locks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Text.h"
#include "import/Import.h"
#include "import_window.h"
#include "model/Columns.h"
#include "model/CountryCodes.h"
#include "model/StateCodes.h"

namespace {

using namespace kep::test;
namespace col = kep::col;
namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace sc = kep::col::salary;
namespace tabs = kep::tabs;
namespace gf = kep::basGlobalFunctions;

// One expected cell: the column to read and the exact text the sheet must show there, where an
// empty string means the import left the cell blank.
struct CellCase {
  int col;
  std::string text;
};

// Checks every case on one row without stopping at the first mismatch. Each failure names the
// sheet and column, so a wrong entry in a long list can be found.
void ExpectCells(const forms::Sheet& grid, int row, const std::vector<CellCase>& cases) {
  for (const CellCase& c : cases) EXPECT_EQ(grid.Text(row, c.col), c.text) << grid.Name() << " column " << c.col;
}

// All row checks count from the first data row: the first imported line lands on kRow and the next
// on kRow + 1.
constexpr int kRow = forms::Sheet::kFirstDataRow;

// ---- the batch header

TEST(ImportBatchHeader, EveryMappedFieldLandsInItsBox) {
  // The smallest importable file is the file header, the batch header and one challan. Most tests
  // below start from this shape and change single fields by index.
  ImportWindow w("26Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1")}));
  kep::frmKep& f = w.form;
  // The expected texts are the values the BatchHeader fixture writes for 26Q. The assessment year
  // "2014-2015" is checked separately from txtYr "2014".
  const std::vector<std::pair<const forms::TextBox*, std::string>> boxes = {
      {&f.txtFormNo, "26Q"},          {&f.txtRcptNo, "111111111111110"},  {&f.txtPreRcptNo, "222222222222220"},
      {&f.txtTaxDedAccNo, "BBBB99999B"}, {&f.txtLastTaxDedAcc, "BBBB99999B"}, {&f.txtPAN, "ABCDE1234F"},
      {&f.txtAssessYr, "2014-2015"},  {&f.txtYr, "2014"},                  {&f.txtName, "Deductor Name"},
      {&f.txtBranch, "Branch"},       {&f.txtFlat, "Addr1"},               {&f.txtPremises, "Addr2"},
      {&f.txtRoad, "Addr3"},          {&f.txtArea, "Addr4"},               {&f.txtTown, "Addr5"},
      {&f.txtPin, "110001"},          {&f.txtEmail, "ded@example.com"},    {&f.txtSTD, "011"},
      {&f.txtPhone, "2345678"},       {&f.txtLastDedType, "Company"},      {&f.txtNameRes, "Res Name"},
      {&f.txtDedTypeRes, "Manager"},  {&f.txtFlatRes, "ResAddr1"},         {&f.txtPremisesRes, "ResAddr2"},
      {&f.txtRoadRes, "ResAddr3"},    {&f.txtAreaRes, "ResAddr4"},         {&f.txtTownRes, "ResAddr5"},
      {&f.txtPinRes, "110002"},       {&f.txtEmailRes, "res@example.com"}, {&f.txtMobile, "9876543210"},
      {&f.txtSTDRes, "022"},          {&f.txtPhoneRes, "3456789"},         {&f.txtSTDAlternate, "044"},
      {&f.txtPhoneAlternate, "4567890"}, {&f.txtEmailAlternate, "alt@example.com"}, {&f.txtSTDResAlternate, "080"},
      {&f.txtPhoneResAlternate, "5678901"}, {&f.txtEmailResAlternate, "ralt@example.com"}, {&f.txtAIN, "AIN1234"},
  };
  // The message names the box, so one failing field does not hide the others.
  for (const auto& [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->Name();
  // The financial year shows as "2013-2014" in the combo, and the statement keeps the same year
  // compactly as "201314".
  EXPECT_EQ(f.cboFinYr.Text(), "2013-2014");
  EXPECT_EQ(f.cboQuarter.Text(), "Q4");
  // The state combos are compared in lower case against the names looked up for codes "05" and
  // "07", so the test does not depend on the letter case of the state list.
  EXPECT_EQ(forms::ToLowerAscii(f.cboState.Text()), forms::ToLowerAscii(gf::funGetStateName("05")));
  EXPECT_EQ(forms::ToLowerAscii(f.cboStateRes.Text()), forms::ToLowerAscii(gf::funGetStateName("07")));
  EXPECT_EQ(f.cbochange.Text(), "N");
  EXPECT_EQ(f.cboChangeResDedTax.Text(), "Y");
  EXPECT_EQ(f.cboDedType.Text(), "Company");
  EXPECT_EQ(f.state.statement.gstrFinYear, "201314");
  // The imported deductor type and the statement's deductor type are kept apart: "K" is recorded
  // as imported, while the statement holds "E" and the combo shows "Company".
  EXPECT_EQ(f.state.imported.gstrImportDedType, "K");
  EXPECT_EQ(f.state.statement.gstrConsDedType, "E");
  EXPECT_EQ(f.state.statement.gstrConsFileRef, "REF0001");
}

// Each case changes only the year in field 17 and the quarter in field 18. The expectations show
// the mobile appearing from 2011-12 and the alternate STD only in 2013-14.
TEST(ImportBatchHeader, TheYearDecidesTheMobileTheAlternatesAndTheYearLists) {
  struct Case {
    std::string formNo, year, quarter;
    std::string mobile, alternate, yr;
  };
  const std::vector<Case> cases = {
      {"26Q", "200910", "Q1", "", "", "2009"},
      {"27Q", "201112", "Q4", "9876543210", "", "2012"},
      {"27EQ", "201213", "Q2", "9876543210", "", "2012"},
      {"24Q", "201314", "Q3", "9876543210", "044", "2013"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo + " " + c.year);
    ImportWindow w(c.formNo);
    Record bh = BatchHeader(c.formNo);
    bh[17] = c.year;
    // Field 16 is derived as the year pair after field 17. For "201112" this is 2011 + 1 = 2012
    // and 12 + 1 = 13, giving "201213". For "200910" it gives "201011".
    bh[16] = std::to_string(std::stoi(c.year.substr(0, 4)) + 1) + std::to_string(std::stoi(c.year.substr(4, 2)) + 1);
    bh[18] = c.quarter;
    w.ImportOk(FileText({FileHeader(), bh, Challan("1")}));
    EXPECT_EQ(w.form.txtMobile.Text(), c.mobile);
    EXPECT_EQ(w.form.txtSTDAlternate.Text(), c.alternate);
    // The expected txtYr follows the quarter: the Q4 case of 201112 expects the later year "2012",
    // and the other quarters expect the earlier year of their pair.
    EXPECT_EQ(w.form.txtYr.Text(), c.yr);
    // The challan section list is checked only for the two forms whose lists differ from the
    // default; 27Q and 27EQ each get their own list.
    if (c.formNo == "27Q") {
      EXPECT_EQ(w.form.sprChallan.ColumnComboList(cc::ChallanSectionCode),
                "Select\t94E\t96A\t96B\t96C\t96D\t195\t4LB");
    }
    if (c.formNo == "27EQ") {
      EXPECT_EQ(w.form.sprChallan.ColumnComboList(cc::ChallanSectionCode), "Select\tA\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK");
    }
  }
}

// Field 32 set to "C" keeps the deductor class "C" instead of turning it into another letter. It
// also opens the update list at "Other Deductor Details".
TEST(ImportBatchHeader, AGovernmentDeductorKeepsItsClassAndOpensTheUpdateList) {
  ImportWindow w("26Q");
  Record bh = BatchHeader("26Q");
  bh[32] = "C";
  bh[54] = "3";
  bh[57] = "99";
  bh[58] = "Ministry Else";
  w.ImportOk(FileText({FileHeader(), bh, Challan("1")}));
  EXPECT_EQ(w.form.state.statement.gstrConsDedType, "C");
  EXPECT_EQ(w.form.cboUpdateDet.Text(), "Other Deductor Details");
  // The expected list indices are 3 and 58 for the codes put in fields 54 and 57.
  EXPECT_EQ(w.form.cboStateName.ListIndex(), 3);
  EXPECT_EQ(w.form.cboMinistryName.ListIndex(), 58);
}

// ---- the challans

TEST(ImportChallans, EveryMappedFieldLandsInItsCell) {
  // Field 12 is the bank challan number. Because it is set here, all three voucher columns show
  // "4321" rather than the fixture's own voucher.
  ImportWindow w("26Q");
  Record cd = Challan("7");
  cd[12] = "4321";
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), cd}));
  const forms::Sheet& g = w.form.sprChallan;
  // The worked totals are TotalTaxDeposited 1047.00 = 1000 + 10 + 30 + 5 + 2, and
  // DeducteeDepositTotal 1040.00 = 1000 + 10 + 30. PendingAmount 7.00 is the interest 5 plus the
  // other amount 2 that still has to be allocated. NextDeducteeSerialNo is "2" although the file
  // has no deductee lines.
  ExpectCells(g, kRow,
              {{cc::ChallanSerialNo, "7"}, {cc::ChallanUpdateMode, ""}, {cc::NextDeducteeSerialNo, "2"},
               {cc::BookingStatus, "M"}, {cc::LastTransferVoucherNo, "4321"}, {cc::TransferVoucherNo, "4321"},
               {cc::HiddenTransferVoucherNo, "4321"}, {cc::LastBsrCode, "0510308"}, {cc::BsrCode, "0510308"},
               {cc::HiddenBsrCode, "0510308"}, {cc::LastDateOfDeposit, "05/06/2013"},
               {cc::DateOfDeposit, "05/06/2013"}, {cc::HiddenDateOfDeposit, "05062013"},
               {cc::ChallanSectionCode, "94C"}, {cc::TdsAmount, "1000.00"}, {cc::SurchargeAmount, "10.00"},
               {cc::CessAmount, "30.00"}, {cc::InterestAmount, "5.00"}, {cc::OtherAmount, "2.00"},
               {cc::LastTotalTaxDeposited, "1047.00"}, {cc::TotalTaxDeposited, "1047.00"},
               {cc::HiddenTotalTaxDeposited, "1047.00"}, {cc::DeducteeDepositTotal, "1040.00"},
               {cc::DeducteeCessTotal, "30.00"}, {cc::DeducteeSurchargeTotal, "10.00"},
               {cc::DeducteeTdsTotal, "1000.00"}, {cc::InterestToAllocate, "5.00"}, {cc::OthersToAllocate, "2.00"},
               {cc::ChequeDdNo, ""}, {cc::BookEntry, "No"}, {cc::PendingAmount, "7.00"}, {cc::FeeAmount, "0.00"},
               {cc::MinorHead, "200"}});
  // An imported challan offers only "Update" as its mode, while the book entry cell keeps the full
  // three-item list.
  EXPECT_EQ(g.ComboList(kRow, cc::ChallanUpdateMode), "Update");
  EXPECT_EQ(g.ComboList(kRow, cc::BookEntry), "Select\tYes\tNo");
}

// Field 12 is the bank number, field 14 the voucher and field 37 the book entry flag. The bank
// number wins when present, and the voucher is used only when the bank number is empty.
TEST(ImportChallans, TheVoucherIsTakenWhenTheBankChallanNumberIsEmptyAndBookEntryHasThreeWords) {
  struct Case {
    std::string bank, voucher, bookEntry, number, bookText;
  };
  // The book entry flag maps "Y" to "Yes", "N" to "No" and empty to "Select". Lower-case "y"
  // matches none of these and leaves the cell empty.
  const std::vector<Case> cases = {{"123", "456", "Y", "123", "Yes"},
                                   {"", "456", "N", "456", "No"},
                                   {"", "", "", "", "Select"},
                                   {"9", "", "y", "9", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank + "/" + c.voucher + "/" + c.bookEntry);
    ImportWindow w("26Q");
    Record cd = Challan("1");
    cd[12] = c.bank;
    cd[14] = c.voucher;
    cd[37] = c.bookEntry;
    w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), cd}));
    ExpectCells(w.form.sprChallan, kRow,
                {{cc::LastTransferVoucherNo, c.number}, {cc::TransferVoucherNo, c.number},
                 {cc::HiddenTransferVoucherNo, c.number}, {cc::BookEntry, c.bookText}});
  }
}

TEST(ImportChallans, ALineCutShortFillsTheFieldsItReachesAndALongerOneGivesItsLastFieldAsMinorHead) {
  ImportWindow w("26Q");
  Record longer = Challan("2");
  longer[43] = "400";
  // Fields(33) cuts the first challan after its first 33 fields. The second challan has a value in
  // field 43, beyond the usual end, to show where a longer line's last field goes.
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1").Fields(33), longer}));
  const forms::Sheet& g = w.form.sprChallan;
  // The short line reaches the deductee totals; the vouchers wait for the
  // book entry, which it does not reach.
  ExpectCells(g, kRow,
              {{cc::ChallanSerialNo, "1"}, {cc::BsrCode, "0510308"}, {cc::HiddenDateOfDeposit, "05062013"},
               {cc::TotalTaxDeposited, "1047.00"}, {cc::DeducteeTdsTotal, "1000.00"}, {cc::InterestToAllocate, ""},
               {cc::LastTransferVoucherNo, ""}, {cc::TransferVoucherNo, ""}, {cc::HiddenTransferVoucherNo, ""},
               {cc::BookEntry, ""}, {cc::PendingAmount, ""}, {cc::FeeAmount, ""}, {cc::MinorHead, ""}});
  // The full-length line still fills the voucher, book entry and fee. Its extra field 43 becomes
  // the minor head "400".
  ExpectCells(g, kRow + 1,
              {{cc::TransferVoucherNo, "002"}, {cc::BookEntry, "No"}, {cc::FeeAmount, "0.00"}, {cc::MinorHead, "400"}});
}

// The second argument of Challan is its booking status. Here "U" is unmatched, "O" overbooked, and
// "u" and "P" serve as the ordinary cases. Field 31 "N" marks the deductee's PAN invalid.
TEST(ImportChallans, UnmatchedAndOverbookedChallansAreColouredAndReported) {
  ImportWindow w("26Q");
  Record dd = Deductee("26Q", "2");
  dd[31] = "N";
  // Import takes the exact notice expected. The sentences come in a fixed order, unmatched then
  // invalid PANs then overbooked, each separated by "\r\n".
  w.Import(FileText({FileHeader(), BatchHeader("26Q"), Challan("1", "U"), Challan("2", "O"), Challan("3", "u"),
                     Challan("4", "P"), dd}),
           {"File Imported successfully\r\n"
            "Statement contains unmatched Challan. The same has been highlighted in red color.\r\n"
            "Statement contains invalid PANs. The same has been highlighted in red color.\r\n"
            "Statement contains overbooked Challan. The same has been highlighted in blue color."});
  const forms::Sheet& g = w.form.sprChallan;
  EXPECT_EQ(g.BackColor(kRow, cc::ChallanSerialNo), forms::colours::LightRed);
  EXPECT_EQ(g.BackColor(kRow + 1, cc::ChallanSerialNo), forms::colours::DeepSkyBlue);
  // Lower-case "u" is not taken as unmatched: its row keeps the same colour as the "P" row and is
  // not red.
  EXPECT_EQ(g.BackColor(kRow + 2, cc::ChallanSerialNo), g.BackColor(kRow + 3, cc::ChallanSerialNo));
  EXPECT_NE(g.BackColor(kRow + 2, cc::ChallanSerialNo), forms::colours::LightRed);
  // The unmatched colour stays on the serial column. The amount cell of the unmatched row is
  // coloured the same as that of the plain "P" row.
  EXPECT_EQ(g.BackColor(kRow, cc::TdsAmount), g.BackColor(kRow + 3, cc::TdsAmount));
  // Deductee("26Q", "2") is the first annexure row, so its invalid PAN colours kRow in the 26Q PAN
  // column.
  EXPECT_EQ(w.form.sprAnnexure26Q.BackColor(kRow, dc::LastDeducteePan), forms::colours::LightRed);
}

// With only the overbooked flag present, the notice keeps its first line and the overbooked
// sentence. The other two sentences are dropped.
TEST(ImportChallans, EachSentenceOfTheNoticeFollowsItsFlag) {
  ImportWindow w("26Q");
  w.Import(FileText({FileHeader(), BatchHeader("26Q"), Challan("1", "O")}),
           {"File Imported successfully\r\n"
            "Statement contains overbooked Challan. The same has been highlighted in blue color."});
}

// ---- the deductee lines of each form

TEST(ImportDeductees, Form26QFieldsLandInTheirCells) {
  namespace q = col::ann26q;
  ImportWindow w("26Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), Deductee("26Q", "1")}));
  const forms::Sheet& g = w.form.sprAnnexure26Q;
  // Column 0 is the row's running number. TdsToAllocate 1040.00, InterestToAllocate 5.00 and
  // OthersToAllocate 2.00 are copied from the linked challan, and AllocationTotal 1047.00 is their
  // sum. TotalTaxDeducted 104.00 is 100 + 1 + 3 from the deductee's own amounts.
  ExpectCells(g, kRow,
              {{0, "1"}, {q::ChallanSerialNo, "1"}, {q::DeducteeUpdateMode, ""}, {q::BsrCode, "0510308"},
               {q::DateOfDeposit, "05/06/2013"}, {q::TransferVoucherNo, "001"}, {q::SectionCode, "94C"},
               {q::TdsToAllocate, "1040.00"}, {q::InterestToAllocate, "5.00"}, {q::OthersToAllocate, "2.00"},
               {q::AllocationTotal, "1047.00"}, {q::DeducteeSerialNo, "1"}, {q::DeducteeRefNo, "REF12"},
               {q::LastDeducteePan, "PQRSX1234K"}, {q::DeducteePan, "PQRSX1234K"}, {q::DeducteeName, "Payee Name"},
               {q::DateOfPayment, "15/05/2013"}, {q::AmountPaid, "5000.00"}, {q::TdsAmount, "100.00"},
               {q::SurchargeAmount, "1.00"}, {q::CessAmount, "3.00"}, {q::TotalTaxDeducted, "104.00"},
               {q::LastTotalTaxDeducted, "104.00"}, {q::TotalTaxDeposited, "104.00"},
               {q::LastTotalTaxDeposited, "104.00"}, {q::DateOfDeduction, "16/05/2013"}, {q::ReasonCode, "A"},
               {q::AdjustmentRemark, ""}, {q::DeducteeCode, "02"}, {q::RateOfDeduction, "2.0800"},
               {q::BookEntryOrCash, "No"}, {q::Certificate197No, "CERT35"}, {q::HiddenDeducteePan, "PQRSX1234K"},
               {q::HiddenTotalTaxDeducted, "104.00"}, {q::HiddenTotalTaxDeposited, "104.00"}, {q::HiddenTds, "100.00"},
               {q::HiddenSurcharge, "1.00"}, {q::HiddenEducationCess, "3.00"}, {q::LastDeducteeRefNo, "LREF"},
               {q::HiddenDeducteeRefNo, "REF12"}, {q::PanFlag, "Y"}, {q::PanCounter, "1"}});
  // An imported 26Q deductee row offers both "Update" and "PAN Update".
  EXPECT_EQ(g.ComboList(kRow, q::DeducteeUpdateMode), "Update\tPAN Update");
}

TEST(ImportDeductees, Form27QFieldsLandInTheirCells) {
  namespace q = col::ann27q;
  ImportWindow w("27Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("27Q"), Challan("1"), Deductee("27Q", "1")}));
  const forms::Sheet& g = w.form.sprAnnexure27Q;
  // Beyond the shared columns, 27Q fills the rate basis, the 15CA acknowledgement and grossing up.
  // It also resolves the remittance and country codes "2" and "02" to names.
  ExpectCells(g, kRow,
              {{q::ChallanSerialNo, "1"}, {q::BsrCode, "0510308"}, {q::SectionCode, "94C"},
               {q::TdsToAllocate, "1040.00"}, {q::DeducteeRefNo, "REF12"}, {q::DeducteePan, "PQRSX1234K"},
               {q::ReasonCode, "A"}, {q::DeducteeCode, "02"}, {q::RateOfDeduction, "2.0800"},
               {q::BookEntryOrCash, "No"}, {q::Certificate197No, "CERT35"}, {q::TdsRateBasis, "TREATY"},
               {q::RemittanceNature, gf::funGetRemittanceName("2")}, {q::Form15CaAckNo, "ACK38"},
               {q::DeducteeCountry, gf::funGetCountryName("02")}, {q::GrossingUp, "Yes"},
               {q::HiddenDeducteePan, "PQRSX1234K"}, {q::HiddenTotalTaxDeducted, "104.00"},
               {q::HiddenTotalTaxDeposited, "104.00"}, {q::HiddenTds, "100.00"}, {q::HiddenSurcharge, "1.00"},
               {q::HiddenEducationCess, "3.00"}, {q::LastDeducteeRefNo, "LREF"}, {q::HiddenDeducteeRefNo, "REF12"},
               {q::PanFlag, "Y"}, {q::PanCounter, "1"}});
  // This keeps the country cell check meaningful: an empty lookup would let an empty cell pass.
  EXPECT_FALSE(gf::funGetCountryName("02").empty());
}

TEST(ImportDeductees, Form27EQFieldsLandInTheirCells) {
  namespace q = col::ann27eq;
  ImportWindow w("27EQ");
  w.ImportOk(FileText({FileHeader(), BatchHeader("27EQ"), Challan("1"), Deductee("27EQ", "1")}));
  const forms::Sheet& g = w.form.sprAnnexure27EQ;
  // 27EQ adds the purchase value 9.00 to the shared deductee columns.
  ExpectCells(g, kRow,
              {{q::ChallanSerialNo, "1"}, {q::SectionCode, "94C"}, {q::DeducteeRefNo, "REF12"},
               {q::ReasonCode, "A"}, {q::DeducteeCode, "02"}, {q::PurchaseValue, "9.00"},
               {q::RateOfDeduction, "2.0800"}, {q::BookEntryOrCash, "No"}, {q::Certificate197No, "CERT35"},
               {q::HiddenDeducteePan, "PQRSX1234K"}, {q::HiddenTotalTaxDeducted, "104.00"},
               {q::HiddenTotalTaxDeposited, "104.00"}, {q::HiddenTds, "100.00"}, {q::HiddenSurcharge, "1.00"},
               {q::HiddenEducationCess, "3.00"}, {q::LastDeducteeRefNo, "LREF"}, {q::HiddenDeducteeRefNo, "REF12"},
               {q::PanFlag, "Y"}, {q::PanCounter, "1"}});
}

TEST(ImportDeductees, Form24QDeducteeFieldsLandInTheirCells) {
  namespace q = col::ann24q;
  ImportWindow w("24Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("24Q"), Challan("1"), Deductee("24Q", "1")}));
  const forms::Sheet& g = w.form.sprAnnexure24Q;
  // For 24Q the shown reference number is "EMP7" while the hidden one keeps "REF12". The deductee
  // code is expected as "2", where the 26Q row shows "02".
  ExpectCells(g, kRow,
              {{0, "1"}, {q::ChallanSerialNo, "1"}, {q::BsrCode, "0510308"}, {q::SectionCode, "94C"},
               {q::DeducteeSerialNo, "1"}, {q::DeducteeRefNo, "EMP7"}, {q::DeducteeCode, "2"},
               {q::LastDeducteePan, "PQRSX1234K"}, {q::DeducteePan, "PQRSX1234K"},
               {q::HiddenDeducteePan, "PQRSX1234K"}, {q::LastDeducteeRefNo, "LREF"}, {q::HiddenDeducteeRefNo, "REF12"},
               {q::DeducteeName, "Payee Name"}, {q::TdsAmount, "100.00"}, {q::HiddenTds, "100.00"},
               {q::HiddenSurcharge, "1.00"}, {q::HiddenEducationCess, "3.00"}, {q::HiddenTotalTaxDeducted, "104.00"},
               {q::HiddenTotalTaxDeposited, "104.00"}, {q::PurchaseValue, "9.00"}, {q::AmountPaid, "5000.00"},
               {q::PurchaseAmountPaid, "5000.00"}, {q::DateOfPayment, "15/05/2013"}, {q::DateOfDeduction, "16/05/2013"},
               {q::RateOfDeduction, "2.0800"}, {q::ReasonCode, "A"}, {q::PanFlag, "Y"}, {q::PanCounter, "1"},
               {q::Certificate197No, "CERT35"}});
}

TEST(ImportDeductees, CodesYesNoReasonsCountersAndDatesAreTakenByTheirRules) {
  struct Case {
    int field;
    std::string value;
    int col;
    std::string text;
  };
  namespace q = col::ann26q;
  // Each case edits one deductee field. The expectations show the following: code "1" is padded to
  // "01", while "01" and empty leave the cell empty. Only upper-case "Y" gives "Yes". Reason "B"
  // is widened to its text, while " B" with a leading space stays as given. The PAN counter is
  // trimmed, blank becoming "0". Empty date and certificate stay empty.
  const std::vector<Case> cases = {
      {8, "1", q::DeducteeCode, "01"},      {8, "01", q::DeducteeCode, ""},     {8, "", q::DeducteeCode, ""},
      {28, "Y", q::BookEntryOrCash, "Yes"}, {28, "y", q::BookEntryOrCash, ""},  {30, "B", q::ReasonCode, "B - In case of 15G/15H"},
      {30, " B", q::ReasonCode, " B"},      {32, "   ", q::PanCounter, "0"},    {32, " 2 ", q::PanCounter, "2"},
      {23, "", q::DateOfPayment, ""},       {35, "", q::Certificate197No, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " \"" + c.value + "\"");
    ImportWindow w("26Q");
    Record dd = Deductee("26Q", "1");
    dd[c.field] = c.value;
    w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), dd}));
    EXPECT_EQ(w.form.sprAnnexure26Q.Text(kRow, c.col), c.text);
  }
}

TEST(ImportDeductees, From2013TheReasonListFollowsTheRowsOwnSection) {
  // The default batch header is 2013-14. Both rows link to challan 1 but carry their own section
  // in field 34, and each row's reason list is expected to follow that section, not the challan's.
  ImportWindow w("26Q");
  Record dd = Deductee("26Q", "1");
  dd[30] = "T";
  dd[34] = "94C";
  Record other = Deductee("26Q", "1");
  other[34] = "194J";
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), dd, other}));
  const forms::Sheet& g = w.form.sprAnnexure26Q;
  EXPECT_EQ(g.Text(kRow, dc::ReasonCode), "T");
  // The lists differ only in their last item: the 94C row ends with "T" and the 194J row with "S".
  // The imported "T" stays in the cell.
  EXPECT_EQ(g.ComboList(kRow, dc::ReasonCode), "\tA\tB - In case of 15G/15H\tC\tY\tT");
  EXPECT_EQ(g.ComboList(kRow + 1, dc::ReasonCode), "\tA\tB - In case of 15G/15H\tC\tY\tS");
}

TEST(ImportDeductees, AnInvalidPanIsMarkedInEachFormsOwnColumn) {
  struct Case {
    std::string formNo;
    int col;
  };
  // The PAN mark goes in the DeducteePan column for 24Q and 27Q, and in LastDeducteePan for 26Q
  // and 27EQ.
  for (const Case& c : std::vector<Case>{{"24Q", dc::DeducteePan}, {"26Q", dc::LastDeducteePan},
                                         {"27Q", dc::DeducteePan}, {"27EQ", dc::LastDeducteePan}}) {
    SCOPED_TRACE(c.formNo);
    ImportWindow w(c.formNo);
    Record bad = Deductee(c.formNo, "1");
    // Only upper-case "N" flags an invalid PAN. The second row's "n" must stay uncoloured, and the
    // notice reports invalid PANs just once.
    bad[31] = "N";
    Record lower = Deductee(c.formNo, "1");
    lower[31] = "n";
    w.Import(FileText({FileHeader(), BatchHeader(c.formNo), Challan("1"), bad, lower}),
             {"File Imported successfully\r\nStatement contains invalid PANs. The same has been highlighted in red color."});
    const forms::Sheet& g = w.Annexure();
    EXPECT_EQ(g.BackColor(kRow, c.col), forms::colours::LightRed);
    EXPECT_NE(g.BackColor(kRow + 1, c.col), forms::colours::LightRed);
  }
}

// Two challans share serial 1, and the later one has BSR "7777777". Both deductee rows take that
// later challan, and the second row's running number in column 0 is "2".
TEST(ImportDeductees, RowsTakeTheLastChallanOfTheirSerialInFileOrder) {
  ImportWindow w("26Q");
  Record later = Challan("1");
  later[16] = "7777777";
  w.ImportOk(FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), later, Deductee("26Q", "1"),
                       Deductee("26Q", "1")}));
  const forms::Sheet& g = w.form.sprAnnexure26Q;
  EXPECT_EQ(g.DataRowCount(), 2);
  EXPECT_EQ(g.Text(kRow, dc::BsrCode), "7777777");
  EXPECT_EQ(g.Text(kRow + 1, 0), "2");
}

// ---- Form 24Q salary and section lines

TEST(ImportSalaries, SalaryFieldsLandInTheirCells) {
  ImportWindow w("24Q");
  w.ImportOk(FileText({FileHeader(), BatchHeader("24Q"), Challan("1"), Salary("1")}));
  const forms::Sheet& g = w.form.sprSalary;
  // The split columns add back up: SalaryCurrentEmployer 400000 + SalaryPreviousEmployers 100000 =
  // TotalSalary 500000. TdsCurrentEmployer 16000 + TdsPreviousEmployers 4600 = TotalTds 20600,
  // which is also IncomeTax 20000 + CessAmount 600.
  ExpectCells(g, kRow,
              {{sc::SalarySerialNo, "1"}, {sc::EmployeePan, "EMPPN1234E"}, {sc::EmployeeName, "Employee 1"},
               {sc::EmployeeCategory, "Women"}, {sc::EmployedFrom, "01/04/2013"}, {sc::EmployedTo, "31/03/2014"},
               {sc::TotalSalary, "500000.00"}, {sc::Deduction16ii, "0.00"}, {sc::Deduction16iii, "0.00"},
               {sc::OtherIncome, "1000.00"}, {sc::Deduction80CCE, "0.00"}, {sc::Deduction80CCF, "0.00"},
               {sc::Deduction80CCG, "0.00"}, {sc::DeductionOtherChapterVIA, "0.00"}, {sc::IncomeTax, "20000.00"},
               {sc::SurchargeAmount, "0.00"}, {sc::CessAmount, "600.00"}, {sc::Relief89, "0.00"},
               {sc::TotalTds, "20600.00"}, {sc::LastGrossTotalIncome, "498500.00"}, {sc::PanFlag, "Y"},
               {sc::PanCounter, "0"}, {sc::SalaryCurrentEmployer, "400000.00"},
               {sc::SalaryPreviousEmployers, "100000.00"}, {sc::TdsCurrentEmployer, "16000.00"},
               {sc::TdsPreviousEmployers, "4600.00"}, {sc::HigherRateNoPan, "N"}});
  EXPECT_EQ(g.ComboList(kRow, sc::SalaryUpdateMode), "PAN Update\tDelete");
  EXPECT_EQ(g.ComboList(kRow, sc::EmployeeCategory), "Women\tSenior Citizen\tSuper Senior Citizen\tOthers");
  // The 80CCF cell is locked and painted with the locked colour. A successful import then moves
  // the window to the Particulars tab.
  EXPECT_TRUE(g.Lock(kRow, sc::Deduction80CCF));
  EXPECT_EQ(g.BackColor(kRow, sc::Deduction80CCF), forms::colours::LockedCell);
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Particulars);
}

TEST(ImportSalaries, SectionLinesGoToTheRowOfTheirSalarySerial) {
  ImportWindow w("24Q");
  // Section lines are placed by their salary serial, not by file order. The "OTHERS" line for
  // serial 5 comes after salary 9 and still lands on the first row.
  w.ImportOk(FileText({FileHeader(), BatchHeader("24Q"), Challan("1"), Salary("5"),
                       Section("S16", "5", "16(ii)", "1500.00"), Section("S16", "5", "16(iii)", "2500.00"),
                       Salary("9"), Section("C6A", "9", "80CCE", "100000.00"), Section("C6A", "9", "80CCF", "9.00"),
                       Section("C6A", "9", "80CCG", "25000.00"), Section("C6A", "5", "OTHERS", "300.00"),
                       Section("C6A", "5", "80D", "44.00")}));
  const forms::Sheet& g = w.form.sprSalary;
  // The 80D line for serial 5 leaves the other Chapter VI-A cell at the 300.00 from "OTHERS". Row
  // 5 has no 80CCE line, so it keeps 0.00.
  ExpectCells(g, kRow, {{sc::Deduction16ii, "1500.00"}, {sc::Deduction16iii, "2500.00"},
                        {sc::DeductionOtherChapterVIA, "300.00"}, {sc::Deduction80CCE, "0.00"}});
  // The 80CCF line of 9.00 is not taken: the locked 80CCF cell stays at 0.00, while 80CCE and
  // 80CCG take their values.
  ExpectCells(g, kRow + 1, {{sc::Deduction80CCE, "100000.00"}, {sc::Deduction80CCF, "0.00"},
                            {sc::Deduction80CCG, "25000.00"}});
}

TEST(ImportSalaries, ASectionOfNoSalaryRowRefusesTheImport) {
  ImportWindow w("24Q");
  // The error names the fifth line of the file, counting the file header, its record type and
  // field 4, where the unknown serial "2" sits.
  w.Import(FileText({FileHeader(), BatchHeader("24Q"), Challan("1"), Salary("1"),
                     Section("S16", "2", "16(ii)", "1.00")}),
           {"MSG00000 : 380 : line 5 (S16), field 4: no salary line has the record number \"2\""});
  // A refused import loads no salary rows and leaves the window on the Start tab.
  EXPECT_EQ(w.form.sprSalary.DataRowCount(), 0);
  EXPECT_EQ(w.form.tabKep.Tab(), tabs::Start);
}

// ---- counts and locks

TEST(ImportCounts, TheImportedRowsAreCountedAndTheFixedColumnsLocked) {
  struct Case {
    std::string formNo, year;
    bool remarkLocked;
  };
  // The adjustment remark is expected locked only for the 2009-10 case. For the later years the
  // test expects only whatever lock the column itself carries.
  for (const Case& c : std::vector<Case>{{"26Q", "200910", true}, {"27Q", "201213", false}, {"27EQ", "201314", false}}) {
    SCOPED_TRACE(c.formNo + " " + c.year);
    ImportWindow w(c.formNo);
    Record bh = BatchHeader(c.formNo);
    bh[17] = c.year;
    bh[18] = "Q1";
    // Two challans and three deductee lines, two of which link to challan 2. The counts follow the
    // lines read, with no salary lines for these forms.
    w.ImportOk(FileText({FileHeader(), bh, Challan("1"), Challan("2"), Deductee(c.formNo, "1"),
                         Deductee(c.formNo, "2"), Deductee(c.formNo, "2")}));
    EXPECT_EQ(w.form.state.imported.gdblImportedChallans, 2);
    EXPECT_EQ(w.form.state.imported.gdblImportedDeductees, 3);
    EXPECT_EQ(w.form.state.imported.gdblImportedSalaries, 0);
    const forms::Sheet& g = w.Annexure();
    for (int r = kRow; r <= g.MaxRows(); ++r) {
      // These columns must be locked on every row up to MaxRows, not just the imported ones.
      for (int col : {0, 3, 4, 5, 6, 7, 8, 9, 10, 13, 21, 22, 24}) EXPECT_TRUE(g.Lock(r, col)) << r << "," << col;
      // The 26Q column index for the adjustment remark is used for all three forms, so the forms
      // are taken to share that position.
      EXPECT_EQ(g.Lock(r, col::ann26q::AdjustmentRemark), c.remarkLocked || g.ColumnLock(col::ann26q::AdjustmentRemark));
      if (c.remarkLocked) {
        EXPECT_EQ(g.BackColor(r, col::ann26q::AdjustmentRemark), forms::colours::LockedCell);
      }
    }
    // After the import, the statement is marked as loaded and the update list stays editable.
    EXPECT_TRUE(w.form.state.statement.gblnDataLoaded);
    EXPECT_FALSE(w.form.cboUpdateDet.Locked());
  }
}

TEST(ImportCounts, A24QImportCountsItsDeducteeAndSalaryRows) {
  ImportWindow w("24Q");
  // A 24Q file counts its deductee lines and its salary lines separately: one challan, one
  // deductee and two salaries.
  w.ImportOk(FileText({FileHeader(), BatchHeader("24Q"), Challan("1"), Deductee("24Q", "1"), Salary("1"),
                       Salary("2")}));
  EXPECT_EQ(w.form.state.imported.gdblImportedChallans, 1);
  EXPECT_EQ(w.form.state.imported.gdblImportedDeductees, 1);
  EXPECT_EQ(w.form.state.imported.gdblImportedSalaries, 2);
}

}  // namespace

// The Form 26Q correction statement file: which rows go into which batch, in
// what order, and the ways the file is refused. The expected files are
// written by hand from the record tables.

#include <gtest/gtest.h>

#include "ReadFile.h"
#include "writer/CreateFile.h"
#include "writer_26q_window.h"

using namespace kep;
using kep::test::ReadFile;
using kep::test::Statement26Q;
namespace ch = kep::col::challan;
namespace dd = kep::col::ann26q;

namespace {

// A correction of 2013-14 prepared from an imported statement: the
// particulars of the statement corrected, and the values as filed in the
// hidden columns of challans 1 and 2 and of deductee rows 3 and 5.
struct Correction26Q : ::testing::Test, Statement26Q {
  Correction26Q() : Statement26Q("2013-2014", "Q4") {
    // The update-details list as a correction offers it, before the
    // particulars of the statement corrected are typed.
    form.cboUpdateDet.AddItem("Select");
    form.cboUpdateDet.AddItem("Other Deductor Details");
    form.cboUpdateDet.SetListIndex(0);
    form.txtRevisedRet.SetText("Yes");
    form.txtRcptNo.SetText("111111111111111");
    form.txtPreRcptNo.SetText("222222222222222");
    form.txtLastTaxDedAcc.SetText("DELA12345B");
    form.state.statement.gstrConsFileRef = "CONSREF1";
    forms::Sheet& c = form.sprChallan;
    SetRow(c, 3, {{ch::HiddenTotalTaxDeposited, "1030.00"}, {ch::HiddenBsrCode, "0510032"},
                  {ch::HiddenDateOfDeposit, "07062013"}, {ch::HiddenTransferVoucherNo, "00012"}});
    SetRow(c, 4, {{ch::HiddenTotalTaxDeposited, "0.00"}, {ch::HiddenBsrCode, "0510032"},
                  {ch::HiddenDateOfDeposit, "15072013"}, {ch::HiddenTransferVoucherNo, "00013"}});
    c.SetMaxRows(4);
    forms::Sheet& d = form.sprAnnexure26Q;
    SetRow(d, 3, {{dd::LastDeducteePan, "ABCPK0000Z"}, {dd::HiddenDeducteePan, "ABCPK0000Z"},
                  {dd::HiddenDeducteeRefNo, "R000"}, {dd::HiddenTotalTaxDeducted, "600.00"},
                  {dd::HiddenTotalTaxDeposited, "600.00"}, {dd::HiddenTds, "580.00"},
                  {dd::HiddenEducationCess, "20.00"}});
    SetRow(d, 5, {{dd::LastDeducteePan, "PANNOTAVBL"}, {dd::HiddenDeducteePan, "PANNOTAVBL"},
                  {dd::HiddenDeducteeRefNo, "R002"}, {dd::HiddenTotalTaxDeducted, "515.00"},
                  {dd::HiddenTotalTaxDeposited, "515.00"}, {dd::HiddenTds, "500.00"}, {dd::HiddenSurcharge, "0.00"},
                  {dd::HiddenEducationCess, "15.00"}});
  }

  // A new challan 3 with one new deductee row.
  void AddChallan() {
    SetRow(form.sprChallan, 5,
           {{ch::ChallanSerialNo, "3"}, {ch::ChallanUpdateMode, "Add"}, {ch::ChallanSectionCode, "194H"},
            {ch::TdsAmount, "200.00"}, {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "6.00"},
            {ch::InterestAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "206.00"},
            {ch::ChequeDdNo, "654321"}, {ch::BsrCode, "6390001"}, {ch::DateOfDeposit, "20/08/2013"},
            {ch::TransferVoucherNo, "00099"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
            {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
    SetRow(form.sprAnnexure26Q, 6,
           {{dd::ChallanSerialNo, "3"}, {dd::DeducteeUpdateMode, "Add"}, {dd::SectionCode, "194H"},
            {dd::DeducteeSerialNo, "1"}, {dd::DeducteeRefNo, "R010"}, {dd::DeducteePan, "CCCPC3333C"},
            {dd::DeducteeName, "NEW PARTY"}, {dd::DateOfPayment, "15/08/2013"}, {dd::AmountPaid, "10000.00"},
            {dd::TdsAmount, "200.00"}, {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "6.00"},
            {dd::TotalTaxDeducted, "206.00"}, {dd::TotalTaxDeposited, "206.00"}, {dd::DateOfDeduction, "15/08/2013"},
            {dd::DeducteeCode, "02"}, {dd::RateOfDeduction, "2.00"}, {dd::BookEntryOrCash, "No"}});
  }
  // A PAN update of an imported row of challan 1.
  void AddPanUpdate() {
    SetRow(form.sprAnnexure26Q, 7,
           {{dd::ChallanSerialNo, "1"}, {dd::DeducteeUpdateMode, "PAN Update"}, {dd::DeducteeSerialNo, "3"},
            {dd::LastDeducteePan, "PANNOTAVBL"}, {dd::DeducteePan, "BBBPB2222B"}, {dd::TdsAmount, "100.00"},
            {dd::TotalTaxDeducted, "100.00"}, {dd::TotalTaxDeposited, "100.00"},
            {dd::HiddenTotalTaxDeducted, "100.00"}, {dd::HiddenTotalTaxDeposited, "100.00"}});
  }
  void Earlier() { std::ofstream(target, std::ios::binary) << "EARLIER FILE\r\n"; }
};

// C5: row 3's PAN replaced a real PAN (and it is an update, so C3 too) and
// row 7 is a PAN update; C2: challan 2 updated; C3: row 3 updated and row 5
// deleted, with challan 1's net change; C9: challan 3 with its row.
TEST_F(Correction26Q, EveryBatchKindInItsOrder) {
  AddChallan();
  AddPanUpdate();
  form.sprChallan.SetText(4, ch::ChallanUpdateMode, "Update");
  form.sprAnnexure26Q.SetText(3, dd::DeducteeUpdateMode, "Update");
  form.sprAnnexure26Q.SetText(5, dd::DeducteeUpdateMode, "Delete");
  ASSERT_TRUE(Create());
  EXPECT_EQ(desktop.Messages().size(), shown);
  const std::string expected =
      "1^FH^NS1^C^07052015^1^D^DELA12345B^4^DovnKep3.8^^^^^^^^CONSREF1\r\n"
      "2^BH^1^1^26Q^C5^^111111111111111^222222222222222^^^DELA12345B^^^^201415^201314^Q4^ACME  TRADERS^^^^^^^^^^^^^"
      "K^^^^^^^^^^^^^^^^^^^N^^^^^^^^^^^^^^^^^^\r\n"
      "3^CD^1^1^2^N^^^^^00012^^^^0510032^^07062013^^^^^^^^^^^1030.00^^^^^^^^^N^^^^\r\n"
      "4^DD^1^1^1^^^^^ABCPK1234L^^^^^^^^600.00^^600.00^^^^^^^^^^^^^^^^^^^\r\n"
      "5^DD^1^1^3^^^^^BBBPB2222B^^^^^^^^100.00^^100.00^^^^^^^^^^^^^^^^^^^\r\n"
      "6^BH^2^1^26Q^C2^0^111111111111111^222222222222222^^^DELA12345B^DELA12345B^^^201415^201314^Q4^ACME  TRADERS^"
      "^^^^^^^^^^^^K^^^^^^^^^^^^^^^0.00^^^^N^^^^^^^^^^^^^^^^^^\r\n"
      "7^CD^2^2^^Y^^^^^^^00013^00013^0510032^0510032^15072013^15072013^^^^0.00^0.00^0.00^0.00^0.00^0.00^0.00^^^^^^"
      "0.00^0.00^^Y^^0.00^^\r\n"
      "8^BH^3^1^26Q^C3^0^111111111111111^222222222222222^^^DELA12345B^DELA12345B^^^201415^201314^Q4^ACME  TRADERS^"
      "^^^^^^^^^^^^K^^^^^^^^^^^^^^^1030.00^^^^N^^^^^^^^^^^^^^^^^^\r\n"
      "9^CD^3^1^2^N^0^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^^^^^^^1030.00^1030.00^-600.00^-580.00^"
      "0.00^-20.00^-600.00^0.00^0.00^^N^^0.00^^\r\n"
      "10^DD^3^1^1^U^^2^ABCPK1234L^ABCPK1234L^R000^R001^ANIL KUMAR^500.00^^15.00^515.00^600.00^515.00^600.00^^"
      "20000.00^30042013^30042013^^2.50^^N^^^X^^194C^^^^^^\r\n"
      "11^DD^3^1^2^D^^^PANNOTAVBL^PANNOTAVBL^R002^R002^^500.00^0.00^15.00^515.00^515.00^515.00^515.00^^^^^^^^^^C^Y^"
      "^^^^^^^\r\n"
      "12^BH^4^1^26Q^C9^^111111111111111^222222222222222^^^DELA12345B^DELA12345B^^^201415^201314^Q4^ACME  TRADERS^"
      "^^^^^^^^^^^^K^^^^^^^^^^^^^^^206.00^^^^N^^^^^^^^^^^^^^^^^^\r\n"
      "13^CD^4^3^1^N^^^^^^00099^^^^6390001^^20082013^^^^200.00^0.00^6.00^0.00^0.00^206.00^^206.00^200.00^0.00^6.00^"
      "206.00^0.00^0.00^^N^^^200^\r\n"
      "14^DD^4^3^1^O^^2^^CCCPC3333C^^R010^NEW PARTY^200.00^0.00^6.00^206.00^^206.00^^^10000.00^15082013^15082013^^"
      "2.00^^N^^^^^194H^^^^^^\r\n";
  EXPECT_EQ(ReadFile(target), expected);
  EXPECT_FALSE(std::filesystem::exists(target + ".out"));
  // The rows the checks pass over as empty (one under the added challan
  // among them) change nothing.
  AddRowsTheChecksSkip();
  ASSERT_TRUE(Create());
  EXPECT_EQ(ReadFile(target), expected);
}

// Only the deductor's particulars changed: one full C1 batch header.
TEST_F(Correction26Q, DeductorParticularsAlone) {
  ASSERT_TRUE(form.cboUpdateDet.SetText("Other Deductor Details"));
  ASSERT_TRUE(Create());
  EXPECT_EQ(ReadFile(target),
            "1^FH^NS1^C^07052015^1^D^DELA12345B^1^DovnKep3.8^^^^^^^^CONSREF1\r\n"
            "2^BH^1^^26Q^C1^^111111111111111^222222222222222^^^DELA12345B^DELA12345B^^AAACA1234A^201415^201314^Q4^"
            "ACME  TRADERS^HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
            "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^^^^^N^^^5^"
            "PAO1^DDO1^99^MIN OF X^TANREG1^PAOREG1^DDOREG1^022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^"
            "\r\n");
}

// The particulars changed with a challan: they travel in the C2 batch
// header (full, indicator "1"); no C1 batch.
TEST_F(Correction26Q, DeductorParticularsWithAChallan) {
  ASSERT_TRUE(form.cboUpdateDet.SetText("Other Deductor Details"));
  form.sprChallan.SetText(4, ch::ChallanUpdateMode, "Update");
  ASSERT_TRUE(Create());
  const std::string file = ReadFile(target);
  EXPECT_EQ(file.substr(0, file.find("\r\n")), "1^FH^NS1^C^07052015^1^D^DELA12345B^1^DovnKep3.8^^^^^^^^CONSREF1");
  EXPECT_NE(file.find("\r\n2^BH^1^1^26Q^C2^1^111111111111111^222222222222222^^^DELA12345B^DELA12345B^^AAACA1234A^"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("\r\n3^CD^1^2^^Y^^"), std::string::npos) << file;
}

// A challan updated with a changed deductee is written in C3 only, with
// indicator "1"; the C3 challans go by serial (9 before 10, though 10 comes
// first in both grids), the C5 ones in the order of their first PAN update.
TEST_F(Correction26Q, ChallanOrder) {
  forms::Sheet& c = form.sprChallan;
  c.SetText(3, ch::ChallanSerialNo, "10");
  c.SetText(4, ch::ChallanSerialNo, "9");
  c.SetText(3, ch::ChallanUpdateMode, "Update");
  forms::Sheet& d = form.sprAnnexure26Q;
  d.SetText(3, dd::ChallanSerialNo, "10");
  d.SetText(5, dd::ChallanSerialNo, "10");
  d.SetText(4, dd::ChallanSerialNo, "9");
  d.SetText(3, dd::DeducteeUpdateMode, "Delete");
  d.SetText(3, dd::SurchargeAmount, "0.00");  // a deleted row's amounts must all be there
  d.SetText(4, dd::DeducteeUpdateMode, "PAN Update");
  d.SetText(5, dd::DeducteeUpdateMode, "PAN Update");
  d.SetText(4, dd::HiddenTotalTaxDeposited, "0.00");
  SetRow(d, 6, {{dd::ChallanSerialNo, "9"}, {dd::DeducteeUpdateMode, "Add"}, {dd::DeducteeSerialNo, "2"},
                {dd::DeducteePan, "CCCPC3333C"}, {dd::DeducteeName, "NEW PARTY"}, {dd::TdsAmount, "0.00"},
                {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "0.00"}, {dd::TotalTaxDeducted, "0.00"},
                {dd::TotalTaxDeposited, "0.00"}});
  ASSERT_TRUE(Create());
  std::istringstream lines(ReadFile(target));
  std::vector<std::string> keys;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '^');) f.push_back(field);
    keys.push_back(f[1] == "BH" ? "BH " + f[5] : f[1] == "CD" ? "CD " + f[3] + " " + f[6] : f[1] == "DD" ? "DD " + f[4] : f[1]);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"FH", "BH C5", "CD 9 ", "DD 1", "CD 10 ", "DD 2", "BH C3", "CD 9 0",
                                            "DD 2", "CD 10 1", "DD 1"}));
}

TEST_F(Correction26Q, NothingChangedWritesNoFile) {
  Earlier();
  // "Select" chosen, then nothing chosen.
  for (const int choice : {0, -1}) {
    form.cboUpdateDet.SetListIndex(choice);
    desktop.ExpectMessage("Please make the required changes in the regular file for creating correction statement.");
    EXPECT_FALSE(Create());
    EXPECT_EQ(Message(0).icon, forms::MsgIcon::Information);
    EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  }
}

// Deductee deposits beyond a matched challan's pending amount: no file, the
// challans named once each, the list empty afterwards.
TEST_F(Correction26Q, OverDepositStopsTheFile) {
  Earlier();
  AddChallan();
  form.state.gstrExceedChallans = "7";
  form.sprAnnexure26Q.SetText(5, dd::DeducteeUpdateMode, "Update");
  form.sprAnnexure26Q.SetText(5, dd::TotalTaxDeposited, "515.01");
  SetRow(form.sprChallan, 3, {{ch::BookingStatus, "M"}, {ch::PendingAmount, "0.00"}});
  desktop.ExpectMessage(
      "Deductee deposit amount exceeds the Challan / transfer voucher amount for Challan Serial Number(s) : 1\n\nNo "
      "statement file was written; the earlier file " +
      target + " is still there, as it was.");
  EXPECT_FALSE(Create());
  EXPECT_EQ(Message(0).icon, forms::MsgIcon::None);
  EXPECT_EQ(Message(0).title, "Kep");
  EXPECT_EQ(form.state.gstrExceedChallans, "");
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  EXPECT_FALSE(std::filesystem::exists(target + ".out"));
  // One paisa less is not beyond it.
  form.sprAnnexure26Q.SetText(5, dd::TotalTaxDeposited, "515.00");
  EXPECT_TRUE(Create());
}

// A marked row of no challan would be lost from the file: refused.
TEST_F(Correction26Q, MarkedRowOfNoChallanIsRefused) {
  Earlier();
  form.sprAnnexure26Q.SetText(5, dd::ChallanSerialNo, "8");
  form.sprAnnexure26Q.SetText(5, dd::DeducteeUpdateMode, "Delete");
  desktop.ExpectMessage(
      "Deductee record 3 refers to Challan Serial No. 8, which is not among the challans of the statement. Please "
      "select the challan it belongs to.");
  EXPECT_FALSE(Create());
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
}

}  // namespace

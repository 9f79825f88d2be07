// The correction statements of Forms 27Q and 27EQ: every batch kind in one
// file (PAN updates, an updated challan, deductee corrections, an added
// challan), the deductor-only batch, nothing changed, and the stop on
// deductee deposits above a matched challan's pending amount. The expected
// files are written by hand from the record layouts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "window/frmMsgBox.h"
#include "writer/CreateFile.h"
#include "writer/CreateFile27Q.h"
#include "writer_window.h"
#include "ReadFile.h"

using namespace kep;
using kep::test::WriterWindow;
namespace ch = kep::col::challan;
namespace q = kep::col::ann27q;
namespace eq = kep::col::ann27eq;

namespace {

using kep::test::ReadFile;

// A correction of 2013-14: challan 1 imported and matched, with an updated
// deductee whose PAN changed, an added, a deleted and a "PAN Update" row;
// challan 2 updated with no deductee changed; challan 3 added, a NIL challan
// with one deductee.
struct Correction : WriterWindow {
  explicit Correction(const std::string& formNo) : WriterWindow("2013-2014", "Q2", formNo) {
    FillParticulars();
    // The frmMsgBox handler is registered before the correction option is switched on at the next
    // line. Any frmMsgBox that appears while the test runs is then answered with OK instead of
    // waiting for input.
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    form.OptionCorrection.SetValue(true);
    // The update-details list is filled only when it is still empty. Either way, index 0 is
    // "Select" and index 1 is "Other Deductor Details", which DeductorParticularsAlone asserts
    // before relying on it.
    if (form.cboUpdateDet.ListCount() == 0) {
      form.cboUpdateDet.AddItem("Select");
      form.cboUpdateDet.AddItem("Other Deductor Details");
    }
    // "Select" means the deductor's particulars are unchanged. With every update mode also
    // cleared, NothingChangedWritesNoFile shows that this combination writes no file at all.
    form.cboUpdateDet.SetListIndex(0);
    // These are the particulars of the statement being corrected. The receipt numbers reappear in
    // each batch header, and the consolidated file reference closes the file header line, as in
    // the expected text of DeductorParticularsAlone.
    form.txtRevisedRet.SetText("Yes");
    form.txtRcptNo.SetText("RCPT1");
    form.txtPreRcptNo.SetText("PREV1");
    form.txtLastTaxDedAcc.SetText("DELA12345B");
    form.txtLastDedType.SetText("Company");
    form.state.statement.gstrConsFileRef = "CONS0001";
    const char* section = formNo == "27Q" ? "195" : "206C";
    forms::Sheet& c = form.sprChallan;
    // Challan 1 is imported (no update mode) and matched (booking "M"), with a pending amount of
    // 2000.00. Its total is 1000.00 + 30.00 − 50.00 = 980.00 against a filed 900.00. The blank
    // surcharge and the negative fee test how empty and negative amounts are written.
    SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, section}, {ch::TdsAmount, "1000.00"},
                  {ch::SurchargeAmount, ""}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "-50.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "980.00"},
                  {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                  {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}, {ch::HiddenTotalTaxDeposited, "900.00"},
                  {ch::HiddenBsrCode, "0510031"}, {ch::HiddenDateOfDeposit, "06062013"},
                  {ch::HiddenTransferVoucherNo, "00011"}, {ch::BookingStatus, "M"}, {ch::PendingAmount, "2000.00"}});
    // Challan 2 is marked "Update", but each visible value equals its hidden filed value. Its only
    // deductee, row 4, has no update mode, so this challan goes into the C2 batch alone. Its empty
    // fee is written as "0.00".
    SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanUpdateMode, "Update"}, {ch::ChallanSectionCode, section},
                  {ch::TdsAmount, "500.00"}, {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "15.00"},
                  {ch::InterestAmount, "0.00"}, {ch::FeeAmount, ""}, {ch::OtherAmount, "0.00"},
                  {ch::TotalTaxDeposited, "515.00"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "10/07/2013"},
                  {ch::TransferVoucherNo, "00020"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "400"}, {ch::HiddenTotalTaxDeposited, "515.00"},
                  {ch::HiddenBsrCode, "0510032"}, {ch::HiddenDateOfDeposit, "10072013"},
                  {ch::HiddenTransferVoucherNo, "00020"}, {ch::BookingStatus, "P"}});
    // Challan 3 is added as a NIL challan: every amount is 0.00 and the minor head is left at
    // "Select". Its one deductee is grid row 7, and both go into the C9 batch.
    SetRow(c, 5, {{ch::ChallanSerialNo, "3"}, {ch::ChallanUpdateMode, "Add"}, {ch::ChallanSectionCode, section},
                  {ch::TdsAmount, "0.00"}, {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"},
                  {ch::InterestAmount, "0.00"}, {ch::FeeAmount, ""}, {ch::OtherAmount, "0.00"},
                  {ch::TotalTaxDeposited, "0.00"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"},
                  {ch::TransferVoucherNo, "00013"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "Select"}});
  }

  // The line and batch counters are reset before each call. Without this, the second Create in a
  // test would continue numbering from the first and could no longer match the same expected file.
  bool Create() {
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 0;
    // This records how many messages were already shown, so Message(i) counts only the messages
    // raised by this Create.
    shown = desktop.Messages().size();
    return basCreateFile::funCreateStatementFile(form, base);
  }
  // at() throws if this Create showed fewer messages than asked for. A missing message then fails
  // the test instead of reading past the list.
  const forms::MessageRequest& Message(std::size_t i) { return desktop.Messages().at(shown + i); }
  std::size_t shown = 0;

  // The base name includes the current test's name under gtest's temporary directory, so no two
  // tests share a file. The writer receives base, and the statement appears at base + ".txt".
  std::string base = (std::filesystem::path(::testing::TempDir()) /
                      ("kep_correction27_" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                         .string();
  std::string target = base + ".txt";
  // Each test's file is removed afterwards. This overload of remove returns false, without
  // throwing, when the file was never written.
  ~Correction() { std::filesystem::remove(target); }
};

struct Correction27Q : Correction {
  Correction27Q() : Correction("27Q") {
    forms::Sheet& d = form.sprAnnexure27Q;
    // Row 3 is an update that changes the PAN, and its deposit rises from the filed 104.00 to
    // 156.00, a change of +52.00. Together with row 5 (+104.00) and row 6 (−52.00), challan 1's
    // deductee deposits grow by 104.00 in the C3 batch.
    SetRow(d, 3, {{q::ChallanSerialNo, "1"}, {q::DeducteeUpdateMode, "Update"}, {q::SectionCode, "195"},
                  {q::DeducteeSerialNo, "1"}, {q::DeducteeRefNo, "NR0001"}, {q::LastDeducteePan, "ABCPK1234L"},
                  {q::DeducteePan, "ABCPK1234M"}, {q::DeducteeName, "JOHN SMITH"}, {q::DateOfPayment, "30/04/2013"},
                  {q::AmountPaid, "20000.00"}, {q::TdsAmount, "150.00"}, {q::SurchargeAmount, "0.00"},
                  {q::CessAmount, "6.00"}, {q::TotalTaxDeducted, "156.00"}, {q::TotalTaxDeposited, "156.00"},
                  {q::DateOfDeduction, "30/04/2013"}, {q::DeducteeCode, "02"}, {q::RateOfDeduction, "20.0000"},
                  {q::TdsRateBasis, "B"}, {q::RemittanceNature, "DIRECTORS FEES "}, {q::Form15CaAckNo, "ACK123"},
                  {q::DeducteeCountry, "SPAIN"}, {q::GrossingUp, "Yes"}, {q::HiddenDeducteePan, "ABCPK1234L"},
                  {q::HiddenTotalTaxDeducted, "104.00"}, {q::HiddenTotalTaxDeposited, "104.00"},
                  {q::HiddenTds, "100.00"}, {q::HiddenSurcharge, "0.00"}, {q::HiddenEducationCess, "4.00"},
                  {q::HiddenDeducteeRefNo, "NR00000001"}});
    // Row 4 has no update mode, so it is unchanged. That leaves challan 2 with no changed deductee
    // and keeps it in C2 rather than C3.
    SetRow(d, 4, {{q::ChallanSerialNo, "2"}, {q::DeducteeSerialNo, "1"}, {q::DeducteePan, "AAAPX1111X"},
                  {q::DeducteeName, "UNCHANGED"}, {q::TdsAmount, "500.00"}, {q::SurchargeAmount, "0.00"},
                  {q::CessAmount, "15.00"}, {q::TotalTaxDeducted, "515.00"}, {q::TotalTaxDeposited, "515.00"}});
    // Row 5 is added under imported challan 1. Its 104.00 counts in that challan's net change and
    // in the pending-amount check.
    SetRow(d, 5, {{q::ChallanSerialNo, "1"}, {q::DeducteeUpdateMode, "Add"}, {q::SectionCode, "195"},
                  {q::DeducteeSerialNo, "3"}, {q::DeducteeRefNo, "NR0009"}, {q::DeducteePan, "ABCDE1234F"},
                  {q::DeducteeName, "NEW PAYEE"}, {q::DateOfPayment, "01/06/2013"}, {q::AmountPaid, "1000.00"},
                  {q::TdsAmount, "100.00"}, {q::SurchargeAmount, "0.00"}, {q::CessAmount, "4.00"},
                  {q::TotalTaxDeducted, "104.00"}, {q::TotalTaxDeposited, "104.00"}, {q::DateOfDeduction, "01/06/2013"},
                  {q::DeducteeCode, "01"}, {q::RateOfDeduction, "10.0000"}, {q::TdsRateBasis, "A"},
                  {q::RemittanceNature, "ADVERTISEMENT FEE"}, {q::DeducteeCountry, "UNITED KINGDOM"},
                  {q::GrossingUp, "No"}});
    // Row 6 is deleted. As a deleted row it carries all of its amounts, and its visible amounts
    // equal the hidden filed amounts (52.00).
    SetRow(d, 6, {{q::ChallanSerialNo, "1"}, {q::DeducteeUpdateMode, "Delete"}, {q::SectionCode, "195"},
                  {q::DeducteeSerialNo, "2"}, {q::DeducteeRefNo, "NR0002"}, {q::LastDeducteePan, "PANNOTAVBL"},
                  {q::DeducteePan, "PANNOTAVBL"}, {q::DeducteeName, "ZAHEER"}, {q::DateOfPayment, "31/05/2013"},
                  {q::AmountPaid, "15000.00"}, {q::TdsAmount, "50.00"}, {q::SurchargeAmount, "0.00"},
                  {q::CessAmount, "2.00"}, {q::TotalTaxDeducted, "52.00"}, {q::TotalTaxDeposited, "52.00"},
                  {q::DateOfDeduction, "31/05/2013"}, {q::ReasonCode, " C "}, {q::AdjustmentRemark, "X"},
                  {q::DeducteeCode, "02"}, {q::RateOfDeduction, "2.0000"}, {q::TdsRateBasis, "B"},
                  {q::RemittanceNature, "CONSULAR RECEIPTS"}, {q::DeducteeCountry, "INDIA"},
                  {q::HiddenDeducteePan, "PANNOTAVBL"}, {q::HiddenTotalTaxDeducted, "52.00"},
                  {q::HiddenTotalTaxDeposited, "52.00"}, {q::HiddenTds, "50.00"}, {q::HiddenSurcharge, "0.00"},
                  {q::HiddenEducationCess, "2.00"}, {q::HiddenDeducteeRefNo, "NR0002"}});
    // Row 7 is added under added challan 3. Its surcharge is blank and its rate basis, nature and
    // country are left at "Select". The refusal tests address it as record 5, because record
    // numbers run two behind grid rows.
    SetRow(d, 7, {{q::ChallanSerialNo, "3"}, {q::DeducteeUpdateMode, "Add"}, {q::SectionCode, "195"},
                  {q::DeducteeSerialNo, "1"}, {q::DeducteeRefNo, "NR0010"}, {q::DeducteePan, "AAAPZ9999Q"},
                  {q::DeducteeName, "ADDED PAYEE"}, {q::DateOfPayment, "15/07/2013"}, {q::AmountPaid, "100.00"},
                  {q::TdsAmount, "10.00"}, {q::SurchargeAmount, ""}, {q::CessAmount, "0.00"},
                  {q::TotalTaxDeducted, "10.00"}, {q::TotalTaxDeposited, "10.00"}, {q::DateOfDeduction, "15/07/2013"},
                  {q::DeducteeCode, "02"}, {q::RateOfDeduction, "10.0000"}, {q::TdsRateBasis, "Select"},
                  {q::RemittanceNature, "Select"}, {q::DeducteeCountry, "Select"}});
    // Row 8 is a "PAN Update". Only the PAN changes from PANNOTAVBL, and its amounts equal the
    // filed 20.00, so it goes into the C5 batch.
    SetRow(d, 8, {{q::ChallanSerialNo, "1"}, {q::DeducteeUpdateMode, "PAN Update"}, {q::DeducteeSerialNo, "4"},
                  {q::LastDeducteePan, "PANNOTAVBL"}, {q::DeducteePan, "AAAPZ1111Z"}, {q::DeducteeName, "OLD PAYEE"},
                  {q::TdsAmount, "20.00"}, {q::SurchargeAmount, "0.00"}, {q::CessAmount, "0.00"},
                  {q::TotalTaxDeducted, "20.00"}, {q::TotalTaxDeposited, "20.00"},
                  {q::HiddenDeducteePan, "PANNOTAVBL"}, {q::HiddenTotalTaxDeducted, "20.00"},
                  {q::HiddenTotalTaxDeposited, "20.00"}});
  }
};

struct Correction27EQ : Correction {
  Correction27EQ() : Correction("27EQ") {
    forms::Sheet& d = form.sprAnnexure27EQ;
    // This mirrors the 27Q row 3, with a purchase value in place of the remittance fields. The
    // deposit again moves from 104.00 to 156.00 and the PAN changes.
    SetRow(d, 3, {{eq::ChallanSerialNo, "1"}, {eq::DeducteeUpdateMode, "Update"}, {eq::SectionCode, "206C"},
                  {eq::DeducteeSerialNo, "1"}, {eq::DeducteeRefNo, "P0001"}, {eq::LastDeducteePan, "ABCPK1234L"},
                  {eq::DeducteePan, "ABCPK1234M"}, {eq::DeducteeName, "JOHN SMITH"}, {eq::DateOfPayment, "30/04/2013"},
                  {eq::AmountPaid, "20000.00"}, {eq::TdsAmount, "150.00"}, {eq::SurchargeAmount, "0.00"},
                  {eq::CessAmount, "6.00"}, {eq::TotalTaxDeducted, "156.00"}, {eq::TotalTaxDeposited, "156.00"},
                  {eq::DateOfDeduction, "30/04/2013"}, {eq::DeducteeCode, "02"}, {eq::PurchaseValue, "25000.00"},
                  {eq::RateOfDeduction, "1.0000"}, {eq::HiddenDeducteePan, "ABCPK1234L"},
                  {eq::HiddenTotalTaxDeducted, "104.00"}, {eq::HiddenTotalTaxDeposited, "104.00"},
                  {eq::HiddenTds, "100.00"}, {eq::HiddenSurcharge, "0.00"}, {eq::HiddenEducationCess, "4.00"},
                  {eq::HiddenDeducteeRefNo, "P00000001"}});
    SetRow(d, 4, {{eq::ChallanSerialNo, "2"}, {eq::DeducteeSerialNo, "1"}, {eq::DeducteePan, "AAAPX1111X"},
                  {eq::DeducteeName, "UNCHANGED"}, {eq::TdsAmount, "500.00"}, {eq::SurchargeAmount, "0.00"},
                  {eq::CessAmount, "15.00"}, {eq::TotalTaxDeducted, "515.00"}, {eq::TotalTaxDeposited, "515.00"}});
    SetRow(d, 5, {{eq::ChallanSerialNo, "1"}, {eq::DeducteeUpdateMode, "Add"}, {eq::SectionCode, "206C"},
                  {eq::DeducteeSerialNo, "3"}, {eq::DeducteeRefNo, "P0009"}, {eq::DeducteePan, "ABCDE1234F"},
                  {eq::DeducteeName, "NEW PARTY"}, {eq::DateOfPayment, "01/06/2013"}, {eq::AmountPaid, "1000.00"},
                  {eq::TdsAmount, "100.00"}, {eq::SurchargeAmount, "0.00"}, {eq::CessAmount, "4.00"},
                  {eq::TotalTaxDeducted, "104.00"}, {eq::TotalTaxDeposited, "104.00"},
                  {eq::DateOfDeduction, "01/06/2013"}, {eq::DeducteeCode, "01"}, {eq::PurchaseValue, "1000.00"},
                  {eq::RateOfDeduction, "1.0000"}, {eq::Certificate197No, "CERT1"}});
    // Unlike the 27Q row, this deleted row's visible reference "P0002X" differs from its hidden
    // "P0002", and it has no hidden PAN.
    SetRow(d, 6, {{eq::ChallanSerialNo, "1"}, {eq::DeducteeUpdateMode, "Delete"}, {eq::SectionCode, "206C"},
                  {eq::DeducteeSerialNo, "2"}, {eq::DeducteeRefNo, "P0002X"}, {eq::LastDeducteePan, "PANNOTAVBL"},
                  {eq::DeducteePan, "PANNOTAVBL"}, {eq::DeducteeName, "ZAHEER"}, {eq::DateOfPayment, "31/05/2013"},
                  {eq::AmountPaid, "15000.00"}, {eq::TdsAmount, "50.00"}, {eq::SurchargeAmount, "0.00"},
                  {eq::CessAmount, "2.00"}, {eq::TotalTaxDeducted, "52.00"}, {eq::TotalTaxDeposited, "52.00"},
                  {eq::DateOfDeduction, "31/05/2013"}, {eq::ReasonCode, " C "}, {eq::AdjustmentRemark, "X"},
                  {eq::DeducteeCode, "02"}, {eq::PurchaseValue, "15000.00"}, {eq::RateOfDeduction, "2.0000"},
                  {eq::Certificate197No, "CERT2"}, {eq::HiddenTotalTaxDeducted, "52.00"},
                  {eq::HiddenTotalTaxDeposited, "52.00"}, {eq::HiddenTds, "50.00"}, {eq::HiddenSurcharge, "0.00"},
                  {eq::HiddenEducationCess, "2.00"}, {eq::HiddenDeducteeRefNo, "P0002"}});
    SetRow(d, 7, {{eq::ChallanSerialNo, "3"}, {eq::DeducteeUpdateMode, "Add"}, {eq::SectionCode, "206C"},
                  {eq::DeducteeSerialNo, "1"}, {eq::DeducteeRefNo, "P0010"}, {eq::DeducteePan, "AAAPZ9999Q"},
                  {eq::DeducteeName, "ADDED PARTY"}, {eq::DateOfPayment, "15/07/2013"}, {eq::AmountPaid, "100.00"},
                  {eq::TdsAmount, "10.00"}, {eq::SurchargeAmount, ""}, {eq::CessAmount, "0.00"},
                  {eq::TotalTaxDeducted, "10.00"}, {eq::TotalTaxDeposited, "10.00"},
                  {eq::DateOfDeduction, "15/07/2013"}, {eq::DeducteeCode, "02"}, {eq::PurchaseValue, "100.00"},
                  {eq::RateOfDeduction, "1.0000"}});
    // Unlike the 27Q fixture, this "PAN Update" row sets no hidden PAN.
    SetRow(d, 8, {{eq::ChallanSerialNo, "1"}, {eq::DeducteeUpdateMode, "PAN Update"}, {eq::DeducteeSerialNo, "4"},
                  {eq::LastDeducteePan, "PANNOTAVBL"}, {eq::DeducteePan, "AAAPZ1111Z"}, {eq::DeducteeName, "OLD PARTY"},
                  {eq::TdsAmount, "20.00"}, {eq::SurchargeAmount, "0.00"}, {eq::CessAmount, "0.00"},
                  {eq::TotalTaxDeducted, "20.00"}, {eq::TotalTaxDeposited, "20.00"},
                  {eq::HiddenTotalTaxDeducted, "20.00"}, {eq::HiddenTotalTaxDeposited, "20.00"}});
  }
};

// Batches C5, C2, C3, C9 in that order: the PAN update and the changed PAN
// of the updated row; challan 2 alone in C2 (its empty fee "0.00"); challan 1
// in C3 with the net change of its rows and its negative fee; challan 3 and
// its row in C9.


TEST(CorrectionForm27Q, EveryBatchKind) {
  Correction27Q st;
  ASSERT_TRUE(st.Create());
  EXPECT_EQ(ReadFile(st.target), test::GoldenFile("correction-27q-2013-14-q2.txt"));
  EXPECT_EQ(st.desktop.Messages().size(), st.shown);
  // The rows the checks pass over as empty (one under the added challan
  // among them) change nothing.
  st.AddRowsTheChecksSkip();
  // Rows that the checks treat as empty must leave the file byte-for-byte the same. This second
  // Create depends on Create resetting the counters.
  ASSERT_TRUE(st.Create());
  EXPECT_EQ(ReadFile(st.target), test::GoldenFile("correction-27q-2013-14-q2.txt"));
  // A successful file leaves no ".out" file next to it.
  EXPECT_FALSE(std::filesystem::exists(st.target + ".out"));
}

TEST(CorrectionForm27EQ, EveryBatchKind) {
  Correction27EQ st;
  ASSERT_TRUE(st.Create());
  EXPECT_EQ(ReadFile(st.target), test::GoldenFile("correction-27eq-2013-14-q2.txt"));
  EXPECT_EQ(st.desktop.Messages().size(), st.shown);
  // The rows the checks pass over as empty (one under the added challan
  // among them) change nothing.
  st.AddRowsTheChecksSkip();
  ASSERT_TRUE(st.Create());
  EXPECT_EQ(ReadFile(st.target), test::GoldenFile("correction-27eq-2013-14-q2.txt"));
}

// Only the deductor's particulars changed: one C1 batch, the full batch
// header with the last deductor category and an empty updation indicator.
TEST(CorrectionForm27Q, DeductorParticularsAlone) {
  Correction27Q st;
  // Clearing every challan and deductee update mode leaves the deductor particulars as the only
  // change.
  for (int r = 3; r <= 5; ++r) st.form.sprChallan.SetText(r, ch::ChallanUpdateMode, "");
  for (int r = 3; r <= 8; ++r) st.form.sprAnnexure27Q.SetText(r, q::DeducteeUpdateMode, "");
  st.form.cboUpdateDet.SetListIndex(1);
  ASSERT_EQ(st.form.cboUpdateDet.Text(), "Other Deductor Details");
  ASSERT_TRUE(st.Create());
  // There is a single C1 batch, with the full header and an empty updation indicator in the fourth
  // field, and no challan or deductee records follow.
  EXPECT_EQ(ReadFile(st.target),
            "1^FH^NS1^C^07052015^1^D^DELA12345B^1^DovnKep3.8^^^^^^^^CONS0001\r\n"
            "2^BH^1^^27Q^C1^^RCPT1^PREV1^^^DELA12345B^DELA12345B^^AAACA1234A^201415^201314^Q2^ACME  TRADERS^"
            "HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^R KUMAR^MANAGER^3^"
            "TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^^^^^N^^K^5^PAO1^DDO1^99^"
            "MIN OF X^TANREG1^PAOREG1^DDOREG1^022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^\r\n");
}

TEST(CorrectionForm27EQ, NothingChangedWritesNoFile) {
  Correction27EQ st;
  // With every mode cleared and the list at "Select", nothing has changed.
  for (int r = 3; r <= 5; ++r) st.form.sprChallan.SetText(r, ch::ChallanUpdateMode, "");
  for (int r = 3; r <= 8; ++r) st.form.sprAnnexure27EQ.SetText(r, eq::DeducteeUpdateMode, "");
  st.desktop.ExpectMessage("Please make the required changes in the regular file for creating correction statement.");
  EXPECT_FALSE(st.Create());
  EXPECT_EQ(st.Message(0).icon, forms::MsgIcon::Information);
  // No file existed before this test, and the refusal creates none.
  EXPECT_FALSE(std::filesystem::exists(st.target));
}

// Challan 1's deductee deposits grow by 104.00 in C3, above its pending
// 100.00: the file is refused after the C3 batch, an earlier file of the name
// stays, and the list is reported once.
TEST(CorrectionForm27Q, DepositsAboveThePendingAmountStopTheFile) {
  Correction27Q st;
  std::ofstream(st.target, std::ios::binary) << "EARLIER FILE\r\n";
  // A pending amount of 100.00 is below challan 1's net growth of 104.00, so the file is refused.
  st.form.sprChallan.SetText(3, ch::PendingAmount, "100.00");
  st.form.state.gstrExceedChallans = "9";  // left by an earlier failed file
  st.desktop.ExpectMessage(
      "Deductee deposit amount exceeds the Challan / transfer voucher amount for Challan Serial Number(s) : 1\n\nNo "
      "statement file was written; the earlier file " +
      st.target + " is still there, as it was.");
  EXPECT_FALSE(st.Create());
  // The refusal is shown with no icon and the title "Kep", unlike the Information message for an
  // unchanged statement.
  EXPECT_EQ(st.Message(0).icon, forms::MsgIcon::None);
  EXPECT_EQ(st.Message(0).title, "Kep");
  EXPECT_EQ(st.form.state.gstrExceedChallans, "");
  EXPECT_EQ(ReadFile(st.target), "EARLIER FILE\r\n");
  EXPECT_FALSE(std::filesystem::exists(st.target + ".out"));
  // Without an earlier file the message says there is none.
  std::filesystem::remove(st.target);
  st.desktop.ExpectMessage(
      "Deductee deposit amount exceeds the Challan / transfer voucher amount for Challan Serial Number(s) : 1\n\nNo "
      "statement file was written, and there is no earlier file " +
      st.target + ".");
  EXPECT_FALSE(st.Create());
  EXPECT_FALSE(std::filesystem::exists(st.target));
  // Exactly the pending amount passes.
  st.form.sprChallan.SetText(3, ch::PendingAmount, "104.00");
  EXPECT_TRUE(st.Create());
}

// A change whose challan is in no challan row would be lost: refused.
TEST(CorrectionForm27Q, AChangeUnderNoChallanIsRefused) {
  Correction27Q st;
  // Grid row 5 (record 3) now names challan 7, but only challans 1 to 3 exist. A changed row under
  // it would be left out of every batch, so the file is refused.
  st.form.sprAnnexure27Q.SetText(5, q::ChallanSerialNo, "7");
  st.desktop.ExpectMessage(
      "Deductee record 3 refers to Challan Serial No. 7, which is not among the challans of the statement. Please "
      "select the challan it belongs to.");
  EXPECT_FALSE(st.Create());
  EXPECT_FALSE(std::filesystem::exists(st.target));
}

// Form 27EQ's refusals speak of collectees: a change under no challan, a
// filed row under an added challan, and a cell the file cannot carry.
TEST(CorrectionForm27EQ, RefusalsNameTheCollectee) {
  Correction27EQ st;
  // These are the same refusals as for 27Q, but Form 27EQ's messages say "Collectee" instead of
  // "Deductee".
  st.form.sprAnnexure27EQ.SetText(5, eq::ChallanSerialNo, "7");
  st.desktop.ExpectMessage(
      "Collectee record 3 refers to Challan Serial No. 7, which is not among the challans of the statement. Please "
      "select the challan it belongs to.");
  EXPECT_FALSE(st.Create());
  // An empty challan serial gets its own message. The serial is then restored to 1 so that the
  // next case meets only one fault.
  st.form.sprAnnexure27EQ.SetText(5, eq::ChallanSerialNo, "");
  st.desktop.ExpectMessage("Collectee record 3 has no Challan Serial No. Please select the challan it belongs to.");
  EXPECT_FALSE(st.Create());
  st.form.sprAnnexure27EQ.SetText(5, eq::ChallanSerialNo, "1");

  // Record 5 belongs to challan 3, which is added in this correction, so its rows can only be
  // added. Marking it "Delete" is refused before any file is written.
  st.form.sprAnnexure27EQ.SetText(7, eq::DeducteeUpdateMode, "Delete");
  st.desktop.ExpectMessage(
      "Collectee record 5 is marked \"Delete\", but its challan (Challan Serial No. 3) is added in this correction: "
      "a collectee of an added challan can only be added.");
  EXPECT_FALSE(st.Create());
  EXPECT_FALSE(std::filesystem::exists(st.target));
  st.form.sprAnnexure27EQ.SetText(7, eq::DeducteeUpdateMode, "Add");

  // "^" separates fields in every record line, so a name containing one cannot be written. Some
  // message comes first, then "Error in writing Deductee Detail". The first message locates the
  // cell by grid, record and column.
  st.form.sprAnnexure27EQ.SetText(7, eq::DeducteeName, "ADDED^PARTY");
  st.desktop.ExpectAnyMessage();
  st.desktop.ExpectMessage("Error in writing Deductee Detail");
  EXPECT_FALSE(st.Create());
  EXPECT_NE(st.Message(0).text.find("(the collectee grid, record 5, column 15)"), std::string::npos)
      << st.Message(0).text;
}

// The reduced batch header of Form 27Q keeps the TAN registration number
// unless the statement came from a consolidated file; a call that fits no
// layout writes nothing and fails.
TEST(CorrectionForm27Q, BatchHeaderOfAConsolidatedStatement) {
  Correction27Q st;
  // The statement is flagged as imported from a consolidated file. This changes the reduced batch
  // header written with indicator "0".
  st.form.state.statement.gblnConsImported = true;
  EXPECT_EQ(st.Written([&](auto& out) {
    // Written returns the text that funWriteBatchHeader puts into out. The expected line is
    // numbered 1 and carries "150.00" in the amount field.
    return basCreateFile27Q::funWriteBatchHeader(st.form, out, "2", "0", "C3", "", "", "150.00");
  }),
            "1^BH^1^2^27Q^C3^0^RCPT1^PREV1^^^DELA12345B^DELA12345B^^^201415^201314^Q2^ACME  TRADERS^^^^^^^^^^^^^K^^^^"
            "^^^^^^^^^^^150.00^^^^N^^^^^^^^^^^^^^^^^^\r\n");
  st.desktop.ExpectAnyMessage();
  EXPECT_EQ(st.Written([&](auto& out) {
    // The same call with indicator "2" instead of "0" fits no layout. It writes nothing, and one
    // message of any text is expected from it.
    return basCreateFile27Q::funWriteBatchHeader(st.form, out, "2", "2", "C3", "", "", "150.00");
  }, false),
            "");
}

}  // namespace

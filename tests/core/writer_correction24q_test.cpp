// The Form 24Q correction statement file: which rows go into which batch, in
// what order, with the salary rows' C4 batch and the salary lines of C5, and
// the ways the file is refused. The expected lines are written by hand from
// the record tables, field by field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "writer/CreateFile.h"
#include "writer_window.h"
#include "ReadFile.h"

using namespace kep;
using kep::test::WriterWindow;
namespace ch = kep::col::challan;
namespace dd = kep::col::ann24q;
namespace sal = kep::col::salary;

namespace {

using kep::test::ReadFile;

// One line of `count` fields, the ones given and every other empty, ended by
// CR LF.
std::string Line(int count, const std::map<int, std::string>& fields) {
  // `count` is fixed by the record kind: 69 fields for BH, 41 for CD, and 39 for DD and SD. Fields
  // are joined by carets with none after the last one.
  std::string line;
  for (int f = 1; f <= count; ++f) {
    if (f > 1) line += '^';
    if (const auto it = fields.find(f); it != fields.end()) line += it->second;
  }
  return line + "\r\n";
}

// A reduced batch header of this statement (batch kinds C2 and C3 with flag
// "0", C4, C5, C9): the receipt numbers, the last TAN, the TAN (none in C5),
// the years, the name and the category letter, and the counts and totals given.
std::string ReducedHeader(int line, int batch, const std::string& challans, const std::string& type,
                          const std::string& flag, const std::string& deposit, const std::string& salaries,
                          const std::string& gross) {
  return Line(69, {{1, std::to_string(line)}, {2, "BH"}, {3, std::to_string(batch)}, {4, challans}, {5, "24Q"},
                   {6, type}, {7, flag}, {8, "111111111111111"}, {9, "222222222222222"}, {12, "DELA00000A"},
                   {13, type == "C5" ? "" : "DELA12345B"}, {16, "201415"}, {17, "201314"}, {18, "Q4"},
                   {19, "ACME  TRADERS"}, {32, "K"}, {47, deposit}, {49, salaries}, {50, gross}, {51, "N"}});
}

// A correction of 2013-14, Q4, prepared from an imported statement: challans 1
// and 2 and deductee rows 3 to 5 as filed (their hidden columns hold the
// values as filed), two salary rows.
struct Correction24Q : ::testing::Test, WriterWindow {
  // The headers carry this period as "201314" in field 17 and "201415" in field 16.
  Correction24Q() : WriterWindow("2013-2014", "Q4") {
    FillParticulars();
    // List index 0, "Select", leaves the deductor's particulars out. DeductorParticularsAlone
    // picks index 1 to get a C1 batch.
    form.cboUpdateDet.AddItem("Select");
    form.cboUpdateDet.AddItem("Other Deductor Details");
    form.cboUpdateDet.SetListIndex(0);
    form.txtRevisedRet.SetText("Yes");
    // These three texts appear in every batch header as fields 8, 9 and 12.
    form.txtRcptNo.SetText("111111111111111");
    form.txtPreRcptNo.SetText("222222222222222");
    form.txtLastTaxDedAcc.SetText("DELA00000A");
    // This reference is the last field of every file header line.
    form.state.statement.gstrConsFileRef = "CONSREF1";

    // The hidden columns match each challan's own values. Challan 1's 1030.00 is the deposit that
    // the C3 header totals in field 47.
    forms::Sheet& c = form.sprChallan;
    SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "192"}, {ch::TdsAmount, "1000.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "1030.00"},
                  {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                  {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}, {ch::HiddenBsrCode, "0510032"},
                  {ch::HiddenDateOfDeposit, "07062013"}, {ch::HiddenTransferVoucherNo, "00012"},
                  {ch::HiddenTotalTaxDeposited, "1030.00"}});
    // Challan 2 deposits nothing and is a book entry. Its section code and minor head are left at
    // "Select".
    SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanSectionCode, "Select"}, {ch::TdsAmount, "0.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "0.00"},
                  {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"}, {ch::TransferVoucherNo, "00013"},
                  {ch::BookEntry, "Yes"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
                  {ch::MinorHead, "Select"}, {ch::HiddenBsrCode, "0510032"}, {ch::HiddenDateOfDeposit, "15072013"},
                  {ch::HiddenTransferVoucherNo, "00013"}, {ch::HiddenTotalTaxDeposited, "0.00"}});

    // A deductee's record number is its row less 2, so row 3 is record 1 and row 6 is record 4.
    forms::Sheet& d = form.sprAnnexure24Q;
    SetRow(d, 3, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "E001"}, {dd::LastDeducteePan, "ABCPK1234L"}, {dd::DeducteePan, "ABCPK1234L"},
                  {dd::DeducteeName, "ANIL KUMAR"}, {dd::DateOfPayment, "30/04/2013"}, {dd::AmountPaid, "20000.00"},
                  {dd::TdsAmount, "500.00"}, {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "15.00"},
                  {dd::TotalTaxDeducted, "515.00"}, {dd::TotalTaxDeposited, "515.00"},
                  {dd::DateOfDeduction, "30/04/2013"}, {dd::HiddenDeducteePan, "ABCPK1234L"},
                  {dd::HiddenTotalTaxDeducted, "515.00"}, {dd::HiddenTotalTaxDeposited, "515.00"},
                  {dd::HiddenTds, "500.00"}, {dd::HiddenSurcharge, "0.00"}, {dd::HiddenEducationCess, "15.00"}});
    SetRow(d, 4, {{dd::ChallanSerialNo, "2"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "E003"}, {dd::LastDeducteePan, "AAAPZ9999Q"}, {dd::DeducteePan, "AAAPZ9999Q"},
                  {dd::DeducteeName, "ZAHEER"}, {dd::DateOfPayment, "30/06/2013"}, {dd::AmountPaid, "10000.00"},
                  {dd::TdsAmount, "0.00"}, {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "0.00"},
                  {dd::TotalTaxDeducted, "0.00"}, {dd::TotalTaxDeposited, "0.00"}, {dd::DateOfDeduction, "30/06/2013"},
                  {dd::ReasonCode, "A"}, {dd::HiddenDeducteePan, "AAAPZ9999Q"}, {dd::HiddenTotalTaxDeducted, "0.00"},
                  {dd::HiddenTotalTaxDeposited, "0.00"}});
    // Row 5's PAN as filed is "PANNOTAVBL" and its own PAN is "BBBPB2222B". A PAN update of this
    // row writes the new PAN.
    SetRow(d, 5, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "2"},
                  {dd::DeducteeRefNo, "E002"}, {dd::LastDeducteePan, "PANNOTAVBL"}, {dd::DeducteePan, "BBBPB2222B"},
                  {dd::DeducteeName, "SUNITA RAO"}, {dd::DateOfPayment, "31/05/2013"}, {dd::AmountPaid, "15000.00"},
                  {dd::TdsAmount, "500.00"}, {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "15.00"},
                  {dd::TotalTaxDeducted, "515.00"}, {dd::TotalTaxDeposited, "515.00"},
                  {dd::DateOfDeduction, "31/05/2013"}, {dd::HiddenDeducteePan, "PANNOTAVBL"},
                  {dd::HiddenTotalTaxDeducted, "515.00"}, {dd::HiddenTotalTaxDeposited, "515.00"},
                  {dd::HiddenTds, "500.00"}, {dd::HiddenSurcharge, "0.00"}, {dd::HiddenEducationCess, "15.00"}});

    // Row 3 is a full salary row and becomes the C4 line with its S16 and C6A lines. Row 4 holds
    // only what its C5 line needs: the PAN and a gross total income of 251000.00.
    forms::Sheet& s = form.sprSalary;
    SetRow(s, 3, {{sal::SalarySerialNo, "1"}, {sal::EmployeePan, "ABCPK1234L"}, {sal::EmployeeName, "ANIL KUMAR"},
                  {sal::EmployeeCategory, "Others"}, {sal::EmployedFrom, "01/04/2013"}, {sal::EmployedTo, "31/03/2014"},
                  {sal::SalaryCurrentEmployer, "300000.00"}, {sal::SalaryPreviousEmployers, "0.00"},
                  {sal::TotalSalary, "300000.00"}, {sal::Deduction16ii, "0.00"}, {sal::Deduction16iii, "2500.00"},
                  {sal::TotalDeduction16, "2500.00"}, {sal::SalaryIncome, "297500.00"}, {sal::OtherIncome, "0.00"},
                  {sal::GrossTotalIncome, "297500.00"}, {sal::Deduction80CCE, "50000.00"}, {sal::Deduction80CCF, "0.00"},
                  {sal::Deduction80CCG, "0.00"}, {sal::DeductionOtherChapterVIA, "0.00"},
                  {sal::TotalChapterVIA, "50000.00"}, {sal::TotalTaxableIncome, "247500.00"}, {sal::IncomeTax, "4750.00"},
                  {sal::SurchargeAmount, "0.00"}, {sal::CessAmount, "143.00"}, {sal::Relief89, "0.00"},
                  {sal::TaxPayableAfterRelief, "4893.00"}, {sal::TdsCurrentEmployer, "4893.00"},
                  {sal::TdsPreviousEmployers, "0.00"}, {sal::TotalTds, "4893.00"}, {sal::TaxShortfall, "0.00"},
                  {sal::HigherRateNoPan, "N"}});
    SetRow(s, 4, {{sal::SalarySerialNo, "2"}, {sal::EmployeePan, "AAAPZ9999Q"}, {sal::EmployeeName, "ZAHEER"},
                  {sal::EmployeeCategory, "Women"}, {sal::GrossTotalIncome, "251000.00"},
                  {sal::LastGrossTotalIncome, "251000.00"}});
  }

  // A new challan 3 with one new deductee row.
  void AddChallan(const char* name = "NEW EMPLOYEE") {
    // Challan 3 has no hidden columns, so nothing is filed for it. `name` lets a test put a caret
    // into the new deductee's name.
    SetRow(form.sprChallan, 5,
           {{ch::ChallanSerialNo, "3"}, {ch::ChallanUpdateMode, "Add"}, {ch::ChallanSectionCode, "192"},
            {ch::TdsAmount, "200.00"}, {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "6.00"},
            {ch::InterestAmount, "0.00"}, {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"},
            {ch::TotalTaxDeposited, "206.00"}, {ch::ChequeDdNo, "654321"}, {ch::BsrCode, "6390001"},
            {ch::DateOfDeposit, "20/08/2013"}, {ch::TransferVoucherNo, "00099"}, {ch::BookEntry, "No"},
            {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
    SetRow(form.sprAnnexure24Q, 6,
           {{dd::ChallanSerialNo, "3"}, {dd::DeducteeUpdateMode, "Add"}, {dd::SectionCode, "192"},
            {dd::DeducteeSerialNo, "1"}, {dd::DeducteeRefNo, "E010"}, {dd::DeducteePan, "CCCPC3333C"},
            {dd::DeducteeName, name}, {dd::DateOfPayment, "15/08/2013"}, {dd::AmountPaid, "10000.00"},
            {dd::TdsAmount, "200.00"}, {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "6.00"},
            {dd::TotalTaxDeducted, "206.00"}, {dd::TotalTaxDeposited, "206.00"}, {dd::DateOfDeduction, "15/08/2013"}});
  }

  bool Create() {
    // The line and batch counters are reset, so every call numbers lines and batches from 1, and a
    // second Create in the same test gives the same bytes.
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 0;
    // The number of messages shown so far is recorded, so Message(0) is the first message of this
    // call.
    shown = desktop.Messages().size();
    return basCreateFile::funCreateStatementFile(form, base);
  }
  // at() throws when the call showed fewer messages than `i + 1`.
  const forms::MessageRequest& Message(std::size_t i) { return desktop.Messages().at(shown + i); }
  // This puts an earlier file in place, so failing tests can check that it is left byte for byte.
  void Earlier() { std::ofstream(target, std::ios::binary) << "EARLIER FILE\r\n"; }
  std::size_t shown = 0;

  // The file is named after the test, so each test writes its own file. The destructor removes the
  // .txt file.
  std::string base = (std::filesystem::path(::testing::TempDir()) /
                      ("kep_correction24q_" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                         .string();
  std::string target = base + ".txt";
  ~Correction24Q() override { std::filesystem::remove(target); }
};

// C5: deductee row 5 (PAN Update) and salary row 2 (PAN Update); C2: challan 2
// updated; C3: row 3 deleted; C4: salary row 1 added; C9: challan 3 with its row.
TEST_F(Correction24Q, EveryBatchKindInItsOrder) {
  AddChallan();
  form.sprAnnexure24Q.SetText(5, dd::DeducteeUpdateMode, "PAN Update");
  form.sprAnnexure24Q.SetText(3, dd::DeducteeUpdateMode, "Delete");
  form.sprChallan.SetText(4, ch::ChallanUpdateMode, "Update");
  form.sprSalary.SetText(3, sal::SalaryUpdateMode, "Add");
  form.sprSalary.SetText(4, sal::SalaryUpdateMode, "PAN Update");
  ASSERT_TRUE(Create());
  // A run that succeeds shows no message.
  EXPECT_EQ(desktop.Messages().size(), shown);
  // Field 9 of the file header is the batch count, 5 here. In C3, the deletion of row 3 gives
  // challan 1 the negative amounts -515.00, -500.00 and -15.00. The C9 deductee line is written
  // with mode "O" even though its row says "Add".
  const std::string expected =
      "1^FH^SL1^C^07052015^1^D^DELA12345B^5^DovnKep3.8^^^^^^^^CONSREF1\r\n" +
      ReducedHeader(2, 1, "1", "C5", "", "", "1", "") +
      Line(41, {{1, "3"}, {2, "CD"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "N"}, {11, "00012"}, {15, "0510032"},
                {17, "07062013"}, {28, "1030.00"}, {37, "N"}}) +
      Line(39, {{1, "4"}, {2, "DD"}, {3, "1"}, {4, "1"}, {5, "2"}, {10, "BBBPB2222B"}, {18, "515.00"},
                {20, "515.00"}}) +
      Line(39, {{1, "5"}, {2, "SD"}, {3, "1"}, {4, "2"}, {7, "AAAPZ9999Q"}, {20, "251000.00"}}) +
      ReducedHeader(6, 2, "1", "C2", "0", "0.00", "", "") +
      Line(41, {{1, "7"}, {2, "CD"}, {3, "2"}, {4, "2"}, {6, "Y"}, {13, "00013"}, {14, "00013"}, {15, "0510032"},
                {16, "0510032"}, {17, "15072013"}, {18, "15072013"}, {22, "0.00"}, {23, "0.00"}, {24, "0.00"},
                {25, "0.00"}, {26, "0.00"}, {27, "0.00"}, {28, "0.00"}, {34, "0.00"}, {35, "0.00"}, {37, "Y"},
                {39, "0.00"}}) +
      ReducedHeader(8, 3, "1", "C3", "0", "1030.00", "", "") +
      Line(41, {{1, "9"}, {2, "CD"}, {3, "3"}, {4, "1"}, {5, "1"}, {6, "N"}, {7, "0"}, {11, "00012"}, {12, "00012"},
                {15, "0510032"}, {16, "0510032"}, {17, "07062013"}, {18, "07062013"}, {27, "1030.00"},
                {28, "1030.00"}, {29, "-515.00"}, {30, "-500.00"}, {31, "0.00"}, {32, "-15.00"}, {33, "-515.00"},
                {34, "0.00"}, {35, "0.00"}, {37, "N"}, {39, "0.00"}}) +
      Line(39, {{1, "10"}, {2, "DD"}, {3, "3"}, {4, "1"}, {5, "1"}, {6, "D"}, {9, "ABCPK1234L"}, {10, "ABCPK1234L"},
                {14, "500.00"}, {15, "0.00"}, {16, "15.00"}, {17, "515.00"}, {18, "515.00"}, {19, "515.00"},
                {20, "515.00"}}) +
      ReducedHeader(11, 4, "", "C4", "", "", "1", "297500.00") +
      "12^SD^4^1^A^^ABCPK1234L^^ANIL KUMAR^G^01042013^31032014^300000.00^^1^2500.00^297500.00^0.00^297500.00^^1^"
      "50000.00^247500.00^4750.00^0.00^143.00^0.00^4893.00^4893.00^0.00^^^^300000.00^0.00^4893.00^0.00^N^\r\n"
      "13^S16^4^1^1^16(iii)^2500.00^\r\n"
      "14^C6A^4^1^1^80CCE^50000.00^\r\n" +
      ReducedHeader(15, 5, "1", "C9", "", "206.00", "", "") +
      Line(41, {{1, "16"}, {2, "CD"}, {3, "5"}, {4, "3"}, {5, "1"}, {6, "N"}, {12, "00099"}, {16, "6390001"},
                {18, "20082013"}, {22, "200.00"}, {23, "0.00"}, {24, "6.00"}, {25, "0.00"}, {26, "0.00"},
                {27, "206.00"}, {29, "206.00"}, {30, "200.00"}, {31, "0.00"}, {32, "6.00"}, {33, "206.00"},
                {34, "0.00"}, {35, "0.00"}, {37, "N"}, {39, "0.00"}, {40, "200"}}) +
      Line(39, {{1, "17"}, {2, "DD"}, {3, "5"}, {4, "3"}, {5, "1"}, {6, "O"}, {7, "E010"}, {10, "CCCPC3333C"},
                {13, "NEW EMPLOYEE"}, {14, "200.00"}, {15, "0.00"}, {16, "6.00"}, {17, "206.00"}, {19, "206.00"},
                {22, "10000.00"}, {23, "15082013"}, {24, "15082013"}, {25, "20082013"}, {33, "192"}});
  EXPECT_EQ(ReadFile(target), expected);
  // No temporary ".out" file is left once the statement is written.
  EXPECT_FALSE(std::filesystem::exists(target + ".out"));
  // The rows the checks pass over as empty (one under the added challan
  // among them) change nothing.
  AddRowsTheChecksSkip();
  // The skipped rows must leave every byte as it was.
  ASSERT_TRUE(Create());
  EXPECT_EQ(ReadFile(target), expected);
}

// A deleted row under challan 1: the C3 batch of that challan alone. `serial`
// is what the deleted row's column 1 holds.
std::string DeleteUnderChallan1(const std::string& serial) {
  return "1^FH^SL1^C^07052015^1^D^DELA12345B^1^DovnKep3.8^^^^^^^^CONSREF1\r\n" +
         ReducedHeader(2, 1, "1", "C3", "0", "1030.00", "", "") +
         Line(41, {{1, "3"}, {2, "CD"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "N"}, {7, "0"}, {11, "00012"},
                   {12, "00012"}, {15, "0510032"}, {16, "0510032"}, {17, "07062013"}, {18, "07062013"},
                   {27, "1030.00"}, {28, "1030.00"}, {29, "-515.00"}, {30, "-500.00"}, {31, "0.00"},
                   {32, "-15.00"}, {33, "-515.00"}, {34, "0.00"}, {35, "0.00"}, {37, "N"}, {39, "0.00"}}) +
         Line(39, {{1, "4"}, {2, "DD"}, {3, "1"}, {4, serial}, {5, "1"}, {6, "D"}, {9, "ABCPK1234L"},
                   {10, "ABCPK1234L"}, {14, "500.00"}, {15, "0.00"}, {16, "15.00"}, {17, "515.00"},
                   {18, "515.00"}, {19, "515.00"}, {20, "515.00"}});
}

// Challan serials are one challan whatever their leading zeros or blanks: a
// deductee row under "01" or " 1" is challan 1's.
TEST_F(Correction24Q, SerialsMatchAsNumbers) {
  // Each of these serials reads as challan 1. The same fixture is reused across iterations, and
  // each Create overwrites the target.
  for (const char* serial : {"01", " 1", "001 "}) {
    SCOPED_TRACE(serial);
    // The deductee line's field 4 carries the serial as typed. The challan line's field 4 stays
    // "1".
    form.sprAnnexure24Q.SetText(3, dd::ChallanSerialNo, serial);
    form.sprAnnexure24Q.SetText(3, dd::DeducteeUpdateMode, "Delete");
    ASSERT_TRUE(Create());
    EXPECT_EQ(ReadFile(target), DeleteUnderChallan1(serial));
  }
}

// A serial held by two challan rows is written from its first row, the one
// whose deposit the batch header totals; the second row, written as "01",
// is the same challan.
TEST_F(Correction24Q, ASerialOfTwoChallanRowsIsItsFirstRow) {
  for (const char* serial : {"1", "01"}) {
    SCOPED_TRACE(serial);
    // The second row for serial 1 deposits 9000.00, yet the header still totals challan 1's first
    // row, 1030.00.
    SetRow(form.sprChallan, 5,
           {{ch::ChallanSerialNo, serial}, {ch::ChallanSectionCode, "192"}, {ch::TdsAmount, "9000.00"},
            {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
            {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "9000.00"},
            {ch::BsrCode, "6390001"}, {ch::DateOfDeposit, "20/08/2013"}, {ch::TransferVoucherNo, "00099"},
            {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
            {ch::HiddenBsrCode, "6390001"}, {ch::HiddenDateOfDeposit, "20082013"},
            {ch::HiddenTransferVoucherNo, "00099"}, {ch::HiddenTotalTaxDeposited, "9000.00"}});
    form.sprAnnexure24Q.SetText(3, dd::DeducteeUpdateMode, "Delete");
    ASSERT_TRUE(Create());
    // The deleted row keeps its own serial "1", so the expected text is the same in both
    // iterations.
    EXPECT_EQ(ReadFile(target), DeleteUnderChallan1("1"));
  }
}

// Only the deductor's particulars changed: the file header and one full C1
// batch header.
TEST_F(Correction24Q, DeductorParticularsAlone) {
  // Index 1 asks for the deductor's particulars. Nothing else is marked, so the file has one full
  // C1 header and a batch count of 1.
  form.cboUpdateDet.SetListIndex(1);
  ASSERT_TRUE(Create());
  EXPECT_EQ(ReadFile(target),
            "1^FH^SL1^C^07052015^1^D^DELA12345B^1^DovnKep3.8^^^^^^^^CONSREF1\r\n"
            "2^BH^1^^24Q^C1^^111111111111111^222222222222222^^^DELA00000A^DELA12345B^^AAACA1234A^201415^201314^Q4^"
            "ACME  TRADERS^HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
            "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^"
            "^^^^N^^^5^PAO1^DDO1^99^MIN OF X^TANREG1^PAOREG1^DDOREG1^"
            "022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^\r\n");
}

// Only a salary row's PAN: a C5 batch of no challan, its salary line alone.
TEST_F(Correction24Q, SalaryPanUpdateAlone) {
  form.sprSalary.SetText(4, sal::SalaryUpdateMode, "PAN Update");
  ASSERT_TRUE(Create());
  // No challan is involved, so field 4 of the C5 header is "0" and the salary line follows it
  // directly.
  EXPECT_EQ(ReadFile(target), "1^FH^SL1^C^07052015^1^D^DELA12345B^1^DovnKep3.8^^^^^^^^CONSREF1\r\n" +
                                  ReducedHeader(2, 1, "0", "C5", "", "", "1", "") +
                                  Line(39, {{1, "3"}, {2, "SD"}, {3, "1"}, {4, "2"}, {7, "AAAPZ9999Q"},
                                            {20, "251000.00"}}));
}

TEST_F(Correction24Q, NothingChangedWritesNoFile) {
  Earlier();
  desktop.ExpectAnyMessage();
  // With nothing marked, Create returns false with an Information message, and the earlier file
  // stays as it was.
  EXPECT_FALSE(Create());
  EXPECT_EQ(Message(0).text,
            "Please make the required changes in the regular file for creating correction statement.");
  EXPECT_EQ(Message(0).icon, forms::MsgIcon::Information);
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
}

// A matched challan whose deductees now deposit more than is left of it: no
// file; the earlier one stays, the temporary goes.
TEST_F(Correction24Q, DepositAboveThePendingAmountStopsTheFile) {
  Earlier();
  // Challan 1 is booked "M" with 100.00 pending. Row 5 now deposits 700.00, which is over that
  // amount, so the message names serial 1.
  form.sprChallan.SetText(3, ch::BookingStatus, "M");
  form.sprChallan.SetText(3, ch::PendingAmount, "100.00");
  form.sprAnnexure24Q.SetText(5, dd::DeducteeUpdateMode, "Update");
  form.sprAnnexure24Q.SetText(5, dd::DeducteePan, "PANNOTAVBL");
  form.sprAnnexure24Q.SetText(5, dd::TotalTaxDeposited, "700.00");
  form.sprSalary.SetText(3, sal::SalaryUpdateMode, "Add");
  desktop.ExpectAnyMessage();
  EXPECT_FALSE(Create());
  ASSERT_EQ(desktop.Messages().size(), shown + 1);
  EXPECT_EQ(Message(0).text,
            "Deductee deposit amount exceeds the Challan / transfer voucher amount for Challan Serial Number(s) : 1\n\n"
            "No statement file was written; the earlier file " +
                target + " is still there, as it was.");
  EXPECT_EQ(Message(0).icon, forms::MsgIcon::None);
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  EXPECT_FALSE(std::filesystem::exists(target + ".out"));
  // The list of exceeding challans is empty again once the message has been shown.
  EXPECT_TRUE(form.state.gstrExceedChallans.empty());
}

// A record writer that fails half-way (a caret in the added deductee's name):
// its trap's message, then the record kind's; the earlier file stays whole.
TEST_F(Correction24Q, FailedRecordLeavesTheEarlierFile) {
  Earlier();
  // The caret in the name makes the deductee record fail after earlier records have already been
  // written.
  AddChallan("NEW^EMPLOYEE");
  form.sprAnnexure24Q.SetText(3, dd::DeducteeUpdateMode, "Delete");
  desktop.ExpectAnyMessage();
  desktop.ExpectAnyMessage();
  EXPECT_FALSE(Create());
  ASSERT_EQ(desktop.Messages().size(), shown + 2);
  // rfind with position 0 checks only that the text starts with "MSG00000 : ".
  EXPECT_EQ(Message(0).text.rfind("MSG00000 : ", 0), 0u) << Message(0).text;
  EXPECT_EQ(Message(1).text, "Error in writing Deductee Detail");
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  EXPECT_FALSE(std::filesystem::exists(target + ".out"));
}

// A filed deductee cannot sit under a challan added in this correction, nor a
// changed row under no challan: each is refused, naming its record.
TEST_F(Correction24Q, RowsThatFitNoBatchAreRefused) {
  // Row 6, which is record 4, is under the added challan 3 and marked "Update", so the file is
  // refused.
  AddChallan();
  form.sprAnnexure24Q.SetText(6, dd::DeducteeUpdateMode, "Update");
  desktop.ExpectAnyMessage();
  EXPECT_FALSE(Create());
  EXPECT_EQ(Message(0).text,
            "Deductee record 4 is marked \"Update\", but its challan (Challan Serial No. 3) is added in this "
            "correction: a deductee of an added challan can only be added.");
  // This test wrote no earlier file, so a refused run leaves no file at all.
  EXPECT_FALSE(std::filesystem::exists(target));

  // Row 6 is set back to "Add". Row 3, which is record 1, is deleted under serial 7, which no
  // challan row holds.
  form.sprAnnexure24Q.SetText(6, dd::DeducteeUpdateMode, "Add");
  form.sprAnnexure24Q.SetText(3, dd::DeducteeUpdateMode, "Delete");
  form.sprAnnexure24Q.SetText(3, dd::ChallanSerialNo, "7");
  desktop.ExpectAnyMessage();
  EXPECT_FALSE(Create());
  EXPECT_NE(Message(0).text.find("Deductee record 1"), std::string::npos) << Message(0).text;
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace

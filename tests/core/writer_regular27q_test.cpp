// The regular Form 27Q statement file, written whole, per financial-year band
// that changes a layout: the non-resident fields (rate basis, nature of
// remittance, form 15CA, country) from 2013-14, a negative fee, empty amounts
// that the record tables read as 0. The expected files are written by hand
// from the record layouts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "writer/CreateFile.h"
#include "writer_window.h"
#include "ReadFile.h"

using namespace kep;
using kep::test::WriterWindow;
namespace ch = kep::col::challan;
namespace dd = kep::col::ann27q;

namespace {

using kep::test::ReadFile;

// Two challans (the first with a negative fee and an empty surcharge, the
// second a NIL challan by book entry with an empty fee), three deductee rows
// out of challan order, and a trailing empty challan row as the checks count
// it.
struct Statement27Q : WriterWindow {
  explicit Statement27Q(const std::string& year) : WriterWindow(year, "Q2", "27Q") {
    FillParticulars();
    forms::Sheet& c = form.sprChallan;
    SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "195"}, {ch::TdsAmount, "1000.00"},
                  {ch::SurchargeAmount, ""}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "-50.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "980.00"},
                  {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                  {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
    SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanSectionCode, "Select"}, {ch::TdsAmount, "0.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, ""}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "0.00"},
                  {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"}, {ch::TransferVoucherNo, "00013"},
                  {ch::BookEntry, "Yes"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
                  {ch::MinorHead, "Select"}});
    SetRow(c, 5, {{ch::ChallanSerialNo, "3"}});

    forms::Sheet& d = form.sprAnnexure27Q;
    SetRow(d, 3, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "195"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "NR0001"}, {dd::DeducteePan, "ABCPK1234L"}, {dd::DeducteeName, "JOHN SMITH"},
                  {dd::DateOfPayment, "30/04/2013"}, {dd::AmountPaid, "20000.00"}, {dd::TdsAmount, "500.00"},
                  {dd::SurchargeAmount, ""}, {dd::CessAmount, "15.00"}, {dd::TotalTaxDeducted, "515.00"},
                  {dd::TotalTaxDeposited, "515.00"}, {dd::DateOfDeduction, "30/04/2013"}, {dd::ReasonCode, " "},
                  {dd::DeducteeCode, "02"}, {dd::RateOfDeduction, "20.6000"}, {dd::BookEntryOrCash, "No"},
                  {dd::TdsRateBasis, "B"}, {dd::RemittanceNature, "DIRECTORS FEES "}, {dd::Form15CaAckNo, "ACK123"},
                  {dd::DeducteeCountry, "UNITED STATES OF AMERICA"}, {dd::GrossingUp, "No"}});
    SetRow(d, 4, {{dd::ChallanSerialNo, "2"}, {dd::SectionCode, "195"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "NR0003"}, {dd::DeducteePan, "PANNOTAVBL"}, {dd::DeducteeName, "ACME GMBH"},
                  {dd::DateOfPayment, "30/06/2013"}, {dd::AmountPaid, "10000.00"}, {dd::TdsAmount, "0.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "0.00"}, {dd::TotalTaxDeducted, "0.00"},
                  {dd::TotalTaxDeposited, "0.00"}, {dd::DateOfDeduction, "30/06/2013"}, {dd::ReasonCode, " B "},
                  {dd::AdjustmentRemark, "X"}, {dd::DeducteeCode, "01"}, {dd::RateOfDeduction, "0.0000"},
                  {dd::BookEntryOrCash, "Yes"}, {dd::Certificate197No, "CERT197X"}, {dd::TdsRateBasis, "A"},
                  {dd::RemittanceNature, "OTHER INCOME / OTHER (NOT IN THE NATURE OF INCOME)"},
                  {dd::DeducteeCountry, " GUAM "}});
    SetRow(d, 5, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "195"}, {dd::DeducteeSerialNo, "2"},
                  {dd::DeducteePan, "AAAPZ9999Q"}, {dd::DeducteeName, "ZAHEER"}, {dd::DateOfPayment, "31/05/2013"},
                  {dd::AmountPaid, "15000.00"}, {dd::TdsAmount, "300.00"}, {dd::SurchargeAmount, "0.00"},
                  {dd::CessAmount, "9.00"}, {dd::TotalTaxDeducted, "309.00"}, {dd::TotalTaxDeposited, "309.00"},
                  {dd::DateOfDeduction, "31/05/2013"}, {dd::DeducteeCode, "02"}, {dd::RateOfDeduction, "2.06"},
                  {dd::TdsRateBasis, "Select"}, {dd::RemittanceNature, "Select"}, {dd::DeducteeCountry, "Select"},
                  {dd::GrossingUp, "Yes"}});
  }

  // What the Create File command does before it calls the dispatcher.
  bool Create() {
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 0;
    shown = desktop.Messages().size();
    return basCreateFile::funCreateStatementFile(form, base);
  }
  std::size_t shown = 0;

  std::string base = (std::filesystem::path(::testing::TempDir()) /
                      ("kep_regular27q_" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                         .string();
  std::string target = base + ".txt";
  ~Statement27Q() { std::filesystem::remove(target); }
};

struct Band {
  const char* year;
  const char* golden;  // the expected file, in tests/data/golden/
};

// 2013-14: alternate contacts, TAN registration number, minor head and the
// non-resident fields; 2012-13: fee, section and cheque number, book entry of
// the deductees; 2011-12: no fee; 2009-10: no mobile number, no second
// remarks.
const Band kBands[] = {
    {"2009-2010", "regular-27q-2009-10.txt"},
    {"2011-2012", "regular-27q-2011-12.txt"},
    {"2012-2013", "regular-27q-2012-13.txt"},
    {"2013-2014", "regular-27q-2013-14.txt"},
};

// The same file again with the rows the checks pass over as empty added at
// the bottom of every grid.
TEST(RegularForm27Q, WholeFilePerYearBand) {
  for (const bool emptyRows : {false, true})
    for (const Band& band : kBands) {
      Statement27Q st(band.year);
      if (emptyRows) st.AddRowsTheChecksSkip();
      ASSERT_TRUE(st.Create()) << band.year << " " << emptyRows;
      EXPECT_EQ(ReadFile(st.target), test::GoldenFile(band.golden)) << band.year << " " << emptyRows;
      EXPECT_FALSE(std::filesystem::exists(st.target + ".out"));
      EXPECT_EQ(st.desktop.Messages().size(), st.shown);
    }
}

TEST(RegularForm27Q, NoDeducteeRowIsLeftOut) {
  Statement27Q st("2013-2014");
  WriterWindow::SetRow(st.form.sprAnnexure27Q, 6, {{dd::ChallanSerialNo, "3"}, {dd::DeducteeName, "X"}});
  st.desktop.ExpectMessage(
      "Deductee record 4 refers to Challan Serial No. 3, which is not among the challans of the statement. Please "
      "select the challan it belongs to.");
  EXPECT_FALSE(st.Create());
  EXPECT_FALSE(std::filesystem::exists(st.target));
}

// Amounts the record tables read strictly fail the write, naming the cell;
// the file is not left half written.
TEST(RegularForm27Q, AStrictAmountLeftEmptyFailsItsRecord) {
  Statement27Q st("2013-2014");
  st.form.sprAnnexure27Q.SetText(5, dd::TotalTaxDeposited, "");
  st.desktop.ExpectMessage(
      "MSG00000 : 13 : Type mismatch: the deductee grid, record 3, column 23 holds \"\", which is not an amount");
  st.desktop.ExpectMessage("Error in writing Challan Detail");
  EXPECT_FALSE(st.Create());
  EXPECT_FALSE(std::filesystem::exists(st.target));
  EXPECT_FALSE(std::filesystem::exists(st.target + ".out"));
}

}  // namespace

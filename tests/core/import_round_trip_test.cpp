// A statement written by our writer, given the file header a consolidated
// file carries, imports back with every value in the cell it came from,
// wherever the import and the writer map a field the same way. The fields
// where they deliberately differ are listed, each with its reason.
//
// Writers in place when this test was written: Form 24Q (regular). The Form
// 26Q, 27Q and 27EQ writers were not yet available.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "forms/Text.h"
#include "import_window.h"
#include "writer/CreateFile.h"
#include "writer_window.h"

namespace {

using namespace kep::test;
namespace ch = kep::col::challan;
namespace dd = kep::col::ann24q;
namespace sal = kep::col::salary;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The statement: two challans, three deductees, two employees with their
// section amounts, 2013-14 Q4.
struct Source : WriterWindow {
  Source() {
    FillParticulars();
    forms::Sheet& c = form.sprChallan;
    SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "192"}, {ch::TdsAmount, "1000.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "1030.00"},
                  {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                  {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
    SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanSectionCode, "192"}, {ch::TdsAmount, "0.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "0.00"},
                  {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"}, {ch::TransferVoucherNo, "00013"},
                  {ch::BookEntry, "Yes"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
                  {ch::MinorHead, "200"}});
    forms::Sheet& d = form.sprAnnexure24Q;
    SetRow(d, 3, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "E001"}, {dd::DeducteePan, "ABCPK1234L"}, {dd::DeducteeName, "ANIL KUMAR"},
                  {dd::DateOfPayment, "30/04/2013"}, {dd::AmountPaid, "20000.00"}, {dd::TdsAmount, "500.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "15.00"}, {dd::TotalTaxDeducted, "515.00"},
                  {dd::TotalTaxDeposited, "515.00"}, {dd::DateOfDeduction, "30/04/2013"}, {dd::ReasonCode, "A"}});
    SetRow(d, 4, {{dd::ChallanSerialNo, "2"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "E003"}, {dd::DeducteePan, "AAAPZ9999Q"}, {dd::DeducteeName, "ZAHEER"},
                  {dd::DateOfPayment, "30/06/2013"}, {dd::AmountPaid, "10000.00"}, {dd::TdsAmount, "0.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "0.00"}, {dd::TotalTaxDeducted, "0.00"},
                  {dd::TotalTaxDeposited, "0.00"}, {dd::DateOfDeduction, "30/06/2013"}, {dd::ReasonCode, "C"},
                  {dd::Certificate197No, "CERT197X"}});
    forms::Sheet& s = form.sprSalary;
    SetRow(s, 3, {{sal::SalarySerialNo, "1"}, {sal::EmployeePan, "ABCPK1234L"}, {sal::EmployeeName, "ANIL KUMAR"},
                  {sal::EmployeeCategory, "Others"}, {sal::EmployedFrom, "01/04/2013"}, {sal::EmployedTo, "31/03/2014"},
                  {sal::SalaryCurrentEmployer, "300000.00"}, {sal::SalaryPreviousEmployers, "0.00"},
                  {sal::TotalSalary, "300000.00"}, {sal::Deduction16ii, "0.00"}, {sal::Deduction16iii, "2500.00"},
                  {sal::OtherIncome, "0.00"}, {sal::Deduction80CCE, "50000.00"}, {sal::Deduction80CCF, "0.00"},
                  {sal::Deduction80CCG, "0.00"}, {sal::DeductionOtherChapterVIA, "0.00"}, {sal::IncomeTax, "4750.00"},
                  {sal::SurchargeAmount, "0.00"}, {sal::CessAmount, "143.00"}, {sal::Relief89, "0.00"},
                  {sal::TdsCurrentEmployer, "4893.00"}, {sal::TdsPreviousEmployers, "0.00"},
                  {sal::TotalTds, "4893.00"}, {sal::HigherRateNoPan, "N"}});
    SetRow(s, 4, {{sal::SalarySerialNo, "2"}, {sal::EmployeePan, "AAAPZ9999Q"}, {sal::EmployeeName, "ZAHEER"},
                  {sal::EmployeeCategory, "Women"}, {sal::EmployedFrom, "01/04/2013"}, {sal::EmployedTo, "31/03/2014"},
                  {sal::SalaryCurrentEmployer, "200000.00"}, {sal::SalaryPreviousEmployers, "50000.00"},
                  {sal::TotalSalary, "250000.00"}, {sal::Deduction16ii, "0.00"}, {sal::Deduction16iii, "0.00"},
                  {sal::OtherIncome, "1000.00"}, {sal::Deduction80CCE, "0.00"}, {sal::Deduction80CCF, "0.00"},
                  {sal::Deduction80CCG, "5000.00"}, {sal::DeductionOtherChapterVIA, "1000.00"},
                  {sal::IncomeTax, "4500.00"}, {sal::SurchargeAmount, "0.00"}, {sal::CessAmount, "135.00"},
                  {sal::Relief89, "0.00"}, {sal::TdsCurrentEmployer, "4000.00"}, {sal::TdsPreviousEmployers, "635.00"},
                  {sal::TotalTds, "4635.00"}, {sal::HigherRateNoPan, "Select"}});
  }
};

// Where the writer and the import deliberately differ: the import reads a
// consolidated file, whose records carry the network's own fields where an
// upload file has others, and it keeps hidden copies the writer never
// fills. Columns of the imported row that are not compared, with why.
const std::map<std::pair<std::string, int>, const char*> kDiffers = {
    {{"sprChallan", ch::ChallanSectionCode}, "the writer leaves the challan's section out from 2013-14"},
    {{"sprChallan", ch::FeeAmount}, "field 40 of a consolidated challan line; the upload line has the fee one field earlier"},
    {{"sprChallan", ch::TotalTaxDeposited}, "the grid's sum, which includes the fee"},
    {{"sprChallan", ch::ChequeDdNo}, "read from field 36; the writer puts the cheque number only before 2013-14"},
    {{"sprChallan", ch::LastTotalTaxDeposited}, "a copy the import keeps of field 27"},
    {{"sprChallan", ch::LastBsrCode}, "a copy the import keeps of field 16"},
    {{"sprChallan", ch::LastDateOfDeposit}, "a copy the import keeps of field 18"},
    {{"sprChallan", ch::LastTransferVoucherNo}, "a copy the import keeps of field 12 or 14"},
    {{"sprChallan", ch::HiddenTotalTaxDeposited}, "a copy the import keeps"},
    {{"sprChallan", ch::HiddenBsrCode}, "a copy the import keeps"},
    {{"sprChallan", ch::HiddenDateOfDeposit}, "a copy the import keeps (ddmmyyyy)"},
    {{"sprChallan", ch::HiddenTransferVoucherNo}, "a copy the import keeps"},
    {{"sprChallan", ch::DeducteeDepositTotal}, "the writer's deductee totals, which the grid does not hold"},
    {{"sprChallan", ch::DeducteeTdsTotal}, "the writer's deductee totals"},
    {{"sprChallan", ch::DeducteeSurchargeTotal}, "the writer's deductee totals"},
    {{"sprChallan", ch::DeducteeCessTotal}, "the writer's deductee totals"},
    {{"sprChallan", ch::NextDeducteeSerialNo}, "field 8 of a consolidated file (next serial); the upload file leaves it empty"},
    {{"sprChallan", ch::BookingStatus}, "field 9 of a consolidated file (booking status); the upload file leaves it empty"},
    {{"sprChallan", ch::PendingAmount}, "field 38, the network's pending amount"},
    {{"sprChallan", ch::MinorHead}, "the import takes the last field, which the upload file leaves empty"},
    {{"sprAnnexure24Q", 0}, "the row header the import numbers"},
    {{"sprAnnexure24Q", dd::LastDeducteePan}, "a copy the import keeps of field 10"},
    {{"sprAnnexure24Q", dd::LastTotalTaxDeducted}, "a copy the import keeps of field 17"},
    {{"sprAnnexure24Q", dd::LastTotalTaxDeposited}, "a copy the import keeps of field 19"},
    {{"sprAnnexure24Q", dd::TdsToAllocate}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::InterestToAllocate}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::OthersToAllocate}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::AllocationTotal}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::BsrCode}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::DateOfDeposit}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::TransferVoucherNo}, "filled from the challan by the import"},
    {{"sprAnnexure24Q", dd::HiddenDeducteePan}, "a copy the import keeps"},
    {{"sprAnnexure24Q", dd::HiddenTotalTaxDeducted}, "a copy the import keeps"},
    {{"sprAnnexure24Q", dd::HiddenTotalTaxDeposited}, "a copy the import keeps"},
    {{"sprAnnexure24Q", dd::HiddenTds}, "a copy the import keeps"},
    {{"sprAnnexure24Q", dd::HiddenSurcharge}, "a copy the import keeps"},
    {{"sprAnnexure24Q", dd::HiddenEducationCess}, "a copy the import keeps"},
    {{"sprAnnexure24Q", dd::DeducteeCode}, "field 8, which the 24Q upload record leaves empty"},
    {{"sprAnnexure24Q", dd::PurchaseAmountPaid}, "a copy the import keeps of field 22"},
    {{"sprAnnexure24Q", dd::PanCounter}, "field 32 (the network's PAN counter); empty gives 0"},
    {{"sprAnnexure24Q", dd::Certificate197No}, "the import takes the last field, the writer field 34 onward"},
    {{"sprAnnexure24Q", dd::SectionCode}, "field 34, where the upload file carries the section"},
    {{"sprSalary", sal::SalaryCurrentEmployer}, "fields 35 to 38 of a consolidated salary line; the upload line has them one field earlier"},
    {{"sprSalary", sal::SalaryPreviousEmployers}, "as column 8"},
    {{"sprSalary", sal::TdsCurrentEmployer}, "as column 8"},
    {{"sprSalary", sal::TdsPreviousEmployers}, "as column 8"},
    {{"sprSalary", sal::TotalDeduction16}, "a sum the grid keeps"},
    {{"sprSalary", sal::SalaryIncome}, "a sum the grid keeps"},
    {{"sprSalary", sal::GrossTotalIncome}, "a sum the grid keeps"},
    {{"sprSalary", sal::TotalChapterVIA}, "a sum the grid keeps"},
    {{"sprSalary", sal::TotalTaxableIncome}, "a sum the grid keeps"},
    {{"sprSalary", sal::TaxPayableAfterRelief}, "a sum the grid keeps"},
    {{"sprSalary", sal::TaxShortfall}, "a sum the grid keeps"},
    {{"sprSalary", sal::LastGrossTotalIncome}, "a copy the import keeps of field 19"},
    {{"sprSalary", sal::PanCounter}, "field 32 (the network's PAN counter); empty gives 0"},
    {{"sprSalary", sal::HigherRateNoPan}, "the import takes the last field"},
};

TEST(ImportRoundTrip, AWrittenForm24QStatementImportsBackIntoItsCells) {
  Source src;
  src.form.state.gdblLineNo = 0;
  src.form.state.gdblBatchNo = 0;
  const std::string base = (std::filesystem::path(::testing::TempDir()) / "kep_import_round_trip").string();
  ASSERT_TRUE(kep::basCreateFile::funCreateStatementFile(src.form, base));
  std::string text = ReadFile(base + ".txt");
  std::filesystem::remove(base + ".txt");
  // The consolidated file header in place of the upload file's.
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  Record fh = FileHeader();
  fh[1] = "1";
  fh[10] = std::to_string(lines);
  std::string header;
  for (std::size_t f = 0; f < fh.fields.size(); ++f) header += (f ? "^" : "") + fh.fields[f];
  text = header + "\r\n" + text.substr(text.find('\n') + 1);

  ImportWindow w("24Q");
  w.ImportOk(text);

  // The particulars.
  for (const char* name : {"txtTaxDedAccNo", "txtPAN", "txtName", "txtBranch", "txtFlat", "txtPremises", "txtRoad",
                           "txtArea", "txtTown", "txtPin", "txtEmail", "txtSTD", "txtPhone", "txtNameRes",
                           "txtDedTypeRes", "txtFlatRes", "txtPremisesRes", "txtRoadRes", "txtAreaRes", "txtTownRes",
                           "txtPinRes", "txtEmailRes", "txtSTDRes", "txtPhoneRes", "txtPAOCode", "txtDDOCode",
                           "txtTANReg", "txtPAOReg", "txtDDOReg", "txtMinOther", "txtAssessYr"}) {
    auto* from = dynamic_cast<forms::TextBox*>(src.form.FindControl(name));
    auto* to = dynamic_cast<forms::TextBox*>(w.form.FindControl(name));
    ASSERT_TRUE(from && to) << name;
    EXPECT_EQ(forms::Trim(to->Text()), forms::Trim(from->Text())) << name;
  }
  for (const char* name : {"cboFinYr", "cboQuarter", "cboState", "cboStateRes", "cbochange", "cboChangeResDedTax",
                           "cboDedType", "cboStateName", "cboMinistryName"}) {
    auto* from = dynamic_cast<forms::ComboBox*>(src.form.FindControl(name));
    auto* to = dynamic_cast<forms::ComboBox*>(w.form.FindControl(name));
    ASSERT_TRUE(from && to) << name;
    EXPECT_EQ(forms::ToLowerAscii(to->Text()), forms::ToLowerAscii(from->Text())) << name;
  }

  // The grids, cell by cell.
  for (const char* gridName : {"sprChallan", "sprAnnexure24Q", "sprSalary"}) {
    auto* from = dynamic_cast<forms::Sheet*>(src.form.FindControl(gridName));
    auto* to = dynamic_cast<forms::Sheet*>(w.form.FindControl(gridName));
    ASSERT_EQ(to->DataRowCount(), from->DataRowCount()) << gridName;
    for (int r = forms::Sheet::kFirstDataRow; r <= from->MaxRows(); ++r)
      for (int c = 0; c <= from->MaxCols(); ++c) {
        if (kDiffers.count({gridName, c})) continue;
        EXPECT_EQ(to->Text(r, c), from->Text(r, c)) << gridName << " row " << r << " column " << c;
      }
  }
}

}  // namespace

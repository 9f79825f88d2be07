// A correction written by our writer, imported onto the statement it was
// prepared from, puts each changed value into its cell. For each form a
// statement is imported, changed as a user changes it (particulars, a
// challan, a PAN, a deleted and an updated deductee, an added challan with its
// deductee; for Form 24Q a salary PAN and a deleted salary), written as a
// correction file, and imported onto a fresh import of the same statement. The fields that the writer and the import map
// differently are listed in one table, each with the cell it leaves; the
// challan columns a correction's challan line writes, and the columns an
// added deductee or salary line leaves alone, are those the records' tables
// (writer/ChallanTable.h, writer/DeducteeTable.h, writer/SalaryTable.h) say.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ReadFile.h"
#include "correction_window.h"
#include "model/Columns.h"
#include "writer/ChallanTable.h"
#include "writer/CreateFile.h"
#include "writer/DeducteeTable.h"
#include "writer/SalaryTable.h"
#include "writer_26q_window.h"

namespace {

using namespace kep::test;
namespace cc = kep::col::challan;
namespace dc = kep::col::deductee;
namespace sc = kep::col::salary;

constexpr int kRow = forms::Sheet::kFirstDataRow;
constexpr int kChallan2 = kRow + 1;     // challan 2, updated
constexpr int kPanRow = kRow;           // deductee (1,1), PAN corrected
constexpr int kDeletedRow = kRow + 1;   // deductee (1,2), deleted
constexpr int kSalaryPanRow = kRow;     // salary 1, PAN corrected
constexpr int kSalaryDeleted = kRow + 1;  // salary 2, deleted

int HiddenPanOf(const std::string& formNo) {
  if (formNo == "24Q") return kep::col::ann24q::HiddenDeducteePan;
  if (formNo == "26Q") return kep::col::ann26q::HiddenDeducteePan;
  if (formNo == "27Q") return kep::col::ann27q::HiddenDeducteePan;
  return kep::col::ann27eq::HiddenDeducteePan;
}

// The changes a user makes to the imported statement.
void Change(CorrectionWindow& w) {
  kep::frmKep& f = w.form;
  f.cboUpdateDet.SetListIndex(1);  // "Other Deductor Details"
  f.txtName.SetText("Corrected Name");
  forms::Sheet& c = f.sprChallan;
  const std::vector<std::pair<int, std::string>> challan = {
      {cc::ChallanUpdateMode, "Update"}, {cc::TdsAmount, "1200.00"},       {cc::TotalTaxDeposited, "1247.00"},
      {cc::ChequeDdNo, "654321"},        {cc::BsrCode, "6390001"},         {cc::DateOfDeposit, "20/06/2013"},
      {cc::InterestToAllocate, "7.00"},  {cc::OthersToAllocate, "3.00"}};
  for (const auto& [col, text] : challan) c.SetText(kChallan2, col, text);
  forms::Sheet& d = w.Annexure();
  d.SetText(kPanRow, dc::DeducteeUpdateMode, "PAN Update");
  d.SetText(kPanRow, dc::DeducteePan, "NEWPN1234N");
  d.SetText(kDeletedRow, dc::DeducteeUpdateMode, "Delete");
  if (w.FormNo() == "24Q") {
    f.sprSalary.SetText(kSalaryPanRow, sc::SalaryUpdateMode, "PAN Update");
    f.sprSalary.SetText(kSalaryPanRow, sc::EmployeePan, "SALPN1234S");
    f.sprSalary.SetText(kSalaryDeleted, sc::SalaryUpdateMode, "Delete");
  }
}

// The upload file's header names the program in field 10, where the import
// reads the line count of a consolidated file: the count goes there.
std::string AsImported(const std::string& written) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < written.size();) {
    const std::size_t end = written.find("\r\n", start);
    lines.push_back(written.substr(start, end - start));
    start = end + 2;
  }
  std::string& header = lines.front();
  std::size_t at = 0;
  for (int caret = 0; caret < 9; ++caret) at = header.find('^', at) + 1;
  header.replace(at, header.find('^', at) - at, std::to_string(lines.size()));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Where a field goes one way and comes back another: the cell that the
// import leaves, against the one the user changed.
struct Difference {
  const char* field;
  int col;
  std::string imported;  // the imported cell's text
  const char* why;
};

std::vector<Difference> ChallanDifferences(const std::string& formNo) {
  std::vector<Difference> table = {
      {"CD 11 / 13", cc::LastTransferVoucherNo, "",
       "the writer gives the last bank challan number in field 11, which the import does not read; the import's "
       "last voucher column takes field 13, empty for a bank challan"},
      {"CD 29", cc::DeducteeDepositTotal, "", "a C2 challan record carries no deductee totals"},
      {"CD 30", cc::DeducteeCessTotal, "", "the same"},
      {"CD 31", cc::DeducteeSurchargeTotal, "", "the same"},
      {"CD 32", cc::DeducteeTdsTotal, "", "the same"},
      {"CD 16", cc::HiddenBsrCode, "6390001",
       "the hidden copies hold the values as filed; the import puts the corrected ones there"},
      {"CD 18", cc::HiddenDateOfDeposit, "20062013", "the same"},
      {"CD 27", cc::HiddenTotalTaxDeposited, "1247.00", "the same"},
  };
  if (formNo == "24Q")
    table.push_back({"CD 21", cc::ChallanSectionCode, "", "a Form 24Q challan record carries no section code"});
  return table;
}

// The same for an added challan (C9).
std::vector<Difference> AddedChallanDifferences() {
  return {
      {"CD 21", cc::ChallanSectionCode, "", "the writer leaves the section out of an added challan's record"},
      {"CD 36", cc::ChequeDdNo, "", "the writer leaves the cheque number out of an added challan's record"},
  };
}

// Three more go one way and come back another, checked where they are: the
// corrected PAN goes into the hidden copy of the PAN as filed (DD 10 in C5);
// a deleted deductee (DD 6 "D" in C3) and a deleted salary (SD 5 "D" in C4)
// come back as the one-Tab mode list, not as the "Delete" the user chose.

using kep::writer::RecordField;

// Whether a correction's added line gives the column, as its record's table
// says; a column the table does not hold is given.
bool Given(std::span<const RecordField> table, int col) {
  bool held = false;
  for (const RecordField& r : table) {
    if (r.column != col) continue;
    if (r.update != kep::writer::Update::None) return true;
    held = true;
  }
  return !held;
}

std::span<const RecordField> DeducteeTableOf(const std::string& formNo) {
  if (formNo == "24Q") return kep::writer::DeducteeTable24Q();
  if (formNo == "26Q") return kep::writer::DeducteeTable26Q();
  if (formNo == "27Q") return kep::writer::DeducteeTable27Q();
  return kep::writer::DeducteeTable27EQ();
}

// The challan columns a correction batch's challan line writes, as the
// challan record's table says (writer/ChallanTable.h).
std::vector<int> ChallanColumnsUpdated() {
  std::vector<int> cols;
  for (const kep::writer::ChallanField& r : kep::writer::ChallanTable())
    if (r.update != kep::writer::Update::None && std::find(cols.begin(), cols.end(), r.column) == cols.end()) cols.push_back(r.column);
  return cols;
}

TEST(CorrectionRoundTrip, EachChangedValueComesBackIntoItsCell) {
  for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    CorrectionWindow changed(formNo);
    Change(changed);
    const std::string out = (std::filesystem::temp_directory_path() / ("kep_roundtrip_" + formNo)).string();
    ASSERT_TRUE(kep::basCreateFile::funCreateStatementFile(changed.form, out));
    const std::string written = ReadFile(out + ".txt");
    std::filesystem::remove(out + ".txt");

    CorrectionWindow w(formNo);
    w.CorrectionOk(AsImported(written));
    EXPECT_EQ(w.form.txtName.Text(), "Corrected Name");

    const forms::Sheet& before = changed.form.sprChallan;
    const forms::Sheet& after = w.form.sprChallan;
    const std::vector<Difference> differences = ChallanDifferences(formNo);
    for (const int col : ChallanColumnsUpdated()) {
      const auto differs = std::find_if(differences.begin(), differences.end(),
                                        [col](const Difference& d) { return d.col == col; });
      if (differs != differences.end())
        EXPECT_EQ(after.Text(kChallan2, col), differs->imported) << differs->field << ": " << differs->why;
      else
        EXPECT_EQ(after.Text(kChallan2, col), before.Text(kChallan2, col)) << "challan column " << col;
    }
    EXPECT_EQ(after.Text(kRow, cc::TdsAmount), before.Text(kRow, cc::TdsAmount));

    const forms::Sheet& deductees = w.Annexure();
    EXPECT_EQ(deductees.Text(kPanRow, dc::DeducteePan), "NEWPN1234N");
    // DD 10 (C5): the hidden copy holds the PAN as filed; the import puts
    // the corrected one there.
    EXPECT_EQ(deductees.Text(kPanRow, HiddenPanOf(formNo)), "NEWPN1234N");
    // DD 6 "D" (C3): the import marks the row by its mode list, one Tab,
    // where the user chose "Delete".
    EXPECT_EQ(deductees.ComboList(kDeletedRow, dc::DeducteeUpdateMode), "\t");
    EXPECT_EQ(deductees.DataRowCount(), 3);
    if (formNo == "24Q") {
      EXPECT_EQ(w.form.sprSalary.Text(kSalaryPanRow, sc::EmployeePan), "SALPN1234S");
      // SD 5 "D" (C4): marked by the one-Tab mode list, as a deductee.
      EXPECT_EQ(w.form.sprSalary.ComboList(kSalaryDeleted, sc::SalaryUpdateMode), "\t");
    }
  }
}

TEST(CorrectionRoundTrip, ParticularsAloneComeBackThroughTheirOwnBatch) {
  for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    CorrectionWindow changed(formNo);
    changed.form.cboUpdateDet.SetListIndex(1);
    changed.form.txtName.SetText("Corrected Name");
    changed.form.txtPhoneRes.SetText("7654321");
    const std::string out = (std::filesystem::temp_directory_path() / ("kep_roundtrip_c1_" + formNo)).string();
    ASSERT_TRUE(kep::basCreateFile::funCreateStatementFile(changed.form, out));
    const std::string written = ReadFile(out + ".txt");
    std::filesystem::remove(out + ".txt");
    ASSERT_NE(written.find("^C1^"), std::string::npos);

    CorrectionWindow w(formNo);
    w.CorrectionOk(AsImported(written));
    EXPECT_EQ(w.form.txtName.Text(), "Corrected Name");
    EXPECT_EQ(w.form.txtPhoneRes.Text(), "7654321");
  }
}

// An updated deductee, and an added challan with its added deductee.
TEST(CorrectionRoundTrip, UpdatedAndAddedRowsComeBack) {
  for (const std::string formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    CorrectionWindow changed(formNo);
    forms::Sheet& d = changed.Annexure();
    const int updated = kRow + 2;  // deductee (2,1)
    d.SetText(updated, dc::DeducteeUpdateMode, "Update");
    d.SetText(updated, dc::DeducteeName, "Renamed Payee");
    d.SetText(updated, dc::AmountPaid, "6000.00");
    forms::Sheet& c = changed.form.sprChallan;
    const int added = c.MaxRows() + 1;
    c.SetMaxRows(added);
    const std::vector<std::pair<int, std::string>> challan = {
        {cc::ChallanSerialNo, "3"},       {cc::ChallanUpdateMode, "Add"},   {cc::ChallanSectionCode, "94C"},
        {cc::TdsAmount, "200.00"},        {cc::SurchargeAmount, "0.00"},   {cc::CessAmount, "6.00"},
        {cc::InterestAmount, "0.00"},     {cc::OtherAmount, "0.00"},       {cc::TotalTaxDeposited, "206.00"},
        {cc::ChequeDdNo, "654321"},       {cc::BsrCode, "6390001"},        {cc::DateOfDeposit, "20/08/2013"},
        {cc::TransferVoucherNo, "00099"}, {cc::BookEntry, "No"},           {cc::InterestToAllocate, "0.00"},
        {cc::OthersToAllocate, "0.00"},   {cc::MinorHead, "200"}};
    for (const auto& [col, text] : challan) c.SetText(added, col, text);
    const int addedDeductee = d.MaxRows() + 1;
    d.SetMaxRows(addedDeductee);
    const std::vector<std::pair<int, std::string>> deductee = {
        {dc::ChallanSerialNo, "3"},          {dc::DeducteeUpdateMode, "Add"},   {dc::DeducteeSerialNo, "1"},
        {dc::DeducteePan, "CCCPC3333C"},     {dc::DeducteeName, "New Party"},   {dc::DateOfPayment, "15/08/2013"},
        {dc::AmountPaid, "10000.00"},        {dc::TdsAmount, "200.00"},         {dc::SurchargeAmount, "0.00"},
        {dc::CessAmount, "6.00"},            {dc::TotalTaxDeducted, "206.00"},  {dc::TotalTaxDeposited, "206.00"},
        {dc::DateOfDeduction, "15/08/2013"}, {dc::SectionCode, "94C"}};
    for (const auto& [col, text] : deductee) d.SetText(addedDeductee, col, text);

    const std::string out = (std::filesystem::temp_directory_path() / ("kep_roundtrip_rows_" + formNo)).string();
    ASSERT_TRUE(kep::basCreateFile::funCreateStatementFile(changed.form, out));
    const std::string written = ReadFile(out + ".txt");
    std::filesystem::remove(out + ".txt");

    CorrectionWindow w(formNo);
    w.CorrectionOk(AsImported(written));
    const forms::Sheet& after = w.Annexure();
    ASSERT_EQ(after.MaxRows(), addedDeductee);
    for (const int col : {dc::ChallanSerialNo, dc::DeducteeSerialNo, dc::DeducteeName, dc::AmountPaid, dc::TdsAmount})
      EXPECT_EQ(after.Text(updated, col), d.Text(updated, col)) << "updated row, column " << col;
    auto expected = [](int col, const std::string& typed) {
      for (const Difference& d : AddedChallanDifferences())
        if (d.col == col) return d.imported;
      return typed;
    };
    // A column the updaters leave stays empty (in 2013-14 the challan fill
    // leaves the section too).
    for (const auto& [col, text] : deductee) {
      if (col == dc::DeducteeUpdateMode) continue;
      EXPECT_EQ(after.Text(addedDeductee, col), Given(DeducteeTableOf(formNo), col) ? text : "")
          << "added row, column " << col;
    }
    const forms::Sheet& challans = w.form.sprChallan;
    ASSERT_EQ(challans.MaxRows(), added);
    const std::vector<int> read = ChallanColumnsUpdated();
    for (const auto& [col, text] : challan) {
      // The mode is offered, not chosen; a column the updaters do not read
      // (the minor head) stays empty.
      if (col == cc::ChallanUpdateMode) continue;
      if (std::find(read.begin(), read.end(), col) == read.end()) {
        EXPECT_EQ(challans.Text(added, col), "") << "added challan, column " << col;
        continue;
      }
      EXPECT_EQ(challans.Text(added, col), expected(col, text)) << "added challan, column " << col;
    }
  }
}

// A salary row added in Form 24Q comes back with its section amounts.
TEST(CorrectionRoundTrip, AnAddedSalaryComesBack) {
  CorrectionWindow changed("24Q");
  forms::Sheet& s = changed.form.sprSalary;
  const int added = s.MaxRows() + 1;
  s.SetMaxRows(added);
  const std::vector<std::pair<int, std::string>> salary = {
      {sc::SalarySerialNo, "3"},          {sc::SalaryUpdateMode, "Add"},
      {sc::EmployeePan, "EMPPN5678E"},     {sc::EmployeeName, "New Employee"},
      {sc::EmployeeCategory, "Women"},     {sc::EmployedFrom, "01/04/2013"},
      {sc::EmployedTo, "31/03/2014"},      {sc::SalaryCurrentEmployer, "400000.00"},
      {sc::SalaryPreviousEmployers, "0.00"}, {sc::TotalSalary, "400000.00"},
      {sc::Deduction16ii, "0.00"},         {sc::Deduction16iii, "2500.00"},
      {sc::TotalDeduction16, "2500.00"},   {sc::SalaryIncome, "397500.00"},
      {sc::OtherIncome, "0.00"},           {sc::GrossTotalIncome, "397500.00"},
      {sc::Deduction80CCE, "100000.00"},   {sc::Deduction80CCF, "0.00"},
      {sc::Deduction80CCG, "0.00"},        {sc::DeductionOtherChapterVIA, "5000.00"},
      {sc::TotalChapterVIA, "105000.00"},  {sc::TotalTaxableIncome, "292500.00"},
      {sc::IncomeTax, "7250.00"},          {sc::SurchargeAmount, "0.00"},
      {sc::CessAmount, "218.00"},          {sc::Relief89, "0.00"},
      {sc::TaxPayableAfterRelief, "7468.00"}, {sc::TdsCurrentEmployer, "7468.00"},
      {sc::TdsPreviousEmployers, "0.00"},  {sc::TotalTds, "7468.00"},
      {sc::TaxShortfall, "0.00"},          {sc::HigherRateNoPan, "No"}};
  for (const auto& [col, text] : salary) s.SetText(added, col, text);
  const std::string out = (std::filesystem::temp_directory_path() / "kep_roundtrip_salary").string();
  ASSERT_TRUE(kep::basCreateFile::funCreateStatementFile(changed.form, out));
  const std::string written = ReadFile(out + ".txt");
  std::filesystem::remove(out + ".txt");

  CorrectionWindow w("24Q");
  w.CorrectionOk(AsImported(written));
  const forms::Sheet& after = w.form.sprSalary;
  ASSERT_EQ(after.MaxRows(), added);
  // The columns the salary-detail updater leaves (the taxable amounts and
  // tax of the current and previous employers and the higher rate for want
  // of PAN) stay empty; the section amounts come through their own lines.
  for (const auto& [col, text] : salary) {
    if (col == sc::SalaryUpdateMode) continue;
    EXPECT_EQ(after.Text(added, col), Given(kep::writer::SalaryTable(), col) ? text : "")
        << "added salary, column " << col;
  }
}

}  // namespace

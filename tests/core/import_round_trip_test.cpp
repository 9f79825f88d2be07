// A statement written by our writer, given the file header a consolidated
// file carries, imports back with every value in the cell it came from,
// wherever the import and the writer map a field the same way. The
// particulars and the challan, deductee and salary columns are compared as
// their records' two-way tables say (writer/BatchHeaderTable.h, writer/
// ChallanTable.h, writer/DeducteeTable.h, writer/SalaryTable.h):
// each of their lines is first given the shape the tables say a consolidated
// line has (one more field before the fields marked one later, and the last
// field read last), and a box or column is skipped when one of its fields is
// mapped one way only, or to another field. The other columns that differ are
// listed, each with its reason.
//
// One case per form: each writes a small statement of 2013-14 Q4 (two
// challans, the second a NIL challan by book entry; a deductee row under
// each, with every column the form's upload record carries).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "forms/Text.h"
#include "import_window.h"
#include "writer/BatchHeaderTable.h"
#include "writer/ChallanTable.h"
#include "writer/CreateFile.h"
#include "writer/DeducteeTable.h"
#include "writer/Layouts.h"
#include "writer/SalaryTable.h"
#include "writer_window.h"
#include "ReadFile.h"

namespace {

using namespace kep::test;
namespace ch = kep::col::challan;
namespace sd = kep::col::deductee;
namespace dd = kep::col::ann24q;
namespace q26 = kep::col::ann26q;
namespace q27 = kep::col::ann27q;
namespace eq = kep::col::ann27eq;
namespace sal = kep::col::salary;
using Cells = std::initializer_list<std::pair<int, const char*>>;

using kep::test::ReadFile;

void SetRow(forms::Sheet& grid, int row, Cells cells) { WriterWindow::SetRow(grid, row, cells); }

// The two challans every case writes, under the form's own section.
void FillChallans(WriterWindow& w, const char* section) {
  forms::Sheet& c = w.form.sprChallan;
  SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, section}, {ch::TdsAmount, "1000.00"},
                {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "1030.00"},
                {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
  SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanSectionCode, section}, {ch::TdsAmount, "0.00"},
                {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
                {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "0.00"},
                {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"}, {ch::TransferVoucherNo, "00013"},
                {ch::BookEntry, "Yes"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
                {ch::MinorHead, "200"}});
}

// The deductee (collectee) columns every form's grid shares, for a row under
// challan 1 and one under the NIL challan 2.
void FillSharedDeductees(forms::Sheet& d, const char* section) {
  SetRow(d, 3, {{sd::ChallanSerialNo, "1"}, {sd::SectionCode, section}, {sd::DeducteeSerialNo, "1"},
                {sd::DeducteeRefNo, "R001"}, {sd::DeducteePan, "ABCPK1234L"}, {sd::DeducteeName, "ANIL KUMAR"},
                {sd::DateOfPayment, "30/04/2013"}, {sd::AmountPaid, "20000.00"}, {sd::TdsAmount, "500.00"},
                {sd::SurchargeAmount, "0.00"}, {sd::CessAmount, "15.00"}, {sd::TotalTaxDeducted, "515.00"},
                {sd::TotalTaxDeposited, "515.00"}, {sd::DateOfDeduction, "30/04/2013"}});
  SetRow(d, 4, {{sd::ChallanSerialNo, "2"}, {sd::SectionCode, section}, {sd::DeducteeSerialNo, "1"},
                {sd::DeducteeRefNo, "R003"}, {sd::DeducteePan, "AAAPZ9999Q"}, {sd::DeducteeName, "ZAHEER"},
                {sd::DateOfPayment, "30/06/2013"}, {sd::AmountPaid, "10000.00"}, {sd::TdsAmount, "0.00"},
                {sd::SurchargeAmount, "0.00"}, {sd::CessAmount, "0.00"}, {sd::TotalTaxDeducted, "0.00"},
                {sd::TotalTaxDeposited, "0.00"}, {sd::DateOfDeduction, "30/06/2013"}});
}

// Form 24Q: the two deductee rows and two employees with their section
// amounts.
void Fill24Q(WriterWindow& w) {
  FillChallans(w, "192");
  forms::Sheet& d = w.form.sprAnnexure24Q;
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
  forms::Sheet& s = w.form.sprSalary;
  SetRow(s, 3, {{sal::SalarySerialNo, "1"}, {sal::EmployeePan, "ABCPK1234L"}, {sal::EmployeeName, "ANIL KUMAR"},
                {sal::EmployeeCategory, "Others"}, {sal::EmployedFrom, "01/04/2013"}, {sal::EmployedTo, "31/03/2014"},
                {sal::SalaryCurrentEmployer, "300000.00"}, {sal::SalaryPreviousEmployers, "0.00"},
                {sal::TotalSalary, "300000.00"}, {sal::Deduction16ii, "0.00"}, {sal::Deduction16iii, "2500.00"},
                {sal::OtherIncome, "0.00"}, {sal::Deduction80CCE, "50000.00"}, {sal::Deduction80CCF, "0.00"},
                {sal::Deduction80CCG, "0.00"}, {sal::DeductionOtherChapterVIA, "0.00"}, {sal::IncomeTax, "4750.00"},
                {sal::SurchargeAmount, "0.00"}, {sal::CessAmount, "143.00"}, {sal::Relief89, "0.00"},
                {sal::TdsCurrentEmployer, "4893.00"}, {sal::TdsPreviousEmployers, "0.00"}, {sal::TotalTds, "4893.00"},
                {sal::HigherRateNoPan, "N"}});
  SetRow(s, 4, {{sal::SalarySerialNo, "2"}, {sal::EmployeePan, "AAAPZ9999Q"}, {sal::EmployeeName, "ZAHEER"},
                {sal::EmployeeCategory, "Women"}, {sal::EmployedFrom, "01/04/2013"}, {sal::EmployedTo, "31/03/2014"},
                {sal::SalaryCurrentEmployer, "200000.00"}, {sal::SalaryPreviousEmployers, "50000.00"},
                {sal::TotalSalary, "250000.00"}, {sal::Deduction16ii, "0.00"}, {sal::Deduction16iii, "0.00"},
                {sal::OtherIncome, "1000.00"}, {sal::Deduction80CCE, "0.00"}, {sal::Deduction80CCF, "0.00"},
                {sal::Deduction80CCG, "5000.00"}, {sal::DeductionOtherChapterVIA, "1000.00"},
                {sal::IncomeTax, "4500.00"}, {sal::SurchargeAmount, "0.00"}, {sal::CessAmount, "135.00"},
                {sal::Relief89, "0.00"}, {sal::TdsCurrentEmployer, "4000.00"}, {sal::TdsPreviousEmployers, "635.00"},
                {sal::TotalTds, "4635.00"}, {sal::HigherRateNoPan, "Y"}});
}

void Fill26Q(WriterWindow& w) {
  FillChallans(w, "194C");
  forms::Sheet& d = w.form.sprAnnexure26Q;
  FillSharedDeductees(d, "194C");
  SetRow(d, 3, {{q26::ReasonCode, "A"}, {q26::DeducteeCode, "02"}, {q26::RateOfDeduction, "2.5000"},
                {q26::BookEntryOrCash, "No"}});
  SetRow(d, 4, {{q26::ReasonCode, "C"}, {q26::DeducteeCode, "01"}, {q26::RateOfDeduction, "0.0000"},
                {q26::BookEntryOrCash, "Yes"}, {q26::Certificate197No, "CERT197X"}});
}

void Fill27Q(WriterWindow& w) {
  FillChallans(w, "195");
  forms::Sheet& d = w.form.sprAnnexure27Q;
  FillSharedDeductees(d, "195");
  SetRow(d, 3, {{q27::ReasonCode, "A"}, {q27::DeducteeCode, "02"}, {q27::RateOfDeduction, "20.6000"},
                {q27::BookEntryOrCash, "No"}, {q27::TdsRateBasis, "B"}, {q27::RemittanceNature, "DIRECTORS FEES "},
                {q27::Form15CaAckNo, "ACK123"}, {q27::DeducteeCountry, "UNITED STATES OF AMERICA"},
                {q27::GrossingUp, "No"}});
  SetRow(d, 4, {{q27::ReasonCode, "C"}, {q27::DeducteeCode, "01"}, {q27::RateOfDeduction, "0.0000"},
                {q27::BookEntryOrCash, "Yes"}, {q27::Certificate197No, "CERT197X"}, {q27::TdsRateBasis, "A"},
                {q27::RemittanceNature, "OTHER INCOME / OTHER (NOT IN THE NATURE OF INCOME)"},
                {q27::DeducteeCountry, "GUAM"}, {q27::GrossingUp, "Yes"}});
}

void Fill27EQ(WriterWindow& w) {
  FillChallans(w, "206C");
  forms::Sheet& d = w.form.sprAnnexure27EQ;
  FillSharedDeductees(d, "206C");
  SetRow(d, 3, {{eq::ReasonCode, "A"}, {eq::DeducteeCode, "02"}, {eq::PurchaseValue, "25000.00"},
                {eq::RateOfDeduction, "1.0000"}, {eq::BookEntryOrCash, "No"}});
  SetRow(d, 4, {{eq::ReasonCode, "C"}, {eq::DeducteeCode, "01"}, {eq::PurchaseValue, "10000.00"},
                {eq::RateOfDeduction, "0.0000"}, {eq::BookEntryOrCash, "Yes"}, {eq::Certificate197No, "CERT206X"}});
}

// Where the writer and the import deliberately differ: the import reads a
// consolidated file, whose records carry the network's own fields where an
// upload file has others, and it keeps hidden copies the writer never
// fills. Columns of an imported row that are not compared, with why.
struct Differs {
  int col;
  const char* why;
};

// The deductee (collectee) columns the record's table does not hold.
const std::vector<Differs> kDeducteeDiffers = {
    {0, "the row header the import numbers"},
    {sd::TdsToAllocate, "filled from the challan by the import"},
    {sd::InterestToAllocate, "filled from the challan by the import"},
    {sd::OthersToAllocate, "filled from the challan by the import"},
    {sd::AllocationTotal, "filled from the challan by the import"},
    {sd::BsrCode, "filled from the challan by the import"},
    {sd::DateOfDeposit, "filled from the challan by the import"},
    {sd::TransferVoucherNo, "filled from the challan by the import"},
};

using kep::writer::RecordField;
using kep::writer::Way;

// The columns of a two-way table that do not carry their value both ways
// through the same field (in a 2013-14 statement).
template <typename Row>
std::vector<Differs> OneWay(std::span<const Row> table) {
  std::vector<Differs> list;
  for (const Row& r : table)
    if (r.way != Way::Same && r.way != Way::OneLater) list.push_back({r.column, "mapped one way only in the table"});
  return list;
}

// An upload line of a table's record as a consolidated file carries it: one
// more (empty) field before the first field the table marks one later and,
// where the table reads a line's last field, nothing after that field.
template <typename Row>
std::string Consolidated(std::string_view line, std::span<const Row> table) {
  int shifted = 0, last = 0;
  for (const Row& r : table) {
    if (r.way == Way::OneLater && (shifted == 0 || r.upload < shifted)) shifted = r.upload;
    if (r.last) last = r.consolidated;
  }
  std::vector<std::string> fields;
  for (std::size_t from = 0;;) {
    const std::size_t caret = line.find('^', from);
    fields.emplace_back(line.substr(from, caret - from));
    if (caret == std::string_view::npos) break;
    from = caret + 1;
  }
  if (shifted != 0) fields.insert(fields.begin() + (shifted - 1), "");
  if (last != 0) fields.resize(std::size_t(last));
  std::string out;
  for (std::size_t f = 0; f < fields.size(); ++f) out += (f ? "^" : "") + fields[f];
  return out;
}

// The boxes and lists of the particulars that the batch header's table
// carries both ways in a regular batch of the year starting in `year` read
// from a consolidated file: those whose every row does.
std::vector<std::string> BothWays(int year = 2013) {
  using kep::writer::BoxBatches;
  using kep::writer::BoxFiles;
  using kep::writer::ParticularsField;
  auto carried = [year](const ParticularsField& r) {
    return (r.way == Way::Same || r.way == Way::OneLater) && kep::writer::Open(r.written, year) &&
           kep::writer::Open(r.read, year) && r.files != BoxFiles::Validated && r.batches != BoxBatches::Corrections;
  };
  const std::span<const ParticularsField> table = kep::writer::BatchHeaderTable();
  std::vector<std::string> names;
  for (const ParticularsField& r : table) {
    const bool every = std::all_of(table.begin(), table.end(), [&](const ParticularsField& o) {
      return std::string_view(o.box) != r.box || carried(o);
    });
    if (every && std::find(names.begin(), names.end(), r.box) == names.end()) names.emplace_back(r.box);
  }
  return names;
}

// The statement `src` holds, written by our writer, as a consolidated file
// carries it: its file header in place of the upload file's, and each
// batch header, challan, deductee and salary line in the shape its record's
// table says.
std::string WriteConsolidated(WriterWindow& src, const std::string& name,
                              std::span<const RecordField> deducteeTable) {
  src.form.state.upload.gdblLineNo = 0;
  src.form.state.upload.gdblBatchNo = 0;
  const std::string base = (std::filesystem::path(::testing::TempDir()) / name).string();
  EXPECT_TRUE(kep::basCreateFile::funCreateStatementFile(src.form, base));
  const std::string text = ReadFile(base + ".txt");
  std::filesystem::remove(base + ".txt");
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  Record fh = FileHeader();
  fh[1] = "1";
  fh[10] = std::to_string(lines);
  std::string consolidated;
  for (std::size_t f = 0; f < fh.fields.size(); ++f) consolidated += (f ? "^" : "") + fh.fields[f];
  consolidated += "\r\n";
  for (std::size_t from = text.find('\n') + 1; from < text.size();) {
    const std::size_t end = text.find("\r\n", from);
    const std::string_view line = std::string_view(text).substr(from, end - from);
    const std::string_view kind = line.substr(line.find('^') + 1, 2);
    consolidated += kind == "BH"   ? Consolidated(line, kep::writer::BatchHeaderTable())
                    : kind == "CD" ? Consolidated(line, kep::writer::ChallanTable())
                    : kind == "DD" ? Consolidated(line, deducteeTable)
                    : kind == "SD" ? Consolidated(line, kep::writer::SalaryTable())
                                   : std::string(line);
    consolidated += "\r\n";
    from = end + 2;
  }
  return consolidated;
}

struct FormCase {
  const char* formNo;
  void (*fill)(WriterWindow&);
  const char* grid;
  std::span<const RecordField> (*table)();
  std::vector<Differs> salaries;  // Form 24Q only
};

const FormCase kForms[] = {
    {"24Q",
     Fill24Q,
     "sprAnnexure24Q",
     kep::writer::DeducteeTable24Q,
     {
         {sal::TotalDeduction16, "a sum the grid keeps"},
         {sal::SalaryIncome, "a sum the grid keeps"},
         {sal::GrossTotalIncome, "a sum the grid keeps"},
         {sal::TotalChapterVIA, "a sum the grid keeps"},
         {sal::TotalTaxableIncome, "a sum the grid keeps"},
         {sal::TaxPayableAfterRelief, "a sum the grid keeps"},
         {sal::TaxShortfall, "a sum the grid keeps"},
     }},
    {"26Q", Fill26Q, "sprAnnexure26Q", kep::writer::DeducteeTable26Q, {}},
    {"27Q", Fill27Q, "sprAnnexure27Q", kep::writer::DeducteeTable27Q, {}},
    {"27EQ", Fill27EQ, "sprAnnexure27EQ", kep::writer::DeducteeTable27EQ, {}},
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << "Form " << c.formNo; }

bool Listed(const std::vector<Differs>& list, int col) {
  return std::any_of(list.begin(), list.end(), [&](const Differs& d) { return d.col == col; });
}

class ImportRoundTrip : public ::testing::TestWithParam<FormCase> {};

TEST_P(ImportRoundTrip, AWrittenStatementImportsBackIntoItsCells) {
  const FormCase& form = GetParam();
  WriterWindow src("2013-2014", "Q4", form.formNo);
  src.FillParticulars();
  form.fill(src);
  const std::string consolidated =
      WriteConsolidated(src, std::string("kep_import_round_trip_") + form.formNo, form.table());

  ImportWindow w(form.formNo);
  w.ImportOk(consolidated);
  // The particulars, box by box.
  for (const std::string& name : BothWays()) {
    const forms::Control* from = src.form.FindControl(name);
    const forms::Control* to = w.form.FindControl(name);
    ASSERT_TRUE(from && to) << name;
    if (auto* box = dynamic_cast<const forms::TextBox*>(from)) {
      EXPECT_EQ(forms::Trim(dynamic_cast<const forms::TextBox&>(*to).Text()), forms::Trim(box->Text())) << name;
    } else {
      EXPECT_EQ(forms::ToLowerAscii(dynamic_cast<const forms::ComboBox&>(*to).Text()),
                forms::ToLowerAscii(dynamic_cast<const forms::ComboBox&>(*from).Text()))
          << name;
    }
  }

  // The grids, cell by cell.
  const std::vector<Differs> oneWay = OneWay(form.table());
  const std::vector<Differs> salaryOneWay = OneWay(kep::writer::SalaryTable());
  const std::vector<Differs> challanOneWay = OneWay(kep::writer::ChallanTable());
  const std::pair<const char*, std::vector<const std::vector<Differs>*>> grids[] = {
      {"sprChallan", {&challanOneWay}},
      {form.grid, {&kDeducteeDiffers, &oneWay}},
      {"sprSalary", {&form.salaries, &salaryOneWay}},
  };
  for (const auto& [gridName, differs] : grids) {
    auto* from = dynamic_cast<forms::Sheet*>(src.form.FindControl(gridName));
    auto* to = dynamic_cast<forms::Sheet*>(w.form.FindControl(gridName));
    ASSERT_EQ(to->DataRowCount(), from->DataRowCount()) << gridName;
    for (int r = forms::Sheet::kFirstDataRow; r <= from->MaxRows(); ++r)
      for (int c = 0; c <= from->MaxCols(); ++c) {
        if (std::any_of(differs.begin(), differs.end(), [&](const auto* list) { return Listed(*list, c); })) continue;
        EXPECT_EQ(to->Text(r, c), from->Text(r, c)) << gridName << " row " << r << " column " << c;
      }
  }
}

// Up to 2012-13 a regular statement's challan line carries the section and
// the cheque number too: every challan column the table maps the same way
// in that year comes back into its cell.
TEST(ImportRoundTrip, ChallansOf2012ComeBackWithTheirSectionAndChequeNumber) {
  WriterWindow src("2012-2013", "Q4", "26Q");
  src.FillParticulars();
  Fill26Q(src);
  src.form.sprChallan.SetText(4, ch::ChequeDdNo, "654321");
  ImportWindow w("26Q");
  w.ImportOk(WriteConsolidated(src, "kep_import_round_trip_2012", kep::writer::DeducteeTable26Q()));
  const forms::Sheet& from = src.form.sprChallan;
  const forms::Sheet& to = w.form.sprChallan;
  ASSERT_EQ(to.DataRowCount(), from.DataRowCount());
  int compared = 0;
  for (const kep::writer::ChallanField& f : kep::writer::ChallanTable()) {
    if (f.way != Way::Same && f.way != Way::UpTo2012) continue;
    ++compared;
    for (int r = forms::Sheet::kFirstDataRow; r <= from.MaxRows(); ++r)
      EXPECT_EQ(to.Text(r, f.column), from.Text(r, f.column)) << "row " << r << " column " << f.column;
  }
  EXPECT_GT(compared, 0);
}

// The particulars of earlier years: every box the batch header's table
// carries both ways in the year comes back; a box whose field the writer
// leaves out that year (the TAN registration number, the alternate contacts
// and the AIN before 2013-14, the mobile number before 2010-11) stays empty.
TEST(ImportRoundTrip, ParticularsOfEarlierYears) {
  for (const char* yearText : {"2012-2013", "2010-2011", "2009-2010"}) {
    const int year = std::stoi(yearText);
    WriterWindow src(yearText, "Q4", "26Q");
    src.FillParticulars();
    Fill26Q(src);
    ImportWindow w("26Q");
    w.ImportOk(WriteConsolidated(src, std::string("kep_import_round_trip_bh_") + yearText,
                                 kep::writer::DeducteeTable26Q()));
    const std::vector<std::string> carried = BothWays(year);
    for (const kep::writer::ParticularsField& r : kep::writer::BatchHeaderTable()) {
      if (!r.text) continue;
      const std::string name = r.box;
      const std::string to = forms::Trim((w.form.*r.text).Text());
      if (std::find(carried.begin(), carried.end(), name) != carried.end()) {
        EXPECT_EQ(to, forms::Trim((src.form.*r.text).Text())) << name << " in " << yearText;
      } else if (r.upload != 0 && !kep::writer::Open(r.written, year)) {
        EXPECT_EQ(to, "") << name << " in " << yearText;
      }
    }
  }
}

// The table's year marks agree with the layout of a regular statement's
// line: a field marked up to 2012-13 is written up to that year and never
// after; every other field the writer fills from a column that comes back
// (the same field, or crossed to the "last" one) is written in every year.
TEST(ChallanTable, YearMarksAgreeWithTheRegularLayout) {
  for (const kep::writer::ChallanField& f : kep::writer::ChallanTable()) {
    if (f.way != Way::Same && f.way != Way::UpTo2012 && f.way != Way::Crossed) continue;
    for (int year = 2007; year <= 2025; ++year) {
      const bool written = kep::writer::OpenFields(kep::writer::ChallanDetailLayout(), kep::writer::kChallanFull, year)
                               .Has(static_cast<std::size_t>(f.upload));
      EXPECT_EQ(written, f.way != Way::UpTo2012 || year <= 2012) << "field " << f.upload << " in " << year;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ImportRoundTrip, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                           return std::string("Form") + info.param.formNo;
                         });

}  // namespace

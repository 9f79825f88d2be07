// The regular Form 24Q statement file, written whole, per financial-year band,
// and the ways it fails. The expected files are written by hand from the
// record layouts.

#include <gtest/gtest.h>

#include "FaultyFiles.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "forms/Files.h"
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

// A statement of two challans (the second a NIL challan by book entry), three
// deductee rows out of challan order, two salary rows, and a trailing empty
// challan and salary row as the checks count them.
struct Statement : WriterWindow {
  // Each grid's data starts at row 3, so grid row n is record n - 2. The challan and deductee
  // grids get rows 3 to 5 here. The salary grid gets rows 3 and 4.
  Statement(const std::string& year, const std::string& quarter) : WriterWindow(year, quarter) {
    FillParticulars();
    forms::Sheet& c = form.sprChallan;
    // Challan 1 adds up as 1000.00 + 30.00 = 1030.00 deposited. That equals its two deductee rows
    // below, 515.00 + 515.00.
    SetRow(c, 3, {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "192"}, {ch::TdsAmount, "1000.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "30.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "1030.00"},
                  {ch::ChequeDdNo, "123456"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
                  {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
                  {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}});
    // The NIL challan keeps "Select" in its section and minor head, as an untouched list cell. All
    // its amounts are 0.00 and it is paid by book entry.
    SetRow(c, 4, {{ch::ChallanSerialNo, "2"}, {ch::ChallanSectionCode, "Select"}, {ch::TdsAmount, "0.00"},
                  {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
                  {ch::FeeAmount, "0.00"}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "0.00"},
                  {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "15/07/2013"}, {ch::TransferVoucherNo, "00013"},
                  {ch::BookEntry, "Yes"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
                  {ch::MinorHead, "Select"}});
    // This row fills only the first column, so the checks treat it as empty and the writer leaves
    // challan 3 out. That is why a deductee naming serial 3 is refused further down.
    SetRow(c, 5, {{ch::ChallanSerialNo, "3"}});

    forms::Sheet& d = form.sprAnnexure24Q;
    // Rows 3 and 5 belong to challan 1 and row 4 to challan 2. The deductees therefore appear out
    // of challan order.
    SetRow(d, 3, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "E001"}, {dd::DeducteePan, "ABCPK1234L"}, {dd::DeducteeName, "ANIL KUMAR"},
                  {dd::DateOfPayment, "30/04/2013"}, {dd::AmountPaid, "20000.00"}, {dd::TdsAmount, "500.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "15.00"}, {dd::TotalTaxDeducted, "515.00"},
                  {dd::TotalTaxDeposited, "515.00"}, {dd::DateOfDeduction, "30/04/2013"}, {dd::ReasonCode, " "}});
    // The zero-tax deductee on the NIL challan carries reason "A" and a section 197 certificate
    // number.
    SetRow(d, 4, {{dd::ChallanSerialNo, "2"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "1"},
                  {dd::DeducteeRefNo, "E003"}, {dd::DeducteePan, "AAAPZ9999Q"}, {dd::DeducteeName, "ZAHEER"},
                  {dd::DateOfPayment, "30/06/2013"}, {dd::AmountPaid, "10000.00"}, {dd::TdsAmount, "0.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "0.00"}, {dd::TotalTaxDeducted, "0.00"},
                  {dd::TotalTaxDeposited, "0.00"}, {dd::DateOfDeduction, "30/06/2013"}, {dd::ReasonCode, "A"},
                  {dd::Certificate197No, "CERT197X"}});
    // This row uses "PANNOTAVBL" in place of a PAN and reason "C". It shares challan 1 as deductee
    // serial 2.
    SetRow(d, 5, {{dd::ChallanSerialNo, "1"}, {dd::SectionCode, "192"}, {dd::DeducteeSerialNo, "2"},
                  {dd::DeducteeRefNo, "E002"}, {dd::DeducteePan, "PANNOTAVBL"}, {dd::DeducteeName, "SUNITA RAO"},
                  {dd::DateOfPayment, "31/05/2013"}, {dd::AmountPaid, "15000.00"}, {dd::TdsAmount, "500.00"},
                  {dd::SurchargeAmount, "0.00"}, {dd::CessAmount, "15.00"}, {dd::TotalTaxDeducted, "515.00"},
                  {dd::TotalTaxDeposited, "515.00"}, {dd::DateOfDeduction, "31/05/2013"}, {dd::ReasonCode, "C"}});

    forms::Sheet& s = form.sprSalary;
    // For 2010-2011 and 2011-2012 the second employee's 2000.00 goes in the 80CCF column. For
    // every other year, 5000.00 goes in 80CCG instead.
    const bool ccf = year == "2010-2011" || year == "2011-2012";
    // The figures chain as follows: 300000.00 - 2500.00 = 297500.00, less 50000.00 under Chapter
    // VIA gives 247500.00. Tax 4750.00 plus 143.00 cess gives 4893.00, all deducted by the current
    // employer.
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
    // The figures chain as follows: 200000.00 + 50000.00 = 250000.00, plus 1000.00 other income
    // gives 251000.00, less 6000.00 gives 245000.00. Tax 4500.00 + 135.00 = 4635.00, split 4000.00
    // and 635.00 between the employers.
    SetRow(s, 4, {{sal::SalarySerialNo, "2"}, {sal::EmployeePan, "AAAPZ9999Q"}, {sal::EmployeeName, "ZAHEER"},
                  {sal::EmployeeCategory, "Women"}, {sal::EmployedFrom, "01/04/2013"}, {sal::EmployedTo, "31/03/2014"},
                  {sal::SalaryCurrentEmployer, "200000.00"}, {sal::SalaryPreviousEmployers, "50000.00"},
                  {sal::TotalSalary, "250000.00"}, {sal::Deduction16ii, "0.00"}, {sal::Deduction16iii, "0.00"},
                  {sal::TotalDeduction16, "0.00"}, {sal::SalaryIncome, "250000.00"}, {sal::OtherIncome, "1000.00"},
                  {sal::GrossTotalIncome, "251000.00"}, {sal::Deduction80CCE, "0.00"},
                  {sal::Deduction80CCF, ccf ? "2000.00" : "0.00"}, {sal::Deduction80CCG, ccf ? "0.00" : "5000.00"},
                  {sal::DeductionOtherChapterVIA, "1000.00"}, {sal::TotalChapterVIA, "6000.00"},
                  {sal::TotalTaxableIncome, "245000.00"}, {sal::IncomeTax, "4500.00"}, {sal::SurchargeAmount, "0.00"},
                  {sal::CessAmount, "135.00"}, {sal::Relief89, "0.00"}, {sal::TaxPayableAfterRelief, "4635.00"},
                  {sal::TdsCurrentEmployer, "4000.00"}, {sal::TdsPreviousEmployers, "635.00"},
                  {sal::TotalTds, "4635.00"}, {sal::TaxShortfall, "0.00"}, {sal::HigherRateNoPan, "Select"}});
    // Capping the salary grid at row 5 leaves row 5 blank, as the trailing empty salary row.
    s.SetMaxRows(5);
  }

  // What the Create File command does before it calls the dispatcher: zero the
  // counters. The grids end in one empty row each, which the writer leaves out.
  bool Create() {
    // Both counters are fields of the form state and outlive a call. Tests that call Create more
    // than once rely on each call starting them from zero.
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 0;
    // Remembering the count so far lets Message and the message-count checks look only at messages
    // raised by this call.
    shown = desktop.Messages().size();
    // The dispatcher gets the name without an extension. The file the tests read is base plus
    // ".txt".
    return basCreateFile::funCreateStatementFile(form, base);
  }
  // The index counts from the first message shown during the latest Create.
  const forms::MessageRequest& Message(std::size_t i) { return desktop.Messages().at(shown + i); }
  std::size_t shown = 0;

  // The name comes from the running test. Each TEST writes its own file in the test temporary
  // directory, and loop iterations reuse it.
  std::string base = (std::filesystem::path(::testing::TempDir()) /
                      ("kep_regular24q_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                         .string();
  std::string target = base + ".txt";
  // std::filesystem::remove returns false for a file that was never written, so a test that
  // refused the file still tears down.
  ~Statement() { std::filesystem::remove(target); }
};

struct Band {
  const char* year;
  const char* quarter;
  const char* golden;  // the expected file, in tests/data/golden/
};

// Of the two years that move the 80CCF amount, only 2010-2011 is among these bands.
const Band kBands[] = {
    {"2009-2010", "Q3", "regular-24q-2009-10-q3.txt"},
    {"2010-2011", "Q4", "regular-24q-2010-11-q4.txt"},
    {"2012-2013", "Q4", "regular-24q-2012-13-q4.txt"},
    {"2013-2014", "Q4", "regular-24q-2013-14-q4.txt"},
};

// The same file again with the rows the checks pass over as empty added at
// the bottom of every grid.
TEST(RegularForm24Q, WholeFilePerYearBand) {
  // Each band runs twice against the same expected file. This shows the rows added by
  // AddRowsTheChecksSkip change no byte of the output.
  for (const bool emptyRows : {false, true})
    for (const Band& band : kBands) {
      Statement st(band.year, band.quarter);
      if (emptyRows) st.AddRowsTheChecksSkip();
      // ASSERT stops the test here, because comparing a file that was never written would only add
      // noise.
      ASSERT_TRUE(st.Create()) << band.year << " " << emptyRows;
      EXPECT_EQ(ReadFile(st.target), test::GoldenFile(band.golden)) << band.year << " " << emptyRows;
      EXPECT_FALSE(std::filesystem::exists(st.target + ".out"));
      // A successful write shows no message at all.
      EXPECT_EQ(st.desktop.Messages().size(), st.shown);
    }
}

// A stream that fails once it has been handed `lines` line ends.
class FailingAfter : public std::streambuf {
 public:
  // left_ is the number of line ends still allowed through.
  FailingAfter(std::streambuf* target, int lines) : target_(target), left_(lines) {}

 protected:
  // No put area is ever set, so every character the stream writes arrives here one at a time.
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return c;
    // The comparison uses the value before the decrement. With lines = 5, the first five '\n' pass
    // and the sixth is refused without being written. left_ keeps falling afterwards, so every
    // later line end fails as well.
    if (c == '\n' && left_-- <= 0) return traits_type::eof();
    return target_->sputc(char(c));
  }
  // Returning fewer than n characters tells the ostream the write was short, which marks the
  // stream bad.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i)
      if (overflow(traits_type::to_int_type(s[i])) == traits_type::eof()) return i;
    return n;
  }

 private:
  std::streambuf* target_;
  int left_;
};

// The stream this file system hands out writes to the real path, then starts failing after a set
// number of lines. It also records which path the writer asked for.
class FailingFiles : public forms::FileSystem {
 public:
  explicit FailingFiles(int lines) : lines_(lines) {}
  std::unique_ptr<std::ostream> CreateNewFile(const std::string& path, unsigned, forms::FileFailure* error) override {
    // Stream owns both the file and the failing buffer, so they live exactly as long as the
    // ostream the writer holds. file is declared before fail because fail is built from file's
    // buffer.
    struct Stream : std::ostream {
      Stream(const std::string& path, int lines)
          : std::ostream(nullptr), file(path, std::ios::binary), fail(file.rdbuf(), lines) {
        // The base was built with a null buffer, which sets badbit. Installing a buffer through
        // rdbuf also clears the state, so the stream starts good.
        rdbuf(&fail);
      }
      std::ofstream file;
      FailingAfter fail;
    };
    // The path is kept so the tests can check where the temporary file was placed and that it was
    // removed.
    created = path;
    // A default FileFailure reports that creating the file succeeded.
    if (error) *error = {};
    return std::make_unique<Stream>(path, lines_);
  }
  std::string created;

 private:
  int lines_;
};

// Statement must be built after the Test base. Its base member reads the running test's name while
// it is being built.
struct Failures : ::testing::Test, Statement {
  Failures() : Statement("2013-2014", "Q4") {
    // The temporary ofstream is flushed and closed at the end of this statement. Every failure
    // test can then check that these exact bytes survived.
    std::ofstream(target, std::ios::binary) << "EARLIER FILE\r\n";
  }
};

TEST_F(Failures, AFailedWriteLeavesTheEarlierFileWhole) {
  // Five lines is less than the whole statement, with its headers, two challans, three deductees
  // and two salary rows. The write therefore fails partway through.
  FailingFiles files(5);
  desktop.SetFiles(&files);
  // The text is checked afterwards through Message(0), so any message is accepted here.
  desktop.ExpectAnyMessage();
  EXPECT_FALSE(Create());
  // The temporary was a hidden file beside the target, and is gone.
  EXPECT_EQ(std::filesystem::path(files.created).parent_path(), std::filesystem::path(target).parent_path());
  // rfind with position 0 finds a match only at the start, so this checks that the file name
  // begins with a dot.
  EXPECT_EQ(std::filesystem::path(files.created).filename().string().rfind(".", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(files.created));
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  EXPECT_EQ(Message(0).text, "MSG00000 : 57 : Device I/O error\n\nThe statement file " + target +
                                 " could not be written. The earlier file of that name is kept as it was.");
  EXPECT_EQ(Message(0).icon, forms::MsgIcon::Critical);
}

TEST_F(Failures, AFullDiskIsToldInTheUsersWords) {
  test::FaultyFiles files;
  // A full disk is reported for every path asked about.
  files.fullDisk = [](const std::string&) { return true; };
  desktop.SetFiles(&files);
  desktop.ExpectMessage("MSG00000 : 61 : Disk full\n\nThe statement file " + target +
                        " could not be written: the disk is full. The earlier file of that name is kept as it was.");
  EXPECT_FALSE(Create());
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
}

TEST_F(Failures, AFieldWithACaretFailsItsRecord) {
  // A thousand lines never runs out, so the only failure comes from the caret check.
  FailingFiles files(1000);
  desktop.SetFiles(&files);
  form.sprAnnexure24Q.SetText(5, dd::DeducteeName, "SUNITA^RAO");
  desktop.ExpectMessage(
      "MSG00000 : 5 : Deductee Detail line 5, field 13 (the deductee grid, record 3, column 15) holds the character "
      "\"^\", which separates the fields, which an upload file cannot carry");
  desktop.ExpectMessage("Error in writing Deductee Detail");
  EXPECT_FALSE(Create());
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  EXPECT_FALSE(std::filesystem::exists(files.created));
}

TEST_F(Failures, ADeducteeOfNoWrittenChallanIsRefused) {
  // Serial 9 names no challan at all. Serial 3 names the challan row the checks skip as empty.
  const std::pair<const char*, const char*> cases[] = {
      {"9", "Deductee record 4 refers to Challan Serial No. 9, which is not among the challans of the statement. "
            "Please select the challan it belongs to."},
      {"3", "Deductee record 4 refers to Challan Serial No. 3, which is not among the challans of the statement. "
            "Please select the challan it belongs to."},
      {"", "Deductee record 4 has no Challan Serial No. Please select the challan it belongs to."},
  };
  for (const auto& [serial, message] : cases) {
    // Row 6 becomes deductee record 4. The name in a later column is what stops the checks
    // counting it as empty.
    SetRow(form.sprAnnexure24Q, 6, {{dd::ChallanSerialNo, serial}, {dd::DeducteeName, "X"}});
    desktop.ExpectMessage(message);
    EXPECT_FALSE(Create()) << serial;
    EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  }
  // A row with nothing typed in it is no record.
  form.sprAnnexure24Q.SetText(6, dd::DeducteeName, "");
  form.sprAnnexure24Q.SetText(6, dd::ChallanSerialNo, "");
  EXPECT_TRUE(Create());
}

// A row the checks do not count as empty (a column past the first filled,
// hidden ones included, or empty rows below it) is written like any other:
// here its empty amounts refuse the file, naming the row; it is never left out.
TEST(RegularForm24Q, RowsNotEmptyByTheChecksAreNeverLeftOut) {
  struct Case {
    const char* what;
    std::function<void(Statement&)> change;
    std::vector<std::string> messages;
  };
  const std::string notAnAmount = "MSG00000 : 13 : Type mismatch: ";
  // Grid row 5 is challan record 3. The challan's empty amount in column 11 is what refuses the
  // file.
  const Case cases[] = {
      {"challan row holding a serial and a hidden column",
       [](Statement& st) { st.form.sprChallan.SetText(5, ch::HiddenBsrCode, "0510032"); },
       {notAnAmount + "the challan grid, record 3, column 11 holds \"\", which is not an amount"}},
      {"deductee row holding a serial and a hidden column",
       [](Statement& st) {
         // The failure shows while challan detail is written, as the second message says. Challan
         // 1's record depends on this deductee row's empty amount.
         WriterWindow::SetRow(st.form.sprAnnexure24Q, 6, {{dd::ChallanSerialNo, "1"}, {dd::HiddenDeducteePan, "X"}});
       },
       {notAnAmount + "the deductee grid, record 4, column 23 holds \"\", which is not an amount",
        "Error in writing Challan Detail"}},
      {"deductee row holding only a serial, above a filled row",
       [](Statement& st) {
         forms::Sheet& d = st.form.sprAnnexure24Q;
         // On its own, this row would be skipped for filling only the first column. The filled row
         // 7 below keeps it in the file.
         WriterWindow::SetRow(d, 6, {{dd::ChallanSerialNo, "1"}});
         d.SetMaxRows(7);
         // Row 7 becomes a copy of every column of row 5. SetMaxRows must come first so that row 7
         // exists.
         for (int c = 1; c <= d.MaxCols(); ++c) d.SetText(7, c, d.Text(5, c));
       },
       {notAnAmount + "the deductee grid, record 4, column 23 holds \"\", which is not an amount",
        "Error in writing Challan Detail"}},
      {"salary row holding only a name",
       [](Statement& st) { st.form.sprSalary.SetText(5, sal::EmployeeName, "X"); },
       {notAnAmount + "the salary grid, record 3, column 16 holds \"\", which is not an amount"}},
  };
  for (const Case& c : cases) {
    Statement st("2013-2014", "Q4");
    // These cases build their own Statement outside the fixture, so each writes the earlier file
    // itself.
    std::ofstream(st.target, std::ios::binary) << "EARLIER FILE\r\n";
    c.change(st);
    for (const std::string& message : c.messages) st.desktop.ExpectMessage(message);
    EXPECT_FALSE(st.Create()) << c.what;
    EXPECT_EQ(ReadFile(st.target), "EARLIER FILE\r\n") << c.what;
  }
}

TEST_F(Failures, AnAmountThatIsNoNumberFailsNamingItsCell) {
  // Challan grid row 4 is record 2. Column 11 is its total deposited.
  form.sprChallan.SetText(4, ch::TotalTaxDeposited, "");
  desktop.ExpectMessage(
      "MSG00000 : 13 : Type mismatch: the challan grid, record 2, column 11 holds \"\", which is not an amount");
  EXPECT_FALSE(Create());
  // Restoring the cell leaves the deductee amount below as the only failure of the second Create.
  form.sprChallan.SetText(4, ch::TotalTaxDeposited, "0.00");
  // "1O.00" has the letter O where a zero belongs, so it is not an amount.
  form.sprAnnexure24Q.SetText(4, dd::TotalTaxDeposited, "1O.00");
  desktop.ExpectMessage(
      "MSG00000 : 13 : Type mismatch: the deductee grid, record 2, column 23 holds \"1O.00\", which is not an amount");
  desktop.ExpectMessage("Error in writing Challan Detail");
  EXPECT_FALSE(Create());
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
}

// The deposit test of an imported, matched challan; the list of challans
// starts empty for every file and names a challan once.
TEST_F(Failures, DepositTestOfMatchedChallans) {
  // "7" is planted first to show the list is rebuilt for each file rather than appended to.
  form.state.gstrExceedChallans = "7";
  // Matched challan 1 has 1029.99 pending against 1030.00 deposited, 0.01 more, so it is listed as
  // "1". At 1030.00 pending it drops out, leaving the list empty.
  SetRow(form.sprChallan, 3, {{ch::BookingStatus, "M"}, {ch::PendingAmount, "1029.99"}});
  EXPECT_TRUE(Create());
  EXPECT_EQ(form.state.gstrExceedChallans, "1");
  form.sprChallan.SetText(3, ch::PendingAmount, "1030.00");
  EXPECT_TRUE(Create());
  EXPECT_EQ(form.state.gstrExceedChallans, "");
  // "abc" is not an amount, so the deposit test fails with the type mismatch code 13 under message
  // MSG00001.
  form.sprChallan.SetText(3, ch::PendingAmount, "abc");
  desktop.ExpectAnyMessage();  // MSG00001 : ...
  desktop.ExpectMessage("Error in writing Challan Detail");
  EXPECT_FALSE(Create());
  EXPECT_EQ(Message(0).text.rfind("MSG00001 : 13 : ", 0), 0u) << Message(0).text;
}

TEST_F(Failures, DispatchByFormAndKind) {
  struct Case {
    const char* formNo;
    const char* revised;
    const char* message;
  };
  // Any answer but "No" asks for a correction: on this window nothing is
  // marked, so the correction writer says so and writes nothing.
  const Case cases[] = {
      {"24Q", "Yes", "Please make the required changes in the regular file for creating correction statement."},
      {"24Q", "no", "Please make the required changes in the regular file for creating correction statement."},
      {"24Q", "", "Please make the required changes in the regular file for creating correction statement."},
      {"Select", "No", "No statement file was written: please select Form No. 24Q, 26Q, 27Q or 27EQ."},
  };
  for (const Case& c : cases) {
    // If the combo box does not take the text, the rest of the case would test a different form,
    // so the test stops.
    ASSERT_TRUE(form.cboform.SetText(c.formNo)) << c.formNo;
    form.txtRevisedRet.SetText(c.revised);
    desktop.ExpectMessage(c.message);
    EXPECT_FALSE(Create()) << c.formNo << " " << c.revised;
  }
  // None of the refused dispatches touched the file written before.
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
}

}  // namespace

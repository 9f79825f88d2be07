// The updaters through which the correction batches change deductee and
// salary rows, called directly with hand-made lines on a statement imported
// from a small consolidated file: the cells each line changes (in the grid
// of the batch's own form), the cells it leaves, and the lines refused with
// their message and False.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "import/CorrectionUpdaters.h"
#include "import/ImportFile.h"
#include "import_window.h"
#include "model/Columns.h"
#include "model/Headings.h"

namespace {

using namespace kep::test;
using kep::model::FormKind;
namespace dc = kep::col::deductee;
namespace gf = kep::basGlobalFunctions;

// The statement's three imported deductee rows sit at kRow, kRow + 1 and kRow + 2, and both salary
// rows at kRow and kRow + 1; appended rows follow them.
constexpr int kRow = forms::Sheet::kFirstDataRow;
constexpr long kLineNo = 7;  // the number the updaters name in their messages

// A record as one line of text.
std::string Text(Record r) {
  r[1] = std::to_string(kLineNo);
  std::string text;
  // Fields are joined by single carets with none after the last, so a record shortened with
  // Fields(n) ends on an unclosed field, which the refusal cases rely on.
  for (std::size_t f = 0; f < r.fields.size(); ++f) {
    if (f) text += '^';
    text += r.fields[f];
  }
  return text;
}

// A deductee line of a correction batch (upload layout, 31 fields): every
// field the updaters read holds a value of its own.
Record CorrectionDeductee(const std::string& challanSerial, const std::string& deducteeSerial) {
  // Field 2 holds the record kind; the refusal cases replace it with "CD" or "SD" to build lines
  // of the wrong kind.
  Record r = MakeRecord("DD", 31);
  r[3] = "2";
  r[4] = challanSerial;
  r[5] = deducteeSerial;
  // Field 6 "U" makes this an update line; the append test sets it to "A" instead.
  r[6] = "U";
  r[7] = "EREF7";
  // The code "1" is written as "1" in Form 24Q but as "01" in the other three forms, as Written
  // shows.
  r[8] = "1";
  r[9] = "LASTP9999L";
  r[10] = "NEWPN1234N";
  r[11] = "OLDPN1111O";
  r[12] = "REF12U";
  r[13] = "New Name";
  r[14] = "200.00";
  r[15] = "2.00";
  r[16] = "6.00";
  r[17] = "208.00";
  r[18] = "104.50";
  r[19] = "207.00";
  r[20] = "103.50";
  r[21] = "21.00";
  r[22] = "9000.00";
  // Dates arrive as ddmmyyyy and are expected back as dd/mm/yyyy, e.g. "02062013" becomes
  // "02/06/2013".
  r[23] = "01062013";
  r[24] = "02062013";
  r[25] = "05062013";
  r[26] = "2.3000";
  // Reason "B" stays "B" in most forms, but Form 26Q expects the full text "B - In case of
  // 15G/15H".
  r[30] = "B";
  return r;
}

struct Form {
  std::string formNo;
  FormKind kind;
};
// Each deductee test that loops over forms runs once for every entry here.
const std::vector<Form> kForms = {
    {"24Q", FormKind::F24Q}, {"26Q", FormKind::F26Q}, {"27Q", FormKind::F27Q}, {"27EQ", FormKind::F27EQ}};

// A statement of `formNo` imported from a file with challans 1 and 2 and
// three deductee rows: (1, 1) twice, then (2, 1).
struct Statement : ImportWindow {
  explicit Statement(const std::string& formNo) : ImportWindow(formNo) {
    // The second (1, 1) row gets its own payee name so the two rows with equal serials differ, and
    // the first test can tell which one the updater changed.
    Record second = Deductee(formNo, "1");
    second[13] = "Second Payee";
    // Deductee(formNo, "2") is the row of challan 2, which ends up at kRow + 2 and supplies the
    // expected challan particulars in the append test.
    ImportOk(FileText({FileHeader(), BatchHeader(formNo), Challan("1"), Challan("2"), Deductee(formNo, "1"), second,
                       Deductee(formNo, "2")}));
  }
  // The Annexure sheet is the deductee grid of the statement's own form, so the same test body
  // checks whichever grid the batch's form uses.
  forms::Sheet& Grid() { return Annexure(); }
};

// Every cell of a row, by column.
std::map<int, std::string> RowTexts(const forms::Sheet& grid, int row) {
  std::map<int, std::string> texts;
  // Column 0, the row header, is included and the loop runs through MaxCols inclusive, so
  // whole-row comparisons also catch header changes.
  for (int c = 0; c <= grid.MaxCols(); ++c) texts[c] = grid.Text(row, c);
  return texts;
}

// The columns a full correction line writes in each form, with their texts.
std::map<int, std::string> Written(FormKind kind) {
  // These columns are common to all four forms; the switch below adds each form's own columns and
  // overrides.
  std::map<int, std::string> w = {
      {dc::ChallanSerialNo, "1"},      {dc::DeducteeSerialNo, "1"},       {dc::DeducteePan, "NEWPN1234N"},
      {dc::LastDeducteePan, "OLDPN1111O"}, {dc::DeducteeName, "New Name"}, {dc::TdsAmount, "200.00"},
      {dc::SurchargeAmount, "2.00"},   {dc::CessAmount, "6.00"},          {dc::TotalTaxDeducted, "208.00"},
      {dc::LastTotalTaxDeducted, "104.50"}, {dc::TotalTaxDeposited, "207.00"}, {dc::LastTotalTaxDeposited, "103.50"},
      {dc::AmountPaid, "9000.00"},     {dc::DateOfPayment, "01/06/2013"}, {dc::DateOfDeduction, "02/06/2013"},
      {dc::ReasonCode, "B"},
  };
  switch (kind) {
    case FormKind::F24Q: {
      namespace a = kep::col::ann24q;
      // Form 24Q takes its reference number from field 7 and is the only form expected to write
      // PurchaseAmountPaid.
      w.insert({{a::DeducteeRefNo, "EREF7"}, {a::DeducteeCode, "1"}, {a::HiddenDeducteePan, "NEWPN1234N"},
                {a::HiddenTds, "200.00"}, {a::HiddenSurcharge, "2.00"}, {a::HiddenEducationCess, "6.00"},
                {a::HiddenTotalTaxDeducted, "208.00"}, {a::HiddenTotalTaxDeposited, "207.00"},
                {a::PurchaseValue, "21.00"}, {a::PurchaseAmountPaid, "9000.00"}, {a::RateOfDeduction, "2.3000"}});
      break;
    }
    case FormKind::F26Q: {
      namespace a = kep::col::ann26q;
      w[dc::ReasonCode] = "B - In case of 15G/15H";
      // Forms 26Q, 27Q and 27EQ take the reference number from field 12 and write it to both the
      // visible and the hidden column.
      w.insert({{a::DeducteeRefNo, "REF12U"}, {a::HiddenDeducteeRefNo, "REF12U"}, {a::DeducteeCode, "01"},
                {a::HiddenDeducteePan, "NEWPN1234N"}, {a::HiddenTds, "200.00"}, {a::HiddenSurcharge, "2.00"},
                {a::HiddenEducationCess, "6.00"}, {a::HiddenTotalTaxDeducted, "208.00"},
                {a::HiddenTotalTaxDeposited, "207.00"}, {a::RateOfDeduction, "2.3000"}});
      break;
    }
    case FormKind::F27Q: {
      namespace a = kep::col::ann27q;
      w.insert({{a::DeducteeRefNo, "REF12U"}, {a::HiddenDeducteeRefNo, "REF12U"}, {a::DeducteeCode, "01"},
                {a::HiddenDeducteePan, "NEWPN1234N"}, {a::HiddenTds, "200.00"}, {a::HiddenSurcharge, "2.00"},
                {a::HiddenEducationCess, "6.00"}, {a::HiddenTotalTaxDeducted, "208.00"},
                {a::HiddenTotalTaxDeposited, "207.00"}, {a::RateOfDeduction, "2.3000"}});
      break;
    }
    case FormKind::F27EQ: {
      namespace a = kep::col::ann27eq;
      // Form 27EQ alone among these three also expects PurchaseValue from field 21.
      w.insert({{a::DeducteeRefNo, "REF12U"}, {a::HiddenDeducteeRefNo, "REF12U"}, {a::DeducteeCode, "01"},
                {a::HiddenDeducteePan, "NEWPN1234N"}, {a::HiddenTds, "200.00"}, {a::HiddenSurcharge, "2.00"},
                {a::HiddenEducationCess, "6.00"}, {a::HiddenTotalTaxDeducted, "208.00"},
                {a::HiddenTotalTaxDeposited, "207.00"}, {a::PurchaseValue, "21.00"}, {a::RateOfDeduction, "2.3000"}});
      break;
    }
  }
  return w;
}

// The challan particulars a row receives from its challan (columns 3 to 10;
// the section only before 2013-14, and these statements are for 2013-14).
void ExpectSameChallanParticulars(const forms::Sheet& grid, int row, int like) {
  // The range BsrCode through AllocationTotal is compared against another row of the same challan
  // rather than against fixed texts, because the updater re-fills it from that challan.
  for (int c = dc::BsrCode; c <= dc::AllocationTotal; ++c) {
    if (c != dc::SectionCode) {
      EXPECT_EQ(grid.Text(row, c), grid.Text(like, c)) << "column " << c;
    }
  }
}

TEST(DeducteeUpdaters, AnUpdateWritesTheLastMatchingRowOfTheBatchFormsGridAndKeepsItsOtherCells) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.formNo);
    Statement w(f.formNo);
    forms::Sheet& grid = w.Grid();
    // MaxRows is the last row index, so three rows starting at kRow give kRow + 2.
    ASSERT_EQ(grid.MaxRows(), kRow + 2);
    grid.SetText(kRow + 1, dc::DeducteeUpdateMode, "Update");
    const std::map<int, std::string> first = RowTexts(grid, kRow);
    const std::map<int, std::string> before = RowTexts(grid, kRow + 1);
    const std::map<int, std::string> third = RowTexts(grid, kRow + 2);

    const std::string text = Text(CorrectionDeductee("1", "1"));
    // The index is built from the grid as it stands before the call; the updater finds the target
    // row through it and not through the line's own serials.
    kep::import::RowIndex rows = kep::import::DeducteeRowIndex(grid);
    // The same updater is called for every form kind, with serials "1" and "1", which match both
    // kRow and kRow + 1.
    ASSERT_TRUE(gf::funUpdateDeductee24Q(w.form, f.kind, kep::import::RecordLine(text, kLineNo), "1", "1", rows));

    EXPECT_EQ(RowTexts(grid, kRow), first) << "only the last of two matching rows changes";
    EXPECT_EQ(RowTexts(grid, kRow + 2), third);
    const std::map<int, std::string> written = Written(f.kind);
    const std::map<int, std::string> after = RowTexts(grid, kRow + 1);
    for (int c = 0; c <= grid.MaxCols(); ++c) {
      const auto w2 = written.find(c);
      if (w2 != written.end()) {
        EXPECT_EQ(after.at(c), w2->second) << "column " << c;
      } else if (c < dc::BsrCode || c > dc::AllocationTotal || c == dc::SectionCode) {
        EXPECT_EQ(after.at(c), before.at(c)) << "column " << c;
      }
    }
    EXPECT_EQ(grid.Text(kRow + 1, dc::DeducteeUpdateMode), "Update");
    // Row kRow belongs to the same challan 1, so its particulars are the ones the re-fill must
    // reproduce.
    ExpectSameChallanParticulars(grid, kRow + 1, kRow);
    if (f.kind != FormKind::F24Q) {
      EXPECT_EQ(w.form.sprAnnexure24Q.MaxRows(), 2) << "the 24Q grid is not touched";
    }
    // The import itself leaves exactly one message, so any refusal or warning from the updater
    // would make the count larger.
    EXPECT_TRUE(w.desktop.Messages().size() == 1) << "no message beyond the import's notice";
  }
}

TEST(DeducteeUpdaters, AnAddedLineIsAppendedWithNoModeAndFilledFromItsChallan) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.formNo);
    Statement w(f.formNo);
    forms::Sheet& grid = w.Grid();
    w.form.tabKep.SetTab(kep::tabs::Particulars);
    Record line = CorrectionDeductee("2", "5");
    // Mode "A" marks an added line; funImportDeducteeUpdate takes no serials or row index and
    // appends instead of looking a row up.
    line[6] = "A";
    const std::string text = Text(line);
    ASSERT_TRUE(gf::funImportDeducteeUpdate(w.form, f.kind, kep::import::RecordLine(text, kLineNo)));

    // The new row follows the three imported ones.
    const int row = kRow + 3;
    ASSERT_EQ(grid.MaxRows(), row);
    std::map<int, std::string> written = Written(f.kind);
    // The serials in Written are overridden with the line's own: challan 2 and deductee 5.
    written[dc::ChallanSerialNo] = "2";
    written[dc::DeducteeSerialNo] = "5";
    for (const auto& [c, t] : written) EXPECT_EQ(grid.Text(row, c), t) << "column " << c;
    // Challan 2's particulars are compared with kRow + 2, the imported row of that challan.
    ExpectSameChallanParticulars(grid, row, kRow + 2);
    EXPECT_EQ(grid.Text(row, dc::DeducteeUpdateMode), "");
    // The appended row's mode cell is empty but still offers both choices in its list.
    EXPECT_EQ(grid.ComboList(row, dc::DeducteeUpdateMode), "Update\tPAN Update");
    EXPECT_EQ(grid.Text(row, 0), "") << "the row header is not written";
    EXPECT_EQ(w.form.tabKep.Tab(), kep::tabs::Annexure1);
    EXPECT_EQ(grid.Text(row, dc::SectionCode), "") << "from 2013-14 the row's section is its own";
    if (f.kind != FormKind::F24Q) {
      EXPECT_EQ(w.form.sprAnnexure24Q.MaxRows(), 2);
    }
  }
}

// An empty date is an empty cell, as the consolidated import leaves it.
TEST(DeducteeUpdaters, AnEmptyDateStaysAnEmptyCell) {
  Statement w("26Q");
  forms::Sheet& grid = w.Grid();
  // Serials (2, 1) select the single row at kRow + 2, so the check cannot be confused by the
  // duplicate (1, 1) rows.
  Record noDates = CorrectionDeductee("2", "1");
  noDates[23] = "";
  noDates[24] = "";
  const std::string text = Text(noDates);
  kep::import::RowIndex rows = kep::import::DeducteeRowIndex(grid);
  ASSERT_TRUE(gf::funUpdateDeductee24Q(w.form, FormKind::F26Q, kep::import::RecordLine(text, kLineNo), "2", "1", rows));
  EXPECT_EQ(grid.Text(kRow + 2, dc::DateOfPayment), "");
  EXPECT_EQ(grid.Text(kRow + 2, dc::DateOfDeduction), "");
}

TEST(DeducteeUpdaters, LinesThatCannotBeAppliedAreRefusedWithTheirLineAndFalse) {
  struct Case {
    const char* name;
    Record line;
    std::string challanSerial, deducteeSerial;
    std::string message;  // "" for the error trap's form
  };
  // The file holds only challans 1 and 2, so challan 9 can fill nothing.
  Record unknownChallan = CorrectionDeductee("9", "1");
  Record challanLine = CorrectionDeductee("1", "1");
  challanLine[2] = "CD";
  // Cut so that the line ends on field 14 with no caret after it; Fields(25) below cuts it shorter
  // than a field the updater goes on to read.
  Record cutInside = CorrectionDeductee("1", "1").Fields(14);
  Record cutShort = CorrectionDeductee("1", "1").Fields(25);
  const std::vector<Case> cases = {
      {"no row with both serials", CorrectionDeductee("1", "9"), "1", "9",
       "Cannot find the deductee to be updated,Cannot Update.\r\nLine 7: no row of the Form 27Q deductee grid holds "
       "challan serial \"1\" with deductee serial \"9\"."},
      {"serials match as texts only", CorrectionDeductee("1", "1"), "01", "1",
       "Cannot find the deductee to be updated,Cannot Update.\r\nLine 7: no row of the Form 27Q deductee grid holds "
       "challan serial \"01\" with deductee serial \"1\"."},
      {"the line's challan fills nothing", unknownChallan, "1", "1",
       "challan updation failed\r\nLine 7, field 4: no challan \"9\" could fill the row."},
      {"not a deductee line", challanLine, "1", "1",
       "MSG00000 : 380 : line 7 (CD), field 2: a deductee record (\"DD\") belongs here, not \"CD\""},
      {"a line cut inside a field it reads", cutInside, "1", "1",
       "MSG00000 : 9 : line 7 (DD), field 14: the line ends inside this field (no caret closes it)"},
      {"a line that ends before a field it reads", cutShort, "1", "1",
       "MSG00000 : 9 : line 7 (DD), field 26: the line ends before this field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Statement w("27Q");
    forms::Sheet& grid = w.Grid();
    // kRow + 1 is the row that a successful lookup of (1, 1) would change.
    const std::map<int, std::string> before = RowTexts(grid, kRow + 1);
    const std::string text = Text(c.line);
    // The expected message is registered before the call, and AllExpectationsMet then checks it
    // was shown.
    w.desktop.ExpectMessage(c.message);
    kep::import::RowIndex rows = kep::import::DeducteeRowIndex(grid);
    EXPECT_FALSE(gf::funUpdateDeductee24Q(w.form, FormKind::F27Q, kep::import::RecordLine(text, kLineNo),
                                          c.challanSerial, c.deducteeSerial, rows));
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    // Nothing after the challan serial is written when its challan fails;
    // nothing at all otherwise.
    std::map<int, std::string> after = RowTexts(grid, kRow + 1);
    // The challan serial column is left out of the comparison because, in the unknown-challan
    // case, it may already be written when the fill fails.
    after.erase(dc::ChallanSerialNo);
    std::map<int, std::string> expected = before;
    expected.erase(dc::ChallanSerialNo);
    EXPECT_EQ(after, expected);
  }
}

TEST(DeducteeUpdaters, AnAddedLineIsRefusedWhenItCannotBeApplied) {
  Record unknownChallan = CorrectionDeductee("9", "1");
  Record salaryLine = CorrectionDeductee("1", "1");
  salaryLine[2] = "SD";
  // An added line is refused for the same reasons; these cases check only the message and the
  // False result.
  const std::vector<std::pair<Record, std::string>> cases = {
      {unknownChallan, "challan updation failed\r\nLine 7, field 4: no challan \"9\" could fill the row."},
      {CorrectionDeductee("1", "1").Fields(6), "MSG00000 : 9 : line 7 (DD), field 8: the line ends before this field"},
      {salaryLine, "MSG00000 : 380 : line 7 (SD), field 2: a deductee record (\"DD\") belongs here, not \"SD\""},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(message);
    Statement w("27EQ");
    const std::string text = Text(line);
    w.desktop.ExpectMessage(message);
    EXPECT_FALSE(gf::funImportDeducteeUpdate(w.form, FormKind::F27EQ, kep::import::RecordLine(text, kLineNo)));
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
  }
}

}  // namespace

namespace {

namespace sc = kep::col::salary;

// A salary-detail line of a correction batch (upload layout, 31 fields).
Record CorrectionSalary(const std::string& serial) {
  // A salary line of kind "SD" with 31 fields; field 5 "A" marks it as added and field 10 holds
  // the category letter.
  Record r = MakeRecord("SD", 31);
  r[3] = "3";
  r[4] = serial;
  r[5] = "A";
  r[7] = "NEWEM1234E";
  r[9] = "New Employee";
  r[10] = "S";
  // Employment dates use ddmmyyyy as well and come back as dd/mm/yyyy.
  r[11] = "01042013";
  r[12] = "31122013";
  r[13] = "300000.00";
  r[15] = "2";
  r[16] = "2400.00";
  r[17] = "297600.00";
  r[18] = "500.00";
  r[19] = "298100.00";
  r[21] = "4";
  r[22] = "50000.00";
  r[23] = "248100.00";
  r[24] = "4810.00";
  r[25] = "1.00";
  r[26] = "144.30";
  r[27] = "2.00";
  r[28] = "4953.30";
  r[29] = "4950.00";
  r[30] = "3.30";
  return r;
}

// A Form 24Q statement for Q4 of `year` (2013-14 unless given) with salary
// rows 1 and 2.
struct SalaryStatement : ImportWindow {
  // The defaults give a 2013-14 statement with assessment year 2014-15; the category test passes
  // earlier years.
  explicit SalaryStatement(const std::string& year = "201314", const std::string& assessmentYear = "201415")
      : ImportWindow("24Q") {
    // Fields 17 and 16 of the batch header carry the year and the assessment year. The two salary
    // rows land at kRow and kRow + 1.
    ImportOk(FileText({FileHeader(), BatchHeader("24Q").Set(17, year).Set(16, assessmentYear), Challan("1"),
                       Deductee("24Q", "1"), Salary("1"), Salary("2")}));
  }
  // Both helpers stamp kLineNo into the record and wrap it with that line number before calling
  // the updater.
  bool Detail(const Record& r) {
    const std::string text = Text(r);
    return gf::funImportSalaryDetail(form, kep::import::RecordLine(text, kLineNo));
  }
  bool Section(const Record& r) {
    const std::string text = Text(r);
    return gf::funImportSalarySection(form, kep::import::RecordLine(text, kLineNo));
  }
};

TEST(SalaryUpdaters, ASalaryLineIsAppendedWithItsPresetsAndFields) {
  SalaryStatement w;
  forms::Sheet& grid = w.form.sprSalary;
  w.form.tabKep.SetTab(kep::tabs::Particulars);
  // The last imported row is captured so the append can be shown to leave it as it was.
  const std::map<int, std::string> imported = RowTexts(grid, kRow + 1);
  ASSERT_TRUE(w.Detail(CorrectionSalary("3")));

  const int row = kRow + 2;
  ASSERT_EQ(grid.MaxRows(), row);
  EXPECT_EQ(RowTexts(grid, kRow + 1), imported);
  // The four section columns read "0.00" because only section lines fill them;
  // LastGrossTotalIncome repeats the gross total income of field 19.
  const std::map<int, std::string> expected = {
      {sc::SalarySerialNo, "3"},          {sc::SalaryUpdateMode, ""},         {sc::EmployeePan, "NEWEM1234E"},
      {sc::EmployeeName, "New Employee"}, {sc::EmployeeCategory, "Senior Citizen"},
      {sc::EmployedFrom, "01/04/2013"},   {sc::EmployedTo, "31/12/2013"},     {sc::SalaryCurrentEmployer, ""},
      {sc::SalaryPreviousEmployers, ""},  {sc::TotalSalary, "300000.00"},    {sc::Deduction16ii, "0.00"},
      {sc::Deduction16iii, "0.00"},       {sc::TotalDeduction16, "2400.00"}, {sc::SalaryIncome, "297600.00"},
      {sc::OtherIncome, "500.00"},        {sc::GrossTotalIncome, "298100.00"}, {sc::Deduction80CCE, "0.00"},
      {sc::Deduction80CCF, "0.00"},       {sc::Deduction80CCG, "0.00"},      {sc::DeductionOtherChapterVIA, "0.00"},
      {sc::TotalChapterVIA, "50000.00"},  {sc::TotalTaxableIncome, "248100.00"}, {sc::IncomeTax, "4810.00"},
      {sc::SurchargeAmount, "1.00"},      {sc::CessAmount, "144.30"},        {sc::Relief89, "2.00"},
      {sc::TaxPayableAfterRelief, "4953.30"}, {sc::TdsCurrentEmployer, ""}, {sc::TdsPreviousEmployers, ""},
      {sc::TotalTds, "4950.00"},          {sc::TaxShortfall, "3.30"},        {sc::HigherRateNoPan, ""},
      {sc::LastGrossTotalIncome, "298100.00"}, {sc::PanFlag, ""},          {sc::PanCounter, ""},
  };
  for (const auto& [c, t] : expected) EXPECT_EQ(grid.Text(row, c), t) << "column " << c;
  // Salary rows offer "PAN Update" and "Delete", not the two deductee modes.
  EXPECT_EQ(grid.ComboList(row, sc::SalaryUpdateMode), "PAN Update\tDelete");
  EXPECT_EQ(grid.ComboList(row, sc::EmployeeCategory), "Women\tSenior Citizen\tSuper Senior Citizen\tOthers");
  EXPECT_EQ(w.form.tabKep.Tab(), kep::tabs::Annexure2);
}

// The category letter and the row's list, as the consolidated import gives
// an imported row of the same year.
TEST(SalaryUpdaters, TheCategoryIsNamedAsTheImportNamesItFromTheYearsList) {
  // "X" and the empty code match no category, so both leave the cell empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"W", "Women"}, {"S", "Senior Citizen"}, {"G", "Others"}, {"O", "Super Senior Citizen"}, {"X", ""}, {"", ""}};
  for (const auto& [year, assessmentYear] : {std::pair{"201011", "201112"}, {"201112", "201213"}, {"201314", "201415"}}) {
    SCOPED_TRACE(year);
    SalaryStatement w(year, assessmentYear);
    forms::Sheet& grid = w.form.sprSalary;
    for (const auto& [code, name] : cases) {
      // Each call appends a row, so grid.MaxRows() is always the row just added.
      ASSERT_TRUE(w.Detail(CorrectionSalary("3").Set(10, code)));
      EXPECT_EQ(grid.Text(grid.MaxRows(), sc::EmployeeCategory), name) << code;
      // The expected list is the imported first row's list for the same year, so the test follows
      // whatever list that year's import uses.
      EXPECT_EQ(grid.ComboList(grid.MaxRows(), sc::EmployeeCategory), grid.ComboList(kRow, sc::EmployeeCategory));
    }
  }
}

TEST(SalaryUpdaters, EachSectionTheWriterNamesGoesIntoTheRowItsSalaryLineAppended) {
  struct Case {
    std::string kind, name;
    int col;
  };
  // Each section name maps to one salary column; S16 covers the two 16 deductions and C6A the four
  // Chapter VI-A columns.
  const std::vector<Case> cases = {
      {"S16", "16(ii)", sc::Deduction16ii},  {"S16", "16(iii)", sc::Deduction16iii},
      {"C6A", "80CCE", sc::Deduction80CCE},  {"C6A", "80CCF", sc::Deduction80CCF},
      {"C6A", "80CCG", sc::Deduction80CCG},  {"C6A", "OTHERS", sc::DeductionOtherChapterVIA},
  };
  SalaryStatement w;
  forms::Sheet& grid = w.form.sprSalary;
  // The added salary line repeats the record number of imported row 2: its
  // sections go into the appended row (the last one holding it), never into
  // row "record number + 2".
  ASSERT_TRUE(w.Detail(CorrectionSalary("2")));
  const int row = kRow + 2;
  const std::map<int, std::string> imported = RowTexts(grid, kRow + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Amounts are made distinct per column from its index, e.g. column 12 gives "112.00", so a
    // value landing in the wrong column would not match.
    const std::string amount = "1" + std::to_string(c.col) + ".00";
    // Every section line names record number "2", which both imported row kRow + 1 and the
    // appended row hold.
    ASSERT_TRUE(w.Section(Section(c.kind, "2", c.name, amount)));
    EXPECT_EQ(grid.Text(row, c.col), amount);
  }
  // The imported row with the same record number must keep all its cells.
  EXPECT_EQ(RowTexts(grid, kRow + 1), imported);
  EXPECT_EQ(w.desktop.Messages().size(), 1u) << "no message beyond the import's notice";
}

TEST(SalaryUpdaters, LinesThatCannotBeAppliedAreRefusedWithTheirLineAndFalse) {
  struct Case {
    const char* name;
    bool detail;  // the salary-detail updater, else the section updater
    Record line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a section of no salary row", false, Section("C6A", "9", "80CCE", "5.00"),
       "MSG00000 : 380 : line 7 (C6A), field 4: no salary row has the record number \"9\""},
      {"record numbers match as texts only", false, Section("C6A", "01", "80CCE", "5.00"),
       "MSG00000 : 380 : line 7 (C6A), field 4: no salary row has the record number \"01\""},
      {"a section the writer never names", false, Section("C6A", "1", "80D", "5.00"),
       "MSG00000 : 380 : line 7 (C6A), field 6: \"80D\" is not a section of the salary details"},
      {"section names match exactly", false, Section("C6A", "1", "others", "5.00"),
       "MSG00000 : 380 : line 7 (C6A), field 6: \"others\" is not a section of the salary details"},
      {"a section line of another kind", false, Section("SD", "1", "80CCE", "5.00"),
       "MSG00000 : 380 : line 7 (SD), field 2: a section record (\"S16\" or \"C6A\") belongs here, not \"SD\""},
      {"a section line cut inside its amount", false, Section("C6A", "1", "80CCE", "5.00").Fields(7),
       "MSG00000 : 9 : line 7 (C6A), field 7: the line ends inside this field (no caret closes it)"},
      {"a salary line of another kind", true, CorrectionSalary("3").Set(2, "DD"),
       "MSG00000 : 380 : line 7 (DD), field 2: a salary-detail record (\"SD\") belongs here, not \"DD\""},
      {"a salary line cut inside field 30", true, CorrectionSalary("3").Fields(30),
       "MSG00000 : 9 : line 7 (SD), field 30: the line ends inside this field (no caret closes it)"},
      {"a salary line ending before field 22", true, CorrectionSalary("3").Fields(20),
       "MSG00000 : 9 : line 7 (SD), field 22: the line ends before this field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh statement, so one refusal cannot leave rows behind for the
    // next.
    SalaryStatement w;
    forms::Sheet& grid = w.form.sprSalary;
    const std::map<int, std::string> first = RowTexts(grid, kRow);
    w.desktop.ExpectMessage(c.message);
    // The flag picks the updater: salary-detail lines go through Detail, section lines through
    // Section.
    EXPECT_FALSE(c.detail ? w.Detail(c.line) : w.Section(c.line));
    EXPECT_TRUE(w.desktop.AllExpectationsMet());
    // The grid still ends at kRow + 1, the second imported row, for detail and section refusals
    // alike.
    EXPECT_EQ(grid.MaxRows(), kRow + 1) << "no row is appended";
    EXPECT_EQ(RowTexts(grid, kRow), first);
  }
}

}  // namespace

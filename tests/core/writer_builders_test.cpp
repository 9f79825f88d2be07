// The deductee record builder without a window: one grid row of each form,
// built for each mode and batch, written through the record writer. The
// expected lines are written by hand from the record tables, field by field.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "model/Columns.h"
#include "writer/DeducteeRecord.h"
#include "writer/Layouts.h"
#include "writer/LayoutsNonResident.h"
#include "writer/Tables26Q.h"

using namespace kep;
using namespace kep::writer;

namespace {

namespace d = col::deductee;
using Fields = std::map<int, std::string>;

// A line of the deductee record: fields 1 and 3 hold 1, field 2 "DD", the
// fields given their texts and every other field is empty.
std::string Line(const Fields& fields) {
  // Fields 1 to 3 are fixed here. Every field from 4 to 39 is preceded by a caret, so the line
  // always has 39 fields and no caret after the last one; an empty map gives "1^DD^1" followed by
  // 36 carets.
  std::string line = "1^DD^1";
  for (int f = 4; f <= 39; ++f) {
    line += '^';
    if (const auto it = fields.find(f); it != fields.end()) line += it->second;
  }
  // Lines end with CR LF, the same ending the record writer's output is compared with.
  return line + "\r\n";
}

// Everything that differs between the four forms: the deductee table passed to BuildDeductee, the
// layout used for Write<3>, the grid's name and column count used to make the Sheet, and the
// form's own column numbers.
struct Form {
  const DeducteeForm& table;
  std::span<const FieldRule<3>> layout;
  const char* grid;
  int columns;
  // These column numbers are different in each form's grid, so FillRow looks them up here to write
  // the values as filed.
  int hiddenPan, hiddenRefNo, hiddenDeducted, hiddenDeposited, certificate;
};

// Form 24Q's grid has 44 columns. Form 26Q's grid has 45, Form 27Q's 49 and Form 27EQ's 45.
const Form k24Q{DeducteeForm24Q(), DeducteeDetail24QLayout(), "sprAnnexure24Q", 44, col::ann24q::HiddenDeducteePan,
                col::ann24q::HiddenDeducteeRefNo, col::ann24q::HiddenTotalTaxDeducted,
                col::ann24q::HiddenTotalTaxDeposited, col::ann24q::Certificate197No};
const Form k26Q{DeducteeForm26Q(), DeducteeDetail26QLayout(), "sprAnnexure26Q", 45, col::ann26q::HiddenDeducteePan,
                col::ann26q::HiddenDeducteeRefNo, col::ann26q::HiddenTotalTaxDeducted,
                col::ann26q::HiddenTotalTaxDeposited, col::ann26q::Certificate197No};
const Form k27Q{DeducteeForm27Q(), DeducteeDetail27QLayout(), "sprAnnexure27Q", 49, col::ann27q::HiddenDeducteePan,
                col::ann27q::HiddenDeducteeRefNo, col::ann27q::HiddenTotalTaxDeducted,
                col::ann27q::HiddenTotalTaxDeposited, col::ann27q::Certificate197No};
const Form k27EQ{DeducteeForm27EQ(), DeducteeDetail27EQLayout(), "sprAnnexure27EQ", 45,
                 col::ann27eq::HiddenDeducteePan, col::ann27eq::HiddenDeducteeRefNo,
                 col::ann27eq::HiddenTotalTaxDeducted, col::ann27eq::HiddenTotalTaxDeposited,
                 col::ann27eq::Certificate197No};

// Row 3 of the form's grid: an imported row whose values as filed differ
// from its own. Column 13 reads "PANAPPLIED" and the hidden PAN column
// "PANNOTAVBL", so the line shows which one the form reads.
void FillRow(const Form& form, forms::Sheet& g, const std::string& mode) {
  // Rows are numbered so that row 3 is the first row of data. Both the builder and every expected
  // line read that row alone.
  g.SetMaxRows(3);
  // These columns come from col::deductee and are used for every form. The reason " C " has blanks
  // around it and comes out as "C" in field 30. The dates "30/04/2013" and "01/05/2013" come out
  // as "30042013" and "01052013".
  const std::pair<int, const char*> shared[] = {
      {d::ChallanSerialNo, "1"},       {d::SectionCode, "SEC"},          {d::DeducteeSerialNo, "2"},
      {d::DeducteeRefNo, "REF1"},      {d::LastDeducteePan, "PANAPPLIED"}, {d::DeducteePan, "ABCPK1234L"},
      {d::DeducteeName, "ANIL"},       {d::DateOfPayment, "30/04/2013"}, {d::AmountPaid, "20000.00"},
      {d::TdsAmount, "500.00"},        {d::SurchargeAmount, "0.00"},     {d::CessAmount, "15.00"},
      {d::TotalTaxDeducted, "515.00"}, {d::TotalTaxDeposited, "515.00"}, {d::DateOfDeduction, "01/05/2013"},
      {d::ReasonCode, " C "},
  };
  for (const auto& [c, text] : shared) g.SetText(3, c, text);
  g.SetText(3, d::DeducteeUpdateMode, mode);
  // The hidden PAN differs from column 13's "PANAPPLIED". In the expected lines, field 9 holds
  // "PANNOTAVBL" for 24Q, 26Q and 27Q, but holds "PANAPPLIED" for 27EQ.
  g.SetText(3, form.hiddenPan, "PANNOTAVBL");
  // This reference as filed appears in field 11. Form 24Q also writes it in field 12, where 26Q
  // writes its own "REF1".
  g.SetText(3, form.hiddenRefNo, "FILED00001");
  // The amounts as filed, 400.00 and 410.00, become fields 18 and 20. Fields 17 and 19 keep the
  // row's own 515.00.
  g.SetText(3, form.hiddenDeducted, "400.00");
  g.SetText(3, form.hiddenDeposited, "410.00");
  g.SetText(3, form.certificate, "CERT1");
  // Forms are told apart by address, which works because every call passes one of the four
  // globals.
  if (&form == &k26Q) {
    namespace a = col::ann26q;
    // Form 26Q's extra columns end up as follows: code "02" becomes field 8 "2", the rate goes to
    // field 26, "No" becomes field 28 "N", and the remark goes to field 31.
    for (const auto& [c, text] : {std::pair{a::DeducteeCode, "02"}, {a::RateOfDeduction, "2.00"},
                                  {a::BookEntryOrCash, "No"}, {a::AdjustmentRemark, "X"}})
      g.SetText(3, c, text);
  } else if (&form == &k27Q) {
    namespace a = col::ann27q;
    // Form 27Q also fills grossing-up, which becomes field 27 "Y", and the rate basis, which
    // becomes field 35. The remittance nature and the padded country name become the codes "1" and
    // "15" in fields 36 and 38.
    for (const auto& [c, text] :
         {std::pair{a::DeducteeCode, "02"}, {a::RateOfDeduction, "2.00"}, {a::BookEntryOrCash, "No"},
          {a::AdjustmentRemark, "X"}, {a::GrossingUp, "Yes"}, {a::TdsRateBasis, "B"},
          {a::RemittanceNature, "ADVERTISEMENT FEE"}, {a::Form15CaAckNo, "ACK1"}, {a::DeducteeCountry, " AUSTRALIA "}})
      g.SetText(3, c, text);
  } else if (&form == &k27EQ) {
    namespace a = col::ann27eq;
    // Form 27EQ's code "01" becomes field 8 "1", and its purchase value goes to field 21.
    for (const auto& [c, text] : {std::pair{a::DeducteeCode, "01"}, {a::RateOfDeduction, "1.00"},
                                  {a::BookEntryOrCash, "No"}, {a::AdjustmentRemark, "X"},
                                  {a::PurchaseValue, "25000.00"}})
      g.SetText(3, c, text);
  }
}

// The line the builder gives for the row, written as the form's writer
// writes it (a C5 batch with the PAN-update layout).
std::string Built(const Form& form, const std::string& mode, Batch batch, int year,
                  const std::function<void(forms::Sheet&)>& change = {}) {
  // A fresh grid is made on each call, so no case sees rows left behind by another case.
  forms::Sheet grid(form.grid, form.columns);
  FillRow(form, grid, mode);
  // The change runs after FillRow, so whatever it sets on row 3 overrides the shared values.
  if (change) change(grid);
  // The challan grid only holds row 3's date of deposit. Form 24Q writes it as field 25,
  // "07062013".
  forms::Sheet challans("sprChallan", 34);
  challans.SetMaxRows(3);
  challans.SetText(3, col::challan::DateOfDeposit, "07/06/2013");
  DeducteeLine line;
  BuildDeductee(form.table, grid, 3, grid.Texts(3), batch, year, {&challans, 3}, line);
  // Fields 1 and 3 are set to "1" after the build, whatever the builder left there, so that they
  // match Line's fixed "1^DD^1".
  line.values[1] = {"1"};
  line.values[3] = {"1"};
  std::ostringstream out;
  RecordWriter writer(out);
  // A C5 batch is written through the PAN-update layout with no layout column and no year. Every
  // other batch lets line.layout pick fields within the form's layout, so a 26Q PAN-update row in
  // a regular batch still comes out as kPanUpdate.
  if (batch == Batch::C5)
    writer.Write<1>(RecordKind::DeducteeDetail, PanUpdateDeducteeLayout(), 0, 0, line.values);
  else
    writer.Write<3>(RecordKind::DeducteeDetail, form.layout, line.layout, year, line.values);
  // Flush runs before str(), so the whole line is in the stream when it is read.
  writer.Flush();
  return out.str();
}

// The fields every written line of the row shares, by form.
Fields Merge(Fields base, const Fields& changes) {
  // The base is taken by value, so the change texts override a copy. Nesting Merge calls layers
  // one set of changes over another.
  for (const auto& [f, text] : changes) base[f] = text;
  return base;
}
// Fields 14 to 17 and 19 are the row's own amounts. Fields 18 and 20 are the hidden amounts as
// filed.
const Fields kAmounts = {{14, "500.00"}, {15, "0.00"}, {16, "15.00"}, {17, "515.00"},
                         {18, "400.00"}, {19, "515.00"}, {20, "410.00"}};
// Unlike 26Q, Form 24Q carries the reference in field 7, the reference as filed in field 12, and
// the challan's date of deposit in field 25. It has no deductee code, rate or book entry.
const Fields kWritten24Q = Merge(kAmounts, {{4, "1"}, {5, "2"}, {7, "REF1"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"},
                                            {11, "FILED00001"}, {12, "FILED00001"}, {13, "ANIL"}, {22, "20000.00"},
                                            {23, "30042013"}, {24, "01052013"}, {25, "07062013"}, {30, "C"},
                                            {33, "SEC"}, {34, "CERT1"}});
// Form 26Q writes its own reference "REF1" in field 12 and leaves fields 7 and 25 empty.
const Fields kWritten26Q = Merge(kAmounts, {{4, "1"}, {5, "2"}, {8, "2"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"},
                                            {11, "FILED00001"}, {12, "REF1"}, {13, "ANIL"}, {22, "20000.00"},
                                            {23, "30042013"}, {24, "01052013"}, {26, "2.00"}, {28, "N"},
                                            {30, "C"}, {31, "X"}, {33, "SEC"}, {34, "CERT1"}});
// In 2013, Form 27Q leaves the book entry in field 28 empty. It adds grossing-up, rate basis,
// remittance nature, acknowledgement and country.
const Fields kWritten27Q = Merge(kWritten26Q, {{27, "Y"}, {28, ""}, {35, "B"}, {36, "1"}, {37, "ACK1"}, {38, "15"}});
// Form 27EQ takes field 9 from column 13 ("PANAPPLIED") and carries the purchase value in field
// 21.
const Fields kWritten27EQ = Merge(kWritten26Q, {{8, "1"}, {9, "PANAPPLIED"}, {21, "25000.00"}, {26, "1.00"},
                                                {28, ""}});
// An added row, or a row under an added challan, has no PAN, reference or amounts as filed.
const Fields kNothingAsFiled = {{9, ""}, {11, ""}, {18, ""}, {20, ""}};
// The PAN-update line keeps only the challan and deductee serials, the new PAN, and the two
// amounts as filed.
const Fields kPanUpdate = {{4, "1"}, {5, "2"}, {10, "ABCPK1234L"}, {18, "400.00"}, {20, "410.00"}};

struct Case {
  const char* name;
  const Form& form;
  const char* mode;
  Batch batch;
  int year;
  Fields expected;
};

TEST(DeducteeBuilder, EachFormModeAndBatch) {
  // Going by these cases, an empty mode is written as "O", and "Update", "Add" and "Delete" are
  // written as "U", "A" and "D". A PAN update is written as "P" only in 24Q's regular batch;
  // elsewhere it gives the PAN-update line.
  const Case cases[] = {
      {"24Q row as filed", k24Q, "", Batch::Regular, 2013, Merge(kWritten24Q, {{6, "O"}})},
      {"24Q updated in C3", k24Q, "Update", Batch::C3, 2013, Merge(kWritten24Q, {{6, "U"}})},
      {"24Q added in C3: nothing as filed", k24Q, "Add", Batch::C3, 2013,
       Merge(Merge(kWritten24Q, kNothingAsFiled), {{6, "A"}, {12, ""}})},
      {"24Q deleted in C3", k24Q, "Delete", Batch::C3, 2013,
       Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"}, {11, "FILED00001"},
                        {30, "C"}})},
      {"24Q under an added challan", k24Q, "Update", Batch::C9, 2013,
       Merge(Merge(kWritten24Q, kNothingAsFiled), {{6, "O"}, {12, ""}})},
      {"24Q PAN update written whole", k24Q, "PAN Update", Batch::Regular, 2013, Merge(kWritten24Q, {{6, "P"}})},
      {"24Q PAN-update line", k24Q, "PAN Update", Batch::C5, 2013, kPanUpdate},
      {"24Q before 2013: no section, no certificate", k24Q, "", Batch::Regular, 2012,
       Merge(kWritten24Q, {{6, "O"}, {33, ""}, {34, ""}})},

      {"26Q row as filed", k26Q, "", Batch::Regular, 2013, Merge(kWritten26Q, {{6, "O"}})},
      {"26Q added in C3", k26Q, "Add", Batch::C3, 2013,
       Merge(Merge(kWritten26Q, kNothingAsFiled), {{6, "A"}, {12, ""}})},
      {"26Q deleted in C3: reference as filed, no section", k26Q, "Delete", Batch::C3, 2013,
       Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"}, {11, "FILED00001"},
                        {12, "FILED00001"}, {30, "C"}, {31, "X"}})},
      {"26Q deleted outside C3 keeps its own", k26Q, "Delete", Batch::Regular, 2013,
       Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"}, {11, "FILED00001"},
                        {12, "REF1"}, {30, "C"}, {31, "X"}, {33, "SEC"}, {34, "CERT1"}})},
      {"26Q under an added challan keeps its reference", k26Q, "Update", Batch::C9, 2013,
       Merge(Merge(kWritten26Q, kNothingAsFiled), {{6, "O"}})},
      {"26Q PAN update: the PAN-update line", k26Q, "PAN Update", Batch::Regular, 2013, kPanUpdate},

      {"27Q row as filed", k27Q, "", Batch::Regular, 2013, Merge(kWritten27Q, {{6, "O"}})},
      {"27Q deleted in any batch: reference as filed", k27Q, "Delete", Batch::Regular, 2013,
       Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"}, {11, "FILED00001"},
                        {12, "FILED00001"}, {30, "C"}, {31, "X"}})},
      {"27Q added in C3", k27Q, "Add", Batch::C3, 2013,
       Merge(Merge(kWritten27Q, kNothingAsFiled), {{6, "A"}, {12, ""}})},
      {"27Q under an added challan: no reference", k27Q, "Update", Batch::C9, 2013,
       Merge(Merge(kWritten27Q, kNothingAsFiled), {{6, "O"}, {12, ""}})},
      {"27Q PAN update: mode empty", k27Q, "PAN Update", Batch::C3, 2013, Merge(kPanUpdate, {{6, ""}})},
      {"27Q before 2013: book entry", k27Q, "Update", Batch::Regular, 2012,
       Merge(kWritten27Q, {{6, "U"}, {28, "N"}, {33, ""}, {34, ""}, {35, ""}, {36, ""}, {37, ""}, {38, ""}})},

      {"27EQ row as filed reads column 13", k27EQ, "", Batch::Regular, 2013, Merge(kWritten27EQ, {{6, "O"}})},
      {"27EQ deleted in C3", k27EQ, "Delete", Batch::C3, 2013,
       Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANAPPLIED"}, {10, "ABCPK1234L"}, {11, "FILED00001"},
                        {12, "FILED00001"}, {30, "C"}, {31, "X"}})},
      {"27EQ deleted in C3 before 2010: no reason", k27EQ, "Delete", Batch::C3, 2009,
       Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANAPPLIED"}, {10, "ABCPK1234L"}, {11, "FILED00001"},
                        {12, "FILED00001"}})},
      {"27EQ PAN update: mode empty, reason kept", k27EQ, "PAN Update", Batch::C3, 2013,
       Merge(kPanUpdate, {{6, ""}, {30, "C"}})},
      {"27EQ under an added challan keeps its reference", k27EQ, "Update", Batch::C9, 2013,
       Merge(Merge(kWritten27EQ, kNothingAsFiled), {{6, "O"}})},
  };
  // Each failure is reported with its case name, because the loop would otherwise hide which case
  // failed.
  for (const Case& c : cases) EXPECT_EQ(Built(c.form, c.mode, c.batch, c.year), Line(c.expected)) << c.name;
}

// The form's own rules: the 15G/15H reason of Form 26Q, the full length of
// a Form 27Q reference number as filed, and the dates a line does not carry.
TEST(DeducteeBuilder, RulesOfOneForm) {
  // This returns a change function that puts `text` in row 3's reason column.
  const auto reason = [](const char* text) {
    return [text](forms::Sheet& g) { g.SetText(3, d::ReasonCode, text); };
  };
  // Form 26Q cuts the 15G/15H reason down to "B", while Form 27Q writes the whole text.
  EXPECT_EQ(Built(k26Q, "", Batch::Regular, 2013, reason("B - In case of 15G/15H")),
            Line(Merge(kWritten26Q, {{6, "O"}, {30, "B"}})));
  EXPECT_EQ(Built(k27Q, "", Batch::Regular, 2013, reason("B - In case of 15G/15H")),
            Line(Merge(kWritten27Q, {{6, "O"}, {30, "B - In case of 15G/15H"}})));

  // This reference as filed has nine characters, where "FILED00001" has ten.
  const auto shortRefNo = [](forms::Sheet& g) { g.SetText(3, col::ann27q::HiddenDeducteeRefNo, "FILED0001"); };
  // Form 27Q drops a reference as filed that is not full length. Its deleted C3 row then has
  // neither field 11 nor field 12.
  EXPECT_EQ(Built(k27Q, "", Batch::Regular, 2013, shortRefNo), Line(Merge(kWritten27Q, {{6, "O"}, {11, ""}})));
  EXPECT_EQ(Built(k27Q, "Delete", Batch::C3, 2013, shortRefNo),
            Line(Merge(kAmounts, {{4, "1"}, {5, "2"}, {6, "D"}, {9, "PANNOTAVBL"}, {10, "ABCPK1234L"}, {30, "C"},
                                  {31, "X"}})));

  // A deleted row and a PAN-update line read no date: a bad one is no fault.
  const auto badDate = [](forms::Sheet& g) { g.SetText(3, d::DateOfPayment, "31/04/2013"); };
  // "31/04/2013" is not a valid date, since April has 30 days. Only a line that reads the date
  // fails on it.
  EXPECT_NO_THROW(Built(k27EQ, "Delete", Batch::C3, 2013, badDate));
  EXPECT_NO_THROW(Built(k26Q, "PAN Update", Batch::C5, 2013, badDate));
  // An updated row in C3 does read the payment date, so the bad date throws a RuntimeError.
  EXPECT_THROW(Built(k26Q, "Update", Batch::C3, 2013, badDate), forms::RuntimeError);
}

}  // namespace

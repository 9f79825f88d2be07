// The Form 26Q challan and deductee records of each correction batch, written
// one at a time, per financial-year band where the line changes. The expected
// lines are written by hand from the record tables.

#include <gtest/gtest.h>

#include "writer/CreateFile26Q.h"
#include "writer/UploadFile.h"
#include "writer_26q_window.h"

using namespace kep;
using kep::test::Statement26Q;
namespace ch = kep::col::challan;
namespace dd = kep::col::ann26q;

namespace {

// The statement as a consolidated import leaves it: the challans and the
// deductee rows carry their values as filed in the hidden columns.
struct Imported : Statement26Q {
  explicit Imported(const std::string& year, const std::string& quarter = "Q4") : Statement26Q(year, quarter) {
    SetRow(form.sprChallan, 3, {{ch::HiddenTotalTaxDeposited, "1030.00"}, {ch::HiddenBsrCode, "0510032"},
                                {ch::HiddenDateOfDeposit, "07062013"}, {ch::HiddenTransferVoucherNo, "00012"}});
    SetRow(form.sprAnnexure26Q, 3, {{dd::HiddenDeducteePan, "ABCPK0000Z"}, {dd::HiddenDeducteeRefNo, "R000"},
                                    {dd::HiddenTotalTaxDeducted, "600.00"}, {dd::HiddenTotalTaxDeposited, "600.00"},
                                    {dd::HiddenTds, "580.00"}, {dd::HiddenEducationCess, "20.00"}});
  }

  std::string Challan(int row, const std::string& flag, const std::string& count, const std::string& type,
                      bool written = true) {
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 1;
    const writer::StatementIndex index(form.sprChallan, form.sprAnnexure26Q);
    return Written([&](basCreateFile26Q::RecordWriter& w) {
      return basCreateFile26Q::funWriteChallanDetail(form, w, index, row, flag, count, type);
    }, written);
  }
  std::string Deductee(int row, const std::string& type) {
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 1;
    return Written([&](basCreateFile26Q::RecordWriter& w) {
      return basCreateFile26Q::funWriteDeducteeDetail(form, w, row, type);
    });
  }
  std::string PanUpdate(int row, bool panChanged) {
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 1;
    return Written([&](basCreateFile26Q::RecordWriter& w) {
      return basCreateFile26Q::funWriteDeducteeDetailC5(form, w, row, "C5", panChanged);
    });
  }
};

struct Line {
  const char* year;
  const char* expected;
};

// C3: the challan's totals are the net change of its changed deductee rows.
// Row 3 is updated down (500.00 - 580.00 TDS, 15.00 - 20.00 cess, 515.00 -
// 600.00 deposited), row 5 deleted, an added row of 100.00 TDS with its
// surcharge left empty, and a PAN update that counts for nothing.
TEST(Challan26QC3, NetChangeTotals) {
  const Line lines[] = {
      // T4: no section, fee defaults to 0.00
      {"2013-2014",
       "1^CD^1^1^3^N^0^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^^^^^^^1030.00^1030.00^-500.00^-480.00^"
       "0.00^-20.00^-500.00^0.00^0.00^^N^^0.00^^\r\n"},
      // T3: section and fee
      {"2012-2013",
       "1^CD^1^1^3^N^0^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^194C^^^^^^1030.00^1030.00^-500.00^"
       "-480.00^0.00^-20.00^-500.00^0.00^0.00^^N^^0.00^^\r\n"},
      // T2: section, no fee
      {"2010-2011",
       "1^CD^1^1^3^N^0^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^194C^^^^^^1030.00^1030.00^-500.00^"
       "-480.00^0.00^-20.00^-500.00^0.00^0.00^^N^^^^\r\n"},
      // T1: no section
      {"2009-2010",
       "1^CD^1^1^3^N^0^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^^^^^^^1030.00^1030.00^-500.00^-480.00^"
       "0.00^-20.00^-500.00^0.00^0.00^^N^^^^\r\n"},
  };
  for (const Line& l : lines) {
    Imported st(l.year, std::string(l.year) == "2009-2010" ? "Q3" : "Q4");
    forms::Sheet& d = st.form.sprAnnexure26Q;
    d.SetText(3, dd::DeducteeUpdateMode, "Update");
    d.SetText(5, dd::DeducteeUpdateMode, "Delete");
    st.SetRow(d, 6, {{dd::ChallanSerialNo, "1"}, {dd::DeducteeUpdateMode, "Add"}, {dd::TdsAmount, "100.00"},
                     {dd::CessAmount, "0.00"}, {dd::TotalTaxDeducted, "100.00"}, {dd::TotalTaxDeposited, "100.00"}});
    st.SetRow(d, 7, {{dd::ChallanSerialNo, "1"}, {dd::DeducteeUpdateMode, "PAN Update"}, {dd::TdsAmount, "9.00"},
                     {dd::TotalTaxDeducted, "9.00"}, {dd::TotalTaxDeposited, "9.00"}});
    EXPECT_EQ(st.Challan(3, "0", "3", "C3"), l.expected) << l.year;
  }
}

// A C3 challan whose own particulars changed (flag "1") carries its amounts;
// an added row's empty TDS cannot be read and fails the record.
TEST(Challan26QC3, ChangedChallanAndAmountsThatMustBeThere) {
  Imported st("2013-2014");
  st.form.sprAnnexure26Q.SetText(3, dd::DeducteeUpdateMode, "Update");
  st.form.sprChallan.SetText(3, ch::ChallanUpdateMode, "Update");
  EXPECT_EQ(st.Challan(3, "1", "1", "C3"),
            "1^CD^1^1^1^N^1^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^^1000.00^0.00^30.00^0.00^0.00^"
            "1030.00^1030.00^-85.00^-80.00^0.00^-5.00^-85.00^0.00^0.00^^N^^0.00^200^\r\n");
  st.form.sprAnnexure26Q.SetText(5, dd::DeducteeUpdateMode, "Add");
  st.form.sprAnnexure26Q.SetText(5, dd::TdsAmount, "");
  st.desktop.ExpectMessage(
      "MSG00000 : 13 : Type mismatch: the deductee grid, record 3, column 18 holds \"\", which is not an amount");
  EXPECT_EQ(st.Challan(3, "1", "1", "C3", false), "");
}

// Over-deposit: the C3 net change is what is tested against the pending
// amount; a serial is listed once.
TEST(Challan26QC3, OverDepositOfTheNetChange) {
  Imported st("2013-2014");
  st.form.sprAnnexure26Q.SetText(5, dd::DeducteeUpdateMode, "Add");
  st.SetRow(st.form.sprChallan, 3, {{ch::BookingStatus, "M"}, {ch::PendingAmount, "515.00"}});
  st.Challan(3, "0", "1", "C3");
  EXPECT_EQ(st.form.state.gstrExceedChallans, "");
  st.form.sprChallan.SetText(3, ch::PendingAmount, "514.99");
  st.Challan(3, "0", "1", "C3");
  st.Challan(3, "0", "1", "C3");
  EXPECT_EQ(st.form.state.gstrExceedChallans, "1");
  st.form.sprChallan.SetText(3, ch::BookingStatus, "P");
  st.form.state.gstrExceedChallans.clear();
  st.Challan(3, "0", "1", "C3");
  EXPECT_EQ(st.form.state.gstrExceedChallans, "");
}

// C2: the challan's particulars, the section code in every year, no totals;
// an empty fee is written 0.00 from 2012-13.
TEST(Challan26QC2, PerYearBand) {
  const Line lines[] = {
      {"2013-2014",
       "1^CD^1^1^^N^^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^194C^1000.00^0.00^30.00^0.00^0.00^"
       "1030.00^1030.00^^^^^^0.00^0.00^123456^N^^0.00^200^\r\n"},
      {"2012-2013",
       "1^CD^1^1^^N^^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^194C^1000.00^0.00^30.00^0.00^0.00^"
       "1030.00^1030.00^^^^^^0.00^0.00^123456^N^^0.00^^\r\n"},
      {"2011-2012",
       "1^CD^1^1^^N^^^^^00012^00012^^^0510032^0510032^07062013^07062013^^^194C^1000.00^0.00^30.00^0.00^0.00^"
       "1030.00^1030.00^^^^^^0.00^0.00^123456^N^^^^\r\n"},
  };
  for (const Line& l : lines) {
    Imported st(l.year);
    EXPECT_EQ(st.Challan(3, "", "", "C2"), l.expected) << l.year;
  }
}

// C5: the challan by its values as filed; the book entry from 2010-11.
TEST(Challan26QC5, PerYearBand) {
  const Line lines[] = {
      {"2010-2011", "1^CD^1^1^1^N^^^^^00012^^^^0510032^^07062013^^^^^^^^^^^1030.00^^^^^^^^^N^^^^\r\n"},
      {"2009-2010", "1^CD^1^1^1^N^^^^^00012^^^^0510032^^07062013^^^^^^^^^^^1030.00^^^^^^^^^^^^^\r\n"},
  };
  for (const Line& l : lines) {
    Imported st(l.year, std::string(l.year) == "2009-2010" ? "Q3" : "Q4");
    EXPECT_EQ(st.Challan(3, "0", "1", "C5"), l.expected) << l.year;
  }
}

// C9: no total as filed; a NIL challan paid by bank challan loses its
// challan number.
TEST(Challan26QC9, NilChallanByBankChallan) {
  Imported st("2013-2014");
  st.form.sprChallan.SetText(4, ch::BookEntry, "No");
  EXPECT_EQ(st.Challan(4, "", "1", "C9"),
            "1^CD^1^2^1^Y^^^^^^^^^^0510032^^15072013^^^^0.00^0.00^0.00^0.00^0.00^0.00^^0.00^0.00^0.00^0.00^0.00^0.00^"
            "0.00^^N^^0.00^^\r\n");
  // One amount, the fee included, makes it no NIL challan; a negative fee
  // keeps its sign (and the grid keeps column 11 the sum of the amounts).
  st.form.sprChallan.SetText(4, ch::FeeAmount, "-1.00");
  EXPECT_EQ(st.Challan(4, "", "1", "C9"),
            "1^CD^1^2^1^N^^^^^^00013^^^^0510032^^15072013^^^^0.00^0.00^0.00^0.00^0.00^-1.00^^0.00^0.00^0.00^0.00^"
            "0.00^0.00^0.00^^N^^-1.00^^\r\n");
}

TEST(Deductee26Q, CorrectionVariants) {
  Imported st("2013-2014");
  forms::Sheet& d = st.form.sprAnnexure26Q;
  d.SetText(3, dd::DeducteeUpdateMode, "Update");
  EXPECT_EQ(st.Deductee(3, "C3"),
            "1^DD^1^1^1^U^^2^ABCPK1234L^ABCPK1234L^R000^R001^ANIL KUMAR^500.00^^15.00^515.00^600.00^515.00^600.00^^"
            "20000.00^30042013^30042013^^2.50^^N^^^X^^194C^^^^^^\r\n");
  d.SetText(3, dd::DeducteeUpdateMode, "Add");
  EXPECT_EQ(st.Deductee(3, "C3"),
            "1^DD^1^1^1^A^^2^^ABCPK1234L^^^ANIL KUMAR^500.00^^15.00^515.00^^515.00^^^20000.00^30042013^30042013^^"
            "2.50^^N^^^X^^194C^^^^^^\r\n");
  // A row of an added challan keeps its reference number, whatever its mode.
  EXPECT_EQ(st.Deductee(3, "C9"),
            "1^DD^1^1^1^O^^2^^ABCPK1234L^^R001^ANIL KUMAR^500.00^^15.00^515.00^^515.00^^^20000.00^30042013^30042013^^"
            "2.50^^N^^^X^^194C^^^^^^\r\n");
  d.SetText(3, dd::DeducteeUpdateMode, "Delete");
  d.SetText(3, dd::ReasonCode, "A");
  d.SetText(3, dd::Certificate197No, "CERT1");
  d.SetText(3, dd::DateOfPayment, "not a date");  // a deleted row writes no dates
  EXPECT_EQ(st.Deductee(3, "C3"),
            "1^DD^1^1^1^D^^^ABCPK1234L^ABCPK1234L^R000^R000^^500.00^^15.00^515.00^600.00^515.00^600.00^^^^^^^^^^A^X^^"
            "^^^^^^\r\n");
}

// Statements saved by older versions hold "//" for an empty date: it is
// written as an empty field, as an empty cell is.
TEST(Deductee26Q, TheSlashesOfAnEmptyDateWriteAnEmptyField) {
  Imported st("2013-2014");
  forms::Sheet& d = st.form.sprAnnexure26Q;
  d.SetText(3, dd::DeducteeUpdateMode, "Add");
  for (const char* empty : {"", "//"}) {
    d.SetText(3, dd::DateOfDeduction, empty);
    EXPECT_EQ(st.Deductee(3, "C3"),
              "1^DD^1^1^1^A^^2^^ABCPK1234L^^^ANIL KUMAR^500.00^^15.00^515.00^^515.00^^^20000.00^30042013^^^"
              "2.50^^N^^^X^^194C^^^^^^\r\n")
        << empty;
  }
}

TEST(Deductee26Q, DeletedRowBefore2010) {
  Imported st("2009-2010", "Q3");
  forms::Sheet& d = st.form.sprAnnexure26Q;
  d.SetText(3, dd::DeducteeUpdateMode, "Delete");
  d.SetText(3, dd::ReasonCode, "A");
  EXPECT_EQ(st.Deductee(3, "C3"),
            "1^DD^1^1^1^D^^^ABCPK1234L^ABCPK1234L^R000^R000^^500.00^^15.00^515.00^600.00^515.00^600.00^^^^^^^^^^^^^^^^^"
            "^^\r\n");
}

// The PAN update: keys, the new PAN and the totals as filed, in every year.
TEST(Deductee26Q, PanUpdate) {
  for (const char* year : {"2013-2014", "2012-2013"}) {
    Imported st(year);
    forms::Sheet& d = st.form.sprAnnexure26Q;
    d.SetText(3, dd::DeducteeUpdateMode, "PAN Update");
    const std::string expected =
        "1^DD^1^1^1^^^^^ABCPK1234L^^^^^^^^600.00^^600.00^^^^^^^^^^^^^^^^^^^\r\n";
    EXPECT_EQ(st.PanUpdate(3, false), expected) << year;
    d.SetText(3, dd::DeducteeUpdateMode, "Update");
    EXPECT_EQ(st.PanUpdate(3, true), expected) << year;
    // Imported rows without totals as filed leave them empty.
    d.SetText(3, dd::HiddenTotalTaxDeducted, "");
    d.SetText(3, dd::HiddenTotalTaxDeposited, "");
    EXPECT_EQ(st.PanUpdate(3, true), "1^DD^1^1^1^^^^^ABCPK1234L^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\r\n") << year;
  }
}

}  // namespace

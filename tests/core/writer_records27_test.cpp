// Single records of Forms 27Q and 27EQ at the edges of their tables: the
// deleted deductee by year and by the length of its reference number as
// filed, the collectee of a PAN update written by the collectee writer, and
// the challan layouts of the correction batches in the years that change
// them. The expected lines are written by hand from the record layouts.

#include <gtest/gtest.h>

#include "writer/CreateFile27EQ.h"
#include "writer/CreateFile27Q.h"
#include "writer_window.h"

using namespace kep;
using kep::test::WriterWindow;
namespace ch = kep::col::challan;
namespace q = kep::col::ann27q;
namespace eq = kep::col::ann27eq;

namespace {

struct Records : WriterWindow {
  Records(const std::string& year, const std::string& formNo) : WriterWindow(year, "Q2", formNo) {
    form.state.upload.gdblBatchNo = 1;
  }
  std::string Line(const std::function<bool(basCreateFile::RecordWriter&)>& write) {
    form.state.upload.gdblLineNo = 0;
    return Written(write);
  }
};

// A deleted row names its reference number as filed only at ten characters
// or more; its remarks go from 2010-11.
TEST(Records27Q, DeletedDeducteeByYearAndReferenceNumber) {
  struct Case {
    const char* year;
    const char* filedRefNo;
    const char* expected;
  };
  const Case cases[] = {
      {"2009-2010", "NR00000002",
       "1^DD^1^1^2^D^^^ABCPK1234L^ABCPK1234L^NR00000002^NR00000002^^50.00^0.00^2.00^52.00^52.00^52.00^52.00^^^^^^^^^"
       "^^^^^^^^^^\r\n"},
      {"2010-2011", "NR00000002",
       "1^DD^1^1^2^D^^^ABCPK1234L^ABCPK1234L^NR00000002^NR00000002^^50.00^0.00^2.00^52.00^52.00^52.00^52.00^^^^^^^^^"
       "^C^X^^^^^^^^\r\n"},
      {"2013-2014", "NR0000002",
       "1^DD^1^1^2^D^^^ABCPK1234L^ABCPK1234L^^^^50.00^0.00^2.00^52.00^52.00^52.00^52.00^^^^^^^^^^C^X^^^^^^^^\r\n"},
  };
  for (const Case& c : cases) {
    Records st(c.year, "27Q");
    WriterWindow::SetRow(
        st.form.sprAnnexure27Q, 3,
        {{q::ChallanSerialNo, "1"}, {q::DeducteeUpdateMode, "Delete"}, {q::SectionCode, "195"},
         {q::DeducteeSerialNo, "2"}, {q::DeducteeRefNo, "NR0002"}, {q::DeducteePan, "ABCPK1234L"},
         {q::DeducteeName, "ZAHEER"}, {q::DateOfPayment, "31/05/2013"}, {q::AmountPaid, "15000.00"},
         {q::TdsAmount, "50.00"}, {q::SurchargeAmount, "0.00"}, {q::CessAmount, "2.00"},
         {q::TotalTaxDeducted, "52.00"}, {q::TotalTaxDeposited, "52.00"}, {q::ReasonCode, "C"},
         {q::AdjustmentRemark, "X"}, {q::RemittanceNature, "CONSULAR RECEIPTS"}, {q::DeducteeCountry, "INDIA"},
         {q::HiddenDeducteePan, "ABCPK1234K"}, {q::HiddenTotalTaxDeducted, "52.00"},
         {q::HiddenTotalTaxDeposited, "52.00"}, {q::HiddenDeducteeRefNo, c.filedRefNo}});
    const writer::StatementIndex index(st.form.sprChallan, st.form.sprAnnexure27Q);
    EXPECT_EQ(
        st.Line([&](auto& out) { return basCreateFile27Q::funWriteDeducteeDetail(st.form, out, index, 3, "C3"); }),
        c.expected)
        << c.year;
  }
}

// A "PAN Update" row that reaches the collectee writer is written in the
// PAN-update form, its reason kept.
TEST(Records27EQ, PanUpdateRowOfTheCollecteeWriter) {
  Records st("2013-2014", "27EQ");
  WriterWindow::SetRow(st.form.sprAnnexure27EQ, 3,
                       {{eq::ChallanSerialNo, "1"}, {eq::DeducteeUpdateMode, "PAN Update"}, {eq::DeducteeSerialNo, "4"},
                        {eq::DeducteeRefNo, "P0004"}, {eq::LastDeducteePan, "PANNOTAVBL"},
                        {eq::DeducteePan, "AAAPZ1111Z"}, {eq::DeducteeName, "OLD PARTY"}, {eq::TdsAmount, "20.00"},
                        {eq::ReasonCode, " B "}, {eq::HiddenTotalTaxDeducted, "20.00"},
                        {eq::HiddenTotalTaxDeposited, "20.00"}, {eq::Certificate197No, "CERT9"}});
  const writer::StatementIndex index(st.form.sprChallan, st.form.sprAnnexure27EQ);
  EXPECT_EQ(st.Line([&](auto& out) { return basCreateFile27EQ::funWriteDeducteeDetail(st.form, out, index, 3, "C3"); }),
            "1^DD^1^1^4^^^^^AAAPZ1111Z^^^^^^^^20.00^^20.00^^^^^^^^^^B^^^^^^^^^\r\n");
}

// The challan layouts of the correction batches where a year changes them:
// the PAN update gains its book-entry flag in 2010-11; the challan update of
// 2011-12 has its section and cheque number but no fee; the unchanged
// challan of 2009-10 has no section.
TEST(Records27Q, ChallanLayoutsOfTheCorrectionBatches) {
  struct Case {
    const char* year;
    const char* flag;
    const char* count;
    const char* kind;
    const char* expected;
  };
  const Case cases[] = {
      {"2009-2010", "0", "0", "C5", "1^CD^1^1^0^N^^^^^00011^^^^0510031^^06062013^^^^^^^^^^^100.00^^^^^^^^^^^^^\r\n"},
      {"2010-2011", "0", "0", "C5", "1^CD^1^1^0^N^^^^^00011^^^^0510031^^06062013^^^^^^^^^^^100.00^^^^^^^^^N^^^^\r\n"},
      {"2011-2012", "", "", "C2",
       "1^CD^1^1^^N^^^^^00011^00012^^^0510031^0510032^06062013^07062013^^^195^100.00^0.00^0.00^0.00^0.00^100.00^"
       "100.00^^^^^^0.00^0.00^123^N^^^^\r\n"},
      {"2009-2010", "0", "0", "C3",
       "1^CD^1^1^0^N^0^^^^00011^00012^^^0510031^0510032^06062013^07062013^^^^^^^^^100.00^100.00^0.00^0.00^0.00^"
       "0.00^0.00^0.00^0.00^^N^^^^\r\n"},
  };
  for (const Case& c : cases) {
    for (const char* formNo : {"27Q", "27EQ"}) {
      Records st(c.year, formNo);
      WriterWindow::SetRow(
          st.form.sprChallan, 3,
          {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "195"}, {ch::TdsAmount, "100.00"},
           {ch::SurchargeAmount, "0.00"}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, "0.00"},
           {ch::FeeAmount, ""}, {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "100.00"},
           {ch::ChequeDdNo, "123"}, {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"},
           {ch::TransferVoucherNo, "00012"}, {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"},
           {ch::OthersToAllocate, "0.00"}, {ch::MinorHead, "200"}, {ch::HiddenTotalTaxDeposited, "100.00"},
           {ch::HiddenBsrCode, "0510031"}, {ch::HiddenDateOfDeposit, "06062013"},
           {ch::HiddenTransferVoucherNo, "00011"}});
      const bool form27Q = std::string(formNo) == "27Q";
      const writer::StatementIndex index(st.form.sprChallan,
                                         form27Q ? st.form.sprAnnexure27Q : st.form.sprAnnexure27EQ);
      EXPECT_EQ(st.Line([&](auto& out) {
        return form27Q ? basCreateFile27Q::funWriteChallanDetail(st.form, out, index, 3, c.flag, c.count, c.kind)
                       : basCreateFile27EQ::funWriteChallanDetail(st.form, out, index, 3, c.flag, c.count, c.kind);
      }),
                c.expected)
          << formNo << " " << c.year << " " << c.kind;
    }
  }
}

// A field that would break the file's structure fails its record, naming
// the cell; the line number is spent all the same.
TEST(Records27Q, ACaretFailsTheRecord) {
  Records st("2013-2014", "27Q");
  WriterWindow::SetRow(st.form.sprAnnexure27Q, 3,
                       {{q::ChallanSerialNo, "1"}, {q::DeducteeSerialNo, "1"}, {q::DeducteeName, "JOHN^SMITH"}});
  const writer::StatementIndex index(st.form.sprChallan, st.form.sprAnnexure27Q);
  st.desktop.ExpectMessage(
      "MSG00000 : 5 : Deductee Detail line 1, field 13 (the deductee grid, record 1, column 15) holds the character "
      "\"^\", which separates the fields, which an upload file cannot carry");
  st.form.state.upload.gdblLineNo = 0;
  EXPECT_EQ(st.Written([&](auto& out) { return basCreateFile27Q::funWriteDeducteeDetail(st.form, out, index, 3, "R"); },
                       false),
            "");
  EXPECT_EQ(st.form.state.upload.gdblLineNo, 1);
}

// A negative fee is a fee: the challan whose only amount is a fee of -50 is
// no NIL challan, and the fee is written as typed.
TEST(Records27EQ, ANegativeFeeAloneIsNoNilChallan) {
  Records st("2013-2014", "27EQ");
  WriterWindow::SetRow(
      st.form.sprChallan, 3,
      {{ch::ChallanSerialNo, "1"}, {ch::ChallanSectionCode, "206C"}, {ch::TdsAmount, "0.00"},
       {ch::SurchargeAmount, ""}, {ch::CessAmount, "0.00"}, {ch::InterestAmount, ""}, {ch::FeeAmount, "-50"},
       {ch::OtherAmount, "0.00"}, {ch::TotalTaxDeposited, "-50"}, {ch::ChequeDdNo, "123"},
       {ch::BsrCode, "0510032"}, {ch::DateOfDeposit, "07/06/2013"}, {ch::TransferVoucherNo, "00012"},
       {ch::BookEntry, "No"}, {ch::InterestToAllocate, "0.00"}, {ch::OthersToAllocate, "0.00"},
       {ch::MinorHead, "200"}, {ch::HiddenTotalTaxDeposited, "100.00"}, {ch::HiddenBsrCode, "0510031"},
       {ch::HiddenDateOfDeposit, "06062013"}, {ch::HiddenTransferVoucherNo, "00011"}});
  const writer::StatementIndex index(st.form.sprChallan, st.form.sprAnnexure27EQ);
  EXPECT_EQ(st.Line([&](auto& out) {
    return basCreateFile27EQ::funWriteChallanDetail(st.form, out, index, 3, "", "0", "R");
  }),
            "1^CD^1^1^0^N^^^^^00011^00012^^^0510031^0510032^06062013^07062013^^^^0.00^^0.00^^0.00^-50.00^100.00^"
            "0.00^0.00^0.00^0.00^0.00^0.00^0.00^^N^^-50^200^\r\n");
}

}  // namespace

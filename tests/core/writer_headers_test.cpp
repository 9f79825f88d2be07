// The file header and the batch header of the upload file.

#include <gtest/gtest.h>

#include "writer_window.h"

using namespace kep;
using kep::test::WriterWindow;

namespace {

struct Headers : ::testing::Test, WriterWindow {
  Headers() { FillParticulars(); }

  std::string BatchHeader(const char* challans, const char* flag, const char* type, const char* salaries,
                          const char* gross, const char* deposit, bool expected = true) {
    return Written(
        [&](basCreateFile::RecordWriter& out) {
          return basCreateFile::funWriteBatchHeader(form, out, challans, flag, type, salaries, gross, deposit);
        },
        expected);
  }
};

// The file header writes the TAN as typed; the batch header trims it.
TEST_F(Headers, FileHeaderOfRegularAndCorrectionFiles) {
  form.txtTaxDedAccNo.SetText(" DELA1234B");
  form.state.statement.gstrConsFileRef = "CONSREF9";
  EXPECT_EQ(Written([&](auto& out) { return basCreateFile::funWriteFileHeader(form, out, "R", 1); }),
            "1^FH^SL1^R^07052015^1^D^ DELA1234B^1^DovnKep3.8^^^^^^^^\r\n");
  EXPECT_EQ(Written([&](auto& out) { return basCreateFile::funWriteFileHeader(form, out, "C", 3); }),
            "2^FH^SL1^C^07052015^1^D^ DELA1234B^3^DovnKep3.8^^^^^^^^CONSREF9\r\n");
  EXPECT_EQ(form.state.upload.gdblBatchNo, 0);
}

TEST_F(Headers, FileTypeByForm) {
  const std::pair<const char*, const char*> cases[] = {{"24Q", "SL1"}, {"26Q", "NS1"}, {"27Q", "NS1"}, {"27EQ", "TC1"}};
  form.txtTaxDedAccNo.SetText(" DELA1234B");
  for (const auto& [formNo, type] : cases) {
    form.txtFormNo.SetText(formNo);
    form.state.upload.gdblLineNo = 0;
    EXPECT_EQ(Written([&](auto& out) { return basCreateFile::funWriteFileHeader(form, out, "R", 1); }),
              std::string("1^FH^") + type + "^R^07052015^1^D^ DELA1234B^1^DovnKep3.8^^^^^^^^\r\n")
        << formNo;
  }
}

TEST_F(Headers, RegularBatchHeaderFrom2013) {
  EXPECT_EQ(BatchHeader("2", "1", "", "1", "1000.00", "1500.00"),
            "1^BH^1^2^24Q^^^^123456789012345^^^^DELA12345B^^AAACA1234A^201415^201314^Q4^ACME  TRADERS^"
            "HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
            "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^"
            "1500.00^^1^1000.00^N^Y^^5^PAO1^DDO1^99^MIN OF X^TANREG1^PAOREG1^DDOREG1^"
            "022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^\r\n");
  EXPECT_EQ(form.state.upload.gdblBatchNo, 1);
}

// Before 2013-14 the TAN registration number and the alternate contacts stay
// out; up to 2009-10 the mobile number too.
TEST(BatchHeaderYears, GatesOfTheYear) {
  struct Case {
    const char* year;
    const char* assessYear;
    const char* expected;
  };
  const Case cases[] = {
      {"2012-2013", "201314",
       "1^BH^1^2^24Q^^^^123456789012345^^^^DELA12345B^^AAACA1234A^201314^201213^Q4^ACME  TRADERS^"
       "HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
       "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^"
       "1500.00^^0^0.00^N^Y^^5^PAO1^DDO1^99^MIN OF X^^PAOREG1^DDOREG1^^^^^^^^\r\n"},
      {"2009-2010", "201011",
       "1^BH^1^2^24Q^^^^123456789012345^^^^DELA12345B^^AAACA1234A^201011^200910^Q4^ACME  TRADERS^"
       "HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
       "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^^011^29876543^Y^"
       "1500.00^^0^0.00^N^Y^^5^PAO1^DDO1^99^MIN OF X^^PAOREG1^DDOREG1^^^^^^^^\r\n"},
      {"2010-2011", "201112",
       "1^BH^1^2^24Q^^^^123456789012345^^^^DELA12345B^^AAACA1234A^201112^201011^Q4^ACME  TRADERS^"
       "HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
       "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^"
       "1500.00^^0^0.00^N^Y^^5^PAO1^DDO1^99^MIN OF X^^PAOREG1^DDOREG1^^^^^^^^\r\n"},
  };
  for (const Case& c : cases) {
    WriterWindow w(c.year, "Q4");
    w.FillParticulars();
    EXPECT_EQ(w.Written([&](auto& out) {
      return basCreateFile::funWriteBatchHeader(w.form, out, "2", "1", "", "0", "0.00", "1500.00");
    }),
              c.expected)
        << c.year;
  }
}

TEST_F(Headers, CorrectionBatchesFullAndReduced) {
  form.txtRcptNo.SetText("111111111111111");
  form.txtPreRcptNo.SetText("222222222222222");
  form.txtLastTaxDedAcc.SetText("DELA00000A");
  // C1: full layout, no counts or totals, the previous receipt number, no
  // regular-statement answer.
  EXPECT_EQ(BatchHeader("", "1", "C1", "", "", ""),
            "1^BH^1^^24Q^C1^^111111111111111^222222222222222^^^DELA00000A^DELA12345B^^AAACA1234A^201415^201314^Q4^"
            "ACME  TRADERS^HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^a@b.in^011^23456789^N^K^"
            "R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^29876543^Y^"
            "^^^^N^^^5^PAO1^DDO1^99^MIN OF X^TANREG1^PAOREG1^DDOREG1^"
            "022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^\r\n");
  // C3 with flag "0": reduced layout.
  EXPECT_EQ(BatchHeader("4", "0", "C3", "", "", "900.00"),
            "2^BH^2^4^24Q^C3^0^111111111111111^222222222222222^^^DELA00000A^DELA12345B^^^201415^201314^Q4^"
            "ACME  TRADERS^^^^^^^^^^^^^K^^^^^^^^^^^^^^^900.00^^^^N^^^^^^^^^^^^^^^^^^\r\n");
  // C5: reduced, no TAN, the salary count passed in.
  EXPECT_EQ(BatchHeader("1", "", "C5", "3", "", ""),
            "3^BH^3^1^24Q^C5^^111111111111111^222222222222222^^^DELA00000A^^^^201415^201314^Q4^"
            "ACME  TRADERS^^^^^^^^^^^^^K^^^^^^^^^^^^^^^^^3^^N^^^^^^^^^^^^^^^^^^\r\n");
}

TEST_F(Headers, ArgumentsThatFitNoLayoutFail) {
  desktop.ExpectAnyMessage();
  EXPECT_EQ(BatchHeader("1", "0", "", "", "", "", false), "");
  desktop.ExpectAnyMessage();
  EXPECT_EQ(BatchHeader("1", "0", "C1", "", "", "", false), "");
}

TEST_F(Headers, ParticularsReadFromThePage) {
  // A list at "Select" gives its field empty; the category letter comes from
  // the item data; a category that differs in letter case gives no letter.
  form.cbochange.SetListIndex(0);
  form.cboRegSmt.SetListIndex(0);
  form.cboMinistryName.SetListIndex(1);
  form.txtRcptNo.SetText(" 1111111111 ");
  basGlobalFunctions::prcClearBatchHeaderFields(form);
  const writer::Particulars p = basGlobalFunctions::prcGetBatchHeaderFields(form);
  EXPECT_EQ(p.changeAddr, "");
  EXPECT_EQ(p.regSmt, "");
  EXPECT_EQ(p.dedType, "K");
  EXPECT_EQ(p.stateCode, "09");
  EXPECT_EQ(p.stateNameCode, "5");
  EXPECT_EQ(p.ministryCode.size(), 2u);
  EXPECT_EQ(p.ministryOther, "");
  EXPECT_EQ(p.pan, "AAACA1234A");
  EXPECT_EQ(p.name, "ACME  TRADERS");
  EXPECT_EQ(p.tan, "DELA12345B");
  EXPECT_EQ(p.finYear, "201314");
  EXPECT_EQ(p.assessYear, "201415");
  // What the rest of the program reads of them.
  EXPECT_EQ(form.state.statement.gstrFormNo, "24Q");
  EXPECT_EQ(form.state.statement.gstrFinYear, "201314");
  EXPECT_EQ(form.state.gstrOrgRRNo, "1111111111");
  EXPECT_EQ(basGlobalFunctions::funGetDeductorCategoryCode("company"), "");
  EXPECT_EQ(basGlobalFunctions::funGetDeductorCategoryCode("Branch / Division of Company"), "M");
}

// The receipt numbers the import compares a correction batch with stay as
// the last batch header carried them: a regular batch leaves the earlier
// statement's number as the previous one; a reduced line leaves no last
// deductor type.
TEST_F(Headers, WhatABatchHeaderLeavesForTheImport) {
  form.txtRcptNo.SetText("111111111111111");
  form.txtPreRcptNo.SetText("222222222222222");
  BatchHeader("2", "1", "", "1", "1000.00", "1500.00");
  EXPECT_EQ(form.state.gstrOrgRRNo, "111111111111111");
  EXPECT_EQ(form.state.gstrPrevRRNo, "123456789012345");

  // With neither statement kind chosen the last deductor type held stays.
  form.OptionRegular.SetValue(false);
  form.state.statement.gstrLastDedType = "K";
  BatchHeader("", "1", "C1", "", "", "");
  EXPECT_EQ(form.state.gstrPrevRRNo, "222222222222222");
  EXPECT_EQ(form.state.statement.gstrLastDedType, "K");
  BatchHeader("4", "0", "C3", "", "", "900.00");
  EXPECT_EQ(form.state.statement.gstrLastDedType, "");
}

}  // namespace

namespace {

TEST(BlankIfSelect, OnlyTheWholeWordSelect) {
  const std::pair<const char*, const char*> cases[] = {
      {"Select", ""}, {"select", "select"}, {" Select", " Select"}, {"", ""}, {"200", "200"}};
  for (const auto& [text, result] : cases) EXPECT_EQ(basGlobalFunctions::funBlankIfSelect(text), result) << text;
}

}  // namespace

// The saved header line, byte for byte, and its line checksum. Expected lines
// are written by hand from the header's field table; the checksum's expected digits
// come from the sum written out in the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "workfile/LineChecksum.h"
#include "workfile/SavedHeader.h"
#include "workfile_window.h"
#include "app/KepWindow.h"

using namespace kep;
using namespace kep::test;

namespace {

// The weighted byte sum, written out independently of the code under test.
std::string WithLineChecksumByHand(const std::string& line) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < line.size(); ++i) sum += (i + 1) * static_cast<unsigned char>(line[i]);
  return line + fmt::format("{:020}", sum) + "\r\n";
}

struct Header : ::testing::Test {
  ScratchFolder folder;
  std::string path = folder.File("stmt");
};

// Fields 1-61 of the sample statement's particulars in a 26Q statement of
// 2013-14 Q4, fields 8 to 11, 14, 51 and 52-61 as given.
std::string Fields1To61(const std::string& first, const std::string& receipts, const std::string& counts,
                        const std::string& salaries, const std::string& revised, const std::string& tail) {
  return first + "^BH^1^0^26Q^S^1^" + receipts + "^" + counts + "^^DELA12345B^" + salaries +
         "^AAACA1234A^201415^201314^Q4^ACME  TRADERS^HEAD OFFICE^12^PLAZA^MG ROAD^KAROL BAGH^NEW DELHI^09^110005^"
         "a@b.in^011^23456789^N^K^R KUMAR^MANAGER^3^TOWER^RING ROAD^LAJPAT^DELHI^99^110024^r@b.in^9876543210^011^"
         "29876543^Y^^^^^" +
         revised + "^" + tail;
}

// Fields 52-61 of the sample statement: no update answer, no last deductor
// type, the fifth state of the list (05), the PAO and DDO codes, the ministry
// "Others" (99) with its name, and the three registration numbers.
const std::string kGovernmentFields = "^^05^PAO1^DDO1^99^MIN OF X^TANREG1^PAOREG1^DDOREG1";

}  // namespace

TEST(LineChecksum, WeighsEachByteByItsPosition) {
  EXPECT_EQ(workfile::LineChecksum("abc"), 590u);
  EXPECT_EQ(workfile::WithLineChecksum("abc"), "abc00000000000000000590");
  EXPECT_EQ(workfile::WithLineChecksum(""), "00000000000000000000");
}

TEST(LineChecksum, VerifyNeedsTwoCharactersAndTheirExactSum) {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  // 21 characters: even the right sum of one character is refused.
  EXPECT_FALSE(basGlobalFunctions::funVerifyLineChecksum(form, "a00000000000000000097"));
  EXPECT_TRUE(basGlobalFunctions::funVerifyLineChecksum(form, "ab00000000000000000293"));
  const std::string checked = workfile::WithLineChecksum("0^BH^1^0^26Q");
  EXPECT_TRUE(basGlobalFunctions::funVerifyLineChecksum(form, checked));
  std::string changed = checked;
  changed[5] = 'X';
  EXPECT_FALSE(basGlobalFunctions::funVerifyLineChecksum(form, changed));
  std::string swapped = checked;
  std::swap(swapped[2], swapped[3]);
  EXPECT_FALSE(basGlobalFunctions::funVerifyLineChecksum(form, swapped));
  EXPECT_FALSE(basGlobalFunctions::funVerifyLineChecksum(form, "ab0000000000000000029x"));
  EXPECT_FALSE(basGlobalFunctions::funVerifyLineChecksum(form, "ab+0000000000000000293"));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(Header, AddingLineChecksumsRewritesEachLineAndLeavesNoTemporary) {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  const std::string file = folder.File("h.txt");
  EXPECT_FALSE(basGlobalFunctions::funAddLineChecksums(form, file));  // missing
  WriteAll(file, "");
  EXPECT_FALSE(basGlobalFunctions::funAddLineChecksums(form, file));  // empty
  WriteAll(file, "abc\r\n\nab\n");
  // A stale temporary of the old naming scheme stands in the way of nothing.
  WriteAll(folder.File("h.out"), "stale");
  ASSERT_TRUE(basGlobalFunctions::funAddLineChecksums(form, file));
  EXPECT_EQ(ReadFile(file), "abc00000000000000000590\r\n00000000000000000000\r\nab00000000000000000293\r\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"h.out", "h.txt"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(Header, NormalVariantByteForByte) {
  StatementWindow w("26Q");
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
  w.FillParticulars();
  w.form.txtName.SetText("  ACME  TRADERS ");
  w.Save(path);
  const std::string expected =
      Fields1To61("0", "^", "0^0", "0", "N", kGovernmentFields) +
      "^^022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^3.8^123456789012345^Y^";
  EXPECT_EQ(ReadFile(path), WithLineChecksumByHand(expected));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"stmt", "stmt1.ss3", "stmt2.ss3"}));
}

TEST_F(Header, ConsVariantByteForByte) {
  StatementWindow w("26Q");
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
  w.FillParticulars();
  KepState& s = w.form.state;
  s.statement.gblnConsImported = true;
  s.statement.gblnOldFormat = true;  // the consolidated variant wins
  s.statement.gstrConsFileRef = "1234567";
  s.statement.gstrConsDedType = "O";
  s.imported.gdblImportedChallans = 3;
  s.imported.gdblImportedDeductees = 12;
  s.imported.gdblImportedSalaries = 0;
  w.form.txtRcptNo.SetText("111111111111111");
  w.form.txtPreRcptNo.SetText("222222222222222");
  w.form.txtRevisedRet.SetText("Yes");
  w.Save(path);
  const std::string expected =
      Fields1To61("12345670", "111111111111111^222222222222222", "3^12", "0", "Y", kGovernmentFields) +
      "^CONS^O^^022^22334455^alt@b.in^033^33445566^ralt@b.in^AIN1234^3.8^^";
  EXPECT_EQ(ReadFile(path), WithLineChecksumByHand(expected));
}

TEST_F(Header, AnOlderLayoutStatementIsSavedInTheNormalVariant) {
  StatementWindow w("26Q");
  w.ChooseYear("2013-2014");
  ASSERT_TRUE(w.form.cboQuarter.SetText("Q4"));
  w.FillParticulars();
  w.form.state.statement.gblnOldFormat = true;
  w.Save(path);
  const std::string line = ReadFile(path);
  EXPECT_EQ(std::count(line.begin(), line.end(), '^'), 72);
}

// A text the header cannot hold is refused, naming its box; nothing is written.
TEST_F(Header, UnsavableTextsAreRefusedNamingTheBox) {
  struct Case {
    forms::TextBox frmKep::*box;
    std::string text;
    std::string name;
  };
  for (const Case& c : {Case{&frmKep::txtName, "A^B", "Name of the deductor"},
                        Case{&frmKep::txtTownRes, "DEL\nHI", "Town / City / District of the person responsible"},
                        Case{&frmKep::txtEmailAlternate, "x\ty@z.in", "E-mail (Alternate) of the deductor"},
                        Case{&frmKep::txtPAN, "AAACA\x7f" "1234A", "Permanent Account Number"}}) {
    SCOPED_TRACE(c.name);
    StatementWindow w("26Q");
    w.ChooseYear("2013-2014");
    (w.form.*c.box).SetText(c.text);
    w.desktop.ExpectFileDialog(path);
    w.desktop.ExpectMessage("The " + c.name +
                            " holds the character ^, a line break or another control character, which a saved "
                            "statement cannot keep. Remove it and save again.");
    w.desktop.ExpectMessage("File Not saved properly");
    w.form.cmdSave.Press();
    EXPECT_EQ(w.form.state.files.saveResult, kep::SaveResult::Failed);
    EXPECT_TRUE(folder.Names().empty());
  }
}

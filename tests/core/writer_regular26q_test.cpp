// The regular Form 26Q statement file, per financial-year band that changes a
// line, and its record rules. The expected files are written by hand from the
// record tables.

#include <gtest/gtest.h>

#include <algorithm>

#include "ReadFile.h"
#include "writer/CreateFile.h"
#include "writer/CreateFile26Q.h"
#include "writer_26q_window.h"

using namespace kep;
using kep::test::ReadFile;
using kep::test::Statement26Q;
namespace ch = kep::col::challan;
namespace dd = kep::col::ann26q;

namespace {

struct Band {
  const char* year;
  const char* quarter;
  const char* golden;  // the expected file, in tests/data/golden/
};

const Band kBands[] = {
    {"2009-2010", "Q3", "regular-26q-2009-10-q3.txt"},
    {"2010-2011", "Q4", "regular-26q-2010-11-q4.txt"},
    {"2012-2013", "Q4", "regular-26q-2012-13-q4.txt"},
    {"2013-2014", "Q4", "regular-26q-2013-14-q4.txt"},
};

// The number of carets each record kind has: one less than its fields.
int CaretsOf(const std::string& line) {
  const std::string kind = line.substr(line.find('^') + 1, 2);
  return kind == "FH" ? 17 : kind == "BH" ? 68 : kind == "CD" ? 40 : 38;
}

// The same file again with the rows the checks pass over as empty added at
// the bottom of every grid.
TEST(RegularForm26Q, WholeFilePerYearBand) {
  for (const bool emptyRows : {false, true})
    for (const Band& band : kBands) {
      Statement26Q st(band.year, band.quarter);
      if (emptyRows) st.AddRowsTheChecksSkip();
      ASSERT_TRUE(st.Create()) << band.year << " " << emptyRows;
      const std::string file = ReadFile(st.target);
      EXPECT_EQ(file, test::GoldenFile(band.golden)) << band.year << " " << emptyRows;
      EXPECT_FALSE(std::filesystem::exists(st.target + ".out"));
      EXPECT_EQ(st.desktop.Messages().size(), st.shown);
      std::istringstream lines(file);
      for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(std::count(line.begin(), line.end(), '^'), CaretsOf(line)) << band.year << ": " << line;
    }
}

struct Regular26Q : ::testing::Test, Statement26Q {
  Regular26Q() : Statement26Q("2013-2014", "Q4") { std::ofstream(target, std::ios::binary) << "EARLIER FILE\r\n"; }
  // The deductee record of one row, written alone.
  std::string DeducteeLine(int row, const std::string& type = "R") {
    form.state.upload.gdblLineNo = 0;
    form.state.upload.gdblBatchNo = 1;
    return Written([&](basCreateFile::RecordWriter& w) {
      return basCreateFile26Q::funWriteDeducteeDetail(form, w, row, type);
    });
  }
};

// The reason list's "B - In case of 15G/15H" is written "B"; other texts
// are trimmed and kept.
TEST_F(Regular26Q, ReasonField) {
  const std::pair<const char*, const char*> cases[] = {
      {"B - In case of 15G/15H", "B"}, {" B - In case of 15G/15H ", "B"}, {" A ", "A"}, {"", ""},
      {"C", "C"}, {"B", "B"}, {"b - in case of 15g/15h", "b - in case of 15g/15h"},
  };
  for (const auto& [reason, field] : cases) {
    form.sprAnnexure26Q.SetText(4, dd::ReasonCode, reason);
    EXPECT_EQ(DeducteeLine(4), std::string("1^DD^1^2^1^O^^1^^AAAPZ9999Q^^^ZAHEER^0.00^0.00^0.00^0.00^^0.00^^^10000.00^"
                                           "30062013^30062013^^0.00^^Y^^") +
                                   field + "^^^194J^CERT197X^^^^^\r\n")
        << reason;
  }
}

// The last PAN: the PAN as filed when it was a status word, else the PAN now.
TEST_F(Regular26Q, LastPanAndImportedValues) {
  forms::Sheet& d = form.sprAnnexure26Q;
  SetRow(d, 3, {{dd::HiddenDeducteePan, "ABCPK0000Z"}, {dd::HiddenDeducteeRefNo, "R000"},
                {dd::HiddenTotalTaxDeducted, "400.00"}, {dd::HiddenTotalTaxDeposited, "410.00"}});
  EXPECT_EQ(DeducteeLine(3), "1^DD^1^1^1^O^^2^ABCPK1234L^ABCPK1234L^R000^R001^ANIL KUMAR^500.00^^15.00^515.00^"
                             "400.00^515.00^410.00^^20000.00^30042013^30042013^^2.50^^N^^^X^^194C^^^^^^\r\n");
  d.SetText(3, dd::HiddenDeducteePan, "PANNOTAVBL");
  EXPECT_EQ(DeducteeLine(3), "1^DD^1^1^1^O^^2^PANNOTAVBL^ABCPK1234L^R000^R001^ANIL KUMAR^500.00^^15.00^515.00^"
                             "400.00^515.00^410.00^^20000.00^30042013^30042013^^2.50^^N^^^X^^194C^^^^^^\r\n");
}

TEST_F(Regular26Q, EmptyChallanRowsAndRowsOfNoChallan) {
  // A challan without deductee rows: count 0, totals 0.00.
  form.sprAnnexure26Q.SetText(4, dd::ChallanSerialNo, "1");
  form.sprAnnexure26Q.SetText(4, dd::DeducteeSerialNo, "3");
  ASSERT_TRUE(Create());
  const std::string file = ReadFile(target);
  EXPECT_NE(file.find("^CD^1^2^0^Y^^^^^^^^00013^^0510032^^15072013^^^^0.00^0.00^0.00^0.00^0.00^0.00^^0.00^0.00^"
                      "0.00^0.00^0.00^0.00^0.00^^Y^^0.00^^\r\n"),
            std::string::npos)
      << file;
  // A deductee row whose serial is no written challan's is not dropped
  // silently: the file is refused and the earlier one stays.
  std::ofstream(target, std::ios::binary) << "EARLIER FILE\r\n";
  for (const char* serial : {"3", " 1", "01"}) {
    form.sprAnnexure26Q.SetText(4, dd::ChallanSerialNo, serial);
    desktop.ExpectMessage(std::string("Deductee record 2 refers to Challan Serial No. ") + serial +
                          ", which is not among the challans of the statement. Please select the challan it "
                          "belongs to.");
    EXPECT_FALSE(Create()) << serial;
    EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  }
}

TEST_F(Regular26Q, FailuresLeaveTheEarlierFileWhole) {
  // An amount that the sum needs and that is missing names its cell.
  form.sprAnnexure26Q.SetText(5, dd::TotalTaxDeposited, "");
  desktop.ExpectMessage(
      "MSG00000 : 13 : Type mismatch: the deductee grid, record 3, column 23 holds \"\", which is not an amount");
  desktop.ExpectMessage("Error in writing Challan Detail");
  EXPECT_FALSE(Create());
  form.sprAnnexure26Q.SetText(5, dd::TotalTaxDeposited, "515.00");
  // The last guard: a field that would break the line.
  form.sprAnnexure26Q.SetText(5, dd::DeducteeName, "SUNITA^RAO");
  desktop.ExpectMessage(
      "MSG00000 : 5 : Deductee Detail line 5, field 13 (the deductee grid, record 3, column 15) holds the character "
      "\"^\", which separates the fields, which an upload file cannot carry");
  desktop.ExpectMessage("Error in writing Deductee Detail");
  EXPECT_FALSE(Create());
  EXPECT_EQ(ReadFile(target), "EARLIER FILE\r\n");
  EXPECT_FALSE(std::filesystem::exists(target + ".out"));
}

// The over-deposit list starts empty for every file and names a challan once;
// a regular file is written all the same.
TEST_F(Regular26Q, OverDepositList) {
  form.state.gstrExceedChallans = "7";
  SetRow(form.sprChallan, 3, {{ch::BookingStatus, "M"}, {ch::PendingAmount, "1029.99"}});
  EXPECT_TRUE(Create());
  EXPECT_EQ(form.state.gstrExceedChallans, "1");
  form.sprChallan.SetText(3, ch::PendingAmount, "1030.00");
  EXPECT_TRUE(Create());
  EXPECT_EQ(form.state.gstrExceedChallans, "");
}

}  // namespace

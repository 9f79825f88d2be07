// The parser of imported files, without a window: every seed file of the
// fuzz target is read whole, a refusal names its line and field and says
// whether it is one of the checks before the "as on" box, and a correction
// batch is checked against the rows earlier lines of the same file moved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ImportContexts.h"
#include "ReadFile.h"
#include "correction_window.h"
#include "import/ImportFile.h"
#include "import/ParsedStatement.h"

namespace {

using namespace kep::test;
using kep::import::ImportFile;
using kep::import::ParseResult;
using kep::import::ParseStatementFile;

ParseResult Parse(const std::string& text, const std::string& formNo, bool correction) {
  const ImportFile file = ImportFile::FromBytes("x.tds", text);
  return ParseStatementFile(file, ParserContext(formNo, correction));
}

TEST(ImportParse, EverySeedOfTheFuzzTargetIsAccepted) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KEP_TEST_DATA) + "/fuzz/import")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("parse-", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++seeds;
    const std::string formNo = name.substr(6, name.find('-', 6) - 6);
    const bool correction = name.find("-c") != std::string::npos;
    const ParseResult r = Parse(ReadFile(entry.path()), formNo, correction);
    ASSERT_FALSE(r.refusal) << (r.refusal->messages.empty() ? "" : r.refusal->messages[0].text);
    if (correction) {
      EXPECT_EQ(r.statement->corrections.size(), 1u);
      EXPECT_FALSE(r.statement->regular);
    } else {
      ASSERT_TRUE(r.statement->regular);
      EXPECT_EQ(r.statement->regular->deductees, 3);
      EXPECT_EQ(r.statement->regular->salaries, formNo == "24Q" ? 2 : 0);
    }
  }
  EXPECT_EQ(seeds, 12 + 21);
}

TEST(ImportParse, ARefusalNamesItsLineAndField) {
  struct Case {
    std::string name;
    std::string text;
    bool correction;
    long line;
    int field;
    bool checked;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"file type", FileText({FileHeader().Set(3, "XX1"), BatchHeader("26Q")}), false, 0, 0, true,
       {"File type is not valid"}},
      {"short deductee line",
       FileText({FileHeader(), BatchHeader("26Q"), Challan("1"), Deductee("26Q", "1").Fields(19)}), false, 4, 19,
       false, {"MSG00000 : 9 : line 4 (DD), field 19: the line ends inside this field (no caret closes it)"}},
      {"C2 naming a challan the statement lacks",
       FileText({CorrectionFileHeader(), CorrectionBatch("26Q", "C2", "1").Set(8, "1").Set(9, "2"),
                 CorrectionChallan("5")}),
       true, 3, 4, false,
       {"MSG00000 : 380 : line 3 (CD), field 4: no challan has the serial \"5\"",
        "Challan updation failed\r\nThe import stops at line 3."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult r = Parse(c.text, "26Q", c.correction);
    ASSERT_TRUE(r.refusal);
    EXPECT_FALSE(r.statement);
    EXPECT_EQ(r.refusal->line, c.line);
    EXPECT_EQ(r.refusal->field, c.field);
    EXPECT_EQ(r.refusal->checked, c.checked);
    std::vector<std::string> messages;
    for (const auto& m : r.refusal->messages) messages.push_back(m.text);
    EXPECT_EQ(messages, c.messages);
  }
}

// A "U" line finds its row by the challan of its batch's challan line and its
// own deductee serial, then gives the row the challan and serial it carries:
// a later line finds the row under its new serials only, on the window as in
// the parser.
TEST(ImportParse, AnUpdatedRowIsFoundUnderTheSerialsItWasGiven) {
  // The first line moves row (1,1) to challan 2: (1,1) is then no row's.
  auto batch = [](const std::string& laterChallan) {
    return std::vector<Record>{CorrectionBatch("26Q", "C3", "2"), CorrectionChallan("1", "1"),
                               DeducteeOf("26Q", "2", "1").Set(6, "U"), CorrectionChallan(laterChallan, "1"),
                               DeducteeOf("26Q", laterChallan, "1").Set(6, "U")};
  };
  {
    CorrectionWindow w("26Q");
    w.ImportCorrection(batch("1"),
                       {"Cannot find the deductee to be updated,Cannot Update.\r\nLine 6: no row of the Form 26Q "
                        "deductee grid holds challan serial \"1\" with deductee serial \"1\".",
                        "Deductee updation failed\r\nThe import stops at line 6."});
    w.ExpectAsBefore();
  }
  CorrectionWindow w("26Q");
  w.CorrectionOk(batch("2"));
}

}  // namespace

// The batch header builder without a window: particulars whose every value
// names its field, built for each form's rules and each batch, written
// through the record writer. The expected lines are written by hand from the
// record tables, field by field.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "forms/RuntimeError.h"
#include "writer/BatchHeaderRecord.h"
#include "writer/BatchHeaderTable.h"
#include "writer/Layouts.h"
#include "writer/LayoutsNonResident.h"
#include "writer/Tables26Q.h"

using namespace kep;
using namespace kep::writer;

namespace {

using Fields = std::map<int, std::string>;

// Particulars of financial year `year` ("201314"): each text is "v" and the
// field the upload record carries it in; the earlier receipt number "v9E".
Particulars Sample(const char* year = "201314") {
  Particulars p;
  std::string Particulars::* const byField[] = {
      nullptr, nullptr, nullptr, nullptr, nullptr,
      &Particulars::formNo, nullptr, nullptr, &Particulars::orgRRNo, &Particulars::prevRRNo,
      nullptr, nullptr, &Particulars::lastTan, &Particulars::tan, nullptr,
      &Particulars::pan, &Particulars::assessYear, nullptr, &Particulars::quarter, &Particulars::name,
      &Particulars::branch, &Particulars::flat, &Particulars::premises, &Particulars::road, &Particulars::area,
      &Particulars::town, &Particulars::stateCode, &Particulars::pin, &Particulars::email, &Particulars::std,
      &Particulars::phone, &Particulars::changeAddr, &Particulars::dedType, &Particulars::nameRes,
      &Particulars::designationRes, &Particulars::flatRes, &Particulars::premisesRes, &Particulars::roadRes,
      &Particulars::areaRes, &Particulars::townRes, &Particulars::stateCodeRes, &Particulars::pinRes,
      &Particulars::emailRes, &Particulars::mobile, &Particulars::stdRes, &Particulars::phoneRes,
      &Particulars::changeAddrRes, nullptr, nullptr, nullptr, nullptr, nullptr, &Particulars::regSmt,
      &Particulars::lastDedType, &Particulars::stateNameCode, &Particulars::paoCode, &Particulars::ddoCode,
      &Particulars::ministryCode, &Particulars::ministryOther, &Particulars::tanRegNo, &Particulars::paoRegNo,
      &Particulars::ddoRegNo, &Particulars::stdAlternate, &Particulars::phoneAlternate, &Particulars::emailAlternate,
      &Particulars::stdResAlternate, &Particulars::phoneResAlternate, &Particulars::emailResAlternate,
      &Particulars::ain};
  static_assert(std::size(byField) == 69);
  for (int f = 0; f < 69; ++f)
    if (byField[f]) p.*byField[f] = "v" + std::to_string(f);
  p.finYear = year;
  p.earlierReceiptNo = "v9E";
  return p;
}

// Fields 4 to 68 of a batch header line: "v" and the field number for each
// field in `from`, the texts in `set` in their place; every other field
// empty. Fields 1 and 3 hold 1.
std::string Line(std::initializer_list<std::pair<int, int>> from, const Fields& set) {
  std::string line = "1^BH^1^";
  for (int f = 4; f <= 68; ++f) {
    if (const auto it = set.find(f); it != set.end()) {
      line += it->second;
    } else {
      for (const auto& [first, last] : from)
        if (f >= first && f <= last) line += "v" + std::to_string(f);
    }
    line += '^';
  }
  return line + "\r\n";
}

// Every field of the particulars, from field 5 to 68, in a full line.
constexpr std::initializer_list<std::pair<int, int>> kFull = {{5, 5}, {8, 9}, {12, 13}, {15, 16}, {18, 46},
                                                              {52, 68}};
// The particulars a reduced line carries.
constexpr std::initializer_list<std::pair<int, int>> kReduced = {{5, 5}, {8, 9}, {12, 13}, {16, 16}, {18, 19},
                                                                 {32, 32}};

std::string Built(const Particulars& p, const BatchHeaderRules& rules, const BatchArgs& args, bool cons = false) {
  BatchHeaderLine line;
  BuildBatchHeader(p, rules, args, cons, line);
  line.values[1] = {"1"};
  line.values[3] = {"1"};
  std::ostringstream out;
  {
    RecordWriter writer(out);
    writer.Write<2>(RecordKind::BatchHeader, rules.layout, line.layout, line.year, line.values);
    writer.Flush();
  }
  return out.str();
}

const BatchHeaderRules k24Q{BatchHeaderLayout()};
const BatchHeaderRules k26Q{BatchHeader26QLayout()};
const BatchHeaderRules k27Q{BatchHeader27QLayout(), /*reducedKeepsTanReg=*/true};
const BatchHeaderRules k27EQ{BatchHeader27EQLayout(), /*reducedKeepsTanReg=*/false};

struct Case {
  const char* name;
  const BatchHeaderRules& rules;
  const char* year;
  BatchArgs args;
  bool cons;
  std::string expected;
};

const Case kCases[] = {
    // The regular batch: the earlier receipt number as field 9, no batch
    // type or indicator.
    {"24Q regular", k24Q, "201314", {"2", "1", "", "3", "100.00", "150.00"}, false,
     Line(kFull, {{4, "2"}, {9, "v9E"}, {17, "201314"}, {47, "150.00"}, {49, "3"}, {50, "100.00"}, {51, "N"}})},
    // Before 2013-14 no TAN registration number, alternate contacts or AIN; up
// to 2009-10 no mobile.
    {"24Q regular 2012-13", k24Q, "201213", {"2", "1", "", "3", "100.00", "150.00"}, false,
     Line({{5, 5}, {8, 9}, {12, 13}, {15, 16}, {18, 46}, {52, 58}, {60, 61}},
          {{4, "2"}, {9, "v9E"}, {17, "201213"}, {47, "150.00"}, {49, "3"}, {50, "100.00"}, {51, "N"}})},
    {"24Q regular 2009-10", k24Q, "200910", {"2", "1", "", "3", "100.00", "150.00"}, false,
     Line({{5, 5}, {8, 9}, {12, 13}, {15, 16}, {18, 46}, {52, 58}, {60, 61}},
          {{4, "2"}, {9, "v9E"}, {17, "200910"}, {43, ""}, {47, "150.00"}, {49, "3"}, {50, "100.00"}, {51, "N"}})},
    // Form 26Q carries no salary count.
    {"26Q regular", k26Q, "201314", {"2", "1", "", "3", "100.00", "150.00"}, false,
     Line(kFull, {{4, "2"}, {9, "v9E"}, {17, "201314"}, {47, "150.00"}, {50, "100.00"}, {51, "N"}})},
    // C1: full, no indicator, no regular-statement answer.
    {"24Q C1", k24Q, "201314", {"", "1", "C1", "", "", ""}, false,
     Line(kFull, {{6, "C1"}, {17, "201314"}, {51, "N"}, {52, ""}})},
    // An updated C3: full, indicator "1".
    {"26Q C3 updated", k26Q, "201314", {"4", "1", "C3", "", "", "900.00"}, false,
     Line(kFull, {{4, "4"}, {6, "C3"}, {7, "1"}, {17, "201314"}, {47, "900.00"}, {51, "N"}, {52, ""}})},
    // Reduced lines.
    {"24Q C3", k24Q, "201314", {"4", "0", "C3", "", "", "900.00"}, false,
     Line(kReduced, {{4, "4"}, {6, "C3"}, {7, "0"}, {17, "201314"}, {47, "900.00"}, {51, "N"}})},
    {"24Q C5", k24Q, "201314", {"1", "", "C5", "3", "", ""}, false,
     Line(kReduced, {{4, "1"}, {6, "C5"}, {13, ""}, {17, "201314"}, {49, "3"}, {51, "N"}})},
    // Form 27Q keeps the TAN registration number in a reduced line, but not
    // in a statement prepared from a consolidated file.
    {"27Q C9", k27Q, "201314", {"1", "0", "C9", "7", "", "50.00"}, false,
     Line(kReduced, {{4, "1"}, {6, "C9"}, {7, "0"}, {17, "201314"}, {47, "50.00"}, {51, "N"}, {59, "v59"}})},
    {"27Q C9 consolidated", k27Q, "201314", {"1", "0", "C9", "7", "", "50.00"}, true,
     Line(kReduced, {{4, "1"}, {6, "C9"}, {7, "0"}, {17, "201314"}, {47, "50.00"}, {51, "N"}})},
    {"27EQ C2", k27EQ, "201314", {"1", "0", "C2", "", "", "50.00"}, false,
     Line(kReduced, {{4, "1"}, {6, "C2"}, {7, "0"}, {17, "201314"}, {47, "50.00"}, {51, "N"}})},
    {"27EQ C4", k27EQ, "201314", {"1", "", "C4", "", "", "50.00"}, false,
     Line(kReduced, {{4, "1"}, {6, "C4"}, {17, "201314"}, {47, "50.00"}, {51, "N"}})},
};

TEST(BatchHeaderBuilder, EveryFormAndBatch) {
  for (const Case& c : kCases) EXPECT_EQ(Built(Sample(c.year), c.rules, c.args, c.cons), c.expected) << c.name;
}

TEST(BatchHeaderBuilder, RefusesWhatFitsNoLine) {
  const std::pair<const char*, BatchArgs> layouts[] = {
      {"flag 0, regular", {"1", "0", "", "", "", ""}},
      {"flag 0, C1", {"1", "0", "C1", "", "", ""}},
      {"flag 2, C3", {"1", "2", "C3", "", "", ""}},
  };
  for (const auto& [name, args] : layouts) {
    try {
      Built(Sample(), k24Q, args);
      ADD_FAILURE() << name;
    } catch (const forms::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 5) << name;
    }
  }
  // No financial year: the year's own error comes first.
  try {
    Built(Sample(""), k24Q, {"1", "0", "", "", "", ""});
    ADD_FAILURE();
  } catch (const forms::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 13);
  }
}

// A field that cannot be written names the box its text came from: field 9
// is the earlier statement's receipt number in the regular batch and the
// previous receipt number in a correction batch.
TEST(BatchHeaderBuilder, FieldsNameTheirBoxes) {
  const std::pair<BatchArgs, const char*> cases[] = {
      {{"1", "1", "", "", "", ""}, "txtEarlierReceiptNo"},
      {{"1", "1", "C1", "", "", ""}, "txtPreRcptNo"},
  };
  for (const auto& [args, box] : cases) {
    BatchHeaderLine line;
    BuildBatchHeader(Sample(), k24Q, args, false, line);
    EXPECT_STREQ(line.values[9].origin.box, box);
    EXPECT_STREQ(line.values[19].origin.box, "txtName");
    EXPECT_STREQ(line.values[26].origin.box, "cboState");
  }
}

// Each field the table fills from the particulars is one the full layout
// writes in the years the table says, and no field is filled from two boxes
// in one batch.
TEST(BatchHeaderTable, AgreesWithTheLayout) {
  for (int year : {2009, 2010, 2012, 2013}) {
    const FieldSet open = OpenFields<2>(BatchHeaderLayout(), kBatchFull, year);
    for (const char* type : {"", "C1"}) {
      std::map<int, const char*> filled;
      for (const ParticularsField& r : BatchHeaderTable()) {
        if (!Writes(r, type, year)) continue;
        EXPECT_TRUE(open.Has(std::size_t(r.upload))) << r.box << " in " << year;
        EXPECT_TRUE(filled.emplace(r.upload, r.box).second) << r.box << " and " << filled[r.upload];
      }
    }
  }
}

}  // namespace

// The upload file's record layer: the layouts as data, the field guard, the
// encodings of amounts, dates and years.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "forms/RuntimeError.h"
#include "forms/Sheet.h"
#include "writer/DeducteeRecord.h"
#include "writer/Layouts.h"
#include "writer/Record.h"
#include "writer/Values.h"

using namespace kep::writer;

namespace {

// The fields a layout writes in a year, found by writing a line of every
// value given: field 2, the kind's literal, and each field that is not empty.
template <std::size_t L>
std::set<int> WrittenFields(RecordKind kind, std::span<const FieldRule<L>> rules, std::size_t layout, int year) {
  // Every slot gets the non-empty value "x", so any field the layout opens shows up as a written
  // character, and any field it closes stays empty.
  Values values;
  // The bound is inclusive, so every index from 0 through kMaxFields holds a value.
  for (std::size_t f = 0; f <= kMaxFields; ++f) values[f] = Value("x");
  std::ostringstream out;
  RecordWriter writer(out);
  writer.Write<L>(kind, rules, layout, year, values);
  // The output is read only after Flush; the writer buffers its lines, and a refused record leaves
  // nothing behind even after Flush.
  writer.Flush();
  std::set<int> fields;
  // Field 1 comes before the first caret, and each '^' or '\r' moves to the next field. Only
  // non-separator characters mark a field, so empty fields are skipped: "57^S16^^^^^900.00^\r\n"
  // gives {1, 2, 7}.
  int f = 1;
  for (const char c : out.str()) {
    if (c == '^' || c == '\r') {
      ++f;
    } else if (c != '\n') {
      fields.insert(f);
    }
  }
  return fields;
}

// Both bounds are inclusive, and the fields are added to the copy of more: Range(1, 10, {18}) is
// {1..10, 18}. If first is past last, more comes back unchanged.
std::set<int> Range(int first, int last, std::set<int> more = {}) {
  for (int f = first; f <= last; ++f) more.insert(f);
  return more;
}
// Duplicates across the sets collapse, so overlapping ranges can be listed freely.
std::set<int> Union(std::initializer_list<std::set<int>> sets) {
  std::set<int> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

template <std::size_t L>
void ExpectWellFormed(RecordKind kind, std::span<const FieldRule<L>> rules) {
  // Starting from 0 means fields must be strictly ascending from 1, which also rules out a field
  // listed twice.
  int previous = 0;
  for (const auto& rule : rules) {
    EXPECT_GT(rule.field, previous) << InfoOf(kind).literal << " field " << rule.field;
    // Field 2 carries the kind's literal, which the writer puts there itself, so no rule may claim
    // it.
    EXPECT_NE(rule.field, 2) << InfoOf(kind).literal;
    EXPECT_LE(rule.field, InfoOf(kind).fieldCount) << InfoOf(kind).literal;
    previous = rule.field;
  }
}

// The template argument of each call must match the one the layout function's span is typed with.
// The ChapterVIA count is checked here, while its layout is checked once, as the shared
// SalarySectionLayout.
TEST(RecordLayouts, TablesFitTheirRecords) {
  EXPECT_EQ(InfoOf(RecordKind::FileHeader).fieldCount, 18);
  EXPECT_EQ(InfoOf(RecordKind::BatchHeader).fieldCount, 69);
  EXPECT_EQ(InfoOf(RecordKind::ChallanDetail).fieldCount, 41);
  EXPECT_EQ(InfoOf(RecordKind::DeducteeDetail).fieldCount, 39);
  EXPECT_EQ(InfoOf(RecordKind::SalaryDetail).fieldCount, 39);
  EXPECT_EQ(InfoOf(RecordKind::Section16).fieldCount, 8);
  EXPECT_EQ(InfoOf(RecordKind::ChapterVIA).fieldCount, 8);
  ExpectWellFormed<1>(RecordKind::FileHeader, FileHeaderLayout());
  ExpectWellFormed<2>(RecordKind::BatchHeader, BatchHeaderLayout());
  ExpectWellFormed<4>(RecordKind::ChallanDetail, ChallanDetailLayout());
  ExpectWellFormed<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout());
  ExpectWellFormed<3>(RecordKind::SalaryDetail, SalaryDetailLayout());
  ExpectWellFormed<1>(RecordKind::Section16, SalarySectionLayout());
}

TEST(RecordLayouts, FileAndBatchHeaderFields) {
  EXPECT_EQ(WrittenFields<1>(RecordKind::FileHeader, FileHeaderLayout(), 0, 0), Range(1, 10, {18}));
  // The full batch header skips fields 10, 11, 14 and 48 before 2013. No layout here writes field
  // 69, although the record has 69 fields.
  const std::set<int> fullBefore2013 = Union({Range(1, 9), Range(12, 13), Range(15, 47), Range(49, 61)});
  EXPECT_EQ(WrittenFields<2>(RecordKind::BatchHeader, BatchHeaderLayout(), kBatchFull, 2012), fullBefore2013);
  EXPECT_EQ(WrittenFields<2>(RecordKind::BatchHeader, BatchHeaderLayout(), kBatchFull, 2013),
            Union({fullBefore2013, Range(62, 68)}));
  // The reduced layout keeps only a few of the full layout's fields; from 20 to 46 only field 32
  // remains.
  EXPECT_EQ(WrittenFields<2>(RecordKind::BatchHeader, BatchHeaderLayout(), kBatchReduced, 2013),
            Union({Range(1, 9), {12, 13}, Range(16, 19), {32, 47, 49, 50, 51}}));
}

// The twelve shapes of the challan line.
TEST(RecordLayouts, ChallanDetailShapes) {
  // The full, unchanged and C2 shapes share fields 1-7 and 11-18; C5 is listed field by field
  // instead.
  const std::set<int> head = Union({Range(1, 7), Range(11, 18)});
  struct Case {
    ChallanLayout layout;
    int year;
    std::set<int> fields;
  };
  // The year changes the line: for example, the full layout drops fields 21 and 36 in 2013 and
  // gains 40, and field 39 appears from 2012 in every shape tested in 2012 or 2013.
  const Case cases[] = {
      {kChallanFull, 2011, Union({head, Range(21, 37)})},
      {kChallanFull, 2012, Union({head, Range(21, 37), {39}})},
      {kChallanFull, 2013, Union({head, Range(22, 35), {37, 39, 40}})},
      {kChallanUnchanged, 2009, Union({head, Range(27, 35), {37}})},
      {kChallanUnchanged, 2010, Union({head, {21}, Range(27, 35), {37}})},
      {kChallanUnchanged, 2011, Union({head, {21}, Range(27, 35), {37}})},
      {kChallanUnchanged, 2012, Union({head, {21}, Range(27, 35), {37, 39}})},
      {kChallanUnchanged, 2013, Union({head, Range(27, 35), {37, 39}})},
      {kChallanC5, 2009, {1, 2, 3, 4, 5, 6, 11, 13, 15, 17, 28}},
      {kChallanC5, 2010, {1, 2, 3, 4, 5, 6, 11, 13, 15, 17, 28, 37}},
      {kChallanC2, 2011, Union({head, Range(21, 28), Range(34, 37)})},
      {kChallanC2, 2012, Union({head, Range(21, 28), Range(34, 37), {39}})},
      {kChallanC2, 2013, Union({head, Range(22, 28), Range(34, 37), {39, 40}})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrittenFields<4>(RecordKind::ChallanDetail, ChallanDetailLayout(), c.layout, c.year), c.fields)
        << "layout " << c.layout << " year " << c.year;
}

TEST(RecordLayouts, DeducteeAndSalaryShapes) {
  // The written deductee gains fields 33 and 34 in 2013; the deleted one gains field 30.
  const std::set<int> written = Union({Range(1, 7), Range(9, 20), Range(22, 25), {30}});
  EXPECT_EQ(WrittenFields<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeWritten, 2012), written);
  EXPECT_EQ(WrittenFields<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeWritten, 2013),
            Union({written, {33, 34}}));
  const std::set<int> deleted = Union({Range(1, 6), {9, 10, 11}, Range(14, 20)});
  EXPECT_EQ(WrittenFields<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeDeleted, 2009), deleted);
  EXPECT_EQ(WrittenFields<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeDeleted, 2013),
            Union({deleted, {30}}));

  const std::set<int> full = Union({Range(1, 5), {7}, Range(9, 13), Range(15, 19), Range(21, 30)});
  EXPECT_EQ(WrittenFields<3>(RecordKind::SalaryDetail, SalaryDetailLayout(), kSalaryFull, 2012), full);
  EXPECT_EQ(WrittenFields<3>(RecordKind::SalaryDetail, SalaryDetailLayout(), kSalaryFull, 2013),
            Union({full, Range(34, 38)}));
  // The deleted and PAN-update salary shapes are checked only at year 0.
  EXPECT_EQ(WrittenFields<3>(RecordKind::SalaryDetail, SalaryDetailLayout(), kSalaryDeleted, 0),
            (std::set<int>{1, 2, 3, 4, 5, 19, 20}));
  EXPECT_EQ(WrittenFields<3>(RecordKind::SalaryDetail, SalaryDetailLayout(), kSalaryPanUpdate, 0),
            (std::set<int>{1, 2, 3, 4, 5, 7, 20}));
  // Field 8 is never written, so the ChapterVIA line in the next test ends with an empty eighth
  // field.
  EXPECT_EQ(WrittenFields<1>(RecordKind::ChapterVIA, SalarySectionLayout(), 0, 0), Range(1, 7));
}

TEST(RecordWriter, JoinsFieldsWithCaretsAndEndsLinesWithCrLf) {
  std::ostringstream out;
  RecordWriter writer(out);
  Values v;
  v[1] = Value("57");
  v[7] = Value("900.00");
  writer.Write<1>(RecordKind::Section16, SalarySectionLayout(), 0, 0, v);
  writer.Write<1>(RecordKind::ChapterVIA, SalarySectionLayout(), 0, 0, Values());
  writer.Flush();
  // Each line has fieldCount-1 carets, whatever values it is given: Section16 has 8 fields, so
  // there are 7 carets, and 900.00 lands in field 7. Even with no values, the second line still
  // carries its literal C6A in field 2.
  EXPECT_EQ(out.str(), "57^S16^^^^^900.00^\r\n^C6A^^^^^^\r\n");
}

// The writer is the last guard of the file's structure: no field may carry a
// separator, a line break, a control character or anything beyond ASCII.
TEST(RecordWriter, RefusesFieldsThatWouldBreakTheFile) {
  forms::Sheet grid("sprAnnexure24Q", 44);
  // Row 6 must fall inside the grid for Cell(grid, 6, 15) below; the expected message names that
  // row as record 4.
  grid.SetMaxRows(6);
  // Each pair is the text and a fragment the error must contain: a caret, CR, LF, tab, DEL, and
  // bytes beyond 127.
  const std::pair<const char*, const char*> cases[] = {
      {"SHAH^ANIL", "\"^\""}, {"SHAH\r", "line break"}, {"SHAH\nX", "line break"},
      {"SHAH\tX", "control character 9"}, {"\x7f", "control character 127"},
      {"J\xc3\xa9r\xc3\xb4me", "outside printable ASCII"},
  };
  for (const auto& [text, fault] : cases) {
    std::ostringstream out;
    RecordWriter writer(out);
    Values v;
    v[1] = Value("7");
    v[13] = Value(text, Cell(grid, 6, 15));
    try {
      writer.Write<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeWritten, 2013, v);
      ADD_FAILURE() << "accepted " << text;
    } catch (const forms::RuntimeError& e) {
      const std::string message = e.Description();
      EXPECT_NE(message.find("Deductee Detail line 7, field 13 (the deductee grid, record 4, column 15)"),
                std::string::npos)
          << message;
      EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
    writer.Flush();
    // The record is checked before any of it reaches the buffer, so a refusal leaves no partial
    // line.
    EXPECT_EQ(out.str(), "") << "nothing of a refused record is written";
  }
}

// A line holds the values of the layout's open fields, each in its place,
// whether it fits what is left of the buffer or not (a field of 3 MB outgrows
// the whole buffer); a given value of a closed field is left out, and a field
// the line cannot carry is named.
TEST(RecordWriter, WritesTheOpenFieldsOfTheValues) {
  const std::string big(3 << 20, 'N');
  std::ostringstream direct;
  std::string expected;
  {
    RecordWriter a(direct);
    for (int i = 0; i < 40'000; ++i) {
      Values v;
      const std::string line = std::to_string(i + 1);
      // Every third line (i = 0, 3, 6, ...) has an empty serial, so empty open fields still keep
      // their carets.
      const std::string_view serial = i % 3 == 0 ? "" : "12";
      const std::string_view name = i == 20'000 ? std::string_view(big) : std::string_view("EMPLOYEE NAME");
      v[1] = Value(line);
      v[4] = Value(serial);
      v[10] = Value("ABCPK1234L");
      v[13] = Value(name);
      // Field 21 is closed for the written deductee in 2013, so this value is dropped and field 21
      // stays empty in the expected line.
      v[21] = Value("not in the layout");
      v[34] = Value("CERT0001");
      a.Write<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeWritten, 2013, v);
      expected += line + "^DD^^" + std::string(serial) + "^^^^^^ABCPK1234L^^^" + std::string(name) +
                  "^^^^^^^^^^^^^^^^^^^^^CERT0001^^^^^\r\n";
    }
    a.Flush();
  }
  // Comparing sizes first, then using EXPECT_TRUE on equality, keeps a failure from printing
  // megabytes of text.
  EXPECT_EQ(direct.str().size(), expected.size());
  EXPECT_TRUE(direct.str() == expected);

  forms::Sheet grid("sprAnnexure24Q", 44);
  grid.SetMaxRows(6);
  std::ostringstream out;
  RecordWriter writer(out);
  Values v;
  v[1] = Value("7");
  v[13] = Value("SHAH^ANIL", Cell(grid, 6, 15));
  try {
    writer.Write<3>(RecordKind::DeducteeDetail, DeducteeDetail24QLayout(), kDeducteeWritten, 2013, v);
    ADD_FAILURE() << "accepted a caret";
  } catch (const forms::RuntimeError& e) {
    EXPECT_NE(e.Description().find("Deductee Detail line 7, field 13 (the deductee grid, record 4, column 15)"),
              std::string::npos)
        << e.Description();
  }
  writer.Flush();
  // A refusal on a fresh writer also leaves its output empty.
  EXPECT_EQ(out.str(), "");
}

TEST(Values, Amounts) {
  // Amounts become integer hundredths: one decimal digit is scaled ("1500.5" → 150050),
  // surrounding spaces are trimmed, and a leading "." is allowed. Empty text, a lone sign, three
  // decimals, commas, letters and exponents give nullopt.
  const std::pair<const char*, std::optional<std::int64_t>> parsed[] = {
      {"1500", 150000},  {"1500.5", 150050}, {"1500.05", 150005}, {"-12.00", -1200}, {".50", 50},
      {" 7.25 ", 725},   {"0", 0},           {"0.00", 0},         {"", std::nullopt}, {"-", std::nullopt},
      {"1.234", std::nullopt}, {"1,500.00", std::nullopt}, {"12a", std::nullopt}, {"1e3", std::nullopt},
  };
  for (const auto& [text, paise] : parsed) EXPECT_EQ(ParsePaise(text), paise) << '"' << text << '"';
  // Output always has two decimals and keeps the sign below one unit: -1 → "-0.01".
  const std::pair<std::int64_t, const char*> formatted[] = {
      {0, "0.00"}, {5, "0.05"}, {150000, "1500.00"}, {-1, "-0.01"}, {-150050, "-1500.50"}, {123456789, "1234567.89"},
  };
  for (const auto& [paise, text] : formatted) EXPECT_EQ(FormatPaise(paise), text);
}

TEST(Values, DatesAndYears) {
  forms::Sheet grid("sprChallan", 34);
  grid.SetMaxRows(3);
  // A valid dd/mm/yyyy date becomes ddmmyyyy, and an empty cell becomes an empty field.
  const std::pair<const char*, const char*> good[] = {{"07/05/2015", "07052015"}, {"29/02/2012", "29022012"}, {"", ""}};
  for (const auto& [text, field] : good) {
    grid.SetText(3, 16, text);
    EXPECT_EQ(DateField(grid, 3, 16), field);
  }
  // Refused dates include single-digit day or month, a day past the month's end, 29 February in a
  // non-leap year, other separators, a two-digit year and a trailing space. Each refusal throws
  // rather than writing.
  for (const char* bad : {"7/5/2015", "31/04/2015", "29/02/2013", "07-05-2015", "07/05/15", "07/05/2015 "}) {
    grid.SetText(3, 16, bad);
    EXPECT_THROW(DateField(grid, 3, 16), forms::RuntimeError) << bad;
  }
  // The code is the first year followed by the last two digits of the second, after trimming
  // spaces; empty text gives an empty code.
  EXPECT_EQ(YearCode("2010-2011"), "201011");
  EXPECT_EQ(YearCode(" 2013-2014 "), "201314");
  EXPECT_EQ(YearCode(""), "");
  EXPECT_EQ(YearNumber("2012-2013"), 2012);
  // YearNumber takes the first year ("2012-2013" → 2012), and text that is not a year throws.
  EXPECT_THROW(YearNumber("Select"), forms::RuntimeError);
}

}  // namespace

// The gates' year table against what each gate's name says.
TEST(RecordLayouts, GatesOpenInTheirYears) {
  // Each gate is paired with the rule its name states; From2010To2011, for example, is open only
  // in 2010 and 2011.
  const std::pair<Gate, bool (*)(int)> gates[] = {
      {Gate::Never, [](int) { return false; }},
      {Gate::Always, [](int) { return true; }},
      {Gate::Before2010, [](int y) { return y < 2010; }},
      {Gate::From2010, [](int y) { return y >= 2010; }},
      {Gate::From2010To2011, [](int y) { return y == 2010 || y == 2011; }},
      {Gate::From2010To2012, [](int y) { return y >= 2010 && y <= 2012; }},
      {Gate::UpTo2012, [](int y) { return y <= 2012; }},
      {Gate::From2012, [](int y) { return y >= 2012; }},
      {Gate::From2013, [](int y) { return y >= 2013; }},
  };
  // Years 2005 to 2030 cover both sides of every boundary from 2010 to 2013.
  for (const auto& [gate, open] : gates)
    for (int year = 2005; year <= 2030; ++year)
      EXPECT_EQ(Open(gate, year), open(year)) << "gate " << int(gate) << ", year " << year;
}

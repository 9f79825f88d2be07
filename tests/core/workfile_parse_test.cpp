// The working-file parser on its own: a saved set read from bytes into a
// parsed statement, or refused with the place and the messages of the
// refusal, with no window written to.

#include <gtest/gtest.h>

#include <map>

#include "forms/Text.h"
#include "workfile/LineChecksum.h"
#include "workfile/OpenStatement.h"
#include "workfile/ParseWorkfile.h"
#include "workfile_window.h"

using namespace kep;
using namespace kep::test;

namespace {

// A saved 26Q regular statement of 2013-14 Q4 (three challans, six deductee
// rows) held in memory, and the context of a fresh window that opens it.
struct SavedBytes {
  SavedBytes() {
    StatementWindow w("26Q");
    w.ChooseYear("2013-2014");
    EXPECT_TRUE(w.form.cboQuarter.SetText("Q4"));
    w.FillParticulars();
    w.FillGrids(3, 2);
    w.Save(path);
    header = ReadFile(path);
    for (int n : {1, 2}) grids[n] = ReadFile(workfile::GridFile(path, n));
  }
  // The bytes as a source; `change` edits them first.
  workfile::WorkfileSource Source() const {
    workfile::WorkfileSource source;
    source.path = "set";
    source.header = header;
    source.exists = [this](int n) { return grids.contains(n); };
    source.read = [this](int n, int, workfile::WorkfileSource::GridError&) -> std::optional<forms::SheetContent> {
      if (!grids.contains(n)) return std::nullopt;
      return forms::SheetContent::Read(grids.at(n));
    };
    return source;
  }
  // The header with field n replaced, given its line checksum again.
  void SetField(int n, const std::string& value) {
    const std::string line = header.substr(0, header.size() - workfile::kChecksumDigits - 2);
    std::vector<std::string> fields = forms::Split(line, '^');
    fields.at(static_cast<std::size_t>(n - 1)) = value;
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "^" : "") + fields[i];
    header = workfile::WithLineChecksum(joined) + "\r\n";
  }
  ScratchFolder folder;
  std::string path = folder.File("set");
  std::string header;
  std::map<int, std::string> grids;
};

workfile::OpenContext FreshContext() {
  StatementWindow w("26Q");
  return workfile::OpenContextOf(w.form);
}

}  // namespace

TEST(ParseWorkfile, AGoodSetGivesItsGridsReadWhole) {
  SavedBytes set;
  const workfile::OpenParse parsed = workfile::ParseWorkfile(FreshContext(), set.Source());
  ASSERT_TRUE(parsed.statement);
  EXPECT_EQ(parsed.statement->challans.MaxRows() - 2, 3);
  ASSERT_TRUE(parsed.statement->deductees);
  EXPECT_EQ(parsed.statement->deductees->MaxRows() - 2, 6);
  EXPECT_FALSE(parsed.statement->salaries) << "a 26Q set has no salary grid";
  EXPECT_TRUE(parsed.refusal.messages.empty());
}

// Each refusal names where it stands: the header's field, or the grid file.
TEST(ParseWorkfile, ARefusalNamesItsFieldOrGridFileAndItsMessages) {
  struct Case {
    const char* name;
    std::function<void(SavedBytes&)> change;
    int line, gridFile, field;
    std::string firstMessage;
  };
  const std::vector<Case> cases = {
      {"a year not in the list", [](SavedBytes& s) { s.SetField(17, "199900"); }, 1, 0, 17,
       "380:Invalid property value: field 17 (\"1999-1900\") is not an entry of cboFinYr"},
      {"another form", [](SavedBytes& s) { s.SetField(5, "27Q"); }, 1, 0, 5, "Select File related to Form26Q"},
      {"a count above the rows", [](SavedBytes& s) { s.SetField(11, "7"); }, 1, 0, 11,
       "9:Subscript out of range: the header counts 7 imported deductee rows, but the file holds 6"},
      {"a damaged challan grid", [](SavedBytes& s) { s.grids[1][s.grids[1].size() / 2] ^= 0x5A; }, 0, 1, 0,
       "Error in opening file"},
      {"no deductee grid file", [](SavedBytes& s) { s.grids.erase(2); }, 1, 0, 0, "File Not proper"},
  };
  const workfile::OpenContext context = FreshContext();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedBytes set;
    c.change(set);
    const workfile::OpenParse parsed = workfile::ParseWorkfile(context, set.Source());
    ASSERT_FALSE(parsed.statement);
    EXPECT_EQ(parsed.refusal.line, c.line);
    EXPECT_EQ(parsed.refusal.gridFile, c.gridFile);
    EXPECT_EQ(parsed.refusal.field, c.field);
    ASSERT_FALSE(parsed.refusal.messages.empty());
    EXPECT_EQ(parsed.refusal.messages.front().text, c.firstMessage);
  }
}

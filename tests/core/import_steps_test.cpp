// The readers press the hidden "Next" buttons once per change between
// deductee and salary lines instead of once per line, and look challans up
// through one index: the window ends exactly as pressing them for every line
// leaves it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/Import.h"
#include "import/ImportContext.h"
#include "import_window.h"

namespace {

using namespace kep::test;

struct Window : ImportWindow {
  explicit Window(const std::string& formNo) : ImportWindow(formNo) {
    form.state.statement.gblnConsImported = true;
    form.txtFormNo.SetText(formNo);
  }
};

void ExpectSameGrid(const forms::Sheet& a, const forms::Sheet& b) {
  ASSERT_EQ(a.MaxRows(), b.MaxRows()) << a.Name();
  for (int r = 0; r <= a.MaxRows(); ++r)
    for (int c = 0; c <= a.MaxCols(); ++c) {
      ASSERT_EQ(a.Text(r, c), b.Text(r, c)) << a.Name() << " " << r << "," << c;
      ASSERT_EQ(a.Lock(r, c), b.Lock(r, c)) << a.Name() << " " << r << "," << c;
      ASSERT_EQ(a.BackColor(r, c), b.BackColor(r, c)) << a.Name() << " " << r << "," << c;
      ASSERT_EQ(a.ComboList(r, c), b.ComboList(r, c)) << a.Name() << " " << r << "," << c;
    }
  for (int c = 0; c <= a.MaxCols(); ++c) ASSERT_EQ(a.ColumnComboList(c), b.ColumnComboList(c)) << a.Name() << " " << c;
}

// Parses the file and reads its regular statement into the window with the
// reader of `formNo`.
bool ImportRegular(Window& w, const std::string& formNo, const kep::import::ImportFile& file,
                   kep::import::NextPresses presses) {
  const kep::import::ParseResult parsed =
      kep::import::ParseStatementFile(file, kep::import::ContextOf(w.form, true, true));
  if (!parsed.statement || !parsed.statement->regular) return false;
  const kep::import::RegularStatement& regular = *parsed.statement->regular;
  return formNo == "24Q" ? kep::basForm24Q::funImportConsolidated(w.form, file, regular, presses)
                         : kep::basForm26Q::funImportConsolidated(w.form, file, regular, presses);
}

// Imports `records` into a fresh window of `formNo` both ways and expects
// the same window.
void ExpectSameAsEveryLine(const std::string& formNo, const std::vector<Record>& records) {
  const kep::import::ImportFile file = kep::import::ImportFile::FromBytes("x.tds", FileText(records));
  Window once(formNo);
  Window every(formNo);
  ASSERT_TRUE(ImportRegular(once, formNo, file, kep::import::NextPresses::OnKindChange));
  ASSERT_TRUE(ImportRegular(every, formNo, file, kep::import::NextPresses::EveryLine));
  EXPECT_EQ(once.form.tabKep.Tab(), every.form.tabKep.Tab());
  EXPECT_EQ(once.form.state.grids.gstrChallanNos, every.form.state.grids.gstrChallanNos);
  for (const char* grid : {"sprChallan", "sprAnnexure24Q", "sprAnnexure26Q", "sprSalary"})
    ExpectSameGrid(*dynamic_cast<forms::Sheet*>(once.form.FindControl(grid)),
                   *dynamic_cast<forms::Sheet*>(every.form.FindControl(grid)));
}

// A Form 24Q file of year `year` (e.g. "201213") whose deductee and salary
// lines alternate in `runs` runs of two lines, the first run of salary lines
// when `salaryFirst`. The two challans carry different sections, so a row
// re-filled from its challan before 2013-14 shows it.
std::vector<Record> Alternating24Q(const std::string& year, int runs, bool salaryFirst) {
  Record header = BatchHeader("24Q");
  header[17] = year;
  header[16] = std::to_string(std::stoi(year.substr(0, 4)) + 1) + year.substr(4);
  std::vector<Record> records = {FileHeader(), header, Challan("1"), Challan("2").Set(21, "92B")};
  int salary = 0;
  for (int run = 0; run < runs; ++run) {
    const bool salaries = (run % 2 == 0) == salaryFirst;
    for (int line = 0; line < 2; ++line) {
      if (salaries) {
        const std::string serial = std::to_string(++salary);
        records.push_back(Salary(serial));
        records.push_back(Section("S16", serial, "16(ii)", "5.00"));
      } else {
        records.push_back(Deductee("24Q", line % 2 ? "1" : "2").Set(34, ""));
      }
    }
  }
  return records;
}

TEST(ImportSteps, AlternatingDeducteeAndSalaryLinesEndAsPressingNextForEveryLine) {
  for (const std::string year : {"201213", "201314"})
    for (const bool salaryFirst : {false, true})
      for (const int runs : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        SCOPED_TRACE(year + (salaryFirst ? " salary first, " : " deductee first, ") + std::to_string(runs) + " runs");
        ExpectSameAsEveryLine("24Q", Alternating24Q(year, runs, salaryFirst));
      }
}

// However often the kind of line changes, the import presses the hidden
// "Next" buttons a few times: each press of the deductee one walks the whole
// deductee grid.
TEST(ImportSteps, AlternatingLinesPressNextAFewTimesWhateverTheirCount) {
  auto presses = [](int runs) {
    const kep::import::ImportFile file =
        kep::import::ImportFile::FromBytes("x.tds", FileText(Alternating24Q("201314", runs, false)));
    Window w("24Q");
    int count = 0;
    w.form.cmdNext1.Click.Connect([&count] { ++count; });
    w.form.cmdNext2.Click.Connect([&count] { ++count; });
    EXPECT_TRUE(ImportRegular(w, "24Q", file, kep::import::NextPresses::OnKindChange));
    return count;
  };
  const int few = presses(6);
  EXPECT_GT(few, 0);
  EXPECT_EQ(presses(60), few);
  EXPECT_EQ(presses(61), presses(7));
}

TEST(ImportSteps, PressingNextOncePerKindLeavesTheWindowAsPressingItForEveryLine) {
  struct Case {
    std::string formNo;
    std::vector<Record> records;
  };
  const std::vector<Case> cases = {
      {"26Q", {FileHeader(), BatchHeader("26Q"), Challan("1"), Challan("2"), Deductee("26Q", "2"),
               Deductee("26Q", "1"), Deductee("26Q", "2")}},
      {"24Q", {FileHeader(), BatchHeader("24Q"), Challan("1"), Deductee("24Q", "1"), Salary("1"),
               Section("S16", "1", "16(ii)", "5.00"), Deductee("24Q", "1"), Salary("2"), Deductee("24Q", "1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo);
    ExpectSameAsEveryLine(c.formNo, c.records);
  }
}

}  // namespace

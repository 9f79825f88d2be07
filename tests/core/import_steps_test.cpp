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
    form.state.gblnConsImported = true;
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
    const kep::import::ImportFile file = kep::import::ImportFile::FromBytes("x.tds", FileText(c.records));
    Window once(c.formNo);
    Window every(c.formNo);
    auto import = [&](Window& w, kep::import::NextPresses presses) {
      const kep::import::ParseResult parsed =
          kep::import::ParseStatementFile(file, kep::import::ContextOf(w.form, true, true));
      if (!parsed.statement || !parsed.statement->regular) return false;
      const kep::import::RegularStatement& regular = *parsed.statement->regular;
      return c.formNo == "24Q" ? kep::basForm24Q::funImportConsolidated(w.form, file, regular, presses)
                               : kep::basForm26Q::funImportConsolidated(w.form, file, regular, presses);
    };
    ASSERT_TRUE(import(once, kep::import::NextPresses::OnKindChange));
    ASSERT_TRUE(import(every, kep::import::NextPresses::EveryLine));
    EXPECT_EQ(once.form.tabKep.Tab(), every.form.tabKep.Tab());
    EXPECT_EQ(once.form.state.gstrChallanNos, every.form.state.gstrChallanNos);
    for (const char* grid : {"sprChallan", "sprAnnexure24Q", "sprAnnexure26Q", "sprSalary"})
      ExpectSameGrid(*dynamic_cast<forms::Sheet*>(once.form.FindControl(grid)),
                     *dynamic_cast<forms::Sheet*>(every.form.FindControl(grid)));
  }
}

}  // namespace

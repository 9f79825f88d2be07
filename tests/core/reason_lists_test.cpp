// The reason lists of deductee column 26: what the year choice gives each
// form's column, which reasons it resets (only a data row's own reason that
// its new list lacks), and the list the Form 26Q import gives a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/ReasonLists.h"
#include "model/YearChoice.h"
#include "year_window.h"

namespace {

using kep::test::YearWindow;
namespace col = kep::col;
constexpr int kReason = col::deductee::ReasonCode;
constexpr int kSection = col::deductee::SectionCode;

const std::string kAB = "\tA\tB";
const std::string kABC = "\tA\tB\tC";
const std::string k26Q = "\tA\tB - In case of 15G/15H";
const std::string k26QC = k26Q + "\tC";
const std::string k26QY = k26Q + "\tC\tY";
const std::string k26QYT = k26Q + "\tC\tY\tT";
const std::string k26QYS = k26Q + "\tC\tY\tS";

TEST(ReasonLists, YearListOfEachForm) {
  struct Case {
    const char* form;
    const char* year;
    const std::string* list;  // nullptr: the column keeps its list
  };
  const std::vector<Case> cases = {
      {"24Q", "2009-2010", &kAB},   {"24Q", "2010-2011", &kABC},  {"24Q", "2014-2015", &kABC},
      {"24Q", "Select", &kAB},      {"27Q", "2009-2010", &kAB},   {"27Q", "2011-2012", &kABC},
      {"27Q", "Select", &kAB},      {"27EQ", "2009-2010", nullptr}, {"27EQ", "2010-2011", &kAB},
      {"27EQ", "2013-2014", &kAB},  {"27EQ", "Select", nullptr},  {"26Q", "2009-2010", &k26Q},
      {"26Q", "2010-2011", &k26QY}, {"26Q", "2012-2013", &k26QY}, {"26Q", "Select", &k26Q},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year);
    YearWindow w(c.form);
    forms::Sheet& grid = w.Annexure();
    const int row = YearWindow::AddRows(grid, 1);
    // From a year that gives another list (the 27EQ column starts with "X" in
    // it, so that a change shows).
    w.ChooseYear(std::string(c.year) == "2009-2010" || std::string(c.year) == "Select" ? "2012-2013" : "2008-2009");
    grid.SetColumnComboList(kReason, "\tX");
    w.ChooseYear(c.year);
    const std::string& want = c.list ? *c.list : std::string("\tX");
    EXPECT_EQ(grid.ColumnComboList(kReason), want);
    EXPECT_EQ(grid.ComboList(row, kReason), want);
  }
}

// From 2010-11 each Form 26Q row gets the list of its own section; the column
// keeps, for rows added later, the list of the section last chosen on the
// challan grid.
TEST(ReasonLists, Form26QRowListFollowsTheRowsOwnSection) {
  struct Case {
    const char* year;
    const char* section;
    const std::string& list;
  };
  const Case cases[] = {
      {"2010-2011", "94F", k26QC}, {"2010-2011", "94C", k26QYT}, {"2011-2012", "94J", k26QY},
      {"2012-2013", "94J", k26QYS}, {"2014-2015", "94J", k26QYS}, {"2012-2013", "94A", k26QY},
      {"2013-2014", "", k26QY},     {"2009-2010", "94C", k26Q},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.section);
    YearWindow w("26Q");
    w.form.state.grids.gstrSection26Q = "94C";
    forms::Sheet& grid = w.form.sprAnnexure26Q;
    const int row = YearWindow::AddRows(grid, 1);
    grid.SetText(row, kSection, c.section);
    w.ChooseYear(c.year);
    EXPECT_EQ(grid.ComboList(row, kReason), c.list);
    EXPECT_EQ(grid.ColumnComboList(kReason), kep::model::StartYearOf(c.year) >= 2010 ? k26QYT : k26Q);
  }
}

// A year change resets a data row's reason only when the row's own new list
// lacks it; the heading rows are never written.
TEST(ReasonLists, ResetsOnlyTheReasonsTheNewListLacks) {
  struct Case {
    const char* form;
    const char* from;
    const char* to;
    const char* section;  // Form 26Q: the row's section
    const char* reason;
    bool reset;
  };
  const Case cases[] = {
      {"24Q", "2012-2013", "2009-2010", "", "C", true},
      {"24Q", "2012-2013", "2009-2010", "", "A", false},
      {"24Q", "2012-2013", "Select", "", "C", true},
      {"24Q", "2012-2013", "Select", "", "T", true},
      {"24Q", "2009-2010", "2012-2013", "", "B", false},
      {"27Q", "2012-2013", "2009-2010", "", "C", true},
      {"27Q", "2012-2013", "Select", "", "C", true},
      {"27Q", "2012-2013", "2013-2014", "", "C", false},
      {"27EQ", "2012-2013", "2009-2010", "", "B", false},
      {"26Q", "2012-2013", "2009-2010", "94C", "T", true},
      {"26Q", "2012-2013", "2009-2010", "94A", "Y", true},
      {"26Q", "2012-2013", "2009-2010", "94A", "C", true},
      {"26Q", "2012-2013", "2009-2010", "94J", "S", true},
      {"26Q", "2012-2013", "Select", "94C", "T", true},
      {"26Q", "2012-2013", "2009-2010", "94A", "B - In case of 15G/15H", false},
      {"26Q", "2012-2013", "2011-2012", "94J", "S", true},
      {"26Q", "2012-2013", "2011-2012", "94C", "T", false},
      {"26Q", "2012-2013", "2011-2012", "94F", "Y", true},
      {"26Q", "2012-2013", "2013-2014", "94J", "S", false},
      {"26Q", "2012-2013", "2010-2011", "94A", "Y", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.from << " to " << c.to << " " << c.section << " "
                                    << c.reason);
    YearWindow w(c.form);
    forms::Sheet& grid = w.Annexure();
    const int row = YearWindow::AddRows(grid, 2);
    w.ChooseYear(c.from);
    grid.SetText(row, kSection, c.section);
    grid.SetText(row, kReason, c.reason);
    grid.SetText(row + 1, kReason, "A");
    // A heading cell holding a code the new list lacks stays as it is.
    grid.SetText(forms::Sheet::kNoteRow, kReason, c.reason);
    const std::string heading = grid.Text(forms::Sheet::kHeadingRow, kReason);
    w.ChooseYear(c.to);
    EXPECT_EQ(grid.Text(row, kReason), c.reset ? "" : c.reason);
    EXPECT_EQ(grid.Text(row + 1, kReason), "A");
    EXPECT_EQ(grid.Text(forms::Sheet::kNoteRow, kReason), c.reason);
    EXPECT_EQ(grid.Text(forms::Sheet::kHeadingRow, kReason), heading);
  }
}

// Whichever row was addressed last, no row's reason is reset by accident.
TEST(ReasonLists, TheAddressedRowIsJudgedLikeEveryOther) {
  for (const char* formNo : {"24Q", "26Q", "27Q"}) {
    SCOPED_TRACE(formNo);
    YearWindow w(formNo);
    forms::Sheet& grid = w.Annexure();
    const int row = YearWindow::AddRows(grid, 1);
    w.ChooseYear("2012-2013");
    grid.SetText(row, kReason, "C");
    grid.SetRow(row);
    grid.SetCol(kReason);
    w.ChooseYear("2013-2014");
    EXPECT_EQ(grid.Text(row, kReason), "C");
    EXPECT_EQ(grid.ComboIndex(row, kReason), 3);
  }
}

TEST(ReasonLists, ImportListOfAForm26QRow) {
  struct Case {
    const char* year;
    const char* section;
    const std::string& list;
  };
  const Case cases[] = {
      {"2009-2010", "94C", k26Q},   {"2009-2010", "", k26Q},      {"2012-2013", "94C", k26QYT},
      {"2012-2013", "94J", k26QYS}, {"2012-2013", "94A", k26QYS}, {"2012-2013", "", k26QYS},
      {"2012-2013", "94F", k26QC},  {"2010-2011", "94J", k26QYS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " \"" << c.section << "\"");
    YearWindow w("26Q");
    w.ChooseYear(c.year);
    forms::Sheet& grid = w.form.sprAnnexure26Q;
    const int row = YearWindow::AddRows(grid, 2);
    grid.SetText(row, kSection, c.section);
    const std::string before = grid.ComboList(row + 1, kReason);
    kep::basForm26Q::prcSetImportRemarkList26Q(w.form, row, kSection, grid);
    EXPECT_EQ(grid.ComboList(row, kReason), c.list);
    EXPECT_EQ(grid.ComboList(row + 1, kReason), before);
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.Col(), kReason);
  }
}

}  // namespace

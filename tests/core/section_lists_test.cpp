// The section (Form 27EQ: collection) code lists that follow the financial
// year, and the codes a year change resets: only those the new year's list
// lacks, and never in a correction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/frmKep.h"
#include "model/Columns.h"
#include "model/SectionLists.h"
#include "model/YearChoice.h"
#include "year_window.h"

namespace {

using kep::test::Join;
using kep::test::kYears;
using kep::test::YearWindow;
namespace col = kep::col;
constexpr int kChallanSection = col::challan::ChallanSectionCode;
constexpr int kSection = col::deductee::SectionCode;

const std::string k27QBase = Join({"Select", "94E", "96A", "96B", "96C", "96D", "195"});
const std::string k27EQBase = Join({"Select", "A", "B", "C", "D", "E", "F", "G", "H", "I"});
const std::string k26QWith94I = Join({"Select", "193", "94A", "94B", "94C", "94D", "94F", "94G", "94H", "94I", "94J",
                                      "94L", "4BB", "4EE", "194", "4IA", "4IB"});
const std::string k26QWithout94I = Join({"Select", "193", "94A", "94B", "94C", "94D", "94F", "94G", "94H", "94J",
                                         "94L", "4BB", "4EE", "194", "4IA", "4IB"});

TEST(SectionLists, FollowTheYearInBothGrids) {
  struct Case {
    const char* form;
    const char* year;
    std::string challan;  // "" where the form's own list stays
    std::string deductee;
  };
  const std::vector<Case> cases = {
      {"27Q", "2009-2010", k27QBase, k27QBase},
      {"27Q", "2010-2011", k27QBase, k27QBase},
      {"27Q", "2011-2012", k27QBase + "\t4LB", k27QBase + "\t4LB"},
      {"27Q", "2012-2013", k27QBase + "\t4LB\t4LC", k27QBase + "\t4LB\t4LC"},
      {"27Q", "2013-2014", k27QBase + "\t4LB\t4LC\t4LD", k27QBase + "\t4LB\t4LC\t4LD"},
      {"27Q", "2014-2015", k27QBase + "\t4LB\t4LC\t4LD", k27QBase + "\t4LB\t4LC\t4LD"},
      {"27EQ", "2009-2010", k27EQBase, k27EQBase},
      {"27EQ", "2011-2012", k27EQBase, k27EQBase},
      {"27EQ", "2012-2013", k27EQBase + "\tJ\tK", k27EQBase + "\tJ\tK"},
      {"27EQ", "2014-2015", k27EQBase + "\tJ\tK", k27EQBase + "\tJ\tK"},
      {"26Q", "2009-2010", "", k26QWith94I},
      {"26Q", "2012-2013", "", k26QWith94I},
      {"26Q", "2013-2014", "", k26QWithout94I},
      {"26Q", "2014-2015", "", k26QWithout94I},
      {"24Q", "2009-2010", "", ""},
      {"24Q", "2014-2015", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year);
    YearWindow w(c.form);
    forms::Sheet& annexure = w.Annexure();
    const std::string formChallan = w.form.sprChallan.ColumnComboList(kChallanSection);
    const std::string formDeductee = annexure.ColumnComboList(kSection);
    w.ChooseYear(c.year);
    EXPECT_EQ(w.form.sprChallan.ColumnComboList(kChallanSection), c.challan.empty() ? formChallan : c.challan);
    EXPECT_EQ(annexure.ColumnComboList(kSection), c.deductee.empty() ? formDeductee : c.deductee);
  }
  // The 26Q challan list offers 94I in every year.
  YearWindow w("26Q");
  w.ChooseYear("2014-2015");
  EXPECT_TRUE(w.form.sprChallan.ColumnComboList(kChallanSection).find("94I") != std::string::npos);
}

// Form 27Q: a code is reset only when the chosen year does not offer it, only
// in the grids' data rows, and never in a correction; before 2010-11 the codes
// stay as text.
TEST(SectionLists, Form27QResetsOnlyTheCodesTheYearLacks) {
  struct Case {
    const char* code;
    const char* year;
    bool reset;
  };
  const Case cases[] = {
      {"4LB", "2010-2011", true},  {"4LB", "2011-2012", false}, {"4LB", "2014-2015", false},
      {"4LC", "2011-2012", true},  {"4LC", "2012-2013", false}, {"4LD", "2012-2013", true},
      {"4LD", "2013-2014", false}, {"4LD", "2009-2010", false}, {"4LB", "2009-2010", false},
  };
  for (bool correction : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.code << " " << c.year << (correction ? " correction" : ""));
      YearWindow w("27Q");
      w.ChooseYear("2008-2009");
      if (correction) w.form.state.statement.gintStatementMode = 2;
      const int cRow = YearWindow::AddRows(w.form.sprChallan, 2);
      const int dRow = YearWindow::AddRows(w.form.sprAnnexure27Q, 2);
      w.form.sprChallan.SetText(cRow, kChallanSection, c.code);
      w.form.sprChallan.SetText(cRow + 1, kChallanSection, "195");
      w.form.sprAnnexure27Q.SetText(dRow, kSection, c.code);
      w.form.sprAnnexure27Q.SetText(dRow + 1, kSection, "94E");
      w.ChooseYear(c.year);
      const std::string want = c.reset && !correction ? "Select" : c.code;
      EXPECT_EQ(w.form.sprChallan.Text(cRow, kChallanSection), want);
      EXPECT_EQ(w.form.sprAnnexure27Q.Text(dRow, kSection), want);
      EXPECT_EQ(w.form.sprChallan.Text(cRow + 1, kChallanSection), "195");
      EXPECT_EQ(w.form.sprAnnexure27Q.Text(dRow + 1, kSection), "94E");
    }
  }
}

// A 27Q challan in 4LB keeps it when 2011-12 is chosen again.
TEST(SectionLists, Form27QKeeps4LBWhen2011IsChosenAgain) {
  YearWindow w("27Q");
  w.ChooseYear("2011-2012");
  const int row = YearWindow::AddRows(w.form.sprChallan, 1);
  ASSERT_TRUE(w.form.sprChallan.UserPickItem(row, kChallanSection, 7));
  ASSERT_EQ(w.form.sprChallan.Text(row, kChallanSection), "4LB");
  w.ChooseYear("2012-2013");
  w.ChooseYear("2011-2012");
  EXPECT_EQ(w.form.sprChallan.Text(row, kChallanSection), "4LB");
  EXPECT_EQ(w.form.sprChallan.ComboIndex(row, kChallanSection), 7);
}

// Form 27EQ never resets: J and K stay as text when an older year is chosen.
TEST(SectionLists, Form27EQKeepsCodesTheYearNoLongerOffers) {
  YearWindow w("27EQ");
  w.ChooseYear("2012-2013");
  const int row = YearWindow::AddRows(w.form.sprAnnexure27EQ, 1);
  w.form.sprAnnexure27EQ.SetText(row, kSection, "K");
  w.ChooseYear("2011-2012");
  EXPECT_EQ(w.form.sprAnnexure27EQ.Text(row, kSection), "K");
  EXPECT_EQ(w.form.sprAnnexure27EQ.ComboIndex(row, kSection), -1);
}

// Form 26Q: 94I goes back to "Select" only from 2013-14, whose list no longer
// offers it, and never in a correction.
TEST(SectionLists, Form26QResets94IOnlyWhenTheYearDropsIt) {
  for (bool correction : {false, true}) {
    for (const std::string& year : kYears) {
      SCOPED_TRACE(year + (correction ? " correction" : ""));
      YearWindow w("26Q");
      w.ChooseYear("2008-2009");
      if (correction) w.form.state.statement.gintStatementMode = 2;
      const int row = YearWindow::AddRows(w.form.sprAnnexure26Q, 2);
      w.form.sprAnnexure26Q.SetText(row, kSection, "94I");
      w.form.sprAnnexure26Q.SetText(row + 1, kSection, "94J");
      w.ChooseYear(year);
      const bool reset = !correction && kep::model::StartYearOf(year) >= 2013;
      EXPECT_EQ(w.form.sprAnnexure26Q.Text(row, kSection), reset ? "Select" : "94I");
      EXPECT_EQ(w.form.sprAnnexure26Q.Text(row + 1, kSection), "94J");
    }
  }
}

// No year: no list changes, no code is reset.
TEST(SectionLists, NoYearTouchesNoList) {
  for (const char* formNo : {"26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    YearWindow w(formNo);
    w.ChooseYear("2013-2014");
    forms::Sheet& annexure = w.Annexure();
    const int row = YearWindow::AddRows(annexure, 1);
    annexure.SetText(row, kSection, "4LD");
    const std::string challanList = w.form.sprChallan.ColumnComboList(kChallanSection);
    const std::string deducteeList = annexure.ColumnComboList(kSection);
    w.ChooseYear("Select");
    EXPECT_EQ(w.form.sprChallan.ColumnComboList(kChallanSection), challanList);
    EXPECT_EQ(annexure.ColumnComboList(kSection), deducteeList);
    EXPECT_EQ(annexure.Text(row, kSection), "4LD");
  }
}

}  // namespace

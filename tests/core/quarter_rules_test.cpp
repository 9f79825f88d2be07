// The financial-year list, the quarters each form may prepare for the chosen
// year on a given day, the refused year, and the salary tab that only Form 24Q
// in Q4 shows.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/QuarterRules.h"
#include "model/YearChoice.h"

namespace {

using namespace std::chrono;
using forms::MsgIcon;

const std::string kPlease = "Please select quarter.";
std::string TwoPart(const std::string& second) { return kPlease + "\r\n" + second; }

std::string Day(year_month_day d) {
  return std::to_string(static_cast<int>(d.year())) + "-" + std::to_string(static_cast<unsigned>(d.month())) + "-" +
         std::to_string(static_cast<unsigned>(d.day()));
}

std::vector<std::string> Items(const forms::ComboBox& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
  return items;
}

// A fresh window started on `today`, with a form chosen on the start screen and
// a year in use (as "Click to Continue " leaves it), so that every year choice
// rebuilds the quarter list.
struct Window {
  explicit Window(year_month_day today) {
    desktop.SetToday(today);
    form.FormLoad();
    kep::funLoadFinancialYear(form);
  }
  void ChooseForm(const std::string& formNo) {
    if (form.cboform.ListCount() == 0)
      for (const char* f : {"Select", "24Q", "26Q", "27Q", "27EQ"}) form.cboform.AddItem(f);
    ASSERT_TRUE(form.cboform.SetText(formNo));
    form.state.statement.gblnFinYearSet = true;
  }
  void ChooseYear(const std::string& year) { ASSERT_TRUE(form.cboFinYr.SetText(year)) << year; }
  void ChooseQuarter(const std::string& q) { ASSERT_TRUE(form.cboQuarter.SetText(q)) << q; }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
};

// ---- the year list -----------------------------------------------------------

TEST(FinancialYearList, RunsFrom2007ToTheYearThatHasBegun) {
  struct Case {
    year_month_day today;
    std::string last;  // "" when no year is offered
    int count;         // "Select" included
  };
  const Case cases[] = {
      {2015y / March / 31, "2014-2015", 9},
      {2015y / April / 1, "2015-2016", 10},
      {2007y / March / 31, "", 1},
      {2007y / April / 1, "2007-2008", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Day(c.today));
    Window w(c.today);
    const std::vector<std::string> items = Items(w.form.cboFinYr);
    ASSERT_EQ(static_cast<int>(items.size()), c.count);
    EXPECT_EQ(items[0], "Select");
    EXPECT_EQ(w.form.cboFinYr.ListIndex(), 0);
    if (c.count < 2) continue;
    EXPECT_EQ(items[1], "2007-2008");
    EXPECT_EQ(items.back(), c.last);
    for (std::size_t i = 2; i < items.size(); ++i)
      EXPECT_EQ(kep::model::StartYearOf(items[i]), kep::model::StartYearOf(items[i - 1]) + 1) << items[i];
  }
}

TEST(FinancialYearList, LoadingChoosesNoYear) {
  Window w(2015y / May / 10);
  EXPECT_TRUE(w.form.state.statement.gblnFinYearBefore2010);
  EXPECT_EQ(w.form.state.statement.gstrFinYear, "");
  EXPECT_FALSE(w.form.cboQuarter.Enabled());
  EXPECT_TRUE(w.desktop.Messages().empty());
}

// ---- the quarter rules ---------------------------------------------------------

struct QuarterCase {
  const char* form;
  year_month_day today;
  const char* year;
  std::vector<std::string> quarters;  // after "Select"
  std::string message;
  MsgIcon icon;
};

void CheckQuarters(const QuarterCase& c) {
  SCOPED_TRACE(testing::Message() << c.form << " on " << Day(c.today) << " for " << c.year);
  Window w(c.today);
  w.ChooseForm(c.form);
  w.desktop.ExpectMessage(c.message);
  w.ChooseYear(c.year);

  std::vector<std::string> want{"Select"};
  want.insert(want.end(), c.quarters.begin(), c.quarters.end());
  EXPECT_EQ(Items(w.form.cboQuarter), want);
  EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
  EXPECT_TRUE(w.form.cboQuarter.Enabled());
  EXPECT_EQ(w.form.cboFinYr.Text(), c.year);
  ASSERT_EQ(w.desktop.Messages().size(), 1u);
  const forms::MessageRequest& m = w.desktop.Messages()[0];
  EXPECT_EQ(m.icon, c.icon);
  EXPECT_EQ(m.buttons, forms::MsgButtons::OkOnly);
  EXPECT_EQ(m.title, "Kep");
}

TEST(QuarterRules, Form24QOffersQ4AtAnyTime) {
  const QuarterCase cases[] = {
      {"24Q", 2014y / May / 15, "2014-2015", {"Q4"},
       TwoPart("Return can be prepared only for Q4 for selected financial year"), MsgIcon::Information},
      {"24Q", 2014y / June / 30, "2014-2015", {"Q4"},
       TwoPart("Return can be prepared only for Q4 for selected financial year"), MsgIcon::Information},
      {"24Q", 2014y / July / 1, "2014-2015", {"Q1", "Q4"},
       TwoPart("Return can be prepared only for Q1 and Q4 for selected financial year"), MsgIcon::Information},
      {"24Q", 2014y / September / 30, "2014-2015", {"Q1", "Q4"},
       TwoPart("Return can be prepared only for Q1 and Q4 for selected financial year"), MsgIcon::Information},
      {"24Q", 2014y / October / 1, "2014-2015", {"Q1", "Q2", "Q4"},
       TwoPart("Return can be prepared only for Q1, Q2 and Q4 for selected financial year"), MsgIcon::Information},
      {"24Q", 2014y / November / 20, "2014-2015", {"Q1", "Q2", "Q4"},
       TwoPart("Return can be prepared only for Q1, Q2 and Q4 for selected financial year"), MsgIcon::Information},
      {"24Q", 2015y / February / 10, "2014-2015", {"Q1", "Q2", "Q3", "Q4"}, kPlease, MsgIcon::Information},
      {"24Q", 2015y / May / 10, "2010-2011", {"Q1", "Q2", "Q3", "Q4"}, kPlease, MsgIcon::Information},
  };
  for (const QuarterCase& c : cases) CheckQuarters(c);
}

TEST(QuarterRules, OtherFormsOfferAQuarterOnceItHasEnded) {
  for (const char* form : {"26Q", "27Q", "27EQ"}) {
    const QuarterCase cases[] = {
        {form, 2014y / July / 1, "2014-2015", {"Q1"}, "Return can be prepared only for quarter one of financial year",
         MsgIcon::Information},
        {form, 2014y / August / 12, "2014-2015", {"Q1"}, "Return can be prepared only for quarter one of financial year",
         MsgIcon::Information},
        {form, 2014y / October / 1, "2014-2015", {"Q1", "Q2"},
         TwoPart("Return can be prepared only for Q1 and Q2 for selected financial year"), MsgIcon::Information},
        {form, 2015y / February / 3, "2014-2015", {"Q1", "Q2", "Q3"},
         TwoPart("Return can be prepared only for Q1, Q2 and Q3 for selected financial year"), MsgIcon::Information},
        {form, 2015y / March / 31, "2014-2015", {"Q1", "Q2", "Q3"},
         TwoPart("Return can be prepared only for Q1, Q2 and Q3 for selected financial year"), MsgIcon::Information},
        {form, 2015y / April / 1, "2014-2015", {"Q1", "Q2", "Q3", "Q4"}, kPlease, MsgIcon::Information},
        {form, 2016y / January / 5, "2014-2015", {"Q1", "Q2", "Q3", "Q4"}, kPlease, MsgIcon::Information},
    };
    for (const QuarterCase& c : cases) CheckQuarters(c);
  }
}

// A year still in its first quarter is turned away before any of its steps
// run: with no year chosen before, the window stays on no year.
TEST(QuarterRules, RefusedYearWithNoYearBeforeStaysOnSelect) {
  for (const char* form : {"26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(form);
    Window w(2014y / May / 15);
    w.ChooseForm(form);
    w.desktop.ExpectMessage(
        "Return cannot be prepared before completion of the relevant quarter of selected financial year");
    w.ChooseYear("2014-2015");

    ASSERT_EQ(w.desktop.Messages().size(), 1u);
    EXPECT_EQ(w.desktop.Messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.form.cboFinYr.Text(), "Select");
    EXPECT_EQ(w.form.txtAssessYr.Text(), "");
    EXPECT_EQ(Items(w.form.cboQuarter), std::vector<std::string>{"Select"});
    EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
    EXPECT_TRUE(w.form.state.statement.gblnFinYearBefore2010);
    EXPECT_EQ(w.form.state.statement.gstrFinYear, "");
  }
}

// With a year chosen before, the refusal loses nothing: the year, its
// assessment year, its quarter list and the chosen quarter all stay.
TEST(QuarterRules, RefusedYearGoesBackToTheYearBefore) {
  Window w(2014y / May / 15);
  w.ChooseForm("26Q");
  w.desktop.ExpectMessage(kPlease);
  w.ChooseYear("2013-2014");
  w.ChooseQuarter("Q2");
  w.desktop.ExpectMessage(
      "Return cannot be prepared before completion of the relevant quarter of selected financial year");
  w.ChooseYear("2014-2015");

  EXPECT_EQ(w.desktop.Messages().size(), 2u);
  EXPECT_EQ(w.form.cboFinYr.Text(), "2013-2014");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "2014-2015");
  EXPECT_EQ(kep::model::ChosenStartYear(w.form), 2013);
  EXPECT_EQ(Items(w.form.cboQuarter), (std::vector<std::string>{"Select", "Q1", "Q2", "Q3", "Q4"}));
  EXPECT_EQ(w.form.cboQuarter.Text(), "Q2");
  EXPECT_TRUE(w.form.cboQuarter.Enabled());

  // The year before is still the accepted one: a later choice works normally.
  w.desktop.ExpectMessage(kPlease);
  w.ChooseYear("2012-2013");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "2013-2014");
  EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
}

// Called on its own for a refused year (the year choice turns such a year away
// before it gets here), the quarter list routine clears the year itself.
TEST(QuarterRules, LoadingQuartersForARefusedYearClearsTheYear) {
  Window w(2014y / May / 15);
  w.ChooseForm("27Q");
  w.form.state.statement.gblnFinYearSet = false;  // the first choice does not rebuild
  w.ChooseYear("2014-2015");
  ASSERT_EQ(w.form.txtAssessYr.Text(), "2015-2016");
  w.desktop.ExpectMessage(
      "Return cannot be prepared before completion of the relevant quarter of selected financial year");
  kep::basGlobalFunctions::prcLoadQuarters(w.form);
  EXPECT_EQ(w.form.cboFinYr.Text(), "Select");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "");
  EXPECT_EQ(Items(w.form.cboQuarter), std::vector<std::string>{"Select"});
  EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
  EXPECT_FALSE(w.form.cboQuarter.Enabled());
}

// ---- the year choice, as far as the quarter rules need it ------------------------

// The year chosen is read from the list; the writers' year buffer
// (gstrFinYear) is theirs alone and no choice touches it.
TEST(YearChoice, SetsAssessmentYearAndYearFlagAndLeavesTheWritersYear) {
  struct Case {
    const char* year;
    const char* assess;
    int startYear;
    bool before2010;
  };
  const Case cases[] = {
      {"2009-2010", "2010-2011", 2009, true},
      {"2010-2011", "2011-2012", 2010, false},
      {"2011-2012", "2012-2013", 2011, false},
  };
  Window w(2015y / May / 10);
  w.ChooseForm("26Q");
  w.form.state.statement.gstrFinYear = "200809";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    w.desktop.ExpectMessage(kPlease);
    w.ChooseYear(c.year);
    EXPECT_EQ(w.form.txtAssessYr.Text(), c.assess);
    EXPECT_TRUE(kep::model::YearChosen(w.form));
    EXPECT_EQ(kep::model::ChosenStartYear(w.form), c.startYear);
    EXPECT_EQ(w.form.state.statement.gstrFinYear, "200809");
    EXPECT_EQ(w.form.state.statement.gblnFinYearBefore2010, c.before2010);
  }

  // "Select" after a year keeps the assessment year and the quarter list but
  // puts the quarter back on "Select" and disables it.
  w.ChooseQuarter("Q3");
  w.ChooseYear("Select");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "2012-2013");
  EXPECT_EQ(Items(w.form.cboQuarter).size(), 5u);
  EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
  EXPECT_FALSE(w.form.cboQuarter.Enabled());
  EXPECT_TRUE(w.form.state.statement.gblnFinYearBefore2010);
  EXPECT_FALSE(kep::model::YearChosen(w.form));
  EXPECT_EQ(kep::model::ChosenStartYear(w.form), 0);
  EXPECT_EQ(w.form.state.statement.gstrFinYear, "200809");
}

TEST(YearChoice, FirstYearAfterAnOpenKeepsTheQuarterList) {
  Window w(2014y / May / 15);
  w.ChooseForm("26Q");
  w.form.state.statement.gblnFinYearSet = false;  // as a working-file open leaves it
  w.form.cboQuarter.Clear();
  for (const char* q : {"Select", "Q1", "Q2", "Q3", "Q4"}) w.form.cboQuarter.AddItem(q);
  w.ChooseQuarter("Q3");

  // Not rebuilt, and so not refused either.
  w.ChooseYear("2014-2015");
  EXPECT_TRUE(w.desktop.Messages().empty());
  EXPECT_TRUE(w.form.state.statement.gblnFinYearSet);
  EXPECT_TRUE(w.form.cboQuarter.Enabled());
  EXPECT_EQ(w.form.cboQuarter.Text(), "Q3");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "2015-2016");

  // The next choice rebuilds it.
  w.desktop.ExpectMessage(kPlease);
  w.ChooseYear("2012-2013");
  EXPECT_EQ(w.form.cboQuarter.Text(), "Select");
}

TEST(YearChoice, ConsolidatedStatementNeverRebuildsTheQuarterList) {
  Window w(2014y / May / 15);
  w.ChooseForm("26Q");
  w.form.state.statement.gblnConsImported = true;
  w.form.cboQuarter.SetEnabled(false);
  w.ChooseYear("2014-2015");  // would be refused in a regular statement
  w.ChooseYear("2012-2013");
  EXPECT_TRUE(w.desktop.Messages().empty());
  EXPECT_FALSE(w.form.cboQuarter.Enabled());
  EXPECT_EQ(w.form.cboFinYr.Text(), "2012-2013");
  EXPECT_EQ(w.form.txtAssessYr.Text(), "2013-2014");
}

// ---- the salary tab ----------------------------------------------------------------

bool SalaryTabShown(const kep::frmKep& f) {
  return f.tabKep.TabVisible(kep::tabs::Annexure2) && f.tabKep.TabEnabled(kep::tabs::Annexure2) &&
         f.sprSalary.Visible();
}
bool SalaryTabHidden(const kep::frmKep& f) {
  return !f.tabKep.TabVisible(kep::tabs::Annexure2) && !f.tabKep.TabEnabled(kep::tabs::Annexure2) &&
         !f.sprSalary.Visible();
}

TEST(QuarterChoice, Form24QShowsTheSalaryTabOnlyInQ4) {
  Window w(2015y / May / 10);
  w.ChooseForm("24Q");
  w.desktop.ExpectMessage(kPlease);
  w.ChooseYear("2013-2014");

  w.ChooseQuarter("Q4");
  EXPECT_TRUE(SalaryTabShown(w.form));
  w.ChooseQuarter("Q3");
  EXPECT_TRUE(SalaryTabHidden(w.form));
  w.ChooseQuarter("Q4");
  ASSERT_TRUE(SalaryTabShown(w.form));

  // A new year rebuilds the quarter list, which leaves "Select" chosen.
  w.desktop.ExpectMessage(kPlease);
  w.ChooseYear("2012-2013");
  EXPECT_TRUE(SalaryTabHidden(w.form));
}

TEST(QuarterChoice, OtherFormsLeaveTheSalaryTabAlone) {
  for (const char* form : {"26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(form);
    Window w(2015y / May / 10);
    w.ChooseForm(form);
    w.desktop.ExpectMessage(kPlease);
    w.ChooseYear("2013-2014");
    for (bool shown : {false, true}) {
      w.form.tabKep.SetTabVisible(kep::tabs::Annexure2, shown);
      w.form.tabKep.SetTabEnabled(kep::tabs::Annexure2, shown);
      w.form.sprSalary.SetVisible(shown);
      w.ChooseQuarter(shown ? "Q3" : "Q4");
      EXPECT_EQ(SalaryTabShown(w.form), shown);
      EXPECT_EQ(SalaryTabHidden(w.form), !shown);
      w.ChooseQuarter("Select");
    }
  }
}

}  // namespace

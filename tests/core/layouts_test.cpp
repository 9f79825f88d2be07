// Choosing the form number: the start screen's choice, the grids, hidden
// columns, item lists, captions and titles it sets; hiding the adjustment
// remark column, the form-independent headings, the 2013-14 particulars fields
// and single-cell locking.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "forms/Text.h"
#include "model/ColumnLayout.h"
#include "model/FormSelection.h"

namespace kep {
namespace {

const std::string kApplies = "Field is applicable only from FY 2013-14 onwards";

// Builds a run of exactly `n` blanks for the title expectations below. For example, Blanks(128)
// gives the 128 blanks that come before "Form No. 24Q".
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The items joined by Tab, as the grids take them.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  // Puts a Tab only between items, never before the first or after the last. {"Select", "92A"}
  // gives "Select\t92A", and an empty vector gives "". This matches the grids' column combo lists,
  // which the 27Q long lists do not match because they end in a Tab.
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "\t" : "") + items[i];
  return text;
}

std::vector<std::string> ComboItems(const forms::ComboBox& list) {
  std::vector<std::string> items;
  // Reads entries 0..ListCount()-1 in order, so a comparison against a vector checks both the
  // order and the content of the list.
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

// Columns 1..MaxCols of a grid that are shown.
std::vector<int> ShownColumns(const forms::Sheet& grid) {
  std::vector<int> shown;
  // Columns are counted from 1 through MaxCols() inclusive, and column 0 is never looked at. A
  // grid whose column 23 is hidden out of 1..23 therefore yields 1..22.
  for (int c = 1; c <= grid.MaxCols(); ++c)
    if (!grid.ColHidden(c)) shown.push_back(c);
  return shown;
}

std::vector<int> Range(int from, int to) {
  // Both ends are included. Range(1, 3) gives {1, 2, 3}, and a `from` greater than `to` gives an
  // empty vector.
  std::vector<int> v;
  for (int c = from; c <= to; ++c) v.push_back(c);
  return v;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  // `a` is taken by value, so the caller's vector stays as it was. Range(1, 26) + {43} gives 1..26
  // followed by 43, which is the expected 24Q layout.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each test gets a fresh desktop and window. `desktop` is declared before `form`, so it exists
// when `form` is built with a reference to it. TearDown requires the scripted desktop's message
// list to be empty after every test.
class FormSelectionTest : public ::testing::Test {
 protected:
  // Chooses an entry of cboform as the user does; fills the list first when
  // start-up has not.
  void Choose(const std::string& formNo) {
    // Fills the list only when it is empty, so a list that start-up has already filled does not
    // get duplicate entries before FindExact looks up the index.
    if (form.cboform.ListCount() == 0)
      for (const char* f : {"Select", "24Q", "26Q", "27Q", "27EQ"}) form.cboform.AddItem(f);
    const int index = form.cboform.FindExact(formNo);
    // An ASSERT inside this void helper only returns from Choose. The calling test then goes on,
    // but it has already failed.
    ASSERT_GE(index, 0) << formNo;
    // Some tests choose the same form more than once. When the entry is already selected, raising
    // Click directly makes the choice run again instead of leaving the selection as it was.
    if (form.cboform.ListIndex() == index)
      form.cboform.Click.Raise();  // the user picks the same entry again
    else
      form.cboform.SetListIndex(index);
  }

  void TearDown() override { EXPECT_TRUE(desktop.Messages().empty()); }

  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
};

// ---------------------------------------------------------------- the start screen

TEST_F(FormSelectionTest, SelectAsAtStartUpClosesTheStatementChoice) {
  // Seeds the quarter list with a single selected item. This lets the test see the choice rebuild
  // it into the five fixed entries with no selection (-1).
  form.cboQuarter.AddItem("Q3");
  form.cboQuarter.SetListIndex(0);
  Choose("Select");

  EXPECT_FALSE(form.OptionRegular.Enabled());
  EXPECT_FALSE(form.OptionCorrection.Enabled());
  EXPECT_FALSE(form.cmdok.Enabled());
  EXPECT_TRUE(form.Label5.Visible());
  EXPECT_TRUE(form.OptionCorrection.Visible());
  // Row 2 of the challan grid holds the column numbers as text, "1" through "23". Choosing Select
  // is expected to leave or set that numbering.
  for (int c = 1; c <= 23; ++c) EXPECT_EQ(form.sprChallan.Text(2, c), std::to_string(c)) << c;
  // The caption takes whatever entry was chosen, "Select" included, in place of a form number.
  EXPECT_EQ(form.Label20.Caption(), "Has regular statement for Form Select filed for earlier period");
  EXPECT_EQ(form.Label40.Caption(), "Receipt No. of earlier statement filed for Form Select");
  EXPECT_EQ(ComboItems(form.cboQuarter), (std::vector<std::string>{"Select", "Q1", "Q2", "Q3", "Q4"}));
  EXPECT_EQ(form.cboQuarter.ListIndex(), -1);
  EXPECT_EQ(form.cboQuarter.ToolTipText(), "Financial Year must be selected first");
}

TEST_F(FormSelectionTest, ChoosingAFormOpensTheChoiceAndShowsOnlyItsGrid) {
  // Pairs each form number with a pointer-to-member for its annexure grid, so the loop at 447 can
  // compare every grid against the case's grid.
  struct Case {
    const char* formNo;
    forms::Sheet frmKep::*grid;
  };
  for (const Case& c : {Case{"24Q", &frmKep::sprAnnexure24Q}, Case{"26Q", &frmKep::sprAnnexure26Q},
                        Case{"27Q", &frmKep::sprAnnexure27Q}, Case{"27EQ", &frmKep::sprAnnexure27EQ}}) {
    SCOPED_TRACE(c.formNo);
    // Before each choice, the salary grid, the Annexure2 tab and cmdNext2 are switched on, so the
    // test can see the choice switch them off again.
    form.sprSalary.SetVisible(true);
    form.tabKep.SetTabVisible(tabs::Annexure2, true);
    form.tabKep.SetTabEnabled(tabs::Annexure2, true);
    form.cmdNext2.SetVisible(true);
    // Only the first pass finds the list empty. After that the list holds the five fixed entries,
    // and the last one is selected so that the reset to -1 can be seen.
    if (form.cboQuarter.ListCount() == 0) form.cboQuarter.AddItem("Q4");
    form.cboQuarter.SetListIndex(form.cboQuarter.ListCount() - 1);
    Choose(c.formNo);

    EXPECT_EQ(form.txtFormNo.Text(), c.formNo);
    EXPECT_TRUE(form.OptionRegular.Enabled());
    EXPECT_TRUE(form.OptionCorrection.Enabled());
    EXPECT_TRUE(form.cmdok.Enabled());
    EXPECT_TRUE(form.Label5.Visible());
    EXPECT_TRUE(form.OptionCorrection.Visible());
    EXPECT_FALSE(form.sprSalary.Visible());
    EXPECT_FALSE(form.tabKep.TabVisible(tabs::Annexure2));
    EXPECT_FALSE(form.tabKep.TabEnabled(tabs::Annexure2));
    EXPECT_FALSE(form.cmdNext2.Visible());
    // Exactly one annexure grid is expected to be visible: the one paired with the chosen form.
    for (auto grid : {&frmKep::sprAnnexure24Q, &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                      &frmKep::sprAnnexure27EQ})
      EXPECT_EQ((form.*grid).Visible(), grid == c.grid) << (form.*grid).Name();
    EXPECT_EQ(form.Label20.Caption(), std::string("Has regular statement for Form ") + c.formNo +
                                          " filed for earlier period");
    EXPECT_EQ(form.Label40.Caption(), std::string("Receipt No. of earlier statement filed for Form ") + c.formNo);
    EXPECT_EQ(ComboItems(form.cboQuarter), (std::vector<std::string>{"Select", "Q1", "Q2", "Q3", "Q4"}));
    EXPECT_EQ(form.cboQuarter.ListIndex(), -1);
  }
}

TEST_F(FormSelectionTest, SelectAfterAFormKeepsTheFormNumberGridAndTitles) {
  // Choosing 27EQ and then Select shows that Select reworks only the choice controls and the
  // captions. The form number, the 27EQ grid and the title all stay from 27EQ.
  Choose("27EQ");
  const std::string title = form.Label19.Caption();
  Choose("Select");

  EXPECT_EQ(form.txtFormNo.Text(), "27EQ");
  EXPECT_FALSE(form.OptionRegular.Enabled());
  EXPECT_FALSE(form.cmdok.Enabled());
  EXPECT_TRUE(form.sprAnnexure27EQ.Visible());
  EXPECT_EQ(form.Label19.Caption(), title);
  EXPECT_EQ(form.Label20.Caption(), "Has regular statement for Form Select filed for earlier period");
}

// ---------------------------------------------------------------- hidden columns

TEST_F(FormSelectionTest, EachFormShowsItsWorkingColumnsHidden) {
  struct Case {
    const char* formNo;
    forms::Sheet frmKep::*grid;
    std::vector<int> shown;
  };
  // Lists the expected shown columns for each form. 24Q shows 1..26 plus column 43, while the
  // other forms show contiguous ranges.
  const std::vector<Case> cases = {
      {"24Q", &frmKep::sprAnnexure24Q, Range(1, 26) + std::vector<int>{43}},
      // Column 27 goes when the Annexure I tab is set up.
      {"26Q", &frmKep::sprAnnexure26Q, Range(1, 31)},
      {"27Q", &frmKep::sprAnnexure27Q, Range(1, 36)},
      {"27EQ", &frmKep::sprAnnexure27EQ, Range(1, 32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo);
    Choose(c.formNo);
    EXPECT_EQ(ShownColumns(form.*c.grid), c.shown);
    // The challan grid is shared by all forms and shows columns 1..22 whichever form is chosen.
    EXPECT_EQ(ShownColumns(form.sprChallan), Range(1, 22));
  }
  // Checked once, after the loop has ended on 27EQ, because the salary grid's layout does not
  // depend on which form was last chosen.
  EXPECT_EQ(ShownColumns(form.sprSalary), Range(1, 32));
}

TEST_F(FormSelectionTest, Form24QShowsTheEmployeeReferenceColumnAgain) {
  // Column 12 is hidden beforehand so that the 24Q choice has to show it again. Columns 30, 31,
  // 33, 37 and 38 of the grid and salary columns 33..36 must still be hidden.
  form.sprAnnexure24Q.SetColHidden(12, true);
  Choose("24Q");
  EXPECT_FALSE(form.sprAnnexure24Q.ColHidden(12));
  for (int c : {30, 31, 33, 37, 38}) EXPECT_TRUE(form.sprAnnexure24Q.ColHidden(c)) << c;
  for (int c : {33, 34, 35, 36}) EXPECT_TRUE(form.sprSalary.ColHidden(c)) << c;
}

// ---------------------------------------------------------------- item lists

TEST_F(FormSelectionTest, EachFormGivesItsComboColumnsTheirLists) {
  const std::vector<std::string> sections26 = {"Select", "193", "94A", "94B", "94C", "94D", "94F", "94G",
                                               "94H",    "94I", "94J", "94L", "4BB", "4EE", "194"};
  std::vector<std::string> sections26Deductee = sections26;
  // The 26Q deductee list is the challan section list with two more sections appended at its end.
  sections26Deductee.insert(sections26Deductee.end(), {"4IA", "4IB"});
  const std::vector<std::string> sections27 = {"Select", "94E", "96A", "96B", "96C", "96D", "195"};
  const std::vector<std::string> codes27EQ = {"Select", "A", "B", "C", "D", "E", "F", "G", "H", "I"};

  Choose("24Q");
  EXPECT_EQ(form.sprChallan.ColumnComboList(3), "Select\t92A\t92B");
  EXPECT_EQ(form.sprAnnexure24Q.ColumnComboList(6), "Select\t92A\t92B\t92C");
  EXPECT_EQ(form.sprChallan.ColumnComboList(19), "Select\tYes\tNo");
  EXPECT_EQ(form.sprChallan.ColumnComboList(22), "Select\t200\t400");
  EXPECT_EQ(form.sprSalary.ColumnComboList(32), "Select\tY\tN");
  EXPECT_EQ(form.sprSalary.ColumnComboList(5), "\tWomen\tSenior Citizen\tOthers");

  // The challan grid is shared: 26Q replaces column 3 and leaves 19 and 22.
  form.sprChallan.SetColumnComboList(19, "Select\tYes\tNo");
  // Choosing 26Q after the preset on column 19 checks that 26Q replaces only column 3. Column 19
  // keeps its preset list, and column 22 keeps the list the earlier 24Q choice gave it.
  Choose("26Q");
  EXPECT_EQ(form.sprChallan.ColumnComboList(3), Joined(sections26));
  EXPECT_EQ(form.sprAnnexure26Q.ColumnComboList(6), Joined(sections26Deductee));
  EXPECT_EQ(form.sprChallan.ColumnComboList(19), "Select\tYes\tNo");
  EXPECT_EQ(form.sprChallan.ColumnComboList(22), "Select\t200\t400");

  Choose("27Q");
  EXPECT_EQ(form.sprChallan.ColumnComboList(3), Joined(sections27));
  EXPECT_EQ(form.sprAnnexure27Q.ColumnComboList(6), Joined(sections27));
  EXPECT_EQ(form.sprAnnexure27Q.ColumnComboList(32), "Select\tA\tB");

  Choose("27EQ");
  EXPECT_EQ(form.sprChallan.ColumnComboList(3), Joined(codes27EQ));
  EXPECT_EQ(form.sprAnnexure27EQ.ColumnComboList(6), Joined(codes27EQ));
  // The lists are whole-column lists: every data row has them.
  form.sprAnnexure27EQ.SetMaxRows(5);
  EXPECT_EQ(form.sprAnnexure27EQ.ComboList(5, 6), Joined(codes27EQ));
}

TEST_F(FormSelectionTest, Form27QRebuildsItsLongListsEachTime) {
  Choose("27Q");
  // Captures the lists that a clean 27Q choice builds. The test then writes stray text into the
  // stored state strings, switches to 24Q and back, and expects identical lists. This proves 27Q
  // builds the lists from scratch rather than appending to what is stored.
  const std::string remittance = form.sprAnnexure27Q.ColumnComboList(33);
  const std::string country = form.sprAnnexure27Q.ColumnComboList(35);
  form.state.grids.gstrRemittanceList = "left over\t";
  form.state.grids.gstrCountryList = "left over\t";
  Choose("24Q");
  Choose("27Q");

  EXPECT_EQ(form.sprAnnexure27Q.ColumnComboList(33), remittance);
  EXPECT_EQ(form.sprAnnexure27Q.ColumnComboList(35), country);
  EXPECT_EQ(form.state.grids.gstrRemittanceList, remittance);
  EXPECT_EQ(form.state.grids.gstrCountryList, country);

  struct Case {
    const char* what;
    std::string text;
    std::size_t names;
    const char* someName;
  };
  // Each case gives the number of names the list must hold and one name that must appear among
  // them.
  for (const Case& c : {Case{"remittance", remittance, 66, "ADVERTISEMENT FEE"},
                        Case{"country", country, 285, "COMMONWEALTH OF PUERTO RICO"}}) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    // The long lists end in a Tab, so Split returns an empty last item that is dropped before
    // counting. For example, "Select\tA\t" splits into {"Select", "A", ""}, which leaves 2 items:
    // 1 name plus "Select".
    EXPECT_EQ(c.text.back(), '\t');
    std::vector<std::string> items = forms::Split(c.text, '\t');
    items.pop_back();  // after the final Tab
    // Adding 1 to the name count accounts for the leading "Select" entry.
    ASSERT_EQ(items.size(), c.names + 1);
    EXPECT_EQ(items.front(), "Select");
    EXPECT_NE(std::find(items.begin(), items.end(), c.someName), items.end());
  }
}

// ---------------------------------------------------------------- captions and titles

TEST_F(FormSelectionTest, FormTitlesCarryTheirBlanksExactly) {
  struct Case {
    const char* formNo;
    int lead;
    const char* name;
    int gap;
    const char* rule;
    const char* statutoryTitle;
  };
  const std::vector<Case> cases = {
      {"24Q", 128, "Form No. 24Q", 216, "(See section 192 and rule 31A)",
       "Quarterly statement of deduction of tax under sub section (3) of section 200 of the Income Tax Act, 1961 in "
       "respect of Salary"},
      {"26Q", 117, "Form No. 26Q", 177,
       "(See section 193,194,194A,194BB,194C,194D,194EE,194F,194G,194H,194I,194J,194LA and rule 31A)",
       "Quarterly statement of deduction of tax under sub section(3) of section 200 of the Income Tax Act, 1961 in "
       "respect of payments other than Salary"},
      {"27Q", 124, "Form No. 27Q", 179, "(See section 194E,195,196A*,196B,196C,196D and rule 31A and 37A)",
       "Quarterly statement of deduction of tax under sub section(3) of section 200 of I. T.Act, 1961 in respect of "
       "payments other than Salary made to non-residents"},
      {"27EQ", 118, "Form No. 27EQ", 213, "(See section 206C and rule 31AA)",
       "Quarterly statement of Tax collection at source under section 206C of Income tax Act, 1961"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo);
    Choose(c.formNo);
    const std::string& title = form.Label19.Caption();
    // The title must match blank for blank. For 24Q, the name starts at index 128, ends at 140
    // (128 + 12 characters), and the rule starts at 140 + 216 = 356.
    EXPECT_EQ(title, Blanks(c.lead) + c.name + Blanks(c.gap) + c.rule);
    // The same, counted: the blanks before the name and between name and rule.
    EXPECT_EQ(title.find_first_not_of(' '), std::size_t(c.lead));
    const std::size_t afterName = c.lead + std::string(c.name).size();
    // Searching from just after the name finds the first character of the rule, so the difference
    // from afterName is the gap. This works because the name ends and the rule begins with
    // non-blanks.
    EXPECT_EQ(title.find_first_not_of(' ', afterName) - afterName, std::size_t(c.gap));
    EXPECT_EQ(form.lblTitle.Caption(), c.statutoryTitle);
  }
}

TEST_F(FormSelectionTest, FormTabWordsTheDeductorOrTheCollector) {
  struct Case {
    const char* formNo;
    const char* frame3;
    const char* frame4;
    const char* label25;
    const char* revised;
    const char* indicate;
    const char* lastType;
  };
  const char* const deduction = "3. Particulars of the Person Responsible for Deduction of Tax";
  const char* const deductorHint = "(Indicate only if any change in Deductor Details)";
  const std::vector<Case> cases = {
      {"24Q", "2. Particulars of Deductor ( Employer )", deduction, "Type of Deductor  *", "Update Deductor Details",
       deductorHint, "Last Deductor Type"},
      {"26Q", "2. Particulars of Deductor", deduction, "Type of Deductor  *", "Update Deductor Details", deductorHint,
       "Last Deductor Type"},
      {"27EQ", "2. Particulars of Collector", "3. Particulars of the Person Responsible for Collection of Tax",
       "Type of Collector  *", "Update Collector Details", "(Indicate only if any change in Collector Details)",
       "Last Collector Type"},
      {"27Q", "2. Particulars of Deductor", deduction, "Type of Deductor  *", "Update Deductor Details", deductorHint,
       "Last Deductor Type"},
  };
  // Sets a deductor tip before the loop. 27EQ runs third and replaces it, and 27Q runs last
  // without restoring it, so the collector tip is expected at the end.
  form.cboDedType.SetToolTipText("Select Category of Deductor/Employer");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo);
    Choose(c.formNo);
    EXPECT_EQ(form.Frame3.Caption(), c.frame3);
    EXPECT_EQ(form.Frame4.Caption(), c.frame4);
    EXPECT_EQ(form.Label25.Caption(), c.label25);
    EXPECT_EQ(form.lblRevised.Caption(), c.revised);
    EXPECT_EQ(form.lblIndicate.Caption(), c.indicate);
    EXPECT_EQ(form.lbllastdedtype.Caption(), c.lastType);
  }
  // Only 27EQ sets the category list's tip; the deductor forms leave it.
  EXPECT_EQ(form.cboDedType.ToolTipText(), "Select Category of Collector");
}

// ---------------------------------------------------------------- adjustment-remark column

class HideColumnTest : public FormSelectionTest {
 protected:
  // These are the three grids that carry the adjustment remark column. The 24Q grid is left out,
  // and its row 2 is checked at 675 to be untouched.
  std::vector<forms::Sheet*> RemarkGrids() {
    return {&form.sprAnnexure26Q, &form.sprAnnexure27Q, &form.sprAnnexure27EQ};
  }
};

TEST_F(HideColumnTest, HidesColumn27AndRenumbersRow2OfTheThreeGrids) {
  // Choosing each of the three forms sets up all three grids before any of them is hidden.
  for (const char* f : {"26Q", "27Q", "27EQ"}) Choose(f);
  const std::string number24Q = form.sprAnnexure24Q.Text(2, 30);
  std::vector<std::string> beyond;  // row 2 after the last renumbered column
  for (forms::Sheet* grid : RemarkGrids()) beyond.push_back(grid->Text(2, 41));
  // Hides column 27 and writes c-1 into row 2 for columns 27..40. Column 27 reads "26" and column
  // 40 reads "39", while column 41 keeps its earlier text, which for 27Q is "41".
  prcHideColumn(form, 27, 2, 40);

  for (forms::Sheet* grid : RemarkGrids()) {
    SCOPED_TRACE(grid->Name());
    EXPECT_TRUE(grid->ColHidden(27));
    for (int c = 27; c <= 40; ++c) EXPECT_EQ(grid->Text(2, c), std::to_string(c - 1)) << c;
  }
  for (std::size_t g = 0; g < RemarkGrids().size(); ++g) EXPECT_EQ(RemarkGrids()[g]->Text(2, 41), beyond[g]);
  EXPECT_EQ(beyond[1], "41");
  for (int c = 1; c <= 26; ++c) EXPECT_EQ(form.sprAnnexure27Q.Text(2, c), std::to_string(c)) << c;
  EXPECT_EQ(form.sprAnnexure24Q.Text(2, 30), number24Q);

  // The create and open commands renumber only to column 38.
  Choose("27Q");
  // Choosing 27Q again restores row 2 of its grid. After renumbering only up to 38, column 38
  // reads "37" but column 39 reads "39"; it would read "38" if the first renumbering had stayed.
  prcHideColumn(form, 27, 2, 38);
  EXPECT_EQ(form.sprAnnexure27Q.Text(2, 38), "37");
  EXPECT_EQ(form.sprAnnexure27Q.Text(2, 39), "39");
}

TEST_F(HideColumnTest, RunningTwiceChangesNothingMore) {
  Choose("26Q");
  // The snapshot covers rows 0..3 of every column and marks hidden columns with "#". An identical
  // second snapshot shows the renumbering is worked out from the column numbers, not from the text
  // already in row 2.
  prcHideColumn(form, 27, 2, 40);
  std::vector<std::string> once;
  for (forms::Sheet* grid : RemarkGrids())
    for (int r = 0; r <= 3; ++r)
      for (int c = 1; c <= grid->MaxCols(); ++c) once.push_back(grid->Text(r, c) + (grid->ColHidden(c) ? "#" : ""));
  prcHideColumn(form, 27, 2, 40);
  std::vector<std::string> twice;
  for (forms::Sheet* grid : RemarkGrids())
    for (int r = 0; r <= 3; ++r)
      for (int c = 1; c <= grid->MaxCols(); ++c) twice.push_back(grid->Text(r, c) + (grid->ColHidden(c) ? "#" : ""));
  EXPECT_EQ(once, twice);
}

// The writers read the remark column, so hiding it keeps every data cell, even
// when the grid last addressed the whole column (as the tab set-up leaves it).
TEST_F(HideColumnTest, KeepsTheRemarksTheWritersRead) {
  for (forms::Sheet* grid : RemarkGrids()) {
    // Two rows hold remarks in column 27. Each grid is then left addressing the whole column, and
    // the 27Q grid is afterwards moved to a single cell, so both kinds of position are covered.
    grid->SetMaxRows(4);
    grid->SetText(3, 27, "X");
    grid->SetText(4, 27, "Y");
    grid->SetRow(forms::Sheet::kAll);
    grid->SetCol(27);
  }
  form.sprAnnexure27Q.SetPosition(4, 27);
  prcHideColumn(form, 27, 2, 40);
  for (forms::Sheet* grid : RemarkGrids()) {
    SCOPED_TRACE(grid->Name());
    EXPECT_EQ(grid->Text(3, 27), "X");
    EXPECT_EQ(grid->Text(4, 27), "Y");
  }
}

// ---------------------------------------------------------------- form-independent headings

TEST_F(FormSelectionTest, RenameFieldsWritesTheFinalHeadings) {
  // 27EQ is chosen first so that the form's own challan wording is in place. The rename must then
  // overwrite only the listed row-0 headings and leave challan column 3 as 27EQ set it.
  Choose("27EQ");
  prcRenameFields(form);
  struct Case {
    forms::Sheet frmKep::*grid;
    int col;
    const char* heading;
  };
  const char* const updation = "Updation Mode For Deductee (Add/  Update/  PAN Update)";
  const char* const voucher = "Transfer Voucher/Challan Serial No.";
  const char* const reason = "Remarks (Reason for non-deduction/ lower deduction/ higher deduction)";
  const std::vector<Case> cases = {
      {&frmKep::sprChallan, 13, "Last BSR Code/ 24G Receipt No."},
      {&frmKep::sprChallan, 14, "BSR Code/ 24G Receipt No."},
      {&frmKep::sprChallan, 17, "Last DDO/ Transfer Voucher/ Challan Serial No."},
      {&frmKep::sprChallan, 18, "DDO/ Transfer Voucher/ Challan Serial No."},
      {&frmKep::sprAnnexure24Q, 5, voucher},
      {&frmKep::sprAnnexure26Q, 5, voucher},
      {&frmKep::sprAnnexure27Q, 5, voucher},
      {&frmKep::sprAnnexure27EQ, 5, voucher},
      {&frmKep::sprAnnexure26Q, 26,
       "Remarks (Reason for non-deduction / lower deduction / higher deduction / threshold)"},
      {&frmKep::sprAnnexure24Q, 26, reason},
      {&frmKep::sprAnnexure27Q, 26, reason},
      {&frmKep::sprAnnexure27EQ, 26, "Remarks (Reason for non-collection/lower collection)"},
      {&frmKep::sprAnnexure27Q, 29, "Rate at which Tax deducted"},
      {&frmKep::sprAnnexure24Q, 2, updation},
      {&frmKep::sprAnnexure26Q, 2, updation},
      {&frmKep::sprAnnexure27Q, 2, updation},
      {&frmKep::sprAnnexure27EQ, 2, updation},
  };
  for (const Case& c : cases) EXPECT_EQ((form.*c.grid).Text(0, c.col), c.heading) << (form.*c.grid).Name() << c.col;
  // The form's own wording of the challan grid stays.
  EXPECT_EQ(form.sprChallan.Text(0, 3), "Collection Code");
}

// ---------------------------------------------------------------- 2013-14 particulars fields

class Fields2013Test : public FormSelectionTest {
 protected:
  std::vector<forms::TextBox*> Contacts() {
    // These are seven contact boxes. Together with txtAIN they make the eight boxes that closing
    // empties.
    return {&form.txtTANReg,          &form.txtSTDAlternate,    &form.txtPhoneAlternate,
            &form.txtEmailAlternate,  &form.txtSTDResAlternate, &form.txtPhoneResAlternate,
            &form.txtEmailResAlternate};
  }
  void FillBoxes() {
    for (forms::TextBox* box : Contacts()) box->SetText("typed");
    form.txtAIN.SetText("1234567");
  }
  void ChooseCategory(const std::string& category) {
    // Makes the category the only item and selects it, so the selection rule for that category
    // runs just as a user's choice would.
    form.cboDedType.Clear();
    form.cboDedType.AddItem(category);
    form.cboDedType.SetListIndex(0);
  }
};

TEST_F(Fields2013Test, OpeningOpensTheContactsAndTheAinOnlyForGovernments) {
  struct Case {
    const char* category;
    bool ainOpen;
  };
  for (const Case& c : {Case{"Company", false}, Case{"State Government", true}, Case{"Central Government", true},
                        Case{"Select", false}}) {
    SCOPED_TRACE(c.category);
    // Closing first resets every box to locked and empty, so each case starts from the same state.
    prcFieldEnableDisable2013(form, false);
    // Disabling the phone box shows that opening unlocks it without enabling it. It is enabled
    // again at the end of each case.
    form.txtPhoneAlternate.SetEnabled(false);
    // The category's own rule empties the AIN box: the user types after choosing.
    ChooseCategory(c.category);
    FillBoxes();
    prcFieldEnableDisable2013(form, true);

    for (forms::TextBox* box : Contacts()) {
      EXPECT_FALSE(box->Locked()) << box->Name();
      EXPECT_EQ(box->BackColor(), forms::colours::White) << box->Name();
      EXPECT_EQ(box->Text(), "typed") << box->Name();
    }
    EXPECT_FALSE(form.txtPhoneAlternate.Enabled());  // locking, not enabling
    // Only the State Government and Central Government categories leave the AIN box unlocked,
    // white and holding the typed text. The other categories lock it, colour it read-only and keep
    // it empty.
    EXPECT_EQ(form.txtAIN.Locked(), !c.ainOpen);
    EXPECT_EQ(form.txtAIN.BackColor(), c.ainOpen ? forms::colours::White : forms::colours::ReadOnlyField);
    EXPECT_EQ(form.txtAIN.Text(), c.ainOpen ? "1234567" : "");
    form.txtPhoneAlternate.SetEnabled(true);
  }
}

TEST_F(Fields2013Test, ClosingEmptiesAllEightBoxes) {
  // Opens with a government category so that the AIN box is open too. Closing must then lock,
  // empty and recolour all eight boxes alike.
  ChooseCategory("State Government");
  prcFieldEnableDisable2013(form, true);
  FillBoxes();
  prcFieldEnableDisable2013(form, false);
  std::vector<forms::TextBox*> all = Contacts();
  all.push_back(&form.txtAIN);
  for (forms::TextBox* box : all) {
    EXPECT_TRUE(box->Locked()) << box->Name();
    EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(box->BackColor(), forms::colours::ReadOnlyField) << box->Name();
  }
}

TEST_F(FormSelectionTest, ToolTipsOfThe2013FieldsReadExactly) {
  basGlobalFunctions::prcSetToolTips2013(form);
  // This is the shared tail after "Like", with a double blank at its end. The comparisons are
  // exact, so the extra blank after "Code" in the txtSTDResAlternate tip also has to be matched.
  const std::string signs = "\" + \" or \" - \".  ";
  struct Case {
    forms::TextBox* box;
    std::string tip;
  };
  const std::vector<Case> cases = {
      {&form.txtAIN, "Maximum Length = 7. Field is applicable only from FY 2013-14 onwards"},
      {&form.txtTANReg,
       "Maximum Length = 12,Only Characters allowed,Special Characters are not allowed. Field is applicable only "
       "from FY 2013-14 onwards"},
      {&form.txtSTDAlternate, "Enter STD Code without using any Special  Characters Like " + signs + kApplies},
      {&form.txtPhoneAlternate,
       "Enter Telephone No. without using any Special  Characters Like " + signs + kApplies},
      {&form.txtSTDResAlternate, "Enter STD Code  without using any Special  Characters Like " + signs + kApplies},
      {&form.txtPhoneResAlternate,
       "Enter Telephone No. without using any Special  Characters Like " + signs + kApplies},
      {&form.txtEmailAlternate, "Maximum Length = 75. " + kApplies},
      {&form.txtEmailResAlternate, "Maximum Length = 75. " + kApplies},
  };
  for (const Case& c : cases) EXPECT_EQ(c.box->ToolTipText(), c.tip) << c.box->Name();
  // The sign tail, spelt out character by character.
  EXPECT_EQ(signs, std::string({'"', ' ', '+', ' ', '"', ' ', 'o', 'r', ' ', '"', ' ', '-', ' ', '"', '.', ' ', ' '}));
}

// ---------------------------------------------------------------- one-cell locks

TEST_F(FormSelectionTest, DisableAndEnableFieldLockOneCell) {
  // Five rows put cell (4, 7) in range. The unlocked neighbours at (3, 7) and (4, 8) show that
  // only that one cell changes.
  form.sprChallan.SetMaxRows(5);
  prcDisableField(form, form.sprChallan, 4, 7);
  EXPECT_TRUE(form.sprChallan.Lock(4, 7));
  EXPECT_EQ(form.sprChallan.BackColor(4, 7), forms::colours::LockedCell);
  EXPECT_FALSE(form.sprChallan.Lock(3, 7));
  EXPECT_FALSE(form.sprChallan.Lock(4, 8));

  // Enabling reverses both the lock and the colour of the same cell, back to white.
  prcEnableField(form, form.sprChallan, 4, 7);
  EXPECT_FALSE(form.sprChallan.Lock(4, 7));
  EXPECT_EQ(form.sprChallan.BackColor(4, 7), forms::colours::White);
}

}  // namespace
}  // namespace kep

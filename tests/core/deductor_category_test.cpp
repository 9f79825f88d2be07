// The deductor category rules: which government fields each category opens
// and closes in a regular statement and in a correction (in each layout of
// the category list), the AIN box, "Last Deductor Type" and the ministry list.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsLists.h"

using namespace kep;

namespace {

// What a category leaves of the six government fields.
enum class Fields { AllOpen, StateNameClosed, MinistryClosed, AllClosed };

struct CategoryCase {
  const char* category;
  Fields fields;
};

// The same outcome per category whatever the statement and the list layout.
// "Select" comes last: choosing it again while it is chosen runs nothing.
const CategoryCase kCategories[] = {
    {"Central Government", Fields::StateNameClosed},
    {"State Government", Fields::MinistryClosed},
    {"Statutory body (Central Govt.)", Fields::StateNameClosed},
    {"Statutory body (State Govt.)", Fields::AllOpen},
    {"Autonomous body (Central Govt.)", Fields::StateNameClosed},
    {"Autonomous body (State Govt.)", Fields::AllOpen},
    {"Local Authority (Central Govt.)", Fields::StateNameClosed},
    {"Local Authority (State Govt.)", Fields::AllOpen},
    {"Company", Fields::AllClosed},
    {"Branch / Division of Company", Fields::AllClosed},
    {"Association of Person (AOP)", Fields::AllClosed},
    {"Association of Person (Trust)", Fields::AllClosed},
    {"Artificial Juridical Person", Fields::AllClosed},
    {"Body of Individuals", Fields::AllClosed},
    {"Individual/HUF", Fields::AllClosed},
    {"Firm", Fields::AllClosed},
    {"Select", Fields::AllOpen},
};

constexpr const char* kTyped = "X1";
constexpr int kSomeState = 4;
constexpr int kSomeMinistry = 5;

struct Window : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  Window() { form.FormLoad(); }

  void StartRegular(const char* year = "Select") {
    form.cboform.SetText("26Q");
    form.cboFinYr.SetText(year);
    form.cmdok.Press();
  }

  void StartCorrection() {
    form.cboform.SetText("26Q");
    desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
    form.OptionCorrection.SetValue(true);
  }

  std::vector<forms::TextBox*> CodeBoxes() { return {&form.txtDDOReg, &form.txtDDOCode, &form.txtPAOReg, &form.txtPAOCode}; }

  // The user has filled the government fields before choosing the category.
  void FillGovernmentFields() {
    for (forms::TextBox* box : CodeBoxes())
      if (box->Enabled()) box->SetText(kTyped);
    if (form.cboStateName.Enabled()) form.cboStateName.SetListIndex(kSomeState);
    if (form.cboMinistryName.Enabled()) form.cboMinistryName.SetListIndex(kSomeMinistry);
  }

  void Choose(const std::string& category) {
    ASSERT_TRUE(form.cboDedType.SetText(category)) << category << " is not in the list";
  }

  void ExpectList(const forms::ComboBox& list, bool open) {
    EXPECT_EQ(list.Enabled(), open) << list.Name();
    if (open) {
      EXPECT_FALSE(list.Locked()) << list.Name();
      EXPECT_EQ(list.BackColor(), forms::colours::WindowBackground) << list.Name();
      EXPECT_EQ(list.Text(), "Select") << list.Name();
    } else {
      EXPECT_EQ(list.BackColor(), forms::colours::ReadOnlyField) << list.Name();
      EXPECT_EQ(list.ListIndex(), -1) << list.Name();
    }
  }

  // `typed`: the text the open boxes keep.
  void ExpectFields(Fields fields, const std::string& typed) {
    const bool boxesOpen = fields != Fields::AllClosed;
    for (forms::TextBox* box : CodeBoxes()) {
      EXPECT_EQ(box->Enabled(), boxesOpen) << box->Name();
      EXPECT_EQ(box->BackColor(), boxesOpen ? forms::colours::WindowBackground : forms::colours::ReadOnlyField)
          << box->Name();
      if (boxesOpen) {
        EXPECT_FALSE(box->Locked()) << box->Name();
      }
      EXPECT_EQ(box->Text(), boxesOpen ? typed : "") << box->Name();
    }
    ExpectList(form.cboStateName, fields == Fields::AllOpen || fields == Fields::MinistryClosed);
    ExpectList(form.cboMinistryName, fields == Fields::AllOpen || fields == Fields::StateNameClosed);
  }

  // Chooses each category in turn (one after another, as the user might)
  // and checks the government fields it leaves.
  void ExpectEveryCategoryOutcome() {
    for (const CategoryCase& c : kCategories) {
      if (form.cboDedType.FindExact(c.category) < 0) continue;
      SCOPED_TRACE(c.category);
      // The boxes that were closed before stay empty when they reopen.
      const bool boxesWereOpen = form.txtDDOCode.Enabled();
      FillGovernmentFields();
      Choose(c.category);
      ExpectFields(c.fields, boxesWereOpen ? kTyped : "");
      EXPECT_EQ(form.cboDedType.ToolTipText(), c.category);
    }
  }
};

}  // namespace

// ---- a regular statement

using RegularCategory = Window;

TEST_F(RegularCategory, EveryCategoryOpensAndClosesItsGovernmentFields) {
  StartRegular();
  ExpectEveryCategoryOutcome();
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(RegularCategory, StateGovernmentAfterCompanyReopensAllSixButTheMinistry) {
  StartRegular();
  FillGovernmentFields();
  Choose("Company");
  ExpectFields(Fields::AllClosed, "");
  Choose("State Government");
  ExpectFields(Fields::MinistryClosed, "");
}

TEST_F(RegularCategory, SelectClosesTheOtherMinistryBoxAndKeepsTheCodes) {
  StartRegular();
  Choose("Central Government");
  FillGovernmentFields();
  form.cboMinistryName.SetListIndex(form.cboMinistryName.ListCount() - 1);  // "Others"
  form.txtMinOther.SetText("Department of Something");
  Choose("Select");
  ExpectFields(Fields::AllOpen, kTyped);
  EXPECT_FALSE(form.txtMinOther.Enabled());
  EXPECT_EQ(form.txtMinOther.Text(), "");
}

// A central body set from code while another tab shows (a saved statement
// being opened) leaves the state name open.
TEST_F(RegularCategory, ACentralBodyClosesTheStateNameOnlyOnTheFormTab) {
  StartRegular();
  form.tabKep.Click.Disconnect();  // only the current tab matters here
  form.tabKep.SetTab(tabs::Challan);
  Choose("Local Authority (Central Govt.)");
  ExpectFields(Fields::AllOpen, "");
  form.tabKep.SetTab(tabs::Particulars);
  Choose("Autonomous body (Central Govt.)");
  ExpectFields(Fields::StateNameClosed, "");
}

TEST_F(RegularCategory, TheAinBoxOpensForTheGovernmentsFrom2013) {
  struct Case {
    const char* year;
    const char* category;
    bool open;
  };
  const Case cases[] = {
      {"2013-2014", "Central Government", true},  {"2013-2014", "State Government", true},
      {"2012-2013", "Central Government", false}, {"2013-2014", "Company", false},
      {"2013-2014", "Select", false},             {"Select", "Central Government", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.year) + ", " + c.category);
    test::ScriptedDesktop d;
    KepWindow f{d};
    f.FormLoad();
    f.cboform.SetText("26Q");
    f.cboFinYr.SetText(c.year);
    f.cmdok.Press();
    f.cboDedType.SetText("Firm");
    f.txtAIN.SetLocked(false);
    f.txtAIN.SetText("1234567");
    f.cboDedType.SetText(c.category);
    EXPECT_EQ(f.txtAIN.Locked(), !c.open);
    EXPECT_EQ(f.txtAIN.BackColor(), c.open ? forms::colours::White : forms::colours::ReadOnlyField);
    EXPECT_EQ(f.txtAIN.Text(), "");
  }
}

// On the start screen no rule runs: the fields stay as they are.
TEST_F(RegularCategory, OnTheStartScreenNoRuleRuns) {
  FillGovernmentFields();
  form.cboStateName.SetEnabled(false);
  Choose("Company");
  EXPECT_EQ(form.txtDDOCode.Text(), kTyped);
  EXPECT_TRUE(form.txtDDOCode.Enabled());
  EXPECT_FALSE(form.cboStateName.Enabled());
  EXPECT_EQ(form.cboMinistryName.ListIndex(), kSomeMinistry);
  EXPECT_EQ(form.cboDedType.ToolTipText(), "Company");
  EXPECT_TRUE(form.txtAIN.Locked());
}

// ---- a correction

using CorrectionCategory = Window;

// Whatever list the earlier statement's deductor type gives, each category
// has the same effect; a central body closes the state name on any tab.
namespace {

struct Layout {
  const char* name;
  bool consImported;
  bool oldFormat;
  const char* kind;  // of the earlier deductor type
  int entries;
  bool fillsLastType;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class CorrectionLayouts : public Window, public ::testing::WithParamInterface<Layout> {};

}  // namespace

TEST_P(CorrectionLayouts, EachCategoryHasTheSameOutcome) {
  const Layout& l = GetParam();
  StartCorrection();
  form.tabKep.Click.Disconnect();  // only the current tab matters here
  form.tabKep.SetTab(tabs::Challan);
  form.state.statement.gblnConsImported = l.consImported;
  form.state.statement.gblnOldFormat = l.oldFormat;
  form.state.statement.gstrConsDedType = l.kind;
  metadditemsforcons(form, l.kind);
  ASSERT_EQ(form.cboDedType.ListCount(), l.entries);

  ExpectEveryCategoryOutcome();
  for (int i = 0; i < form.cboDedType.ListCount(); ++i) {
    form.cboDedType.SetListIndex(i);
    const std::string chosen = form.cboDedType.Text();
    EXPECT_EQ(form.txtLastDedType.Text(), l.fillsLastType && chosen != "Select" ? chosen : "") << chosen;
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CorrectionLayouts,
    ::testing::Values(Layout{"NoFile", false, false, "", 17, false},
                      Layout{"ConsolidatedGovernmentKind", true, false, "C", 3, true},
                      Layout{"ConsolidatedOtherKind", true, false, "O", 15, true},
                      Layout{"ConsolidatedCurrentCode", true, false, "E", 17, false},
                      Layout{"OlderLayout", false, true, "", 17, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorrectionCategory, OnlyTheGovernmentsAreOfferedForTheGovernmentKind) {
  StartCorrection();
  form.state.statement.gblnConsImported = true;
  form.state.statement.gstrConsDedType = "C";
  form.state.statement.gstrLastDedType = "C";
  metLoadDeductorLists(form);
  ASSERT_EQ(form.cboDedType.ListCount(), 3);
  Choose("State Government");
  EXPECT_EQ(form.txtLastDedType.Text(), "State Government");
  ExpectFields(Fields::MinistryClosed, "");
  Choose("Select");
  EXPECT_EQ(form.txtLastDedType.Text(), "");
  ExpectFields(Fields::AllOpen, "");
}

// In the other-kind list, position 2 is a state body: the ministry stays open.
TEST_F(CorrectionCategory, PositionsAreReadInTheListShown) {
  StartCorrection();
  form.state.statement.gblnConsImported = true;
  form.state.statement.gstrConsDedType = "O";
  metadditemsforcons(form, "O");
  form.cboDedType.SetListIndex(2);
  EXPECT_EQ(form.cboDedType.Text(), "Statutory body (State Govt.)");
  ExpectFields(Fields::AllOpen, "");
}

// The rule keeps its own error trap: the fields stay as far as they got.
TEST_F(CorrectionCategory, AnErrorInTheRuleShowsItsTrap) {
  StartCorrection();
  form.cboMinistryName.Clear();
  desktop.ExpectMessage("MSG00000 : 380 : Invalid property value");
  Choose("Company");
  EXPECT_EQ(desktop.Messages().back().icon, forms::MsgIcon::Critical);
  EXPECT_TRUE(form.cboStateName.Enabled());
  EXPECT_EQ(form.cboDedType.ToolTipText(), "Company");
}

// ---- the ministry list

using MinistryChoice = Window;

TEST_F(MinistryChoice, AnyEntryButOthersClosesAndEmptiesTheOtherMinistryBox) {
  StartRegular();
  forms::ComboBox& list = form.cboMinistryName;
  list.SetListIndex(list.ListCount() - 1);
  ASSERT_TRUE(form.txtMinOther.HasFocus());
  form.txtMinOther.SetText("Department of Something");
  list.SetListIndex(3);
  EXPECT_EQ(list.ToolTipText(), list.List(3));
  EXPECT_FALSE(form.txtMinOther.Enabled());
  EXPECT_EQ(form.txtMinOther.BackColor(), forms::colours::ReadOnlyField);
  EXPECT_EQ(form.txtMinOther.Text(), "");
}

// The particulars' list loader, the category list of a consolidated statement
// and the selection rules that choosing "Select" from code sets off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsLists.h"

using namespace kep;

namespace {

// Only the load runs here, with no form chosen, so the lists are tested as the start screen leaves
// them.
struct StartedWindow : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  StartedWindow() { form.FormLoad(); }
};

// Copies the entries in order so that whole lists can be compared at once.
std::vector<std::string> Items(const forms::ComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

// The other-ministry box when closed: empty, disabled and in the read-only colour. The tests check
// it after the start and after a reload.
void ExpectOtherMinistryClosed(const frmKep& form) {
  EXPECT_EQ(form.txtMinOther.Text(), "");
  EXPECT_FALSE(form.txtMinOther.Enabled());
  EXPECT_EQ(form.txtMinOther.BackColor(), forms::colours::ReadOnlyField);
}

}  // namespace

using ParticularsLists = StartedWindow;

// "Select" sits at index 0, so each count includes it.
TEST_F(ParticularsLists, StartUpLeavesEveryListOnSelect) {
  EXPECT_EQ(form.cboMinistryName.ListCount(), 59);
  EXPECT_EQ(form.cboStateName.ListCount(), 36);
  EXPECT_EQ(form.cboDedType.ListCount(), 17);
  for (const forms::ComboBox* list : {&form.cboMinistryName, &form.cboStateName, &form.cboDedType, &form.cbochange,
                                      &form.cboChangeResDedTax, &form.cboRegSmt}) {
    EXPECT_EQ(list->ListIndex(), 0) << list->Name();
    EXPECT_EQ(list->Text(), "Select") << list->Name();
  }
  EXPECT_EQ(Items(form.cbochange), (std::vector<std::string>{"Select", "Y", "N"}));
  ExpectOtherMinistryClosed(form);
  EXPECT_EQ(form.cboMinistryName.ToolTipText(), "Select");
  // The earlier receipt number closes with "Select" in the regular-statement list.
  EXPECT_TRUE(form.txtEarlierReceiptNo.Locked());
  EXPECT_EQ(form.txtEarlierReceiptNo.BackColor(), forms::colours::ReadOnlyField);
}

TEST_F(ParticularsLists, ASecondLoadGivesTheSameListsAndDropsEveryChoice) {
  const auto ministries = Items(form.cboMinistryName);
  const auto states = Items(form.cboStateName);
  const auto categories = Items(form.cboDedType);
  form.cboStateName.SetListIndex(4);
  // The click handler is disconnected so that choosing a category runs nothing. The test then sees
  // only what the loader itself resets.
  form.cboDedType.Click.Disconnect();
  form.cboDedType.SetListIndex(3);
  form.cbochange.SetListIndex(1);

  // The loader refills each list with the same entries, puts it back on "Select" and shows no
  // message.
  metLoadDeductorLists(form);

  EXPECT_EQ(Items(form.cboMinistryName), ministries);
  EXPECT_EQ(Items(form.cboStateName), states);
  EXPECT_EQ(Items(form.cboDedType), categories);
  for (const forms::ComboBox* list : {&form.cboStateName, &form.cboDedType, &form.cbochange})
    EXPECT_EQ(list->Text(), "Select") << list->Name();
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(ParticularsLists, OthersOpensTheMinistryBoxAndTheLoadClosesIt) {
  // The last ministry entry opens the other-ministry box: the box becomes enabled and unlocked,
  // turns white and takes the focus, and the tooltip follows the chosen text.
  const int others = form.cboMinistryName.ListCount() - 1;
  form.cboMinistryName.SetListIndex(others);
  EXPECT_TRUE(form.txtMinOther.Enabled());
  EXPECT_FALSE(form.txtMinOther.Locked());
  EXPECT_EQ(form.txtMinOther.BackColor(), forms::colours::WindowBackground);
  EXPECT_TRUE(form.txtMinOther.HasFocus());
  EXPECT_EQ(form.cboMinistryName.ToolTipText(), form.cboMinistryName.Text());
  form.txtMinOther.SetText("Ministry of Something Else");

  // Reloading closes the box again, clears the text typed into it and puts the ministry list back
  // on "Select".
  metLoadDeductorLists(form);
  ExpectOtherMinistryClosed(form);
  EXPECT_EQ(form.cboMinistryName.Text(), "Select");
}

TEST_F(ParticularsLists, TheCategoryListFollowsTheConsolidatedStatementsClass) {
  struct Case {
    bool consImported;
    const char* lastDedType;
    int entries;
  };
  // When a consolidated statement has been imported, class "C" gives 3 entries and "O" gives 15.
  // An empty, other or lower-case class gives the full 17, and so does a regular statement with
  // "C". The ministry list stays at 59 throughout.
  const Case cases[] = {
      {true, "C", 3}, {true, "O", 15}, {true, "", 17}, {true, "A", 17}, {true, "c", 17}, {false, "C", 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.consImported ? "imported, " : "regular, ") + "\"" + c.lastDedType + "\"");
    form.state.statement.gblnConsImported = c.consImported;
    form.state.statement.gstrLastDedType = c.lastDedType;
    metLoadDeductorLists(form);
    EXPECT_EQ(form.cboDedType.ListCount(), c.entries);
    EXPECT_EQ(form.cboDedType.Text(), "Select");
    EXPECT_EQ(form.cboMinistryName.ListCount(), 59);
  }
}

TEST_F(ParticularsLists, GovernmentClassKeepsTheLettersAsItemData) {
  // The "Select" entry carries 0 as its item data, and the two government entries carry their
  // letters 'A' and 'S'.
  metadditemsforcons(form, "C");
  ASSERT_EQ(form.cboDedType.ListCount(), 3);
  EXPECT_EQ(form.cboDedType.ItemData(0), 0);
  EXPECT_EQ(form.cboDedType.ItemData(1), 'A');
  EXPECT_EQ(form.cboDedType.ItemData(2), 'S');
  EXPECT_EQ(form.cboDedType.Text(), "Select");
}

// The loader runs the regular-statement declaration for "Select" whether or
// not "Select" was chosen before, with the statement mode of that moment.
TEST_F(ParticularsLists, TheDeclarationRunsWithTheModeOfTheMomentAlsoOnSelectAgain) {
  struct Case {
    const char* name;
    int mode;
    int chosenBefore;   // 0 "Select", 1 "Y"
    bool listEnabled;   // afterwards
  };
  // Mode 0 ends with the list enabled and white; modes 1 and 2 leave it disabled in the read-only
  // colour. In every case the earlier receipt box ends up empty and locked.
  const Case cases[] = {
      {"start screen, Select already", 0, 0, true},
      {"start screen, Y before", 0, 1, true},
      {"regular statement, Select already", 1, 0, false},
      {"correction, Select already", 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedDesktop d;
    KepWindow f{d};
    f.FormLoad();
    f.cboRegSmt.SetListIndex(c.chosenBefore);
    // The receipt box is filled only when "Y" was chosen before, so the test can show that the
    // loader empties it.
    f.txtEarlierReceiptNo.SetText(c.chosenBefore == 1 ? "123456789012345" : "");
    // As a correction leaves the list.
    f.cboRegSmt.SetEnabled(false);
    f.cboRegSmt.SetBackColor(forms::colours::ReadOnlyField);
    f.state.statement.gintStatementMode = c.mode;

    metLoadDeductorLists(f);

    EXPECT_EQ(f.cboRegSmt.Text(), "Select");
    EXPECT_EQ(f.cboRegSmt.Enabled(), c.listEnabled);
    EXPECT_EQ(f.cboRegSmt.BackColor(), c.listEnabled ? forms::colours::White : forms::colours::ReadOnlyField);
    EXPECT_EQ(f.txtEarlierReceiptNo.Text(), "");
    EXPECT_TRUE(f.txtEarlierReceiptNo.Locked());
    EXPECT_EQ(f.txtEarlierReceiptNo.BackColor(), forms::colours::ReadOnlyField);
    EXPECT_TRUE(d.Messages().empty());
  }
}

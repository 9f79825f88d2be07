// The headless controls: events raised from code as from the user, nothing
// raised when nothing changes, focus moves and the list rules of combo boxes.

#include <gtest/gtest.h>

#include <string>

#include "forms/Controls.h"
#include "forms/RuntimeError.h"

using namespace forms;

// Only the first and third calls change the text ("" to "abc", then "abc" to ""), so Change counts
// 2; the second call sets the same text and raises nothing.
TEST(TextBox, ChangeIsRaisedOnceForEachRealChange) {
  TextBox box("txt");
  int changes = 0;
  box.Change.Connect([&] { ++changes; });
  box.SetText("abc");
  box.SetText("abc");
  box.SetText("");
  EXPECT_EQ(changes, 2);
}

TEST(TextBox, KeyFilterCanReplaceOrDiscardTypedKeys) {
  TextBox box("txt");
  // The handler takes the key by reference: writing 0 discards it, and subtracting 32 turns a
  // lowercase ASCII letter into its capital. So "axb" gives 'A', nothing, then 'B'.
  box.KeyPress.Connect([](std::int16_t& key) {
    if (key == 'x') key = 0;                      // discarded
    if (key >= 'a' && key <= 'z') key -= 32;      // upper-cased
  });
  for (char c : std::string("axb")) box.UserKey(c);
  EXPECT_EQ(box.Text(), "AB");
  // Backspace removes the last character, taking "AB" to "A".
  box.UserKey(keys::Backspace);
  EXPECT_EQ(box.Text(), "A");
  box.UserKey(keys::CtrlC);  // a control code adds nothing
  EXPECT_EQ(box.Text(), "A");
}

// With a maximum length of 3, SetText keeps only the first three characters of "abcdef", and a key
// typed into the full box is dropped.
TEST(TextBox, LockedBoxTakesNoTypingAndMaxLengthCutsText) {
  TextBox box("txt");
  box.SetMaxLength(3);
  box.SetText("abcdef");
  EXPECT_EQ(box.Text(), "abc");
  box.UserKey('d');
  EXPECT_EQ(box.Text(), "abc");
  // Once the box is locked, SetText from code still empties it, but the user's typed key and paste
  // are refused, so the text stays "".
  box.SetLocked(true);
  box.SetText("");
  box.UserKey('z');
  box.UserPaste("zz");
  EXPECT_EQ(box.Text(), "");
}

// The 89 given with "Yes" comes back from ItemData(1). Choosing -1 leaves no entry chosen and an
// empty text, and counts as a change, so it raises the second Click.
TEST(ComboBox, ChoosingRaisesClickOnlyWhenTheChoiceChanges) {
  ComboBox combo("cbo");
  combo.AddItem("Select");
  combo.AddItem("Yes", 89);
  int clicks = 0;
  combo.Click.Connect([&] { ++clicks; });
  combo.SetListIndex(1);
  combo.SetListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(combo.Text(), "Yes");
  EXPECT_EQ(combo.ItemData(1), 89);
  combo.SetListIndex(-1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(clicks, 2);
}

// The two ways into a list: code choosing the entry already chosen raises
// nothing, a user's pick always raises Click (once), even of that entry.
TEST(ComboBox, AUsersPickAlwaysRaisesClickAChoiceFromCodeOnlyOnAChange) {
  // A pick on a locked list, or of an index the list does not hold (3 of three entries), is
  // refused: UserPick answers false, raises no Click and leaves the choice as it was.
  struct Case {
    const char* name;
    bool locked;
    int before;        // the entry chosen before (-1: none)
    int picked;        // the entry the user picks
    bool taken;        // UserPick's answer
    int clicks;        // Clicks raised by the pick
    int after;         // the entry chosen after
  };
  const Case cases[] = {
      {"another entry", false, 0, 2, true, 1, 2},
      {"the entry already chosen", false, 1, 1, true, 1, 1},
      {"the first pick of all", false, -1, 0, true, 1, 0},
      {"a locked list", true, 1, 2, false, 0, 1},
      {"a locked list, the same entry", true, 1, 1, false, 0, 1},
      {"no such entry", false, 1, 3, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox combo("cbo");
    for (const char* s : {"Select", "Y", "N"}) combo.AddItem(s);
    // The choice from code is made before Click is connected, so any Click it raises is not
    // counted in the case.
    combo.SetListIndex(c.before);
    combo.SetLocked(c.locked);
    int clicks = 0;
    std::string textInClick;
    // The text is read inside the handler to show that the new choice is already in place when
    // Click runs.
    combo.Click.Connect([&] {
      ++clicks;
      textInClick = combo.Text();
    });
    EXPECT_EQ(combo.UserPick(c.picked), c.taken);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(combo.ListIndex(), c.after);
    if (c.clicks > 0) {
      EXPECT_EQ(textInClick, combo.List(c.after));
    }

    // From code, the entry now chosen raises nothing.
    clicks = 0;
    // Setting the index that is already chosen, from code, must raise nothing in every case,
    // including after a user pick of that same entry.
    combo.SetListIndex(combo.ListIndex());
    EXPECT_EQ(clicks, 0);
  }
}

// SetText on the list takes the matching entry ignoring case and then shows the entry's own
// spelling. FindExact matches case, so "others" does not find "Others" and gives -1.
TEST(ComboBox, DropDownListChoosesByTextRegardlessOfCase) {
  ComboBox combo("cbo");
  for (const char* s : {"Select", "Chhattishgarh", "Others"}) combo.AddItem(s);
  EXPECT_TRUE(combo.SetText("CHHATTISHGARH"));
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(combo.Text(), "Chhattishgarh");
  EXPECT_FALSE(combo.SetText("Chhatishgarh"));  // no such entry: the choice stays
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(combo.FindExact("others"), -1);
}

// Clear empties the entries and the choice without raising Click. Afterwards index 0 of the empty
// list, like index 3 before, throws RuntimeError.
TEST(ComboBox, ClearEmptiesWithoutRaisingAndBadIndexesAreErrors) {
  ComboBox combo("cbo");
  combo.AddItem("Select");
  combo.SetListIndex(0);
  int clicks = 0;
  combo.Click.Connect([&] { ++clicks; });
  combo.Clear();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_THROW(combo.List(0), RuntimeError);
  EXPECT_THROW(combo.SetListIndex(3), RuntimeError);
}

// Both buttons share one OptionGroup, so setting correction clears regular. The counts of 1 each
// show that the repeated set on regular raised nothing, and that clearing it through the group
// raised no Click of its own.
TEST(OptionButton, ChoosingOneClearsTheOthersOfItsGroup) {
  OptionGroup group;
  OptionButton regular("OptionRegular", group), correction("OptionCorrection", group);
  int regularClicks = 0, correctionClicks = 0;
  regular.Click.Connect([&] { ++regularClicks; });
  correction.Click.Connect([&] { ++correctionClicks; });
  regular.SetValue(true);
  regular.SetValue(true);
  correction.SetValue(true);
  EXPECT_FALSE(regular.Value());
  EXPECT_TRUE(correction.Value());
  EXPECT_EQ(regularClicks, 1);
  EXPECT_EQ(correctionClicks, 1);
}

// The strip has 5 tabs (0 to 4) and starts on tab 0. SetTab(2) passes 0, the repeat passes
// nothing, and SetTab(0) passes 2. Tab 5 is out of range and throws.
TEST(TabStrip, ClickCarriesThePreviousTabAndNotForTheSameTab) {
  TabStrip tab("tabKep", 5);
  std::vector<int> previous;
  tab.Click.Connect([&](int p) { previous.push_back(p); });
  tab.SetTab(2);
  tab.SetTab(2);
  tab.SetTab(0);
  EXPECT_EQ(previous, (std::vector<int>{0, 2}));
  EXPECT_THROW(tab.SetTab(5), RuntimeError);
}

// Both boxes share one FocusScope. Moving the focus from a to b raises a's LostFocus before b's
// GotFocus, and focusing a while it already has the focus raises nothing.
TEST(Focus, MovingTheFocusRaisesLostThenGot) {
  FocusScope scope;
  TextBox a("a"), b("b");
  a.AttachFocusScope(&scope);
  b.AttachFocusScope(&scope);
  std::vector<std::string> log;
  a.GotFocus.Connect([&] { log.push_back("a got"); });
  a.LostFocus.Connect([&] { log.push_back("a lost"); });
  b.GotFocus.Connect([&] { log.push_back("b got"); });
  a.SetFocus();
  a.SetFocus();
  b.SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"a got", "a lost", "b got"}));
  EXPECT_TRUE(b.HasFocus());
}

// When b.SetFocus raises a's LostFocus, the handler gives the focus back to a. The move to b is
// then abandoned: a keeps the focus and b's GotFocus never runs.
TEST(Focus, LeavingCheckThatPutsTheFocusBackKeepsIt) {
  FocusScope scope;
  TextBox a("a"), b("b");
  a.AttachFocusScope(&scope);
  b.AttachFocusScope(&scope);
  int bGot = 0;
  b.GotFocus.Connect([&] { ++bGot; });
  a.SetFocus();
  a.LostFocus.Connect([&] { a.SetFocus(); });  // a refusing check
  b.SetFocus();
  EXPECT_TRUE(a.HasFocus());
  EXPECT_EQ(bGot, 0);
}

// The bar clamps to 0 through 32. 40 becomes 32 (a change from 0), setting 32 again changes
// nothing, and -1 becomes 0 (a change), so Change is raised twice.
TEST(VScrollBar, ValueStaysInRangeAndChangeFollowsIt) {
  VScrollBar bar("VScroll1");
  bar.SetMax(32);
  int changes = 0;
  bar.Change.Connect([&] { ++changes; });
  bar.SetValue(40);
  EXPECT_EQ(bar.Value(), 32);
  bar.SetValue(32);
  bar.SetValue(-1);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(changes, 2);
}

// A Tick before any interval is set raises nothing. After SetInterval(150) one Tick raises
// Elapsed, and after SetEnabled(false) Tick raises nothing, so the count is 1.
TEST(Timer, TicksOnlyWhileEnabledWithAnInterval) {
  Timer timer("Timer1");
  int ticks = 0;
  timer.Elapsed.Connect([&] { ++ticks; });
  timer.Tick();
  timer.SetInterval(150);
  timer.Tick();
  timer.SetEnabled(false);
  timer.Tick();
  EXPECT_EQ(ticks, 1);
}

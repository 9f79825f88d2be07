// The Add Rows and Delete Row dialogs: their key filter, OK, Cancel and close.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "window/frmDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

using namespace kep;

namespace {

// The message each refused key raises. The test queues it once per refused key before the dialog
// opens, and afterwards checks that every message shown has the critical icon and the title "Kep".
constexpr const char* kNumbersOnly = "Please enter only numbers";

// One of the two dialogs, seen the same way.
struct DialogKind {
  // The form name that ScriptedDesktop matches when the dialog opens; it also prefixes each
  // generated test name.
  std::string name;
  // Opens the dialog from the main window and returns its number; the ExpectDialog callback runs
  // while it is open, so this returns only after the callback ends.
  std::function<double(frmKep&)> show;
  // The dialog's stored result; the tests expect 0 before OK and after an OK that is refused.
  std::function<double(forms::Form&)> result;
  // The dialog's box and buttons.
  std::function<forms::TextBox&(forms::Form&)> box;
  // OK and Cancel are reached through these so one test body can drive both dialogs, whose buttons
  // have different names.
  std::function<forms::CommandButton&(forms::Form&)> ok;
  std::function<forms::CommandButton&(forms::Form&)> cancel;
};

// Each accessor casts the Form handed to the callback, so it is only valid inside a callback
// registered under this kind's name.
const DialogKind kAddRows{"frmDialog",
                          ShowAddRowsDialog,
                          [](forms::Form& f) { return dynamic_cast<frmDialog&>(f).Result(); },
                          [](forms::Form& f) -> forms::TextBox& { return dynamic_cast<frmDialog&>(f).txtRows; },
                          [](forms::Form& f) -> forms::CommandButton& { return dynamic_cast<frmDialog&>(f).OKButton; },
                          [](forms::Form& f) -> forms::CommandButton& {
                            return dynamic_cast<frmDialog&>(f).CancelButton;
                          }};
// Same shape over frmDialogDel, whose buttons are cmdOk and cmdCancel rather than OKButton and
// CancelButton.
const DialogKind kDeleteRow{"frmDialogDel",
                            ShowDeleteRowDialog,
                            [](forms::Form& f) { return dynamic_cast<frmDialogDel&>(f).Result(); },
                            [](forms::Form& f) -> forms::TextBox& { return dynamic_cast<frmDialogDel&>(f).txtRows; },
                            [](forms::Form& f) -> forms::CommandButton& { return dynamic_cast<frmDialogDel&>(f).cmdOk; },
                            [](forms::Form& f) -> forms::CommandButton& {
                              return dynamic_cast<frmDialogDel&>(f).cmdCancel;
                            }};

// Close unloads the form the way the close box does; None presses nothing, leaving an Enter among
// the keys to end the dialog.
enum class Ending { Ok, Cancel, Close, None };

// Keys typed (each a key code), how the dialog ends, and what follows.
struct KeyCase {
  std::string name;
  // One key code per character, fed to UserKey in order, so a refused key in the middle leaves the
  // keys around it in place.
  std::vector<std::int16_t> keys;
  // Pasted after the keys; an empty string means no paste at all.
  std::string paste;
  Ending ending;
  int refusedKeys;     // "Please enter only numbers" boxes
  std::string text;    // the box's text when the dialog ends
  // What show returns: the typed number after OK or Enter, 0 after Cancel or Close whatever was
  // typed.
  double result;
};

// Each character becomes its own key code; for example "12" gives {'1', '2'}.
std::vector<std::int16_t> Keys(const std::string& typed) { return {typed.begin(), typed.end()}; }

// Takes the vector by value and returns it with one special key appended, for example Backspace
// after the keys of "12".
std::vector<std::int16_t> Plus(std::vector<std::int16_t> keys, std::int16_t key) {
  keys.push_back(key);
  return keys;
}

// Parameterised over the cross product of both dialog kinds and every KeyCase, so each case runs
// once per dialog.
class RowDialog : public ::testing::TestWithParam<std::tuple<DialogKind, KeyCase>> {};

TEST_P(RowDialog, KeysAndEndings) {
  const auto& [kind, c] = GetParam();
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  form.FormLoad();
  // The refusal boxes are queued before the dialog opens, because they appear during typing,
  // inside the callback.
  for (int i = 0; i < c.refusedKeys; ++i) desktop.ExpectMessage(kNumbersOnly);
  std::string text;
  bool visibleAtEnd = true;
  // Captures text and visibility by reference so they can be checked after show has returned.
  desktop.ExpectDialog(kind.name, [&](forms::Form& f) {
    EXPECT_EQ(kind.result(f), 0);
    forms::TextBox& box = kind.box(f);
    for (std::int16_t key : c.keys) box.UserKey(key);
    if (!c.paste.empty()) box.UserPaste(c.paste);
    // Read before the ending, since OK, Cancel or Close may unload the dialog.
    text = box.Text();
    switch (c.ending) {
      case Ending::Ok: kind.ok(f).Press(); break;
      case Ending::Cancel: kind.cancel(f).Press(); break;
      case Ending::Close: f.Unload(); break;
      case Ending::None: break;  // Enter among the keys pressed OK
    }
    // Every ending, including Enter, must leave the dialog hidden.
    visibleAtEnd = f.Visible();
  });
  // Exact comparison is sound here because 2.5 and 0.5 are exactly representable as doubles.
  EXPECT_EQ(kind.show(form), c.result);
  EXPECT_EQ(text, c.text);
  EXPECT_FALSE(visibleAtEnd);
  for (const forms::MessageRequest& m : desktop.Messages()) {
    EXPECT_EQ(m.icon, forms::MsgIcon::Critical);
    EXPECT_EQ(m.title, "Kep");
  }
}

// FiveCharacters relies on the box's MaxLength of 5 dropping the sixth digit; LetterRefused,
// MinusRefused and CtrlVRefused each raise one box and drop that key. Test names read like
// "frmDialog_Whole".
INSTANTIATE_TEST_SUITE_P(
    Table, RowDialog,
    ::testing::Combine(
        ::testing::Values(kAddRows, kDeleteRow),
        ::testing::Values(KeyCase{"Whole", Keys("12"), "", Ending::Ok, 0, "12", 12},
                          KeyCase{"Fraction", Keys("2.5"), "", Ending::Ok, 0, "2.5", 2.5},
                          KeyCase{"EmptyIsZero", {}, "", Ending::Ok, 0, "", 0},
                          KeyCase{"LeadingPoint", Keys(".5"), "", Ending::Ok, 0, ".5", 0.5},
                          KeyCase{"LetterRefused", Keys("1a2"), "", Ending::Ok, 1, "12", 12},
                          KeyCase{"MinusRefused", Keys("-3"), "", Ending::Ok, 1, "3", 3},
                          KeyCase{"CtrlVRefused", {'4', forms::keys::CtrlV}, "", Ending::Ok, 1, "4", 4},
                          KeyCase{"Backspace", Plus(Keys("12"), forms::keys::Backspace), "", Ending::Ok, 0, "1", 1},
                          KeyCase{"FiveCharacters", Keys("123456"), "", Ending::Ok, 0, "12345", 12345},
                          KeyCase{"EnterPressesOk", Plus(Keys("7"), forms::keys::Enter), "", Ending::None, 0, "7", 7},
                          KeyCase{"Cancel", Keys("12"), "", Ending::Cancel, 0, "12", 0},
                          KeyCase{"Close", Keys("12"), "", Ending::Close, 0, "12", 0})),
    [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name; });

// An entry that forms no number (the box takes several full stops, and pasted
// text) is refused at OK with the error box; the dialog stays open with its
// text and its result 0.
class RowDialogNotANumber : public ::testing::TestWithParam<std::tuple<DialogKind, std::string>> {};

// Pasting gets past the key filter, so texts that form no number reach OK and raise the
// type-mismatch box instead.
TEST_P(RowDialogNotANumber, OkShowsTheErrorAndKeepsTheDialogOpen) {
  const auto& [kind, entry] = GetParam();
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  form.FormLoad();
  desktop.ExpectMessage("MSG00000 : 13 : Type mismatch");
  desktop.ExpectDialog(kind.name, [&](forms::Form& f) {
    kind.box(f).UserPaste(entry);
    kind.ok(f).Press();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(kind.box(f).Text(), entry);
    EXPECT_EQ(kind.result(f), 0);
    // Cancel ends the dialog so that show returns, and the expected result is 0.
    kind.cancel(f).Press();
  });
  EXPECT_EQ(kind.show(form), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RowDialogNotANumber,
                         ::testing::Combine(::testing::Values(kAddRows, kDeleteRow),
                                            ::testing::Values("1.2.", "..", "abc", "1 2", "-1", "1e3")),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores. Every other
                           // character becomes "_" plus its code, so "1.2." gives
                           // "frmDialog_1_462_46".
                           std::string name = std::get<0>(info.param).name + "_";
                           for (char ch : std::get<1>(info.param)) name += std::isalnum(static_cast<unsigned char>(ch)) ? std::string(1, ch) : "_" + std::to_string(int(ch));
                           return name;
                         });

// Both dialogs are built without being shown. MaxLength 5 here is what cuts "123456" to "12345" in
// the key table. The Delete Row label has a double space and a trailing space, and it is compared
// exactly.
TEST(RowDialogs, CaptionsAndLabels) {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  frmDialog add(form);
  frmDialogDel del(form);
  EXPECT_EQ(add.Caption(), "Add Rows");
  EXPECT_EQ(add.Label1.Caption(), "Enter the number of Rows to be added");
  EXPECT_EQ(del.Caption(), "Delete Row");
  EXPECT_EQ(del.Label1.Caption(), "Enter the Row  Number to be deleted ");
  EXPECT_EQ(add.txtRows.MaxLength(), 5);
  EXPECT_EQ(del.txtRows.MaxLength(), 5);
}

// No FormLoad is called here. The pointer starts as an hourglass, and OK on Delete Row sets it
// back to the default.
TEST(RowDialogs, DeleteRowOkRestoresTheMousePointer) {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  desktop.SetMousePointer(forms::MousePointer::Hourglass);
  desktop.ExpectDialog("frmDialogDel", [](forms::Form& f) {
    auto& d = dynamic_cast<frmDialogDel&>(f);
    d.txtRows.UserKey('2');
    d.cmdOk.Press();
  });
  // A typed '2' followed by OK yields 2.
  EXPECT_EQ(ShowDeleteRowDialog(form), 2);
  EXPECT_EQ(desktop.CurrentMousePointer(), forms::MousePointer::Default);
}

}  // namespace

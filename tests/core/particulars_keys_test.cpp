// The particulars page's key filters and leaving checks, box by box: which
// keys pass, which are refused with which message, and what leaving a box
// does with a valid, an invalid and a pasted text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "forms/Text.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

using namespace kep;
using forms::TextBox;
namespace keys = forms::keys;

namespace {

using Box = TextBox frmKep::*;

// A regular statement of Form 26Q, on the Form tab.
struct RegularStatement : ::testing::Test {
  // Declared before the window, so it is constructed first and outlives it. Every message box the
  // window shows is recorded here, and the tests read it back through Messages() and the Expect
  // calls.
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  // Each test starts after the load, with 26Q chosen and confirmed. The boxes' handlers therefore
  // run as they do in a regular statement, not on the start screen.
  RegularStatement() {
    form.FormLoad();
    form.cboform.SetText("26Q");
    form.cmdok.Press();
  }

  // Runs the box's key filter on one key; returns the key as the filter left
  // it (0: discarded).
  std::int16_t Key(TextBox& box, std::int16_t key) {
    // The handlers receive the key through Raise and change this local copy: a filter refuses a
    // key by setting it to 0 and may also rewrite it, for example 'a' to 'A' in the upper-case
    // boxes. Returning the copy shows what the filter decided.
    box.KeyPress.Raise(key);
    return key;
  }

  // The focus enters the box, then moves on to a control with no checks.
  void Leave(TextBox& box) {
    // The box has to be entered first, because its leaving check runs only when the focus leaves
    // it. The help button has no checks of its own, so any message comes from the box.
    box.SetFocus();
    form.cmdHelp.SetFocus();
  }

  // Every refusal in these tests must be an OK-only critical box titled Kep. The ASSERT returns
  // from the helper on an empty log, so back() is never reached on an empty vector.
  void ExpectLastMessageIsCritical() {
    ASSERT_FALSE(desktop.Messages().empty());
    EXPECT_EQ(desktop.Messages().back().icon, forms::MsgIcon::Critical);
    EXPECT_EQ(desktop.Messages().back().buttons, forms::MsgButtons::OkOnly);
    EXPECT_EQ(desktop.Messages().back().title, "Kep");
  }
};

// ---- key filters -----------------------------------------------------------------

struct KeyCase {
  std::int16_t key;
  const char* refusal;     // nullptr: the key passes
  std::int16_t passesAs;   // 0: unchanged
};

// One filter's rule table. The same key cases run in every box listed, so all boxes that share a
// filter must answer alike; filter only names the table in trace output.
struct FilterCase {
  const char* filter;
  std::vector<Box> boxes;
  std::vector<KeyCase> keys;
};

// These refusal texts are kept apart because each filter shows its own wording: they differ in
// letter case, in wording and in trailing spaces. The tests expect them exactly as written here.
constexpr const char* kNumeric = "Enter Numeric Values ";
constexpr const char* kSpace = "Space not allowed";
constexpr const char* kSpecial = "Special Characters not allowed";
constexpr const char* kBrackets = "Special Characters are not allowed. ";
constexpr const char* kDdoSpecial = "Special Characters are not allowed";
constexpr const char* kTanRegSpecial = "Special Characters are not allowed ";
constexpr const char* kUpperSpecial = "Special characters are not allowed";
constexpr const char* kCaret = "The character ^ is not allowed";
constexpr const char* kControl = "Control characters are not allowed";
constexpr const char* kReceiptNumeric = "Only Numeric values are allowed";

// The codes above 127 test how the filters treat non-ASCII keys. The accented letter passes free
// text but is refused by the numeric, code and upper-case filters, while code 133 is refused in
// free text as a control character.
constexpr std::int16_t kAccentedE = 233;  // é
constexpr std::int16_t kDelete = 127;
constexpr std::int16_t kNextLine = 133;   // a control character past 127

// These are the digits-only boxes. The list feeds the filter table, the pasted-letter test and the
// silent-leave test, so a box added here is tested by all three.
std::vector<Box> NumericBoxes() {
  return {&frmKep::txtMobile, &frmKep::txtPhone,  &frmKep::txtPhoneAlternate, &frmKep::txtPhoneRes,
          &frmKep::txtPhoneResAlternate, &frmKep::txtPin, &frmKep::txtPinRes, &frmKep::txtSTD,
          &frmKep::txtSTDAlternate, &frmKep::txtSTDRes, &frmKep::txtSTDResAlternate, &frmKep::txtEarlierReceiptNo};
}

// These are the boxes that take almost any text. Besides the filter table, the list gives each box
// six pasted leaving cases and a place in the silent-leave test.
std::vector<Box> FreeTextBoxes() {
  return {&frmKep::txtName,       &frmKep::txtBranch,        &frmKep::txtFlat,        &frmKep::txtPremises,
          &frmKep::txtRoad,       &frmKep::txtArea,          &frmKep::txtTown,        &frmKep::txtEmail,
          &frmKep::txtEmailAlternate, &frmKep::txtAIN,       &frmKep::txtMinOther,    &frmKep::txtNameRes,
          &frmKep::txtDedTypeRes, &frmKep::txtFlatRes,       &frmKep::txtPremisesRes, &frmKep::txtRoadRes,
          &frmKep::txtAreaRes,    &frmKep::txtTownRes,       &frmKep::txtEmailRes,    &frmKep::txtEmailResAlternate};
}

// The table is built fresh on each call, so no test sees another's changes. Enter shows how the
// filters differ: the PAO registration, TAN registration, free-text and receipt-number filters let
// it through, and the others refuse it, each with its own message.
std::vector<FilterCase> FilterCases() {
  std::vector<FilterCase> cases = {
      {"numeric",
       NumericBoxes(),
       {{'0', nullptr, 0}, {'9', nullptr, 0}, {keys::Backspace, nullptr, 0}, {'a', kNumeric, 0}, {'Z', kNumeric, 0},
        {' ', kNumeric, 0}, {keys::Enter, kNumeric, 0}, {'+', kNumeric, 0}, {'-', kNumeric, 0},
        {kAccentedE, kNumeric, 0}}},
      {"PAO registration",
       {&frmKep::txtPAOReg},
       {{'5', nullptr, 0}, {keys::Enter, nullptr, 0}, {keys::Backspace, nullptr, 0}, {'a', kNumeric, 0},
        {' ', kNumeric, 0}, {'/', kNumeric, 0}}},
      {"code",
       {&frmKep::txtDDOCode, &frmKep::txtPAOCode},
       {{'7', nullptr, 0}, {'a', nullptr, 0}, {'Z', nullptr, 0}, {keys::Backspace, nullptr, 0}, {' ', kSpace, 0},
        {'[', kBrackets, 0}, {'\\', kBrackets, 0}, {']', kBrackets, 0}, {'^', kBrackets, 0}, {'_', kBrackets, 0},
        {'`', kBrackets, 0}, {'#', kSpecial, 0}, {'@', kSpecial, 0}, {'{', kSpecial, 0}, {keys::Enter, kSpecial, 0},
        {kAccentedE, kSpecial, 0}}},
      {"DDO registration",
       {&frmKep::txtDDOReg},
       {{'3', nullptr, 0}, {'q', nullptr, 0}, {keys::Backspace, nullptr, 0}, {' ', kSpace, 0},
        {keys::Enter, kDdoSpecial, 0}, {'_', kDdoSpecial, 0}, {'-', kDdoSpecial, 0}}},
      {"TAN registration",
       {&frmKep::txtTANReg},
       {{'3', nullptr, 0}, {'q', nullptr, 0}, {keys::Backspace, nullptr, 0}, {keys::Enter, nullptr, 0},
        {' ', kTanRegSpecial, 0}, {'-', kTanRegSpecial, 0}, {'^', kTanRegSpecial, 0}}},
      {"upper case",
       {&frmKep::txtTaxDedAccNo, &frmKep::txtPAN},
       {{'4', nullptr, 0}, {'A', nullptr, 0}, {'a', nullptr, 'A'}, {'z', nullptr, 'Z'}, {keys::Backspace, nullptr, 0},
        {' ', kUpperSpecial, 0}, {keys::Enter, kUpperSpecial, 0}, {'-', kUpperSpecial, 0},
        {'^', kUpperSpecial, 0}, {kAccentedE, kUpperSpecial, 0}}},
      {"free text",
       FreeTextBoxes(),
       {{'a', nullptr, 0}, {' ', nullptr, 0}, {'-', nullptr, 0}, {'@', nullptr, 0}, {'/', nullptr, 0},
        {kAccentedE, nullptr, 0}, {keys::Backspace, nullptr, 0}, {keys::Enter, nullptr, 0}, {'^', kCaret, 0},
        {kDelete, kControl, 0}, {kNextLine, kControl, 0}}},
      {"receipt number",
       {&frmKep::txtRcptNo, &frmKep::txtPreRcptNo},
       {{'0', nullptr, 0}, {'7', nullptr, 0}, {keys::Backspace, nullptr, 0}, {keys::Enter, nullptr, 0},
        {'a', kReceiptNumeric, 0}, {' ', kReceiptNumeric, 0}, {'-', kReceiptNumeric, 0}}},
  };
  // Every filter lets the editing commands through: Ctrl+A, C, V, X and Z
  // select, copy, paste, cut and undo, and type nothing.
  for (FilterCase& fc : cases)
    for (std::int16_t key : {keys::CtrlA, keys::CtrlC, keys::CtrlV, keys::CtrlX, keys::CtrlZ})
      fc.keys.push_back({key, nullptr, 0});
  return cases;
}

using KeyFilters = RegularStatement;

TEST_F(KeyFilters, EachBoxPassesItsKeysAndRefusesTheRestWithItsOwnMessage) {
  for (const FilterCase& fc : FilterCases()) {
    for (Box member : fc.boxes) {
      TextBox& box = form.*member;
      // The box is unlocked because a locked box skips its filter;
      // ALockedBoxIsNotFilteredButThePanBoxIs covers the locked side.
      box.SetLocked(false);
      form.txtPAOCode.SetLocked(false);  // the PAO registration filter runs only with its code open
      for (const KeyCase& k : fc.keys) {
        SCOPED_TRACE(std::string(fc.filter) + " filter, " + box.Name() + ", key " + std::to_string(k.key));
        // Counting the messages before the key proves that each refusal adds exactly one message
        // and each passed key adds none.
        const std::size_t before = desktop.Messages().size();
        // The expected text is registered before the key is raised, so it is in place when the
        // filter shows its message.
        if (k.refusal) desktop.ExpectMessage(k.refusal);
        const std::int16_t left = Key(box, k.key);
        if (k.refusal) {
          EXPECT_EQ(left, 0);
          ASSERT_EQ(desktop.Messages().size(), before + 1);
          ExpectLastMessageIsCritical();
        } else {
          // A passed key comes back as passesAs when that is set, which happens only for the
          // lower-case letters in the upper-case boxes. Otherwise it comes back as pressed.
          EXPECT_EQ(left, k.passesAs ? k.passesAs : k.key);
          EXPECT_EQ(desktop.Messages().size(), before);
        }
      }
    }
  }
}

TEST_F(KeyFilters, TypedKeysReachTheBoxAsTheFilterLeavesThem) {
  // 'a', 'b' and 'c' are raised to capitals, '-' is refused with a message and never reaches the
  // text, and '1' passes, which gives "ABC1".
  for (std::int16_t key : {'a', 'b', 'c', '-', '1'}) {
    if (key == '-') desktop.ExpectMessage(kUpperSpecial);
    form.txtTaxDedAccNo.UserKey(key);
  }
  EXPECT_EQ(form.txtTaxDedAccNo.Text(), "ABC1");

  // The PIN box starts at "56". The refused 'x' never lands, so Backspace removes the 6, and '9'
  // then gives "59".
  form.txtPin.SetText("56");
  desktop.ExpectMessage(kNumeric);
  form.txtPin.UserKey('x');
  form.txtPin.UserKey(keys::Backspace);
  form.txtPin.UserKey('9');
  EXPECT_EQ(form.txtPin.Text(), "59");

  // In free text only the caret is refused here; '&' passes and is appended.
  form.txtName.SetText("A");
  desktop.ExpectMessage(kCaret);
  form.txtName.UserKey('^');
  form.txtName.UserKey('&');
  EXPECT_EQ(form.txtName.Text(), "A&");
}

// A locked box lets every key through unfiltered (and takes none); the PAN
// box is filtered all the same.
TEST_F(KeyFilters, ALockedBoxIsNotFilteredButThePanBoxIs) {
  for (const FilterCase& fc : FilterCases()) {
    for (Box member : fc.boxes) {
      TextBox& box = form.*member;
      // The PAN box is skipped because its filter still runs while it is locked; it is checked on
      // its own below.
      if (&box == &form.txtPAN) continue;
      box.SetLocked(true);
      for (const KeyCase& k : fc.keys) {
        SCOPED_TRACE(box.Name() + ", key " + std::to_string(k.key));
        // A locked box hands back every key as pressed, including the keys its filter would refuse
        // or rewrite.
        EXPECT_EQ(Key(box, k.key), k.key);
      }
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());

  // Even when locked, the PAN box refuses '-' with a message and still raises 'b' to 'B'.
  form.txtPAN.SetLocked(true);
  desktop.ExpectMessage(kUpperSpecial);
  EXPECT_EQ(Key(form.txtPAN, '-'), 0);
  EXPECT_EQ(Key(form.txtPAN, 'b'), 'B');
}

// With the PAO code locked, the PAO registration filter does not run, so 'a' passes even though
// that filter refuses letters when the code is open.
TEST_F(KeyFilters, PaoRegistrationIsNotFilteredWhileItsCodeIsLocked) {
  form.txtPAOReg.SetLocked(false);
  form.txtPAOCode.SetLocked(true);
  EXPECT_EQ(Key(form.txtPAOReg, 'a'), 'a');
  EXPECT_TRUE(desktop.Messages().empty());
}

// ---- leaving checks ------------------------------------------------------------------

struct LeaveCase {
  Box box;
  std::string pasted;
  const char* message;  // nullptr: leaving is silent
  bool emptied;         // the text is refused; otherwise it stays
};

constexpr const char* kInvalidTan = "Invalid TAN Number";
constexpr const char* kPinLength = "PIN Code must be of 6 digits.";
constexpr const char* kReceiptLength = "Receipt No of earlier statement must be of 15 digits.";

// Pasting skips the key filter, so only the leaving check judges these texts. Where a text has two
// faults, the earlier character decides: "DDO-1 2" gets the special-character message and "DDO
// 1-2" gets the space message. Length faults (PIN, earlier receipt) and the ten-digit TAN give a
// message but keep the text. The PAN status words are refused only in capitals.
std::vector<LeaveCase> LeaveCases() {
  std::vector<LeaveCase> cases = {
      // code check
      {&frmKep::txtDDOCode, "DDO12ab", nullptr, false},
      {&frmKep::txtDDOCode, "DDO 12", kSpace, true},
      {&frmKep::txtDDOCode, "DDO-1 2", kSpecial, true},  // the first fault decides
      {&frmKep::txtDDOCode, "DDO 1-2", kSpace, true},
      {&frmKep::txtDDOCode, "D\xC3\xA9", kSpecial, true},  // an accented letter
      {&frmKep::txtDDOReg, "AB_12", kSpecial, true},
      {&frmKep::txtPAOCode, "PAO^1", kSpecial, true},
      {&frmKep::txtPAOCode, "P 1", kSpace, true},
      // registration check
      {&frmKep::txtTANReg, "REG123abc", nullptr, false},
      {&frmKep::txtTANReg, "REG 123", kSpecial, true},
      {&frmKep::txtPAOReg, "1234567", nullptr, false},
      {&frmKep::txtPAOReg, "12 45", kSpecial, true},
      {&frmKep::txtPAOReg, "12a45", kNumeric, true},
      // PAN check
      {&frmKep::txtPAN, "ABCDE1234F", nullptr, false},
      {&frmKep::txtPAN, "PANAPPLIED", "PAN Cannot be PANAPPLIED", true},
      {&frmKep::txtPAN, "PANNOTAVBL", "PAN Cannot be PANNOTAVBL", true},
      {&frmKep::txtPAN, "PANINVALID", "PAN Cannot be PANINVALID", true},
      {&frmKep::txtPAN, "panapplied", nullptr, false},
      {&frmKep::txtPAN, "ABCDE-234F", kSpecial, true},
      // TAN check
      {&frmKep::txtTaxDedAccNo, "1234567890", kInvalidTan, false},
      {&frmKep::txtTaxDedAccNo, "123456789", nullptr, false},
      {&frmKep::txtTaxDedAccNo, "123456789A", nullptr, false},
      {&frmKep::txtTaxDedAccNo, "BLRA1", nullptr, false},
      {&frmKep::txtTaxDedAccNo, "BLR 12345A", kSpecial, true},
      // length checks
      {&frmKep::txtPin, "560001", nullptr, false},
      {&frmKep::txtPin, "56000", kPinLength, false},
      {&frmKep::txtPin, "56_001", kSpecial, true},
      {&frmKep::txtPin, "56a001", kNumeric, true},
      {&frmKep::txtPin, "5600a", kNumeric, true},  // the character before the length
      {&frmKep::txtPin, "MUMA12", kNumeric, true},
      {&frmKep::txtPin, "5-a001", kSpecial, true},  // the first fault decides
      {&frmKep::txtPinRes, "110001", nullptr, false},
      {&frmKep::txtPinRes, "11000", kPinLength, false},
      {&frmKep::txtPinRes, "1100 1", kSpecial, true},
      {&frmKep::txtPinRes, "1100A1", kNumeric, true},
      {&frmKep::txtEarlierReceiptNo, "123456789012345", nullptr, false},
      {&frmKep::txtEarlierReceiptNo, "12345678901234", kReceiptLength, false},
      {&frmKep::txtEarlierReceiptNo, "12345678901234X", kNumeric, true},
      {&frmKep::txtEarlierReceiptNo, "1234567890123#4", kSpecial, true},
  };
  // Telephone, STD and mobile numbers: digits only.
  for (Box box : {&frmKep::txtSTD, &frmKep::txtPhone, &frmKep::txtSTDAlternate, &frmKep::txtPhoneAlternate,
                  &frmKep::txtSTDRes, &frmKep::txtPhoneRes, &frmKep::txtSTDResAlternate,
                  &frmKep::txtPhoneResAlternate, &frmKep::txtMobile}) {
    // In the phone, STD and mobile boxes, '-' and '+' get the special-character message and a
    // letter gets the numeric one.
    cases.push_back({box, "08022", nullptr, false});
    cases.push_back({box, "080-2", kSpecial, true});
    cases.push_back({box, "+9180", kSpecial, true});
    cases.push_back({box, "80a2", kNumeric, true});
  }
  // Free text: anything but the caret and control characters (the AIN box
  // takes seven characters).
  for (Box box : FreeTextBoxes()) {
    cases.push_back({box, "B's-1 #", nullptr, false});
    cases.push_back({box, "(x@y.in", nullptr, false});
    cases.push_back({box, "Caf\xC3\xA9", nullptr, false});
    cases.push_back({box, "AC^ME", kCaret, true});
    cases.push_back({box, "A\tB", kControl, true});
    // "A\nB^" holds both a control character and a caret, and it gets the control message.
    cases.push_back({box, "A\nB^", kControl, true});
  }
  return cases;
}

using LeavingChecks = RegularStatement;

TEST_F(LeavingChecks, PastedTextIsJudgedWhenTheBoxIsLeft) {
  for (const LeaveCase& c : LeaveCases()) {
    TextBox& box = form.*c.box;
    SCOPED_TRACE(box.Name() + " \"" + c.pasted + "\"");
    // The box is cleared and unlocked first, because a locked box is left silently. UserPaste sets
    // the text without the key filter, which the ASSERT confirms.
    box.SetText("");
    box.SetLocked(false);
    box.UserPaste(c.pasted);
    ASSERT_EQ(box.Text(), c.pasted);
    if (c.message) desktop.ExpectMessage(c.message);
    const std::size_t before = desktop.Messages().size();

    Leave(box);

    if (c.message) {
      ASSERT_EQ(desktop.Messages().size(), before + 1);
      ExpectLastMessageIsCritical();
      EXPECT_EQ(form.ActiveControl(), &box) << "the focus goes back into the box";
    } else {
      EXPECT_EQ(desktop.Messages().size(), before);
      EXPECT_EQ(form.ActiveControl(), &form.cmdHelp);
    }
    // A refused character empties the box. A length fault, or a valid text, leaves the pasted text
    // in place.
    EXPECT_EQ(box.Text(), c.emptied ? "" : c.pasted);
    // Emptied, the box lets the focus go.
    box.SetText("");
    form.cmdHelp.SetFocus();
  }
}

// Whatever character a box's key filter refuses when typed is refused when
// pasted: the box's leaving check gives a message, empties the box and keeps
// the focus in it.
TEST_F(LeavingChecks, WhatAKeyFilterRefusesIsRefusedPastedToo) {
  for (const FilterCase& fc : FilterCases()) {
    for (Box member : fc.boxes) {
      TextBox& box = form.*member;
      for (const KeyCase& k : fc.keys) {
        if (!k.refusal) continue;
        // A receipt number of the right length, so that the character is what refuses it.
        const bool receipt = &box == &form.txtRcptNo || &box == &form.txtPreRcptNo;
        // A receipt box gets 14 digits before the character, so the length is right and only the
        // character is at fault; every other box gets "1" before it. For example, key 'a' pastes
        // "1a" into txtPin.
        const std::string pasted =
            (receipt ? "12345678901234" : "1") + forms::Utf8FromCodePoint(static_cast<std::uint16_t>(k.key));
        SCOPED_TRACE(box.Name() + ", key " + std::to_string(k.key));
        box.SetLocked(false);
        box.SetText("");
        box.UserPaste(pasted);
        // The message text is not pinned here, since a pasted character's message may differ from
        // the typed one; AllExpectationsMet then checks that a message did come.
        desktop.ExpectAnyMessage();
        Leave(box);
        EXPECT_TRUE(desktop.AllExpectationsMet());
        EXPECT_EQ(box.Text(), "");
        EXPECT_EQ(form.ActiveControl(), &box);
        form.cmdHelp.SetFocus();
      }
    }
  }
}

// A letter pasted into a digits-only box gets the message the box gives a
// typed letter; other characters stay "Special Characters not allowed".
TEST_F(LeavingChecks, APastedLetterGetsTheMessageATypedLetterGets) {
  std::vector<Box> digitsOnly = NumericBoxes();
  digitsOnly.push_back(&frmKep::txtPAOReg);
  form.txtPAOCode.SetLocked(false);  // the PAO registration filter runs only with its code open
  for (Box member : digitsOnly) {
    TextBox& box = form.*member;
    box.SetLocked(false);
    // The text of the typed refusal is captured and then required of the paste, so the two
    // messages cannot drift apart.
    for (std::int16_t letter : {'a', 'Z'}) {
      SCOPED_TRACE(box.Name() + ", " + static_cast<char>(letter));
      desktop.ExpectAnyMessage();
      ASSERT_EQ(Key(box, letter), 0);
      ASSERT_FALSE(desktop.Messages().empty());
      const std::string typed = desktop.Messages().back().text;

      box.SetText("");
      box.UserPaste(std::string("1") + static_cast<char>(letter));
      desktop.ExpectMessage(typed);
      Leave(box);
      EXPECT_TRUE(desktop.AllExpectationsMet());
      EXPECT_EQ(box.Text(), "");
      EXPECT_EQ(form.ActiveControl(), &box);
      form.cmdHelp.SetFocus();
    }
    // A hyphen is not a letter, so pasting it gives the general special-character message whatever
    // the box says to a typed letter.
    box.SetText("");
    box.UserPaste("1-");
    desktop.ExpectMessage(kSpecial);
    Leave(box);
    EXPECT_TRUE(desktop.AllExpectationsMet());
    form.cmdHelp.SetFocus();
  }
}

TEST_F(LeavingChecks, AnEmptyOrLockedBoxIsLeftSilently) {
  std::vector<Box> checked = NumericBoxes();
  for (Box box : FreeTextBoxes()) checked.push_back(box);
  for (Box box : {&frmKep::txtDDOCode, &frmKep::txtDDOReg, &frmKep::txtPAOCode, &frmKep::txtTANReg,
                  &frmKep::txtPAOReg, &frmKep::txtPAN, &frmKep::txtTaxDedAccNo})
    checked.push_back(box);

  for (Box member : checked) {
    TextBox& box = form.*member;
    SCOPED_TRACE(box.Name());
    box.SetLocked(false);
    // An empty box passes every leaving check, and the focus moves on.
    box.SetText("");
    Leave(box);
    EXPECT_EQ(form.ActiveControl(), &form.cmdHelp);

    // Filled by code (an import, an open) into a locked box.
    box.SetLocked(true);
    // This text would fail several checks if the box were open. Locked, the box keeps it and lets
    // the focus go.
    box.SetText("^ 1-");
    Leave(box);
    EXPECT_EQ(box.Text(), "^ 1-");
    EXPECT_EQ(form.ActiveControl(), &form.cmdHelp);
  }
  EXPECT_TRUE(desktop.Messages().empty());

  // A locked PAN box keeps even a status word.
  form.txtPAN.SetLocked(true);
  form.txtPAN.SetText("PANAPPLIED");
  Leave(form.txtPAN);
  EXPECT_EQ(form.txtPAN.Text(), "PANAPPLIED");
  EXPECT_TRUE(desktop.Messages().empty());
}

// The user can always leave a box by emptying it.
TEST_F(LeavingChecks, AFaultKeepsTheFocusUntilTheBoxIsPutRight) {
  // "5600" is four digits, so leaving gives the length message and keeps the focus. One more '1'
  // makes five digits, still short, so a second message comes. The next '1' makes "560011", six
  // digits, and the focus leaves silently.
  form.txtPin.UserPaste("5600");
  desktop.ExpectMessage(kPinLength);
  Leave(form.txtPin);
  ASSERT_EQ(form.ActiveControl(), &form.txtPin);

  form.txtPin.UserKey('1');
  desktop.ExpectMessage(kPinLength);
  form.cmdHelp.SetFocus();
  ASSERT_EQ(form.ActiveControl(), &form.txtPin);

  form.txtPin.UserKey('1');
  form.cmdHelp.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.cmdHelp);
  EXPECT_EQ(form.txtPin.Text(), "560011");
}

}  // namespace

// The particulars page's key filters and leaving checks. Each looks at one box
// at a time and only at what can be judged there; whether a mandatory field
// is filled, and the length and validity of the TAN and the PAN, are checked
// when the statement file is created. Text that code puts into a box passes
// through neither.
//
// A key filter refuses a key with a critical message and discards it. A
// leaving check runs when its box loses the focus: a wrong character gives
// its message, empties the box and puts the focus back; a wrong length (PIN,
// earlier receipt number) or ten digits in the TAN keep the text. The receipt
// numbers of a correction, when open, are held to the receipt-number
// dialog's tests and messages. A locked
// box is neither filtered nor checked, except that the PAN box's key filter
// always runs and the labels still turn black.
//
// The boxes whose key filter admits digits only also refuse anything but
// digits on leaving, so that what is pasted into them is held to the same
// rule; a pasted letter gets the message a typed one gets. The free-text
// boxes refuse the caret and control characters: every file the program
// writes separates its fields with "^".

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "entry/FreeText.h"
#include "entry/ParticularsAttach.h"
#include "entry/ReceiptNumber.h"
#include "forms/Text.h"

namespace kep::entry {

namespace {

using forms::Label;
using forms::TextBox;

// ---- character classes: ASCII digits and letters; everything else is special.

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsLowerCaseLetter(char32_t c) { return c >= 'a' && c <= 'z'; }

// A key code as the character it stands for (codes past 0x7FFF arrive negative).
char32_t CharacterOf(std::int16_t key) { return static_cast<std::uint16_t>(key); }

// ---- messages: each filter and check words its own.

constexpr const char* kEnterNumeric = "Enter Numeric Values ";
constexpr const char* kSpaceNotAllowed = "Space not allowed";
constexpr const char* kSpecialNotAllowed = "Special Characters not allowed";
constexpr const char* kSpecialAreNotAllowedStop = "Special Characters are not allowed. ";
constexpr const char* kSpecialAreNotAllowed = "Special Characters are not allowed";
constexpr const char* kSpecialAreNotAllowedBlank = "Special Characters are not allowed ";
constexpr const char* kSpecialLowerCase = "Special characters are not allowed";
constexpr const char* kInvalidTan = "Invalid TAN Number";
constexpr const char* kPinLength = "PIN Code must be of 6 digits.";
constexpr const char* kReceiptLength = "Receipt No of earlier statement must be of 15 digits.";

void Critical(frmKep& form, const std::string& text) {
  form.desktop().MsgBox(text, forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
}

// ---- key filters

// The control keys a filter may let through. The editing commands (Ctrl+A,
// C, V, X, Z) always pass: they type no character, and what a paste brings is
// judged when the box is left.
enum ControlKey : unsigned { kBackspace = 1, kEnter = 2 };

unsigned ControlKeyOf(std::int16_t key) {
  switch (key) {
    case forms::keys::Backspace: return kBackspace;
    case forms::keys::Enter: return kEnter;
    default: return 0;
  }
}

// What a filter lets through (digits and the editing commands always) and
// what it says of the rest.
struct KeyRule {
  unsigned controlKeys;
  bool letters;
  const char* space;     // a space; nullptr: as any other key
  const char* brackets;  // codes 91 to 96 ([ \ ] ^ _ `); nullptr: as any other key
  const char* other;
};

constexpr KeyRule kNumericKeys{kBackspace, false, nullptr, nullptr, kEnterNumeric};
constexpr KeyRule kPaoRegistrationKeys{kEnter | kBackspace, false, nullptr, nullptr, kEnterNumeric};
constexpr KeyRule kCodeKeys{kBackspace, true, kSpaceNotAllowed, kSpecialAreNotAllowedStop, kSpecialNotAllowed};
constexpr KeyRule kDdoRegistrationKeys{kBackspace, true, kSpaceNotAllowed, nullptr, kSpecialAreNotAllowed};
constexpr KeyRule kTanRegistrationKeys{kBackspace | kEnter, true, nullptr, nullptr, kSpecialAreNotAllowedBlank};
constexpr KeyRule kUpperCaseKeys{kBackspace, true, nullptr, nullptr, kSpecialLowerCase};
// The receipt numbers that a correction leaves open, as the receipt-number
// dialog takes its number.
constexpr KeyRule kReceiptNumberKeys{kBackspace | kEnter, false, nullptr, nullptr, "Only Numeric values are allowed"};

// The message for a refused key; nullptr when the key passes.
const char* Refusal(const KeyRule& rule, std::int16_t key) {
  if (forms::keys::IsEditingCommand(key) || (ControlKeyOf(key) & rule.controlKeys)) return nullptr;
  const char32_t c = CharacterOf(key);
  if (IsDigit(c) || (rule.letters && IsLetter(c))) return nullptr;
  if (c == ' ' && rule.space) return rule.space;
  if (c >= 91 && c <= 96 && rule.brackets) return rule.brackets;
  return rule.other;
}

void Filter(frmKep& form, const KeyRule& rule, std::int16_t& key) {
  if (const char* message = Refusal(rule, key)) {
    Critical(form, message);
    key = 0;
  }
}

// The digits-only filter of the PIN, telephone, STD, mobile and earlier
// receipt boxes.
void NumericKey(frmKep& form, const TextBox& box, std::int16_t& key) {
  if (box.Locked()) return;
  try {
    Filter(form, kNumericKeys, key);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// TAN and PAN: digits and letters, a lower-case letter typed as upper case.
void UpperCaseKey(frmKep& form, std::int16_t& key) {
  try {
    Filter(form, kUpperCaseKeys, key);
    if (IsLowerCaseLetter(CharacterOf(key))) key = static_cast<std::int16_t>(key - ('a' - 'A'));
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// A caret or a control character in a name or an address (FreeText.h). Codes
// below 32 are keys that put no character into the box (Backspace,
// Ctrl-C...): they pass.
void FreeTextKey(frmKep& form, const TextBox& box, std::int16_t& key) {
  if (box.Locked() || (key >= 0 && key < 32)) return;
  if (const char* message = FreeTextFault(CharacterOf(key))) {
    Critical(form, message);
    key = 0;
  }
}

// ---- leaving checks

using CharacterFault = const char* (*)(char32_t);

const char* CodeFault(char32_t c) {
  if (IsDigit(c) || IsLetter(c)) return nullptr;
  return c == ' ' ? kSpaceNotAllowed : kSpecialNotAllowed;
}

const char* DigitOrLetterFault(char32_t c) { return IsDigit(c) || IsLetter(c) ? nullptr : kSpecialNotAllowed; }

// A letter gets the message a typed letter gets in these boxes.
const char* DigitFault(char32_t c) {
  if (IsDigit(c)) return nullptr;
  return IsLetter(c) ? kEnterNumeric : kSpecialNotAllowed;
}

// The text is refused: the message, the box emptied, the focus back in it.
void RefuseText(frmKep& form, TextBox& box, const std::string& message) {
  Critical(form, message);
  box.SetText("");
  box.SetFocus();
}

// The text stays but is not complete: the message, the focus back in the box.
void ReturnToBox(frmKep& form, TextBox& box, const std::string& message) {
  Critical(form, message);
  box.SetFocus();
}

// Examines the characters from left to right; the first fault refuses the
// text. True when every character passed.
bool CharactersPass(frmKep& form, TextBox& box, CharacterFault fault) {
  for (char32_t c : forms::Utf8Decode(box.Text())) {
    if (const char* message = fault(c)) {
      RefuseText(form, box, message);
      return false;
    }
  }
  return true;
}

void Blacken(Label* label) {
  if (label) label->SetForeColor(forms::colours::Black);
}

// A leaving check of the common shape: the label (if any) turns black; a
// locked or empty box is left alone; then the characters, then the length.
struct LeavingCheck {
  TextBox frmKep::*box;
  Label frmKep::*label;
  CharacterFault fault;
  std::size_t length = 0;  // required length in characters; 0: any
  const char* lengthMessage = nullptr;
};

void Leave(frmKep& form, const LeavingCheck& check) {
  TextBox& box = form.*check.box;
  Blacken(check.label ? &(form.*check.label) : nullptr);
  if (box.Locked() || box.Text().empty()) return;
  if (!CharactersPass(form, box, check.fault)) return;
  if (check.length > 0 && forms::Utf8Length(box.Text()) != check.length) ReturnToBox(form, box, check.lengthMessage);
}

// The PAN box refuses the three status words that stand in for a PAN in a
// deductee row: the deductor must have a PAN.
void LeavePan(frmKep& form) {
  TextBox& box = form.txtPAN;
  Blacken(&form.lblPan);
  if (box.Locked()) return;
  const std::string text = box.Text();
  for (const char* word : {"PANNOTAVBL", "PANAPPLIED", "PANINVALID"}) {
    if (text == word) {
      RefuseText(form, box, "PAN Cannot be " + text);
      return;
    }
  }
  if (text.empty()) return;
  CharactersPass(form, box, DigitOrLetterFault);
}

// A TAN has letters: a box full of digits is no TAN. Any letter lets the text
// pass whatever its length.
void LeaveTan(frmKep& form) {
  TextBox& box = form.txtTaxDedAccNo;
  Blacken(&form.lblTacDedAccNo);
  if (box.Locked() || box.Text().empty()) return;
  const auto maxDigits = static_cast<std::size_t>(box.MaxLength());
  std::size_t digits = 0;
  for (char32_t c : forms::Utf8Decode(box.Text())) {
    if (const char* message = DigitOrLetterFault(c)) {
      RefuseText(form, box, message);
      return;
    }
    if (IsDigit(c) && ++digits == maxDigits) {
      ReturnToBox(form, box, kInvalidTan);
      return;
    }
  }
}

// An open receipt-number box holds a receipt number that passes the
// receipt-number dialog's tests, or nothing: a refused number gives the
// dialog's message and is emptied, with the focus back in the box.
void LeaveReceiptNumber(frmKep& form, TextBox& box) {
  if (box.Locked() || box.Text().empty()) return;
  const ReceiptNumberTest test = funTestReceiptNumber(box.Text());
  if (test == ReceiptNumberTest::Passed) return;
  form.desktop().MsgBox(ReceiptNumberRefusal(test), forms::MsgButtons::OkOnly, forms::MsgIcon::Information, kTitle);
  box.SetText("");
  box.SetFocus();
}

const LeavingCheck kLeavingChecks[] = {
    // codes and registration numbers
    {&frmKep::txtDDOCode, nullptr, CodeFault},
    {&frmKep::txtDDOReg, nullptr, CodeFault},
    {&frmKep::txtPAOCode, nullptr, CodeFault},
    {&frmKep::txtTANReg, nullptr, DigitOrLetterFault},
    {&frmKep::txtPAOReg, nullptr, DigitFault},
    // PIN and earlier receipt number, with their lengths
    {&frmKep::txtPin, &frmKep::lblPin, DigitFault, 6, kPinLength},
    {&frmKep::txtPinRes, &frmKep::Label11, DigitFault, 6, kPinLength},
    {&frmKep::txtEarlierReceiptNo, nullptr, DigitFault, 15, kReceiptLength},
    // telephone, STD and mobile numbers
    {&frmKep::txtSTD, nullptr, DigitFault},
    {&frmKep::txtPhone, nullptr, DigitFault},
    {&frmKep::txtSTDAlternate, nullptr, DigitFault},
    {&frmKep::txtPhoneAlternate, nullptr, DigitFault},
    {&frmKep::txtSTDRes, nullptr, DigitFault},
    {&frmKep::txtPhoneRes, nullptr, DigitFault},
    {&frmKep::txtSTDResAlternate, nullptr, DigitFault},
    {&frmKep::txtPhoneResAlternate, nullptr, DigitFault},
    {&frmKep::txtMobile, nullptr, DigitFault},
    // free text: names, designation, address lines, e-mail, AIN, ministry
    {&frmKep::txtName, &frmKep::lblName, FreeTextFault},
    {&frmKep::txtBranch, nullptr, FreeTextFault},
    {&frmKep::txtFlat, &frmKep::Label21, FreeTextFault},
    {&frmKep::txtPremises, nullptr, FreeTextFault},
    {&frmKep::txtRoad, nullptr, FreeTextFault},
    {&frmKep::txtArea, nullptr, FreeTextFault},
    {&frmKep::txtTown, nullptr, FreeTextFault},
    {&frmKep::txtEmail, nullptr, FreeTextFault},
    {&frmKep::txtEmailAlternate, nullptr, FreeTextFault},
    {&frmKep::txtAIN, nullptr, FreeTextFault},
    {&frmKep::txtMinOther, nullptr, FreeTextFault},
    {&frmKep::txtNameRes, &frmKep::Label2, FreeTextFault},
    {&frmKep::txtDedTypeRes, &frmKep::Label3, FreeTextFault},
    {&frmKep::txtFlatRes, &frmKep::Label4, FreeTextFault},
    {&frmKep::txtPremisesRes, nullptr, FreeTextFault},
    {&frmKep::txtRoadRes, nullptr, FreeTextFault},
    {&frmKep::txtAreaRes, nullptr, FreeTextFault},
    {&frmKep::txtTownRes, nullptr, FreeTextFault},
    {&frmKep::txtEmailRes, nullptr, FreeTextFault},
    {&frmKep::txtEmailResAlternate, nullptr, FreeTextFault},
};

void AttachKeyFilters(frmKep& f) {
  for (TextBox* box : {&f.txtMobile, &f.txtPhone, &f.txtPhoneAlternate, &f.txtPhoneRes, &f.txtPhoneResAlternate,
                       &f.txtPin, &f.txtPinRes, &f.txtSTD, &f.txtSTDAlternate, &f.txtSTDRes, &f.txtSTDResAlternate,
                       &f.txtEarlierReceiptNo})
    box->KeyPress.Connect([&f, box](std::int16_t& key) { NumericKey(f, *box, key); });

  // The registration number goes with its code: both must be open.
  f.txtPAOReg.KeyPress.Connect([&f](std::int16_t& key) {
    if (f.txtPAOReg.Locked() || f.txtPAOCode.Locked()) return;
    Filter(f, kPaoRegistrationKeys, key);
  });
  for (TextBox* box : {&f.txtDDOCode, &f.txtPAOCode}) {
    box->KeyPress.Connect([&f, box](std::int16_t& key) {
      if (!box->Locked()) Filter(f, kCodeKeys, key);
    });
  }
  f.txtDDOReg.KeyPress.Connect([&f](std::int16_t& key) {
    if (!f.txtDDOReg.Locked()) Filter(f, kDdoRegistrationKeys, key);
  });
  for (TextBox* box : {&f.txtRcptNo, &f.txtPreRcptNo}) {
    box->KeyPress.Connect([&f, box](std::int16_t& key) {
      if (!box->Locked()) Filter(f, kReceiptNumberKeys, key);
    });
  }
  f.txtTANReg.KeyPress.Connect([&f](std::int16_t& key) {
    if (!f.txtTANReg.Locked()) Filter(f, kTanRegistrationKeys, key);
  });
  f.txtTaxDedAccNo.KeyPress.Connect([&f](std::int16_t& key) {
    if (!f.txtTaxDedAccNo.Locked()) UpperCaseKey(f, key);
  });
  // The PAN box filters its keys even while locked.
  f.txtPAN.KeyPress.Connect([&f](std::int16_t& key) { UpperCaseKey(f, key); });

  for (const LeavingCheck& check : kLeavingChecks) {
    if (check.fault != FreeTextFault) continue;
    TextBox* box = &(f.*check.box);
    box->KeyPress.Connect([&f, box](std::int16_t& key) { FreeTextKey(f, *box, key); });
  }
}

void AttachLeavingChecks(frmKep& f) {
  for (const LeavingCheck& check : kLeavingChecks)
    (f.*check.box).LostFocus.Connect([&f, &check] { Leave(f, check); });
  f.txtPAN.LostFocus.Connect([&f] { LeavePan(f); });
  f.txtTaxDedAccNo.LostFocus.Connect([&f] { LeaveTan(f); });
  for (TextBox* box : {&f.txtRcptNo, &f.txtPreRcptNo}) box->LostFocus.Connect([&f, box] { LeaveReceiptNumber(f, *box); });
}

}  // namespace

void AttachParticularsKeys(frmKep& form) {
  AttachKeyFilters(form);
  AttachLeavingChecks(form);
}

}  // namespace kep::entry

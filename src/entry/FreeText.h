#pragma once
// Free text (names, addresses, references, remarks) may hold neither a caret
// nor a control character: every file the program writes separates its
// fields with "^", and a caret or a line break inside a field would shift
// every later field of the record.

#include <string_view>

#include "forms/Text.h"

namespace kep::entry {

inline constexpr const char* kCaretNotAllowed = "The character ^ is not allowed";
inline constexpr const char* kControlNotAllowed = "Control characters are not allowed";

inline bool IsControlCharacter(char32_t c) { return c < 32 || (c >= 127 && c <= 159); }

// The message that refuses one character of free text, or nullptr.
inline const char* FreeTextFault(char32_t c) {
  if (c == '^') return kCaretNotAllowed;
  if (IsControlCharacter(c)) return kControlNotAllowed;
  return nullptr;
}

// The message that refuses a whole text (typed or pasted), or nullptr: the
// first refused character decides.
inline const char* FreeTextFaultIn(std::string_view text) {
  for (char32_t c : forms::Utf8Decode(text))
    if (const char* message = FreeTextFault(c)) return message;
  return nullptr;
}

inline constexpr const char* kSpaceNotAllowed = "Space not allowed";
inline constexpr const char* kSpecialNotAllowed = "Special Characters not allowed";

// A code (a PAN, a reference, a certificate number) holds letters and digits
// only: the message that refuses a text, or nullptr. A caret or a control
// character is refused as in free text.
inline const char* CodeFaultIn(std::string_view text) {
  if (const char* message = FreeTextFaultIn(text)) return message;
  for (char ch : text) {
    if (ch == ' ') return kSpaceNotAllowed;
    const bool letterOrDigit = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    if (!letterOrDigit) return kSpecialNotAllowed;
  }
  return nullptr;
}

// The text with its letters a-z in capitals.
inline void ToCapitals(std::string& text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
}

}  // namespace kep::entry

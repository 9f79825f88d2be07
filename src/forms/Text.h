#pragma once
// Text helpers. Text is kept as UTF-8 bytes; a "character" is one code point.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Decodes the code points of `s`; a malformed byte counts as one character of
// its own value, so that every byte is accounted for.
std::vector<char32_t> Utf8Decode(std::string_view s);
std::string Utf8FromCodePoint(char32_t cp);
std::size_t Utf8Length(std::string_view s);
// The first n characters of s.
std::string Utf8Left(std::string_view s, std::size_t n);
// s without its last character.
std::string Utf8DropLast(std::string_view s);

// Letter case folded for the 26 unaccented letters only.
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Blanks (character 32 only) removed from both ends, from the left, from the right.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Splits on one separator character; "a\tb\t" gives "a", "b", "".
std::vector<std::string> Split(std::string_view s, char separator);

}  // namespace forms

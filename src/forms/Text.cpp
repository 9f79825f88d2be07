/*
 * Decodes, measures, cuts and encodes UTF-8 text, and does ASCII-only case folding, blank trimming
 * and splitting. SequenceLength turns the bytes at one position into a code point.
 * ForEachCharacter walks a string with it and hands each character's offset, byte length and value
 * to a callback. Utf8Decode, Utf8Length, Utf8Left and Utf8DropLast all use that one walk, so they
 * agree on where each character starts and ends, malformed bytes included. The case, trim and
 * split helpers work byte by byte and never decode.
 */
#include "forms/Text.h"

#include <algorithm>

namespace forms {

namespace {

// Length of the UTF-8 sequence that starts at s[i], or 0 when it is malformed.
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  // The lead byte gives the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
  // 11110xxx four. A lone continuation byte (10xxxxxx) or 0xF8 and above returns 0. For example,
  // 0xC3 0xA9 gives len 2 and cp 0x03, and the loop then makes (0x03 << 6) | 0x29 = 0xE9.
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the string is malformed, so the loop below never reads past
  // s.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  return len;
}

template <typename F>
void ForEachCharacter(std::string_view s, F f) {
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    std::size_t len = SequenceLength(s, i, cp);
    // A malformed byte becomes one character of its own value, which keeps the walk moving forward
    // by at least one byte each time.
    if (len == 0) {
      cp = static_cast<unsigned char>(s[i]);
      len = 1;
    }
    // A callback that returns false ends the walk early; Utf8Left uses this to stop after n
    // characters.
    if (!f(i, len, cp)) return;
    i += len;
  }
}

}  // namespace

std::vector<char32_t> Utf8Decode(std::string_view s) {
  std::vector<char32_t> out;
  // A string never holds more code points than bytes, so this one reservation is enough.
  out.reserve(s.size());
  ForEachCharacter(s, [&](std::size_t, std::size_t, char32_t cp) {
    out.push_back(cp);
    return true;
  });
  return out;
}

// The byte count follows the range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
// otherwise four. For example, 0xE9 gives 0xC3 0xA9.
std::string Utf8FromCodePoint(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  ForEachCharacter(s, [&](std::size_t, std::size_t, char32_t) {
    ++n;
    return true;
  });
  return n;
}

std::string Utf8Left(std::string_view s, std::size_t n) {
  std::size_t end = 0, count = 0;
  ForEachCharacter(s, [&](std::size_t i, std::size_t len, char32_t) {
    // The walk stops on the character after the nth, so end is the byte just past the nth
    // character. With n = 0 the result is empty; with n past the length it is the whole of s.
    if (count == n) return false;
    ++count;
    end = i + len;
    return true;
  });
  return std::string(s.substr(0, end));
}

std::string Utf8DropLast(std::string_view s) {
  std::size_t lastStart = 0;
  ForEachCharacter(s, [&](std::size_t i, std::size_t, char32_t) {
    // After the walk, lastStart holds the offset of the final character, so an empty or
    // one-character string gives an empty result.
    lastStart = i;
    return true;
  });
  return std::string(s.substr(0, lastStart));
}

std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ToUpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded. Bytes of 0x80 and above are compared as they are, so UTF-8 letters
  // must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string LTrim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
  std::size_t from = 0, to = s.size();
  while (from < to && s[from] == ' ') ++from;
  while (to > from && s[to - 1] == ' ') --to;
  return std::string(s.substr(from, to - from));
}

std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> out;
  // n separators always give n + 1 pieces.
  out.reserve(static_cast<std::size_t>(std::count(s.begin(), s.end(), separator)) + 1);
  std::size_t start = 0;
  // The extra pass at i == s.size() flushes the last piece. An empty input therefore gives one
  // empty string, and a trailing separator gives a trailing empty string.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      out.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

}  // namespace forms

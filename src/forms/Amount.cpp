#include "forms/Amount.h"

#include <limits>

namespace forms {

std::optional<std::int64_t> ParsePaise(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (fraction.size() > 2) return std::nullopt;
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return std::nullopt;
    if (value > (kLimit - (ch - '0')) / 10) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const char ch = i < fraction.size() ? fraction[i] : '0';
    if (ch < '0' || ch > '9') return std::nullopt;
    if (value > (kLimit - (ch - '0')) / 10) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return negative ? -value : value;
}

std::string FormatPaise(std::int64_t paise) {
  // Worked on the magnitude as unsigned, so that the smallest value has one
  // too; the digits are written from the last one back, into one buffer.
  const bool negative = paise < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(paise) : static_cast<std::uint64_t>(paise);
  char text[24];  // a sign, at most 18 digits of rupees, the point and two of paise
  char* const end = text + sizeof text;
  char* p = end;
  *--p = static_cast<char>('0' + magnitude % 10);
  *--p = static_cast<char>('0' + magnitude / 10 % 10);
  *--p = '.';
  std::uint64_t rupees = magnitude / 100;
  do {
    *--p = static_cast<char>('0' + rupees % 10);
    rupees /= 10;
  } while (rupees != 0);
  if (negative) *--p = '-';
  return std::string(p, end);
}

}  // namespace forms

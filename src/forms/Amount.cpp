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
  // Worked on the magnitude as unsigned, so that the smallest value has one too.
  const bool negative = paise < 0 && paise != 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(paise) : static_cast<std::uint64_t>(paise);
  std::string out = std::to_string(magnitude / 100);
  const auto cents = static_cast<unsigned>(magnitude % 100);
  out += '.';
  out += static_cast<char>('0' + cents / 10);
  out += static_cast<char>('0' + cents % 10);
  return negative ? "-" + out : out;
}

}  // namespace forms

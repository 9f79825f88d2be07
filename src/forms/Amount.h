#pragma once
// Amounts of money as whole paise, read from and written as text exactly
// (no binary floating point on the way).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Reads "[-]digits[.d[d]]" (at least one digit on either side of the point:
// "12", "12.", "12.5", ".5", "-0.25") as paise. No blanks, no "+", no digit
// grouping, at most two decimals; none when the text is not such an amount
// or does not fit in 64 bits.
std::optional<std::int64_t> ParsePaise(std::string_view text);

// Paise as the grid shows an amount with two decimals: "0.00", "12.50",
// "-3.05".
std::string FormatPaise(std::int64_t paise);

}  // namespace forms

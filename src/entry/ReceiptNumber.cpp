/*
 * Tests that a receipt number is fifteen digits whose last digit is the remainder by 7 of the
 * first fourteen, and words the message for a refusal.
 */
#include "entry/ReceiptNumber.h"

#include <cstdint>

namespace kep {

namespace {

constexpr std::size_t kDigits = 15;

}  // namespace

ReceiptNumberTest funTestReceiptNumber(const std::string& text) {
  // Fifteen zeros would pass the check digit, since 0 divided by 7 leaves 0, so they are refused
  // before it.
  if (text == std::string(kDigits, '0')) return ReceiptNumberTest::FifteenZeros;
  if (text.size() != kDigits) return ReceiptNumberTest::Length;
  if (text.find_first_not_of("0123456789") != std::string::npos) return ReceiptNumberTest::CheckDigit;
  // Fourteen digits need more than 32 bits.
  std::int64_t value = 0;
  for (std::size_t i = 0; i < kDigits - 1; ++i) value = value * 10 + (text[i] - '0');
  // For example, 12345678901234 divided by 7 leaves 0, so 123456789012340 passes; a last digit of
  // 7, 8 or 9 never passes.
  return value % 7 == text.back() - '0' ? ReceiptNumberTest::Passed : ReceiptNumberTest::CheckDigit;
}

const char* ReceiptNumberRefusal(ReceiptNumberTest test) {
  return test == ReceiptNumberTest::Length ? "RRNo should be of length 15" : "Invalid Receipt Number";
}

}  // namespace kep

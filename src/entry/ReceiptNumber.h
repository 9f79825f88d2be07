#pragma once
// The test of a 15-digit receipt (token) number, shared by the receipt-number
// dialog of an imported statement and the receipt-number boxes of the Form
// tab that a correction leaves open.

#include <string>

namespace kep {

// The three tests of a receipt number, in the order they are made.
enum class ReceiptNumberTest { Passed, FifteenZeros, Length, CheckDigit };

// Fifteen zeros are refused first, then any length but 15, then a last digit
// that is not the remainder of the first fourteen digits (as one number)
// divided by 7.
ReceiptNumberTest funTestReceiptNumber(const std::string& text);

// The message a refused number gives: "RRNo should be of length 15" for a
// wrong length, "Invalid Receipt Number" otherwise.
const char* ReceiptNumberRefusal(ReceiptNumberTest test);

}  // namespace kep

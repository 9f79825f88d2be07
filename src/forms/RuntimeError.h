#pragma once
// The one exception of the program: an unexpected error with a number and a
// description, caught where a procedure keeps its error trap, which shows it
// in that procedure's own words.

#include <stdexcept>
#include <string>

namespace forms {

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(long number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  long Number() const { return number_; }
  std::string Description() const { return what(); }

 private:
  long number_;
};

// Error numbers the controls raise, as the desktop runtime numbered them.
namespace errors {
inline constexpr long Overflow = 6;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long InvalidPropertyValue = 380;
inline constexpr long InvalidPropertyArrayIndex = 381;
inline constexpr long TextIsReadOnly = 383;
}  // namespace errors

}  // namespace forms

#pragma once
// What a grid column's cells take when the user types into them.
//
// A kind is set once per column (the grid stays compact however many rows it
// has) and checks only the user's typing: text set from code, by an import or
// a load, is stored as given, as a grid control stores it.
//
//   Text    any text, at most maxLength characters (0: no limit); stored as typed
//   Digits  the characters 0-9 only, at most maxLength of them; stored as typed
//           (leading zeros are kept: a bank code "0510308" is seven digits)
//   Number  a whole number from min to max, an optional "-" and digits; stored
//           without leading zeros ("007" is stored "7")
//   Amount  an amount from min to max paise with at most two decimals (see
//           ParsePaise); stored as the grid shows it, with two decimals
//           ("12" is stored "12.00", "-.5" is stored "-0.50")
//   Date    a calendar date typed dd/mm/yyyy, from min to max (both given as
//           yyyymmdd); stored as typed
//   Rate    a rate from min to max ten-thousandths with at most four decimals;
//           stored with four decimals ("12.5" is stored "12.5000")
//
// An empty text fits every kind: it clears the cell.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

struct CellKind {
  enum class Type : std::uint8_t { Any, Text, Digits, Number, Amount, Date, Rate };

  Type type = Type::Any;
  int maxLength = 0;       // Text: characters (0: no limit); Digits: digits
  std::int64_t min = 0;    // Number: value; Amount: paise; Date: yyyymmdd; Rate: ten-thousandths
  std::int64_t max = 0;

  static CellKind Text(int maxLength = 0) { return {Type::Text, maxLength, 0, 0}; }
  static CellKind Digits(int maxCount) { return {Type::Digits, maxCount, 0, 0}; }
  static CellKind Number(std::int64_t min, std::int64_t max) { return {Type::Number, 0, min, max}; }
  static CellKind Amount(std::int64_t minPaise, std::int64_t maxPaise) { return {Type::Amount, 0, minPaise, maxPaise}; }
  static CellKind Date(std::int64_t minYmd, std::int64_t maxYmd) { return {Type::Date, 0, minYmd, maxYmd}; }
  static CellKind Rate(std::int64_t minTenThousandths, std::int64_t maxTenThousandths) {
    return {Type::Rate, 0, minTenThousandths, maxTenThousandths};
  }

  bool operator==(const CellKind&) const = default;
};

// The text a cell of this kind stores for what the user typed, or none when
// the kind refuses it.
std::optional<std::string> StoredForTyping(const CellKind& kind, std::string_view typed);

// What a cell of this kind takes, in words for the user whose entry it
// refused: "Amount should be from 0.00 to 99.99, with at most two decimals".
// "" for a kind that takes any text.
std::string KindRule(const CellKind& kind);

// What the user is told of a typed text that a date cell of this kind
// refuses because its day does not exist: text of the form dd/mm/yyyy, with a
// month from 01 to 12 and within the kind's range, whose month has no such
// day: "31/02/2014 is not a date: February 2014 has no day 31.". "" for any
// other text (a text not of that form, or out of the range, is told the
// kind's rule).
std::string MissingDay(const CellKind& kind, std::string_view typed);

// "dd/mm/yyyy" of a real calendar date as yyyymmdd; none for anything else.
std::optional<std::int64_t> ParseDate(std::string_view text);

// Whether a date cell holds no date: it is empty, or it holds the two
// slashes that statements saved by older versions kept for an empty date.
inline bool EmptyDate(std::string_view text) { return text.empty() || text == "//"; }

}  // namespace forms

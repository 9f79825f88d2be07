#pragma once
// The ministry list of a government deductor (cboMinistryName): 57 ministries,
// departments and administrations and, last, "Others". Each entry carries its
// ministry code as item data; files carry the code. Texts keep their trailing
// blanks; only codes ever reach a file.

#include <span>
#include <string>
#include <string_view>

namespace forms {
class ComboBox;
}

namespace kep {

namespace model {

struct MinistryEntry {
  std::string_view name;
  long code;  // 1..57, 99 for "Others"
};

// The "Others" entry, which opens the free-text ministry box: its code, as
// files carry it, and its position in the list, the last.
inline constexpr long kMinistryOthersCode = 99;
inline constexpr int kMinistryOthersIndex = 58;

// The 58 entries in list order (positions 1 to 58; "Select" is position 0).
std::span<const MinistryEntry> MinistryTable();

// Empties `list`, adds "Select" (item data 0) and chooses it (raising its
// Click), then adds the 58 entries with their codes. Errors reach the caller.
void FillMinistryList(forms::ComboBox& list);

}  // namespace model

namespace basGlobalFunctions {

// The list position (1..58) of the entry whose code, as decimal text without
// leading zeros, equals `code`; 0 ("Select") for any other text ("07" included).
int funGetMinistryListIndex(std::string_view code);

}  // namespace basGlobalFunctions

}  // namespace kep

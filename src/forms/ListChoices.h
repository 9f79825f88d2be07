#pragma once
// A drop-down list's entries as a reader of outside files sees them before it
// writes anything: what choosing a text would take, checked without touching
// the list itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class ComboBox;

struct ListChoices {
  std::string name;
  bool anyText = false;  // an editable list takes any text
  std::vector<std::string> items;

  static ListChoices Of(const ComboBox& list);

  // The entry a choice of `text` would take (letter case aside); the text
  // itself in an editable list; none when the list has no such entry.
  std::optional<std::string> Take(std::string_view text) const;
  // Whether choosing `text` by its text would take.
  bool Offers(std::string_view text) const;
  // The position of the entry reading exactly `text`; -1 if none.
  int FindExact(std::string_view text) const;
};

}  // namespace forms

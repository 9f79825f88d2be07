/*
 * Copies a combo box's name, style and entries into a plain snapshot, then answers choice
 * questions from it. Take and Offers match letter case aside and accept any text for an editable
 * list, while FindExact compares exactly.
 */
#include "forms/ListChoices.h"

#include "forms/Controls.h"
#include "forms/Text.h"

namespace forms {

ListChoices ListChoices::Of(const ComboBox& list) {
  ListChoices out;
  out.name = list.Name();
  out.anyText = list.ListStyle() == ComboBox::Style::DropDownCombo;
  out.items.reserve(static_cast<std::size_t>(list.ListCount()));
  for (int i = 0; i < list.ListCount(); ++i) out.items.push_back(list.List(i));
  return out;
}

std::optional<std::string> ListChoices::Take(std::string_view text) const {
  if (anyText) return std::string(text);
  for (const std::string& item : items)
    if (EqualsIgnoreCase(item, text)) return item;
  return std::nullopt;
}

bool ListChoices::Offers(std::string_view text) const {
  if (anyText) return true;
  for (const std::string& item : items)
    if (EqualsIgnoreCase(item, text)) return true;
  return false;
}

// Unlike Take, ignores anyText and letter case: "apple" against the one entry "Apple" gives -1.
int ListChoices::FindExact(std::string_view text) const {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace forms

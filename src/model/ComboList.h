#pragma once
// A grid combo column's item list as the grid takes it: the items joined by
// Tab (an empty first item makes the text begin with a Tab).

#include <initializer_list>
#include <string>
#include <string_view>

namespace kep::model {

inline std::string ComboList(std::initializer_list<std::string_view> items) {
  std::string text;
  bool first = true;
  for (std::string_view item : items) {
    if (!first) text += '\t';
    text += item;
    first = false;
  }
  return text;
}

}  // namespace kep::model

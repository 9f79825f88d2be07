/*
 * Keeps the sixteen deductor categories with their letters, fills cboDedType with all of them or a
 * government or non-government slice, and maps between letters, descriptions and list positions.
 * List entries carry each letter's character code as item data, which funGetDeductorTypeIndex
 * matches against whatever list is loaded.
 */
#include "model/DeductorCategories.h"

#include <array>
#include <exception>

#include "window/frmKep.h"
#include "forms/Controls.h"

namespace kep {

namespace {

using model::DeductorCategory;

constexpr std::array<DeductorCategory, 16> kCategories{{
    {"Central Government", 'A'},
    {"State Government", 'S'},
    {"Statutory body (Central Govt.)", 'D'},
    {"Statutory body (State Govt.)", 'E'},
    {"Autonomous body (Central Govt.)", 'G'},
    {"Autonomous body (State Govt.)", 'H'},
    {"Local Authority (Central Govt.)", 'L'},
    {"Local Authority (State Govt.)", 'N'},
    {"Company", 'K'},
    {"Branch / Division of Company", 'M'},
    {"Association of Person (AOP)", 'P'},
    {"Association of Person (Trust)", 'T'},
    {"Artificial Juridical Person", 'J'},
    {"Body of Individuals", 'B'},
    {"Individual/HUF", 'Q'},
    {"Firm", 'F'},
}};

// The two governments stand first in the table; the class lists split there.
constexpr std::size_t kGovernmentCount = 2;

// Converting through unsigned char makes the item data the letter's non-negative character code:
// 'A' gives 65.
long ItemDataOf(char letter) { return static_cast<unsigned char>(letter); }

}  // namespace

namespace model {

std::span<const DeductorCategory> DeductorCategoryTable() { return kCategories; }

DeductorListVariant DeductorListVariantFor(std::string_view lastDedType) {
  if (lastDedType == "C") return DeductorListVariant::ClassC;
  if (lastDedType == "O") return DeductorListVariant::ClassO;
  return DeductorListVariant::Full;
}

void FillDeductorCategoryList(forms::ComboBox& list, DeductorListVariant variant) {
  std::span<const DeductorCategory> entries = kCategories;
  // ClassC keeps Central and State Government only, and ClassO keeps the other fourteen; Full
  // keeps all sixteen.
  if (variant == DeductorListVariant::ClassC) entries = entries.first(kGovernmentCount);
  if (variant == DeductorListVariant::ClassO) entries = entries.subspan(kGovernmentCount);

  list.Clear();
  list.AddItem("Select", 0);
  // "Select" is chosen before any category is added, so while its Click runs the list holds only
  // that entry.
  list.SetListIndex(0);
  for (const DeductorCategory& c : entries) list.AddItem(std::string(c.description), ItemDataOf(c.letter));
}

std::string DeductorCategoryLetter(std::string_view description) {
  for (const DeductorCategory& c : kCategories)
    if (c.description == description) return std::string(1, c.letter);
  return {};
}

}  // namespace model

namespace basForm26Q {

std::string funGetDeductorCategoryName(const std::string& code) {
  // Only a one-character code can match, so "" and "AB" give "".
  if (code.size() != 1) return {};
  for (const DeductorCategory& c : kCategories)
    if (c.letter == code[0]) return std::string(c.description);
  return {};
}

int funGetDeductorTypeIndex(frmKep& form, const std::string& code) {
  if (code.empty()) return 0;
  // The index depends on the loaded variant: "K" (75) is index 9 in the full list but 7 in the
  // ClassO list, and "A" gives -1 in the ClassO list.
  const long wanted = ItemDataOf(code[0]);
  try {
    const forms::ComboBox& list = form.cboDedType;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.ItemData(i) == wanted) return i;
  } catch (const std::exception&) {
    // Whatever goes wrong while the list is read counts as "not found".
  }
  return -1;
}

}  // namespace basForm26Q

}  // namespace kep

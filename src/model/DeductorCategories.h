#pragma once
// Deductor categories (cboDedType). Files carry a category as one letter; each
// list entry carries the character code of its letter as item data, so an
// entry can be found from a letter whatever variant of the list is loaded.
// Older statements may carry "C" (Central or State Government) or "O" (any
// other), which name a class, not a category.

#include <span>
#include <string>
#include <string_view>

namespace forms {
class ComboBox;
}

namespace kep {

class frmKep;

namespace model {

struct DeductorCategory {
  std::string_view description;
  char letter;
};

// The sixteen categories in the order of the full list.
std::span<const DeductorCategory> DeductorCategoryTable();

// The three variants of cboDedType: all sixteen (17 entries with "Select"),
// the fourteen other than the two governments (15), or only those two (3).
enum class DeductorListVariant { Full, ClassO, ClassC };

// The variant for the class letter of a consolidated statement: "C" and "O"
// exactly (letter case counts); anything else, "" included, gives the full list.
DeductorListVariant DeductorListVariantFor(std::string_view lastDedType);

// Empties `list`, adds "Select" (item data 0) and chooses it (raising its
// Click), then adds the variant's categories with their letters' character
// codes as item data. Errors reach the caller, with the list as far as filled.
void FillDeductorCategoryList(forms::ComboBox& list, DeductorListVariant variant);

// The letter of the category whose description equals `description` exactly;
// "" when none does.
std::string DeductorCategoryLetter(std::string_view description);

}  // namespace model

namespace basForm26Q {

// The description of the category whose letter equals the whole of `code`
// (letter case counts); "" for anything else, "C" and "O" included.
std::string funGetDeductorCategoryName(const std::string& code);

// 0 for ""; otherwise the position in cboDedType, as loaded now, of the first
// entry whose item data is the character code of `code`'s first character;
// -1 when none has it.
int funGetDeductorTypeIndex(frmKep& form, const std::string& code);

}  // namespace basForm26Q

}  // namespace kep

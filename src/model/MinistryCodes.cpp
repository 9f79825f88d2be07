/*
 * Holds the ministry list as a fixed table of 58 name and code pairs in list order and serves it
 * three ways: as a span, as items loaded into a combo box after "Select", and as a lookup from
 * code text to list position. Both the combo box and the lookup use the same layout. "Select"
 * takes position 0, so table entry i always sits at list position i + 1. A position returned by
 * funGetMinistryListIndex is therefore an index into a list filled by FillMinistryList.
 */
#include "model/MinistryCodes.h"

#include <array>
#include <string>

#include "forms/Controls.h"

namespace kep {

namespace {

using model::MinistryEntry;

// List order, which follows neither the texts nor the codes.
constexpr std::array<MinistryEntry, 58> kMinistries{{
    {"Agriculture", 1},
    {"Andaman and Nicobar Islands Administration   ", 49},
    {"Atomic Energy", 2},
    {"Central Board of Direct Taxes", 12},
    {"Central Board of Excise and Customs", 13},
    {"Central Pension Accounting Office", 15},
    {"Chandigarh Administration", 50},
    {"Chemicals and Petrochemicals", 4},
    {"Civil Aviation and Tourism", 5},
    {"Coal", 6},
    {"Consumer Affairs, Food and Public Distribution", 7},
    {"Contoller of Aid Accounts and Audit", 14},
    {"Commerce and Textiles", 8},
    {"Dadra and Nagar Haveli", 51},
    {"Department of Posts", 47},
    {"Department of Telecommunications", 48},
    {"D/o Commerce (Supply Division)", 37},
    {"Environment and Forests and Ministry of Earth Science", 9},
    {"Election Commission", 44},
    {"External Affairs and Overseas Indian Affairs", 10},
    {"Finance", 11},
    {"Fertilizers", 3},
    {"Food Processing Industries", 16},
    {"Goa, Daman and Diu", 52},
    {"Government Of NCT of Delhi ", 57},
    {"Health and Family Welfare", 17},
    {"Home Affairs and Development of North Eastern Region", 18},
    {"Human Resource Development", 19},
    {"Industry", 20},
    {"Information and Broadcasting", 21},
    {"Labour", 23},
    {"Lakshwadeep", 53},
    {"Law and Justice and Company Affairs", 24},
    {"Lok Sabha Secretariat", 42},
    {"Mines", 34},
    {"Ministry of Defence (Controller General of Defence Accounts)", 45},
    {"Ministry of Non-conventional energy sources ", 56},
    {"Ministry of Railways", 46},
    {"New and Renewable Energy", 29},
    {"Pay and Accounts Officers (Audit)", 55},
    {"Personnel, Public Grievances and Pensions", 25},
    {"Petroleum and Natural Gas", 26},
    {"Plannning, Statistics and Programme Implementation", 27},
    {"Pondicherry Administration", 54},
    {"Power", 28},
    {"President's Secretariat", 41},
    {"Rajya Sabha secretariat", 43},
    {"Rural Development and Panchayati Raj", 30},
    {"Science And Technology", 31},
    {"Shipping and Road Transport and Highways", 38},
    {"Space", 32},
    {"Steel", 33},
    {"Social Justice and Empowerment", 35},
    {"Telecommunication and Information Technology", 22},
    {"Tribal Affairs", 36},
    {"Urban Development, Urban Employment and Poverty Alleviation", 39},
    {"Water Resources", 40},
    {"Others", 99},
}};

// The code as the callers pass it: decimal digits, no leading zeros.
bool CodeTextEquals(std::string_view text, long code) {
  // std::to_string writes a long in decimal with no leading zeros, and with a minus sign if it is
  // negative. So "7" matches code 7, but "07" and " 7" do not.
  std::string digits = std::to_string(code);
  return text == digits;
}

}  // namespace

namespace model {

// A view over the constexpr array, which lives for the whole program.
std::span<const MinistryEntry> MinistryTable() { return kMinistries; }

void FillMinistryList(forms::ComboBox& list) {
  // Emptied first, so a second fill does not append a second copy of the entries.
  list.Clear();
  // Item data 0 belongs to no entry, since every code in the table is 1 or more.
  list.AddItem("Select", 0);
  // Chosen before any entry exists, so a Click handler raised here sees a list holding only
  // "Select".
  list.SetListIndex(0);
  // Names go in as they stand, trailing blanks included, and in table order.
  for (const MinistryEntry& m : kMinistries) list.AddItem(std::string(m.name), m.code);
}

}  // namespace model

namespace basGlobalFunctions {

// Linear scan in list order, where the first matching code wins. For example, "49" matches the
// second entry and gives 2, and "99" matches the last and gives 58, equal to kMinistryOthersIndex.
int funGetMinistryListIndex(std::string_view code) {
  for (std::size_t i = 0; i < kMinistries.size(); ++i)
    if (CodeTextEquals(code, kMinistries[i].code)) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace basGlobalFunctions

}  // namespace kep

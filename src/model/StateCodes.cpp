/*
 * Keeps three constant state tables, fills combo boxes from them and looks up codes and names. The
 * code table pairs each two-digit code with a name. The address list is alphabetical, and the
 * government list runs in code order, so after the leading "Select" a government entry's list
 * index equals its code. Each fill adds "Select" and chooses it before adding any name. The two
 * basGlobalFunctions loaders catch a std::exception and show it through ShowTrap instead of
 * passing it on.
 */
#include "model/StateCodes.h"

#include <array>
#include <exception>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "forms/Controls.h"
#include "forms/Text.h"

namespace kep {

namespace {

using model::StateRow;

// Codes 00 to 35 in ascending order, then 99; both lookups scan from the top and return the first
// match.
constexpr std::array<StateRow, 37> kStates{{
    {"00", "Central Government"},
    {"01", "Andaman and Nicobar Islands"},
    {"02", "Andhra Pradesh"},
    {"03", "Arunachal Pradesh"},
    {"04", "Assam"},
    {"05", "Bihar"},
    {"06", "Chandigarh"},
    {"07", "Dadra & Nagar Haveli"},
    {"08", "Daman & Diu"},
    {"09", "Delhi"},
    {"10", "Goa"},
    {"11", "Gujarat"},
    {"12", "Haryana"},
    {"13", "Himachal Pradesh"},
    {"14", "Jammu & Kashmir"},
    {"15", "Karnataka"},
    {"16", "Kerala"},
    {"17", "Lakshwadeep"},
    {"18", "Madhya Pradesh"},
    {"19", "Maharashtra"},
    {"20", "Manipur"},
    {"21", "Meghalaya"},
    {"22", "Mizoram"},
    {"23", "Nagaland"},
    {"24", "Orissa"},
    {"25", "Pondicherry"},
    {"26", "Punjab"},
    {"27", "Rajasthan"},
    {"28", "Sikkim"},
    {"29", "Tamil Nadu"},
    {"30", "Tripura"},
    {"31", "Uttar Pradesh"},
    {"32", "West Bengal"},
    {"33", "chhattishgarh"},
    {"34", "Uttaranchal"},
    {"35", "Jharkhand"},
    {"99", "others"},
}};

// cboState and cboStateRes, alphabetical.
constexpr std::array<std::string_view, 35> kAddressStates{
    "Andaman And Nicobar Islands", "Andhra Pradesh", "Arunachal Pradesh", "Assam", "Bihar", "Chandigarh",
    "Chhattishgarh", "Dadra & Nagar Haveli", "Daman & Diu", "Delhi", "Goa", "Gujarat", "Haryana",
    "Himachal Pradesh", "Jammu & Kashmir", "Jharkhand", "Karnataka", "Kerala", "Lakshwadeep", "Madhya Pradesh",
    "Maharashtra", "Manipur", "Meghalaya", "Mizoram", "Nagaland", "Orissa", "Pondicherry", "Punjab",
    "Rajasthan", "Sikkim", "Tamil Nadu", "Tripura", "Uttar Pradesh", "Uttaranchal", "West Bengal"};

// cboStateName, in code order "01".."35".
constexpr std::array<std::string_view, 35> kGovernmentStates{
    "Andaman And Nicobar Islands", "Andhra Pradesh", "Arunachal Pradesh", "Assam", "Bihar", "Chandigarh",
    "Dadra & Nagar Haveli", "Daman & Diu", "Delhi", "Goa", "Gujarat", "Haryana", "Himachal Pradesh",
    "Jammu & Kashmir", "Karnataka", "Kerala", "Lakshwadeep", "Madhya Pradesh", "Maharashtra", "Manipur",
    "Meghalaya", "Mizoram", "Nagaland", "Orissa", "Pondicherry", "Punjab", "Rajasthan", "Sikkim", "Tamil Nadu",
    "Tripura", "Uttar Pradesh", "West Bengal", "Chhatishgarh", "Uttaranchal", "Jharkhand"};

// Index 0 is chosen while "Select" is the only item, and it stays chosen because the names are
// appended after it.
void AddSelectAndChoose(forms::ComboBox& list) {
  list.AddItem("Select");
  list.SetListIndex(0);
}

template <std::size_t N>
void AddAll(forms::ComboBox& list, const std::array<std::string_view, N>& names) {
  for (std::string_view n : names) list.AddItem(std::string(n));
}

}  // namespace

namespace model {

// Each span views a static array, so it stays valid for the whole run of the program.
std::span<const StateRow> StateTable() { return kStates; }
std::span<const std::string_view> AddressStateNames() { return kAddressStates; }
std::span<const std::string_view> GovernmentStateNames() { return kGovernmentStates; }

void FillStateNameList(forms::ComboBox& list) {
  // Emptied first, so a repeated call does not add the names twice.
  list.Clear();
  AddSelectAndChoose(list);
  AddAll(list, kGovernmentStates);
}

}  // namespace model

namespace basGlobalFunctions {

void prcLoadStateList(frmKep& form) {
  try {
    // Nothing is cleared here, so the items are appended to whatever cboState already holds.
    AddSelectAndChoose(form.cboState);
    AddAll(form.cboState, kAddressStates);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void prcLoadStateListRes(frmKep& form) {
  try {
    form.cboStateRes.Clear();
    AddSelectAndChoose(form.cboStateRes);
    AddAll(form.cboStateRes, kAddressStates);
    // The table spells this "others", but funGetStateCode ignores letter case, so this item still
    // maps to "99".
    form.cboStateRes.AddItem("Others");
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// For example, "09" gives "Delhi" and "9" gives "".
std::string funGetStateName(std::string_view code) {
  for (const StateRow& row : kStates)
    if (row.code == code) return std::string(row.name);
  return {};
}

// For example, "andhra pradesh" gives "02".
std::string funGetStateCode(std::string_view name) {
  for (const StateRow& row : kStates)
    if (forms::EqualsIgnoreCase(row.name, name)) return std::string(row.code);
  return {};
}

}  // namespace basGlobalFunctions

}  // namespace kep

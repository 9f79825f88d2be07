#pragma once
// States: the two-digit state code table, the three state lists of the
// particulars tab and the lookups between code and name. The lists spell a few
// names differently from the table (letter case, and "Chhatishgarh" in the
// government list); writers look codes up from the address lists' texts, while
// the government state travels as its position in cboStateName.

#include <span>
#include <string>
#include <string_view>

namespace forms {
class ComboBox;
}

namespace kep {

class frmKep;

namespace model {

struct StateRow {
  std::string_view code;  // "00".."35", "99"
  std::string_view name;  // as funGetStateName gives it
};

// The 37 rows of the code table in table order.
std::span<const StateRow> StateTable();
// The 35 names of cboState in list order (after "Select"); cboStateRes adds "Others".
std::span<const std::string_view> AddressStateNames();
// The 35 names of cboStateName in code order (after "Select"): entry N is code N.
std::span<const std::string_view> GovernmentStateNames();

// Empties `list`, adds "Select" and chooses it (raising its Click), then adds
// the government state names. Errors reach the caller's trap.
void FillStateNameList(forms::ComboBox& list);

}  // namespace model

namespace basGlobalFunctions {

// Fills the deductor's address-state list cboState ("Select" chosen); runs once
// on the empty list at start-up, so it does not empty it first.
void prcLoadStateList(frmKep& form);
// Empties and fills the responsible person's list cboStateRes ("Select" chosen),
// ending with "Others".
void prcLoadStateListRes(frmKep& form);

// The table name of the row whose code equals `code` exactly ("7" and " 07"
// match nothing); "" when none does.
std::string funGetStateName(std::string_view code);
// The code of the row whose name equals `name` regardless of letter case (no
// trimming); "" when none does.
std::string funGetStateCode(std::string_view name);

}  // namespace basGlobalFunctions

}  // namespace kep

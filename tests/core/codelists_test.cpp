// Reference code tables: countries, natures of remittance, states, ministries
// and deductor categories, their lookups and the lists built from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "forms/RuntimeError.h"
#include "forms/Text.h"
#include "model/CountryCodes.h"
#include "model/DeductorCategories.h"
#include "model/MinistryCodes.h"
#include "model/StateCodes.h"

namespace kep {
namespace {

using namespace basGlobalFunctions;
using model::DeductorListVariant;

// U+2019 RIGHT SINGLE QUOTATION MARK as UTF-8 bytes.
const std::string kRsquo = "\xE2\x80\x99";
// Codes 34 and 35 share this name and differ only in the ending: a blank for 34 and kRsquo for 35;
// a plain ASCII apostrophe matches neither.
const std::string kBundled = "PAYMENTS FOR SOFTWARE BUNDLED WITH HARDWARE";  // 43 characters

// One lookup call with its argument and expected result; `what` names the function in failure
// traces.
struct LookupCase {
  const char* what;
  std::function<std::string(const std::string&)> lookup;
  std::string argument;
  std::string expected;
};

// Each case runs under a trace naming the function and argument, and EXPECT lets every later case
// run after a failure.
void CheckLookups(const std::vector<LookupCase>& cases) {
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + "(\"" + c.argument + "\")");
    EXPECT_EQ(c.lookup(c.argument), c.expected);
  }
}

// Lambdas wrap the lookups so they fit the std::function fields of LookupCase and ListCase.
const auto kCountryCode = [](const std::string& s) { return funGetCountryCode(s); };
const auto kCountryName = [](const std::string& s) { return funGetCountryName(s); };
const auto kRemitCode = [](const std::string& s) { return funGetRemittanceCode(s); };
const auto kRemitName = [](const std::string& s) { return funGetRemittanceName(s); };

// The items of a grid combo list; checks the text ends with a Tab.
std::vector<std::string> ListItems(const std::string& text) {
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\t');
  // Splitting "Select\tA\t" gives "Select", "A" and a final empty part, hence the pop_back.
  std::vector<std::string> items = forms::Split(text, '\t');
  items.pop_back();  // the empty text after the final Tab
  return items;
}

// Reads a combo box's entries in index order, from 0 to ListCount()-1.
std::vector<std::string> ComboItems(const forms::ComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

// ---------------------------------------------------------------- countries and remittances

TEST(CountryAndRemittanceLookups, EdgeCases) {
  // Lookups match exact text: case and surrounding blanks count. Country codes are two-digit
  // padded, so "1", "001" and "01 " fail while "01" works; remittance codes are not padded, so "1"
  // works and "01" fails. Country code 99 is unused and 287 lies past the last. Both name lookups
  // turn "" into "Select", and "Select" yields "" in every direction. Remittance names keep the
  // table's trailing blank: "DIRECTORS FEES " gives 15, without the blank nothing.
  CheckLookups({
      {"funGetCountryCode", kCountryCode, "INDIA", "113"},
      {"funGetCountryCode", kCountryCode, "india", ""},
      {"funGetCountryCode", kCountryCode, "INDIA ", ""},
      {"funGetCountryCode", kCountryCode, " INDIA", ""},
      {"funGetCountryCode", kCountryCode, "GUADELOUPE", "98"},
      {"funGetCountryCode", kCountryCode, "GUAM", "100"},
      {"funGetCountryCode", kCountryCode, "CORAL SEA ISLANDS", "59"},
      {"funGetCountryCode", kCountryCode, "CORAL SEA ISLANDS TERRITORY", "60"},
      {"funGetCountryCode", kCountryCode, "CONGO", "283"},
      {"funGetCountryCode", kCountryCode, "COMMONWEALTH OF PUERTO RICO", "53"},
      {"funGetCountryCode", kCountryCode, "ZIMBABWE", "281"},
      {"funGetCountryCode", kCountryCode, "Select", ""},
      {"funGetCountryCode", kCountryCode, "", ""},
      {"funGetCountryName", kCountryName, "99", ""},
      {"funGetCountryName", kCountryName, "01", "AFGHANISTAN"},
      {"funGetCountryName", kCountryName, "1", ""},
      {"funGetCountryName", kCountryName, "001", ""},
      {"funGetCountryName", kCountryName, "01 ", ""},
      {"funGetCountryName", kCountryName, "286", "BRITISH VIRGIN ISLANDS"},
      {"funGetCountryName", kCountryName, "287", ""},
      {"funGetCountryName", kCountryName, "", "Select"},
      {"funGetCountryName", kCountryName, "Select", ""},
      {"funGetRemittanceCode", kRemitCode, "DIRECTORS FEES ", "15"},
      {"funGetRemittanceCode", kRemitCode, "DIRECTORS FEES", ""},
      {"funGetRemittanceCode", kRemitCode, "directors fees ", ""},
      {"funGetRemittanceCode", kRemitCode, kBundled + " ", "34"},
      {"funGetRemittanceCode", kRemitCode, kBundled + kRsquo, "35"},
      {"funGetRemittanceCode", kRemitCode, kBundled + "'", ""},
      {"funGetRemittanceCode", kRemitCode, kBundled, ""},
      {"funGetRemittanceCode", kRemitCode, "Select", ""},
      {"funGetRemittanceCode", kRemitCode, "", ""},
      {"funGetRemittanceName", kRemitName, "99", "OTHER INCOME / OTHER (NOT IN THE NATURE OF INCOME)"},
      {"funGetRemittanceName", kRemitName, "65", "CONSULAR RECEIPTS"},
      {"funGetRemittanceName", kRemitName, "35", kBundled + kRsquo},
      {"funGetRemittanceName", kRemitName, "1", "ADVERTISEMENT FEE"},
      {"funGetRemittanceName", kRemitName, "66", ""},
      {"funGetRemittanceName", kRemitName, "01", ""},
      {"funGetRemittanceName", kRemitName, "", "Select"},
  });
}

TEST(CountryTable, CodesFollowTheRowNumberAndSkip99) {
  auto table = model::CountryTable();
  // 285 rows; since 99 is skipped, the last code is 286.
  ASSERT_EQ(table.size(), 285u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // Rows up to 98 use their own number, zero-padded below 10; from row 99 on, the code is one
    // more: row 5 gives "05", row 98 gives "98", row 99 gives "100" and row 285 gives "286".
    const std::string expected = row <= 98 ? (row < 10 ? "0" : "") + std::to_string(row) : std::to_string(row + 1);
    EXPECT_EQ(table[i].code, expected) << "row " << row;
  }
}

// Guards the transcription of the names: alphabetical in code order apart from
// the three pairs in reverse and the five names appended at the end.
TEST(CountryTable, NamesAreAlphabeticalExceptTheKnownPlaces) {
  auto table = model::CountryTable();
  // Each of these names sorts after the name in the following row.
  const std::set<std::string> reversedFirst = {"COMMONWEALTH OF PUERTO RICO", "SPRATLY ISLANDS",
                                               "UNITED STATES VIRGIN ISLANDS"};
  std::set<std::string> seen;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string name(table[i].name);
    // insert().second is false when the name was already seen.
    EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
    // Names carry no surrounding blanks and are already upper case, which matters because the
    // lookups compare exact text.
    EXPECT_EQ(name, forms::Trim(name));
    EXPECT_EQ(name, forms::ToUpperAscii(name));
    // For i up to 278, row i+1 is compared with row i+2, so order is checked through row 280.
    if (i + 1 < 280) {  // up to "ZIMBABWE", code "281" in row 280
      const std::string next(table[i + 1].name);
      if (reversedFirst.count(name)) {
        EXPECT_GT(name, next);
      } else {
        EXPECT_LT(name, next) << "code " << table[i].code;
      }
    }
  }
  EXPECT_EQ(table[279].name, "ZIMBABWE");
  const std::vector<std::string> appended = {"COMBODIA", "CONGO", "IVORY COAST", "WEST INDIES",
                                             "BRITISH VIRGIN ISLANDS"};
  // Rows 281 to 285 hold these names in this order, outside the alphabetical run.
  for (std::size_t k = 0; k < appended.size(); ++k) EXPECT_EQ(table[280 + k].name, appended[k]);
}

TEST(RemittanceTable, CodesAndTrailingBlanks) {
  auto table = model::RemittanceTable();
  // 66 rows: codes 1 to 65 in row order, then 99 last.
  ASSERT_EQ(table.size(), 66u);
  // Exactly these twelve codes have names that end in a blank.
  const std::set<std::string> blankEnded = {"6", "15", "21", "24", "26", "28", "31", "34", "36", "38", "52", "63"};
  std::set<std::string> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string code(table[i].code), name(table[i].name);
    EXPECT_EQ(code, i < 65 ? std::to_string(i + 1) : "99");
    EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
    EXPECT_NE(name.front(), ' ') << code;
    EXPECT_EQ(name.back() == ' ', blankEnded.count(code) == 1) << code;
    if (name.back() == ' ') {
      EXPECT_NE(name[name.size() - 2], ' ') << code;  // exactly one blank
    }
  }
}

// Converting in both directions for every row shows the trailing blanks and padded codes survive
// each lookup.
TEST(CountryAndRemittanceLookups, EveryRowRoundTrips) {
  for (const auto& row : model::CountryTable()) {
    SCOPED_TRACE(std::string(row.code));
    EXPECT_EQ(funGetCountryCode(row.name), row.code);
    EXPECT_EQ(funGetCountryName(funGetCountryCode(row.name)), row.name);
    EXPECT_EQ(funGetCountryCode(funGetCountryName(row.code)), row.code);
  }
  for (const auto& row : model::RemittanceTable()) {
    SCOPED_TRACE(std::string(row.code));
    EXPECT_EQ(funGetRemittanceCode(row.name), row.code);
    EXPECT_EQ(funGetRemittanceName(funGetRemittanceCode(row.name)), row.name);
    EXPECT_EQ(funGetRemittanceCode(funGetRemittanceName(row.code)), row.code);
  }
}

// Both grid lists hold "Select" and exactly the table's names, every item has a
// code, and the order is by character code apart from the stated exception.
TEST(GridItemLists, HoldExactlyTheTableNamesInCharacterOrder) {
  // `text` is the Tab-ended list text, and `toCode` turns a list item back into its code.
  struct ListCase {
    const char* what;
    const std::string& text;
    std::span<const model::CodeName> table;
    std::function<std::string(const std::string&)> toCode;
  };
  const ListCase cases[] = {
      {"countries", model::CountryListText(), model::CountryTable(), kCountryCode},
      {"remittances", model::RemittanceListText(), model::RemittanceTable(), kRemitCode},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> items = ListItems(c.text);
    // One item more than the table: "Select" ahead of the names.
    ASSERT_EQ(items.size(), c.table.size() + 1);
    EXPECT_EQ(items[0], "Select");
    EXPECT_EQ(c.toCode(items[0]), "");

    // Comparing multisets catches missing, extra and repeated names, whatever their order.
    std::multiset<std::string> listed(items.begin() + 1, items.end());
    std::multiset<std::string> tabled;
    for (const auto& row : c.table) tabled.insert(std::string(row.name));
    EXPECT_EQ(listed, tabled);

    // Items compare as std::string, character by character; the one allowed break follows
    // "COMMONWEALTH OF PUERTO RICO", which precedes "COMMONWEALTH OF NORTH MARIANA ISLDS".
    for (std::size_t i = 1; i < items.size(); ++i) {
      EXPECT_NE(c.toCode(items[i]), "") << items[i];
      if (i + 1 < items.size() && items[i] != "COMMONWEALTH OF PUERTO RICO") {
        EXPECT_LT(items[i], items[i + 1]) << "at " << i;
      }
    }
  }
}

// When the name is missing, a failure is recorded and the index returned equals items.size().
std::size_t PositionIn(const std::vector<std::string>& items, const std::string& name) {
  auto it = std::find(items.begin(), items.end(), name);
  EXPECT_NE(it, items.end()) << name;
  return static_cast<std::size_t>(it - items.begin());
}

TEST(GridItemLists, NeighboursWhereTheListLeavesCodeOrder) {
  const std::vector<std::string> countries = ListItems(model::CountryListText());
  // The first three pairs are the reversed rows; the last five place each appended name right
  // after its alphabetical neighbour, e.g. "COMBODIA" after "COLOMBIA".
  const std::vector<std::pair<std::string, std::string>> countryPairs = {
      {"COMMONWEALTH OF PUERTO RICO", "COMMONWEALTH OF NORTH MARIANA ISLDS"},
      {"SPAIN", "SPRATLY ISLANDS"},
      {"UNITED STATES OF AMERICA", "UNITED STATES VIRGIN ISLANDS"},
      {"BRITISH INDIAN OCEAN TERRITORY", "BRITISH VIRGIN ISLANDS"},
      {"COLOMBIA", "COMBODIA"},
      {"COMOROS", "CONGO"},
      {"ITALY", "IVORY COAST"},
      {"WALLIS AND FUTUNA", "WEST INDIES"},
  };
  // Adjacency: the second name must sit at the first's index plus one.
  for (const auto& [before, after] : countryPairs)
    EXPECT_EQ(PositionIn(countries, before) + 1, PositionIn(countries, after)) << before << " / " << after;

  const std::vector<std::string> remittances = ListItems(model::RemittanceListText());
  // "CONSULAR RECEIPTS" (65) sits inside the C names, and "OTHER INCOME..." (99) comes right after
  // "MOBILESTATION CHARGES", followed by codes 34 and 35.
  const std::vector<std::vector<std::string>> runs = {
      {"COMMUNICATION CHARGES", "CONSULAR RECEIPTS", "CONSULTING SERVICES"},
      {"MOBILESTATION CHARGES", "OTHER INCOME / OTHER (NOT IN THE NATURE OF INCOME)", kBundled + " ",
       kBundled + kRsquo},
  };
  for (const auto& run : runs)
    for (std::size_t k = 0; k + 1 < run.size(); ++k)
      EXPECT_EQ(PositionIn(remittances, run[k]) + 1, PositionIn(remittances, run[k + 1])) << run[k];

  // Apart from codes 65 and 99 the list keeps the table's order.
  std::vector<std::string> withoutMoved;
  // Index 0 is "Select", which has no code.
  for (std::size_t i = 1; i < remittances.size(); ++i) {
    const std::string code = funGetRemittanceCode(remittances[i]);
    if (code != "65" && code != "99") withoutMoved.push_back(code);
  }
  // 66 names less the two moved ones leave 64, which must read 1 to 64 in list order.
  ASSERT_EQ(withoutMoved.size(), 64u);
  for (std::size_t k = 0; k < withoutMoved.size(); ++k) EXPECT_EQ(withoutMoved[k], std::to_string(k + 1));
}

// ---------------------------------------------------------------- window fixture

class CodeListsOnWindow : public ::testing::Test {
 protected:
  test::ScriptedDesktop desktop;
  // Members are built in declaration order, so `desktop` exists before KepWindow receives it.
  KepWindow form{desktop};
};

// ---------------------------------------------------------------- states

TEST(StateLookups, EdgeCases) {
  const auto name = [](const std::string& s) { return funGetStateName(s); };
  const auto code = [](const std::string& s) { return funGetStateCode(s); };
  // Names match ignoring case ("OTHERS", "Others", "DELHI") but otherwise exactly: a changed
  // spelling or a trailing blank fails. Codes must be two digits, so "7" and " 07" fail; "00" and
  // "99" exist and "36" does not. Names come back in the table's own case, e.g. "chhattishgarh".
  CheckLookups({
      {"funGetStateName", name, "33", "chhattishgarh"},
      {"funGetStateName", name, "00", "Central Government"},
      {"funGetStateName", name, "01", "Andaman and Nicobar Islands"},
      {"funGetStateName", name, "99", "others"},
      {"funGetStateName", name, "7", ""},
      {"funGetStateName", name, " 07", ""},
      {"funGetStateName", name, "36", ""},
      {"funGetStateName", name, "", ""},
      {"funGetStateCode", code, "Andaman And Nicobar Islands", "01"},
      {"funGetStateCode", code, "OTHERS", "99"},
      {"funGetStateCode", code, "Others", "99"},
      {"funGetStateCode", code, "Central Government", "00"},
      {"funGetStateCode", code, "Chhattishgarh", "33"},
      {"funGetStateCode", code, "Chhatishgarh", ""},
      {"funGetStateCode", code, "Delhi ", ""},
      {"funGetStateCode", code, "DELHI", "09"},
      {"funGetStateCode", code, "Select", ""},
      {"funGetStateCode", code, "", ""},
  });
}

TEST(StateLookups, EveryRowRoundTrips) {
  auto table = model::StateTable();
  // 37 rows, from "00" through "99".
  ASSERT_EQ(table.size(), 37u);
  for (const auto& row : table) {
    // The name-to-code-to-name check passes only if no two table names differ merely in case.
    EXPECT_EQ(funGetStateCode(funGetStateName(row.code)), row.code);
    EXPECT_EQ(funGetStateName(funGetStateCode(row.name)), row.name);
  }
}

TEST_F(CodeListsOnWindow, AddressStateListsAfterStartUp) {
  form.cboStateRes.AddItem("Select");  // the window's design puts "Select" in it
  prcLoadStateList(form);
  prcLoadStateListRes(form);

  // cboState holds "Select" and 35 states; cboStateRes holds the same 36 entries plus "Others" at
  // index 36.
  ASSERT_EQ(form.cboState.ListCount(), 36);
  ASSERT_EQ(form.cboStateRes.ListCount(), 37);
  EXPECT_EQ(form.cboState.Text(), "Select");
  EXPECT_EQ(form.cboStateRes.Text(), "Select");
  EXPECT_EQ(form.cboState.List(1), "Andaman And Nicobar Islands");
  EXPECT_EQ(form.cboState.List(7), "Chhattishgarh");
  EXPECT_EQ(form.cboState.List(35), "West Bengal");
  EXPECT_EQ(form.cboStateRes.List(36), "Others");
  for (int i = 0; i < 36; ++i) EXPECT_EQ(form.cboStateRes.List(i), form.cboState.List(i));
  // Starting at 2 compares entries 1 to 35 pairwise, so the states are in strictly increasing
  // order.
  for (int i = 2; i < 36; ++i) EXPECT_LT(form.cboState.List(i - 1), form.cboState.List(i));
}

// Writing a state and reading it back: every entry of both address lists
// yields a code, whose name chooses the same entry again.
TEST_F(CodeListsOnWindow, AddressStateEntriesSurviveWriteAndRead) {
  prcLoadStateList(form);
  prcLoadStateListRes(form);
  for (forms::ComboBox* list : {&form.cboState, &form.cboStateRes}) {
    for (int i = 1; i < list->ListCount(); ++i) {
      SCOPED_TRACE(list->Name() + ": " + list->List(i));
      // Each entry is trimmed before lookup, because the lookup rejects surrounding blanks.
      const std::string code = funGetStateCode(forms::Trim(list->List(i)));
      ASSERT_EQ(code.size(), 2u);
      // Resetting to 0 first means a SetText that matched nothing would leave index 0 and fail the
      // check below.
      list->SetListIndex(0);
      // SetText returns whether some entry matched the text.
      EXPECT_TRUE(list->SetText(funGetStateName(code)));
      EXPECT_EQ(list->ListIndex(), i);
    }
  }
  // "00" matches no entry in either list; "99" none in cboState.
  EXPECT_FALSE(form.cboState.SetText(funGetStateName("00")));
  EXPECT_FALSE(form.cboState.SetText(funGetStateName("99")));
  EXPECT_TRUE(form.cboStateRes.SetText(funGetStateName("99")));
  EXPECT_EQ(form.cboStateRes.ListIndex(), 36);
}

TEST_F(CodeListsOnWindow, GovernmentStateListPositionIsTheCode) {
  // The leftover entry must be cleared by the fill, or the count below would be 37.
  form.cboStateName.AddItem("left over");
  model::FillStateNameList(form.cboStateName);
  ASSERT_EQ(form.cboStateName.ListCount(), 36);
  EXPECT_EQ(form.cboStateName.Text(), "Select");
  EXPECT_EQ(form.cboStateName.List(0), "Select");
  // Entry 33 uses the spelling that funGetStateCode rejects, so the loop skips it.
  EXPECT_EQ(form.cboStateName.List(33), "Chhatishgarh");
  // Every other entry n matches, ignoring case, the state name of code n, so the list position is
  // the code.
  for (int n = 1; n <= 35; ++n) {
    if (n == 33) continue;
    // e.g. n = 7 gives "07", n = 12 gives "12".
    const std::string code = (n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_TRUE(forms::EqualsIgnoreCase(form.cboStateName.List(n), funGetStateName(code))) << code;
  }
}

TEST_F(CodeListsOnWindow, StateLoaderTrapLeavesTheListAsFarAsFilled) {
  // The Click handler throws during loading; the loader's trap shows the number and description
  // with the MSG00000 prefix and stops.
  form.cboState.Click.Connect([] { throw forms::RuntimeError(5, "Invalid procedure call or argument"); });
  desktop.ExpectMessage("MSG00000 : 5 : Invalid procedure call or argument");
  prcLoadStateList(form);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].icon, forms::MsgIcon::Critical);
  EXPECT_EQ(desktop.Messages()[0].title, "Kep");
  // "Select" was added before Click fired, and no state was added after the failure.
  EXPECT_EQ(ComboItems(form.cboState), std::vector<std::string>{"Select"});
}

// ---------------------------------------------------------------- ministries

TEST(MinistryLookup, EdgeCases) {
  // Codes match as exact text: "07" and " 7" find nothing. The list is not in code order ("49"
  // sits at 2, "2" at 3), and every miss returns 0, the "Select" position.
  const auto index = [](const std::string& s) { return std::to_string(funGetMinistryListIndex(s)); };
  CheckLookups({
      {"funGetMinistryListIndex", index, "1", "1"},
      {"funGetMinistryListIndex", index, "49", "2"},
      {"funGetMinistryListIndex", index, "2", "3"},
      {"funGetMinistryListIndex", index, "7", "11"},
      {"funGetMinistryListIndex", index, "07", "0"},
      {"funGetMinistryListIndex", index, "20", "29"},
      {"funGetMinistryListIndex", index, "40", "57"},
      {"funGetMinistryListIndex", index, "99", "58"},
      {"funGetMinistryListIndex", index, "0", "0"},
      {"funGetMinistryListIndex", index, "58", "0"},
      {"funGetMinistryListIndex", index, "100", "0"},
      {"funGetMinistryListIndex", index, "", "0"},
      {"funGetMinistryListIndex", index, " 7", "0"},
  });
}

TEST_F(CodeListsOnWindow, MinistryListCarriesItsCodes) {
  // Leftover entry with item data 3, which the fill must clear.
  form.cboMinistryName.AddItem("left over", 3);
  // Records the entry count and text each time Click fires.
  std::vector<std::pair<int, std::string>> clicks;  // what the Click handler saw
  form.cboMinistryName.Click.Connect(
      [&] { clicks.emplace_back(form.cboMinistryName.ListCount(), form.cboMinistryName.Text()); });
  model::FillMinistryList(form.cboMinistryName);

  const forms::ComboBox& list = form.cboMinistryName;
  ASSERT_EQ(list.ListCount(), 59);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(list.ItemData(0), 0);
  // Click fired once, with only "Select" in the list, so that entry is chosen before the others
  // are added.
  EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{1, "Select"}}));
  // Entries keep their trailing blanks, which the index lookup relies on to reach the same entry.
  EXPECT_EQ(list.List(2), "Andaman and Nicobar Islands Administration   ");
  EXPECT_EQ(list.List(25), "Government Of NCT of Delhi ");
  EXPECT_EQ(list.List(37), "Ministry of Non-conventional energy sources ");
  EXPECT_EQ(list.List(57), "Water Resources");
  EXPECT_EQ(list.List(58), "Others");
  EXPECT_EQ(list.ItemData(58), model::kMinistryOthersCode);
  EXPECT_EQ(list.List(model::kMinistryOthersIndex), "Others");

  // Writing a chosen entry gives its code; reading the code back chooses the
  // same entry. Codes 1..57 each occur once.
  std::set<long> codes;
  // Each entry's ItemData is its code, and looking up that code's text returns the entry's own
  // index.
  for (int i = 1; i < list.ListCount(); ++i) {
    const long code = list.ItemData(i);
    EXPECT_TRUE(codes.insert(code).second) << code;
    EXPECT_EQ(funGetMinistryListIndex(std::to_string(code)), i) << list.List(i);
  }
  EXPECT_EQ(*codes.begin(), 1);
  // With 58 distinct codes, the smallest 1 and the second largest 57, the codes are 1 to 57 plus
  // one larger code, the Others code.
  EXPECT_EQ(*std::prev(codes.end(), 2), 57);
  EXPECT_EQ(codes.size(), 58u);

  // A second fill leaves the same list.
  const std::vector<std::string> first = ComboItems(list);
  // Choosing entry 57 before refilling checks that the fill clears the list and chooses "Select"
  // again.
  form.cboMinistryName.SetListIndex(57);
  model::FillMinistryList(form.cboMinistryName);
  EXPECT_EQ(ComboItems(list), first);
  EXPECT_EQ(list.Text(), "Select");
}

// ---------------------------------------------------------------- deductor categories

TEST(DeductorCategoryLookups, NameAndLetter) {
  const auto name = [](const std::string& s) { return basForm26Q::funGetDeductorCategoryName(s); };
  const auto letter = [](const std::string& s) { return model::DeductorCategoryLetter(s); };
  // Names come from one exact upper-case letter; "C" and "O" have no name of their own, and longer
  // or lower-case text finds nothing. The letter lookup also matches exact text.
  CheckLookups({
      {"funGetDeductorCategoryName", name, "Q", "Individual/HUF"},
      {"funGetDeductorCategoryName", name, "A", "Central Government"},
      {"funGetDeductorCategoryName", name, "F", "Firm"},
      {"funGetDeductorCategoryName", name, "q", ""},
      {"funGetDeductorCategoryName", name, "C", ""},
      {"funGetDeductorCategoryName", name, "O", ""},
      {"funGetDeductorCategoryName", name, "", ""},
      {"funGetDeductorCategoryName", name, "QQ", ""},
      {"funGetDeductorCategoryName", name, "Q ", ""},
      {"DeductorCategoryLetter", letter, "Individual/HUF", "Q"},
      {"DeductorCategoryLetter", letter, "Branch / Division of Company", "M"},
      {"DeductorCategoryLetter", letter, "individual/huf", ""},
      {"DeductorCategoryLetter", letter, "Firm ", ""},
      {"DeductorCategoryLetter", letter, "Select", ""},
      {"DeductorCategoryLetter", letter, "", ""},
  });
  // Every letter of the table survives letter-to-name-to-letter.
  for (const auto& c : model::DeductorCategoryTable()) {
    EXPECT_EQ(model::DeductorCategoryLetter(basForm26Q::funGetDeductorCategoryName(std::string(1, c.letter))),
              std::string(1, c.letter));
  }
}

TEST(DeductorCategoryLookups, VariantForClassLetter) {
  // Only these exact one-letter texts choose a reduced list; lower case, blanks and longer text
  // give Full.
  EXPECT_EQ(model::DeductorListVariantFor("C"), DeductorListVariant::ClassC);
  EXPECT_EQ(model::DeductorListVariantFor("O"), DeductorListVariant::ClassO);
  for (const char* other : {"", "c", "o", "A", "K", "CO", "C "})
    EXPECT_EQ(model::DeductorListVariantFor(other), DeductorListVariant::Full) << '"' << other << '"';
}

TEST_F(CodeListsOnWindow, CategoryVariantsKeepItemDataAndOrder) {
  struct VariantCase {
    DeductorListVariant variant;
    std::vector<std::string> entries;
  };
  // The fourteen categories that follow the two governments in the full list.
  const std::vector<std::string> others = {
      "Statutory body (Central Govt.)", "Statutory body (State Govt.)",  "Autonomous body (Central Govt.)",
      "Autonomous body (State Govt.)",  "Local Authority (Central Govt.)", "Local Authority (State Govt.)",
      "Company",                        "Branch / Division of Company",   "Association of Person (AOP)",
      "Association of Person (Trust)",  "Artificial Juridical Person",    "Body of Individuals",
      "Individual/HUF",                 "Firm"};
  // Full holds "Select", both governments, then the fourteen; ClassO drops the governments, and
  // ClassC keeps only them.
  std::vector<std::string> full = {"Select", "Central Government", "State Government"};
  full.insert(full.end(), others.begin(), others.end());
  std::vector<std::string> classO = {"Select"};
  classO.insert(classO.end(), others.begin(), others.end());
  const VariantCase cases[] = {
      {DeductorListVariant::Full, full},
      {DeductorListVariant::ClassO, classO},
      {DeductorListVariant::ClassC, {"Select", "Central Government", "State Government"}},
  };
  // Category letters in table order, checked against the table at the end.
  const std::string letters = "ASDEGHLNKMPTJBQF";
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.entries.size());
    // A prior choice, so the fill must reset the text to "Select".
    form.cboDedType.SetListIndex(form.cboDedType.ListCount() - 1);  // a choice made before
    int clicks = 0;
    // Click must fire once, while "Select" is still the only entry.
    form.cboDedType.Click.Connect([&] {
      ++clicks;
      EXPECT_EQ(form.cboDedType.ListCount(), 1);
    });
    model::FillDeductorCategoryList(form.cboDedType, c.variant);
    // Disconnecting stops this case's handler, which captures the loop's local counter, from
    // firing during later fills.
    form.cboDedType.Click.Disconnect();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.cboDedType.Text(), "Select");
    EXPECT_EQ(ComboItems(form.cboDedType), c.entries);
    EXPECT_EQ(form.cboDedType.ItemData(0), 0);
    for (int i = 1; i < form.cboDedType.ListCount(); ++i) {
      const std::string letter = model::DeductorCategoryLetter(form.cboDedType.List(i));
      ASSERT_EQ(letter.size(), 1u);
      // Each entry's ItemData is the character code of its category letter; "Select" carries 0.
      EXPECT_EQ(form.cboDedType.ItemData(i), static_cast<long>(letter[0]));
    }
  }
  EXPECT_EQ(letters.size(), model::DeductorCategoryTable().size());
  for (std::size_t k = 0; k < letters.size(); ++k) EXPECT_EQ(model::DeductorCategoryTable()[k].letter, letters[k]);
}

// The index is the entry's position in whichever variant is loaded, or -1 when absent: "D" is 3 in
// Full and 1 in ClassO, two places lower because both governments are gone. "KX" finds K's entry,
// and a non-ASCII text finds nothing.
TEST_F(CodeListsOnWindow, TypeIndexDependsOnTheLoadedVariant) {
  struct IndexCase {
    std::string code;
    int full, classO, classC;
  };
  const IndexCase cases[] = {
      {"K", 9, 7, -1},   {"A", 1, -1, 1},  {"S", 2, -1, 2},   {"D", 3, 1, -1},  {"F", 16, 14, -1},
      {"Q", 15, 13, -1}, {"C", -1, -1, -1}, {"O", -1, -1, -1}, {"", 0, 0, 0},    {"KX", 9, 7, -1},
      {"k", -1, -1, -1}, {"Z", -1, -1, -1},  {" ", -1, -1, -1}, {"\xC3\x84", -1, -1, -1},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE("\"" + c.code + "\"");
    model::FillDeductorCategoryList(form.cboDedType, DeductorListVariant::Full);
    EXPECT_EQ(basForm26Q::funGetDeductorTypeIndex(form, c.code), c.full);
    model::FillDeductorCategoryList(form.cboDedType, DeductorListVariant::ClassO);
    EXPECT_EQ(basForm26Q::funGetDeductorTypeIndex(form, c.code), c.classO);
    model::FillDeductorCategoryList(form.cboDedType, DeductorListVariant::ClassC);
    EXPECT_EQ(basForm26Q::funGetDeductorTypeIndex(form, c.code), c.classC);
  }
  // Every letter finds its own entry in the full list.
  model::FillDeductorCategoryList(form.cboDedType, DeductorListVariant::Full);
  for (const auto& cat : model::DeductorCategoryTable()) {
    const int i = basForm26Q::funGetDeductorTypeIndex(form, std::string(1, cat.letter));
    ASSERT_GT(i, 0);
    EXPECT_EQ(form.cboDedType.List(i), cat.description);
  }
  // An empty list finds nothing; "" still gives 0.
  form.cboDedType.Clear();
  // With the list cleared, "A" finds nothing, yet "" still returns 0 without any entry.
  EXPECT_EQ(basForm26Q::funGetDeductorTypeIndex(form, "A"), -1);
  EXPECT_EQ(basForm26Q::funGetDeductorTypeIndex(form, ""), 0);
}

}  // namespace
}  // namespace kep

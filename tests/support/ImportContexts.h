#pragma once
// The statements the import parser's tests and fuzz target parse files onto,
// made without a window.

#include <initializer_list>
#include <string>

#include "import/ParsedStatement.h"
#include "model/Headings.h"
#include "model/StateCodes.h"

namespace kep::test {


inline forms::ListChoices ChoiceOf(std::string name, std::initializer_list<std::string> items) {
  forms::ListChoices list;
  list.name = std::move(name);
  list.items = items;
  return list;
}

inline forms::ListChoices StateChoices(std::string name) {
  forms::ListChoices list = ChoiceOf(std::move(name), {"Select"});
  for (int code = 1; code <= 99; ++code) {
    const std::string state = kep::basGlobalFunctions::funGetStateName(code < 10 ? "0" + std::to_string(code)
                                                                              : std::to_string(code));
    if (!state.empty()) list.items.push_back(state);
  }
  return list;
}

// The statement a file is parsed onto, without a window: a fresh one of form
// `formNo` with the window's lists, or for a correction a small imported
// one (challans 1 and 2; deductees (1,1), (1,2) and (2,1); salaries 1 and 2;
// receipt numbers "1" and "2").
inline import::ImportContext ParserContext(const std::string& formNo, bool correction) {
  import::ImportContext c;
  c.formNo = formNo;
  c.revised = correction;
  c.orgRRNo = "1";
  c.prevRRNo = "2";
  c.finYears = ChoiceOf("cboFinYr", {"Select"});
  for (int start = 2007; start <= 2014; ++start)
    c.finYears.items.push_back(std::to_string(start) + "-" + std::to_string(start + 1));
  c.quarters = ChoiceOf("cboQuarter", {"Select", "Q1", "Q2", "Q3", "Q4"});
  c.states = StateChoices("cboState");
  c.statesRes = StateChoices("cboStateRes");
  c.statesRes.items.push_back("Others");
  c.addressChange = ChoiceOf("cbochange", {"Select", "Y", "N"});
  c.resChange = ChoiceOf("cboChangeResDedTax", {"Select", "Y", "N"});
  c.stateNameCount = 40;
  c.ministryCount = 60;
  if (!correction) return c;
  const int grid = static_cast<int>(*kep::model::FormKindOf(formNo));
  c.chosenStartYear = 2013;
  c.challanRows = 2;
  c.challans = {{"1", {}}, {"2", {}}};
  c.deducteeRows[grid] = 3;
  c.deductees[grid] = {{{"1", "1"}, 1}, {{"1", "2"}, 1}, {{"2", "1"}, 1}};
  if (formNo == "24Q") {
    c.salaryRows = 2;
    c.salaries = {{"1", 1}, {"2", 1}};
  }
  return c;
}

}  // namespace kep::test

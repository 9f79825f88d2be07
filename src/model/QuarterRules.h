#pragma once
// The financial years the Form tab offers, the quarters that may be prepared
// for the chosen year, form and today's date, and what choosing a quarter does
// to the Annexure II (salary) tab.
//
// Quarters count three months from April (Q1 April to June ... Q4 January to
// March); a quarter is offered once its last month has passed, except that
// Form 24Q offers Q4 at any time. For the other forms a year still in its first
// quarter offers nothing: that is the one refusal.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Desktop.h"

namespace kep {

class frmKep;

// Fills cboFinYr once at start-up: "Select" (chosen at once, which runs the year
// choice with no year), then every year from 2007-2008 up to the current
// financial year, oldest first. A new year is offered from 1 April.
void funLoadFinancialYear(frmKep& form);

namespace model {

inline constexpr int kFirstStartYear = 2007;

// The last start year offered on `today`: this calendar year from April on,
// the one before in January to March.
int LastStartYear(std::chrono::year_month_day today);

// What the quarter rules offer for one year text ("2010-2011"), form number and
// date.
struct QuarterOffer {
  std::vector<std::string> quarters;  // the items after "Select"
  std::string message;                // shown with OK and the title "Kep"
  forms::MsgIcon icon = forms::MsgIcon::Information;
  bool refused = false;  // no quarter of the year may be prepared yet
};

// The end year of a year text: its first two and last two characters as a
// number ("2010-2011" gives 2011); 0 when they are not digits.
int EndYearOf(std::string_view yearText);

QuarterOffer OfferQuarters(std::string_view formNo, std::string_view yearText, std::chrono::year_month_day today);

}  // namespace model

namespace basGlobalFunctions {

// Rebuilds cboQuarter for the chosen year (cboFinYr must hold a year), the
// chosen form and today's date, shows the rule's message and ends with
// "Select" chosen. A refused year is normally turned away by the year choice
// before this runs; called for one anyway, it sets the year back to "Select",
// empties the assessment year and leaves only "Select".
void prcLoadQuarters(frmKep& form);

}  // namespace basGlobalFunctions

}  // namespace kep

/*
 * Turns the chosen form, year text and today's date into a QuarterOffer and applies it to the
 * quarter list; it also fills the year list and wires the quarter list's events. prcLoadQuarters
 * reads cboform and cboFinYr and asks OfferQuarters, which gets the end year from EndYearOf and
 * applies the 24Q rule or the rule for the other forms. prcLoadQuarters then rebuilds cboQuarter,
 * shows the message and resets the year on a refusal. The Click handler connected by
 * AttachYearRules shows or hides the salary grid and the Annexure2 tab, for 24Q only.
 */
#include "model/QuarterRules.h"

#include "model/Attach.h"
#include "window/frmKep.h"
#include "model/YearChoice.h"

namespace kep {

namespace {

constexpr const char* kSelect = "Select";
constexpr const char* kPleaseSelect = "Please select quarter.";

// A message of two parts shows the request on its first line and the
// restriction on the second.
std::string TwoPart(const char* restriction) { return std::string(kPleaseSelect) + "\r\n" + restriction; }

// The digits of `s` as a number; -1 when any character is not a digit.
int DigitsOf(std::string_view s) {
  // An empty text is not a number.
  if (s.empty()) return -1;
  int n = 0;
  for (char c : s) {
    // Any non-digit refuses the whole text. The only caller passes four characters, so n stays
    // below 10000.
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

model::QuarterOffer Offer(std::vector<std::string> quarters, std::string message,
                          forms::MsgIcon icon = forms::MsgIcon::Information) {
  // Offers built here are never refusals; the one refusal is put together field by field in
  // OfferOtherForms.
  return model::QuarterOffer{std::move(quarters), std::move(message), icon, false};
}

// Form 24Q offers Q4 at any time.
model::QuarterOffer Offer24Q(int y, int e, int m) {
  // Here y is today's calendar year, e the chosen year's end year and m today's month, so y < e
  // means the chosen year has not yet ended. With y=2010 and e=2011, m=8 offers Q1 and Q4, and
  // m=11 offers Q1, Q2 and Q4.
  if (y < e) {
    if (m < 7) return Offer({"Q4"}, TwoPart("Return can be prepared only for Q4 for selected financial year"));
    if (m < 10)
      return Offer({"Q1", "Q4"}, TwoPart("Return can be prepared only for Q1 and Q4 for selected financial year"));
    return Offer({"Q1", "Q2", "Q4"},
                 TwoPart("Return can be prepared only for Q1, Q2 and Q4 for selected financial year"));
  }
  // Reached once the end year has come, and also when e is 0 because the year text held no year.
  return Offer({"Q1", "Q2", "Q3", "Q4"}, kPleaseSelect);
}

model::QuarterOffer OfferOtherForms(int y, int e, int m) {
  if (y < e) {
    // The only refusal: the year has not finished its first quarter, so no quarter is offered and
    // the icon is Critical.
    if (m < 7) {
      model::QuarterOffer refusal;
      refusal.message = "Return cannot be prepared before completion of the relevant quarter of selected financial year";
      refusal.icon = forms::MsgIcon::Critical;
      refusal.refused = true;
      return refusal;
    }
    if (m < 10) return Offer({"Q1"}, "Return can be prepared only for quarter one of financial year");
    return Offer({"Q1", "Q2"}, TwoPart("Return can be prepared only for Q1 and Q2 for selected financial year"));
  }
  // In months 1 to 3 of the end year, Q4 is still running, so only Q1 to Q3 are offered; for
  // example y=e=2011 with m=2.
  if (y == e && m < 4)
    return Offer({"Q1", "Q2", "Q3"}, TwoPart("Return can be prepared only for Q1, Q2 and Q3 for selected financial year"));
  return Offer({"Q1", "Q2", "Q3", "Q4"}, kPleaseSelect);
}

// Quarter choice: the salary grid and its tab exist only for Form 24Q in Q4.
void cboQuarter_Click(frmKep& form) {
  // Other forms leave the salary grid and tab as they are.
  if (form.cboform.Text() != "24Q") return;
  const std::string& q = form.cboQuarter.Text();
  // Any other text, such as Q4, falls to the else branch and shows the salary grid and tab.
  if (q == kSelect || q == "Q1" || q == "Q2" || q == "Q3") {
    form.sprSalary.SetVisible(false);
    form.tabKep.SetTabVisible(tabs::Annexure2, false);
    form.tabKep.SetTabEnabled(tabs::Annexure2, false);
  } else {
    form.tabKep.SetTabEnabled(tabs::Annexure2, true);
    form.sprSalary.SetVisible(true);
    form.tabKep.SetTabVisible(tabs::Annexure2, true);
  }
}

}  // namespace

void funLoadFinancialYear(frmKep& form) {
  const int last = model::LastStartYear(form.desktop().Today());
  form.cboFinYr.Clear();
  form.cboFinYr.AddItem(kSelect);
  // "Select" is chosen before any year is added.
  form.cboFinYr.SetListIndex(0);
  // The loop is inclusive: with last = 2010, the list gets 2007-2008 through 2010-2011 after
  // "Select".
  for (int start = model::kFirstStartYear; start <= last; ++start)
    form.cboFinYr.AddItem(std::to_string(start) + "-" + std::to_string(start + 1));
}

namespace model {

int LastStartYear(std::chrono::year_month_day today) {
  const int y = static_cast<int>(today.year());
  // Financial years start in April: month 4 or later gives this calendar year, and months 1 to 3
  // give the year before.
  return static_cast<unsigned>(today.month()) >= 4 ? y : y - 1;
}

int EndYearOf(std::string_view yearText) {
  if (yearText.size() < 4) return 0;
  // Takes the first two and last two characters. "2010-2011" gives "20" + "11" = 2011, while
  // "Select" gives "Se" + "ct", which are not digits, so the result is 0.
  const int e = DigitsOf(std::string(yearText.substr(0, 2)) + std::string(yearText.substr(yearText.size() - 2)));
  return e < 0 ? 0 : e;
}

QuarterOffer OfferQuarters(std::string_view formNo, std::string_view yearText, std::chrono::year_month_day today) {
  const int e = EndYearOf(yearText);
  const int y = static_cast<int>(today.year());
  // chrono::month converts to unsigned only explicitly, hence the two casts.
  const int m = static_cast<int>(static_cast<unsigned>(today.month()));
  return formNo == "24Q" ? Offer24Q(y, e, m) : OfferOtherForms(y, e, m);
}

void AttachYearRules(frmKep& form) {
  // The lambdas hold form by reference, so the form must outlive these connections.
  form.cboQuarter.Click.Connect([&form] { cboQuarter_Click(form); });
  form.cboQuarter.GotFocus.Connect([] {});
  form.cboQuarter.LostFocus.Connect([&form] { form.lblQtrEnd.SetForeColor(forms::colours::Black); });
  AttachYearChoice(form);
}

}  // namespace model

namespace basGlobalFunctions {

void prcLoadQuarters(frmKep& form) {
  form.cboQuarter.Clear();
  const model::QuarterOffer offer = model::OfferQuarters(form.cboform.Text(), form.cboFinYr.Text(), form.desktop().Today());
  form.cboQuarter.AddItem(kSelect);
  for (const std::string& q : offer.quarters) form.cboQuarter.AddItem(q);
  // The message shows every time, even when all four quarters are offered with the plain request.
  form.desktop().MsgBox(offer.message, forms::MsgButtons::OkOnly, offer.icon, kTitle);
  // A refusal carries no quarters, so the list holds only "Select"; the year goes back to "Select"
  // and the assessment year is emptied.
  if (offer.refused) {
    form.cboFinYr.SetText(kSelect);
    form.txtAssessYr.SetText("");
  }
  // Ends with "Select" chosen, whatever was offered.
  form.cboQuarter.SetText(kSelect);
}

}  // namespace basGlobalFunctions

}  // namespace kep

#include "model/YearChoice.h"

#include <memory>
#include <string>

#include "app/frmKep.h"
#include "model/QuarterRules.h"

namespace kep::model {

namespace {

constexpr const char* kSelect = "Select";

// What the handler remembers between runs: the choice the last run accepted,
// to go back to when a year is refused, and whether it is going back now (the
// change back raises Click again, which must then do nothing).
struct YearChoiceMemory {
  std::string accepted;
  bool restoring = false;
};

bool IsYear(const std::string& text) { return !text.empty() && text != kSelect; }

// ---- the year steps

// Turns away a year none of whose quarters may be prepared yet, before any
// other step runs. Only a choice that would rebuild the quarter list can be
// refused. Returns true when the year was refused.
bool RefuseUnpreparedYear(frmKep& form, YearChoiceMemory& memory, const std::string& year) {
  const KepState& s = form.state;
  if (s.gblnConsImported || !s.gblnFinYearSet) return false;
  const QuarterOffer offer = OfferQuarters(form.cboform.Text(), year, form.desktop().Today());
  if (!offer.refused) return false;
  form.desktop().MsgBox(offer.message, forms::MsgButtons::OkOnly, offer.icon, kTitle);

  const bool hadYear = IsYear(memory.accepted);
  memory.restoring = true;
  try {
    if (!hadYear || !form.cboFinYr.SetText(memory.accepted)) form.cboFinYr.SetListIndex(0);
  } catch (...) {
    memory.restoring = false;
    throw;
  }
  memory.restoring = false;
  if (!hadYear) {
    // With no year before, the window is as the no-year choice left it; the
    // refusal also clears what a year would show.
    form.txtAssessYr.SetText("");
    form.cboQuarter.Clear();
    form.cboQuarter.AddItem(kSelect);
    form.cboQuarter.SetText(kSelect);
  }
  return true;
}

// 2010-2011 gives the assessment year 2011-2012.
void ShowAssessmentYear(frmKep& form, const std::string& year) {
  const std::string last4 = year.size() >= 4 ? year.substr(year.size() - 4) : year;
  form.txtAssessYr.SetText(last4 + "-" + std::to_string(StartYearOf(last4) + 1));
}

// The six-digit year code: 2010-2011 gives "201011".
void KeepYearCode(frmKep& form, const std::string& year) {
  form.state.gstrFinYear = year.size() >= 4 ? year.substr(0, 4) + year.substr(year.size() - 2) : std::string();
}

void ApplyYearFrom2010(frmKep& form) { form.state.gblnFinYearBefore2010 = false; }

void ApplyYearBefore2010(frmKep& form) { form.state.gblnFinYearBefore2010 = true; }

// The quarter list follows the year only while a year is in use: the first
// choice after a working file was opened keeps the saved quarter. A statement
// from a consolidated file keeps its quarter box as the import left it.
void RebuildQuarterList(frmKep& form) {
  KepState& s = form.state;
  if (s.gblnConsImported) return;
  form.cboQuarter.SetEnabled(true);
  if (s.gblnFinYearSet) {
    basGlobalFunctions::prcLoadQuarters(form);
  } else {
    s.gblnFinYearSet = true;
  }
}

void RunYearSteps(frmKep& form, const std::string& year) {
  ShowAssessmentYear(form, year);
  KeepYearCode(form, year);
  if (StartYearOf(year) >= 2010) {
    ApplyYearFrom2010(form);
  } else {
    ApplyYearBefore2010(form);
  }
  RebuildQuarterList(form);
}

// ---- the no-year steps (they leave the assessment year on screen)

void ApplyNoYearFlags(frmKep& form) {
  form.state.gblnFinYearBefore2010 = true;
  form.state.gstrFinYear.clear();
}

void ResetQuarterBox(frmKep& form) {
  form.cboQuarter.SetText(kSelect);
  form.cboQuarter.SetEnabled(false);
}

void RunNoYearSteps(frmKep& form) {
  ApplyNoYearFlags(form);
  ResetQuarterBox(form);
}

void cboFinYr_Click(frmKep& form, YearChoiceMemory& memory) {
  if (memory.restoring) return;
  const std::string year = form.cboFinYr.Text();
  if (!IsYear(year)) {
    RunNoYearSteps(form);
  } else {
    if (RefuseUnpreparedYear(form, memory, year)) return;
    RunYearSteps(form, year);
  }
  memory.accepted = form.cboFinYr.Text();
}

}  // namespace

int StartYearOf(std::string_view yearText) {
  if (yearText.size() < 4) return 0;
  int n = 0;
  for (char c : yearText.substr(0, 4)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

void AttachYearChoice(frmKep& form) {
  auto memory = std::make_shared<YearChoiceMemory>();
  form.cboFinYr.Click.Connect([&form, memory] { cboFinYr_Click(form, *memory); });
  form.cboFinYr.GotFocus.Connect([] {});
  form.cboFinYr.LostFocus.Connect([&form] { form.lblFinYr.SetForeColor(forms::colours::Black); });
}

}  // namespace kep::model

// The deductor category rules. The chosen category decides which of the six
// government fields apply (state name, ministry, PAO code and registration,
// DDO code and registration) and whether the AIN box opens; in a correction
// it also fills "Last Deductor Type". Every choice first re-opens the six
// fields and puts both lists back on "Select", then closes what the category
// has no use for:
//
//   central bodies (A, D, G, L)   the state name
//   State Government (S)          the ministry
//   state bodies (E, H, N)        nothing
//   non-government (K ... F)      all six, the four boxes emptied
//
// A correction from a consolidated file may show a shortened list (the two
// governments, or the fourteen others); there the position of an entry is
// read in that list, so the outcome per category stays the same.

#include <exception>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsAttach.h"
#include "model/DeductorCategories.h"
#include "model/MinistryCodes.h"
#include "model/YearChoice.h"

namespace kep {

namespace {

// The AIN box applies to the two governments from this financial year on.
constexpr int kFirstAinYear = 2013;

// Entry counts by which a correction recognises the list it shows.
constexpr int kGovernmentListCount = 3;
constexpr int kOtherListCount = 15;
constexpr int kFullListCount = 17;

enum class GovernmentFields { Select, CloseStateName, CloseMinistry, CloseAllSix, KeepAllSix };

// Position in the full list: 0 Select, 1 A, 2 S, then D E G H L N, then the
// eight non-government categories. A central body closes the state name only
// when `centralClosesStateName`.
GovernmentFields ForFullList(int position, bool centralClosesStateName) {
  switch (position) {
    case 0: return GovernmentFields::Select;
    case 1:
    case 3:
    case 5:
    case 7: return centralClosesStateName ? GovernmentFields::CloseStateName : GovernmentFields::KeepAllSix;
    case 2: return GovernmentFields::CloseMinistry;
    default: break;
  }
  return position >= 9 && position <= 16 ? GovernmentFields::CloseAllSix : GovernmentFields::KeepAllSix;
}

// The two governments only: 1 A, 2 S.
GovernmentFields ForGovernmentList(int position) {
  switch (position) {
    case 0: return GovernmentFields::Select;
    case 1: return GovernmentFields::CloseStateName;
    case 2: return GovernmentFields::CloseMinistry;
    default: return GovernmentFields::KeepAllSix;
  }
}

// The fourteen others: 1 D, 2 E, 3 G, 4 H, 5 L, 6 N, then the eight
// non-government categories.
GovernmentFields ForOtherList(int position) {
  switch (position) {
    case 0: return GovernmentFields::Select;
    case 1:
    case 3:
    case 5: return GovernmentFields::CloseStateName;
    default: break;
  }
  return position >= 7 && position <= 14 ? GovernmentFields::CloseAllSix : GovernmentFields::KeepAllSix;
}

// Both rules start here: the six fields open, both lists on "Select" (the
// ministry's return to "Select" closes the free-text ministry box).
void OpenGovernmentFields(frmKep& f) {
  prcEnableControls(f, {&f.txtDDOReg, &f.txtDDOCode, &f.txtPAOReg, &f.txtPAOCode});
  prcEnableControls(f, {&f.cboStateName, &f.cboMinistryName});
}

void Apply(frmKep& f, GovernmentFields action) {
  switch (action) {
    case GovernmentFields::Select:
      OpenGovernmentFields(f);
      f.cboStateName.SetListIndex(0);
      f.cboMinistryName.SetListIndex(0);
      break;
    case GovernmentFields::CloseStateName:
      f.cboStateName.SetListIndex(0);
      prcDisableControls(f, {&f.cboStateName});
      break;
    case GovernmentFields::CloseMinistry:
      f.cboMinistryName.SetListIndex(0);
      prcDisableControls(f, {&f.cboMinistryName});
      break;
    case GovernmentFields::CloseAllSix:
      f.cboStateName.SetListIndex(0);
      f.cboMinistryName.SetListIndex(0);
      prcDisableControls(f, {&f.txtDDOReg, &f.cboStateName, &f.cboMinistryName, &f.txtPAOCode});
      prcDisableControls(f, {&f.txtDDOCode, &f.txtPAOReg});
      break;
    case GovernmentFields::KeepAllSix:
      break;
  }
}

// A regular statement always shows the full list. A central body set while
// another tab is current (an open of a saved statement) keeps the state name.
void metEnableDisablecboDedTypeRegular(frmKep& form) {
  try {
    OpenGovernmentFields(form);
    const bool onFormTab = form.tabKep.Tab() == tabs::Particulars;
    Apply(form, ForFullList(form.cboDedType.ListIndex(), onFormTab));
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void FillLastDeductorType(frmKep& form) {
  const std::string& chosen = form.cboDedType.Text();
  form.txtLastDedType.SetText(chosen == "Select" ? std::string() : chosen);
}

bool IsGovernment(const std::string& category) {
  return category == "Central Government" || category == "State Government";
}

void cboDedType_Click(frmKep& form) {
  KepState& s = form.state;
  if (s.statement.gintStatementMode == 1) {
    metEnableDisablecboDedTypeRegular(form);
  } else if (s.statement.gintStatementMode == 2) {
    metEnableDisablecboDedTypeCorrection(form);
  }
  const std::string chosen = form.cboDedType.Text();
  form.cboDedType.SetToolTipText(chosen);

  // An earlier statement of the two-valued coding (or of the older layout)
  // takes its category from this choice.
  if (s.statement.gblnConsImported && (s.statement.gstrConsDedType == "O" || s.statement.gstrConsDedType == "C"))
    FillLastDeductorType(form);
  if (s.statement.gblnOldFormat) FillLastDeductorType(form);

  forms::TextBox& ain = form.txtAIN;
  ain.SetLocked(true);
  ain.SetText("");
  ain.SetBackColor(forms::colours::ReadOnlyField);
  if (IsGovernment(chosen) && model::ChosenStartYear(form) >= kFirstAinYear) {
    ain.SetLocked(false);
    ain.SetBackColor(forms::colours::White);
  }
}

// "Others" opens the free-text ministry box and moves into it; any other
// entry closes and empties it.
void cboMinistryName_Click(frmKep& form) {
  forms::ComboBox& list = form.cboMinistryName;
  list.SetToolTipText(list.Text());
  if (list.ListIndex() < 0) return;
  if (list.ItemData(list.ListIndex()) == model::kMinistryOthersCode) {
    prcEnableControls(form, {&form.txtMinOther});
    form.txtMinOther.SetFocus();
  } else {
    prcDisableControls(form, {&form.txtMinOther});
    form.txtMinOther.SetText("");
  }
}

}  // namespace

void prcDisableControls(frmKep&, std::initializer_list<forms::Control*> controls) {
  for (forms::Control* c : controls) {
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
      box->SetEnabled(false);
      box->SetBackColor(forms::colours::ReadOnlyField);
      box->SetText("");
    } else if (auto* list = dynamic_cast<forms::ComboBox*>(c)) {
      list->SetEnabled(false);
      list->SetBackColor(forms::colours::ReadOnlyField);
      list->SetListIndex(-1);
    }
  }
}

void prcEnableControls(frmKep&, std::initializer_list<forms::Control*> controls) {
  for (forms::Control* c : controls) {
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
      box->SetEnabled(true);
      box->SetBackColor(forms::colours::WindowBackground);
      box->SetLocked(false);
    } else if (auto* list = dynamic_cast<forms::ComboBox*>(c)) {
      list->SetEnabled(true);
      list->SetBackColor(forms::colours::WindowBackground);
      list->SetLocked(false);
      list->SetListIndex(0);
    }
  }
}

void metEnableDisablecboDedTypeCorrection(frmKep& form) {
  try {
    OpenGovernmentFields(form);
    const KepState& s = form.state;
    const int position = form.cboDedType.ListIndex();
    if (!s.statement.gblnConsImported && !s.statement.gblnOldFormat) {
      Apply(form, ForFullList(position, true));
      return;
    }
    switch (form.cboDedType.ListCount()) {
      case kGovernmentListCount: Apply(form, ForGovernmentList(position)); break;
      case kOtherListCount: Apply(form, ForOtherList(position)); break;
      case kFullListCount: Apply(form, ForFullList(position, true)); break;
      default: break;
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

void metadditemsforcons(frmKep& form, const std::string& DedValPassed) {
  try {
    model::FillDeductorCategoryList(form.cboDedType, model::DeductorListVariantFor(DedValPassed));
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

std::string funComboDedType(frmKep&) { return {}; }

namespace entry {

void AttachDeductorCategory(frmKep& form) {
  form.cboDedType.Click.Connect([&form] { cboDedType_Click(form); });
  form.cboMinistryName.Click.Connect([&form] { cboMinistryName_Click(form); });
}

}  // namespace entry

}  // namespace kep

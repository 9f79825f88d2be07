// The selection handlers of the particulars' lists. The ministry rule is
// complete; the category, regular-statement and update-details rules come in
// full with the particulars' own rules, and until then do only what choosing
// "Select" from code needs.

#include <exception>

#include "app/ErrorTrap.h"
#include "app/Subsystems.h"
#include "app/frmKep.h"
#include "model/MinistryCodes.h"

namespace kep::entry {

namespace {

// "Others" opens the free-text ministry box; any other entry closes and
// empties it.
void OnMinistryChosen(frmKep& form) {
  try {
    forms::ComboBox& list = form.cboMinistryName;
    list.SetToolTipText(list.Text());
    if (list.ListIndex() < 0) return;
    if (list.ItemData(list.ListIndex()) == model::kMinistryOthers) {
      form.txtMinOther.SetEnabled(true);
      form.txtMinOther.SetLocked(false);
      form.txtMinOther.SetBackColor(forms::colours::WindowBackground);
      form.txtMinOther.SetFocus();
    } else {
      form.txtMinOther.SetEnabled(false);
      form.txtMinOther.SetBackColor(forms::colours::ReadOnlyField);
      form.txtMinOther.SetText("");
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

// A statement with no regular statement filed earlier has no earlier receipt
// number.
void OnRegularStatementChosen(frmKep& form) {
  try {
    if (form.cboRegSmt.Text() != "Select") return;
    form.txtEarlierReceiptNo.SetText("");
    form.txtEarlierReceiptNo.SetLocked(true);
    form.txtEarlierReceiptNo.SetBackColor(forms::colours::ReadOnlyField);
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

void AttachParticulars(frmKep& form) {
  form.cboMinistryName.Click.Connect([&form] { OnMinistryChosen(form); });
  form.cboRegSmt.Click.Connect([&form] { OnRegularStatementChosen(form); });
  form.cboDedType.Click.Connect([] {});
  form.cboUpdateDet.Click.Connect([] {});
}

}  // namespace kep::entry

#include "entry/ParticularsLists.h"

#include <exception>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "entry/DeductorFields.h"
#include "entry/ParticularsAttach.h"
#include "model/DeductorCategories.h"
#include "model/MinistryCodes.h"
#include "model/StateCodes.h"

namespace kep {

void metLoadDeductorLists(frmKep& form) {
  try {
    model::FillMinistryList(form.cboMinistryName);
    model::FillStateNameList(form.cboStateName);
    if (form.state.statement.gblnConsImported) {
      metadditemsforcons(form, form.state.statement.gstrLastDedType);
    } else {
      model::FillDeductorCategoryList(form.cboDedType, model::DeductorListVariant::Full);
    }
    // Their "Select", "Y", "N" come from the window's design.
    form.cbochange.SetListIndex(0);
    form.cboChangeResDedTax.SetListIndex(0);
    // The declaration runs for "Select" with the statement mode of this
    // moment, also when "Select" is chosen already (choosing it again from
    // code raises nothing): it is what opens the list again after a
    // correction disabled it.
    if (form.cboRegSmt.ListIndex() == 0) {
      entry::RunRegularStatementDeclaration(form);
    } else {
      form.cboRegSmt.SetListIndex(0);
    }
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace kep

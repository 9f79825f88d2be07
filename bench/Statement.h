#pragma once
// Steps that every statement benchmark takes as a user would: open the main
// window on a form and a financial year (and a quarter where given), and
// answer the Add Rows dialog.

#include <string>

#include "QuietDesktop.h"
#include "window/frmDialog.h"
#include "window/frmKep.h"

namespace bench {

inline void OpenStatement(kep::frmKep& form, const char* formNo, const char* year, const char* quarter = nullptr) {
  form.FormLoad();
  form.cboform.SetText(formNo);
  form.cmdok.Press();
  form.cboFinYr.SetText(year);
  if (quarter) form.cboQuarter.SetText(quarter);
}

// Every Add Rows dialog shown from now on asks for `count` rows.
// The particulars every benchmark statement carries (deductor, address,
// responsible person), whatever its form.
inline void FillParticulars(kep::frmKep& form) {
  form.cboDedType.SetText("Company");
  form.txtTaxDedAccNo.SetText("DELA12345B");
  form.txtPAN.SetText("AAACA1234A");
  form.txtName.SetText("ACME TRADERS");
  form.txtFlat.SetText("12");
  form.cboState.SetText("Delhi");
  form.txtPin.SetText("110005");
  form.cbochange.SetText("N");
  form.txtNameRes.SetText("R KUMAR");
  form.txtDedTypeRes.SetText("MANAGER");
  form.txtFlatRes.SetText("3");
  form.txtPinRes.SetText("110024");
  form.cboStateRes.SetText("Delhi");
  form.cboChangeResDedTax.SetText("N");
}

inline void AnswerAddRows(QuietDesktop& desktop, std::string count) {
  desktop.OnDialog([count = std::move(count)](forms::Form& f) {
    auto& dialog = dynamic_cast<kep::frmDialog&>(f);
    dialog.txtRows.SetText(count);
    dialog.OKButton.Press();
  });
}

}  // namespace bench

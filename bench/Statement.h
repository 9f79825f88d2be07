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
inline void AnswerAddRows(QuietDesktop& desktop, std::string count) {
  desktop.OnDialog([count = std::move(count)](forms::Form& f) {
    auto& dialog = dynamic_cast<kep::frmDialog&>(f);
    dialog.txtRows.SetText(count);
    dialog.OKButton.Press();
  });
}

}  // namespace bench

#pragma once
// Steps that every statement benchmark takes as a user would: open the main
// window on a form and a financial year (and a quarter where given), type the
// particulars, and answer the Add Rows dialog.

#include <stdexcept>
#include <string>

#include "QuietDesktop.h"
#include "SampleStatement.h"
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

// The sample statement's particulars (tests/support/SampleStatement.h), of a
// regular statement.
inline void FillParticulars(kep::frmKep& form) {
  const std::string refused = kep::sample::FillParticulars(form);
  if (!refused.empty()) throw std::runtime_error(refused + " took none of the sample's texts");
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

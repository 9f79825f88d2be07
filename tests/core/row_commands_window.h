#pragma once
// The window the deductee and salary row tests start from: the challan
// window plus "Insert Row" and "Delete Row" of Annexure I and II played with
// a typed entry.

#include <string>

#include "challan_window.h"

namespace kep::test {

struct RowCommandsWindow : ChallanWindow {
  using ChallanWindow::ChallanWindow;

  forms::Sheet& annexure() { return *form.AnnexureOf(form.txtFormNo.Text()); }
  forms::Sheet& salary() { return form.sprSalary; }

  void Insert(forms::CommandButton& button, const std::string& typed) {
    desktop.ExpectDialog("frmDialog", [typed](forms::Form& f) {
      auto& dialog = dynamic_cast<frmDialog&>(f);
      Type(dialog, typed);
      dialog.OKButton.Press();
    });
    button.Press();
  }

  void Delete(forms::CommandButton& button, const std::string& typed) {
    desktop.ExpectDialog("frmDialogDel", [typed](forms::Form& f) {
      auto& dialog = dynamic_cast<frmDialogDel&>(f);
      Type(dialog, typed);
      dialog.cmdOk.Press();
    });
    button.Press();
  }

  // A column of every data row, top to bottom.
  static std::vector<std::string> Column(const forms::Sheet& grid, int col) {
    std::vector<std::string> texts;
    for (int row = forms::Sheet::kFirstDataRow; row <= grid.MaxRows(); ++row) texts.push_back(grid.Text(row, col));
    return texts;
  }
};

}  // namespace kep::test

#pragma once
// The window the challan tests start from: a statement of one form with a
// financial year chosen, on the Form tab; helpers to make it a correction,
// to fill challan rows as an import leaves them, and to play the user in
// the two row dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "year_window.h"
#include "window/frmDialog.h"
#include "model/Columns.h"

namespace kep::test {

namespace cc = col::challan;

struct ChallanWindow : YearWindow {
  explicit ChallanWindow(const std::string& formNo = "26Q", const std::string& year = "2013-2014")
      : YearWindow(formNo) {
    ChooseYear(year);
  }

  forms::Sheet& grid() { return form.sprChallan; }

  // A correction as the start screen confirms it; `consolidated` when it was
  // prepared from a consolidated file.
  void MakeCorrection(bool consolidated) {
    form.state.statement.gblnCorrectionChosen = true;
    form.state.statement.gintStatementMode = 2;
    form.state.statement.gblnConsImported = consolidated;
    form.txtRevisedRet.SetText("Yes");
  }

  // Challan rows as the consolidated import appends them: the serial, the
  // one-item mode list "Update" with nothing chosen, the booking status, and
  // every cell but the mode locked. Returns the first row.
  int AddImportedChallans(const std::vector<std::string>& statuses) {
    const int first = AddRows(grid(), static_cast<int>(statuses.size()));
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      const int row = first + static_cast<int>(i);
      grid().SetText(row, cc::ChallanSerialNo, std::to_string(row - 2));
      grid().SetComboList(row, cc::ChallanUpdateMode, "Update");
      grid().SetText(row, cc::BookingStatus, statuses[i]);
      for (int col = 1; col <= grid().MaxCols(); ++col) grid().SetLock(row, col, col != cc::ChallanUpdateMode);
    }
    form.state.imported.gdblImportedChallans = grid().DataRowCount();
    return first;
  }

  // Challan rows with these serials in column 1.
  void SetSerials(const std::vector<std::string>& serials) {
    const int first = AddRows(grid(), static_cast<int>(serials.size()));
    for (std::size_t i = 0; i < serials.size(); ++i)
      grid().SetText(first + static_cast<int>(i), cc::ChallanSerialNo, serials[i]);
  }

  std::vector<std::string> Serials() {
    std::vector<std::string> serials;
    for (int row = forms::Sheet::kFirstDataRow; row <= grid().MaxRows(); ++row)
      serials.push_back(grid().Text(row, cc::ChallanSerialNo));
    return serials;
  }

  // The user picks the list item `item` of a cell.
  void Pick(forms::Sheet& sheet, int row, int col, const std::string& item) {
    const std::vector<std::string> items = sheet.ComboItems(row, col);
    const auto at = std::find(items.begin(), items.end(), item);
    ASSERT_NE(at, items.end()) << "no item " << item << " in column " << col;
    ASSERT_TRUE(sheet.UserPickItem(row, col, static_cast<int>(at - items.begin())));
  }

  // Types `keys` into a row dialog's box, one key at a time.
  template <typename Dialog>
  static void Type(Dialog& dialog, const std::string& keys) {
    for (char key : keys) dialog.txtRows.UserKey(static_cast<std::int16_t>(key));
  }

  // "Insert Row" with `typed` entered and OK pressed.
  void Insert(const std::string& typed) {
    desktop.ExpectDialog("frmDialog", [typed](forms::Form& f) {
      auto& dialog = dynamic_cast<frmDialog&>(f);
      Type(dialog, typed);
      dialog.OKButton.Press();
    });
    form.cmdInsert1.Press();
  }

  // "Delete Row" with `typed` entered and OK pressed.
  void Delete(const std::string& typed) {
    desktop.ExpectDialog("frmDialogDel", [typed](forms::Form& f) {
      auto& dialog = dynamic_cast<frmDialogDel&>(f);
      Type(dialog, typed);
      dialog.cmdOk.Press();
    });
    form.cmdDelete1.Press();
  }
};

}  // namespace kep::test

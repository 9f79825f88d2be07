/*
 * Builds the Add Rows and Delete Row dialogs and reads the number each one returns. Both dialogs
 * share a key filter and an OK handler, which parses the box with RowDialogNumber, stores the
 * value and unloads. On a parse failure the OK handler shows the error box and the dialog stays
 * open. ShowRowDialog raises Load, shows the dialog modally and reads Result from the dialog
 * object, which outlives its Unload.
 */
#include "window/frmDialog.h"

#include <charconv>

#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "window/frmKep.h"
#include "forms/Desktop.h"
#include "forms/RuntimeError.h"

namespace kep {

namespace {

// The box's length limit, so a digits-only entry is at most 99999.
constexpr int kMaxDigits = 5;
// The error number that the type-mismatch RuntimeError carries.
constexpr long kTypeMismatch = 13;

// Backspace and the full stop pass, Enter presses OK, everything else goes
// through the digits-only filter.
void FilterRowKey(frmKep& owner, forms::CommandButton& ok, std::int16_t& key) {
  // These keys leave key untouched, so the box handles them itself and the digits-only filter
  // never sees them.
  if (key == forms::keys::Backspace || key == '.') return;
  if (key == forms::keys::Enter) {
    key = 0;
    ok.Press();
    return;
  }
  basGlobalFunctions::prcNumbersOnly(owner, key);
}

// OK: the box's number becomes the result and the dialog closes; an entry
// that is no number shows the error box and keeps the dialog open.
void AcceptRowNumber(frmKep& owner, forms::Form& dialog, const forms::TextBox& box, double& result) {
  // result is written only when parsing succeeds, so a failed OK keeps the value left by Load or
  // by an earlier OK.
  try {
    result = RowDialogNumber(box.Text());
    dialog.Unload();
  } catch (const std::exception& e) {
    ShowTrap(owner, e);
  }
}

template <typename Dialog>
double ShowRowDialog(frmKep& form) {
  // The dialog lives on this stack frame. Load runs first so result_ starts at 0, and closing by
  // the close box leaves that 0.
  Dialog dialog(form);
  dialog.Load.Raise();
  dialog.ShowModal();
  dialog.Unload();
  return dialog.Result();
}

}  // namespace

double RowDialogNumber(const std::string& text) {
  // The leading "0" makes "" read as 0 and ".5" as 0.5, while a sign or a blank still fails the
  // plain test below.
  const std::string number = "0" + text;
  double value = 0;
  const char* end = number.data() + number.size();
  // Plain decimal digits with at most one full stop: no sign, exponent or blank.
  const bool plain = number.find_first_not_of("0123456789.") == std::string::npos &&
                     number.find('.') == number.rfind('.');
  // The fixed format refuses exponents. ptr must reach end, so a parse that stops early throws,
  // just as "1.2." fails the single-stop test.
  const auto [ptr, ec] = std::from_chars(number.data(), end, value, std::chars_format::fixed);
  if (!plain || ec != std::errc() || ptr != end) throw forms::RuntimeError(kTypeMismatch, "Type mismatch");
  return value;
}

frmDialog::frmDialog(frmKep& owner) : forms::Form("frmDialog", owner.desktop()), owner_(owner) {
  SetCaption("Add Rows");
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &txtRows, &OKButton, &CancelButton})
    Register(*c);
  Label1.SetCaption("Enter the number of Rows to be added");
  txtRows.SetMaxLength(kMaxDigits);
  OKButton.SetCaption("OK");
  CancelButton.SetCaption("Cancel");

  Load.Connect([this] { result_ = 0; });
  txtRows.KeyPress.Connect([this](std::int16_t& key) { FilterRowKey(owner_, OKButton, key); });
  OKButton.Click.Connect([this] { AcceptRowNumber(owner_, *this, txtRows, result_); });
  CancelButton.Click.Connect([this] {
    result_ = 0;
    Unload();
  });
}

frmDialogDel::frmDialogDel(frmKep& owner) : forms::Form("frmDialogDel", owner.desktop()), owner_(owner) {
  SetCaption("Delete Row");
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &txtRows, &cmdOk, &cmdCancel})
    Register(*c);
  Label1.SetCaption("Enter the Row  Number to be deleted ");
  txtRows.SetMaxLength(kMaxDigits);
  cmdOk.SetCaption("OK");
  cmdCancel.SetCaption("Cancel");

  Load.Connect([this] { result_ = 0; });
  txtRows.KeyPress.Connect([this](std::int16_t& key) { FilterRowKey(owner_, cmdOk, key); });
  cmdOk.Click.Connect([this] {
    // Only the Delete dialog's OK resets the desktop pointer, before the number is read.
    owner_.desktop().SetMousePointer(forms::MousePointer::Default);
    AcceptRowNumber(owner_, *this, txtRows, result_);
  });
  cmdCancel.Click.Connect([this] {
    result_ = 0;
    Unload();
  });
}

double ShowAddRowsDialog(frmKep& form) { return ShowRowDialog<frmDialog>(form); }

double ShowDeleteRowDialog(frmKep& form) { return ShowRowDialog<frmDialogDel>(form); }

}  // namespace kep

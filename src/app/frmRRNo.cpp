/*
 * Builds the receipt-number dialog, and its constructor wires every handler. Keystrokes are
 * limited to digits and a few control keys, and Enter presses cm. The text is tested by
 * funTestReceiptNumber when the box is left and when either button is used, and a failure shows
 * its message, empties the box and puts the focus back on it. An accepted number goes into the
 * owner's state and receipt boxes and sets accepted_, which lets QueryUnload close without asking.
 * Otherwise closing asks first, then resets the import counts.
 */
#include "app/frmRRNo.h"

#include <cstdint>
#include <exception>

#include "app/WindowState.h"
#include "window/ErrorTrap.h"
#include "window/FileDialogs.h"
#include "window/frmKep.h"
#include "forms/Desktop.h"
#include "forms/Text.h"

namespace kep {

namespace {

using forms::MsgButtons;
using forms::MsgIcon;

constexpr int kDigits = 15;
constexpr std::int16_t kEscape = 27;

// The message of a failed test; `fromButton` words the length message as the
// button does (no title).
void ShowFailure(frmKep& owner, ReceiptNumberTest test, bool fromButton) {
  // Only a length failure raised by a button drops the title; a length failure found on leaving
  // the box keeps kTitle, as every other failure does.
  const bool length = test == ReceiptNumberTest::Length;
  owner.desktop().MsgBox(ReceiptNumberRefusal(test), MsgButtons::OkOnly, MsgIcon::Information,
                         length && fromButton ? "" : kTitle);
}

}  // namespace

frmRRNo::frmRRNo(frmKep& owner) : forms::Form("frmRRNo", owner.desktop()), owner_(owner) {
  SetCaption(kTitle);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &txtRRNo, &cm, &cmdContinueImport})
    Register(*c);
  Label1.SetCaption("Enter Provisional Receipt Number (15 digit Token Number) of Imported File");
  txtRRNo.SetMaxLength(kDigits);
  cm.SetCaption("Prepare Correction Statement");
  cmdContinueImport.SetCaption("Import More Files");
  cmdContinueImport.SetVisible(false);

  // A failed test: its message, the box emptied and the focus back on it.
  auto refuse = [this](ReceiptNumberTest test, bool fromButton) {
    ShowFailure(owner_, test, fromButton);
    txtRRNo.SetText("");
    txtRRNo.SetFocus();
  };
  // Stores the number in the receipt-number boxes of the main window.
  auto store = [this] {
    KepState& s = owner_.state;
    // gstrOrgRRNo changes only for the first imported file, and is trimmed; for later files only
    // gstrPrevRRNo takes the untrimmed text.
    if (s.imported.gdblImportedFiles == 1) s.gstrOrgRRNo = forms::Trim(txtRRNo.Text());
    s.gstrPrevRRNo = s.imported.gdblImportedFiles == 1 ? s.gstrOrgRRNo : txtRRNo.Text();
    owner_.txtRcptNo.SetText(s.gstrOrgRRNo);
    owner_.txtPreRcptNo.SetText(s.gstrPrevRRNo);
  };

  cm.Click.Connect([this, refuse, store] {
    const ReceiptNumberTest test = funTestReceiptNumber(txtRRNo.Text());
    if (test != ReceiptNumberTest::Passed) {
      refuse(test, true);
      return;
    }
    // Set before Unload so that the QueryUnload handler returns at once and does not offer to
    // discard the import.
    accepted_ = true;
    store();
    owner_.cmdImport.SetVisible(false);
    Unload();
    owner_.desktop().MsgBox(
        "Check the status of regular statement at Ruk website (https://www.ruk.example). Do not submit correction "
        "statement in case corresponding regular is rejected.",
        MsgButtons::OkOnly, MsgIcon::None, kTitle);
  });

  txtRRNo.KeyPress.Connect([this](std::int16_t& key) {
    try {
      if (key == forms::keys::Enter) {
        // Zeroing the key keeps the Enter keystroke out of the box before the button runs its
        // test.
        key = 0;
        cm.Press();
        return;
      }
      // Copy, paste, Escape, Backspace and the digits pass unchanged; any other key gets the
      // message and is dropped.
      if (key == forms::keys::CtrlC || key == forms::keys::CtrlV || key == kEscape || key == forms::keys::Backspace ||
          (key >= '0' && key <= '9'))
        return;
      owner_.desktop().MsgBox("Only Numeric values are allowed", MsgButtons::OkOnly, MsgIcon::Critical, kTitle);
      key = 0;
      txtRRNo.SetFocus();
    } catch (const std::exception& e) {
      ShowTrap(owner_, e);
    }
  });

  txtRRNo.Change.Connect([this] {
    // A disabled box is not tested; an invalid text is emptied after its message.
    if (!txtRRNo.Enabled() || basGlobalFunctions::funIsValidText(owner_, txtRRNo.Text(), 1)) return;
    owner_.desktop().MsgBox("Invalid Receipt Number.", MsgButtons::OkOnly, MsgIcon::Information, kTitle);
    txtRRNo.SetText("");
    txtRRNo.SetFocus();
  });

  // Leaving the box for the button leaves the test to the button, so that
  // one action gives one message.
  txtRRNo.LostFocus.Connect([this, refuse] {
    // The test is skipped when the dialog is hidden and when the focus goes to cm, which tests the
    // text itself.
    if (!Visible() || ActiveControl() == &cm) return;
    const ReceiptNumberTest test = funTestReceiptNumber(txtRRNo.Text());
    if (test != ReceiptNumberTest::Passed) refuse(test, false);
  });

  // "Import More Files" stores a number only once it passes the same tests.
  cmdContinueImport.Click.Connect([this, refuse, store] {
    const ReceiptNumberTest test = funTestReceiptNumber(txtRRNo.Text());
    if (test != ReceiptNumberTest::Passed) {
      refuse(test, true);
      return;
    }
    store();
    // The owner's import command then runs again for the next file.
    owner_.cmdImport.Press();
  });

  QueryUnload.Connect([this](bool& cancel) {
    if (accepted_) return;
    if (owner_.desktop().MsgBox("The data imported will be lost click Ok to continue", MsgButtons::OkCancel,
                                MsgIcon::None, kTitle) != forms::MsgAnswer::Ok) {
      // Any answer but OK keeps the dialog open.
      cancel = true;
      return;
    }
    // Discarding resets the import counts, then presses the owner's hidden back button.
    basGlobalFunctions::prcResetImportCounts(owner_);
    owner_.cmdHiddenBack.Press();
  });
}

bool ShowReceiptNumberDialog(frmKep& form) {
  frmRRNo dialog(form);
  // Load is raised before ShowModal; the dialog is a local, so accepted_ can still be read once it
  // has closed.
  dialog.Load.Raise();
  dialog.ShowModal();
  return dialog.Accepted();
}

}  // namespace kep

// The receipt-number dialog: its three tests of a receipt number as a table,
// one message per action, where an accepted number goes, and closing it
// without one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/frmRRNo.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace {

using kep::ReceiptNumberTest;
using kep::funTestReceiptNumber;

// funTestReceiptNumber tests fifteen zeros first, then a length of 15, then the check digit. The
// check digit is the last digit, and it must equal the first fourteen digits, read as one number,
// mod 7. For example "000000000000011" passes: 1 mod 7 = 1.
TEST(ReceiptNumber, TheThreeTestsInTheirOrder) {
  struct Case {
    std::string text;
    ReceiptNumberTest result;
  };
  // Fifteen zeros would pass the check digit (0 mod 7 = 0), so they need a result of their own. A
  // non-digit, as in the last case, fails the check digit rather than the length test.
  const std::vector<Case> cases = {
      {"000000000000000", ReceiptNumberTest::FifteenZeros},
      {"00000000000001", ReceiptNumberTest::Length},           // fourteen digits
      {"0000000000000111", ReceiptNumberTest::Length},         // sixteen
      {"", ReceiptNumberTest::Length},
      {"000000000000011", ReceiptNumberTest::Passed},          // 1 mod 7 = 1
      {"000000000000001", ReceiptNumberTest::CheckDigit},      // 0 mod 7 = 0, not 1
      {"000000000000000" "0", ReceiptNumberTest::Length},
      {"999999999999991", ReceiptNumberTest::Passed},          // 99999999999999 mod 7 = 1, beyond 32 bits
      {"999999999999998", ReceiptNumberTest::CheckDigit},
      {"100000000000007", ReceiptNumberTest::CheckDigit},      // a 7, 8 or 9 never passes
      {"123456789012349", ReceiptNumberTest::CheckDigit},
      {"12345678901234" + std::to_string(12345678901234LL % 7), ReceiptNumberTest::Passed},
      {"1234567890123a4", ReceiptNumberTest::CheckDigit},
  };
  // The text is streamed so that a failure names the case.
  for (const Case& c : cases) EXPECT_EQ(funTestReceiptNumber(c.text), c.result) << "\"" << c.text << "\"";
}

// Each test loads the main form fresh and opens the dialog through Show.
struct RRNoDialog : ::testing::Test {
  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  RRNoDialog() { form.FormLoad(); }

  // Shows the dialog; `user` plays the user while it is open, and leaving
  // `user` closes it as it stands. True when a number was accepted.
  bool Show(std::function<void(kep::frmRRNo&)> user) {
    // static_cast is enough, since the callback only runs for a form registered as "frmRRNo".
    desktop.ExpectDialog("frmRRNo", [user](forms::Form& f) { user(static_cast<kep::frmRRNo&>(f)); });
    const bool accepted = kep::ShowReceiptNumberDialog(form);
    // Every queued message must have been shown by the time the dialog returns.
    EXPECT_TRUE(desktop.AllExpectationsMet());
    return accepted;
  }
};

TEST_F(RRNoDialog, AFailedTestFromTheButtonGivesOneMessageAndEmptiesTheBox) {
  Show([&](kep::frmRRNo& d) {
    d.txtRRNo.SetFocus();
    d.txtRRNo.SetText("12345678901234");
    desktop.ExpectMessage("RRNo should be of length 15");
    // The focus moves to the button before it is pressed. The test checks below that only one
    // message results, and that the box is emptied and gets the focus back.
    d.cm.SetFocus();  // the click moves the focus to the button first
    d.cm.Press();
    EXPECT_EQ(d.txtRRNo.Text(), "");
    EXPECT_TRUE(d.txtRRNo.HasFocus());
  });
  ASSERT_EQ(desktop.Messages().size(), 1u);
  // The button's message has an empty title, while leaving the box gives its message the title
  // "Kep".
  EXPECT_EQ(desktop.Messages()[0].title, "");
}

TEST_F(RRNoDialog, LeavingTheBoxTestsTheNumberUnderTheTitle) {
  Show([&](kep::frmRRNo& d) {
    d.txtRRNo.SetFocus();
    d.txtRRNo.SetText("12345678901234");
    desktop.ExpectMessage("RRNo should be of length 15");
    d.cmdContinueImport.SetFocus();
  });
  EXPECT_EQ(desktop.Messages()[0].title, "Kep");
}

// With one imported file, an accepted number is written to both txtRcptNo and txtPreRcptNo, and
// cmdImport is hidden.
TEST_F(RRNoDialog, AnAcceptedNumberBecomesBothReceiptNumbersOfTheFirstFile) {
  form.state.imported.gdblImportedFiles = 1;
  EXPECT_TRUE(Show([&](kep::frmRRNo& d) {
    d.txtRRNo.SetText("000000000000011");
    desktop.ExpectAnyMessage();  // the reminder after the dialog has gone
    std::int16_t enter = forms::keys::Enter;
    // KeyPress takes the key by reference, so Enter is passed as a variable the handler can
    // change.
    d.txtRRNo.KeyPress.Raise(enter);
    EXPECT_TRUE(d.Accepted());
    // Once a number is accepted, Unload succeeds without the discard prompt.
    EXPECT_TRUE(d.Unload());  // an accepted number closes it without asking
  }));
  EXPECT_EQ(form.txtRcptNo.Text(), "000000000000011");
  EXPECT_EQ(form.txtPreRcptNo.Text(), "000000000000011");
  EXPECT_FALSE(form.cmdImport.Visible());
}

// From the second file on, txtRcptNo keeps the original number and only txtPreRcptNo takes the new
// one.
TEST_F(RRNoDialog, ALaterFileChangesOnlyThePreviousNumber) {
  form.state.imported.gdblImportedFiles = 2;
  form.state.gstrOrgRRNo = "999999999999991";
  form.txtRcptNo.SetText("999999999999991");
  Show([&](kep::frmRRNo& d) {
    d.txtRRNo.SetText("000000000000011");
    desktop.ExpectAnyMessage();
    d.cm.Press();
  });
  EXPECT_EQ(form.txtRcptNo.Text(), "999999999999991");
  EXPECT_EQ(form.txtPreRcptNo.Text(), "000000000000011");
}

// The handler refuses a key by setting it to 0. Text set with a non-digit, as a paste would, is
// emptied with its own message.
TEST_F(RRNoDialog, KeysOtherThanDigitsAreRefusedAndPastedTextEmptied) {
  Show([&](kep::frmRRNo& d) {
    desktop.ExpectMessage("Only Numeric values are allowed");
    std::int16_t key = 'a';
    d.txtRRNo.KeyPress.Raise(key);
    EXPECT_EQ(key, 0);
    desktop.ExpectMessage("Invalid Receipt Number.");
    d.txtRRNo.SetText("12a");
    EXPECT_EQ(d.txtRRNo.Text(), "");
  });
}

// "000000000000001" fails the check digit, so nothing is stored in gstrOrgRRNo or txtRcptNo.
TEST_F(RRNoDialog, ImportMoreFilesTestsTheNumberBeforeStoringIt) {
  form.state.imported.gdblImportedFiles = 1;
  Show([&](kep::frmRRNo& d) {
    d.txtRRNo.SetText("000000000000001");
    desktop.ExpectMessage("Invalid Receipt Number");
    d.cmdContinueImport.Press();
  });
  EXPECT_EQ(form.state.gstrOrgRRNo, "");
  EXPECT_EQ(form.txtRcptNo.Text(), "");
}

// Closing without a number asks first. Cancel keeps the dialog open (Unload returns false); Ok
// zeroes the import counts and returns to the Start tab.
TEST_F(RRNoDialog, ClosingWithoutANumberAsksAndOkDiscardsTheImport) {
  form.state.imported.gdblImportedFiles = 1;
  form.state.imported.gdblImportedChallans = 5;
  EXPECT_FALSE(Show([&](kep::frmRRNo& d) {
    desktop.ExpectMessage("The data imported will be lost click Ok to continue", forms::MsgAnswer::Cancel);
    EXPECT_FALSE(d.Unload());
    desktop.ExpectMessage("The data imported will be lost click Ok to continue", forms::MsgAnswer::Ok);
    EXPECT_TRUE(d.Unload());
  }));
  EXPECT_EQ(form.state.imported.gdblImportedFiles, 0);
  EXPECT_EQ(form.state.imported.gdblImportedChallans, 0);
  EXPECT_EQ(form.tabKep.Tab(), kep::tabs::Start);
}

}  // namespace

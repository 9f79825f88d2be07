// The particulars boxes at the keyboard, keys going through the window as the
// platform delivers them: the standard editing shortcuts do their work in
// every filtered box without a key filter's message, and what they paste is
// judged when the box is left, as what is typed is.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <string>

#include "GridPerson.h"

namespace {

using forms::TextBox;
using Box = TextBox kep::frmKep::*;

class ParticularsTypingTest : public kep::test::GridPersonTest {
 protected:
  ParticularsTypingTest() {
    Start("26Q", "2013-2014");
    ShowTab(kep::tabs::Particulars);
  }

  QLineEdit* Edit(const TextBox& box) { return window.findChild<QLineEdit*>(QString::fromStdString(box.Name())); }

  // The box open (the receipt numbers are, in a correction) and empty, with
  // the focus in it.
  QLineEdit* Enter(TextBox& box) {
    box.SetLocked(false);
    box.SetText("");
    QApplication::processEvents();
    QLineEdit* edit = Edit(box);
    if (!edit) return nullptr;
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return edit->hasFocus() ? edit : nullptr;
  }
};

// Ctrl+A selects, Ctrl+C copies, Ctrl+X cuts, Ctrl+V pastes and Ctrl+Z undoes
// in a receipt-number box and in each other kind of filtered box, with no
// message; the digits typed after Ctrl+A replace the selected text.
TEST_F(ParticularsTypingTest, EditingShortcutsPassEveryKeyFilter) {
  for (Box member : {&kep::frmKep::txtRcptNo, &kep::frmKep::txtPreRcptNo, &kep::frmKep::txtPin,
                     &kep::frmKep::txtDDOCode, &kep::frmKep::txtTANReg, &kep::frmKep::txtPAOReg,
                     &kep::frmKep::txtTaxDedAccNo, &kep::frmKep::txtName}) {
    TextBox& box = form.*member;
    SCOPED_TRACE(box.Name());
    form.txtPAOCode.SetLocked(false);  // the PAO registration filter runs only with its code open
    QLineEdit* edit = Enter(box);
    ASSERT_NE(edit, nullptr);
    const std::size_t messages = desktop.Messages().size();
    Type("123");
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("45");
    EXPECT_EQ(box.Text(), "45");
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "45");
    PressKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "4545");
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "45");
    EXPECT_EQ(edit->text(), "45");
    EXPECT_EQ(desktop.Messages().size(), messages);
    box.SetText("");  // left empty, the box lets the focus go without a word
  }
  EXPECT_TRUE(desktop.AllExpectationsMet());
}

// What a box's key filter refuses when typed, pasted with Ctrl+V, is refused
// when the box is left: the box's message, and the box emptied.
TEST_F(ParticularsTypingTest, APastedTextMeetsTheBoxsChecksWhenItIsLeft) {
  struct Case {
    Box box;
    const char* pasted;
    const char* message;
  };
  const Case cases[] = {
      {&kep::frmKep::txtRcptNo, "12345678901234a", "Invalid Receipt Number"},
      {&kep::frmKep::txtPin, "5600a1", "Enter Numeric Values "},
      {&kep::frmKep::txtDDOCode, "DDO 12", "Space not allowed"},
      {&kep::frmKep::txtName, "AC^ME", "The character ^ is not allowed"},
  };
  for (const Case& c : cases) {
    TextBox& box = form.*c.box;
    SCOPED_TRACE(box.Name());
    ASSERT_NE(Enter(box), nullptr);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    const std::size_t before = desktop.Messages().size();
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), c.pasted);
    EXPECT_EQ(desktop.Messages().size(), before);
    desktop.ExpectMessage(c.message);
    Edit(form.txtBranch)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(desktop.AllExpectationsMet());
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(form.ActiveControl(), &box) << "the focus goes back into the box";
  }
}

}  // namespace

// The Add Rows and Delete Row dialogs on screen, opened by the Challan tab's
// buttons through the desktop: typed digits, Enter, OK and Escape.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "ModalHelper.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/Columns.h"
#include "qt/MainWindow.h"
#include "qt/QtDesktop.h"

namespace {

using kepqt_test::WhenModalShows;

// The real dialogs, with message boxes answered at once and kept.
class QuietMessagesDesktop : public kepqt::QtDesktop {
 public:
  // Records each message's text in the order raised and answers Ok at once without showing a box,
  // so a test can read `messages.back()` to see what the dialog complained about.
  forms::MsgAnswer MsgBox(const forms::MessageRequest& request) override {
    messages.push_back(request.text);
    return forms::MsgAnswer::Ok;
  }
  using forms::Desktop::MsgBox;
  // Every message text shown during one test, oldest first; each test gets a fresh fixture and so
  // an empty list.
  std::vector<std::string> messages;
};

class RowDialogsTest : public ::testing::Test {
 protected:
  // A form and a year are chosen before the Challan tab is set, because the grid tabs open only
  // once a year is chosen. The final `processEvents` lets the window lay out the tab before any
  // button is looked up.
  RowDialogsTest() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    form.cboform.SetText("26Q");
    form.cmdok.Press();
    form.cboFinYr.SetText("2013-2014");
    form.tabKep.SetTab(kep::tabs::Challan);
    QApplication::processEvents();
  }

  // Returns null when no child has that name, and the tests click the result directly, so each
  // name passed here must exist in the window.
  QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(name); }

  // The members are built in this order and torn down in reverse, so the desktop outlives the form
  // that takes it and the form outlives the window built over it.
  QuietMessagesDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

// The handler is set before the click that opens the dialog, and the checks after the click read
// what the handler captured while the dialog was up.
TEST_F(RowDialogsTest, InsertRowTakesTheCountAndEnterPressesOk) {
  QString title, label;
  bool fixed = false;
  WhenModalShows([&](QWidget* w) {
    title = w->windowTitle();
    label = w->findChild<QLabel*>("Label1")->text();
    // "Fixed" means the dialog offers neither a maximize nor a minimize button.
    fixed = !(w->windowFlags() & Qt::WindowMaximizeButtonHint) && !(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    auto* edit = w->findChild<QLineEdit*>("txtRows");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "3");
    // Return is pressed on the edit box rather than on a button, so only the dialog's default
    // button can accept the count.
    QTest::keyClick(edit, Qt::Key_Return);
  });
  Button("cmdInsert1")->click();
  EXPECT_EQ(title, "Add Rows");
  EXPECT_EQ(label, "Enter the number of Rows to be added");
  EXPECT_TRUE(fixed);
  // Data rows start at sheet row 3, so three new rows are rows 3, 4 and 5, and row 5 holds serial
  // number "3".
  ASSERT_EQ(form.sprChallan.DataRowCount(), 3);
  EXPECT_EQ(form.sprChallan.Text(5, kep::col::challan::ChallanSerialNo), "3");
}

// The Add Rows dialog accepts through `OKButton`, and the Delete Row dialog through `cmdOk`.
// Escape leaves the two rows in place, and a later OK drops the count from 2 to 1.
TEST_F(RowDialogsTest, DeleteRowOkRemovesTheLastChallanAndEscapeChangesNothing) {
  WhenModalShows([](QWidget* w) {
    QTest::keyClicks(w->findChild<QLineEdit*>("txtRows"), "2");
    w->findChild<QPushButton*>("OKButton")->click();
  });
  Button("cmdInsert1")->click();
  ASSERT_EQ(form.sprChallan.DataRowCount(), 2);

  QString title;
  WhenModalShows([&](QWidget* w) {
    title = w->windowTitle();
    QTest::keyClicks(w->findChild<QLineEdit*>("txtRows"), "2");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Button("cmdDelete1")->click();
  EXPECT_EQ(title, "Delete Row");
  EXPECT_EQ(form.sprChallan.DataRowCount(), 2);

  WhenModalShows([](QWidget* w) {
    QTest::keyClicks(w->findChild<QLineEdit*>("txtRows"), "2");
    w->findChild<QPushButton*>("cmdOk")->click();
  });
  Button("cmdDelete1")->click();
  EXPECT_EQ(form.sprChallan.DataRowCount(), 1);
}

// The X keystroke is refused, so the box keeps "1" and the desktop records the complaint. Cancel
// then leaves the grid with no rows.
TEST_F(RowDialogsTest, LettersNeverReachTheBox) {
  QString typed;
  WhenModalShows([&](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>("txtRows");
    QTest::keyClicks(edit, "1");
    QTest::keyClick(edit, Qt::Key_X);
    typed = edit->text();
    w->findChild<QPushButton*>("CancelButton")->click();
  });
  Button("cmdInsert1")->click();
  EXPECT_EQ(typed, "1");
  ASSERT_FALSE(desktop.messages.empty());
  EXPECT_EQ(desktop.messages.back(), "Please enter only numbers");
  EXPECT_EQ(form.sprChallan.DataRowCount(), 0);
}

}  // namespace

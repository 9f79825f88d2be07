// The "Select Path" dialog on screen: its caption and texts, read-only path
// boxes, Validate closed until an output path is chosen, and Exit or the
// close button handing nothing back.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ModalHelper.h"
#include "create/frmSelectFile.h"
#include "qt/QtDesktop.h"
#include "qt/SelectFileDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

namespace {

using kepqt_test::WhenModalShows;

// The dialog is registered before `FormLoad`, so it is in place before each test opens it.
struct SelectFileDialogTest : ::testing::Test {
  SelectFileDialogTest() {
    kepqt::RegisterSelectFileDialog();
    form.FormLoad();
  }
  kepqt::QtDesktop desktop;
  kep::KepWindow form{desktop};
};

// The flag passed to `ShowSelectFileDialog` is false here and true in the other test, and both
// tests expect nothing handed back.
TEST_F(SelectFileDialogTest, ShowsItsPathsReadOnlyAndExitHandsNothingBack) {
  QString title, frame, uploadLabel;
  // Each flag starts at the opposite of its expected value, so if the handler never runs, every
  // check below fails.
  bool readOnly = false, validateEnabled = true, consEnabled = true, fixed = false;
  WhenModalShows([&](QWidget* w) {
    title = w->windowTitle();
    frame = w->findChild<QGroupBox*>("ss")->title();
    uploadLabel = w->findChild<QLabel*>("Label1")->text();
    readOnly = w->findChild<QLineEdit*>("txtUploadPath")->isReadOnly() &&
               w->findChild<QLineEdit*>("txtSelectWex")->isReadOnly() &&
               w->findChild<QLineEdit*>("txtConsoFile")->isReadOnly();
    validateEnabled = w->findChild<QPushButton*>("cmdValidate")->isEnabled();
    consEnabled = w->findChild<QPushButton*>("cmdConsoFile")->isEnabled();
    fixed = !(w->windowFlags() & Qt::WindowMaximizeButtonHint) && !(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Exit is clicked only after every reading, since it ends the dialog.
    w->findChild<QPushButton*>("cmdExit")->click();
  });
  EXPECT_FALSE(kep::ShowSelectFileDialog(form, false));
  EXPECT_EQ(title, "Select Path");
  EXPECT_EQ(frame, "Provide Path for Creating file Text/.Zol file");
  EXPECT_EQ(uploadLabel, "Error/Upload & Statistic Report File Path *");
  EXPECT_TRUE(readOnly);
  EXPECT_FALSE(validateEnabled);
  EXPECT_FALSE(consEnabled);
  EXPECT_TRUE(fixed);
}

TEST_F(SelectFileDialogTest, TheCloseButtonHandsNothingBack) {
  // `reject()` is called directly, which ends the dialog with the Rejected result.
  WhenModalShows([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(kep::ShowSelectFileDialog(form, true));
}

}  // namespace

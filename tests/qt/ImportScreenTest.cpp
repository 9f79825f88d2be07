// The correction screens after importing a consolidated Form 26Q file: the
// Form tab current, the challans and deductees on their tabs with the
// unmatched challan and the invalid PAN light red, the overbooked challan
// blue; and the receipt-number dialog's widgets.
//
// Set KEP_SHOTS_DIR to a folder to keep the screens the tests draw there.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedDesktop.h"
#include "StateWaits.h"
#include "app/frmRRNo.h"
#include "model/Columns.h"
#include "qt/MainWindow.h"
#include "qt/QtColour.h"
#include "qt/RRNoDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace {

// Saves a grab of `w` as `name`.png in the folder named by KEP_SHOTS_DIR, creating the folder
// first; when the variable is unset or empty it returns at once and writes nothing.
void KeepShot(QWidget& w, const char* name) {
  const char* dir = std::getenv("KEP_SHOTS_DIR");
  if (!dir || !*dir) return;
  QDir().mkpath(QString::fromUtf8(dir));
  w.grab().save(QDir(QString::fromUtf8(dir)).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

// Seed files live under the test data's fuzz/import folder; the tests hand these paths to the
// scripted file dialog, which the import then reads.
std::string SeedPath(const char* name) { return std::string(KEP_TEST_DATA) + "/fuzz/import/" + name; }

// Each test gets a loaded form shown in its own window. The members are built in declaration
// order, which matters here: the form takes the desktop and the window takes the form, so their
// order must not change.
class ImportScreenTest : public ::testing::Test {
 protected:
  ImportScreenTest() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    // Letting pending events run lays out and paints the window before any test looks up its
    // views.
    QApplication::processEvents();
  }
  // Reads the background colour a grid's model gives one cell, looked up by the view's object
  // name. It returns an invalid colour, after failing the check, when no such view exists.
  QColor Background(const char* grid, int row, int col) {
    auto* view = window.findChild<QAbstractItemView*>(QString::fromUtf8(grid));
    EXPECT_NE(view, nullptr) << grid;
    if (!view) return {};
    // Sheet rows start at 3 and columns at 1, while model indexes start at 0, so sheet row 3
    // column 1 is model index (0, 0).
    return view->model()->data(view->model()->index(row - 3, col - 1), Qt::BackgroundRole).value<QColor>();
  }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

TEST_F(ImportScreenTest, A26QFileShowsItsChallansAndDeducteesWithTheirColours) {
  // Presses OK on whatever dialog the desktop passes in; the cast holds only because every use
  // expects a "frmMsgBox".
  auto ok = [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); };
  ASSERT_TRUE(form.cboform.SetText("26Q"));
  // Expectations are queued before the action that raises them; here the message box comes up when
  // Correction is chosen.
  desktop.ExpectDialog("frmMsgBox", ok);
  form.OptionCorrection.SetValue(true);
  QApplication::processEvents();
  KeepShot(window, "import-0-start");

  // The queue is met in order: the file chosen, a message box, then this exact text, with its \r\n
  // line breaks, as the import's summary.
  desktop.ExpectFileDialog(SeedPath("26q.tds"));
  desktop.ExpectDialog("frmMsgBox", ok);
  desktop.ExpectMessage(
      "File Imported successfully\r\n"
      "Statement contains unmatched Challan. The same has been highlighted in red color.\r\n"
      "Statement contains invalid PANs. The same has been highlighted in red color.\r\n"
      "Statement contains overbooked Challan. The same has been highlighted in blue color.");
  form.cmdImpCons.Press();
  QApplication::processEvents();
  EXPECT_TRUE(desktop.AllExpectationsMet());
  EXPECT_EQ(form.tabKep.Tab(), kep::tabs::Particulars);
  KeepShot(window, "import-1-form");

  form.tabKep.SetTab(kep::tabs::Challan);
  QApplication::processEvents();
  KeepShot(window, "import-2-challans");
  // Row 3 is the unmatched challan and row 4 the overbooked one, told apart by the serial-number
  // cell's background.
  EXPECT_EQ(Background("sprChallan", 3, kep::col::challan::ChallanSerialNo), kepqt::ToQColor(forms::colours::LightRed));
  EXPECT_EQ(Background("sprChallan", 4, kep::col::challan::ChallanSerialNo),
            kepqt::ToQColor(forms::colours::DeepSkyBlue));

  form.tabKep.SetTab(kep::tabs::Annexure1);
  QApplication::processEvents();
  KeepShot(window, "import-3-deductees");
  EXPECT_EQ(Background("sprAnnexure26Q", 3, kep::col::ann26q::LastDeducteePan),
            kepqt::ToQColor(forms::colours::LightRed));
}

// Correction batches that stand before the regular batch are applied as the
// file is read: the C9 challan is added first; the regular batch's reader then
// takes every challan line of the file, the C9 one included.
TEST_F(ImportScreenTest, ACorrectionBatchBeforeTheRegularBatchAddsItsChallan) {
  auto ok = [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); };
  ASSERT_TRUE(form.cboform.SetText("26Q"));
  desktop.ExpectDialog("frmMsgBox", ok);
  form.OptionCorrection.SetValue(true);
  desktop.ExpectFileDialog(SeedPath("26q-corrections-first.tds"));
  desktop.ExpectDialog("frmMsgBox", ok);
  // Any summary text is accepted here, because the test judges the import by the challans it
  // leaves behind.
  desktop.ExpectAnyMessage();
  form.cmdImpCons.Press();
  QApplication::processEvents();
  EXPECT_TRUE(desktop.AllExpectationsMet());
  EXPECT_EQ(form.state.imported.gdblImportedFiles, 1);
  std::vector<std::string> serials;
  // Collects each challan row's serial number from the first data row to the last. The expected
  // list puts the C9 challan's serial first, then the serials the regular batch reads.
  for (int r = forms::Sheet::kFirstDataRow; r <= form.sprChallan.MaxRows(); ++r)
    serials.push_back(form.sprChallan.Text(r, kep::col::challan::ChallanSerialNo));
  EXPECT_EQ(serials, (std::vector<std::string>{"5", "5", "1", "2"}));
  form.tabKep.SetTab(kep::tabs::Challan);
  QApplication::processEvents();
  KeepShot(window, "import-4-correction-challans");
}

TEST_F(ImportScreenTest, TheReceiptNumberDialogShowsItsBoxAndOneButton) {
  // The dialog is built over a receipt-number form bound to this statement, with the main window
  // as its parent.
  kep::frmRRNo rrno(form);
  auto dialog = kepqt::MakeRRNoDialog(rrno, &window);
  dialog->show();
  QApplication::processEvents();
  auto* box = dialog->findChild<QLineEdit*>("txtRRNo");
  auto* prepare = dialog->findChild<QPushButton*>("cm");
  auto* more = dialog->findChild<QPushButton*>("cmdContinueImport");
  // Stops before any pointer is used if a widget is missing under its expected name.
  ASSERT_TRUE(box && prepare && more);
  EXPECT_EQ(box->maxLength(), 15);
  EXPECT_TRUE(prepare->isVisible());
  EXPECT_EQ(prepare->text(), "Prepare Correction Statement");
  EXPECT_FALSE(more->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Kep");
  KeepShot(*dialog, "import-rrno");
  dialog->hide();
}

// The file holds no receipt numbers: Create File asks for the original and
// then the previous one, each time on the Form tab with the box in view, open
// and holding the focus, however far down the page was scrolled.
TEST_F(ImportScreenTest, TheReceiptNumbersTheFileLacksAreTypedWhereTheCheckShowsThem) {
  auto ok = [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); };
  window.activateWindow();
  // The focus checks below mean something only in an active window, so the test waits until the
  // window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kepqt_test::kStateDeadlineMs));
  ASSERT_TRUE(form.cboform.SetText("26Q"));
  desktop.ExpectDialog("frmMsgBox", ok);
  form.OptionCorrection.SetValue(true);
  desktop.ExpectFileDialog(SeedPath("26q.tds"));
  desktop.ExpectDialog("frmMsgBox", ok);
  desktop.ExpectAnyMessage();
  form.cmdImpCons.Press();
  QApplication::processEvents();
  // The file holds no receipt numbers, so both boxes start empty and Create File must ask for each
  // in turn.
  ASSERT_EQ(form.txtRcptNo.Text(), "");
  ASSERT_EQ(form.txtPreRcptNo.Text(), "");

  auto* frames = window.findChild<QWidget*>("Frame1");
  auto* create = window.findChild<QPushButton*>("cmdCreate");
  ASSERT_TRUE(frames && create);
  struct Step {
    const char* message;
    const char* box;
  };
  for (const Step& step : {Step{"Enter Original RR number of the Return", "txtRcptNo"},
                           Step{"Enter Previous RR number of the Return", "txtPreRcptNo"}}) {
    SCOPED_TRACE(step.box);
    // Scrolling the Form page to its bottom and then leaving it for another tab makes Create File
    // bring the tab back and scroll the box into view on its own.
    form.tabKep.SetTab(kep::tabs::Particulars);
    form.VScroll1.SetValue(form.VScroll1.Max());
    form.tabKep.SetTab(kep::tabs::Annexure1);
    QApplication::processEvents();
    desktop.ExpectMessage(step.message);
    // A real mouse click goes through the button widget, as a person's click would.
    QTest::mouseClick(create, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(desktop.AllExpectationsMet());
    EXPECT_EQ(form.tabKep.Tab(), kep::tabs::Particulars);
    auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(step.box));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_FALSE(edit->isReadOnly());
    // The box's rectangle, mapped into the frame's coordinates, must lie wholly inside the frame,
    // that is, be fully in view.
    const QRect shown(edit->mapTo(frames, QPoint(0, 0)), edit->size());
    EXPECT_TRUE(frames->rect().contains(shown)) << "the box stands at " << shown.top() << " to " << shown.bottom()
                                                << " of a view " << frames->height() << " high";
    KeepShot(window, (std::string("import-5-asks-") + step.box).c_str());
    // Fifteen digits, the box's full length, typed as key clicks into the focused box.
    QTest::keyClicks(edit, "000000000000011");
    QApplication::processEvents();
    // Picks the form's box that matches this step's object name, to check that the typed text
    // reached the form.
    EXPECT_EQ((step.box == std::string("txtRcptNo") ? form.txtRcptNo : form.txtPreRcptNo).Text(), "000000000000011");
  }
}

}  // namespace

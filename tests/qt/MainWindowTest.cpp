// The main window on screen, over a fresh frmKep.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <map>

#include "ScriptedDesktop.h"
#include "StateWaits.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "qt/MainWindow.h"
#include "qt/SheetView.h"

namespace {

// Members are built in declaration order, so the scripted desktop exists before the form that
// takes it, and the form exists before the window bound to it; the constructor body runs FormLoad
// only after all three are built, so the window is first built over a form that FormLoad has not
// yet filled.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { form.FormLoad(); }
  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

// Checks that the window mirrors the form: tab count and texts, caption, buttons found by their
// control names, the state list's length and a tooltip; the title check after SetCaption shows
// that a later caption change also reaches the window, not only the one present at construction.
TEST_F(MainWindowTest, ShowsTheFormsTabsButtonsAndCaption) {
  ASSERT_EQ(window.tabs()->count(), kep::tabs::Count);
  EXPECT_EQ(window.tabs()->tabText(kep::tabs::Start), "Tab 0");
  EXPECT_EQ(window.tabs()->tabText(kep::tabs::Annexure2), "Annexure II");
  EXPECT_EQ(window.windowTitle().toStdString(), form.Caption());
  form.SetCaption("Kep - 24Q");
  EXPECT_EQ(window.windowTitle(), "Kep - 24Q");
  auto* create = window.findChild<QPushButton*>("cmdCreate");
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->text(), "Create File");
  // No null check here, so a missing cboState crashes the test rather than failing it; the count
  // is taken from the form, so the list that FormLoad filled after the window was built must have
  // reached the combo.
  EXPECT_EQ(window.findChild<QComboBox*>("cboState")->count(), form.cboState.ListCount());
  auto* help = window.findChild<QPushButton*>("cmdHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->toolTip(), "Click for Help");
}

// Binding runs both ways: a tab chosen in Qt reaches the form, and SetTab on the form moves Qt's
// tabs; the expected {Start, Challan} shows one Click per change, each passing the tab it left
// (Start to Challan from the window, then Challan to Annexure1 from the form).
TEST_F(MainWindowTest, TabsAndButtonsReachTheForm) {
  std::vector<int> clicks;
  form.tabKep.Click.Connect([&](int previous) { clicks.push_back(previous); });
  window.tabs()->setCurrentIndex(kep::tabs::Challan);
  EXPECT_EQ(form.tabKep.Tab(), kep::tabs::Challan);
  form.tabKep.SetTab(kep::tabs::Annexure1);
  EXPECT_EQ(window.tabs()->currentIndex(), kep::tabs::Annexure1);
  EXPECT_EQ(clicks, (std::vector<int>{kep::tabs::Start, kep::tabs::Challan}));

  int saves = 0;
  form.cmdSave.Click.Connect([&] { ++saves; });
  // A Qt click on the button named cmdSave must fire the form's cmdSave.Click exactly once.
  window.findChild<QPushButton*>("cmdSave")->click();
  EXPECT_EQ(saves, 1);
}

// For each of the six grids, ViewOf must find a SheetView, and its model must have MaxCols
// columns; the sheet name in the failure message tells which grid lacks a view.
TEST_F(MainWindowTest, EachGridIsBoundToItsSheet) {
  for (const forms::Sheet* s : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                                &form.sprAnnexure27EQ, &form.sprSalary}) {
    kepqt::SheetView* view = window.ViewOf(*s);
    ASSERT_NE(view, nullptr) << s->Name();
    EXPECT_EQ(view->model()->columnCount(), s->MaxCols());
  }
}

// 24Q is shown first; with 24Q and 26Q hidden, 27Q is shown; when 26Q is shown again it wins over
// 27Q, so the choice follows the order 24Q, 26Q, 27Q each time it is asked.
TEST_F(MainWindowTest, AnnexureOneShowsTheFirstVisibleDeducteeGrid) {
  EXPECT_EQ(&window.CurrentAnnexure()->sheet(), &form.sprAnnexure24Q);
  form.sprAnnexure24Q.SetVisible(false);
  form.sprAnnexure26Q.SetVisible(false);
  EXPECT_EQ(&window.CurrentAnnexure()->sheet(), &form.sprAnnexure27Q);
  form.sprAnnexure26Q.SetVisible(true);
  EXPECT_EQ(&window.CurrentAnnexure()->sheet(), &form.sprAnnexure26Q);
}

// The QueryUnload handler copies refuse into cancel, so close() returns false and the window stays
// visible while refuse is true, and the window closes once refuse is false.
TEST_F(MainWindowTest, ClosingAsksTheFormFirst) {
  bool refuse = true;
  form.QueryUnload.Connect([&](bool& cancel) { cancel = refuse; });
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  refuse = false;
  EXPECT_TRUE(window.close());
}

// The window must be active before the focus widget means anything; Qt's focus widget (named
// cboform) and the form's own HasFocus must agree.
TEST_F(MainWindowTest, TheFormListHasTheFocusAtStartUp) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kepqt_test::kStateDeadlineMs));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "cboform");
  EXPECT_TRUE(form.cboform.HasFocus());
}

// The Form tab's boxes in reading order: the period, then in each frame the
// full-width lines at its top, its left column, its right column and the
// full-width lines at its bottom.
const std::vector<std::string> kReadingOrder{
    "cboQuarter", "txtYr",
    "txtTaxDedAccNo", "txtLastTaxDedAcc", "txtPAN", "txtRevisedRet", "cboUpdateDet",
    "cboFinYr", "txtAssessYr", "cboDedType", "txtLastDedType", "txtRcptNo", "txtPreRcptNo",
    "txtName", "txtBranch",
    "cboStateName", "txtPAOCode", "txtPAOReg", "txtFlat", "txtArea", "txtRoad", "txtPin",
    "txtSTD", "txtPhone", "txtSTDAlternate", "txtPhoneAlternate", "txtAIN",
    "cboMinistryName", "txtMinOther", "txtDDOCode", "txtDDOReg", "txtTANReg", "txtPremises", "txtTown", "cboState",
    "cbochange",
    "txtEmail", "txtEmailAlternate",
    "txtNameRes",
    "txtDedTypeRes", "txtFlatRes", "txtPremisesRes", "txtRoadRes", "txtSTDRes", "txtPhoneRes",
    "txtSTDResAlternate", "txtPhoneResAlternate", "cboChangeResDedTax", "txtEarlierReceiptNo",
    "txtAreaRes", "txtTownRes", "cboStateRes", "txtPinRes", "txtMobile", "cboRegSmt",
    "txtEmailRes", "txtEmailResAlternate"};

// Tab visits every box the user can type in, in reading order, and passes by
// the locked and disabled ones; the boxes below the particulars' view scroll
// into it as Tab reaches them.
TEST_F(MainWindowTest, TabVisitsTheTypableBoxesInReadingOrder) {
  // At 1366x768, choosing 24Q and pressing cmdok lands on the Particulars tab; txtPAOCode is
  // locked before processEvents so its widget sees the lock before Tab starts.
  window.resize(1366, 768);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kepqt_test::kStateDeadlineMs));
  ASSERT_TRUE(form.cboform.SetText("24Q"));
  form.cmdok.Press();
  form.txtPAOCode.SetLocked(true);  // a locked box among typable ones
  QApplication::processEvents();
  ASSERT_EQ(form.tabKep.Tab(), kep::tabs::Particulars);

  // controls.at throws for a name missing from form.Controls(), so a renamed box fails the test;
  // expected keeps only enabled, unlocked, visible boxes, must hold more than 20 of them, and must
  // leave txtPAOCode out.
  std::map<std::string, const forms::Control*> controls;
  for (const forms::Control* c : form.Controls()) controls[c->Name()] = c;
  std::vector<std::string> expected;
  for (const std::string& name : kReadingOrder) {
    const forms::Control* c = controls.at(name);
    if (c->Enabled() && !c->Locked() && c->Visible()) expected.push_back(name);
  }
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), "txtPAOCode"), 0);

  // Frame1's rect is the view every focused box must lie within; focusing the first expected box
  // with TabFocusReason starts the walk there.
  auto* frames = window.findChild<QWidget*>("Frame1");
  window.findChild<QWidget*>(QString::fromStdString(expected.front()))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
  bool allInView = true;
  // Tab is pressed size-1 times, giving one visited entry per expected box; a null focus widget is
  // recorded as an empty name so the comparison still fails at the right place; each box inside
  // Frame1 is mapped to Frame1's coordinates and must lie wholly inside its rect.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    visited.push_back(now ? now->objectName().toStdString() : std::string());
    if (now && frames->isAncestorOf(now)) {
      const QRect r(now->mapTo(frames, QPoint(0, 0)), now->size());
      if (!frames->rect().contains(r)) {
        allInView = false;
        ADD_FAILURE() << visited.back() << " is out of view";
      }
    }
  }
  EXPECT_EQ(visited, expected);
  EXPECT_TRUE(allInView);
}

// At 1366x768 the minimum size hint must fit in both directions and grab must give a pixmap of
// exactly that size; the images of the Particulars and Challan tabs are saved, and each save must
// succeed.
TEST_F(MainWindowTest, FitsAndDrawsAt1366x768) {
  window.resize(1366, 768);
  window.show();
  form.tabKep.SetTab(kep::tabs::Particulars);
  QApplication::processEvents();
  EXPECT_LE(window.minimumSizeHint().width(), 1366);
  EXPECT_LE(window.minimumSizeHint().height(), 768);
  const QPixmap shot = window.grab();
  EXPECT_EQ(shot.size(), QSize(1366, 768));
  EXPECT_TRUE(shot.save("/tmp/kep-main.png"));
  form.tabKep.SetTab(kep::tabs::Challan);
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save("/tmp/kep-main-challan.png"));
}

}  // namespace

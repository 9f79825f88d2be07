// The main window on screen, over a fresh frmKep.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "ScriptedDesktop.h"
#include "window/frmKep.h"
#include "qt/MainWindow.h"
#include "qt/SheetView.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { form.FormLoad(); }
  kep::test::ScriptedDesktop desktop;
  kep::frmKep form{desktop};
  kepqt::MainWindow window{form};
};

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
  EXPECT_EQ(window.findChild<QComboBox*>("cboState")->count(), form.cboState.ListCount());
}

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
  window.findChild<QPushButton*>("cmdSave")->click();
  EXPECT_EQ(saves, 1);
}

TEST_F(MainWindowTest, EachGridIsBoundToItsSheet) {
  for (const forms::Sheet* s : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                                &form.sprAnnexure27EQ, &form.sprSalary}) {
    kepqt::SheetView* view = window.ViewOf(*s);
    ASSERT_NE(view, nullptr) << s->Name();
    EXPECT_EQ(view->model()->columnCount(), s->MaxCols());
  }
}

TEST_F(MainWindowTest, AnnexureOneShowsTheFirstVisibleDeducteeGrid) {
  EXPECT_EQ(&window.CurrentAnnexure()->sheet(), &form.sprAnnexure24Q);
  form.sprAnnexure24Q.SetVisible(false);
  form.sprAnnexure26Q.SetVisible(false);
  EXPECT_EQ(&window.CurrentAnnexure()->sheet(), &form.sprAnnexure27Q);
  form.sprAnnexure26Q.SetVisible(true);
  EXPECT_EQ(&window.CurrentAnnexure()->sheet(), &form.sprAnnexure26Q);
}

TEST_F(MainWindowTest, ClosingAsksTheFormFirst) {
  bool refuse = true;
  form.QueryUnload.Connect([&](bool& cancel) { cancel = refuse; });
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  refuse = false;
  EXPECT_TRUE(window.close());
}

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

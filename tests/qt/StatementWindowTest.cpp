// The main window driven as a user drives it: picking list entries through
// their drop-down, pressing the buttons, and what the window then offers.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "qt/MainWindow.h"
#include "qt/SheetView.h"

namespace {

constexpr const char* kLoseQuestion = "The information you have entered will be lost Click OK to continue";

class StatementWindow : public ::testing::Test {
 protected:
  StatementWindow() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
  }

  template <typename W>
  W* Find(const char* name) {
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // The user opens the list and takes the entry at `index` with Enter, as a
  // pick from the drop-down (also of the entry already chosen).
  void Pick(const char* list, int index) {
    auto* combo = Find<QComboBox>(list);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
  }

  void Click(const char* button) {
    Find<QPushButton>(button)->click();
    QApplication::processEvents();
  }

  // Shown in the window, as far as the window itself is concerned.
  bool Offered(const char* name) { return Find<QWidget>(name)->isVisibleTo(&window); }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

TEST_F(StatementWindow, BackIsOfferedOnEveryStatementTabAndNeverOnTheStartScreen) {
  EXPECT_FALSE(Offered("CommandBack"));
  Pick("cboform", 2);  // 26Q
  EXPECT_FALSE(Offered("CommandBack"));

  Click("cmdok");
  ASSERT_EQ(window.tabs()->currentIndex(), kep::tabs::Particulars);
  EXPECT_TRUE(Offered("CommandBack"));

  desktop.ExpectMessage("Please select quarter.");
  Pick("cboFinYr", 7);
  ASSERT_EQ(form.cboFinYr.Text(), "2013-2014");
  for (int tab : {kep::tabs::Challan, kep::tabs::Annexure1, kep::tabs::Particulars}) {
    window.tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(Offered("CommandBack")) << "tab " << tab;
  }

  desktop.ExpectMessage(kLoseQuestion, forms::MsgAnswer::Ok);
  Click("CommandBack");
  EXPECT_EQ(window.tabs()->currentIndex(), kep::tabs::Start);
  EXPECT_FALSE(Offered("CommandBack"));

  Pick("cboform", 1);  // 24Q
  Click("cmdok");
  EXPECT_TRUE(Offered("CommandBack"));
}

// A reopened correction of the older layout has its particulars open while
// the update-details list reads "Select"; after a change of TAN the user's
// pick of "Select" (the entry already chosen) shows the message and moves the
// list to "Other Deductor Details".
TEST_F(StatementWindow, SelectPickedAgainAfterATanChangeMovesToOtherDeductorDetails) {
  Pick("cboform", 2);
  desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<kep::frmMsgBox&>(box).OKButton.Press(); });
  form.OptionCorrection.SetValue(true);
  // As the open of such a file leaves the window.
  form.state.statement.gblnOldFormat = true;
  form.txtRevisedRet.SetText("Yes");
  form.txtLastTaxDedAcc.SetText("BLRA12345B");
  form.tabKep.SetTabVisible(kep::tabs::Particulars, true);
  form.tabKep.SetTab(kep::tabs::Particulars);
  form.tabKep.SetTabVisible(kep::tabs::Start, false);
  QApplication::processEvents();
  form.txtTaxDedAccNo.SetText("BLRA54321B");
  ASSERT_EQ(Find<QComboBox>("cboUpdateDet")->currentIndex(), 0);
  ASSERT_FALSE(form.txtName.Locked());

  desktop.ExpectMessage("Since you have updated TAN, you cannot make any other changes.");
  Pick("cboUpdateDet", 0);

  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(form.cboUpdateDet.ListIndex(), 1);
  EXPECT_EQ(Find<QComboBox>("cboUpdateDet")->currentText(), "Other Deductor Details");
  EXPECT_FALSE(form.txtName.Locked());
}

// A pick of another entry raises the list's rule once, and the widget shows
// what the rule left.
TEST_F(StatementWindow, APickRunsTheListsRuleOnce) {
  int clicks = 0;
  form.cboRegSmt.Click.Connect([&] { ++clicks; });
  Pick("cboRegSmt", 1);
  EXPECT_EQ(clicks, 1);
  Pick("cboRegSmt", 1);
  EXPECT_EQ(clicks, 2);
  form.cboRegSmt.SetListIndex(1);
  EXPECT_EQ(clicks, 2);
  form.cboRegSmt.SetListIndex(2);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(Find<QComboBox>("cboRegSmt")->currentIndex(), 2);
}

// Open over a Form 24Q Q4 statement on Annexure II, answered "No": the
// statement is cleared, Annexure II goes with its quarter and the Form tab is
// shown in its place, whole: its page on screen, no row command outside its
// grid's page. Set KEP_SHOTS_DIR to keep the screen.
TEST_F(StatementWindow, AStatementClearedOnAnnexureIIShowsTheFormTab) {
  Pick("cboform", 1);  // 24Q
  Click("cmdok");
  desktop.ExpectMessage("Please select quarter.");
  Pick("cboFinYr", 7);
  ASSERT_EQ(form.cboFinYr.Text(), "2013-2014");
  Pick("cboQuarter", 4);
  ASSERT_EQ(form.cboQuarter.Text(), "Q4");
  form.txtName.SetText("ACME TRADERS");
  QTabWidget* tabs = window.tabs();
  tabs->setCurrentIndex(kep::tabs::Annexure2);
  QApplication::processEvents();
  ASSERT_EQ(form.tabKep.Tab(), kep::tabs::Annexure2);
  ASSERT_TRUE(Find<QWidget>("cmdInsert3")->isVisible());

  desktop.ExpectMessage(
      "The information you have entered will be lost press Yes to save it and No to continue without saving",
      forms::MsgAnswer::No);
  Click("cmdOpen");
  EXPECT_TRUE(desktop.AllExpectationsMet());
  EXPECT_EQ(form.txtName.Text(), "");
  EXPECT_EQ(form.tabKep.Tab(), kep::tabs::Particulars);
  EXPECT_EQ(tabs->currentIndex(), kep::tabs::Particulars);
  // The tab bar draws no tab that is gone as the current one.
  EXPECT_TRUE(tabs->tabBar()->isTabVisible(tabs->tabBar()->currentIndex()));
  ASSERT_NE(tabs->currentWidget(), nullptr);
  EXPECT_TRUE(tabs->currentWidget()->isVisible());
  EXPECT_TRUE(Offered("cboQuarter"));
  for (const char* name : {"cmdInsert1", "cmdDelete1", "cmdInsert2", "cmdDelete2", "cmdInsert3", "cmdDelete3"}) {
    QWidget* button = Find<QWidget>(name);
    if (!button->isVisible()) continue;
    // The page that holds the button's grid: in view, around the button, and
    // its grid shown with it.
    QWidget* page = button->parentWidget();
    EXPECT_EQ(page, tabs->currentWidget()) << name << " shows off its grid's page";
    EXPECT_TRUE(page->rect().contains(button->geometry())) << name;
    const auto grids = page->findChildren<kepqt::SheetView*>();
    EXPECT_TRUE(std::any_of(grids.begin(), grids.end(), [](QWidget* g) { return g->isVisible(); }))
        << name << " shows without its grid";
  }
  if (const char* dir = std::getenv("KEP_SHOTS_DIR"); dir && *dir) {
    QDir().mkpath(QString::fromUtf8(dir));
    window.grab().save(QDir(QString::fromUtf8(dir)).filePath(QStringLiteral("cleared-on-annexure2.png")));
  }
}

}  // namespace

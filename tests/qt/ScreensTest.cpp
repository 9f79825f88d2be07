// The screens laid out from the window's controls: every control on screen
// once (the commands pressed only from code never), the particulars' frames
// clipped by their container and all reachable through the scroll bar, the
// form's title kept from widening the window, the grid tabs of every form at
// 1366x768, and the confirmation box.
//
// Set KEP_SHOTS_DIR to a folder to keep the screens the tests draw there.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "ModalHelper.h"
#include "ScriptedDesktop.h"
#include "StateWaits.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"
#include "qt/MainWindow.h"
#include "qt/MsgBoxDialog.h"
#include "qt/ParticularsPage.h"
#include "qt/QtDesktop.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"
#include "qt/TitleLabel.h"

namespace {

void KeepShot(QWidget& w, const char* name) {
  const char* dir = std::getenv("KEP_SHOTS_DIR");
  if (!dir || !*dir) return;
  QDir().mkpath(QString::fromUtf8(dir));
  w.grab().save(QDir(QString::fromUtf8(dir)).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
  }
  QWidget* Widget(const std::string& name) { return window.findChild<QWidget*>(QString::fromStdString(name)); }
  void Settle() { QApplication::processEvents(); }

  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
};

TEST_F(ScreensTest, EveryControlIsOnScreenOnceExceptTheCommandsCodePresses) {
  const std::set<std::string> offScreen{"cmdHiddenBack", "cmdNext", "cmdNext1", "cmdNext2", "cmdImport", "Timer1"};
  for (const forms::Control* c : form.Controls()) {
    const auto widgets = window.findChildren<QWidget*>(QString::fromStdString(c->Name()));
    EXPECT_EQ(widgets.size(), offScreen.count(c->Name()) ? 0 : 1) << c->Name();
  }
}

TEST_F(ScreensTest, LabelsShowTheCaptionsOfTheirControls) {
  for (const forms::Control* c : form.Controls()) {
    const auto* caption = dynamic_cast<const forms::Label*>(c);
    if (!caption || dynamic_cast<const forms::Frame*>(c)) continue;
    auto* label = qobject_cast<QLabel*>(Widget(c->Name()));
    ASSERT_NE(label, nullptr) << c->Name();
    EXPECT_EQ(label->text().toStdString(), caption->Caption()) << c->Name();
  }
  EXPECT_EQ(qobject_cast<QGroupBox*>(Widget("Frame2"))->title().toStdString(), form.Frame2.Caption());
}

TEST_F(ScreensTest, StartScreenFitsAndCentresItsFrame) {
  Settle();
  KeepShot(window, "start-screen");
  QWidget* frame = Widget("Frame6");
  QWidget* page = frame->parentWidget();
  const QRect r = frame->geometry();
  EXPECT_TRUE(page->rect().contains(r));
  EXPECT_LE(std::abs(r.center().x() - page->rect().center().x()), 2);
  // The scrolling message is clipped to its place, never widening the frame.
  form.lblFlashMsg.SetCaption(std::string(400, 'x'));
  Settle();
  EXPECT_EQ(frame->geometry().width(), r.width());
}

// The frames overflow the container at 1366x768; the bar's travel brings the
// last frame's bottom into view and the first frame's top back.
TEST_F(ScreensTest, ParticularsScrollWithinTheirContainer) {
  form.tabKep.SetTab(kep::tabs::Particulars);
  form.VScroll1.SetMin(0);
  form.VScroll1.SetMax(32);
  form.VScroll1.SetVisible(true);
  Settle();
  auto* frames = window.findChild<kepqt::ParticularsFrames*>("Frame1");
  ASSERT_NE(frames, nullptr);
  QWidget* first = Widget("Frame2");
  QWidget* last = Widget("Frame4");
  EXPECT_EQ(first->parentWidget(), frames);
  EXPECT_EQ(first->y(), 0);
  ASSERT_GT(last->geometry().bottom(), frames->height()) << "nothing to scroll";
  KeepShot(window, "form-tab-top");

  // Dragging or page steps move the frames a little at a time, in order.
  int previous = first->y();
  for (int v = 1; v <= 32; ++v) {
    form.VScroll1.SetValue(v);
    EXPECT_LT(first->y(), previous) << v;
    previous = first->y();
  }
  Settle();
  KeepShot(window, "form-tab-bottom");
  EXPECT_LE(last->geometry().bottom(), frames->height());
  EXPECT_EQ(Widget("Frame3")->y(), first->geometry().bottom() + 1);

  form.VScroll1.SetValue(0);
  EXPECT_EQ(first->y(), 0);
}

TEST_F(ScreensTest, FormTitleNeverWidensTheWindow) {
  const std::string title =
      std::string(117, ' ') + "Form No. 26Q" + std::string(177, ' ') +
      "(See section 193,194,194A,194BB,194C,194D,194EE,194F,194G,194H,194I,194J,194LA and rule 31A)";
  EXPECT_EQ(kepqt::TitleLabel::Lines(QString::fromStdString(title)),
            (QStringList{"Form No. 26Q",
                         "(See section 193,194,194A,194BB,194C,194D,194EE,194F,194G,194H,194I,194J,194LA and rule 31A)"}));
  form.Label19.SetCaption(title + std::string(2000, ' ') + "x");
  form.Label19.SetVisible(true);
  Settle();
  EXPECT_LE(window.minimumSizeHint().width(), 1366);
  EXPECT_EQ(window.width(), 1366);
}

// Each form's tabs as the user first sees them after "Click to Continue ":
// the title above the tabs on two lines, the grids' headings within their
// header, amount headings ending in the rupee sign, the window still 1366 wide.
TEST(FormScreens, EveryFormsTabsFitAt1366x768) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    kep::test::ScriptedDesktop desktop;
    kep::KepWindow form{desktop};
    form.FormLoad();
    kepqt::MainWindow window{form};
    window.resize(1366, 768);
    window.show();
    ASSERT_TRUE(form.cboform.SetText(formNo));
    form.cmdok.Press();
    QApplication::processEvents();
    ASSERT_EQ(form.tabKep.Tab(), kep::tabs::Particulars);
    auto* title = window.findChild<kepqt::TitleLabel*>("Label19");
    ASSERT_TRUE(title->isVisible());
    EXPECT_EQ(kepqt::TitleLabel::Lines(title->text()).size(), 2);
    KeepShot(window, (std::string(formNo) + "-form").c_str());

    // The grid tabs open once a year is chosen.
    desktop.ExpectMessage("Please select quarter.");
    ASSERT_TRUE(form.cboFinYr.SetText("2013-2014"));
    for (int tab : {kep::tabs::Challan, kep::tabs::Annexure1}) {
      form.tabKep.SetTab(tab);
      QApplication::processEvents();
      kepqt::SheetView* grid = tab == kep::tabs::Challan ? window.ViewOf(form.sprChallan) : window.CurrentAnnexure();
      ASSERT_TRUE(grid->isVisible());
      EXPECT_EQ(&grid->sheet(), tab == kep::tabs::Challan ? &form.sprChallan : form.AnnexureOf(formNo));
      EXPECT_LT(grid->horizontalHeader()->height(), grid->height() / 2);
      bool rupee = false, backQuote = false;
      for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
        rupee = rupee || heading.contains(QChar(0x20B9));
        backQuote = backQuote || heading.contains(QLatin1Char('`'));
      }
      EXPECT_TRUE(rupee);
      EXPECT_FALSE(backQuote);
      EXPECT_EQ(window.width(), 1366);
      KeepShot(window, (std::string(formNo) + (tab == kep::tabs::Challan ? "-challan" : "-annexure1")).c_str());
    }
  }
}

// Each step of the scrolling message repaints the message's own place and
// nothing else on the screen (the frame behind it only there). The watch
// begins once the window's own paint, asked for here, is done and nothing is
// left to paint.
TEST_F(ScreensTest, ScrollingMessageRepaintsOnlyItsPlace) {
  class PaintWatch : public QObject {
   public:
    explicit PaintWatch(QWidget* window) : window_(window) {}
    QRegion painted;  // in the window's coordinates
    bool windowPainted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        auto* w = static_cast<QWidget*>(watched);
        painted += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(window_, QPoint(0, 0)));
        windowPainted = windowPainted || w == window_;
      }
      return false;
    }

   private:
    QWidget* window_;
  } watch(&window);
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(&watch);
  window.installEventFilter(&watch);
  window.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.windowPainted; }, kepqt_test::kStateDeadlineMs))
      << "the window never painted";
  ASSERT_TRUE(kepqt_test::HandlePendingEvents());
  watch.painted = QRegion();
  for (int tick = 0; tick < 5; ++tick) {
    form.Timer1.Tick();
    ASSERT_TRUE(kepqt_test::HandlePendingEvents());
  }
  QWidget* flash = Widget("lblFlashMsg");
  const QRect place(flash->mapTo(&window, QPoint(0, 0)), flash->size());
  EXPECT_FALSE(watch.painted.isEmpty());
  EXPECT_EQ(watch.painted.subtracted(QRegion(place)), QRegion()) << "painted beyond the message: "
                                                                 << watch.painted.boundingRect().width() << " x "
                                                                 << watch.painted.boundingRect().height();
}

// Every heading of every form's grids shows whole within its column and the
// header's height, as the header draws it (the style's margins inside the
// section); the deductee and salary grids' top-left cell reads "Row Number".
TEST(FormScreens, GridHeadingsFitTheirColumns) {
  for (const char* formNo : {"24Q", "26Q", "27Q", "27EQ"}) {
    SCOPED_TRACE(formNo);
    kep::test::ScriptedDesktop desktop;
    kep::KepWindow form{desktop};
    form.FormLoad();
    kepqt::MainWindow window{form};
    window.resize(1366, 768);
    window.show();
    ASSERT_TRUE(form.cboform.SetText(formNo));
    form.cmdok.Press();
    desktop.ExpectMessage("Please select quarter.");
    ASSERT_TRUE(form.cboFinYr.SetText("2013-2014"));
    QApplication::processEvents();
    for (const forms::Sheet* sheet : {&form.sprChallan, form.AnnexureOf(formNo), &form.sprSalary}) {
      if (sheet != &form.sprSalary) form.tabKep.SetTab(sheet == &form.sprChallan ? kep::tabs::Challan : kep::tabs::Annexure1);
      QApplication::processEvents();
      kepqt::SheetView* grid = window.ViewOf(*sheet);
      if (grid->isVisible() && grid->horizontalScrollBar()->maximum() > 0) {
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        KeepShot(window, (std::string(formNo) + "-" + sheet->Name() + "-right").c_str());
        grid->horizontalScrollBar()->setValue(0);
      }
      QHeaderView* header = grid->horizontalHeader();
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      const QFontMetrics fm = header->fontMetrics();
      for (int section = 0; section < grid->model()->columnCount(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const QString text = grid->model()->headerData(section, Qt::Horizontal).toString();
        const QRect room(0, 0, header->sectionSize(section) - 2 * margin, header->height() - 2 * margin);
        const QRect need = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        EXPECT_TRUE(room.contains(need)) << sheet->Name() << " column " << section + 1 << ": "
                                         << text.toStdString();
      }
      // The corner shows the sheet's own top-left heading, or nothing.
      auto* corner = grid->findChild<QAbstractButton*>();
      ASSERT_NE(corner, nullptr);
      const bool named = sheet != &form.sprChallan;
      EXPECT_EQ(sheet->Text(0, 0), named ? "Row Number" : "");
      if (!named || !grid->isVisible()) continue;
      EXPECT_GE(corner->width() - 2 * margin, fm.horizontalAdvance(QStringLiteral("Number")));
      const QImage image = corner->grab().toImage();
      int ink = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 96;
      EXPECT_GT(ink, 20) << sheet->Name() << ": the corner shows no text";
    }
  }
}

// At the smallest size the window allows, on every tab: no two controls
// overlap where they show, none is cut by the window, every caption has the
// room its text needs, and the particulars that do not fit scroll into view
// (the Tab key test walks them).
TEST(FormScreens, SmallestWindowOverlapsNothing) {
  kep::test::ScriptedDesktop desktop;
  kep::KepWindow form{desktop};
  form.FormLoad();
  kepqt::MainWindow window{form};
  window.show();
  const QSize smallest = window.minimumSize().expandedTo(window.minimumSizeHint());
  window.resize(smallest);
  QApplication::processEvents();
  ASSERT_EQ(window.size(), smallest);
  std::cout << "smallest window: " << smallest.width() << " x " << smallest.height() << "\n";

  std::set<QString> names;
  for (const forms::Control* c : form.Controls()) names.insert(QString::fromStdString(c->Name()));
  // Where a control shows: its rectangle in the window, clipped by each parent.
  auto shown = [&](QWidget* w) {
    QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
      r &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
    return r;
  };
  auto check = [&](const char* screen) {
    SCOPED_TRACE(screen);
    QApplication::processEvents();
    KeepShot(window, (std::string("smallest-") + screen).c_str());
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
      if (names.count(w->objectName()) && w->isVisible() && !shown(w).isEmpty()) controls.push_back(w);
    for (QWidget* w : controls) {
      const std::string name = w->objectName().toStdString();
      EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())) ||
                  window.findChild<QWidget*>("Frame1")->isAncestorOf(w) || qobject_cast<kepqt::SheetView*>(w))
          << name << " is cut by the window";
      if (auto* label = qobject_cast<QLabel*>(w); label && name != "lblFlashMsg") {  // the message scrolls through its place
        if (label->wordWrap()) {
          EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        } else {
          EXPECT_LE(label->sizeHint().width(), label->width()) << name;
        }
      } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
        EXPECT_LE(w->sizeHint().width(), w->width()) << name << " cuts its caption";
      }
      for (QWidget* other : controls) {
        if (other <= w || w->isAncestorOf(other) || other->isAncestorOf(w)) continue;
        EXPECT_FALSE(shown(w).intersects(shown(other))) << name << " overlaps " << other->objectName().toStdString();
      }
    }
  };
  check("start");
  ASSERT_TRUE(form.cboform.SetText("27Q"));
  form.cmdok.Press();
  check("form");
  form.VScroll1.SetValue(form.VScroll1.Max());
  check("form-scrolled");
  desktop.ExpectMessage("Please select quarter.");
  ASSERT_TRUE(form.cboFinYr.SetText("2013-2014"));
  form.tabKep.SetTab(kep::tabs::Challan);
  check("challan");
  form.tabKep.SetTab(kep::tabs::Annexure1);
  check("annexure1");
}

// A box shows its longest text whole: as many of the widest character it takes
// as its maximum length allows, with no part scrolled out of sight.
TEST_F(ScreensTest, BoxesShowTheirLongestTextWhole) {
  const std::set<std::string> digits{"txtPin",      "txtPinRes",          "txtSTD",         "txtPhone",
                                     "txtSTDAlternate", "txtPhoneAlternate", "txtSTDRes",  "txtPhoneRes",
                                     "txtSTDResAlternate", "txtPhoneResAlternate", "txtMobile", "txtEarlierReceiptNo",
                                     "txtRcptNo",   "txtPreRcptNo",       "txtPAOReg",      "txtYr"};
  const std::set<std::string> codes{"txtTaxDedAccNo", "txtLastTaxDedAcc", "txtPAN",    "txtTANReg",
                                    "txtDDOReg",      "txtDDOCode",       "txtPAOCode"};
  form.tabKep.SetTab(kep::tabs::Particulars);
  Settle();
  int checked = 0;
  for (const forms::Control* c : form.Controls()) {
    const auto* box = dynamic_cast<const forms::TextBox*>(c);
    // The 150-character ministry name and the read-only last deductor type
    // (50) scroll within their boxes.
    if (!box || box->MaxLength() <= 0 || box->MaxLength() > 75 || box->MaxLength() == 50) continue;
    auto* edit = qobject_cast<QLineEdit*>(Widget(c->Name()));
    ASSERT_NE(edit, nullptr) << c->Name();
    QString chars = QStringLiteral("0123456789");
    if (!digits.count(c->Name())) chars += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (!digits.count(c->Name()) && !codes.count(c->Name()))
      for (char ch = '!'; ch <= '~'; ++ch) chars += QLatin1Char(ch);
    const QFontMetrics fm = edit->fontMetrics();
    QChar widest = chars[0];
    for (QChar ch : chars)
      if (fm.horizontalAdvance(ch) > fm.horizontalAdvance(widest)) widest = ch;
    const QString longest(box->MaxLength(), widest);
    edit->setText(longest);
    auto cursor = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    edit->setCursorPosition(0);
    const int start = cursor().center().x();
    edit->setCursorPosition(static_cast<int>(longest.size()));
    const int end = cursor().center().x();
    EXPECT_GE(end - start, fm.horizontalAdvance(longest)) << c->Name() << " scrolls its longest text";
    EXPECT_LE(cursor().center().x(), edit->contentsRect().right()) << c->Name();
    ++checked;
  }
  EXPECT_GT(checked, 30);

  // A list shows each of its items whole once chosen: with a form and a year
  // chosen, every list holds what the user picks from.
  ASSERT_TRUE(form.cboform.SetText("27Q"));
  form.cmdok.Press();
  desktop.ExpectMessage("Please select quarter.");
  ASSERT_TRUE(form.cboFinYr.SetText("2013-2014"));
  Settle();
  for (QComboBox* combo : Widget("Frame1")->findChildren<QComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i)
      EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field.width())
          << combo->objectName().toStdString() << ": " << combo->itemText(i).toStdString();
  }
}

// ---- the confirmation box --------------------------------------------------------

class MsgBoxTest : public ::testing::Test {
 protected:
  MsgBoxTest() { kepqt::RegisterMsgBoxDialog(); }
  kepqt::QtDesktop desktop;
  kep::KepWindow form{desktop};
};

TEST_F(MsgBoxTest, OkConfirms) {
  QString title, message;
  Qt::WindowFlags flags;
  kepqt_test::WhenModalShows([&](QWidget* w) {
    title = w->windowTitle();
    flags = w->windowFlags();
    message = w->findChild<QLabel*>("lblMessage")->text();
    KeepShot(*w, "confirmation-box");
    w->findChild<QPushButton*>("OKButton")->click();
  });
  EXPECT_TRUE(kep::ShowConfirmationBox(
      form, "\r\nPlease import latest Consolidated TDS/TCS file to prepare correction statement. "));
  EXPECT_EQ(title, "Kep");
  EXPECT_TRUE(message.contains("Please import latest Consolidated"));
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(MsgBoxTest, ClosingDeclines) {
  kepqt_test::WhenModalShows([](QWidget* w) { w->close(); });
  EXPECT_FALSE(kep::ShowConfirmationBox(form, "Go on?"));
}

}  // namespace

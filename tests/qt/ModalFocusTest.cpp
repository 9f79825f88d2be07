// The window with the desktop's own message boxes and dialogs, each answered
// by a person at the keyboard while it shows. Nothing gives the window the
// activation back when one closes (the offscreen platform, like an X server
// without a window manager, has no one to do it): the window takes it back
// itself, with the focus where its form says, so that the next Tab runs the
// leaving check of the box it leaves and a grid keeps the focus. A button
// whose press raised a leaving check's message is not left drawn pressed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "StateWaits.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "model/Columns.h"
#include "qt/MainWindow.h"
#include "qt/QtDesktop.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace {

namespace dc = kep::col::deductee;

constexpr const char* kPinLength = "PIN Code must be of 6 digits.";
constexpr const char* kEnterNumeric = "Enter Numeric Values ";

// The desktop's real message boxes, their texts kept.
class RecordingDesktop : public kepqt::QtDesktop {
 public:
  forms::MsgAnswer MsgBox(const forms::MessageRequest& request) override {
    messages.push_back(request.text);
    return QtDesktop::MsgBox(request);
  }
  using forms::Desktop::MsgBox;
  std::vector<std::string> messages;
};

class ModalFocusTest : public ::testing::Test, public QObject {
 protected:
  ModalFocusTest() {
    desktop.SetParentWindow(&window);
    QApplication::instance()->installEventFilter(this);
    form.FormLoad();
    window.resize(1366, 768);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kepqt_test::kStateDeadlineMs));
  }
  ~ModalFocusTest() override { QApplication::instance()->removeEventFilter(this); }

  // A modal window that shows is answered from within its own event loop,
  // as a person answers it once it is on the screen.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* shown = static_cast<QWidget*>(watched);
      if (shown->isWindow() && shown->isModal())
        QTimer::singleShot(0, shown, [this, modal = QPointer<QWidget>(shown)] { Answer(modal); });
    }
    return false;
  }

  // A mouse button held down is let go while the modal shows (the window
  // under it does not see that); the Add Rows dialog gets two rows; Enter.
  void Answer(QWidget* modal) {
    if (!modal) return;
    modals.push_back(modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName());
    if (held_) {
      QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, *held_);
      held_.reset();
    }
    if (auto* rows = modal->findChild<QLineEdit*>(QStringLiteral("txtRows"))) {
      QTest::keyClicks(rows, QStringLiteral("2"));
      QTest::keyClick(rows, Qt::Key_Return);
      return;
    }
    QTest::keyClick(modal, Qt::Key_Return);
  }

  static void Settle() { ASSERT_TRUE(kepqt_test::HandlePendingEvents()) << "the window never came to rest"; }

  // A regular statement of Form 26Q for 2013-2014 on the Form tab.
  void Start() {
    form.cboform.SetText("26Q");
    form.cmdok.Press();
    form.cboFinYr.SetText("2013-2014");
    Settle();
    ASSERT_EQ(desktop.messages, std::vector<std::string>{"Please select quarter."});
    desktop.messages.clear();
    modals.clear();
  }

  void ShowTab(int tab) {
    window.tabs()->setCurrentIndex(tab);
    Settle();
    ASSERT_EQ(form.tabKep.Tab(), tab);
  }

  // Keys as a person types them, each delivered to whatever has the focus.
  void Type(const char* text) {
    for (const char* c = text; *c; ++c) {
      QTest::keyClick(window.windowHandle(), *c);
      Settle();
    }
  }

  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    Settle();
  }

  // A press and a release of the left button at `at`, in the window's
  // coordinates; a modal that the press brings up sees the release.
  void Click(QPoint at) {
    held_ = at;
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
    if (held_) QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
    held_.reset();
    Settle();
  }

  template <typename W>
  W* Widget(const forms::Control& control) {
    return window.findChild<W*>(QString::fromStdString(control.Name()));
  }

  // The form says the focus is in `control`, and Qt's focus is in its widget
  // in the active window.
  void ExpectFocusIn(const forms::Control& control, QWidget* widget) {
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(form.ActiveControl(), &control) << (form.ActiveControl() ? form.ActiveControl()->Name() : "none");
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == widget || widget->isAncestorOf(focus)))
        << (focus ? focus->objectName().toStdString() : "no focus widget");
  }

  RecordingDesktop desktop;
  kep::KepWindow form{desktop};
  kepqt::MainWindow window{form};
  std::vector<QString> modals;  // each modal answered, by its name or title

 private:
  std::optional<QPoint> held_;
};

// The PIN box left with five digits, then with letters pasted in, then with
// six digits: each Tab after a message runs the box's leaving check, and
// the third moves on to the STD code box.
TEST_F(ModalFocusTest, EveryTabAfterAMessageRunsTheLeavingCheck) {
  Start();
  ShowTab(kep::tabs::Particulars);
  auto* pin = Widget<QLineEdit>(form.txtPin);
  auto* stdCode = Widget<QLineEdit>(form.txtSTD);
  ASSERT_TRUE(pin && stdCode);
  pin->setFocus(Qt::MouseFocusReason);
  Settle();
  ASSERT_EQ(form.ActiveControl(), &form.txtPin);

  Type("12345");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(desktop.messages, std::vector<std::string>{kPinLength});
  EXPECT_EQ(form.txtPin.Text(), "12345");
  ExpectFocusIn(form.txtPin, pin);

  QGuiApplication::clipboard()->setText(QStringLiteral("MUMA12"));
  PressKey(Qt::Key_A, Qt::ControlModifier);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form.txtPin.Text(), "MUMA12");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(desktop.messages, (std::vector<std::string>{kPinLength, kEnterNumeric}));
  EXPECT_EQ(form.txtPin.Text(), "");
  ExpectFocusIn(form.txtPin, pin);

  Type("400021");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(form.txtPin.Text(), "400021");
  ExpectFocusIn(form.txtSTD, stdCode);
}

// A click on Create File whose leaving check refuses the PIN: the message,
// and the button drawn released with nothing created; the focus is back in
// the PIN box.
TEST_F(ModalFocusTest, AButtonWhosePressRaisedAMessageIsDrawnReleased) {
  Start();
  ShowTab(kep::tabs::Particulars);
  auto* pin = Widget<QLineEdit>(form.txtPin);
  auto* create = Widget<QPushButton>(form.cmdCreate);
  ASSERT_TRUE(pin && create && create->isVisible());
  pin->setFocus(Qt::MouseFocusReason);
  Settle();
  QGuiApplication::clipboard()->setText(QStringLiteral("MUMA12"));
  PressKey(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form.txtPin.Text(), "MUMA12");

  Click(create->mapTo(&window, create->rect().center()));
  EXPECT_EQ(desktop.messages, std::vector<std::string>{kEnterNumeric});
  EXPECT_EQ(modals.size(), 1u) << "Create File went on";
  EXPECT_FALSE(create->isDown());
  EXPECT_EQ(form.txtPin.Text(), "");
  ExpectFocusIn(form.txtPin, pin);
}

// After a cell's message, Tab from the open list of the next cell moves on
// in the grid, which keeps the focus.
TEST_F(ModalFocusTest, AGridKeepsTheFocusAfterACellsMessage) {
  Start();
  form.cmdInsert1.Press();
  form.cmdInsert2.Press();
  ShowTab(kep::tabs::Annexure1);
  const forms::Sheet& deductees = form.sprAnnexure26Q;
  kepqt::SheetView* view = window.ViewOf(deductees);
  ASSERT_NE(view, nullptr);
  auto centre = [&](int row, int col) {
    const QModelIndex index =
        view->model()->index(kepqt::SheetModel::ModelRow(row), kepqt::SheetModel::ModelCol(col));
    view->scrollTo(index);
    Settle();
    return view->viewport()->mapTo(&window, view->visualRect(index).center());
  };
  auto current = [&] {
    const QModelIndex at = view->currentIndex();
    return std::make_pair(kepqt::SheetModel::SheetRow(at.row()), kepqt::SheetModel::SheetCol(at.column()));
  };

  Click(centre(4, dc::DateOfPayment));
  Type("31022014");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(desktop.messages, std::vector<std::string>{"31/02/2014 is not a date: February 2014 has no day 31."});
  ExpectFocusIn(deductees, view);

  // The challan's list of the first row: a click makes the cell current, a
  // second opens it; Tab moves on to the next open cell.
  const QPoint list = centre(3, dc::ChallanSerialNo);
  Click(list);
  Click(list);
  QComboBox* open = view->viewport()->findChild<QComboBox*>();
  ASSERT_TRUE(open && open->view()->isVisible());
  PressKey(Qt::Key_Tab);
  EXPECT_NE(current(), std::make_pair(3, static_cast<int>(dc::ChallanSerialNo)));
  ExpectFocusIn(deductees, view);
  EXPECT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(modals.size(), 3u);  // the two Add Rows dialogs and the message
}

}  // namespace

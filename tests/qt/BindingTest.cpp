// Bindings keep a widget and its control in step both ways, raising each
// event once and never echoing a change back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cctype>
#include <memory>

#include "StateWaits.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "qt/Bindings.h"
#include "qt/KeyFilter.h"
#include "qt/QtDesktop.h"

namespace {

using kepqt::KeyLineEdit;

// ---- text box ---------------------------------------------------------------------

class TextBoxBindingTest : public ::testing::Test {
 protected:
  // Change is connected before the binding exists, so the count covers every change the binding
  // raises.
  TextBoxBindingTest() {
    box.Change.Connect([this] { ++changes; });
    new kepqt::TextBoxBinding(&edit, box);
  }
  forms::TextBox box{"txtName"};
  KeyLineEdit edit;
  int changes = 0;
};

// Setting the text from code updates the widget, and the widget's echo of that update does not
// raise a second Change.
TEST_F(TextBoxBindingTest, CodeSetsTheWidgetAndRaisesChangeOnce) {
  box.SetText("ABC");
  EXPECT_EQ(edit.text(), "ABC");
  EXPECT_EQ(changes, 1);
}

// The count is reset after the setup text, so the two keys must give exactly two changes.
TEST_F(TextBoxBindingTest, TypingSetsTheControlAndRaisesChangeOncePerKey) {
  box.SetText("AB");
  changes = 0;
  QTest::keyClicks(&edit, "CD");
  EXPECT_EQ(box.Text(), "ABCD");
  EXPECT_EQ(changes, 2);
}

// The handler calls SetText from inside Change. Both sides end in capitals, so the nested set
// reaches the widget.
TEST_F(TextBoxBindingTest, AHandlerThatReshapesTheTextIsShown) {
  box.Change.Connect([this] {
    std::string upper = box.Text();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    box.SetText(upper);
  });
  QTest::keyClicks(&edit, "ab");
  EXPECT_EQ(box.Text(), "AB");
  EXPECT_EQ(edit.text(), "AB");
}

// MaxLength is set before the text, so "ABCDEFGH" is cut to five characters. LightRed is expected
// to become the base colour 255,128,128.
TEST_F(TextBoxBindingTest, PropertiesFollowTheControl) {
  box.SetLocked(true);
  box.SetEnabled(false);
  box.SetToolTipText("Enter the name");
  box.SetBackColor(forms::colours::LightRed);
  box.SetMaxLength(5);
  box.SetText("ABCDEFGH");
  EXPECT_TRUE(edit.isReadOnly());
  EXPECT_FALSE(edit.isEnabled());
  EXPECT_EQ(edit.toolTip(), "Enter the name");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 128, 128));
  EXPECT_EQ(edit.text(), "ABCDE");
}

// Visibility can only be seen on a shown window, because Qt reports a widget as hidden while its
// parent is not shown.
TEST(ControlBinding, VisibilityFollowsTheControlOnAShownWindow) {
  forms::TextBox box("txtName");
  QWidget window;
  auto* edit = new KeyLineEdit(&window);
  new kepqt::TextBoxBinding(edit, box);
  window.show();
  EXPECT_TRUE(edit->isVisible());
  box.SetVisible(false);
  EXPECT_FALSE(edit->isVisible());
  box.SetVisible(true);
  EXPECT_TRUE(edit->isVisible());
}

// A widget with no parent would open as a window of its own if shown, and setting its caption must
// not show it.
TEST(ControlBinding, AWidgetWithNoWindowIsNeverPoppedUp) {
  forms::Label label("Label1");
  QLabel widget;
  new kepqt::LabelBinding(&widget, label);
  label.SetCaption("x");
  EXPECT_FALSE(widget.isVisible());
}

// The control holds UTF-8 bytes and the widget holds a QString; the test checks both directions
// carry the text intact.
TEST_F(TextBoxBindingTest, UnicodeTextCrossesIntact) {
  box.SetText("\xE2\x82\xB9 100");  // ₹ 100
  EXPECT_EQ(edit.text(), QString::fromUtf8("\xE2\x82\xB9 100"));
  edit.clear();
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));  // é
  QApplication::sendEvent(&edit, &typed);
  EXPECT_EQ(box.Text(), "\xC3\xA9");
}

// ---- key filter ---------------------------------------------------------------------

TEST_F(TextBoxBindingTest, KeyPressDiscardingAKeyStopsTheCharacter) {
  // seen records every code the handler received, including the discarded 'a'. Backspace is let
  // through explicitly, or the deletion below would be blocked too. A discarded key raises no
  // Change, so there are 2 changes, not 3.
  std::vector<std::int16_t> seen;
  box.KeyPress.Connect([&](std::int16_t& k) {
    seen.push_back(k);
    if (!(k >= '0' && k <= '9') && k != forms::keys::Backspace) k = 0;
  });
  QTest::keyClicks(&edit, "1a2");
  EXPECT_EQ(box.Text(), "12");
  EXPECT_EQ(edit.text(), "12");
  EXPECT_EQ(changes, 2);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "1");
  EXPECT_EQ(seen, (std::vector<std::int16_t>{'1', 'a', '2', forms::keys::Backspace}));
}

// Each key, changed or not, raises one Change, so three keys give 3.
TEST_F(TextBoxBindingTest, KeyPressChangingTheCodeTypesTheNewCharacter) {
  box.KeyPress.Connect([](std::int16_t& k) {
    if (k >= 'a' && k <= 'z') k = static_cast<std::int16_t>(k - 'a' + 'A');
  });
  QTest::keyClicks(&edit, "ab1");
  EXPECT_EQ(box.Text(), "AB1");
  EXPECT_EQ(edit.text(), "AB1");
  EXPECT_EQ(changes, 3);
}

// Ctrl+V reaches the handler as code 22, per the key table below. Setting it to 0 stops the paste,
// so the text stays "X".
TEST_F(TextBoxBindingTest, DiscardedPasteLeavesTheText) {
  QGuiApplication::clipboard()->setText("PASTED");
  std::int16_t last = -1;
  box.KeyPress.Connect([&](std::int16_t& k) {
    last = k;
    if (k == forms::keys::CtrlV) k = 0;
  });
  box.SetText("X");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(last, forms::keys::CtrlV);
  EXPECT_EQ(box.Text(), "X");
}

// The key and modifiers of an event, the text it carries, and the code KeyCodeOf is expected to
// give for it.
struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  std::int16_t code;
};

// Google Test uses this to name each case in failure output, for example "Ctrl+V -> 22".
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << QKeySequence(c.key | c.modifiers).toString().toStdString() << " -> " << c.code;
}

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, AsTheHandlersSeeThem) {
  const KeyCase c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
  EXPECT_EQ(kepqt::KeyCodeOf(event), c.code);
}

// Printable keys give their character; Backspace gives 8, Return and the keypad's Enter give 13,
// and Ctrl+C, Ctrl+V and Ctrl+X give 3, 22 and 24. Arrows and F1 give 0. Delete also gives 0
// although its text is 0x7f, so the code does not always follow the text.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodes,
    ::testing::Values(KeyCase{Qt::Key_A, Qt::NoModifier, "a", 'a'}, KeyCase{Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
                      KeyCase{Qt::Key_5, Qt::NoModifier, "5", '5'}, KeyCase{Qt::Key_Space, Qt::NoModifier, " ", ' '},
                      KeyCase{Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
                      KeyCase{Qt::Key_Return, Qt::NoModifier, "\r", 13}, KeyCase{Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
                      KeyCase{Qt::Key_C, Qt::ControlModifier, "\x03", 3}, KeyCase{Qt::Key_V, Qt::ControlModifier, "\x16", 22},
                      KeyCase{Qt::Key_X, Qt::ControlModifier, "\x18", 24}, KeyCase{Qt::Key_Left, Qt::NoModifier, "", 0},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, "\x7f", 0}, KeyCase{Qt::Key_F1, Qt::NoModifier, "", 0}));

// ---- combo box ----------------------------------------------------------------------

class ComboBoxBindingTest : public ::testing::Test {
 protected:
  // The items are added before the binding is made, so the binding has to copy the list that
  // already exists into the widget.
  ComboBoxBindingTest() {
    for (const char* item : {"Select", "Assam", "Bihar", "Goa"}) box.AddItem(item);
    box.Click.Connect([this] { ++clicks; });
    new kepqt::ComboBoxBinding(&combo, box);
  }
  forms::ComboBox box{"cboState"};
  QComboBox combo;
  int clicks = 0;
};

// Choosing from code raises Click once. Adding an item keeps the current index, and clearing the
// list raises no Click, so the count stays at 1.
TEST_F(ComboBoxBindingTest, ItemsAndChoiceFromCodeReachTheWidget) {
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(3), "Goa");
  box.SetListIndex(2);
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(clicks, 1);
  box.AddItem("Kerala");
  EXPECT_EQ(combo.count(), 5);
  EXPECT_EQ(combo.currentIndex(), 2);
  box.Clear();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(clicks, 1);
}

// Down moves from index 1 to 2, which is "Bihar", with one Click.
TEST_F(ComboBoxBindingTest, UsersChoiceSetsTheListIndexAndRaisesClickOnce) {
  box.SetListIndex(1);
  clicks = 0;
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(box.ListIndex(), 2);
  EXPECT_EQ(box.Text(), "Bihar");
  EXPECT_EQ(clicks, 1);
}

// When locked, the key leaves both the control and the widget at index 1 and raises no Click.
TEST_F(ComboBoxBindingTest, LockedListKeepsItsChoice) {
  box.SetListIndex(1);
  box.SetLocked(true);
  clicks = 0;
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(box.ListIndex(), 1);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(clicks, 0);
}

// The style is fixed when the window is designed, before the binding is made.
class EditableComboTest : public ::testing::Test {
 protected:
  // DropDownCombo makes the bound QComboBox editable.
  EditableComboTest() {
    box.SetStyle(forms::ComboBox::Style::DropDownCombo);
    for (const char* item : {"Goa", "Kerala"}) box.AddItem(item);
    box.Change.Connect([this] { ++changes; });
    new kepqt::ComboBoxBinding(&combo, box);
  }
  forms::ComboBox box{"cboMinistryName"};
  QComboBox combo;
  int changes = 0;
};

// Typing "a" after "Go" gives "Goa", which matches item 0, so ListIndex becomes 0 with a single
// Change.
TEST_F(EditableComboTest, TextFromCodeAndTypingBothWays) {
  ASSERT_TRUE(combo.isEditable());
  box.SetText("Go");
  EXPECT_EQ(combo.lineEdit()->text(), "Go");
  changes = 0;
  QTest::keyClicks(combo.lineEdit(), "a");
  EXPECT_EQ(box.Text(), "Goa");
  EXPECT_EQ(box.ListIndex(), 0);
  EXPECT_EQ(changes, 1);
}

// Keys typed into the combo's line edit pass through KeyPress as a text box's keys do, so the 'x'
// is dropped.
TEST_F(EditableComboTest, KeyPressDiscardsKeys) {
  box.KeyPress.Connect([](std::int16_t& k) {
    if (k == 'x') k = 0;
  });
  QTest::keyClicks(combo.lineEdit(), "axb");
  EXPECT_EQ(box.Text(), "ab");
}

// ---- tab strip ----------------------------------------------------------------------

class TabStripBindingTest : public ::testing::Test {
 protected:
  TabStripBindingTest() {
    for (int i = 0; i < 3; ++i) strip.SetTabCaption(i, "Tab " + std::to_string(i));
    // Click gets the index of the tab that was current before the change.
    strip.Click.Connect([this](int previous) { clicks.push_back(previous); });
    new kepqt::TabStripBinding(&tabs, strip);
  }
  forms::TabStrip strip{"tabKep", 3};
  QTabWidget tabs;
  std::vector<int> clicks;
};

TEST_F(TabStripBindingTest, UsersTabChangeRaisesClickWithThePreviousTab) {
  ASSERT_EQ(tabs.count(), 3);
  EXPECT_EQ(tabs.tabText(1), "Tab 1");
  // The user moves from tab 0 to tab 2, so Click records 0.
  tabs.tabBar()->setCurrentIndex(2);
  EXPECT_EQ(strip.Tab(), 2);
  EXPECT_EQ(clicks, std::vector<int>{0});
}

// SetTab(1) from code raises Click once, with the previous tab 0. Hiding, disabling and renaming
// tabs raise none.
TEST_F(TabStripBindingTest, CodeSetsTheTabAndItsStates) {
  strip.SetTab(1);
  strip.SetTabVisible(2, false);
  strip.SetTabEnabled(0, false);
  strip.SetTabCaption(1, "Challan");
  EXPECT_EQ(tabs.currentIndex(), 1);
  EXPECT_FALSE(tabs.isTabVisible(2));
  EXPECT_FALSE(tabs.isTabEnabled(0));
  EXPECT_EQ(tabs.tabText(1), "Challan");
  EXPECT_EQ(clicks, std::vector<int>{0});
}

// The fixture's handler still runs as well. The refusing handler puts back tab 0, and the widget
// follows it back.
TEST_F(TabStripBindingTest, AClickHandlerThatRefusesTheTabIsShown) {
  strip.Click.Connect([this](int previous) {
    if (strip.Tab() == 2) strip.SetTab(previous);
  });
  tabs.tabBar()->setCurrentIndex(2);
  EXPECT_EQ(strip.Tab(), 0);
  EXPECT_EQ(tabs.currentIndex(), 0);
}

// ---- option buttons, command button, label, frame, scroll bar, timer -------------------

TEST(OptionButtonBinding, ChoosingOneClearsTheOthersOnScreen) {
  // Both buttons share one group, so choosing one clears the other in the control and on screen.
  forms::OptionGroup group;
  forms::OptionButton a("optA", group), b("optB", group);
  QRadioButton ra, rb;
  new kepqt::OptionButtonBinding(&ra, a);
  new kepqt::OptionButtonBinding(&rb, b);
  int clicksB = 0;
  b.Click.Connect([&] { ++clicksB; });
  a.SetValue(true);
  EXPECT_TRUE(ra.isChecked());
  rb.click();
  EXPECT_TRUE(b.Value());
  EXPECT_FALSE(a.Value());
  EXPECT_FALSE(ra.isChecked());
  EXPECT_EQ(clicksB, 1);
  rb.click();  // the chosen option stays chosen
  EXPECT_TRUE(rb.isChecked());
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(clicksB, 1);
}

// Disabling the control disables the button, and clicking a disabled QPushButton does nothing, so
// the count stays at 1.
TEST(CommandButtonBinding, ClickRunsTheHandlerAndCaptionFollows) {
  forms::CommandButton cmd("cmdSave");
  QPushButton button;
  new kepqt::CommandButtonBinding(&button, cmd);
  int clicks = 0;
  cmd.Click.Connect([&] { ++clicks; });
  cmd.SetCaption("Save");
  EXPECT_EQ(button.text(), "Save");
  button.click();
  EXPECT_EQ(clicks, 1);
  cmd.SetEnabled(false);
  button.click();
  EXPECT_EQ(clicks, 1);
}

// A focused button is pressed by Space, Return and the keypad's Enter alike,
// on a plain window as in a dialog; other keys press nothing.
TEST(CommandButtonBinding, KeysThatPressAFocusedButton) {
  struct Case {
    Qt::Key key;
    int presses;
  };
  for (const bool inDialog : {false, true}) {
    for (const Case c : {Case{Qt::Key_Space, 1}, Case{Qt::Key_Return, 1}, Case{Qt::Key_Enter, 1}, Case{Qt::Key_A, 0}}) {
      SCOPED_TRACE(::testing::Message() << (inDialog ? "dialog " : "window ") << c.key);
      forms::CommandButton cmd("cmdok");
      // The unique_ptr owns the window, and the button, as its child, goes with it at the end of
      // each case.
      std::unique_ptr<QWidget> window = inDialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
      auto* button = new QPushButton(window.get());
      new kepqt::CommandButtonBinding(button, cmd);
      int presses = 0;
      cmd.Click.Connect([&] { ++presses; });
      window->show();
      // The keypad's Enter is sent with KeypadModifier, as a real keypad press would carry it.
      QTest::keyClick(button, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      EXPECT_EQ(presses, c.presses);
    }
  }
}

TEST(LabelAndFrameBinding, CaptionsAndFrameTop) {
  forms::Label label("Label25");
  forms::Frame frame("fraSalary");
  QWidget window;
  auto* l = new QLabel(&window);
  auto* g = new QGroupBox(&window);
  new kepqt::LabelBinding(l, label);
  new kepqt::FrameBinding(g, frame);
  label.SetCaption("Type of Deductor  *");
  frame.SetCaption("Salary");
  // A top of 1500 comes out as 100 pixels, a ratio of 15 to 1.
  frame.SetTop(1500);
  EXPECT_EQ(l->text(), "Type of Deductor  *");
  EXPECT_EQ(g->title(), "Salary");
  EXPECT_EQ(g->y(), 100);
}

TEST(ScrollBarBinding, RangeStepsAndUsersValue) {
  forms::VScrollBar scroll("VScroll1");
  QScrollBar bar;
  new kepqt::ScrollBarBinding(&bar, scroll);
  int changes = 0;
  scroll.Change.Connect([&] { ++changes; });
  scroll.SetMax(50);
  scroll.SetLargeChange(10);
  scroll.SetValue(20);
  EXPECT_EQ(bar.maximum(), 50);
  EXPECT_EQ(bar.pageStep(), 10);
  EXPECT_EQ(bar.value(), 20);
  EXPECT_EQ(changes, 1);
  // A page step from 20 adds the large change of 10, giving 30, and raises one more Change.
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(scroll.Value(), 30);
  EXPECT_EQ(changes, 2);
}

TEST(TimerBinding, TicksWhileEnabled) {
  forms::Timer control("Timer1");
  int ticks = 0;
  control.Elapsed.Connect([&] { ++ticks; });
  QTimer timer;
  new kepqt::TimerBinding(&timer, control);
  EXPECT_FALSE(timer.isActive());
  // The timer stays inactive until an interval is set. At 5 ms, two ticks are awaited within the
  // shared deadline.
  control.SetInterval(5);
  EXPECT_TRUE(timer.isActive());
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, kepqt_test::kStateDeadlineMs));
  control.SetEnabled(false);
  EXPECT_FALSE(timer.isActive());
}

// ---- focus ----------------------------------------------------------------------------

class TwoBoxForm : public forms::Form {
 public:
  // Both boxes are registered with the form. The focus test drives this form with a real
  // QtDesktop.
  explicit TwoBoxForm(forms::Desktop& d) : forms::Form("frmTwo", d) {
    Register(first);
    Register(second);
  }
  forms::TextBox first{"txtFirst"};
  forms::TextBox second{"txtSecond"};
};

TEST(FocusBinding, UserAndCodeMoveTheFocusWithOneLostFocusEach) {
  kepqt::QtDesktop desktop;
  TwoBoxForm form(desktop);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* e1 = new KeyLineEdit(&window);
  auto* e2 = new KeyLineEdit(&window);
  layout->addWidget(e1);
  layout->addWidget(e2);
  new kepqt::TextBoxBinding(e1, form.first);
  new kepqt::TextBoxBinding(e2, form.second);
  std::vector<std::string> events;
  form.first.GotFocus.Connect([&] { events.push_back("first got"); });
  form.first.LostFocus.Connect([&] { events.push_back("first lost"); });
  form.second.GotFocus.Connect([&] { events.push_back("second got"); });
  form.second.LostFocus.Connect([&] { events.push_back("second lost"); });
  window.show();
  window.activateWindow();
  // Focus events reach the widgets only while the window is active, so the test waits for that
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kepqt_test::kStateDeadlineMs));

  e1->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(form.first.HasFocus());
  e2->setFocus();  // the user moves on
  QApplication::processEvents();
  EXPECT_TRUE(form.second.HasFocus());

  // Focus set from code moves the widget's focus too. Each move raises LostFocus on the old box
  // before GotFocus on the new one, once each.
  form.first.SetFocus();  // a handler puts the focus back
  QApplication::processEvents();
  EXPECT_TRUE(e1->hasFocus());
  EXPECT_TRUE(form.first.HasFocus());
  EXPECT_EQ(events, (std::vector<std::string>{"first got", "first lost", "second got", "second lost", "first got"}));
}

}  // namespace

#pragma once
// Headless controls: the properties and events the program's handlers use, and
// nothing more. A change made from code raises the same event as the user's
// change, at once and to its end; setting what is already set raises nothing.
//
// The front end keeps a widget in step with each control: it listens for
// changes through Observe() and reports the user's actions through the User...
// members, which raise the same events as a change from code.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/Colour.h"
#include "forms/Event.h"

namespace forms {

// Key codes that the key filters name.
namespace keys {
inline constexpr std::int16_t CtrlA = 1;
inline constexpr std::int16_t CtrlC = 3;
inline constexpr std::int16_t Backspace = 8;
inline constexpr std::int16_t Enter = 13;
inline constexpr std::int16_t CtrlV = 22;
inline constexpr std::int16_t CtrlX = 24;
inline constexpr std::int16_t CtrlZ = 26;

// The standard editing commands of a text box: select all, copy, paste, cut
// and undo. They put no character into the box themselves (what a paste
// brings is the box's text to check), so a key filter lets them through.
constexpr bool IsEditingCommand(std::int16_t key) {
  return key == CtrlA || key == CtrlC || key == CtrlV || key == CtrlX || key == CtrlZ;
}
}  // namespace keys

class FocusScope;

class Control {
 public:
  explicit Control(std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v);
  Colour BackColor() const { return backColor_; }
  void SetBackColor(Colour c);
  Colour ForeColor() const { return foreColor_; }  // text colour
  void SetForeColor(Colour c);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string tip);

  // Position on the window, in the window's own units; only frames move.
  int Top() const { return top_; }
  void SetTop(int top);

  // Focus: the window's FocusScope knows which control has it.
  void AttachFocusScope(FocusScope* scope) { scope_ = scope; }
  void SetFocus();
  bool HasFocus() const;
  // The user's move of the focus to this control (a click, a Tab, a command
  // about to run): the focus moves as with SetFocus, so that the leaving
  // check of the control that had it runs first. False when that check kept
  // the focus (it refused what its box holds); a control in no window has no
  // focus to take, and answers true.
  bool TakeFocus();

  Event<> GotFocus;
  Event<> LostFocus;

  // The front end's hook: called after any property of the control changed.
  // Several observers may listen; each gets every change.
  // Moving the focus counts as a change of both controls it moves between.
  // The returned id ends the listening through Unobserve.
  int Observe(std::function<void()> observer);
  void Unobserve(int id);

 protected:
  void Notify();

 private:
  friend class FocusScope;

  std::string name_;
  bool enabled_ = true;
  bool visible_ = true;
  bool locked_ = false;
  Colour backColor_ = colours::WindowBackground;
  Colour foreColor_ = colours::WindowText;
  std::string toolTip_;
  int top_ = 0;
  FocusScope* scope_ = nullptr;
  std::vector<std::pair<int, std::function<void()>>> observers_;
  int nextObserverId_ = 1;
};

// Which control of a window has the focus. Moving the focus raises LostFocus on
// the control that had it, then GotFocus on the new one (unless the LostFocus
// handler has moved the focus elsewhere in the meantime).
class FocusScope {
 public:
  Control* Active() const { return active_; }
  void MoveTo(Control* target);
  // Forget a control that is going away.
  void Forget(const Control* c) {
    if (active_ == c) active_ = nullptr;
  }

 private:
  Control* active_ = nullptr;
};

class Label : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

class Frame : public Label {
 public:
  using Label::Label;
};

class TextBox : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  // Raises Change when the text differs.
  void SetText(std::string text);
  int MaxLength() const { return maxLength_; }  // characters; 0 = no limit
  void SetMaxLength(int n) { maxLength_ = n; }

  // The user types one key: KeyPress may change or discard it (0); a locked box
  // takes no text; Backspace removes the last character; other control codes
  // add nothing. The text then changes as with SetText.
  void UserKey(std::int16_t key);
  // The user pastes or types a whole text past the key filter.
  void UserPaste(const std::string& text);

  Event<> Change;
  Event<std::int16_t&> KeyPress;

 private:
  std::string text_;
  int maxLength_ = 0;
};

class ComboBox : public Control {
 public:
  enum class Style { DropDownCombo, DropDownList };
  using Control::Control;

  Style ListStyle() const { return style_; }
  void SetStyle(Style s) { style_ = s; }

  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;
  long ItemData(int index) const;
  void SetItemData(int index, long data);
  // Appends an item; NewIndex() is its position.
  void AddItem(std::string text);
  void AddItem(std::string text, long itemData);
  int NewIndex() const { return newIndex_; }
  void RemoveItem(int index);
  // Empties the list and the text; raises nothing.
  void Clear();

  int ListIndex() const { return listIndex_; }
  // A choice from code (-1: none). The text becomes the entry's; Click is
  // raised when the choice changes, and not when the entry is already chosen.
  void SetListIndex(int index);
  // The user picks an entry: Click is raised even when it is the entry already
  // chosen. A locked list keeps its choice and raises nothing; so does an index
  // that names no entry. Returns whether the pick was taken.
  bool UserPick(int index);
  const std::string& Text() const { return text_; }
  // A drop-down list chooses the entry whose text equals `text` regardless of
  // letter case and returns false when there is none (the choice stays). An
  // editable combo takes any text and raises Change.
  bool SetText(std::string text);
  // The position of the first entry whose text equals `text` exactly; -1 if none.
  int FindExact(const std::string& text) const;

  Event<> Click;
  Event<> Change;
  Event<std::int16_t&> KeyPress;

 private:
  struct Item {
    std::string text;
    long data = 0;
  };
  Style style_ = Style::DropDownList;
  std::vector<Item> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  std::string text_;
};

class OptionButton;

// The option buttons of one container: choosing one clears the others.
class OptionGroup {
 public:
  void Add(OptionButton* b) { members_.push_back(b); }
  const std::vector<OptionButton*>& Members() const { return members_; }

 private:
  std::vector<OptionButton*> members_;
};

class OptionButton : public Control {
 public:
  OptionButton(std::string name, OptionGroup& group);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Value() const { return value_; }
  // Setting true clears the group's other options and raises Click; setting
  // what is already set raises nothing.
  void SetValue(bool v);

  Event<> Click;

 private:
  OptionGroup& group_;
  std::string caption_;
  bool value_ = false;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // Pressing the button from code (setting its value) runs Click to its end.
  void Press() { Click.Raise(); }

  Event<> Click;

 private:
  std::string caption_;
};

class VScrollBar : public Control {
 public:
  using Control::Control;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void SetMin(int v);
  void SetMax(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  // Kept within Min..Max; Change is raised when the value moves.
  void SetValue(int v);

  Event<> Change;

 private:
  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
};

class Timer : public Control {
 public:
  using Control::Control;
  int Interval() const { return interval_; }  // milliseconds; 0 = stopped
  void SetInterval(int ms);
  // The front end calls this on every interval while Enabled; tests call it too.
  void Tick() {
    if (Enabled() && interval_ > 0) Elapsed.Raise();
  }

  Event<> Elapsed;

 private:
  int interval_ = 0;
};

// A strip of tabs, one of them current. Click(previousTab) is raised after
// every change of the current tab, from code or by the user, and not when the
// tab made current already is.
class TabStrip : public Control {
 public:
  TabStrip(std::string name, int tabCount);
  int Tabs() const { return static_cast<int>(tabs_.size()); }
  int Tab() const { return current_; }
  void SetTab(int tab);
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool v);
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool v);
  const std::string& TabCaption(int tab) const;
  void SetTabCaption(int tab, std::string caption);

  Event<int> Click;

 private:
  struct TabInfo {
    std::string caption;
    bool visible = true;
    bool enabled = true;
  };
  std::vector<TabInfo> tabs_;
  int current_ = 0;
};

}  // namespace forms

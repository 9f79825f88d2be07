/*
 * Headless control state. Each setter returns early on an unchanged value, otherwise stores it,
 * calls Notify() so observing widgets redraw, and only then raises the control's event, so a
 * handler already sees the new state on screen. A FocusScope shared by a window's controls records
 * the active control, and Control asks it for focus queries and moves. ComboBox keeps listIndex_
 * and text_ in step, and an OptionButton clears the other members of its OptionGroup directly.
 */
#include "forms/Controls.h"

#include <algorithm>
#include <cctype>

#include "forms/RuntimeError.h"
#include "forms/Text.h"

namespace forms {

// ---- Control ---------------------------------------------------------------

Control::Control(std::string name) : name_(std::move(name)) {}

// Clears the scope's active pointer if it names this control, so Active() never points at a
// destroyed control.
Control::~Control() {
  if (scope_) scope_->Forget(this);
}

void Control::Notify() {
  // An index is used, not an iterator, because an observer may add or remove observers while the
  // loop runs; one appended during the loop is reached in the same pass.
  for (std::size_t i = 0; i < observers_.size(); ++i) {
    auto observer = observers_[i].second;  // a copy: the observer may unobserve
    observer();
  }
}

int Control::Observe(std::function<void()> observer) {
  observers_.emplace_back(nextObserverId_, std::move(observer));
  // Ids start at 1 and only rise, so an id already unobserved matches nothing later.
  return nextObserverId_++;
}

void Control::Unobserve(int id) {
  std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void Control::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Notify();
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Notify();
}

void Control::SetLocked(bool v) {
  if (locked_ == v) return;
  locked_ = v;
  Notify();
}

void Control::SetBackColor(Colour c) {
  if (backColor_ == c) return;
  backColor_ = c;
  Notify();
}

void Control::SetForeColor(Colour c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  Notify();
}

void Control::SetToolTipText(std::string tip) {
  if (toolTip_ == tip) return;
  toolTip_ = std::move(tip);
  Notify();
}

void Control::SetTop(int top) {
  if (top_ == top) return;
  top_ = top;
  Notify();
}

void Control::SetFocus() {
  if (scope_) scope_->MoveTo(this);
}

// MoveTo raises the old control's LostFocus first; if that handler moves the focus elsewhere,
// HasFocus() is false and the caller learns the move was refused.
bool Control::TakeFocus() {
  if (!scope_) return true;
  scope_->MoveTo(this);
  return HasFocus();
}

bool Control::HasFocus() const { return scope_ && scope_->Active() == this; }

void FocusScope::MoveTo(Control* target) {
  if (active_ == target) return;
  Control* previous = active_;
  // active_ changes before any Notify, so observers of both controls already see the new owner.
  active_ = target;
  if (previous) previous->Notify();
  if (target) target->Notify();
  if (previous) previous->LostFocus.Raise();
  // Re-checked because the previous control's LostFocus handler may have moved the focus on; then
  // the target gets no GotFocus.
  if (target && active_ == target) target->GotFocus.Raise();
}

// ---- Label -----------------------------------------------------------------

void Label::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify();
}

// ---- TextBox ---------------------------------------------------------------

void TextBox::SetText(std::string text) {
  // Truncation happens before the comparison: with MaxLength 3 and text "abc", SetText("abcd")
  // becomes "abc", equals the old text and raises nothing.
  if (maxLength_ > 0) text = Utf8Left(text, maxLength_);
  if (text_ == text) return;
  text_ = std::move(text);
  Notify();
  Change.Raise();
}

void TextBox::UserKey(std::int16_t key) {
  // KeyPress receives the key by reference, so the handler may replace it or set it to 0 to drop
  // it.
  KeyPress.Raise(key);
  if (key == 0 || Locked()) return;
  if (key == keys::Backspace) {
    if (!text_.empty()) SetText(Utf8DropLast(text_));
    return;
  }
  // Other control codes, such as Enter (13), add nothing.
  if (key < 32) return;
  if (maxLength_ > 0 && Utf8Length(text_) >= static_cast<std::size_t>(maxLength_)) return;
  // Going through uint16 maps a negative key to a code point up to U+FFFF, e.g. -1 becomes U+FFFF.
  SetText(text_ + Utf8FromCodePoint(static_cast<char32_t>(static_cast<std::uint16_t>(key))));
}

void TextBox::UserPaste(const std::string& text) {
  if (Locked()) return;
  // SetText trims the pasted result to MaxLength.
  SetText(text_ + text);
}

// ---- ComboBox --------------------------------------------------------------

const std::string& ComboBox::List(int index) const {
  if (index < 0 || index >= ListCount())
    throw RuntimeError(errors::InvalidPropertyArrayIndex, "Invalid property array index");
  return items_[static_cast<std::size_t>(index)].text;
}

long ComboBox::ItemData(int index) const {
  if (index < 0 || index >= ListCount())
    throw RuntimeError(errors::InvalidPropertyArrayIndex, "Invalid property array index");
  return items_[static_cast<std::size_t>(index)].data;
}

void ComboBox::SetItemData(int index, long data) {
  if (index < 0 || index >= ListCount())
    throw RuntimeError(errors::InvalidPropertyArrayIndex, "Invalid property array index");
  items_[static_cast<std::size_t>(index)].data = data;
}

void ComboBox::AddItem(std::string text) { AddItem(std::move(text), 0); }

void ComboBox::AddItem(std::string text, long itemData) {
  items_.push_back({std::move(text), itemData});
  newIndex_ = ListCount() - 1;
  Notify();
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount())
    throw RuntimeError(errors::InvalidPropertyArrayIndex, "Invalid property array index");
  items_.erase(items_.begin() + index);
  // Keeps listIndex_ on the same entry: with index 3 chosen, removing entry 1 makes it 2. Removing
  // the chosen entry leaves an editable combo's text as it was.
  if (listIndex_ == index) {
    listIndex_ = -1;
    if (style_ == Style::DropDownList) text_.clear();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  Notify();
}

// Only Notify runs; no Click or Change.
void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  text_.clear();
  Notify();
}

void ComboBox::SetListIndex(int index) {
  // -1 is allowed here to clear the choice; out of range throws InvalidPropertyValue, not the
  // array-index error of List().
  if (index < -1 || index >= ListCount())
    throw RuntimeError(errors::InvalidPropertyValue, "Invalid property value");
  if (index == listIndex_) return;
  listIndex_ = index;
  if (index >= 0) {
    text_ = items_[static_cast<std::size_t>(index)].text;
  } else if (style_ == Style::DropDownList) {
    text_.clear();
  }
  Notify();
  Click.Raise();
}

bool ComboBox::UserPick(int index) {
  if (Locked() || index < 0 || index >= ListCount()) return false;
  // Picking the already-chosen entry raises Click without any change or Notify.
  if (index == listIndex_) {
    Click.Raise();
  } else {
    SetListIndex(index);
  }
  return true;
}

bool ComboBox::SetText(std::string text) {
  if (style_ == Style::DropDownList) {
    // The first entry matching regardless of case wins; SetListIndex raises Click only if that
    // entry was not already chosen, and true is returned either way.
    for (int i = 0; i < ListCount(); ++i) {
      if (EqualsIgnoreCase(items_[static_cast<std::size_t>(i)].text, text)) {
        SetListIndex(i);
        return true;
      }
    }
    return false;
  }
  if (text_ == text) return true;
  text_ = std::move(text);
  // The choice follows an exact, case-sensitive match and raises no Click.
  listIndex_ = FindExact(text_);
  Notify();
  Change.Raise();
  return true;
}

int ComboBox::FindExact(const std::string& text) const {
  for (int i = 0; i < ListCount(); ++i)
    if (items_[static_cast<std::size_t>(i)].text == text) return i;
  return -1;
}

// ---- OptionButton ----------------------------------------------------------

OptionButton::OptionButton(std::string name, OptionGroup& group) : Control(std::move(name)), group_(group) {
  // The group keeps a raw pointer to this button.
  group_.Add(this);
}

void OptionButton::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify();
}

void OptionButton::SetValue(bool v) {
  if (value_ == v) return;
  value_ = v;
  if (v) {
    // Other members get Notify but no Click; setting false clears this button without choosing
    // another.
    for (OptionButton* other : group_.Members()) {
      if (other != this && other->value_) {
        other->value_ = false;
        other->Notify();
      }
    }
  }
  Notify();
  if (v) Click.Raise();
}

// ---- CommandButton ---------------------------------------------------------

void CommandButton::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify();
}

// ---- VScrollBar ------------------------------------------------------------

void VScrollBar::SetMin(int v) {
  // SetMin and SetMax always notify, then re-clamp the value: with value 50, SetMax(20) moves it
  // to 20 and raises Change.
  min_ = v;
  Notify();
  SetValue(value_);
}

void VScrollBar::SetMax(int v) {
  max_ = v;
  Notify();
  SetValue(value_);
}

void VScrollBar::SetSmallChange(int v) {
  smallChange_ = v;
  Notify();
}

void VScrollBar::SetLargeChange(int v) {
  largeChange_ = v;
  Notify();
}

void VScrollBar::SetValue(int v) {
  // Ordering the bounds lets a reversed range work: Min 10, Max 0 clamps to 0..10.
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  Notify();
  Change.Raise();
}

// ---- Timer -----------------------------------------------------------------

void Timer::SetInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  Notify();
}

// ---- TabStrip --------------------------------------------------------------

TabStrip::TabStrip(std::string name, int tabCount) : Control(std::move(name)), tabs_(static_cast<std::size_t>(tabCount)) {}

static void CheckTab(int tab, int count) {
  if (tab < 0 || tab >= count) throw RuntimeError(errors::InvalidPropertyValue, "Invalid property value");
}

void TabStrip::SetTab(int tab) {
  CheckTab(tab, Tabs());
  if (tab == current_) return;
  // Click receives the tab that was current before.
  const int previous = current_;
  current_ = tab;
  Notify();
  Click.Raise(previous);
}

bool TabStrip::TabVisible(int tab) const {
  CheckTab(tab, Tabs());
  return tabs_[static_cast<std::size_t>(tab)].visible;
}

void TabStrip::SetTabVisible(int tab, bool v) {
  CheckTab(tab, Tabs());
  auto& t = tabs_[static_cast<std::size_t>(tab)];
  // SetTab does not consult a tab's visible or enabled flag.
  if (t.visible == v) return;
  t.visible = v;
  Notify();
}

bool TabStrip::TabEnabled(int tab) const {
  CheckTab(tab, Tabs());
  return tabs_[static_cast<std::size_t>(tab)].enabled;
}

void TabStrip::SetTabEnabled(int tab, bool v) {
  CheckTab(tab, Tabs());
  auto& t = tabs_[static_cast<std::size_t>(tab)];
  if (t.enabled == v) return;
  t.enabled = v;
  Notify();
}

const std::string& TabStrip::TabCaption(int tab) const {
  CheckTab(tab, Tabs());
  return tabs_[static_cast<std::size_t>(tab)].caption;
}

void TabStrip::SetTabCaption(int tab, std::string caption) {
  CheckTab(tab, Tabs());
  // Unlike the other setters, an unchanged caption still notifies.
  tabs_[static_cast<std::size_t>(tab)].caption = std::move(caption);
  Notify();
}

}  // namespace forms

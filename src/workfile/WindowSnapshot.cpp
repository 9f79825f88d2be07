#include "workfile/WindowSnapshot.h"

#include <sstream>

#include "forms/RuntimeError.h"
#include "window/frmKep.h"

namespace kep::workfile {

struct WindowSnapshot::ControlState {
  forms::Control* control = nullptr;
  bool enabled = true;
  bool visible = true;
  bool locked = false;
  forms::Colour back{};
  std::string text;  // a text box's text
  struct Item {
    std::string text;
    long data = 0;
  };
  std::vector<Item> items;  // a list's entries
  int listIndex = -1;
};

struct WindowSnapshot::GridState {
  forms::Sheet* grid = nullptr;
  std::string content;  // the grid's own file, in memory
  bool enabled = true;
  bool visible = true;
};

WindowSnapshot::WindowSnapshot(frmKep& form) : form_(form), state_(form.state) {
  for (forms::Control* c : form.Controls()) {
    if (dynamic_cast<forms::Sheet*>(c) || dynamic_cast<forms::TabStrip*>(c)) continue;
    ControlState s;
    s.control = c;
    s.enabled = c->Enabled();
    s.visible = c->Visible();
    s.locked = c->Locked();
    s.back = c->BackColor();
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) s.text = box->Text();
    if (auto* list = dynamic_cast<forms::ComboBox*>(c)) {
      for (int i = 0; i < list->ListCount(); ++i) s.items.push_back({list->List(i), list->ItemData(i)});
      s.listIndex = list->ListIndex();
      s.text = list->Text();
    }
    controls_.push_back(std::move(s));
  }
  for (forms::Sheet* grid : {&form.sprChallan, &form.sprAnnexure24Q, &form.sprAnnexure26Q, &form.sprAnnexure27Q,
                             &form.sprAnnexure27EQ, &form.sprSalary}) {
    std::ostringstream out;
    grid->SaveToStream(out);
    grids_.push_back({grid, out.str(), grid->Enabled(), grid->Visible()});
  }
  for (int t = 0; t < form.tabKep.Tabs(); ++t) tabVisible_.push_back(form.tabKep.TabVisible(t));
  tab_ = form.tabKep.Tab();
}

WindowSnapshot::~WindowSnapshot() = default;

namespace {

bool SameItems(const forms::ComboBox& list, const auto& items) {
  if (list.ListCount() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) != items[i].text || list.ItemData(i) != items[i].data) return false;
  return true;
}

}  // namespace

void WindowSnapshot::Restore() {
  // Each step goes on whatever an earlier one met: the window is to come back
  // as far as it can.
  auto attempt = [](auto&& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  // 1. Lists and texts, whose rules may touch other controls and the state.
  for (const ControlState& s : controls_) {
    attempt([&] {
      if (auto* list = dynamic_cast<forms::ComboBox*>(s.control)) {
        if (!SameItems(*list, s.items)) {
          list->Clear();
          for (const auto& item : s.items) list->AddItem(item.text, item.data);
        }
        if (list->ListIndex() != s.listIndex || list->Text() != s.text) {
          list->SetListIndex(s.listIndex);
          if (s.listIndex < 0 && list->ListStyle() == forms::ComboBox::Style::DropDownCombo) list->SetText(s.text);
        }
      } else if (auto* box = dynamic_cast<forms::TextBox*>(s.control)) {
        box->SetText(s.text);
      }
    });
  }
  // 2. The tab that was current (its set-up runs), then which tabs show.
  attempt([&] { form_.tabKep.SetTab(tab_); });
  for (int t = 0; t < static_cast<int>(tabVisible_.size()); ++t)
    attempt([&] { form_.tabKep.SetTabVisible(t, tabVisible_[static_cast<std::size_t>(t)]); });
  // 3. The grids, whole.
  for (const GridState& g : grids_) {
    attempt([&] {
      std::istringstream in(g.content);
      g.grid->LoadFromStream(in);
      g.grid->SetEnabled(g.enabled);
      g.grid->SetVisible(g.visible);
    });
  }
  // 4. Every control's own properties, then the state, overruling whatever
  // the rules of steps 1 to 3 did.
  for (const ControlState& s : controls_) {
    attempt([&] {
      s.control->SetEnabled(s.enabled);
      s.control->SetVisible(s.visible);
      s.control->SetLocked(s.locked);
      s.control->SetBackColor(s.back);
    });
  }
  form_.state = state_;
}

}  // namespace kep::workfile

#pragma once
// Everything a user could see of a window, as text, to compare a window with
// itself at another moment: every control's text, caption, choice, list,
// state and colours, each tab, and every grid cell's text, lock, colour and
// list.

#include <sstream>
#include <string>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Sheet.h"

namespace kep::test {

inline std::string WindowPicture(const forms::Form& form) {
  std::ostringstream out;
  for (const forms::Control* c : form.Controls()) {
    out << c->Name() << ' ' << c->Enabled() << c->Visible() << c->Locked() << ' ' << c->BackColor() << ' '
        << c->ForeColor() << '\n';
    if (const auto* box = dynamic_cast<const forms::TextBox*>(c)) out << " text " << box->Text() << '\n';
    if (const auto* label = dynamic_cast<const forms::Label*>(c)) out << " caption " << label->Caption() << '\n';
    if (const auto* option = dynamic_cast<const forms::OptionButton*>(c)) out << " value " << option->Value() << '\n';
    if (const auto* list = dynamic_cast<const forms::ComboBox*>(c)) {
      out << " choice " << list->ListIndex() << ' ' << list->Text() << '\n';
      for (int i = 0; i < list->ListCount(); ++i) out << "  " << list->List(i) << '\n';
    }
    if (const auto* tabs = dynamic_cast<const forms::TabStrip*>(c)) {
      out << " tab " << tabs->Tab() << '\n';
      for (int t = 0; t < tabs->Tabs(); ++t) out << "  " << tabs->TabVisible(t) << tabs->TabEnabled(t) << '\n';
    }
    if (const auto* grid = dynamic_cast<const forms::Sheet*>(c)) {
      out << " rows " << grid->MaxRows() << '\n';
      for (int col = 0; col <= grid->MaxCols(); ++col) out << "  col " << col << ' ' << grid->ColumnComboList(col) << '\n';
      for (int r = 0; r <= grid->MaxRows(); ++r)
        for (int col = 0; col <= grid->MaxCols(); ++col)
          out << "  " << r << ',' << col << ' ' << grid->Text(r, col) << '|' << grid->Lock(r, col) << '|'
              << grid->BackColor(r, col) << '|' << grid->ComboList(r, col) << '\n';
    }
  }
  return out.str();
}

}  // namespace kep::test

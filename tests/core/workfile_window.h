#pragma once
// The window the working-file tests start from: a statement begun on a fixed
// day, with helpers that fill the particulars and grids, save through the
// Save command into a scratch folder, open through the Open command in a
// fresh window, and compare two windows control by control and cell by cell.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ReadFile.h"
#include "SampleStatement.h"
#include "ScriptedDesktop.h"
#include "model/Columns.h"
#include "window/frmDialog.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "window/frmMsgBox.h"

namespace kep::test {

// A folder of its own for each test, removed at the end.
struct ScratchFolder {
  ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::temp_directory_path() /
           (std::string("kep-workfile-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
            info->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
  // The names of the files the folder holds, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path path;
};

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline const std::chrono::year_month_day kWorkfileToday{std::chrono::year{2015}, std::chrono::month{5},
                                                        std::chrono::day{10}};

// One window: loaded, a form chosen and a regular or correction statement begun.
struct StatementWindow {
  enum class Kind { Regular, Correction };

  explicit StatementWindow(const std::string& formNo, Kind kind = Kind::Regular) : kind(kind) {
    desktop.SetToday(kWorkfileToday);
    form.FormLoad();
    EXPECT_TRUE(form.cboform.SetText(formNo));
    if (kind == Kind::Regular) {
      form.cmdok.Press();
    } else {
      desktop.ExpectDialog("frmMsgBox", [](forms::Form& box) { static_cast<frmMsgBox&>(box).OKButton.Press(); });
      form.OptionCorrection.SetValue(true);
    }
  }

  void ChooseYear(const std::string& year) {
    desktop.ExpectMessage("Please select quarter.");
    ASSERT_TRUE(form.cboFinYr.SetText(year));
  }

  // The sample statement's particulars, of a regular statement or a correction.
  void FillParticulars() {
    ASSERT_EQ(sample::FillParticulars(form, kind == Kind::Regular ? sample::Kind::Regular : sample::Kind::Correction),
              "")
        << "took no text";
  }

  // "Insert Row" of a tab with `count` typed into the Add Rows dialog.
  void InsertRows(forms::CommandButton& button, int count) { InsertRowsOn(desktop, button, count); }
  static void InsertRowsOn(ScriptedDesktop& desktop, forms::CommandButton& button, int count) {
    desktop.ExpectDialog("frmDialog", [count](forms::Form& f) {
      auto& dialog = dynamic_cast<frmDialog&>(f);
      for (char key : std::to_string(count)) dialog.txtRows.UserKey(static_cast<std::int16_t>(key));
      dialog.OKButton.Press();
    });
    button.Press();
  }

  // Challans 1..n with amounts, `perChallan` deductee rows under each and, in
  // Form 24Q of Q4, two salary rows; added through the row commands.
  void FillGrids(int challans, int perChallan) {
    namespace cc = col::challan;
    namespace dd = col::deductee;
    InsertRows(form.cmdInsert1, challans);
    forms::Sheet& ch = form.sprChallan;
    for (int r = 3; r <= ch.MaxRows(); ++r) {
      ch.SetText(r, 4, std::to_string(1000 * (r - 2)) + ".00");
      ch.SetText(r, 14, "0510308");
    }
    InsertRows(form.cmdInsert2, challans * perChallan);
    forms::Sheet& an = *form.AnnexureOf(form.cboform.Text());
    for (int i = 0; i < challans * perChallan; ++i) {
      const int r = 3 + i;
      an.SetText(r, dd::ChallanSerialNo, std::to_string(1 + i / perChallan));
      an.SetText(r, 14, "ABCPE1234F");
      an.SetText(r, 15, "PAYEE " + std::to_string(i) + " ^ \t odd");
    }
    if (form.cboform.Text() == "24Q" && form.cboQuarter.Text() == "Q4") {
      InsertRows(form.cmdInsert3, 2);
      form.sprSalary.SetText(3, 3, "ABCPE1234F");
      form.sprSalary.SetText(4, 4, "EMPLOYEE TWO");
    }
  }

  // The Save command with `path` chosen, answering its messages.
  void Save(const std::string& path) {
    desktop.ExpectFileDialog(path);
    desktop.ExpectMessage("File saved successfully at " + path);
    form.cmdSave.Press();
    EXPECT_EQ(form.state.files.saveResult, kep::SaveResult::Saved);
  }

  Kind kind;
  ScriptedDesktop desktop;
  KepWindow form{desktop};
};

// The cells the statement's data went into, as FillGrids wrote them.
inline void ExpectSameData(frmKep& a, frmKep& b) {
  for (auto grid : {&frmKep::sprChallan, &frmKep::sprAnnexure24Q, &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                    &frmKep::sprAnnexure27EQ, &frmKep::sprSalary}) {
    const forms::Sheet& ga = a.*grid;
    const forms::Sheet& gb = b.*grid;
    SCOPED_TRACE(ga.Name());
    ASSERT_EQ(ga.MaxRows(), gb.MaxRows());
    for (int r = forms::Sheet::kFirstDataRow; r <= ga.MaxRows(); ++r)
      for (int c : {1, 4, 14, 15}) EXPECT_EQ(ga.Text(r, c), gb.Text(r, c)) << r << "," << c;
  }
}

// Every control of `b` as in `a`: text, entries and choice, lock, colour,
// enabled, visible; the tabs; and every cell of every grid.
inline void ExpectSameWindow(frmKep& a, frmKep& b, bool properties = true) {
  for (std::size_t i = 0; i < a.Controls().size(); ++i) {
    forms::Control* ca = a.Controls()[i];
    forms::Control* cb = b.Controls()[i];
    SCOPED_TRACE(ca->Name());
    if (auto* box = dynamic_cast<forms::TextBox*>(ca)) {
      EXPECT_EQ(box->Text(), static_cast<forms::TextBox*>(cb)->Text());
    }
    if (auto* list = dynamic_cast<forms::ComboBox*>(ca)) {
      auto* other = static_cast<forms::ComboBox*>(cb);
      EXPECT_EQ(list->Text(), other->Text());
      EXPECT_EQ(list->ListIndex(), other->ListIndex());
      ASSERT_EQ(list->ListCount(), other->ListCount());
      for (int k = 0; k < list->ListCount(); ++k) EXPECT_EQ(list->List(k), other->List(k));
    }
    if (properties && !dynamic_cast<forms::Sheet*>(ca)) {
      EXPECT_EQ(ca->Locked(), cb->Locked());
      EXPECT_EQ(ca->Enabled(), cb->Enabled());
      EXPECT_EQ(ca->Visible(), cb->Visible());
      EXPECT_EQ(ca->BackColor(), cb->BackColor());
    }
  }
  if (properties) {
    for (int t = 0; t < a.tabKep.Tabs(); ++t) EXPECT_EQ(a.tabKep.TabVisible(t), b.tabKep.TabVisible(t)) << "tab " << t;
  }
  for (auto grid : {&frmKep::sprChallan, &frmKep::sprAnnexure24Q, &frmKep::sprAnnexure26Q, &frmKep::sprAnnexure27Q,
                    &frmKep::sprAnnexure27EQ, &frmKep::sprSalary}) {
    const forms::Sheet& ga = a.*grid;
    const forms::Sheet& gb = b.*grid;
    SCOPED_TRACE(ga.Name());
    ASSERT_EQ(ga.MaxRows(), gb.MaxRows());
    ASSERT_EQ(ga.MaxCols(), gb.MaxCols());
    int differences = 0;
    for (int r = 0; r <= ga.MaxRows() && differences < 5; ++r)
      for (int c = 0; c <= ga.MaxCols() && differences < 5; ++c) {
        const bool same = ga.Text(r, c) == gb.Text(r, c) &&
                          (!properties || (ga.Lock(r, c) == gb.Lock(r, c) && ga.BackColor(r, c) == gb.BackColor(r, c) &&
                                           ga.ComboList(r, c) == gb.ComboList(r, c)));
        if (!same) {
          ++differences;
          ADD_FAILURE() << "cell " << r << "," << c << ": \"" << ga.Text(r, c) << "\" " << ga.Lock(r, c) << " / \""
                        << gb.Text(r, c) << "\" " << gb.Lock(r, c);
        }
      }
  }
}

}  // namespace kep::test

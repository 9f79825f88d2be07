#pragma once
// The main window: its controls, its six grids and the statement's state.
// Handlers live with the subsystem that owns each control; this class only
// declares the controls and wires the subsystems together.

#include <memory>

#include "app/KepState.h"
#include "forms/CommonDialog.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Sheet.h"

namespace kep {

// Tabs of tabKep.
namespace tabs {
inline constexpr int Start = 0;
inline constexpr int Particulars = 1;
inline constexpr int Challan = 2;
inline constexpr int Annexure1 = 3;
inline constexpr int Annexure2 = 4;
inline constexpr int Count = 5;
}  // namespace tabs

// Last column of each grid.
namespace gridcols {
inline constexpr int Challan = 34;
inline constexpr int Annexure24Q = 44;
inline constexpr int Annexure26Q = 45;
inline constexpr int Annexure27Q = 49;
inline constexpr int Annexure27EQ = 45;
inline constexpr int Salary = 36;
}  // namespace gridcols

inline constexpr const char* kVersion = "3.8";
inline constexpr const char* kTitle = "Kep";

class frmKep : public forms::Form {
 public:
  explicit frmKep(forms::Desktop& desktop);
  ~frmKep() override;

  KepState state;

  // ---- the window frame
  forms::TabStrip tabKep{"tabKep", tabs::Count};
  forms::CommandButton cmdSave{"cmdSave"};
  forms::CommandButton cmdOpen{"cmdOpen"};
  forms::CommandButton cmdCreate{"cmdCreate"};
  forms::CommandButton cmdPrint{"cmdPrint"};
  forms::CommandButton cmdHelp{"cmdHelp"};
  forms::CommonDialog CDlgfileImport;
  forms::CommonDialog CDlgPrint;

  // ---- particulars lists filled from the code tables
  forms::ComboBox cboState{"cboState"};
  forms::ComboBox cboStateRes{"cboStateRes"};
  forms::ComboBox cboStateName{"cboStateName"};
  forms::ComboBox cboMinistryName{"cboMinistryName"};
  forms::ComboBox cboDedType{"cboDedType"};
  forms::TextBox txtMinOther{"txtMinOther"};

  // ---- the six grids
  forms::Sheet sprChallan{"sprChallan", gridcols::Challan};
  forms::Sheet sprAnnexure24Q{"sprAnnexure24Q", gridcols::Annexure24Q};
  forms::Sheet sprAnnexure26Q{"sprAnnexure26Q", gridcols::Annexure26Q};
  forms::Sheet sprAnnexure27Q{"sprAnnexure27Q", gridcols::Annexure27Q};
  forms::Sheet sprAnnexure27EQ{"sprAnnexure27EQ", gridcols::Annexure27EQ};
  forms::Sheet sprSalary{"sprSalary", gridcols::Salary};

  // Runs the window's load handler; the front end calls it once before showing.
  void FormLoad();
};

}  // namespace kep

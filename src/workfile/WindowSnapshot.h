#pragma once
// What the main window looked like before an open began, so that an open
// that fails part way can put it back: the program-wide state, every box and
// list of the window (text, entries, choice, lock, colour, enabled, visible),
// the tabs and the six grids. The open starts only on an empty statement, so
// the snapshot is small.

#include <memory>
#include <string>
#include <vector>

#include "forms/Colour.h"
#include "window/KepState.h"

namespace kep {
class frmKep;
}

namespace kep::workfile {

class WindowSnapshot {
 public:
  explicit WindowSnapshot(frmKep& form);
  ~WindowSnapshot();
  WindowSnapshot(const WindowSnapshot&) = delete;
  WindowSnapshot& operator=(const WindowSnapshot&) = delete;

  // Puts the window back as it was taken. The lists' and boxes' own rules
  // run where a choice or text changes back, and are then overruled by the
  // saved properties, the saved grids and the saved state.
  void Restore();

 private:
  struct ControlState;
  struct GridState;
  frmKep& form_;
  KepState state_;
  std::vector<ControlState> controls_;
  std::vector<GridState> grids_;
  std::vector<bool> tabVisible_;
  int tab_ = 0;
};

}  // namespace kep::workfile

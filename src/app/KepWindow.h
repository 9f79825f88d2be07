#pragma once
// The program's main window, composed: the window with its controls and
// state (window/frmKep.h) and every subsystem's handlers attached to them.
// The program, the tests, the benchmarks and the fuzz targets all build their
// window this way.

#include "window/frmKep.h"

namespace kep::app {

class KepWindow : public frmKep {
 public:
  explicit KepWindow(forms::Desktop& desktop);
};

}  // namespace kep::app

namespace kep {
using app::KepWindow;
}

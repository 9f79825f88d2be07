#pragma once
// The hourglass over a long command: shown while the guard lives and the
// default pointer put back however the command ends, by an exception too.

#include "forms/Desktop.h"

namespace kep {

class BusyPointer {
 public:
  explicit BusyPointer(forms::Desktop& desktop) : desktop_(desktop) {
    desktop_.SetMousePointer(forms::MousePointer::Hourglass);
  }
  ~BusyPointer() { desktop_.SetMousePointer(forms::MousePointer::Default); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  forms::Desktop& desktop_;
};

}  // namespace kep

// The particulars' scroll bar. It shows only on the Form tab, always with the
// range 0 to 32, a step of 1 and a page of 3; leaving and re-entering the tab
// keeps its value, and with it where the frames stand.
//
// The three frames of the Form tab move together by 100 twips per unit of the
// bar's value, each within a window of tops of its own. The bar's value while
// the thumb is dragged reaches the same handler (the front end raises Change
// as the value moves), so the frames follow the thumb and the release moves
// nothing further.

#include <memory>

#include "app/HelpAndPrinting.h"
#include "window/frmKep.h"
#include "entry/DeductorFields.h"

namespace kep::app {

namespace {

constexpr int kTwipsPerUnit = 100;

// How far each frame may go: moving up, its new top must stay above `above`;
// moving down, at or below `atMost`.
struct FrameBounds {
  forms::Frame frmKep::*frame;
  int above;
  int atMost;
};
constexpr FrameBounds kFrames[] = {
    {&frmKep::Frame2, -4500, 4500},
    {&frmKep::Frame3, -1965, 7035},
    {&frmKep::Frame4, 75, 9075},
};

// `applied` is the last value the frames were moved to (0 when the window is
// made); it lives with the handler, as long as the window.
void VScroll1_Change(frmKep& form, int& applied) {
  const int value = form.VScroll1.Value();
  if (applied < value) {
    const int d = (value - applied) * kTwipsPerUnit;
    for (const FrameBounds& b : kFrames) {
      forms::Frame& f = form.*b.frame;
      if (f.Top() - d > b.above) f.SetTop(f.Top() - d);
    }
  } else {
    const int d = (applied - value) * kTwipsPerUnit;
    for (const FrameBounds& b : kFrames) {
      forms::Frame& f = form.*b.frame;
      if (f.Top() + d <= b.atMost) f.SetTop(f.Top() + d);
    }
  }
  applied = value;
}

void prcShowVScroll(frmKep& form) {
  forms::VScrollBar& bar = form.VScroll1;
  bar.SetVisible(true);
  bar.SetSmallChange(1);
  bar.SetLargeChange(3);
  bar.SetMin(0);
  bar.SetMax(32);
}

void prcHideVScroll(frmKep& form) { form.VScroll1.SetVisible(false); }

}  // namespace

void AttachParticularsScroll(frmKep& form) {
  // Shared, not captured by value: the event calls a copy of its handler.
  auto applied = std::make_shared<int>(0);
  form.VScroll1.Change.Connect([&form, applied] { VScroll1_Change(form, *applied); });
}

}  // namespace kep::app

namespace kep {

void funEnableDisableVScroll(frmKep& form) {
  if (form.tabKep.Tab() == tabs::Particulars) {
    app::prcShowVScroll(form);
  } else {
    app::prcHideVScroll(form);
  }
}

}  // namespace kep

#pragma once
// The start screen (tab 0): the frame in which the form number and the kind of
// statement are chosen, centred on the tab.

class QWidget;

namespace kep {
class frmKep;
}

namespace kepqt {

QWidget* BuildStartScreen(kep::frmKep& form);

}  // namespace kepqt

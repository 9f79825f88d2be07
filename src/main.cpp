// The program: the main window on the desktop.

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "qt/MainWindow.h"
#include "qt/QtDesktop.h"

namespace {

bool HaveDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HaveDisplay()) {
    std::fputs(
        "kep: no display to show the window on.\n"
        "Start it under a virtual display, for example:\n"
        "  xvfb-run -a ./build/kep\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kep"));

  kepqt::QtDesktop desktop;
  kep::KepWindow form(desktop);
  form.FormLoad();
  kepqt::MainWindow window(form);
  desktop.SetParentWindow(&window);
  // Without a window manager (a bare X server) maximising does nothing: the
  // window is given the whole screen first.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}

#pragma once
// Answers the next modal window from inside its event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kepqt_test {

inline void WhenModalShows(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      act(w);
    }
  });
  poll->start();
}

}  // namespace kepqt_test

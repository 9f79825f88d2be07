#pragma once
// Waiting for a state of the widgets rather than for a time. The deadline is
// far above what any machine needs, loaded or under the sanitizers: it only
// ends a wait for a state that never comes, and nothing is measured by it.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>

namespace kepqt_test {

inline constexpr int kStateDeadlineMs = 60000;

// Handles events until a round of handling delivers none: every event posted
// so far and every event that handling posts in turn (a queued call, a layout
// or an update request and the paint it brings). False when events still
// come at the deadline.
inline bool HandlePendingEvents() {
  class Counter : public QObject {
   public:
    int delivered = 0;
    bool eventFilter(QObject*, QEvent*) override {
      ++delivered;
      return false;
    }
  } counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  const QDeadlineTimer deadline(kStateDeadlineMs);
  bool quiet = false;
  while (!quiet && !deadline.hasExpired()) {
    const int before = counter.delivered;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    quiet = counter.delivered == before;
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
  return quiet;
}

}  // namespace kepqt_test

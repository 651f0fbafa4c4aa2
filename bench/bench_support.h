// What the benchmarks of the user's view share: a meter of main-thread stalls, running the event
// loop until something holds, the memory held, and the one-line report of a figure.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

// Watches the main thread: a zero-interval timer ticks whenever the event loop is free, and the
// longest gap between ticks is the longest stall.
class StallMeter {
 public:
  StallMeter() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      qint64 now = clock_.nsecsElapsed();
      if (running_) worst_ = std::max(worst_, now - last_);
      last_ = now;
    });
    timer_.setTimerType(Qt::PreciseTimer);
    clock_.start();
  }
  void start() {
    worst_ = 0;
    last_ = clock_.nsecsElapsed();
    running_ = true;
    timer_.start(0);
  }
  double stopMilliseconds() {
    timer_.stop();
    running_ = false;
    return worst_ / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 worst_ = 0;
  bool running_ = false;
};

// Runs the event loop until `done` holds or `timeoutMs` passes; false on timeout.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

inline void spinFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

inline double residentMebibytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
  }
  return -1;
}

inline void report(const char* name, double value, const char* unit) {
  std::printf("%s %.1f %s\n", name, value, unit);
  std::fflush(stdout);
}

}  // namespace bench

#include "Platform/Background.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>

namespace tessary::platform {

namespace {

// Counts results posted to the main thread and not yet delivered, for drainForTests.
std::atomic<int> pendingDeliveries{0};

class ScheduledTimer final : public Background::Scheduled {
 public:
  ScheduledTimer(int milliseconds, std::function<void()> task) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [task = std::move(task)] { task(); });
    timer_.start(milliseconds);
  }

 private:
  QTimer timer_;
};

}  // namespace

QThreadPool& Background::pool() {
  static QThreadPool* pool = [] {
    auto* created = new QThreadPool;
    created->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    return created;
  }();
  return *pool;
}

void Background::startOnPool(std::function<void()> task) { pool().start(std::move(task)); }

void Background::postToMain(std::function<void()> task) {
  ++pendingDeliveries;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [task = std::move(task)] {
        task();
        --pendingDeliveries;
      },
      Qt::QueuedConnection);
}

std::unique_ptr<Background::Scheduled> Background::after(int milliseconds,
                                                         std::function<void()> task) {
  return std::make_unique<ScheduledTimer>(milliseconds, std::move(task));
}

void Background::drainForTests() {
  do {
    pool().waitForDone();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (pool().activeThreadCount() > 0 || pendingDeliveries.load() > 0);
}

}  // namespace tessary::platform

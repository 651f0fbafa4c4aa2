/*
 * Runs work on a pool of its own, brings results to the main thread as queued calls, and delays
 * tasks by a real timer or a manual clock. The choice between the two is made when a task is
 * scheduled, and either way the task hangs on the handle returned.
 */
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
    // The connection belongs to `timer_`, so destroying this object before the timeout means the
    // task never runs.
    QObject::connect(&timer_, &QTimer::timeout, [task = std::move(task)] { task(); });
    timer_.start(milliseconds);
  }

 private:
  QTimer timer_;
};

Background::ManualClock* manualClock = nullptr;

}  // namespace

// A task waiting on the manual clock; going away cancels it.
class Background::ManualClock::Handle final : public Background::Scheduled {
 public:
  Handle(ManualClock& clock, Key key) : clock_(&clock), key_(key) {}
  ~Handle() override {
    // A handle may outlive its clock; the comparison keeps it from reaching into one that is gone.
    // Erasing a key whose task already ran does nothing.
    if (manualClock == clock_) clock_->due_.erase(key_);
  }

 private:
  ManualClock* clock_;
  Key key_;
};

Background::ManualClock::ManualClock() {
  Q_ASSERT(!manualClock);
  manualClock = this;
}

Background::ManualClock::~ManualClock() { manualClock = nullptr; }

Background::ManualClock::Key Background::ManualClock::schedule(int milliseconds,
                                                               std::function<void()> task) {
  // The counter orders tasks due together: at time 100, two delays of 50 get {150, 0} and {150,
  // 1}.
  const Key key{now_ + std::max(0, milliseconds), scheduled_++};
  due_.emplace(key, std::move(task));
  return key;
}

void Background::ManualClock::advance(int milliseconds) {
  const long long until = now_ + milliseconds;
  while (!due_.empty() && due_.begin()->first.first <= until) {
    auto next = due_.begin();
    now_ = next->first.first;
    // Taken out of the map before it runs, because the task may schedule others or drop its own
    // handle. A task it adds that is due by `until` runs in this same call.
    std::function<void()> task = std::move(next->second);
    due_.erase(next);
    task();
  }
  now_ = until;
}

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
  // Counted before queuing, so that drainForTests cannot miss a result on its way.
  ++pendingDeliveries;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [task = std::move(task)] {
        task();
        --pendingDeliveries;
      },
      Qt::QueuedConnection);
}

void Background::releaseLater(std::shared_ptr<void> held) {
  auto* application = QCoreApplication::instance();
  if (!held || !application || QThread::currentThread() != application->thread()) return;
  // Long enough for the first pages of what came in its place to be drawn.
  constexpr int kReleaseDelayMilliseconds = 1000;
  QTimer::singleShot(kReleaseDelayMilliseconds, application, [held = std::move(held)]() mutable {
    startOnPool([held = std::move(held)]() mutable { held.reset(); });
  });
}

std::unique_ptr<Background::Scheduled> Background::after(int milliseconds,
                                                         std::function<void()> task) {
  if (manualClock)
    return std::make_unique<ManualClock::Handle>(
        *manualClock, manualClock->schedule(milliseconds, std::move(task)));
  return std::make_unique<ScheduledTimer>(milliseconds, std::move(task));
}

void Background::drainForTests() {
  do {
    // Delivered results may start new work, hence the loop.
    pool().waitForDone();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (pool().activeThreadCount() > 0 || pendingDeliveries.load() > 0);
}

}  // namespace tessary::platform

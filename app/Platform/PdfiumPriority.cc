/*
 * Counts the urgent holders under a mutex of its own and has yield() sleep on a condition variable
 * until that count falls to zero or the time runs out.
 */
#include "Platform/PdfiumPriority.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tessary::platform {

namespace {

struct Urgency {
  std::mutex mutex;
  std::condition_variable settled;
  int count = 0;
};

Urgency& urgency() {
  static Urgency shared;
  return shared;
}

constexpr std::chrono::milliseconds kLongestYield{1000};

}  // namespace

PdfiumPriority::Urgent::Urgent() {
  std::lock_guard hold(urgency().mutex);
  ++urgency().count;
}

PdfiumPriority::Urgent::~Urgent() {
  Urgency& shared = urgency();
  std::lock_guard hold(shared.mutex);
  // With two holders alive, the first to go leaves the count at 1 and wakes nobody; the last one
  // releases every waiter together.
  if (--shared.count == 0) shared.settled.notify_all();
}

void PdfiumPriority::yield() {
  const QCoreApplication* application = QCoreApplication::instance();
  if (application && QThread::currentThread() == application->thread()) return;
  Urgency& shared = urgency();
  std::unique_lock hold(shared.mutex);
  shared.settled.wait_for(hold, kLongestYield, [&shared] { return shared.count == 0; });
}

int PdfiumPriority::urgentCount() {
  std::lock_guard hold(urgency().mutex);
  return urgency().count;
}

}  // namespace tessary::platform

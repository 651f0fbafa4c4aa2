// Work off the main thread whose result comes back to the main thread.
//
// `run` does `work` on the shared pool of user-initiated work and then `then` on the main
// thread. The result is tied to an owner: when the owner is gone by the time the result arrives,
// `then` is not called (unless the caller asks for it with `Delivery::always`, for completions
// that must hear of the end either way and test the owner themselves).
#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

namespace tessary::platform {

class Background {
 public:
  enum class Delivery { whileOwnerLives, always };

  // The pool of user-initiated work: one thread per core.
  static QThreadPool& pool();

  template <typename Work, typename Then>
  static void run(QObject* owner, Work work, Then then,
                  Delivery delivery = Delivery::whileOwnerLives) {
    using Result = std::invoke_result_t<Work>;
    QPointer<QObject> guard(owner);
    startOnPool([guard, delivery, work = std::move(work), then = std::move(then)]() mutable {
      auto result = std::make_shared<Result>(work());
      postToMain([guard, delivery, result, then = std::move(then)]() mutable {
        if (delivery == Delivery::whileOwnerLives && guard.isNull()) return;
        then(std::move(*result));
      });
    });
  }

  // Lets go of `held` a moment later on the pool, so that a costly destruction (closing a large
  // document) neither holds up the main thread nor competes with drawing what replaced it. Off
  // the main thread it is let go of at once.
  static void releaseLater(std::shared_ptr<void> held);

  // Runs `task` on the main thread's event loop, after what is queued there now.
  static void postToMain(std::function<void()> task);
  // Runs `task` on the main thread after `milliseconds`; the returned handle cancels it when
  // reset or destroyed.
  class Scheduled;
  static std::unique_ptr<Scheduled> after(int milliseconds, std::function<void()> task);

  // Waits until the pool is idle and every result posted so far has been delivered; for tests.
  static void drainForTests();

  // For tests: while one exists, the delays of `after` run on its time, which only `advance`
  // moves, so that a test can say what has and has not happened at a given moment.
  class ManualClock;

 private:
  static void startOnPool(std::function<void()> task);
};

class Background::Scheduled {
 public:
  virtual ~Scheduled() = default;
};

class Background::ManualClock {
 public:
  ManualClock();
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  // Moves the time on, running on the way every task that falls due, in the order they fall due.
  void advance(int milliseconds);
  // Tasks scheduled and not yet run or cancelled.
  int waiting() const { return int(due_.size()); }

 private:
  friend class Background;
  class Handle;
  using Key = std::pair<long long, unsigned long long>;  // when it falls due, then order
  Key schedule(int milliseconds, std::function<void()> task);

  long long now_ = 0;
  unsigned long long scheduled_ = 0;
  std::map<Key, std::function<void()>> due_;
};

}  // namespace tessary::platform

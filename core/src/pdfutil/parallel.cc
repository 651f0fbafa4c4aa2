#include "pdfutil/parallel.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#include "pdfutil/budget.h"

namespace pdfcore::pdfutil {

namespace {

// Helpers kept at most; calls inside calls share them, and a call that finds none free does
// its work itself.
constexpr size_t kMostHelpers = 32;

struct Job {
  size_t count;
  const std::function<void(size_t)>* work;
  Budget* budget;
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::exception_ptr failure;
  size_t wanted = 0;  // helpers yet to join, under the pool's lock
  size_t active = 0;  // helpers at work on it, under the pool's lock
};

void drain(Job& job) {
  BudgetScope scope(job.budget);
  for (size_t i; (i = job.next.fetch_add(1)) < job.count;) {
    try {
      (*job.work)(i);
    } catch (...) {
      std::lock_guard lock(job.mutex);
      if (!job.failure) job.failure = std::current_exception();
      job.next.store(job.count);
    }
  }
}

// Helper threads live as long as the program: starting threads for each call cost more than
// the work of a call on a long file, paid again for every piece of work run side by side.
class Pool {
 public:
  static Pool& get() {
    static Pool* pool = new Pool;  // never destroyed: its threads outlive static objects
    return *pool;
  }

  void run(Job& job, size_t helpers) {
    {
      std::lock_guard lock(mutex_);
      start(helpers);
      job.wanted = helpers;
      jobs_.push_back(&job);
    }
    wake_.notify_all();
    drain(job);
    std::unique_lock lock(mutex_);
    if (auto at = std::find(jobs_.begin(), jobs_.end(), &job); at != jobs_.end()) jobs_.erase(at);
    done_.wait(lock, [&] { return job.active == 0; });
  }

 private:
  // Under the lock: enough idle threads for `helpers`, as far as the limit allows.
  void start(size_t helpers) {
    // The PDF library resolves deep reference chains recursively: helpers get a deep stack.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 64u << 20);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    while (idle_ < helpers && threads_ < kMostHelpers) {
      pthread_t thread;
      if (pthread_create(&thread, &attr, serve, this) != 0) break;
      ++threads_;
      ++idle_;
    }
    pthread_attr_destroy(&attr);
  }

  static void* serve(void* self) {
    auto& pool = *static_cast<Pool*>(self);
    std::unique_lock lock(pool.mutex_);
    while (true) {
      pool.wake_.wait(lock, [&] { return !pool.jobs_.empty(); });
      Job& job = *pool.jobs_.front();
      if (--job.wanted == 0) pool.jobs_.pop_front();
      ++job.active;
      --pool.idle_;
      lock.unlock();
      drain(job);
      lock.lock();
      ++pool.idle_;
      if (--job.active == 0) pool.done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job*> jobs_;
  size_t threads_ = 0;
  size_t idle_ = 0;
};

}  // namespace

void parallel_for(size_t count, const std::function<void(size_t)>& work, size_t threads) {
  Job job;
  job.count = count;
  job.work = &work;
  job.budget = current_budget();
  size_t helpers = std::min(threads, count) > 0 ? std::min(threads, count) - 1 : 0;
  if (helpers == 0)
    drain(job);
  else
    Pool::get().run(job, helpers);
  if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace pdfcore::pdfutil

#include "pdfutil/parallel.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "pdfutil/budget.h"

namespace pdfcore::pdfutil {

namespace {

struct Shared {
  size_t count;
  const std::function<void(size_t)>* work;
  Budget* budget;
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::exception_ptr failure;
};

void drain(Shared& shared) {
  BudgetScope scope(shared.budget);
  for (size_t i; (i = shared.next.fetch_add(1)) < shared.count;) {
    try {
      (*shared.work)(i);
    } catch (...) {
      std::lock_guard lock(shared.mutex);
      if (!shared.failure) shared.failure = std::current_exception();
      shared.next.store(shared.count);
    }
  }
}

void* thread_main(void* shared) {
  drain(*static_cast<Shared*>(shared));
  return nullptr;
}

}  // namespace

void parallel_for(size_t count, const std::function<void(size_t)>& work, size_t threads) {
  Shared shared;
  shared.count = count;
  shared.work = &work;
  shared.budget = current_budget();
  size_t helpers = std::min(threads, count) > 0 ? std::min(threads, count) - 1 : 0;
  // The PDF library resolves deep reference chains recursively: give helpers a deep stack.
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 64u << 20);
  std::vector<pthread_t> started;
  for (size_t i = 0; i < helpers; ++i) {
    pthread_t thread;
    if (pthread_create(&thread, &attr, thread_main, &shared) == 0) started.push_back(thread);
  }
  pthread_attr_destroy(&attr);
  drain(shared);
  for (pthread_t thread : started) pthread_join(thread, nullptr);
  if (shared.failure) std::rethrow_exception(shared.failure);
}

}  // namespace pdfcore::pdfutil

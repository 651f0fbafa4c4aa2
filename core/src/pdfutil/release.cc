// Freeing loaded documents off the caller's path.
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "pdfutil/document.h"

namespace pdfcore::pdfutil {

namespace {

// Set once the releaser is gone at exit; documents let go after that (by other static objects)
// are freed where they are.
std::atomic<bool> releaser_gone{false};

// One thread frees the documents handed to it, in order. Past a few waiting, the caller frees
// its own, so that memory cannot pile up behind a slow free. At exit the queue is emptied
// before the PDF library's own state goes.
class Releaser {
 public:
  // The PDF library makes state of its own the first time it frees a document. Made before the
  // releaser, that state outlives it at exit, when the last documents are freed.
  Releaser() {
    QPDF warm;
    warm.emptyPDF();
    QPDFObjectHandle item = warm.makeIndirectObject(QPDFObjectHandle::newArray());
    item.appendItem(item);
    item.appendItem(QPDFObjectHandle::parse("<< /B (b) /C 1.5 >>"));
  }

  // False when the document must be freed by the caller.
  bool take(QPDF* document) {
    std::unique_lock lock(mutex_);
    if (!started_) {
      started_ = start();
      if (!started_) return false;
    }
    if (stopping_ || waiting_.size() >= kMostWaiting) return false;
    waiting_.push_back(document);
    wake_.notify_one();
    return true;
  }

  ~Releaser() {
    {
      std::lock_guard lock(mutex_);
      if (!started_) {
        releaser_gone.store(true);
        return;
      }
      stopping_ = true;
      wake_.notify_one();
    }
    pthread_join(thread_, nullptr);
    releaser_gone.store(true);
  }

 private:
  static constexpr size_t kMostWaiting = 4;

  bool start() {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    // Freeing nested values recurses.
    pthread_attr_setstacksize(&attr, 64u << 20);
    bool ok = pthread_create(&thread_, &attr, &Releaser::main, this) == 0;
    pthread_attr_destroy(&attr);
    return ok;
  }

  static void* main(void* self) {
    pthread_setname_np(pthread_self(), "pdfcore-free");
    static_cast<Releaser*>(self)->drain();
    return nullptr;
  }

  void drain() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      QPDF* document = waiting_.front();
      lock.unlock();
      delete document;
      lock.lock();
      waiting_.pop_front();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<QPDF*> waiting_;
  pthread_t thread_{};
  bool started_ = false;
  bool stopping_ = false;
};

Releaser& releaser() {
  static Releaser instance;
  return instance;
}

}  // namespace

void DocumentRelease::operator()(QPDF* document) const {
  if (!document) return;
  if (releaser_gone.load() || !releaser().take(document)) delete document;
}

}  // namespace pdfcore::pdfutil

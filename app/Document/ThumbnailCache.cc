#include "Document/ThumbnailCache.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "Platform/Background.h"
#include "Platform/PdfiumPriority.h"

namespace tessary {

void ThumbnailSlot::setImage(const QImage& image) {
  if (image.isNull() && image_.isNull()) return;
  image_ = image;
  emit imageChanged();
}

ThumbnailCache::ThumbnailCache(qreal pixelRatio, QObject* parent)
    : QObject(parent), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0) {}

ThumbnailCache::~ThumbnailCache() {
  // Jobs still queued end without rendering; their results find no cache.
  if (run_) run_->cancel();
}

std::shared_ptr<ThumbnailSlot> ThumbnailCache::liveSlot(int pageIndex) const {
  auto found = slots_.find(pageIndex);
  return found == slots_.end() ? nullptr : found->second.lock();
}

int ThumbnailCache::liveSlotCount() const {
  return int(std::count_if(slots_.begin(), slots_.end(),
                           [](const auto& entry) { return !entry.second.expired(); }));
}

std::shared_ptr<ThumbnailSlot> ThumbnailCache::slot(int pageIndex) {
  std::shared_ptr<ThumbnailSlot> slot = liveSlot(pageIndex);
  if (!slot) {
    forgetDeadSlots();
    slot = std::make_shared<ThumbnailSlot>(pageIndex);
    slots_[pageIndex] = slot;
  }
  if (!slot->image().isNull() || generation_ == 0) return slot;
  if (auto found = kept_.find(pageIndex); found != kept_.end()) {
    keptRecency_.splice(keptRecency_.begin(), keptRecency_, found->second.recency);
    slot->setImage(found->second.image);
    return slot;
  }
  // Asked again: it moves to the front of the queue.
  if (auto at = wantedAt_.find(pageIndex); at != wantedAt_.end()) wanted_.erase(at->second);
  wanted_.push_back(pageIndex);
  wantedAt_[pageIndex] = std::prev(wanted_.end());
  pump();
  return slot;
}

void ThumbnailCache::forgetDeadSlots() {
  if (slots_.size() < pruneAt_) return;
  for (auto entry = slots_.begin(); entry != slots_.end();) {
    if (!entry->second.expired()) {
      ++entry;
      continue;
    }
    // A page nobody shows any more is not waited for either.
    if (auto at = wantedAt_.find(entry->first); at != wantedAt_.end()) {
      wanted_.erase(at->second);
      wantedAt_.erase(at);
    }
    entry = slots_.erase(entry);
  }
  pruneAt_ = std::max<size_t>(64, slots_.size() * 2);
}

void ThumbnailCache::load(const platform::PdfDocumentRef& document,
                          std::optional<EngineBytes> bytes) {
  const int generation = ++generation_;
  if (run_) run_->cancel();
  run_ = std::make_shared<CancellationFlag>();
  source_ = nullptr;
  sourceFailed_ = !document && !bytes;
  kept_.clear();
  keptRecency_.clear();
  keptBytes_ = 0;
  wanted_.clear();
  wantedAt_.clear();
  rendering_.clear();
  stale_.clear();

  // Every live slot empties and asks again; the lowest page is asked last, so it comes first.
  std::vector<std::shared_ptr<ThumbnailSlot>> live;
  for (const auto& [index, weak] : slots_)
    if (auto slot = weak.lock()) live.push_back(std::move(slot));
  std::sort(live.begin(), live.end(),
            [](const auto& a, const auto& b) { return a->pageIndex() > b->pageIndex(); });
  for (const auto& slot : live) {
    slot->setImage({});
    wanted_.push_back(slot->pageIndex());
    wantedAt_[slot->pageIndex()] = std::prev(wanted_.end());
  }

  if (!bytes) {
    source_ = document;
    pump();
    return;
  }
  // Opening reads every page's size: never on the main thread.
  QThread* mainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread()
                                                     : QThread::currentThread();
  platform::Background::run(
      this,
      [bytes = std::move(*bytes), flag = run_, mainThread]() -> platform::PdfDocumentRef {
        platform::PdfiumPriority::yield();
        if (flag->isCancelled()) return nullptr;
        platform::PdfDocumentRef own = platform::PdfDocument::open(bytes);
        if (!own) return nullptr;
        own->moveToThread(mainThread);
        return own;
      },
      [this, generation](platform::PdfDocumentRef own) {
        if (generation != generation_) return;
        if (!own || own->isLocked()) {
          sourceFailed_ = true;
          wanted_.clear();
          wantedAt_.clear();
          return;
        }
        source_ = std::move(own);
        pump();
      });
}

void ThumbnailCache::pump() {
  if (sourceFailed_) {
    wanted_.clear();
    wantedAt_.clear();
    return;
  }
  if (!source_) return;
  while (running_ < jobsInFlight && !wanted_.empty()) {
    const int pageIndex = wanted_.back();
    wanted_.pop_back();
    wantedAt_.erase(pageIndex);
    // A row scrolled away before its turn: nobody waits for that page any more.
    std::shared_ptr<ThumbnailSlot> slot = liveSlot(pageIndex);
    if (!slot || (!slot->image().isNull() && !stale_.count(pageIndex)) ||
        rendering_.count(pageIndex))
      continue;
    stale_.erase(pageIndex);
    startRender(pageIndex);
  }
}

void ThumbnailCache::startRender(int pageIndex) {
  platform::PdfPageRef page = source_->page(pageIndex);
  if (!page) return;  // no such page: the slot stays empty
  rendering_.insert(pageIndex);
  ++running_;
  const QSize size(qRound(widthPoints * pixelRatio_), qRound(heightPoints * pixelRatio_));
  const qreal ratio = pixelRatio_;
  platform::Background::run(
      this,
      [page = std::move(page), flag = run_, size, ratio]() {
        // The pages in the view go first; a thumbnail waits for them.
        platform::PdfiumPriority::yield();
        if (flag->isCancelled()) return QImage();
        QImage image = page->thumbnail(size, platform::PageBox::crop);
        image.setDevicePixelRatio(ratio);
        return image;
      },
      [this, generation = generation_, pageIndex](QImage image) {
        --running_;
        finishRender(generation, pageIndex, image);
        pump();
      });
}

void ThumbnailCache::refresh(int pageIndex) {
  if (generation_ == 0 || pageIndex < 0) return;
  if (auto found = kept_.find(pageIndex); found != kept_.end()) {
    keptBytes_ -= found->second.image.sizeInBytes();
    keptRecency_.erase(found->second.recency);
    kept_.erase(found);
  }
  std::shared_ptr<ThumbnailSlot> slot = liveSlot(pageIndex);
  // A page no row shows is rendered afresh when a row next asks for it.
  if (!slot) return;
  stale_.insert(pageIndex);
  if (rendering_.count(pageIndex)) return;  // asked again once the running render ends
  if (auto at = wantedAt_.find(pageIndex); at != wantedAt_.end()) wanted_.erase(at->second);
  wanted_.push_back(pageIndex);
  wantedAt_[pageIndex] = std::prev(wanted_.end());
  pump();
}

void ThumbnailCache::finishRender(int generation, int pageIndex, const QImage& image) {
  if (generation != generation_) return;
  rendering_.erase(pageIndex);
  // Edited while it rendered: this image is already old, so the page goes round again.
  if (stale_.count(pageIndex) && !wantedAt_.count(pageIndex)) {
    wanted_.push_back(pageIndex);
    wantedAt_[pageIndex] = std::prev(wanted_.end());
  }
  if (image.isNull()) return;
  keep(pageIndex, image);
  if (std::shared_ptr<ThumbnailSlot> slot = liveSlot(pageIndex)) slot->setImage(image);
}

void ThumbnailCache::keep(int pageIndex, const QImage& image) {
  if (auto found = kept_.find(pageIndex); found != kept_.end()) {
    keptBytes_ -= found->second.image.sizeInBytes();
    keptRecency_.erase(found->second.recency);
    kept_.erase(found);
  }
  keptRecency_.push_front(pageIndex);
  kept_[pageIndex] = Kept{image, keptRecency_.begin()};
  keptBytes_ += image.sizeInBytes();
  // The least recently used go first; rows that hold a slot keep its image meanwhile.
  while (keptRecency_.size() > 1 &&
         (keptBytes_ > budgetBytes_ || int(kept_.size()) > budgetEntries_)) {
    const int oldest = keptRecency_.back();
    keptRecency_.pop_back();
    keptBytes_ -= kept_[oldest].image.sizeInBytes();
    kept_.erase(oldest);
  }
}

}  // namespace tessary

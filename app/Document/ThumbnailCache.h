// Page thumbnails for the thumbnail rail: one slot per page that a row shows, filled in the
// background.
//
// Thumbnails are made on demand: a slot that is asked for and still alive gets its page rendered
// on the shared background pool, the most recently asked first, so the rows on screen fill
// before the ones scrolled past. Finished images are kept in a cache bounded in bytes and
// entries; slots are held by the rows that observe them and forgotten when no row does. So
// nothing on the main thread grows with the page count and the main thread never renders.
//
// Each load raises a generation; only results of the newest load are installed. A load's render
// jobs share one cancellation flag, set when a newer load starts or the cache goes away, so that
// queued jobs of an older load end without rendering.
#pragma once

#include <QImage>
#include <QObject>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "Platform/EngineBytes.h"
#include "Platform/PdfDocument.h"

namespace tessary {

class ThumbnailCache;

// Shared between the main thread and the render jobs of one load; never reset.
class CancellationFlag {
 public:
  void cancel() {
    std::lock_guard<std::mutex> hold(lock_);
    cancelled_ = true;
  }
  bool isCancelled() const {
    std::lock_guard<std::mutex> hold(lock_);
    return cancelled_;
  }

 private:
  mutable std::mutex lock_;
  bool cancelled_ = false;
};

// The thumbnail of one page; a row observes exactly one slot. Main thread only.
class ThumbnailSlot : public QObject {
  Q_OBJECT
 public:
  explicit ThumbnailSlot(int pageIndex) : pageIndex_(pageIndex) {}
  int pageIndex() const { return pageIndex_; }
  // Null while the page is not (yet) rendered, or cannot be.
  const QImage& image() const { return image_; }

 signals:
  void imageChanged();

 private:
  friend class ThumbnailCache;
  void setImage(const QImage& image);
  int pageIndex_;
  QImage image_;
};

class ThumbnailCache : public QObject {
  Q_OBJECT
 public:
  // Thumbnails fit into this many points of the page's crop box.
  static constexpr int widthPoints = 120;
  static constexpr int heightPoints = 160;
  // Render jobs of one cache in the pool at once, so that the rows asked for last come next.
  static constexpr int jobsInFlight = 2;
  // Finished thumbnails kept by default: a few screens of rows at a high pixel density.
  static constexpr qsizetype defaultBudgetBytes = qsizetype(48) << 20;
  static constexpr int defaultBudgetEntries = 600;

  // `pixelRatio`: device pixels per point of the screen the rail is on.
  explicit ThumbnailCache(qreal pixelRatio = 1.0, QObject* parent = nullptr);
  ~ThumbnailCache() override;

  // The slot of a page; the same object for as long as someone holds it, across loads. A slot
  // without an image asks for its page to be rendered.
  std::shared_ptr<ThumbnailSlot> slot(int pageIndex);

  // Starts a new load: every slot is emptied and filled again from `document`, or, with bytes,
  // from a document of the cache's own made from them in the background (bytes that are not a
  // PDF, or that need a password, leave the slots empty).
  void load(const platform::PdfDocumentRef& document,
            std::optional<EngineBytes> bytes = std::nullopt);

  // Renders one page again from the current load's document, after an edit of that page only;
  // its slot keeps the old image until the new one arrives.
  void refresh(int pageIndex);

  // Bounds the finished thumbnails kept beyond those the rows hold.
  void setBudget(qsizetype bytes, int entries) {
    budgetBytes_ = bytes;
    budgetEntries_ = entries;
  }

  int generation() const { return generation_; }
  // For tests and diagnostics: slots still alive, images kept, jobs running.
  int liveSlotCount() const;
  int keptImageCount() const { return int(kept_.size()); }
  int runningJobCount() const { return running_; }

 private:
  struct Kept {
    QImage image;
    std::list<int>::iterator recency;
  };

  void pump();
  void startRender(int pageIndex);
  void finishRender(int generation, int pageIndex, const QImage& image);
  void keep(int pageIndex, const QImage& image);
  void forgetDeadSlots();
  std::shared_ptr<ThumbnailSlot> liveSlot(int pageIndex) const;

  qreal pixelRatio_;
  int generation_ = 0;
  // Where the current load renders from; empty before the first load and while its own
  // document is being opened.
  platform::PdfDocumentRef source_;
  bool sourceFailed_ = false;
  std::shared_ptr<CancellationFlag> run_;

  std::unordered_map<int, std::weak_ptr<ThumbnailSlot>> slots_;
  size_t pruneAt_ = 64;
  // Asks in order, the newest last; the slot of an index may have died since.
  std::list<int> wanted_;
  std::unordered_map<int, std::list<int>::iterator> wantedAt_;
  std::unordered_set<int> rendering_;
  // Pages edited since their image was made: rendered again though their slot has an image.
  std::unordered_set<int> stale_;
  int running_ = 0;

  std::unordered_map<int, Kept> kept_;
  std::list<int> keptRecency_;  // most recent first
  qsizetype keptBytes_ = 0;
  qsizetype budgetBytes_ = defaultBudgetBytes;
  int budgetEntries_ = defaultBudgetEntries;
};

}  // namespace tessary

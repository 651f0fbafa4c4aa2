#include "Platform/PdfViewTiles.h"

#include <QHashFunctions>
#include <algorithm>
#include <cmath>

#include "Platform/Background.h"
#include "Platform/PdfDocumentState.h"
#include "Platform/PdfiumPriority.h"

namespace tessary::platform::tiles {

size_t qHash(const Key& key, size_t seed) {
  return qHashMulti(seed, key.page, key.scale, key.column, key.row);
}

QSize pixelSize(const QSizeF& pointSize, double scale) {
  return {std::max(1, static_cast<int>(std::lround(pointSize.width() * scale))),
          std::max(1, static_cast<int>(std::lround(pointSize.height() * scale)))};
}

QRect tileRect(const QSize& pagePixels, int column, int row) {
  return QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize)
      .intersected(QRect(QPoint(0, 0), pagePixels));
}

const Tile* Cache::find(const Key& key) {
  auto found = tiles_.find(key);
  if (found == tiles_.end()) return nullptr;
  found->lastUse = ++clock_;
  return &*found;
}

void Cache::insert(const Key& key, QImage image, int generation) {
  auto found = tiles_.find(key);
  if (found != tiles_.end()) {
    bytes_ -= found->image.sizeInBytes();
    tiles_.erase(found);
  }
  bytes_ += image.sizeInBytes();
  tiles_.insert(key, Tile{std::move(image), generation, ++clock_});
  evict();
}

void Cache::clear() {
  tiles_.clear();
  bytes_ = 0;
}

void Cache::forEachOfPage(const PdfPage* page,
                          const std::function<void(const Key&, const Tile&)>& visit) {
  for (auto it = tiles_.cbegin(); it != tiles_.cend(); ++it) {
    if (it.key().page == page) visit(it.key(), it.value());
  }
}

void Cache::setBudget(qsizetype bytes) {
  budget_ = bytes;
  evict();
}

void Cache::evict() {
  if (bytes_ <= budget_) return;
  // The least recently used go first; the newest tile always stays.
  std::vector<std::pair<quint64, Key>> byAge;
  byAge.reserve(static_cast<size_t>(tiles_.size()));
  for (auto it = tiles_.cbegin(); it != tiles_.cend(); ++it) {
    byAge.emplace_back(it.value().lastUse, it.key());
  }
  std::sort(byAge.begin(), byAge.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i + 1 < byAge.size() && bytes_ > budget_; ++i) {
    auto found = tiles_.find(byAge[i].second);
    bytes_ -= found->image.sizeInBytes();
    tiles_.erase(found);
  }
}

Queue::Queue(QObject* parent, int maxInFlight) : QObject(parent), maxInFlight_(maxInFlight) {}

void Queue::setWanted(std::vector<Request> wanted) {
  wanted_ = std::move(wanted);
  // The list comes most wanted first; taking from the back is cheap.
  std::reverse(wanted_.begin(), wanted_.end());
  pump();
}

bool Queue::isInFlight(const Key& key) const {
  return std::find(inFlight_.begin(), inFlight_.end(), key) != inFlight_.end();
}

void Queue::forgetInFlight() {
  ++epoch_;
  inFlight_.clear();
  wanted_.clear();
}

void Queue::pump() {
  while (static_cast<int>(inFlight_.size()) < maxInFlight_ && !wanted_.empty()) {
    Request request = std::move(wanted_.back());
    wanted_.pop_back();
    if (isInFlight(request.key)) continue;
    inFlight_.push_back(request.key);
    const int epoch = epoch_;
    const Key key = request.key;
    const int generation = request.generation;
    // On screen: urgent from now until its delivery has asked for the next pieces, so that work
    // behind finds no gap between two of them. Ahead of scrolling: behind that work itself.
    auto urgent = request.onScreen ? std::make_shared<PdfiumPriority::Urgent>() : nullptr;
    const PdfPageRef page = request.page;
    Background::run(
        this,
        [page, scale = key.scale, region = request.region, onScreen = request.onScreen] {
          if (!onScreen) PdfiumPriority::yield();
          return page->render(scale, region);
        },
        [this, key, generation, epoch, page, urgent = std::move(urgent)](QImage image) mutable {
          if (epoch != epoch_) return;
          inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), key), inFlight_.end());
          if (!image.isNull()) emit rendered(key, image, generation);
          pump();
          urgent.reset();
          readLayers(page);
        });
  }
}

void Queue::readLayers(const PdfPageRef& page) {
  // Reading the page's text and links after it is drawn lets the pointer's look-ups over a shown
  // page (text under it, links, selections) be answered from the caches on the main thread,
  // which then never waits for another page being drawn; read after the drawing, since a page
  // dense with text takes longer to read than to draw, and the next piece on screen goes first.
  Background::run(
      this,
      [page] {
        PdfiumPriority::yield();
        PdfInternals::state(*page).text();
        PdfInternals::state(*page).links();
        return true;
      },
      [](bool) {});
}

}  // namespace tessary::platform::tiles

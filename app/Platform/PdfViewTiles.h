// Rendered pieces of pages for the view: a cache bounded by bytes and a queue that renders the
// pieces the view asks for in the background, a few at a time, always the most wanted first.
//
// Everything here is used on the main thread; only the rendering itself runs on the pool.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/PdfDocument.h"

namespace tessary::platform::tiles {

// Tiles are squares of this many device pixels, the last row and column cut to the page.
inline constexpr int kTileSize = 1024;

struct Key {
  const PdfPage* page = nullptr;
  double scale = 0;  // device pixels per point
  int column = 0;
  int row = 0;
  friend bool operator==(const Key& a, const Key& b) {
    return a.page == b.page && a.scale == b.scale && a.column == b.column && a.row == b.row;
  }
};
size_t qHash(const Key& key, size_t seed = 0);

// The page's size in device pixels at `scale`, and the device rectangle of one tile.
QSize pixelSize(const QSizeF& pointSize, double scale);
QRect tileRect(const QSize& pagePixels, int column, int row);

struct Tile {
  QImage image;
  int generation = 0;  // of the page's content when it was rendered
  quint64 lastUse = 0;
};

class Cache {
 public:
  explicit Cache(qsizetype byteBudget) : budget_(byteBudget) {}

  // A tile of that key, fresh or not; marks it used.
  const Tile* find(const Key& key);
  void insert(const Key& key, QImage image, int generation);
  void clear();
  // Calls `visit` for every tile of `page`, whatever its scale or age.
  void forEachOfPage(const PdfPage* page,
                     const std::function<void(const Key&, const Tile&)>& visit);
  qsizetype bytes() const { return bytes_; }
  qsizetype budget() const { return budget_; }
  void setBudget(qsizetype bytes);
  int count() const { return static_cast<int>(tiles_.size()); }

 private:
  void evict();

  QHash<Key, Tile> tiles_;
  qsizetype budget_;
  qsizetype bytes_ = 0;
  quint64 clock_ = 0;
};

struct Request {
  Key key;
  PdfPageRef page;
  QRect region;  // device pixels of the page drawn at key.scale
  int generation = 0;
  bool onScreen = false;  // drawn ahead of PDFium work nobody looks at yet
};

// Renders requests on the shared pool, at most `maxInFlight` at once. The view sets the wanted
// list again whenever what it shows changes; a request no longer wanted is never started.
class Queue : public QObject {
  Q_OBJECT
 public:
  explicit Queue(QObject* parent, int maxInFlight = 2);

  void setWanted(std::vector<Request> wanted);
  bool isInFlight(const Key& key) const;
  bool isIdle() const { return inFlight_.empty() && wanted_.empty(); }
  // Results of requests started before this are dropped.
  void forgetInFlight();

 signals:
  void rendered(const tessary::platform::tiles::Key& key, const QImage& image, int generation);

 private:
  void readLayers(const PdfPageRef& page);
  void pump();

  std::vector<Request> wanted_;
  std::vector<Key> inFlight_;
  int maxInFlight_;
  int epoch_ = 0;
};

}  // namespace tessary::platform::tiles

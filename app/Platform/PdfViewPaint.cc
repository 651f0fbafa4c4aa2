// Drawing the pages from rendered tiles, and keeping the tiles coming.
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Platform/PdfView.h"
#include "Platform/PdfViewState.h"

namespace tessary::platform {

namespace {

// Pieces one view ahead and behind are rendered once the visible ones are done.
constexpr int kMaxWanted = 48;

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor backgroundColor(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  return isDark(palette) ? window.darker(135) : window.darker(108);
}

// A soft shadow around the page, drawn as strips outside it only: blending whole pages would cost
// more than everything else on screen.
void drawShadow(QPainter& painter, const QRectF& page, bool dark) {
  const int strength = dark ? 48 : 18;
  for (int i = 4; i >= 1; --i) {
    const QColor color(0, 0, 0, strength / i);
    const QRectF outer = page.adjusted(-i, -i + 1.5, i, i + 1.5);
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), page.top() - outer.top()),
                     color);
    painter.fillRect(
        QRectF(outer.left(), page.bottom(), outer.width(), outer.bottom() - page.bottom()), color);
    painter.fillRect(QRectF(outer.left(), page.top(), page.left() - outer.left(), page.height()),
                     color);
    painter.fillRect(QRectF(page.right(), page.top(), outer.right() - page.right(), page.height()),
                     color);
  }
}

// The display rectangle (points at scale 1, from the page's top-left corner) of a page-space one.
QRectF toDisplayRect(const PdfPage& page, const QRectF& rect) {
  return QRectF(page.toDisplay(rect.topLeft(), 1), page.toDisplay(rect.bottomRight(), 1))
      .normalized();
}

// Half-open ranges in tile units; the default is empty, so loops over it do nothing.
struct TileRange {
  int firstColumn = 0, endColumn = 0, firstRow = 0, endRow = 0;
};

// The tiles of a page of `pixels` shown at `pageOrigin` (device pixels) that meet `band`.
TileRange tilesMeeting(const QSize& pixels, const QPointF& pageOrigin, const QRectF& band) {
  const QRectF page(pageOrigin, QSizeF(pixels));
  const QRectF shown = page.intersected(band).translated(-pageOrigin);
  if (shown.isEmpty()) return {};
  // Rounds up so that a partial last tile counts: with tiles of 100 pixels, a width of 250 makes
  // (250 + 99) / 100 = 3 columns.
  const int columns = (pixels.width() + tiles::kTileSize - 1) / tiles::kTileSize;
  const int rows = (pixels.height() + tiles::kTileSize - 1) / tiles::kTileSize;
  TileRange range;
  range.firstColumn = std::clamp(int(shown.left()) / tiles::kTileSize, 0, columns);
  // An edge exactly on a tile border takes in one tile more. At the page's own right edge that
  // tile does not exist, for example 300 / 100 + 1 = 4 with 3 columns, and the clamp removes it.
  range.endColumn = std::clamp(int(std::ceil(shown.right())) / tiles::kTileSize + 1, 0, columns);
  range.firstRow = std::clamp(int(shown.top()) / tiles::kTileSize, 0, rows);
  range.endRow = std::clamp(int(std::ceil(shown.bottom())) / tiles::kTileSize + 1, 0, rows);
  return range;
}

// Where a page is drawn, in device pixels of the viewport, aligned to whole pixels so that tiles
// land one to one on the screen.
QPointF pageOriginPixels(const QPointF& topLeftInView, double ratio) {
  return {std::round(topLeftInView.x() * ratio), std::round(topLeftInView.y() * ratio)};
}

}  // namespace

// Device pixels per point. It is part of the tile key, so a change of zoom or of screen density
// looks up different tiles.
double PdfView::State::deviceScale() const { return scale * view->viewport()->devicePixelRatioF(); }

bool PdfView::visiblePagesAreSharp() const { return state_->visibleTilesSharp(); }

void PdfView::setRenderCacheBudget(qsizetype bytes) { state_->cache.setBudget(bytes); }

// Tests the tiles that the whole viewport needs, with the same origin rounding and tile range as
// paintEvent, so both agree on what is missing. A tile counts only if its generation is the page's
// current one. Without a document there is nothing to wait for and the answer is true.
bool PdfView::State::visibleTilesSharp() {
  if (!document) return true;
  const double ratio = view->viewport()->devicePixelRatioF();
  const double pixelScale = deviceScale();
  const QRectF band(QPointF(0, 0), viewportSize() * ratio);
  const auto [first, end] = visiblePages();
  for (int index = first; index < end; ++index) {
    const QRectF rect = layout.pageRect(index);
    if (rect.isEmpty()) continue;
    const PdfPageRef page = document->page(index);
    if (!page) continue;
    const QSize pixels = tiles::pixelSize(sizes[index], pixelScale);
    const QPointF origin = pageOriginPixels(toView(rect.topLeft()), ratio);
    const TileRange range = tilesMeeting(pixels, origin, band);
    const int generation = generationOf(page.get());
    for (int row = range.firstRow; row < range.endRow; ++row) {
      for (int column = range.firstColumn; column < range.endColumn; ++column) {
        const tiles::Tile* tile = cache.find({page.get(), pixelScale, column, row});
        if (!tile || tile->generation != generation) return false;
      }
    }
  }
  return true;
}

// Rebuilds the whole wanted list from the current scroll position, scale and cache, and hands it
// to the queue. It runs after view changes, after each rendered tile and after a paint that lacked
// tiles.
void PdfView::State::requestTiles() {
  std::vector<tiles::Request> wanted;
  if (!document || sizes.isEmpty()) {
    queue->setWanted({});
    return;
  }
  const double ratio = view->viewport()->devicePixelRatioF();
  const double pixelScale = deviceScale();
  const QSizeF shown = viewportSize();
  const QRectF visible(QPointF(0, 0), shown * ratio);
  const QPointF centre = visible.center();
  // First what is on screen, nearest the centre first; then a view's height above and below.
  for (const QRectF& band :
       {visible, visible.adjusted(0, -visible.height(), 0, visible.height())}) {
    const bool onScreen = band == visible;
    const QPointF offset = scrollOffset();
    // The bands are in device pixels from the viewport's corner; rowsBetween wants content
    // coordinates, hence the division by the ratio and the added scroll offset.
    const auto [firstRow, endRow] =
        layout.rowsBetween(offset.y() + band.top() / ratio, offset.y() + band.bottom() / ratio);
    std::vector<std::pair<double, tiles::Request>> found;
    for (int r = firstRow; r < endRow; ++r) {
      const viewlayout::Row& row = layout.rows()[size_t(r)];
      for (int index = row.firstPage; index < row.firstPage + row.pageCount; ++index) {
        const PdfPageRef page = document->page(index);
        if (!page) continue;
        const QSize pixels = tiles::pixelSize(sizes[index], pixelScale);
        const QPointF origin = pageOriginPixels(toView(layout.pageRect(index).topLeft()), ratio);
        const TileRange range = tilesMeeting(pixels, origin, band);
        const int generation = generationOf(page.get());
        for (int ty = range.firstRow; ty < range.endRow; ++ty) {
          for (int tx = range.firstColumn; tx < range.endColumn; ++tx) {
            const tiles::Key key{page.get(), pixelScale, tx, ty};
            const tiles::Tile* tile = cache.find(key);
            // A key in flight is skipped whatever its generation. Should its result turn out to be
            // outdated, onRendered calls this function again and the tile still counts as missing.
            if ((tile && tile->generation == generation) || queue->isInFlight(key)) continue;
            const QRect region = tiles::tileRect(pixels, tx, ty);
            const QPointF middle = origin + QRectF(region).center();
            const double distance = std::hypot(middle.x() - centre.x(), middle.y() - centre.y());
            found.push_back({distance, tiles::Request{key, page, region, generation, onScreen}});
          }
        }
      }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [distance, request] : found) {
      // The second band contains the first, so on-screen tiles turn up twice. The earlier entry
      // stays, with its place in the order and its onScreen flag. The limit applies to both bands
      // together, so surrounding tiles get only the room that visible ones leave.
      const bool known = std::any_of(wanted.begin(), wanted.end(),
                                     [&](const tiles::Request& r) { return r.key == request.key; });
      if (!known && wanted.size() < size_t(kMaxWanted)) wanted.push_back(std::move(request));
    }
  }
  queue->setWanted(std::move(wanted));
}

// To be called when what the view shows has changed. The check is needed besides the one in
// onRendered: if all tiles are already cached, no rendering may follow to report the sharp state.
void PdfView::State::viewChanged() {
  sharpReported = false;
  requestTiles();
  // Several changes before the event loop runs again, as while scrolling, share one queued check.
  if (sharpCheckQueued) return;
  sharpCheckQueued = true;
  // Using the view as context cancels the call if the view is destroyed first. The flag is tested
  // again inside because onRendered may have reported in the meantime.
  QTimer::singleShot(0, view, [this] {
    sharpCheckQueued = false;
    if (!sharpReported && visibleTilesSharp()) {
      sharpReported = true;
      emit view->visiblePagesRendered();
    }
  });
}

void PdfView::State::onRendered(const tiles::Key& key, const QImage& image, int generation) {
  if (!document) return;
  QImage tile = image;
  // Marks the image as device pixels, so that paintEvent can draw it at a point without scaling.
  tile.setDevicePixelRatio(view->viewport()->devicePixelRatioF());
  // The insertion has to come before requestTiles, which would otherwise find the tile missing and
  // could ask for it again.
  cache.insert(key, std::move(tile), generation);
  view->viewport()->update();
  requestTiles();
  if (!sharpReported && visibleTilesSharp()) {
    sharpReported = true;
    emit view->visiblePagesRendered();
  }
}

// Raises the page's generation instead of dropping its tiles, so paintEvent can go on showing the
// outdated ones until new ones arrive. The count has to rise before viewChanged, whose tile
// request compares generations.
void PdfView::State::invalidatePage(int pageIndex) {
  if (!document) return;
  const PdfPageRef page = document->page(pageIndex);
  if (!page) return;
  ++generations[page.get()];
  view->viewport()->update();
  viewChanged();
}

// These tables are keyed by page address, which a page of another document may reuse. Clearing
// them keeps old tiles, generations and rectangles from being taken for that page's.
void PdfView::State::resetRendering() {
  queue->forgetInFlight();
  cache.clear();
  generations.clear();
  generationBase = 0;
  selectionRects.clear();
  highlightRects.clear();
}

// Computed on first use and then kept, including an empty result. The rectangles are for scale 1,
// so zooming does not outdate them; paintEvent scales them. The returned reference points into the
// cache and must not be held across selectionsChanged or resetRendering.
const QList<QRectF>& PdfView::State::selectionRectsOn(const PdfPage& page) {
  auto found = selectionRects.find(&page);
  if (found != selectionRects.end()) return *found;
  QList<QRectF> rects;
  for (const PdfSelection& line : selection.selectionsByLine()) {
    const QRectF bounds = line.bounds(page);
    if (!bounds.isEmpty()) rects.append(toDisplayRect(page, bounds));
  }
  return *selectionRects.insert(&page, rects);
}

const QList<QPair<QRectF, QColor>>& PdfView::State::highlightRectsOn(const PdfPage& page) {
  auto found = highlightRects.find(&page);
  if (found != highlightRects.end()) return *found;
  QList<QPair<QRectF, QColor>> rects;
  // The stored numbers are indexes into `highlights`, so selectionsChanged has to run after that
  // list changes and before the next paint. A page without highlights gives an empty list.
  for (int index : highlightsByPage.value(&page)) {
    const PdfSelection& highlight = highlights[index];
    const QColor color = highlight.color().isValid() ? highlight.color() : QColor(255, 204, 0);
    for (const PdfSelection& line : highlight.selectionsByLine()) {
      const QRectF bounds = line.bounds(page);
      if (!bounds.isEmpty()) rects.append({toDisplayRect(page, bounds), color});
    }
  }
  return *highlightRects.insert(&page, rects);
}

// Rebuilds only the index from page to highlights; the rectangles follow when a page is painted. A
// highlight over two pages is listed under both.
void PdfView::State::selectionsChanged() {
  selectionRects.clear();
  highlightRects.clear();
  highlightsByPage.clear();
  for (int i = 0; i < highlights.size(); ++i) {
    for (const PdfPageRef& page : highlights[i].pages()) highlightsByPage[page.get()].append(i);
  }
  view->viewport()->update();
}

void PdfView::paintEvent(QPaintEvent* event) {
  State& s = *state_;
  QPainter painter(viewport());
  const QPalette& colors = palette();
  const bool dark = isDark(colors);
  painter.fillRect(event->rect(), backgroundColor(colors));
  if (!s.document) return;

  const double ratio = viewport()->devicePixelRatioF();
  const double pixelScale = s.deviceScale();
  // One pixel wider on each side than asked, which leaves room for the rounding of page origins.
  const QRectF band = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
  const QRectF bandPixels(band.topLeft() * ratio, band.size() * ratio);
  const QColor selectionColor = [&] {
    QColor color = colors.color(QPalette::Active, QPalette::Highlight);
    color.setAlpha(110);
    return color;
  }();
  bool missing = false;
  const auto [first, end] = s.visiblePages();
  for (int index = first; index < end; ++index) {
    const QRectF layoutRect = s.layout.pageRect(index);
    if (layoutRect.isEmpty()) continue;
    const PdfPageRef page = s.document->page(index);
    if (!page) continue;
    const QSize pixels = tiles::pixelSize(s.sizes[index], pixelScale);
    const QPointF origin = pageOriginPixels(s.toView(layoutRect.topLeft()), ratio);
    // Derived from the rounded origin and whole pixel size rather than from the layout rectangle,
    // so that shadow, clip, tiles and highlights share the same edges.
    const QRectF pageRect(origin / ratio, QSizeF(pixels) / ratio);
    // The 6 covers the shadow's reach, at most 5.5; without it a strip of shadow could be left out
    // when the page itself is outside the band.
    if (!pageRect.adjusted(-6, -6, 6, 6).intersects(band)) continue;

    drawShadow(painter, pageRect, dark);

    // What is not yet rendered at this scale shows what there is, scaled: older renderings first.
    const int generation = s.generationOf(page.get());
    const TileRange range = tilesMeeting(pixels, origin, bandPixels);
    bool allFresh = true;
    for (int row = range.firstRow; row < range.endRow && allFresh; ++row) {
      for (int column = range.firstColumn; column < range.endColumn; ++column) {
        const tiles::Tile* tile = s.cache.find({page.get(), pixelScale, column, row});
        if (!tile || tile->generation != generation) {
          allFresh = false;
          break;
        }
      }
    }
    if (!allFresh) {
      missing = true;
      // White stands for paper where no tile of any scale is cached.
      painter.fillRect(pageRect, Qt::white);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
      painter.save();
      painter.setClipRect(pageRect);
      // Older renderings stand in: of the scales cached, the two nearest this one, the nearer
      // drawn last. Drawing every scale ever cached would cost a frame per scale.
      std::vector<std::pair<double, double>> scales;  // distance, scale
      s.cache.forEachOfPage(page.get(), [&](const tiles::Key& key, const tiles::Tile&) {
        const double distance = std::abs(std::log(key.scale / pixelScale));
        if (std::none_of(scales.begin(), scales.end(),
                         [&](const auto& known) { return known.second == key.scale; })) {
          scales.push_back({distance, key.scale});
        }
      });
      std::sort(scales.begin(), scales.end());
      if (scales.size() > 2) scales.resize(2);
      // Runs backwards, from the farther scale to the nearer, so that the better match covers the
      // worse.
      for (auto chosen = scales.rbegin(); chosen != scales.rend(); ++chosen) {
        const double scale = chosen->second;
        s.cache.forEachOfPage(page.get(), [&](const tiles::Key& key, const tiles::Tile& tile) {
          // Current tiles are left to the unscaled pass below.
          if (key.scale != scale || (scale == pixelScale && tile.generation == generation)) return;
          // Logical pixels now per pixel of the old tile. With a device scale of 4, a tile from
          // scale 2 and a ratio of 2, the factor is 4 / 2 / 2 = 1: 100 old pixels cover 100
          // logical ones, or 200 on the device.
          const double factor = pixelScale / key.scale / ratio;
          // The region must come from the page's pixel size at the tile's own scale, since column
          // and row count tiles of that rendering.
          const QRect region =
              tiles::tileRect(tiles::pixelSize(s.sizes[index], key.scale), key.column, key.row);
          const QRectF target(pageRect.topLeft() + QPointF(region.topLeft()) * factor,
                              QSizeF(region.size()) * factor);
          if (target.intersects(band)) painter.drawImage(target, tile.image);
        });
      }
      painter.restore();
    }
    // Sharp tiles land pixel for pixel: a plain copy, no scaling.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = range.firstRow; row < range.endRow; ++row) {
      for (int column = range.firstColumn; column < range.endColumn; ++column) {
        const tiles::Tile* tile = s.cache.find({page.get(), pixelScale, column, row});
        if (!tile || tile->generation != generation) continue;
        const QRect region = tiles::tileRect(pixels, column, row);
        painter.drawImage(pageRect.topLeft() + QPointF(region.topLeft()) / ratio, tile->image);
      }
    }

    // Highlights (search results) in their colours, then the selection over them.
    painter.save();
    painter.setClipRect(pageRect);
    painter.setPen(Qt::NoPen);
    if (!s.highlightsByPage.isEmpty()) {
      // Multiplying tints white paper but leaves black text black. The normal mode has to be
      // restored before the selection, which relies on its own transparency instead.
      painter.setCompositionMode(QPainter::CompositionMode_Multiply);
      for (const auto& [rect, color] : s.highlightRectsOn(*page)) {
        QColor fill = color;
        fill.setAlpha(150);
        painter.fillRect(
            QRectF(pageRect.topLeft() + rect.topLeft() * s.scale, rect.size() * s.scale), fill);
      }
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!s.selection.isEmpty()) {
      for (const QRectF& rect : s.selectionRectsOn(*page)) {
        painter.fillRect(
            QRectF(pageRect.topLeft() + rect.topLeft() * s.scale, rect.size() * s.scale),
            selectionColor);
      }
    }
    painter.restore();
  }
  // A change of screen density shows here first: ask for the pieces at the new density.
  if (missing) {
    // Deferred until painting is over. Repeated paints may queue this more than once; requestTiles
    // builds its list afresh and leaves out tiles in flight.
    QTimer::singleShot(0, this, [this] { state_->requestTiles(); });
  }
}

}  // namespace tessary::platform

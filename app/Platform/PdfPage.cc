// A page of the on-screen document: its boxes, drawing it, and the mapping to the screen.
#include <QMutex>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "Platform/PdfDocumentState.h"

namespace tessary::platform {

namespace {

// The result stays in page coordinates with y upwards, so top() holds the lowest y and bottom()
// the highest. pageToDisplay relies on this when it subtracts top() before flipping.
QRectF fromPdfRect(float left, float bottom, float right, float top) {
  return QRectF(QPointF(std::min(left, right), std::min(bottom, top)),
                QPointF(std::max(left, right), std::max(bottom, top)));
}

// The largest side of a bitmap we ask PDFium for, in pixels.
constexpr double kMaxSide = 32767;

// QImage calls this once the last image sharing the buffer is gone.
void releasePixels(void* data) { delete[] static_cast<uint8_t*>(data); }

QImage toImage(pdfium::Bitmap::Pixels pixels) {
  // Ownership leaves pixels here; from now on either the image's cleanup function or the line
  // below must free the buffer.
  uint8_t* data = pixels.data.release();
  // PDFium's BGRA is Qt's native 32-bit layout on little-endian machines.
  QImage image(data, pixels.width, pixels.height, static_cast<qsizetype>(pixels.stride),
               QImage::Format_RGB32, releasePixels, data);
  // An image that could not be built never runs its cleanup function, so the buffer is freed by
  // hand.
  if (image.isNull()) releasePixels(data);
  return image;
}

// The mutex guards the text, which setUndrawableNote can replace while a page is being drawn.
struct UndrawableNote {
  QMutex mutex;
  QString text =
      QStringLiteral("This page cannot be shown: it needs more memory than a page may take.");
};

UndrawableNote& undrawableNote() {
  static UndrawableNote note;
  return note;
}

// The part `region` of a page drawn `full` pixels large that cannot be drawn: a grey sheet with
// the note in its middle.
QImage undrawable(const QSize& full, const QRect& region) {
  QImage image(region.size(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(QColor(0xE8, 0xE8, 0xE8));
  QString text;
  {
    // The text is copied under the lock and painted after it, so a slow paint does not hold up
    // setUndrawableNote.
    QMutexLocker guard(&undrawableNote().mutex);
    text = undrawableNote().text;
  }
  QPainter painter(&image);
  // Painting happens in the coordinates of the full sheet, so neighbouring regions of one page
  // each show their own piece of the same note and join up.
  painter.translate(-region.topLeft());
  QRectF sheet(QPointF(0, 0), QSizeF(full));
  QFont font = painter.font();
  // The size follows the full width, not the region's: 840 pixels give a 30 pixel font, and narrow
  // sheets stop at 6.
  font.setPixelSize(std::max(6, full.width() / 28));
  painter.setFont(font);
  painter.setPen(QColor(0x55, 0x55, 0x55));
  QRectF box = sheet.adjusted(sheet.width() * 0.12, 0, -sheet.width() * 0.12, 0);
  painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
  return image;
}

}  // namespace

void PdfPage::setUndrawableNote(const QString& note) {
  QMutexLocker guard(&undrawableNote().mutex);
  undrawableNote().text = note;
}

// A page whose document is gone counts as drawable, which matches render giving a blank sheet for
// it instead of the note. Refusals reach core through noteRefusals during drawing, so the answer
// can change after a page is first drawn.
bool PdfPage::isDrawable() const {
  auto core = state_->core.lock();
  if (!core) return true;
  pdfium::Lock lock(core->api());
  return !core->refused(lock, state_->id);
}

PdfPage::PdfPage() : state_(std::make_unique<State>()) {}
PdfPage::~PdfPage() = default;

// Returns the stored geometry or reads it from PDFium and stores it. The geometry mutex is
// released before PDFium's lock is taken, so the two are not held together here; the price is that
// two threads may both do the reading, and the later one overwrites the stored value.
PageGeometry PdfPage::State::readGeometry() const {
  {
    std::lock_guard guard(geometryMutex);
    if (geometry) return *geometry;
  }
  PageGeometry read;
  // These defaults, an unturned box of the layout's size at the origin, are what a caller gets
  // when the page cannot be read.
  read.visible = QRectF(QPointF(0, 0), displayedSize);
  read.media = read.visible;
  if (auto owner = core.lock()) {
    pdfium::Lock lock(owner->api());
    if (pdfium::Page* page = owner->readerPage(lock, id, index)) {
      const auto& api = lock.api();
      float l = 0, b = 0, r = 0, t = 0;
      pdfium::FS_RECTF box{};
      if (api.FPDF_GetPageBoundingBox(page->get(), &box))
        read.visible = fromPdfRect(box.left, box.bottom, box.right, box.top);
      if (api.FPDFPage_GetMediaBox(page->get(), &l, &b, &r, &t))
        read.media = fromPdfRect(l, b, r, t);
      else
        read.media = read.visible;
      // PDFium gives the turn in quarters; the mask keeps it within 0 to 3, so 3 becomes 270 and
      // pageToDisplay sees only the four angles it handles.
      read.rotation = (api.FPDFPage_GetRotation(page->get()) & 3) * 90;
      // A box with no finite size keeps the place the layout gives it; it is not drawn.
      if (!std::isfinite(page->width(lock)) || !std::isfinite(page->height(lock)))
        read.visible = read.media = QRectF(QPointF(0, 0), displayedSize);
    } else {
      return read;  // not loadable now (removed meanwhile): nothing worth keeping
    }
  } else {
    return read;
  }
  std::lock_guard guard(geometryMutex);
  geometry = read;
  return read;
}

// A negative index marks a page taken out of its document, which then gets null even while the
// document lives.
PdfDocumentRef PdfPage::document() const {
  return state_->index >= 0 ? state_->document.lock() : nullptr;
}

// The stored index can outlive the document, so the document is checked first.
int PdfPage::index() const { return state_->document.expired() ? -1 : state_->index.load(); }

QRectF PdfPage::bounds(PageBox box) const {
  PageGeometry geometry = state_->readGeometry();
  return box == PageBox::media ? geometry.media : geometry.visible;
}

int PdfPage::rotation() const { return state_->readGeometry().rotation; }

// The stored size answers without touching PDFium. Otherwise the visible box is used, with its
// sides swapped for a quarter turn: 595 by 842 at 90 degrees shows as 842 by 595.
QSizeF PdfPage::displayedSize() const {
  if (!state_->displayedSize.isEmpty()) return state_->displayedSize;
  PageGeometry geometry = state_->readGeometry();
  QSizeF size = geometry.visible.size();
  return geometry.rotation % 180 ? size.transposed() : size;
}

QString PdfPage::label() const {
  int index = state_->index;
  auto core = state_->core.lock();
  if (core && index >= 0) {
    pdfium::Lock lock(core->api());
    QString label = readWideString([&](unsigned short* buffer, unsigned long size) {
      return core->api().FPDF_GetPageLabel(core->reader(lock), index, buffer, size);
    });
    if (!label.isEmpty()) return label;
  }
  // Without a label the page is counted from 1: index 4 gives "5". A removed page, at -1, is
  // raised to 0 and gives "1".
  return QString::number(std::max(index, 0) + 1);
}

// Draws the part `region`, in pixels, of the page as it would be at `scale`. A null image means
// bad arguments, too large a page or no memory for the bitmap; a refused page gives the note, and
// a page that cannot be reached gives white.
QImage PdfPage::render(double scale, const QRect& region) const {
  // Written as a negation so that a NaN scale is turned away too.
  if (region.isEmpty() || !(scale > 0)) return {};
  QSizeF size = displayedSize() * scale;
  // The limit holds for the whole page, not the region: 842 points at scale 40 make 33680 pixels,
  // so even a small region of it yields a null image.
  if (size.width() > kMaxSide || size.height() > kMaxSide) return {};
  int fullWidth = std::max(1, static_cast<int>(std::lround(size.width())));
  int fullHeight = std::max(1, static_cast<int>(std::lround(size.height())));
  auto core = state_->core.lock();  // keeps the document open while we draw
  std::optional<pdfium::Bitmap::Pixels> pixels;
  bool refused = false;
  if (core) {
    pdfium::Lock lock(core->api());
    // A page refused earlier skips the bitmap and the drawing and goes straight to the note.
    refused = core->refused(lock, state_->id);
    auto bitmap =
        refused ? std::nullopt : pdfium::Bitmap::create(lock, region.width(), region.height());
    if (!refused && !bitmap) return {};
    if (bitmap) {
      // The page's content is drawn over what the bitmap holds, so the white paper must be laid
      // down first. It is also what remains when shownPage finds no page.
      bitmap->fill(lock, 0xFFFFFFFF);
      uint64_t before = core->refusals(lock);
      if (pdfium::Page* page = core->shownPage(lock, state_->id, state_->index))
        page->render(lock, *bitmap, -region.x(), -region.y(), fullWidth, fullHeight,
                     pdfium::kDrawAnnotations);
      // The count taken before drawing is passed on here, and the page is then asked about again;
      // if this drawing was refused, its partial pixels are dropped in favour of the note.
      core->noteRefusals(lock, state_->id, before);
      refused = core->refused(lock, state_->id);
      if (!refused) pixels = std::move(*bitmap).release(lock);
    }
  }
  if (refused) return undrawable({fullWidth, fullHeight}, region);
  if (!pixels) {
    // A page whose document is gone draws as a blank sheet.
    QImage blank(region.size(), QImage::Format_RGB32);
    if (!blank.isNull()) blank.fill(Qt::white);
    return blank;
  }
  return toImage(std::move(*pixels));
}

QImage PdfPage::thumbnail(const QSize& size) const {
  QSizeF page = displayedSize();
  if (size.isEmpty() || page.isEmpty()) return {};
  // The smaller ratio fits the page inside the size with its proportions kept: 595 by 842 into 120
  // by 160 takes 160 / 842 and gives 113 by 160.
  double scale = std::min(size.width() / page.width(), size.height() / page.height());
  QSize pixels(std::max(1, static_cast<int>(std::lround(page.width() * scale))),
               std::max(1, static_cast<int>(std::lround(page.height() * scale))));
  return render(scale, QRect(QPoint(0, 0), pixels));
}

QImage PdfPage::thumbnail(const QSize& size, PageBox box) const {
  // The crop box is what render draws anyway; only the larger media box needs the matrix below.
  if (box == PageBox::crop) return thumbnail(size);
  PageGeometry geometry = state_->readGeometry();
  // The media box as it shows when the crop box is drawn at one pixel per point.
  QRectF shown = pageToDisplay(geometry, 1).mapRect(geometry.media);
  if (size.isEmpty() || shown.isEmpty()) return {};
  double scale = std::min(size.width() / shown.width(), size.height() / shown.height());
  QSize pixels(std::max(1, static_cast<int>(std::lround(shown.width() * scale))),
               std::max(1, static_cast<int>(std::lround(shown.height() * scale))));
  auto core = state_->core.lock();
  std::optional<pdfium::Bitmap::Pixels> drawn;
  bool refused = false;
  if (core) {
    pdfium::Lock lock(core->api());
    refused = core->refused(lock, state_->id);
    auto bitmap =
        refused ? std::nullopt : pdfium::Bitmap::create(lock, pixels.width(), pixels.height());
    if (!refused && !bitmap) return {};
    if (bitmap) {
      bitmap->fill(lock, 0xFFFFFFFF);
      uint64_t before = core->refusals(lock);
      if (pdfium::Page* page = core->shownPage(lock, state_->id, state_->index)) {
        // Scales the page and moves the media box's corner to the bitmap's origin. The media box
        // may begin outside the crop box: with shown.left() at -10 and scale 2, everything moves
        // right by 20 pixels.
        pdfium::FS_MATRIX matrix{float(scale),
                                 0,
                                 0,
                                 float(scale),
                                 float(-shown.left() * scale),
                                 float(-shown.top() * scale)};
        pdfium::FS_RECTF clip{0, 0, float(pixels.width()), float(pixels.height())};
        lock.api().FPDF_RenderPageBitmapWithMatrix(bitmap->get(), page->get(), &matrix, &clip,
                                                   pdfium::kDrawAnnotations);
      }
      core->noteRefusals(lock, state_->id, before);
      refused = core->refused(lock, state_->id);
      if (!refused) drawn = std::move(*bitmap).release(lock);
    }
  }
  if (refused) return undrawable(pixels, QRect(QPoint(0, 0), pixels));
  if (!drawn) {
    QImage blank(pixels, QImage::Format_RGB32);
    if (!blank.isNull()) blank.fill(Qt::white);
    return blank;
  }
  return toImage(std::move(*drawn));
}

// The visible box's corner that shows at the top left, and the turn, as one transform.
QTransform pageToDisplay(const PageGeometry& geometry, double scale) {
  const QRectF& box = geometry.visible;
  QTransform transform;
  // QTransform applies the last call first. A point is thus moved to the box's origin, flipped,
  // turned, shifted back into view and finally scaled; reordering these calls changes the result.
  transform.scale(scale, scale);
  switch (geometry.rotation) {
    case 90:  // the box's left edge shows at the top
      // In a box 200 wide and 100 high at the origin, page point (0, 0) flips to (0, 100), turns
      // to (-100, 0) and is shifted by the height to (0, 0), the top left.
      transform.translate(box.height(), 0);
      transform.rotate(90);
      break;
    case 180:
      transform.translate(box.width(), box.height());
      transform.rotate(180);
      break;
    case 270:
      // This turn sends x to negative y, so the sheet is brought back down by the box's width.
      transform.translate(0, box.width());
      transform.rotate(270);
      break;
    default:
      break;
  }
  // Unturned, y down from the box's top edge.
  transform.translate(0, box.height());
  transform.scale(1, -1);
  transform.translate(-box.left(), -box.top());
  return transform;
}

QPointF PdfPage::toDisplay(const QPointF& pagePoint, double scale) const {
  return pageToDisplay(state_->readGeometry(), scale).map(pagePoint);
}

QPointF PdfPage::fromDisplay(const QPointF& displayPoint, double scale) const {
  // A scale of zero has no inverse, so the origin is returned instead.
  if (!(scale > 0)) return {};
  return pageToDisplay(state_->readGeometry(), scale).inverted().map(displayPoint);
}

namespace {
// Links beyond these on one page are left out: pointer moves scan the list.
constexpr int kLinksPerPage = 10000;
}  // namespace

// Returns the page's links in page order, from core's cache when it has them. The generation
// filled in by cachedLinks is handed back to cacheLinks after the reading, so it must not be
// changed in between.
std::shared_ptr<const LinkLayer> PdfPage::State::links() const {
  auto owner = core.lock();
  if (!owner) return std::make_shared<LinkLayer>();
  uint64_t generation = 0;
  if (auto cached = owner->cachedLinks(id, generation)) return cached;
  auto read = std::make_shared<LinkLayer>();
  {
    pdfium::Lock lock(owner->api());
    FPDF_DOCUMENT document = nullptr;
    pdfium::Page* page = owner->shownPage(lock, id, index, &document);
    // An empty list for a page that did not load is not cached, so a later call tries again.
    if (!page) return read;
    const auto& api = lock.api();
    int position = 0;
    pdfium::FPDF_LINK link = nullptr;
    // The limit counts the links kept; those without a rectangle are skipped and do not use it up.
    while (read->size() < kLinksPerPage && api.FPDFLink_Enumerate(page->get(), &position, &link)) {
      pdfium::FS_RECTF box{};
      if (!link || !api.FPDFLink_GetAnnotRect(link, &box)) continue;
      PdfAction action = readAction(lock, document, api.FPDFLink_GetAction(link));
      // A link may carry its destination directly instead of through an action; it is then turned
      // into a goTo action so that callers handle one form.
      if (action.kind == PdfAction::Kind::none) {
        if (auto destination =
                readDestination(lock, document, api.FPDFLink_GetDest(document, link))) {
          action.kind = PdfAction::Kind::goTo;
          action.destination = destination;
        }
      }
      read->append({fromPdfRect(box.left, box.bottom, box.right, box.top), std::move(action)});
    }
  }
  owner->cacheLinks(id, read, generation);
  return read;
}

PdfAction PdfPage::linkAt(const QPointF& point) const {
  if (state_->index < 0) return {};  // removed: it leads nowhere any more
  // Holding the shared pointer keeps the list alive for the whole scan, even if the cache lets go
  // of it.
  const auto links = state_->links();
  // The topmost first: the last in the page's order.
  for (auto it = links->rbegin(); it != links->rend(); ++it)
    if (it->first.contains(point)) return it->second;
  return {};
}

}  // namespace tessary::platform

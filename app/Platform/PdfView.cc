// The view's settings, layout, scrolling, zoom and navigation.
#include "Platform/PdfView.h"

#include <QNativeGestureEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "Platform/PdfViewState.h"

namespace tessary::platform {

namespace {

// Keeps a document's pages laid out, scaled and scrolled in the viewport, and tracks which page is
// current. A change of document, mode, scale or size ends in State::relayout, which computes the
// layout, sets the scroll bar ranges and picks the current page; applyScale and applyAutoScale
// build on it, and page navigation goes through showPage. The scroll bars themselves hold the
// position, so their ranges must be right before an offset is set. Scrolling comes back through
// scrollContentsBy, which chooses the current page again, so code that wants a certain page
// scrolls first and calls setCurrentPage last.
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 10;
// The renderer draws pages of at most this many pixels a side.
constexpr double kMaxPagePixels = 32000;
// Must stay in ascending order, because zoomIn and zoomOut search it by halves. The last step lies
// below kMaxScale, so zooming in from 8.0 goes on to the view's maximum.
constexpr std::array<double, 19> kZoomSteps = {0.1, 0.25, 0.333, 0.5, 0.667, 0.75, 0.9,
                                               1.0, 1.1,  1.25,  1.5, 1.75,  2.0,  2.5,
                                               3.0, 4.0,  5.0,   6.4, 8.0};
// Rendered tiles kept: a few screens at high density, so that scrolling back shows pages at
// once; the documents and the undo history need the rest of a modest memory budget.
constexpr qsizetype kTileBudget = qsizetype(96) << 20;

// The cast goes by number, so both enums must give the same value to the same mode. The
// preferences store DisplayMode's values too, so renumbering either enum breaks more than this
// function.
viewlayout::Mode layoutMode(PdfView::DisplayMode mode) {
  return static_cast<viewlayout::Mode>(static_cast<int>(mode));
}

}  // namespace

PdfView::State::State(PdfView* owner) : view(owner), cache(kTileBudget) {}

// A copy of the present settings. applyAutoScale changes the scale and viewport in its own copy to
// try a layout without touching the state.
viewlayout::Options PdfView::State::layoutOptions() const {
  viewlayout::Options options;
  options.mode = layoutMode(mode);
  options.asBook = asBook;
  options.scale = scale;
  options.viewport = viewportSize();
  options.shownPage = shownPage;
  return options;
}

QSizeF PdfView::State::viewportSize() const { return view->viewport()->size(); }

// The offset is the content point at the viewport's top-left corner, in logical pixels. Right to
// left, a bar with maximum 500 and value 120 stands for x = 380.
QPointF PdfView::State::scrollOffset() const {
  const QScrollBar* horizontal = view->horizontalScrollBar();
  // Right to left mirrors the scroll bar, never the pages.
  const int x = view->layoutDirection() == Qt::RightToLeft
                    ? horizontal->maximum() - horizontal->value()
                    : horizontal->value();
  return {double(x), double(view->verticalScrollBar()->value())};
}

// The inverse of scrollOffset. QScrollBar clamps a value to its range, so offsets past either end
// are harmless, but a range left from an older layout would cut off a valid offset.
void PdfView::State::setScrollOffset(const QPointF& offset) {
  QScrollBar* horizontal = view->horizontalScrollBar();
  const int x = static_cast<int>(std::lround(offset.x()));
  horizontal->setValue(view->layoutDirection() == Qt::RightToLeft ? horizontal->maximum() - x : x);
  view->verticalScrollBar()->setValue(static_cast<int>(std::lround(offset.y())));
}

// Setting a range can move a bar's value, which calls scrollContentsBy. The flag makes that call
// return at once, so the current page is not picked while only one bar has its new range.
void PdfView::State::updateScrollBars() {
  settingScrollBars = true;
  const QSizeF content = layout.contentSize();
  const QSizeF shown = viewportSize();
  QScrollBar* horizontal = view->horizontalScrollBar();
  QScrollBar* vertical = view->verticalScrollBar();
  // Less than a pixel over is not worth a scroll bar.
  horizontal->setRange(0, std::max(0, int(std::lround(content.width() - shown.width()))));
  horizontal->setPageStep(int(shown.width()));
  horizontal->setSingleStep(24);
  vertical->setRange(0, std::max(0, int(std::lround(content.height() - shown.height()))));
  // A page step leaves 24 pixels of the previous screen in sight, and is at least 1 however low
  // the view is.
  vertical->setPageStep(std::max(1, int(shown.height()) - 24));
  vertical->setSingleStep(24);
  settingScrollBars = false;
}

// Computes the layout again and, given an anchor in viewport coordinates, scrolls so that the same
// spot of the same page lies under it afterwards. Without an anchor the bars keep their values as
// far as the new ranges allow.
void PdfView::State::relayout(std::optional<QPointF> anchor) {
  // What lies under the anchor, in the displayed page's own points, before the change.
  int anchorPage = -1;
  QPointF anchorInPage;
  // The old layout can be asked only while it covers as many pages as sizes does; otherwise its
  // page indexes may mean other pages.
  if (anchor && layout.pageCount() == sizes.size()) {
    const QPointF content = toContent(*anchor);
    anchorPage = layout.pageAt(content, true);
    if (anchorPage >= 0) {
      // Divides by the scale the old layout was made with, since applyScale has already stored the
      // new one in scale. A spot 300 pixels into a page at 1.0 is 300 points in, and lands 450
      // pixels in at 1.5.
      anchorInPage = (content - layout.pageRect(anchorPage).topLeft()) / layoutScaleUsed;
    }
  }
  layout = viewlayout::Layout::compute(sizes, layoutOptions());
  layoutScaleUsed = scale;
  updateScrollBars();
  // The ranges are up to date by now, so the offset is clamped against the new content. A page
  // with an empty rectangle has no place to scroll to.
  if (anchorPage >= 0 && !layout.pageRect(anchorPage).isEmpty()) {
    const QPointF content = layout.pageRect(anchorPage).topLeft() + anchorInPage * scale;
    setScrollOffset(content - *anchor);
  }
  updateCurrentPage();
  view->viewport()->update();
  viewChanged();
}

// Every zoom passes through here and is held between kMinScale and maxScale. The anchor, in
// viewport coordinates, is the point that stays still.
void PdfView::State::applyScale(double newScale, const QPointF& anchor) {
  newScale = std::clamp(newScale, kMinScale, maxScale());
  // An unchanged scale is skipped only if the layout was made with it too. The signal waits until
  // relayout is done, so its listeners see the new geometry.
  if (newScale == scale && layoutScaleUsed == scale) return;
  const bool changed = newScale != scale;
  scale = newScale;
  relayout(anchor);
  if (changed) emit view->scaleChanged();
}

// Does nothing unless fitting is on and there are pages. It works from the view's size without
// scroll bars, because the present viewport width depends on whether a bar is showing, and fitting
// to that could switch the bar on and off in turn.
void PdfView::State::applyAutoScale() {
  if (!autoScales || sizes.isEmpty()) return;
  // The width the pages get: the view less the vertical scroll bar whenever the document is taller
  // than the view at the fitted scale.
  const QSize full = view->maximumViewportSize();
  const viewlayout::Mode layoutModeNow = layoutMode(mode);
  double fitted = viewlayout::fitWidthScale(sizes, layoutModeNow, asBook, full.width());
  viewlayout::Options probe = layoutOptions();
  probe.scale = fitted;
  probe.viewport = QSizeF(full);
  // Tries the layout at the full-width scale first. If that is too tall, the vertical bar will
  // take room: with a view 1000 wide and a bar of 16, the pages are fitted to 984.
  if (viewlayout::Layout::compute(sizes, probe).contentSize().height() > full.height()) {
    const QStyle* style = view->style();
    const int bar =
        style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) +
        std::max(0, style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, view));
    fitted = viewlayout::fitWidthScale(sizes, layoutModeNow, asBook, full.width() - bar);
  }
  // Anchored at the middle of the top edge, so what is being read at the top stays there as the
  // width changes.
  applyScale(fitted, QPointF(viewportSize().width() / 2, 0));
}

// The result is half open, the first page and the one after the last. Rows holding pages 2 to 3
// and 4 to 5 give {2, 6}, and {0, 0} means that no row is in view.
std::pair<int, int> PdfView::State::visiblePages() const {
  const QPointF offset = scrollOffset();
  const auto [firstRow, endRow] =
      layout.rowsBetween(offset.y(), offset.y() + viewportSize().height());
  if (firstRow >= endRow) return {0, 0};
  const auto& rows = layout.rows();
  const auto& last = rows[size_t(endRow - 1)];
  return {rows[size_t(firstRow)].firstPage, last.firstPage + last.pageCount};
}

// Chooses the page from the vertical offset. No rows means page -1.
void PdfView::State::updateCurrentPage() {
  const auto& rows = layout.rows();
  if (rows.empty()) {
    setCurrentPage(-1);
    return;
  }
  const double top = scrollOffset().y();
  // Finds the first row that ends below the top edge; one ending exactly at the edge counts as
  // gone. Rows must therefore be ordered from top to bottom.
  auto row = std::lower_bound(rows.begin(), rows.end(), top,
                              [](const viewlayout::Row& r, double y) { return r.bottom <= y; });
  if (row == rows.end()) row = rows.end() - 1;
  // A row all but scrolled away gives way to the next.
  const double threshold = std::min(viewportSize().height() * 0.1, (row->bottom - row->top) / 2);
  // The threshold is a tenth of the view or half the row, whichever is less. In a view 800 high, a
  // row 1000 high gives way once fewer than 80 pixels of it remain, unless it is the last.
  if (row->bottom - top < threshold && row + 1 != rows.end()) ++row;
  // Any page of the row may be the current one, so a right-hand page that was asked for stays
  // current during small scrolls.
  if (currentPage >= row->firstPage && currentPage < row->firstPage + row->pageCount) return;
  setCurrentPage(row->firstPage);
}

// The one place that reports a change of page, and only when the index differs. Callers that need
// the page object looked up again set currentPage to -1 first.
void PdfView::State::setCurrentPage(int page) {
  if (page == currentPage) return;
  currentPage = page;
  // The page object is kept beside its index so that layoutDocumentView can find the same page
  // after removals have shifted the indexes.
  currentPageObject = document && page >= 0 ? document->page(page) : PdfPageRef();
  emit view->currentPageChanged();
}

// Brings a page to the top of the view, or a point of it given in page points as displayed at
// scale 1. An index out of range is ignored, which callers such as goToLastPage rely on when there
// are no pages.
void PdfView::State::showPage(int page, std::optional<QPointF> displayPoint) {
  if (page < 0 || page >= sizes.size()) return;
  // The paged modes lay out the spread of shownPage, so another spread needs a new layout and new
  // ranges before its rectangle can be used. Moving within the shown spread keeps the layout.
  if (!viewlayout::isContinuous(layoutMode(mode))) {
    const int spread = viewlayout::spreadStart(page, layoutMode(mode), asBook);
    if (viewlayout::spreadStart(shownPage, layoutMode(mode), asBook) != spread ||
        layout.pageRect(page).isEmpty()) {
      shownPage = page;
      layout = viewlayout::Layout::compute(sizes, layoutOptions());
      updateScrollBars();
    }
  }
  const QRectF rect = layout.pageRect(page);
  QPointF target(scrollOffset().x(), rect.top() - viewlayout::kMargin);
  if (displayPoint) {
    const QPointF content = rect.topLeft() + *displayPoint * scale;
    target.setY(content.y() - viewlayout::kMargin);
    // Sideways only when the point is out of sight.
    if (content.x() < scrollOffset().x() ||
        content.x() > scrollOffset().x() + viewportSize().width())
      target.setX(content.x() - viewlayout::kMargin);
  }
  // Moving the bars runs updateCurrentPage, which may settle on another page, so the wanted page
  // has to be set after this.
  setScrollOffset(target);
  // The page asked for is current, even when the end of the document keeps it from the top.
  setCurrentPage(page);
  view->viewport()->update();
  viewChanged();
}

// Gives -1 for a page of another document, so that its index is not taken for one of this
// document's pages.
int PdfView::State::pageIndex(const PdfPage& page) const {
  if (!document || page.document() != document) return -1;
  return page.index();
}

// ---------------------------------------------------------------------------------------------

PdfView::PdfView(QWidget* parent)
    : QAbstractScrollArea(parent), state_(std::make_unique<State>(this)) {
  state_->queue = new tiles::Queue(this);
  connect(state_->queue, &tiles::Queue::rendered, this,
          [this](const tiles::Key& key, const QImage& image, int generation) {
            state_->onRendered(key, image, generation);
          });
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Without tracking, Qt sends move events only while a button is down, and the cursor would not
  // follow links and text under a free pointer.
  viewport()->setMouseTracking(true);
  // Qt no longer clears the viewport before painting, so the paint code has to cover every pixel
  // it is asked for.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  state_->relayout(std::nullopt);
}

PdfView::~PdfView() {
  // The document is shared and may live on after the view. The connections are cut here because
  // state_, which the slots use, is destroyed before the QObject base would drop them.
  for (const auto& connection : state_->documentConnections) disconnect(connection);
}

void PdfView::setDocument(PdfDocumentRef document) {
  State& s = *state_;
  if (document == s.document) {
    // A document given again after it was unlocked in place now has pages to show.
    if (s.document && s.sizes.isEmpty() && !s.document->isLocked()) layoutDocumentView();
    return;
  }
  // The old document may have other owners and go on sending signals, which must no longer reach
  // this view.
  for (const auto& connection : s.documentConnections) disconnect(connection);
  s.documentConnections.clear();
  s.document = std::move(document);
  s.readSizes();
  // Everything that refers to the old document's pages is dropped before the relayout, which
  // already works with the new page sizes.
  s.selection = PdfSelection();
  s.highlights.clear();
  s.highlightsByPage.clear();
  s.formPage.reset();
  s.drag = State::Drag::none;
  s.dragPage = -1;
  s.dragWholePages.clear();
  s.shownPage = 0;
  s.currentPage = -1;
  s.resetRendering();
  if (s.document) {
    PdfDocument* doc = s.document.get();
    s.documentConnections = {
        connect(doc, &PdfDocument::pageNeedsRepaint, this,
                [this](int pageIndex, const QRectF&) { state_->invalidatePage(pageIndex); }),
        connect(doc, &PdfDocument::pagesRemoved, this, [this] { layoutDocumentView(); }),
        connect(doc, &PdfDocument::pageSizesRead, this, [this] { layoutDocumentView(); }),
        connect(doc, &PdfDocument::formTextChanged, this, &PdfView::formTextChanged),
        // A ticked box or a chosen item changes the document as much as typed text does.
        connect(doc, &PdfDocument::formValueChanged, this, &PdfView::formTextChanged),
        connect(doc, &PdfDocument::formEditingEnded, this, &PdfView::formEditingEnded),
        connect(doc, &PdfDocument::widgetHit, this, &PdfView::annotationHit),
    };
  }
  // The order matters: applyAutoScale may change the scale, and only then does the offset go to
  // the top and the current page get picked from it.
  s.relayout(std::nullopt);
  s.applyAutoScale();
  s.setScrollOffset(QPointF(0, 0));
  s.updateCurrentPage();
  if (s.currentPage < 0 && !s.sizes.isEmpty()) s.setCurrentPage(0);
  emit documentChanged();
  emit selectionChanged();
}

const PdfDocumentRef& PdfView::document() const { return state_->document; }

PdfView::DisplayMode PdfView::displayMode() const { return state_->mode; }

// The current page is read first because relayout may pick another one. shownPage is set before
// relayout, since the paged modes lay out its spread, and showPage finally returns to the page.
void PdfView::setDisplayMode(DisplayMode mode) {
  State& s = *state_;
  if (mode == s.mode) return;
  const int current = std::max(s.currentPage, 0);
  s.mode = mode;
  s.shownPage = current;
  s.relayout(std::nullopt);
  s.applyAutoScale();
  s.showPage(current, std::nullopt);
}

bool PdfView::displaysAsBook() const { return state_->asBook; }

void PdfView::setDisplaysAsBook(bool asBook) {
  State& s = *state_;
  if (asBook == s.asBook) return;
  const int current = std::max(s.currentPage, 0);
  s.asBook = asBook;
  s.shownPage = current;
  // Pairing pages differently moves them between rows, so this takes the same steps as a change of
  // display mode.
  s.relayout(std::nullopt);
  s.applyAutoScale();
  s.showPage(current, std::nullopt);
}

double PdfView::scaleFactor() const { return state_->scale; }

void PdfView::setScaleFactor(double scale) {
  // Refuses NaN, infinity, zero and negative values, leaving the view as it is. Other values out
  // of range are clamped in applyScale.
  if (!std::isfinite(scale) || scale <= 0) return;
  // Fitting goes off before the scale changes. Scroll bars coming or going during the relayout can
  // resize the viewport, and resizeEvent would otherwise fit the width again.
  state_->autoScales = false;
  state_->applyScale(scale, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

double PdfView::minScaleFactor() const { return kMinScale; }
double PdfView::maxScaleFactor() const { return state_->maxScale(); }

double PdfView::State::maxScale() const {
  // A very large page stops the zoom where it can still be rendered sharp.
  const double ratio = std::max(1.0, view->viewport()->devicePixelRatioF());
  if (largestSide <= 0) return kMaxScale;
  // The limit applies to device pixels. A longest side of 14400 points allows 32000 / 14400, about
  // 2.22, at a pixel ratio of 1 and about 1.11 at 2, while a side of 842 points leaves kMaxScale
  // in force.
  return std::clamp(kMaxPagePixels / (largestSide * ratio), kMinScale, kMaxScale);
}

void PdfView::State::readSizes() {
  // A locked document counts as having no pages. The rest of the view tests sizes for emptiness
  // rather than asking about the lock.
  sizes = document && !document->isLocked() ? document->displayedPageSizes() : QList<QSizeF>();
  largestSide = 0;
  for (const QSizeF& size : sizes)
    largestSide = std::max({largestSide, size.width(), size.height()});
}

bool PdfView::autoScales() const { return state_->autoScales; }

void PdfView::setAutoScales(bool autoScales) {
  // Turning fitting off keeps the present scale, because applyAutoScale then returns at once.
  state_->autoScales = autoScales;
  state_->applyAutoScale();
}

// Only computes the scale for the current page's fit and applies nothing. Without pages it is 1.
double PdfView::scaleFactorForSizeToFit() const {
  const State& s = *state_;
  if (s.sizes.isEmpty()) return 1;
  return std::clamp(
      viewlayout::fitPageScale(s.sizes, layoutMode(s.mode), s.asBook, std::max(s.currentPage, 0),
                               QSizeF(maximumViewportSize())),
      kMinScale, s.maxScale());
}

void PdfView::zoomIn() {
  // The small factor keeps a scale that is a step, give or take rounding, from finding itself
  // again: 1.0 is searched as 1.001 and goes to 1.1.
  const double current = state_->scale * 1.001;
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), current);
  setScaleFactor(next == kZoomSteps.end() ? maxScaleFactor() : *next);
}

void PdfView::zoomOut() {
  // The mirror of zoomIn: 1.0 is searched as about 0.999, which finds the step 1.0, and the one
  // before it is 0.9. From above the last step, 9 goes to 8.0.
  const double current = state_->scale / 1.001;
  const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), current);
  setScaleFactor(next == kZoomSteps.begin() ? kMinScale : *(next - 1));
}

PdfPageRef PdfView::currentPage() const {
  if (!state_->document || state_->currentPage < 0) return {};
  return state_->document->page(state_->currentPage);
}

void PdfView::goToFirstPage() { state_->showPage(0, std::nullopt); }
void PdfView::goToLastPage() { state_->showPage(int(state_->sizes.size()) - 1, std::nullopt); }

void PdfView::goToNextPage() {
  State& s = *state_;
  if (!canGoToNextPage()) return;
  const viewlayout::Mode mode = layoutMode(s.mode);
  // Steps by spreads rather than pages. If the current page is 3 in a spread of 2 and 3, first is
  // 2 and the size 2, so the next is 4.
  const int first = viewlayout::spreadStart(s.currentPage, mode, s.asBook);
  s.showPage(first + viewlayout::spreadSize(first, int(s.sizes.size()), mode, s.asBook),
             std::nullopt);
}

void PdfView::goToPreviousPage() {
  State& s = *state_;
  if (!canGoToPreviousPage()) return;
  const viewlayout::Mode mode = layoutMode(s.mode);
  const int first = viewlayout::spreadStart(s.currentPage, mode, s.asBook);
  // The page before this spread belongs to the previous one, and spreadStart finds where that
  // begins. canGoToPreviousPage has made sure that first - 1 is not negative.
  s.showPage(viewlayout::spreadStart(first - 1, mode, s.asBook), std::nullopt);
}

bool PdfView::canGoToNextPage() const {
  const State& s = *state_;
  if (s.currentPage < 0) return false;
  const viewlayout::Mode mode = layoutMode(s.mode);
  const int first = viewlayout::spreadStart(s.currentPage, mode, s.asBook);
  return first + viewlayout::spreadSize(first, int(s.sizes.size()), mode, s.asBook) <
         s.sizes.size();
}

bool PdfView::canGoToPreviousPage() const {
  const State& s = *state_;
  return s.currentPage >= 0 &&
         viewlayout::spreadStart(s.currentPage, layoutMode(s.mode), s.asBook) > 0;
}

void PdfView::goTo(const PdfPage& page) { state_->showPage(state_->pageIndex(page), std::nullopt); }

void PdfView::goTo(const PdfDestination& destination) {
  State& s = *state_;
  if (!s.document) return;
  const PdfPageRef page = s.document->page(destination.pageIndex);
  if (!page) return;
  std::optional<QPointF> point;
  // Converted at scale 1 because showPage multiplies by the view's scale itself.
  if (destination.point) point = page->toDisplay(*destination.point, 1.0);
  s.showPage(destination.pageIndex, point);
}

PdfView::Place PdfView::place() const {
  const State& s = *state_;
  Place place;
  place.scale = s.scale;
  place.autoScales = s.autoScales;
  if (!s.document || s.currentPage < 0) return place;
  place.pageIndex = s.currentPage;
  // Stored in page points, so that it holds at any zoom: 300 pixels into the page at 1.5 is 200.
  // It is negative when the corner lies above or left of the page.
  place.intoPage = (s.scrollOffset() - s.layout.pageRect(s.currentPage).topLeft()) / s.scale;
  return place;
}

void PdfView::showPlace(const Place& place) {
  State& s = *state_;
  // The zoom comes first, since the offset below is multiplied by the scale then in force.
  if (place.autoScales) {
    setAutoScales(true);
  } else {
    setScaleFactor(place.scale);
  }
  if (!s.document || s.sizes.isEmpty() || place.pageIndex < 0) return;
  const int page = std::min(place.pageIndex, int(s.sizes.size()) - 1);
  // showPage makes sure the page is laid out, also in the paged modes. The exact offset then
  // replaces the one it chose, and the page is set again because scrolling may have changed it.
  s.showPage(page, std::nullopt);
  s.setScrollOffset(s.layout.pageRect(page).topLeft() + place.intoPage * s.scale);
  s.setCurrentPage(page);
  viewport()->update();
}

void PdfView::layoutDocumentView() {
  State& s = *state_;
  // The view stays on the page it showed, wherever that page now stands.
  const PdfPageRef shown = s.currentPageObject.lock();
  // Has to be read before the sizes and the layout are replaced, as it measures from the page's
  // old rectangle.
  const QPointF intoShown = s.scrollOffset() - s.layout.pageRect(s.currentPage).topLeft();
  const int oldCurrent = s.currentPage;
  s.readSizes();
  // Every page may have changed: what is cached is shown until its new rendering arrives.
  ++s.generationBase;
  s.drag = State::Drag::none;
  s.dragPage = -1;
  s.dragWholePages.clear();
  s.selectionsChanged();
  const int count = int(s.sizes.size());
  int target = -1;
  if (shown && shown->document() == s.document && shown->index() >= 0) {
    target = shown->index();
  } else if (count > 0) {
    // The page object is gone, so the old index is used as far as it still exists: index 9 with 7
    // pages left becomes 6, and -1 becomes 0.
    target = std::clamp(oldCurrent, 0, count - 1);
  }
  s.shownPage = std::max(target, 0);
  // Forgets the index, which may now stand for another page, so that setCurrentPage looks the page
  // object up afresh.
  s.currentPage = -1;
  s.relayout(std::nullopt);
  s.applyAutoScale();
  if (target >= 0) {
    s.setScrollOffset(s.layout.pageRect(target).topLeft() + (shown ? intoShown : QPointF()));
    s.currentPage = -1;
    s.setCurrentPage(target);
  }
  if (target != oldCurrent || !shown || target < 0) emit currentPageChanged();
}

PdfPageRef PdfView::pageAt(const QPoint& viewPoint, bool nearest) const {
  const State& s = *state_;
  if (!s.document) return {};
  const int page = s.layout.pageAt(s.toContent(QPointF(viewPoint)), nearest);
  return page < 0 ? PdfPageRef() : s.document->page(page);
}

QRectF PdfView::pageRectInView(const PdfPage& page) const {
  const State& s = *state_;
  // pageIndex gives -1 for a page of another document. That page, like one outside the spread
  // being shown, is expected to have an empty rectangle, which this returns as a null one.
  const QRectF rect = s.layout.pageRect(s.pageIndex(page));
  if (rect.isEmpty()) return {};
  return rect.translated(-s.scrollOffset());
}

// The page undoes its own scaling and turning, so it gets the distance from its displayed corner
// and the scale. A page that is not laid out yields (0, 0), so callers should use a page that
// pageAt found.
QPointF PdfView::convertToPage(const QPoint& viewPoint, const PdfPage& page) const {
  const QRectF rect = pageRectInView(page);
  if (rect.isEmpty()) return {};
  return page.fromDisplay(QPointF(viewPoint) - rect.topLeft(), state_->scale);
}

QPointF PdfView::convertFromPage(const QPointF& pagePoint, const PdfPage& page) const {
  const QRectF rect = pageRectInView(page);
  if (rect.isEmpty()) return {};
  return page.toDisplay(pagePoint, state_->scale) + rect.topLeft();
}

void PdfView::setUrlLinkHandler(std::function<void(const QUrl&)> handler) {
  state_->urlHandler = std::move(handler);
}

void PdfView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  State& s = *state_;
  // Relayout runs even when fitting is on, because applyScale returns early if the fitted scale is
  // unchanged, and the new viewport size would then never reach the layout and bars.
  s.relayout(QPointF(event->size().width() / 2.0, 0));
  s.applyAutoScale();
}

void PdfView::scrollContentsBy(int, int) {
  State& s = *state_;
  if (s.settingScrollBars) return;
  s.updateCurrentPage();
  // Repaints the viewport instead of shifting its pixels, so the two distances are not needed.
  viewport()->update();
  s.viewChanged();
}

void PdfView::wheelEvent(QWheelEvent* event) {
  State& s = *state_;
  if (event->modifiers() & Qt::ControlModifier) {
    // About the pointer, in proportion to the wheel's turn: one notch is an eighth more.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    s.autoScales = false;
    // The power makes turning back undo turning forward: one notch of 120 multiplies by 1.125 and
    // one of -120 divides by it, short of the limits.
    s.applyScale(s.scale * std::pow(1.125, notches), event->position());
    event->accept();
    return;
  }
  QScrollBar* vertical = verticalScrollBar();
  const bool continuous = viewlayout::isContinuous(layoutMode(s.mode));
  const int dy = event->angleDelta().y();
  // In the paged modes a page taller than the view scrolls to its end first, and only a further
  // turn at the edge changes the page.
  if (!continuous && dy < 0 && vertical->value() == vertical->maximum() && canGoToNextPage()) {
    goToNextPage();
    event->accept();
    return;
  }
  if (!continuous && dy > 0 && vertical->value() == 0 && canGoToPreviousPage()) {
    goToPreviousPage();
    // Going back lands at the bottom of the previous page, so that reading upwards continues. The
    // maximum is read after the page change and belongs to the new page.
    s.setScrollOffset(QPointF(s.scrollOffset().x(), vertical->maximum()));
    event->accept();
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}

bool PdfView::viewportEvent(QEvent* event) {
  // A touchpad pinch zooms about the fingers.
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
      state_->autoScales = false;
      // The gesture's value is the change since its last event, so 0.05 enlarges by a twentieth.
      // The clamp in applyScale catches a factor of zero or less.
      state_->applyScale(state_->scale * (1 + gesture->value()), gesture->position());
      return true;
    }
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void PdfView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
    viewport()->update();
  } else if (event->type() == QEvent::LayoutDirectionChange) {
    state_->relayout(std::nullopt);
  }
}

}  // namespace tessary::platform

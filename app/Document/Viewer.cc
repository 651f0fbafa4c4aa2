// The link to the view that shows the document: pushing content into it, mirroring its zoom and
// page, the display mode both ways, viewer-side form edits, and page navigation.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Document/DocumentModel.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"

namespace tessary {

namespace {

// Rounds to the nearest whole percent: 1.256 becomes 126. Scales that round to the same percent
// count as equal in syncZoomPercent.
int percentOf(double scale) { return int(std::lround(scale * 100.0)); }

// A page number typed by the user: optional sign and decimal digits, spaces and tabs around.
std::optional<int> parsePageNumber(const QString& typed) {
  // " -12 " gives -12 and "+3" gives 3, while "1 2" gives nothing. Whether the page exists is for
  // the caller to check.
  qsizetype begin = 0;
  qsizetype end = typed.size();
  auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  while (begin < end && blank(typed[begin])) ++begin;
  while (end > begin && blank(typed[end - 1])) --end;
  const QString text = typed.mid(begin, end - begin);
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // Catches both empty input and a sign with no digits after it.
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i].unicode() - u'0');
    // Checked after every digit, so the value never exceeds 10,000,000,009 before it is refused,
    // and an accepted one fits an int.
    if (value > 1'000'000'000) return std::nullopt;
  }
  return int(negative ? -value : value);
}

}  // namespace

// Replaces the view the model is linked to; null only detaches. The old connections go first, so
// that a view no longer shown cannot change the model.
void DocumentModel::attach(platform::PdfView* view) {
  for (const auto& connection : viewConnections_) disconnect(connection);
  viewConnections_.clear();
  pdfView_ = view;
  if (!view) return;
  // The view is set up before its signals are connected, so changes during setup do not call back
  // into the model. The page is read once at the end instead.
  view->setDocument(pdfDocument_);
  view->setDisplayMode(displayMode_);
  view->setDisplaysAsBook(displaysAsBook_);

  viewConnections_ << connect(view, &platform::PdfView::scaleChanged, this,
                              [this] { syncZoomPercent(); });
  viewConnections_ << connect(view, &platform::PdfView::currentPageChanged, this,
                              [this] { readCurrentPage(); });
  viewConnections_ << connect(
      view, &platform::PdfView::annotationHit, this,
      [this](const platform::PdfAnnotationRef& annotation) { annotationWasHit(annotation); });
  // Form fields typed into inside this view; the view reports only its own document's fields.
  viewConnections_ << connect(view, &platform::PdfView::formTextChanged, this, [this] {
    markChangedByPDFKit();
    // Each keystroke marks the document, but only the first one changes the modified state and
    // needs to be announced.
    if (!isModified_) {
      isModified_ = true;
      emitChanged();
    }
  });
  viewConnections_ << connect(view, &platform::PdfView::formEditingEnded, this,
                              [this] { markChangedByPDFKit(); });
  readCurrentPage();
}

void DocumentModel::readCurrentPage() {
  if (!pdfView_) return;
  const platform::PdfPageRef page = pdfView_->currentPage();
  const platform::PdfDocumentRef& shown = pdfView_->document();
  if (!page || !shown) return;
  // Looked up in the view's own document, which can differ from pdfDocument_ while a result is
  // being installed. An unchanged index ends here, so calling this after every move causes no
  // extra signals.
  const int index = shown->indexOf(*page);
  if (index < 0 || index == currentPageIndex_) return;
  currentPageIndex_ = index;
  emitChanged();
}

// Must run while the view still shows the old document; syncCanvas restores the place once the new
// one is set. The map turns an old page index into a new one, and a negative answer becomes page
// 0.
void DocumentModel::keepPlace(const PageMap& pageMap) {
  if (!pdfView_ || !pdfView_->document()) return;
  platform::PdfView::Place place = pdfView_->place();
  if (pageMap && place.pageIndex >= 0) place.pageIndex = std::max(0, pageMap(place.pageIndex));
  keptPlace_ = place;
}

void DocumentModel::syncCanvas() {
  // Taken out as it is read, so a later sync does not jump back to an old place.
  const std::optional<platform::PdfView::Place> place = std::exchange(keptPlace_, std::nullopt);
  if (pdfView_) {
    pdfView_->setDocument(pdfDocument_);
    // The place is already in the new document's page numbers, so it is shown after the switch and
    // before the page is read back.
    if (place) pdfView_->showPlace(*place);
    readCurrentPage();
    syncZoomPercent();
  }
  // Highlights from the previous content no longer apply: a visible search runs again, otherwise
  // they are cleared.
  if (isSearchVisible_ && !searchQuery_.isEmpty()) {
    performSearch(searchQuery_);
  } else {
    clearSearchHighlights();
  }
}

void DocumentModel::syncZoomPercent() {
  if (!pdfView_) return;
  const int percent = percentOf(pdfView_->scaleFactor());
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  emitChanged();
}

void DocumentModel::zoomToActualSize() {
  if (!pdfView_) return;
  pdfView_->setAutoScales(false);
  pdfView_->setScaleFactor(1.0);
  syncZoomPercent();
}

void DocumentModel::fitWidth() {
  if (!pdfView_) return;
  const platform::PdfPageRef page = pdfView_->currentPage();
  if (!page) return;
  // The width as shown: a page turned a quarter shows its height across.
  const double width = page->displayedSize().width();
  // Written as a negation so that NaN is refused along with zero and negative widths.
  if (!(width > 0)) return;
  // Leaves 20 pixels free and keeps the scale positive in a tiny viewport. A viewport of 820 and a
  // page width of 400 give 800 / 400 = 2.0, shown as 200%.
  const double target = std::max(1.0, double(pdfView_->viewport()->width()) - 20.0);
  pdfView_->setAutoScales(false);
  pdfView_->setScaleFactor(target / width);
  syncZoomPercent();
}

void DocumentModel::setDisplayMode(DisplayMode mode) {
  displayMode_ = mode;
  if (pdfView_) pdfView_->setDisplayMode(mode);
  // The cast goes by number, so both enums must keep their values in step.
  AppPreferences::shared().setDefaultDisplayMode(AppPreferences::DisplayMode(int(mode)));
  emitChanged();
}

void DocumentModel::setDisplaysAsBook(bool asBook) {
  displaysAsBook_ = asBook;
  if (pdfView_) pdfView_->setDisplaysAsBook(asBook);
  AppPreferences::shared().setDefaultDisplaysAsBook(asBook);
  emitChanged();
}

namespace {

template <typename Step>
void navigate(platform::PdfView* view, Step step) {
  // `step` is a pointer to a member function of the view; without a view nothing happens.
  if (view) (view->*step)();
}

}  // namespace

void DocumentModel::goToFirstPage() {
  navigate(pdfView_.data(), &platform::PdfView::goToFirstPage);
  readCurrentPage();
}

void DocumentModel::goToLastPage() {
  navigate(pdfView_.data(), &platform::PdfView::goToLastPage);
  readCurrentPage();
}

void DocumentModel::goToNextPage() {
  navigate(pdfView_.data(), &platform::PdfView::goToNextPage);
  readCurrentPage();
}

void DocumentModel::goToPreviousPage() {
  navigate(pdfView_.data(), &platform::PdfView::goToPreviousPage);
  readCurrentPage();
}

void DocumentModel::goTo(int pageIndex) {
  if (!pdfView_ || !pdfDocument_) return;
  // Does nothing if the document has no page at this index.
  if (const platform::PdfPageRef page = pdfDocument_->page(pageIndex)) pdfView_->goTo(*page);
}

void DocumentModel::goToPageNumber(int pageNumber) {
  // Typed numbers start at 1 and indexes at 0.
  goTo(pageNumber - 1);
  readCurrentPage();
}

void DocumentModel::goTo(const platform::PdfOutlineItem& outline) {
  if (!pdfView_) return;
  // The item's own destination wins over that of its action. Actions of other kinds are ignored
  // here.
  if (outline.destination) {
    pdfView_->goTo(*outline.destination);
  } else if (outline.action.kind == platform::PdfAction::Kind::goTo && outline.action.destination) {
    pdfView_->goTo(*outline.action.destination);
  }
}

void DocumentModel::promptGoToPage() {
  if (!pdfDocument_) return;
  platform::Alert alert;
  alert.message = L("goto.title");
  alert.informativeText = L("goto.message", pdfDocument_->pageCount());
  // The order matters: the answer is compared with button 0, the one that goes to the page.
  alert.buttons = {L("goto.go"), L("unsaved.alert.cancel")};
  platform::AlertField field;
  field.size = {80, 24};
  field.centred = true;
  field.initialText = QString::number(currentPageIndex_ + 1);
  alert.field = field;
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  if (answer.button != 0) return;
  // Text that is no number, or lies outside the document, closes the prompt without moving: with
  // 12 pages, 0 and 13 are both ignored.
  const std::optional<int> number = parsePageNumber(answer.text);
  // The question ran the event loop: the page count is read now, not before it.
  if (!number || !pdfDocument_ || *number < 1 || *number > pdfDocument_->pageCount()) return;
  goToPageNumber(*number);
}

}  // namespace tessary

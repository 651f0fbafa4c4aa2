// Text search in the on-screen document: a delayed start while the user types, the document's
// background find, every match highlighted in the view and one focused at a time.
#include <QPointer>
#include <QTimer>
#include <memory>

#include "Document/DocumentModel.h"

namespace tessary {

namespace {

// Typing several characters within this delay starts one find, for the last text.
constexpr int searchDelayMilliseconds = 250;
// How often the count of a running find is published: often enough to be seen moving, seldom
// enough that tens of thousands of matches do not redraw the window per match.
constexpr int foundCountMilliseconds = 150;

// Matches are drawn over the page, which stays paper-white in light and dark appearance alike;
// this warm yellow, laid over it by the view, keeps black text readable in both.
QColor searchHighlightColor() { return QColor(255, 204, 0); }

}  // namespace

void DocumentModel::setSearchVisible(bool visible) {
  if (isSearchVisible_ == visible) return;
  isSearchVisible_ = visible;
  emitChanged();
}

void DocumentModel::showSearch() {
  if (!pdfDocument_) return;
  setSearchVisible(true);
  if (!searchQuery_.isEmpty()) performSearch(searchQuery_);
}

void DocumentModel::performSearch(const QString& query) {
  // Nothing of an older query is shown or stepped to once the text has changed: its find stops
  // and its results go at once, not when the new find ends.
  searchDebounce_.reset();
  stopSearch();
  if (!searchResults_.isEmpty() || currentSearchIndex_ != -1) {
    searchResults_.clear();
    currentSearchIndex_ = -1;
    if (pdfView_) {
      pdfView_->setHighlightedSelections({});
      pdfView_->clearSelection();
    }
  }
  foundSoFar_.clear();
  searchQuery_ = query;
  isSearching_ = bool(pdfDocument_) && !query.isEmpty();
  emitChanged();
  QPointer<DocumentModel> self(this);
  searchDebounce_ = platform::Background::after(searchDelayMilliseconds, [self, query] {
    if (!self) return;
    // The handle's timer is delivering this call: let it go only once the call has returned.
    std::shared_ptr<platform::Background::Scheduled> spent = std::move(self->searchDebounce_);
    platform::Background::postToMain([spent] {});
    self->startSearch(query);
  });
}

void DocumentModel::startSearch(const QString& query) {
  stopSearch();
  // Not trimmed: a query of spaces is searched for.
  if (!pdfDocument_ || query.isEmpty()) {
    clearSearchHighlights();
    return;
  }
  foundSoFar_.clear();
  searchingDocument_ = pdfDocument_;
  platform::PdfDocument* document = searchingDocument_.get();
  isSearching_ = true;
  searchConnections_.append(connect(document, &platform::PdfDocument::matchFound, this,
                                    [this](const platform::PdfSelection& match) {
                                      platform::PdfSelection coloured = match;
                                      coloured.setColor(searchHighlightColor());
                                      foundSoFar_.append(std::move(coloured));
                                      publishFoundCount();
                                    }));
  searchConnections_.append(
      connect(document, &platform::PdfDocument::findEnded, this, [this, document] {
        QList<platform::PdfSelection> matches = std::move(foundSoFar_);
        foundSoFar_.clear();
        stopSearch();
        // The content was replaced while the find ran: its matches point into pages that are
        // no longer shown, and the new content's search is already scheduled or cleared.
        if (pdfDocument_.get() != document) return;
        showResults(std::move(matches));
      }));
  document->beginFind(query, platform::PdfDocument::caseInsensitive);
}

void DocumentModel::stopSearch() {
  for (const QMetaObject::Connection& connection : searchConnections_) disconnect(connection);
  searchConnections_.clear();
  if (searchingDocument_) searchingDocument_->cancelFind();
  searchingDocument_.reset();
}

void DocumentModel::publishFoundCount() {
  if (foundCountPosted_) return;
  foundCountPosted_ = true;
  QTimer::singleShot(foundCountMilliseconds, this, [this] {
    foundCountPosted_ = false;
    if (isSearching_) emitChanged();
  });
}

void DocumentModel::showResults(QList<platform::PdfSelection> matches) {
  isSearching_ = false;
  searchResults_ = std::move(matches);
  if (pdfView_) pdfView_->setHighlightedSelections(searchResults_);
  if (!searchResults_.isEmpty()) {
    currentSearchIndex_ = 0;
    focusCurrentResult();
  } else {
    currentSearchIndex_ = -1;
    if (pdfView_) pdfView_->clearSelection();
  }
  emitChanged();
}

void DocumentModel::focusCurrentResult() {
  if (currentSearchIndex_ < 0 || currentSearchIndex_ >= searchResults_.size()) return;
  if (!pdfView_) return;
  const platform::PdfSelection& match = searchResults_[currentSearchIndex_];
  pdfView_->setCurrentSelection(match, true);
  pdfView_->scrollSelectionToVisible(match);
}

void DocumentModel::nextResult() {
  const int count = int(searchResults_.size());
  if (count == 0) return;
  currentSearchIndex_ = (currentSearchIndex_ + 1) % count;
  emitChanged();
  focusCurrentResult();
}

void DocumentModel::prevResult() {
  const int count = int(searchResults_.size());
  if (count == 0) return;
  currentSearchIndex_ = (currentSearchIndex_ - 1 + count) % count;
  emitChanged();
  focusCurrentResult();
}

void DocumentModel::clearSearchHighlights() {
  searchDebounce_.reset();
  stopSearch();
  const bool hadResults = !searchResults_.isEmpty() || currentSearchIndex_ != -1 || isSearching_;
  isSearching_ = false;
  foundSoFar_.clear();
  searchResults_.clear();
  currentSearchIndex_ = -1;
  if (pdfView_) {
    pdfView_->setHighlightedSelections({});
    pdfView_->clearSelection();
  }
  if (hadResults) emitChanged();
}

}  // namespace tessary

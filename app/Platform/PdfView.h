// The on-screen view of a PdfDocument: pages laid out in one of four display modes, zoomed,
// drawn sharply on high-density screens from pages rendered in the background, with text
// selection and copy, links, highlighted selections and form filling. Subclasses (the annotating
// canvas) override the mouse and key handlers and call these to get the view's own behaviour.
//
// Nothing here waits for rendering or grows with the page count on the main thread: layout comes
// from the document's page sizes, visible pages are rendered first, and rendered tiles live in a
// bounded cache.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>

#include "Platform/PdfDocument.h"

class QPrinter;

namespace tessary::platform {

class PdfView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Raw values are stored by the preferences.
  enum class DisplayMode {
    singlePage = 0,
    singlePageContinuous = 1,
    twoUp = 2,
    twoUpContinuous = 3
  };

  explicit PdfView(QWidget* parent = nullptr);
  ~PdfView() override;

  void setDocument(PdfDocumentRef document);
  const PdfDocumentRef& document() const;

  DisplayMode displayMode() const;
  void setDisplayMode(DisplayMode mode);
  // In the two-page modes, the first page alone on the right, as a book's cover.
  bool displaysAsBook() const;
  void setDisplaysAsBook(bool asBook);

  // Points to logical pixels: 1.0 shows a page at its size in points.
  double scaleFactor() const;
  void setScaleFactor(double scale);
  double minScaleFactor() const;
  double maxScaleFactor() const;
  // Fit the page width to the view, following resizes, until a scale is set.
  bool autoScales() const;
  void setAutoScales(bool autoScales);
  double scaleFactorForSizeToFit() const;  // the whole current page in view
  void zoomIn();
  void zoomOut();

  PdfPageRef currentPage() const;
  void goToFirstPage();
  void goToLastPage();
  void goToNextPage();
  void goToPreviousPage();
  bool canGoToNextPage() const;
  bool canGoToPreviousPage() const;
  void goTo(const PdfPage& page);
  void goTo(const PdfDestination& destination);

  // Where the reader is: the current page, how far the view's top-left corner is into it (in
  // points of the page as shown) and the zoom.
  struct Place {
    int pageIndex = -1;
    QPointF intoPage;
    double scale = 1;
    bool autoScales = true;
  };
  Place place() const;
  // Shows `place` in the document shown now; a page beyond the end is the last one. A view that
  // fitted the width goes on fitting it, one zoomed by hand keeps its zoom.
  void showPlace(const Place& place);

  PdfSelection currentSelection() const;
  void setCurrentSelection(const PdfSelection& selection, bool animate);
  void clearSelection();
  QList<PdfSelection> highlightedSelections() const;
  void setHighlightedSelections(const QList<PdfSelection>& selections);
  void scrollSelectionToVisible(const PdfSelection& selection);
  void copy();  // the current selection's text to the clipboard

  // Lays the pages out again after the document changed in place (pages removed, annotations
  // edited) and redraws what is shown.
  void layoutDocumentView();

  // Geometry, in the view's viewport coordinates (logical pixels).
  PdfPageRef pageAt(const QPoint& viewPoint, bool nearest) const;
  QPointF convertToPage(const QPoint& viewPoint, const PdfPage& page) const;
  QPointF convertFromPage(const QPointF& pagePoint, const PdfPage& page) const;
  QRectF pageRectInView(const PdfPage& page) const;

  // Shows the print dialog for the document and prints the pages, each turned to fit the
  // paper when `autoRotate`.
  void printDocument(bool autoRotate);
  // Prints without a dialog; for tests and batch use. `progress` hears before each page how many
  // are done of how many, and stops the job by answering false; a stopped job printing to a
  // file leaves no file.
  bool printDocument(QPrinter& printer, bool autoRotate,
                     const std::function<bool(int done, int total)>& progress = {});

  // Decides what a click on a web or mail link does; without a handler the view opens nothing.
  void setUrlLinkHandler(std::function<void(const QUrl&)> handler);

  // The application's print settings, shared by every view and kept between prints.
  static QPrinter& sharedPrinter();

  // Whether every visible part of the shown pages is drawn from a rendering at the present
  // scale and content; visiblePagesRendered tells when that becomes true.
  bool visiblePagesAreSharp() const;
  // The bytes the rendered pieces of pages may take.
  void setRenderCacheBudget(qsizetype bytes);

 signals:
  void scaleChanged();
  void currentPageChanged();
  void documentChanged();
  void selectionChanged();
  // An annotation was clicked (form widgets included).
  void annotationHit(const tessary::platform::PdfAnnotationRef& annotation);
  // A form field of this view's document was typed into, or its editing ended.
  void formTextChanged();
  void formEditingEnded();
  // The visible pages have just become sharp (see visiblePagesAreSharp).
  void visiblePagesRendered();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessary::platform

// The view's private state, shared by its sources (layout and navigation, painting, input,
// printing).
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <optional>

#include "Platform/PdfView.h"
#include "Platform/PdfViewLayout.h"
#include "Platform/PdfViewTiles.h"

namespace tessary::platform {

struct PdfView::State {
  explicit State(PdfView* owner);

  PdfView* view;
  PdfDocumentRef document;
  QList<QSizeF> sizes;  // displayed page sizes, points
  double largestSide = 0;
  QList<QMetaObject::Connection> documentConnections;

  DisplayMode mode = DisplayMode::singlePageContinuous;
  bool asBook = false;
  double scale = 1;
  bool autoScales = false;
  int shownPage = 0;  // the spread shown by the modes that show one
  viewlayout::Layout layout;
  int currentPage = -1;
  std::weak_ptr<PdfPage> currentPageObject;  // follows its page when pages before it go
  double layoutScaleUsed = 1;                // the scale `layout` was computed at
  bool settingScrollBars = false;

  // Selections; rectangles are found once per page and kept until the selections change.
  PdfSelection selection;
  QList<PdfSelection> highlights;
  QHash<const PdfPage*, QList<int>> highlightsByPage;
  QHash<const PdfPage*, QList<QPair<QRectF, QColor>>> highlightRects;
  QHash<const PdfPage*, QList<QRectF>> selectionRects;

  // Rendering.
  tiles::Cache cache;
  tiles::Queue* queue = nullptr;
  QHash<const PdfPage*, int> generations;  // edits of one page
  int generationBase = 0;                  // edits of the whole document
  bool sharpReported = false;
  bool sharpCheckQueued = false;

  // Mouse and keyboard.
  enum class Drag { none, selecting, link, form };
  Drag drag = Drag::none;
  int dragPage = -1;
  QPointF dragPagePoint;                           // page space of dragPage
  QHash<int, QList<PdfTextRange>> dragWholePages;  // pages a drag has crossed whole
  QPoint pressViewPoint;
  PdfAction pressedLink;
  std::weak_ptr<PdfPage> formPage;  // the page whose field has the keyboard
  QElapsedTimer lastDoubleClick;
  QPoint lastDoubleClickPoint;
  std::function<void(const QUrl&)> urlHandler;

  // Layout and scrolling.
  void readSizes();
  double maxScale() const;
  viewlayout::Options layoutOptions() const;
  QSizeF viewportSize() const;
  QPointF scrollOffset() const;
  void setScrollOffset(const QPointF& offset);
  QPointF toContent(const QPointF& viewPoint) const { return viewPoint + scrollOffset(); }
  QPointF toView(const QPointF& contentPoint) const { return contentPoint - scrollOffset(); }
  // Lays out again at the present settings, keeping what is under `anchor` (a view point) in
  // place.
  void relayout(std::optional<QPointF> anchor);
  void updateScrollBars();
  void applyScale(double newScale, const QPointF& anchor);
  void applyAutoScale();
  void updateCurrentPage();
  void setCurrentPage(int page);
  void showPage(int page, std::optional<QPointF> displayPoint);
  std::pair<int, int> visiblePages() const;
  int pageIndex(const PdfPage& page) const;

  // Rendering.
  double deviceScale() const;
  int generationOf(const PdfPage* page) const {
    return generationBase + generations.value(page, 0);
  }
  void requestTiles();
  bool visibleTilesSharp();
  void viewChanged();  // what is shown moved: ask for tiles and watch for sharpness
  void onRendered(const tiles::Key& key, const QImage& image, int generation);
  void invalidatePage(int pageIndex);
  void resetRendering();

  // Selections.
  void selectionsChanged();
  const QList<QRectF>& selectionRectsOn(const PdfPage& page);
  const QList<QPair<QRectF, QColor>>& highlightRectsOn(const PdfPage& page);
};

}  // namespace tessary::platform

// Viewer benchmark: opens a large document in a document model with a view attached and
// reports, from the user's side, how long the first page takes to appear, the longest time the
// main thread was unavailable while scrolling end to end, zooming and searching, the memory held
// afterwards, and how long each of ten highlights takes to appear.
//
//   viewer_bench FILE.pdf [--scale-factor N]
//
// The figures are printed one per line as "name value unit"; the exit status is 0 whatever they
// are: this measures, it does not judge.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Document/DocumentModel.h"
#include "Platform/PdfView.h"
#include "bench_support.h"

using tessary::AnnotationTool;
using tessary::DocumentModel;
using tessary::platform::PdfView;
using namespace bench;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: viewer_bench FILE.pdf\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);

  PdfView view;
  if (argc > 2) view.setRenderCacheBudget(qint64(QByteArray(argv[2]).toLongLong()) << 20);
  view.resize(1280, 900);
  view.show();
  DocumentModel model;
  model.attach(&view);
  StallMeter stalls;

  bool sharp = false;
  QObject::connect(&view, &PdfView::visiblePagesRendered, [&] { sharp = true; });

  // First page: from asking to open until the visible pages are painted sharp.
  QElapsedTimer clock;
  clock.start();
  model.openFile(path);
  if (!model.pdfDocument()) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  if (!spinUntil([&] { return sharp; }, 30000)) return 1;
  report("first_page_painted", clock.nsecsElapsed() / 1e6, "ms");
  report("pages", model.pdfDocument()->pageCount(), "pages");

  // Scrolling end to end, a screen at a time, as fast as the event loop allows.
  QScrollBar* bar = view.verticalScrollBar();
  stalls.start();
  clock.restart();
  while (bar->value() < bar->maximum()) {
    bar->setValue(bar->value() + bar->pageStep());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  }
  double scrollMs = clock.nsecsElapsed() / 1e6;
  spinFor(200);
  report("scroll_end_to_end", scrollMs, "ms");
  report("scroll_worst_stall", stalls.stopMilliseconds(), "ms");

  // Zooming in and out in steps on a page in the middle.
  model.goTo(model.pdfDocument()->pageCount() / 2);
  spinFor(300);
  stalls.start();
  for (int step = 0; step < 8; ++step) {
    view.zoomIn();
    spinFor(60);
  }
  for (int step = 0; step < 12; ++step) {
    view.zoomOut();
    spinFor(60);
  }
  report("zoom_worst_stall", stalls.stopMilliseconds(), "ms");
  view.setAutoScales(true);
  spinFor(300);

  // Searching a common word through the whole document.
  model.showSearch();
  stalls.start();
  clock.restart();
  model.performSearch(QStringLiteral("function"));
  bool found = spinUntil([&] { return !model.searchResults().isEmpty(); }, 120000);
  double searchMs = clock.nsecsElapsed() / 1e6;
  spinFor(200);
  report("search_worst_stall", stalls.stopMilliseconds(), "ms");
  report("search_finished", found ? searchMs : -1, "ms");
  report("search_matches", model.searchResults().size(), "matches");
  model.setSearchVisible(false);
  model.clearSearchHighlights();

  // Ten highlights on the first page's lines: from the call until it is painted.
  model.goTo(0);
  spinFor(500);
  model.enterAnnotationMode();
  auto page = model.pdfDocument()->page(0);
  QRectF box = page->bounds(tessary::platform::PageBox::crop);
  double worst = 0;
  double tenth = -1;
  int made = 0;
  for (int line = 0; line < 120 && made < 10; ++line) {
    QPointF point(box.left() + box.width() * 0.3, box.bottom() - 40 - line * 6.0);
    tessary::platform::PdfSelection selection = page->lineAt(point);
    if (selection.isEmpty()) continue;
    view.setCurrentSelection(selection, false);
    int versionBefore = model.documentVersion();
    sharp = false;
    clock.restart();
    model.applyTextMarkup(AnnotationTool::highlight);
    double callMs = clock.nsecsElapsed() / 1e6;
    if (model.documentVersion() == versionBefore) continue;
    if (std::getenv("VIEWER_BENCH_VERBOSE")) report("highlight_call", callMs, "ms");
    spinUntil([&] { return sharp; }, 10000);
    double ms = clock.nsecsElapsed() / 1e6;
    worst = std::max(worst, ms);
    ++made;
    if (std::getenv("VIEWER_BENCH_VERBOSE")) report("highlight", ms, "ms");
    if (made == 10) tenth = ms;
  }
  report("highlights_made", made, "highlights");
  report("tenth_highlight", tenth, "ms");
  report("worst_highlight", worst, "ms");

  spinFor(500);
  report("resident_after", residentMebibytes(), "MiB");
  return 0;
}

// Window benchmark: the viewer as the user meets it in a whole document window, with the tab
// strip, the toolbar, the thumbnail rail and the tools panel around the pages. Reports how long
// from asking to open until the first page is painted sharp, the longest time the main thread
// was unavailable while scrolling end to end and zooming with the rail open, and how long one
// highlight takes to appear and what the main thread gave up for it.
//
//   window_bench FILE.pdf
//
// The figures are printed one per line as "name value unit"; it measures, it does not judge.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "Document/DocumentModel.h"
#include "Platform/PdfView.h"
#include "Window/DocumentWindow.h"
#include "Window/LeftRail.h"

using tessary::AnnotationTool;
using tessary::DocumentModel;
using tessary::DocumentWindow;
using tessary::platform::PdfView;

namespace {

// A zero-interval timer ticks whenever the event loop is free; the longest gap is the longest
// stall.
class StallMeter {
 public:
  StallMeter() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      if (running_) worst_ = std::max(worst_, now - last_);
      last_ = now;
    });
    timer_.setTimerType(Qt::PreciseTimer);
    clock_.start();
  }
  void start() {
    worst_ = 0;
    last_ = clock_.nsecsElapsed();
    running_ = true;
    timer_.start(0);
  }
  double stopMilliseconds() {
    timer_.stop();
    running_ = false;
    return worst_ / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 worst_ = 0;
  bool running_ = false;
};

bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

void spinFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void report(const char* name, double value, const char* unit) {
  std::printf("%s %.1f %s\n", name, value, unit);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench FILE.pdf\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);

  auto* window = new DocumentWindow;
  window->resize(1400, 900);
  window->show();
  spinFor(300);
  StallMeter stalls;

  // From asking to open until the visible pages of the canvas are painted sharp.
  QElapsedTimer clock;
  clock.start();
  window->workspace()->openSmart(path);
  if (std::getenv("WINDOW_BENCH_VERBOSE")) report("open_call", clock.nsecsElapsed() / 1e6, "ms");
  DocumentModel* model = window->activeDocument();
  if (!model->pdfDocument() || !model->pdfView()) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  PdfView* view = model->pdfView();
  bool sharp = false;
  QObject::connect(view, &PdfView::visiblePagesRendered, [&] { sharp = true; });
  if (!spinUntil([&] { return sharp; }, 30000)) return 1;
  report("first_page_painted", clock.nsecsElapsed() / 1e6, "ms");
  report("pages", model->pdfDocument()->pageCount(), "pages");
  report("thumbnail_rail_shown", window->isLeftRailShown() ? 1 : 0, "bool");
  spinFor(500);

  // Scrolling end to end, a screen at a time, the thumbnail rail following the current page.
  QScrollBar* bar = view->verticalScrollBar();
  stalls.start();
  clock.restart();
  while (bar->value() < bar->maximum()) {
    bar->setValue(bar->value() + bar->pageStep());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  }
  const double scrollMs = clock.nsecsElapsed() / 1e6;
  spinFor(200);
  report("scroll_end_to_end", scrollMs, "ms");
  report("scroll_worst_stall", stalls.stopMilliseconds(), "ms");

  model->goTo(model->pdfDocument()->pageCount() / 2);
  spinFor(300);
  stalls.start();
  for (int step = 0; step < 8; ++step) {
    view->zoomIn();
    spinFor(60);
  }
  for (int step = 0; step < 12; ++step) {
    view->zoomOut();
    spinFor(60);
  }
  report("zoom_worst_stall", stalls.stopMilliseconds(), "ms");
  view->setAutoScales(true);

  // One highlight on the first page, from the call until it is painted.
  model->goTo(0);
  spinFor(800);
  model->enterAnnotationMode();
  auto page = model->pdfDocument()->page(0);
  const QRectF box = page->bounds(tessary::platform::PageBox::crop);
  for (int line = 0; line < 120; ++line) {
    const QPointF point(box.left() + box.width() * 0.3, box.bottom() - 40 - line * 6.0);
    const tessary::platform::PdfSelection selection = page->lineAt(point);
    if (selection.isEmpty()) continue;
    view->setCurrentSelection(selection, false);
    const int before = model->documentVersion();
    sharp = false;
    stalls.start();
    clock.restart();
    model->applyTextMarkup(AnnotationTool::highlight);
    if (model->documentVersion() == before) continue;
    spinUntil([&] { return sharp; }, 10000);
    report("highlight_painted", clock.nsecsElapsed() / 1e6, "ms");
    spinFor(1000);
    report("highlight_worst_stall", stalls.stopMilliseconds(), "ms");
    break;
  }
  model->exitAnnotationMode();
  // Unsaved: let the window go without its question.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  delete window;
  return 0;
}

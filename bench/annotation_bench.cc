// How long one annotation step takes on a long document, from the call to the annotation being on
// its page: ten highlights in a row, each its own undo step, then ten notes.
//
//   annotation_bench FILE.pdf [PAGES_APART]
//
// Every step pushes an undo snapshot first; once the document holds edits made on screen, that
// snapshot must not wait for the engine to carry them onto its bytes.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "Document/DocumentModel.h"
#include "Platform/Background.h"

using tessary::AnnotationTool;
using tessary::DocumentModel;

namespace {

double milliseconds(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The first line of text on the page, or an empty selection.
tessary::platform::PdfSelection firstLine(const tessary::platform::PdfPage& page) {
  const QString text = page.string();
  int end = 0;
  while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
  return page.selection(0, std::max(end, 1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.pdf [PAGES_APART]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int apart = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  DocumentModel model;
  tessary::platform::PdfView view;
  view.resize(900, 1100);
  QElapsedTimer clock;
  clock.start();
  model.openData(tessary::EngineBytes::fromByteArray(file.readAll()), std::nullopt, false);
  if (!model.pdfDocument()) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  model.attach(&view);
  const int pages = model.pdfDocument()->pageCount();
  std::printf("opened %d pages in %.1f ms\n", pages, milliseconds(clock));

  double worst = 0;
  for (int step = 0; step < 10; ++step) {
    const auto page = model.pdfDocument()->page((step * apart) % pages);
    view.setCurrentSelection(firstLine(*page), false);
    const int before = int(page->annotations().size());
    clock.restart();
    model.applyTextMarkup(AnnotationTool::highlight);
    const double took = milliseconds(clock);
    worst = std::max(worst, took);
    std::printf("highlight %2d on page %4d: %7.1f ms%s\n", step + 1, page->index() + 1, took,
                int(page->annotations().size()) > before ? "" : "  (nothing added)");
    application.processEvents();
  }
  for (int step = 0; step < 10; ++step) {
    const auto page = model.pdfDocument()->page((step * apart + apart / 2) % pages);
    clock.restart();
    model.addNoteAnnotation(QStringLiteral("note"), {100, 100}, page);
    const double took = milliseconds(clock);
    worst = std::max(worst, took);
    std::printf("note      %2d on page %4d: %7.1f ms\n", step + 1, page->index() + 1, took);
    application.processEvents();
  }
  clock.restart();
  const std::optional<tessary::EngineBytes> settled = model.settledData();
  std::printf("settled bytes afterwards (carry of every edit): %.1f ms, %lld bytes\n",
              milliseconds(clock), settled ? (long long)settled->size() : -1LL);
  std::printf("slowest step: %.1f ms\n", worst);
  tessary::platform::Background::drainForTests();
  return 0;
}

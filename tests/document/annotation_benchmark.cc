// How long each of the first highlights on a long document takes, undo snapshot included.
//   document_benchmark [FILE.pdf] [COUNT]
// Each highlight marks the first characters of one page; the time runs from the call until the
// annotation is on the page and the undo step pushed.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "Document/DocumentModel.h"
#include "Platform/PdfView.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0);
  QApplication application(argc, argv);
  const QString path =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/usr/share/R/doc/manual/fullrefman.pdf";
  const int count = argc > 2 ? std::atoi(argv[2]) : 10;

  tessary::DocumentModel model;
  tessary::platform::PdfView view;
  view.resize(900, 1000);
  QElapsedTimer timer;
  timer.start();
  model.openFile(path);
  if (!model.pdfDocument()) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
    return 1;
  }
  model.attach(&view);
  std::printf("%s: %d pages, opened in %lld ms\n", qPrintable(path),
              model.pdfDocument()->pageCount(), timer.elapsed());
  model.enterAnnotationMode();
  for (int i = 0; i < count && i < model.pdfDocument()->pageCount(); ++i) {
    const tessary::platform::PdfPageRef page = model.pdfDocument()->page(10 + i);
    view.setCurrentSelection(page->selection(0, 12), false);
    timer.restart();
    model.applyTextMarkup(tessary::AnnotationTool::highlight);
    const qint64 elapsed = timer.nsecsElapsed();
    application.processEvents();
    std::printf("highlight %2d: %8.2f ms (%d annotation(s) on its page)\n", i + 1,
                double(elapsed) / 1e6, int(page->annotations().size()));
  }
  timer.restart();
  const std::optional<tessary::EngineBytes> settled = model.settledData();
  const qint64 settling = timer.elapsed();
  const std::optional<tessary::EngineBytes> onScreen = model.pdfDocument()->dataRepresentation();
  std::printf("settled bytes after them: %zu bytes in %lld ms (%s)\n",
              settled ? settled->size() : 0, settling,
              settled && onScreen && *settled == *onScreen ? "the viewer's serialisation"
                                                           : "carried by the engine");
  return 0;
}

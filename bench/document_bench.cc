// Times what must stay fast on large files: opening and showing the first page, and the bytes
// taken after an annotation (for an undo snapshot), appended versus written whole.
//   document_bench FILE.pdf [OUTPUT.pdf]
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "Platform/PdfDocumentState.h"

using namespace tessary::platform;

namespace {

double milliseconds(QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// Deriving from PDFium's writer struct lets the callback cast the pointer it is given back to the
// Sink and reach its bytes.
struct Sink : tessary::pdfium::FPDF_FILEWRITE {
  QByteArray bytes;
};

}  // namespace

// Each of the three rounds opens the file afresh, so a highlight from one round does not weigh on
// the next.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.pdf [OUTPUT.pdf]\n", argv[0]);
    return 2;
  }
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 1);
  // Has to be set before the application object is built, which picks its platform plugin then; no
  // display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  tessary::pdfium::bind(tessary::pdfium::default_path());  // loading PDFium is not the file's cost

  for (int round = 0; round < 3; ++round) {
    QElapsedTimer timer;
    timer.start();
    auto document = PdfDocument::openFile(QString::fromLocal8Bit(argv[1]));
    if (!document) return 1;
    double opened = milliseconds(timer);
    auto page = document->page(0);
    // A page of 612 by 792 points gives an image of 918 by 1188 pixels.
    QSize size = (page->displayedSize() * 1.5).toSize();
    QImage image = page->render(1.5, QRect(QPoint(0, 0), size));
    // The timer was not restarted, so this figure includes the opening.
    double shown = milliseconds(timer);
    std::printf("open %.1f ms, first page at 150%% %.1f ms (total), %d pages\n", opened, shown,
                document->pageCount());

    auto highlight =
        PdfAnnotation::create(PdfAnnotation::Kind::highlight, QRectF(72, 600, 200, 14));
    highlight->setColor(Qt::yellow);
    timer.restart();
    page->addAnnotation(highlight);
    double annotated = milliseconds(timer);
    timer.restart();
    auto appended = document->dataRepresentation();
    double appendTime = milliseconds(timer);

    auto& core = *PdfInternals::state(*document).core;
    Sink whole;
    whole.WriteBlock = [](tessary::pdfium::FPDF_FILEWRITE* self, const void* data,
                          unsigned long size) {
      static_cast<Sink*>(self)->bytes.append(static_cast<const char*>(data), qsizetype(size));
      // A non-zero result tells PDFium to go on writing; zero would end the save as failed.
      return 1;
    };
    // Started ahead of the lock, so any wait for the engine counts in the figure. The block then
    // releases the lock before the time is read.
    timer.restart();
    {
      tessary::pdfium::Lock lock(core.api());
      core.api().FPDF_SaveAsCopy(core.document().get(), &whole, 2);
    }
    double wholeTime = milliseconds(timer);
    std::printf(
        "annotate %.1f ms; bytes appended %.1f ms (%lld bytes), written whole %.1f ms "
        "(%lld bytes)\n",
        annotated, appendTime, appended ? (long long)appended->size() : -1LL, wholeTime,
        (long long)whole.bytes.size());
    if (round == 0) {
      int matches = 0;
      QEventLoop loop;
      QObject::connect(document.get(), &PdfDocument::matchFound, [&] { ++matches; });
      // Connected before the search begins, so that no match goes uncounted; this signal is what
      // ends loop.exec() below.
      QObject::connect(document.get(), &PdfDocument::findEnded, &loop, &QEventLoop::quit);
      timer.restart();
      document->beginFind("regression", PdfDocument::caseInsensitive);
      loop.exec();
      std::printf("find over every page %.1f ms, %d matches\n", milliseconds(timer), matches);
    }
    // The file written holds the appended form with one highlight, from the first round only.
    if (argc > 2 && round == 0 && appended) {
      QFile out(QString::fromLocal8Bit(argv[2]));
      if (out.open(QIODevice::WriteOnly)) out.write(appended->unsafeRawArray());
    }
  }
  return 0;
}

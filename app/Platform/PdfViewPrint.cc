// Printing the on-screen document, with what was edited in the view.
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Platform/PdfView.h"
#include "Platform/PdfViewState.h"

namespace tessary::platform {

namespace {

// Pages go to the printer as images of at most this resolution, rendered in bands so that a
// large page never needs one huge image.
constexpr double kMaxPrintDpi = 300;
constexpr int kBandRows = 512;

// A job that stopped half way leaves no half document behind it.
bool abandon(QPainter& painter, QPrinter& printer) {
  if (painter.isActive()) painter.end();
  printer.abort();
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    QFile::remove(printer.outputFileName());
  }
  return false;
}

// Prints pages [first, last] (0-based); `progress` hears of each page and may stop the job.
bool printPages(PdfDocument& document, QPrinter& printer, bool autoRotate, int first, int last,
                const std::function<bool(int done, int total)>& progress) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double resolution = printer.resolution();
  for (int index = first; index <= last; ++index) {
    if (progress && !progress(index - first, last - first + 1)) return abandon(painter, printer);
    if (index > first && !printer.newPage()) return abandon(painter, printer);
    const PdfPageRef page = document.page(index);
    if (!page) continue;
    const QSizeF size = page->displayedSize();
    if (size.isEmpty()) continue;
    const QRectF paper = painter.viewport();
    const bool rotate =
        autoRotate && (size.width() > size.height()) != (paper.width() > paper.height());
    const QSizeF turned = rotate ? size.transposed() : size;
    // Device pixels of the printer per point of the page, fitted to the printable area.
    const double fit = std::min(paper.width() / turned.width(), paper.height() / turned.height());
    const double pixelsPerPoint = std::min(fit, fit * kMaxPrintDpi / resolution);
    const QSize pixels(std::max(1, int(std::ceil(size.width() * pixelsPerPoint))),
                       std::max(1, int(std::ceil(size.height() * pixelsPerPoint))));
    painter.save();
    painter.translate(paper.center());
    // A page its file turns goes back the way it came; one wide by its shape turns clockwise.
    if (rotate) painter.rotate(page->rotation() == 90 ? -90 : 90);
    painter.scale(fit / pixelsPerPoint, fit / pixelsPerPoint);
    painter.translate(-pixels.width() / 2.0, -pixels.height() / 2.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int top = 0; top < pixels.height(); top += kBandRows) {
      const QRect band(0, top, pixels.width(), std::min(kBandRows, pixels.height() - top));
      const QImage image = page->render(pixelsPerPoint, band);
      if (image.isNull()) {
        painter.restore();
        return abandon(painter, printer);
      }
      painter.drawImage(band.topLeft(), image);
    }
    painter.restore();
  }
  return painter.end();
}

std::pair<int, int> pageRange(const QPrinter& printer, int pageCount) {
  int first = 0;
  int last = pageCount - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::clamp(printer.fromPage() - 1, 0, pageCount - 1);
    last = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : last, first, pageCount - 1);
  }
  return {first, last};
}

}  // namespace

QPrinter& PdfView::sharedPrinter() {
  // Lives as long as the process, as the settings it keeps do.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

bool PdfView::printDocument(QPrinter& printer, bool autoRotate,
                            const std::function<bool(int done, int total)>& progress) {
  const PdfDocumentRef document = state_->document;
  if (!document || document->isLocked() || document->pageCount() == 0) return false;
  const auto [first, last] = pageRange(printer, document->pageCount());
  return printPages(*document, printer, autoRotate, first, last, progress);
}

void PdfView::printDocument(bool autoRotate) {
  if (!state_->document || state_->document->isLocked()) return;
  QPrinter& printer = sharedPrinter();
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, state_->document->pageCount());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog ran the event loop: the document may have been replaced or shortened meanwhile.
  const PdfDocumentRef document = state_->document;
  if (!document || document->isLocked() || document->pageCount() == 0) return;
  const auto [first, last] = pageRange(printer, document->pageCount());
  QProgressDialog progress(this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(400);
  progress.setRange(0, last - first + 1);
  printDocument(printer, autoRotate, [&progress](int done, int total) {
    progress.setValue(done);
    progress.setLabelText(QStringLiteral("%1 / %2").arg(done + 1).arg(total));
    return !progress.wasCanceled();
  });
  progress.setValue(last - first + 1);
}

}  // namespace tessary::platform

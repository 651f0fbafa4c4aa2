// Printing: the chosen pages of the settled bytes, with the edits made on screen, go to the
// printing system as PDF, so that text stays text and drawings stay drawings.
#include <QApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <memory>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Platform/PrintSystem.h"
#include "Services/ServiceOutput.h"

namespace tessary {

namespace {

// Pages the engine keeps, as its 1-based list, and those it drops.
PdfCoreBridge::Pages oneBased(const std::vector<int>& pages) {
  PdfCoreBridge::Pages list;
  for (int index : pages) list.append(uint32_t(index + 1));
  return list;
}

bool contiguous(const std::vector<int>& pages) {
  for (size_t i = 1; i < pages.size(); ++i) {
    if (pages[i] != pages[i - 1] + 1) return false;
  }
  return true;
}

// What the background part of a job ends with.
struct PrintOutcome {
  bool cancelled = false;
  bool engineRefused = false;
  std::optional<QString> failure;
};

}  // namespace

EngineBytes DocumentModel::printableBytes(const EngineBytes& pdf, const std::vector<int>& pages,
                                          std::optional<bool> landscapePaper) {
  const int count = PdfCoreBridge::pageCount(pdf);
  if (count < 0) throw PdfCoreError::ffi(-count, {});
  if (pages.empty()) throw document::UserFacingError(L("print.noPages"));
  EngineBytes chosen = pdf;
  if (int(pages.size()) != count) {
    if (contiguous(pages)) {
      chosen = PdfCoreBridge::split(pdf, uint32_t(pages.front() + 1), uint32_t(pages.back() + 1));
    } else {
      std::vector<int> dropped;
      for (int index = 0, next = 0; index < count; ++index) {
        if (next < int(pages.size()) && pages[size_t(next)] == index) {
          ++next;
        } else {
          dropped.push_back(index);
        }
      }
      chosen = PdfCoreBridge::deletePages(pdf, oneBased(dropped));
    }
  }
  // The printer's renderer would leave out, or draw its own way, what the view draws of ink and
  // notes that come without an appearance; an encrypted copy prints as it is.
  try {
    chosen = PdfCoreBridge::drawMissingAppearances(chosen);
  } catch (const PdfCoreError& error) {
    if (error.code() != 4) throw;
  }
  if (!landscapePaper) return chosen;

  // A page turned by its file goes back the way it came, so that what was laid out upright
  // prints upright; a page wide by its own shape turns clockwise.
  PdfCoreBridge::Pages clockwise, counterClockwise;
  for (const PdfCoreBridge::PageSizeInfo& page : PdfCoreBridge::readPageSizes(chosen).pages) {
    const bool wide = page.width > page.height;
    if (wide == *landscapePaper || page.width == page.height) continue;
    (page.rotation == 90 ? counterClockwise : clockwise).append(uint32_t(page.page));
  }
  if (!clockwise.isEmpty()) chosen = PdfCoreBridge::rotate(chosen, 90, clockwise);
  if (!counterClockwise.isEmpty()) chosen = PdfCoreBridge::rotate(chosen, 270, counterClockwise);
  return chosen;
}

void DocumentModel::printDocument() {
  if (!pdfDocument_ || pdfDocument_->isLocked() || pdfDocument_->pageCount() == 0) return;
  QPrinter& printer = platform::PdfView::sharedPrinter();
  printer.setDocName(displayName());
  QPrintDialog dialog(&printer, pdfView_ ? pdfView_->window() : QApplication::activeWindow());
  dialog.setMinMax(1, pdfDocument_->pageCount());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return;
  print(printer);
}

// `printer` must outlive the job: the dialog's is the application's shared one.
void DocumentModel::print(QPrinter& printer, Completion completion) {
  // A dialog before this ran the event loop: the document may have changed meanwhile.
  if (!pdfDocument_ || pdfDocument_->isLocked() || pdfDocument_->pageCount() == 0) {
    document::tell(completion, false);
    return;
  }
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) {
    document::tell(completion, false);
    return;
  }
  const platform::PrintJob job = platform::PrintJob::from(printer, pdfDocument_->pageCount());
  const std::vector<int> pages = job.pages(pdfDocument_->pageCount());
  // A file has no paper: its pages keep the size and turn they are shown with.
  const std::optional<bool> paper =
      job.outputFile.isEmpty() ? std::optional<bool>(job.landscape) : std::nullopt;

  auto cancelled = std::make_shared<std::atomic_bool>(false);
  auto progress = std::make_shared<QPointer<QProgressDialog>>(
      new QProgressDialog(L("print.progress"), L("unsaved.alert.cancel"), 0, 0,
                          pdfView_ ? pdfView_->window() : QApplication::activeWindow()));
  QProgressDialog* dialog = progress->data();
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(400);
  QObject::connect(dialog, &QProgressDialog::canceled, dialog, [cancelled] { *cancelled = true; });

  QPointer<DocumentModel> self(this);
  platform::Background::run(
      this,
      [bytes = *bytes, pages, paper, job, cancelled]() {
        PrintOutcome outcome;
        EngineBytes printable;
        try {
          printable = printableBytes(bytes, pages, paper);
        } catch (const PdfCoreError&) {
          outcome.engineRefused = true;
          return outcome;
        } catch (const std::exception& error) {
          outcome.failure = QString::fromUtf8(error.what());
          return outcome;
        }
        if (*cancelled) {
          outcome.cancelled = true;
          return outcome;
        }
        if (!job.outputFile.isEmpty()) {
          const WriteOutcome written =
              ServiceOutput::writeReplacingSafely(job.outputFile, printable);
          if (!written.ok()) outcome.failure = written.failure->describe();
        } else {
          outcome.failure = platform::PrintSystem::submit(job, printable);
        }
        return outcome;
      },
      [self, progress, &printer, completion = std::move(completion)](PrintOutcome outcome) {
        if (*progress) (*progress)->close();
        bool printed = !outcome.cancelled && !outcome.failure;
        if (outcome.engineRefused && self) {
          // An encrypted document: the view draws its pages.
          if (platform::PdfView* view = self->pdfView_.data()) {
            printed = view->printDocument(printer, true);
          } else {
            platform::PdfView offscreen;
            offscreen.setDocument(self->pdfDocument_);
            printed = offscreen.printDocument(printer, true);
          }
        }
        if (outcome.failure && self) {
          self->setStatusMessage(ToolRunState::failure(L("print.failed", *outcome.failure)));
        }
        document::tell(completion, printed);
      },
      platform::Background::Delivery::always);
}

}  // namespace tessary

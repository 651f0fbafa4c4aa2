/*
 * Turns what a QPrinter was set to into a plain PrintJob and queues a finished PDF with CUPS under
 * those settings. from() clamps the chosen ranges to the document and gathers the spooler options,
 * laying the printer's own settings over those of the dialog's tabs. pages() expands the ranges
 * into page indices. submit() creates the job, sends the bytes as its one document and finishes
 * it, and cancels the job again when sending fails.
 */
#include "Platform/PrintSystem.h"

#include <cups/cups.h>

#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <algorithm>

namespace tessary::platform {

namespace {

// Where Qt's print dialog keeps the spooler options of its own tabs (pages per sheet, banners,
// odd or even pages): a list of names and values.
constexpr auto kDialogOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString sides(const QPrinter& printer) {
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      return QStringLiteral("one-sided");
    case QPrinter::DuplexLongSide:
      return QStringLiteral("two-sided-long-edge");
    case QPrinter::DuplexShortSide:
      return QStringLiteral("two-sided-short-edge");
    // Leaves the switch so that the orientation picks the edge: landscape turns on the short one,
    // portrait on the long one.
    case QPrinter::DuplexAuto:
      break;
  }
  return printer.pageLayout().orientation() == QPageLayout::Landscape
             ? QStringLiteral("two-sided-short-edge")
             : QStringLiteral("two-sided-long-edge");
}

// Overwrites a name already in the list instead of adding it twice, so the last call for a name
// wins.
void setOption(std::vector<std::pair<QString, QString>>& options, const QString& name,
               const QString& value) {
  auto found = std::find_if(options.begin(), options.end(),
                            [&name](const auto& option) { return option.first == name; });
  if (found != options.end()) {
    found->second = value;
  } else {
    options.emplace_back(name, value);
  }
}

}  // namespace

PrintJob PrintJob::from(const QPrinter& printer, int pageCount) {
  PrintJob job;
  job.title = printer.docName();
  if (printer.outputFormat() == QPrinter::PdfFormat) job.outputFile = printer.outputFileName();
  job.printer = printer.printerName();
  job.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  if (printer.printRange() == QPrinter::PageRange) {
    const QList<QPageRanges::Range> ranges = printer.pageRanges().toRangeList();
    for (const QPageRanges::Range& range : ranges) {
      // With 5 pages, 3-9 becomes 3-5 and 8-9 becomes 5-5. `from` is clamped first because it is
      // the lower bound for `to`, and a page count of 0 is raised to 1 because std::clamp needs
      // its bounds in order.
      const int from = std::clamp(range.from, 1, std::max(pageCount, 1));
      const int to = std::clamp(range.to, from, std::max(pageCount, 1));
      job.ranges.emplace_back(from, to);
    }
    // Without a range list the plain from/to pair counts; a `to` of 0 means up to the last page,
    // so 3 and 0 in a 10-page document give 3-10.
    if (ranges.isEmpty() && printer.fromPage() > 0) {
      const int from = std::clamp(printer.fromPage(), 1, std::max(pageCount, 1));
      const int to = std::clamp(printer.toPage() > 0 ? printer.toPage() : pageCount, from,
                                std::max(pageCount, 1));
      job.ranges.emplace_back(from, to);
    }
  }

  const QStringList dialogOptions =
      printer.printEngine() ? printer.printEngine()->property(kDialogOptions).toStringList()
                            : QStringList();
  // Names and values alternate; the `i + 1` bound skips a trailing name that has no value.
  for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2) {
    setOption(job.options, dialogOptions[i], dialogOptions[i + 1]);
  }
  // The pages are chosen before they are sent; a range here would be applied a second time.
  job.options.erase(
      std::remove_if(job.options.begin(), job.options.end(),
                     [](const auto& option) { return option.first == "page-ranges"; }),
      job.options.end());
  // These come after the dialog's options so that they replace entries of the same name.
  setOption(job.options, QStringLiteral("copies"),
            QString::number(std::max(printer.copyCount(), 1)));
  setOption(job.options, QStringLiteral("multiple-document-handling"),
            printer.collateCopies() ? QStringLiteral("separate-documents-collated-copies")
                                    : QStringLiteral("separate-documents-uncollated-copies"));
  setOption(job.options, QStringLiteral("sides"), sides(printer));
  const QString media = printer.pageLayout().pageSize().key();
  if (!media.isEmpty()) setOption(job.options, QStringLiteral("media"), media);
  if (printer.colorMode() == QPrinter::GrayScale) {
    setOption(job.options, QStringLiteral("print-color-mode"), QStringLiteral("monochrome"));
  }
  if (printer.pageOrder() == QPrinter::LastPageFirst) {
    setOption(job.options, QStringLiteral("outputorder"), QStringLiteral("reverse"));
  }
  // Pages were turned to the paper already; the spooler only scales them to fit it.
  setOption(job.options, QStringLiteral("fit-to-page"), QStringLiteral("true"));
  return job;
}

std::vector<int> PrintJob::pages(int pageCount) const {
  std::vector<int> pages;
  if (ranges.empty()) {
    for (int index = 0; index < pageCount; ++index) pages.push_back(index);
    return pages;
  }
  // Ranges are neither sorted nor merged: 2-3 followed by 1-2 gives 1, 2, 0, 1. The test against
  // `pageCount` also covers a count smaller than the one from() clamped to.
  for (const auto& [from, to] : ranges) {
    for (int page = from; page <= to && page <= pageCount; ++page) pages.push_back(page - 1);
  }
  return pages;
}

std::optional<QString> PrintSystem::submit(const PrintJob& job, const EngineBytes& pdf) {
  const QByteArray printer = job.printer.toUtf8();
  const QByteArray title = job.title.isEmpty() ? QByteArray("document") : job.title.toUtf8();
  // `destination` may point into `printer`, which must therefore outlive every call below. It is
  // null when no queue was named and the system has no default.
  const char* destination = printer.isEmpty() ? cupsGetDefault() : printer.constData();
  if (!destination) return QString::fromUtf8(cupsLastErrorString());

  cups_option_t* options = nullptr;
  int optionCount = 0;
  for (const auto& [name, value] : job.options) {
    // CUPS copies both strings, so the temporaries may go; it may also move the array, hence the
    // pointer to `options`.
    optionCount =
        cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), optionCount, &options);
  }
  const int id =
      cupsCreateJob(CUPS_HTTP_DEFAULT, destination, title.constData(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (id == 0) return QString::fromUtf8(cupsLastErrorString());

  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, destination, id, title.constData(),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  // Skipped when the document could not be started.
  sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(pdf.data()),
                                      pdf.size()) == HTTP_STATUS_CONTINUE;
  const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, destination);
  // Statuses up to this one still mean success, with some attributes ignored or replaced at most.
  if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
    // Read before cancelling, since that request sets the last error anew. The job already exists
    // by now and would otherwise stay in the queue without its document.
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, destination, id, 0);
    return reason;
  }
  return std::nullopt;
}

}  // namespace tessary::platform

// Handing a finished PDF to the printing system.
//
// Pages go to the printer as the PDF they are, so text and drawings print as vectors and the
// spooler (CUPS) fits them to the paper. What the print dialog chose is read once on the main
// thread into a `PrintJob`; sending it may then happen on any thread.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/EngineBytes.h"

class QPrinter;

namespace tessary::platform {

struct PrintJob {
  QString title;           // the job's name in the printer's queue
  QString outputFile;      // set: write the PDF to this file instead of printing
  QString printer;         // the queue's name; empty for the system's default
  bool landscape = false;  // the paper's orientation chosen in the dialog
  // 1-based inclusive ranges in the dialog's order; empty for every page.
  std::vector<std::pair<int, int>> ranges;
  // Spooler options as name and value.
  std::vector<std::pair<QString, QString>> options;

  // What `printer` was set to in the print dialog, for a document of `pageCount` pages.
  static PrintJob from(const QPrinter& printer, int pageCount);
  // The 0-based pages the job prints, in order.
  std::vector<int> pages(int pageCount) const;
};

class PrintSystem {
 public:
  // Queues `pdf` on the job's printer with its options; the spooler's reason on failure.
  static std::optional<QString> submit(const PrintJob& job, const EngineBytes& pdf);
};

}  // namespace tessary::platform

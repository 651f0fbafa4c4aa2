// The state behind PdfDocument, shared by its sources (opening and saving, text and find, forms).
#pragma once

#include <QList>
#include <QSizeF>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/PdfiumDocumentCore.h"

namespace tessary::platform {

struct PdfDocument::State {
  std::shared_ptr<DocumentCore> core;
  std::weak_ptr<PdfDocument> self;
  bool locked = false;
  bool encrypted = false;
  // Set by every change made on screen; until then the source bytes are the document.
  bool edited = false;
  // Page objects, made when first asked for, so that each page keeps one identity.
  mutable std::vector<PdfPageRef> pages;
  mutable std::mutex sizesMutex;
  // Displayed sizes: those of the first `sizesKnown` pages are read, the rest stand in with the
  // last one read until the reading behind has them all. `sizesRemovals` counts the pages
  // removed, so that a reading that a removal overtook is made again.
  QList<QSizeF> sizes;
  int sizesKnown = 0;
  int sizesRemovals = 0;
  mutable std::optional<QList<PdfOutlineItem>> outline;
  // Find: a generation per find, so that a finished or cancelled one delivers nothing more.
  uint64_t findGeneration = 0;
  std::shared_ptr<std::atomic<bool>> findCancelled;
  // Form focus: the page holding it, for committing typed text.
  std::weak_ptr<PdfPage> focusPage;

  // The sizes of the first `limit` pages, the others read as empty; without a limit, the first
  // screenfuls now and the rest on the pool, told by `pageSizesRead`.
  void readSizes(std::optional<int> limit = std::nullopt);
  void readRemainingSizes();
  PdfPageRef pageAt(int index) const;
};

}  // namespace tessary::platform

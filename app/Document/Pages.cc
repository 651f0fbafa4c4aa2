// The page selection, deleting pages (shown at once, computed by the engine behind), extracting
// the selected pages into a new file and applying a new page order.
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Platform/FilePath.h"
#include "Platform/PdfView.h"
#include "Services/ServiceOutput.h"

namespace tessary {

using document::tell;

namespace {

QList<int> validIndices(const QSet<int>& selection, int pageCount) {
  QList<int> valid;
  for (int index : selection) {
    if (index >= 0 && index < pageCount) valid.append(index);
  }
  std::sort(valid.begin(), valid.end());
  return valid;
}

}  // namespace

namespace document {

QList<uint32_t> joinDeletions(const QList<uint32_t>& first, const QList<uint32_t>& then) {
  // Page p of what the first left is the p-th original page that it kept.
  QList<uint32_t> joined = first;
  qsizetype skipped = 0;
  for (uint32_t page : then) {
    uint32_t original = page + uint32_t(skipped);
    while (skipped < first.size() && first[skipped] <= original)
      original = page + uint32_t(++skipped);
    joined.append(original);
  }
  std::sort(joined.begin(), joined.end());
  return joined;
}

}  // namespace document

std::optional<QList<uint32_t>> DocumentModel::selectedPagesOneIndexed() const {
  if (selection_.isEmpty()) return std::nullopt;
  QList<int> sorted(selection_.begin(), selection_.end());
  std::sort(sorted.begin(), sorted.end());
  QList<uint32_t> pages;
  pages.reserve(sorted.size());
  for (int index : sorted) pages.append(uint32_t(index) + 1);
  return pages;
}

bool DocumentModel::canDeleteSelection() const {
  if (isBusy_) return false;
  const int pageCount = pdfDocument_ ? pdfDocument_->pageCount() : 0;
  const qsizetype valid = validIndices(selection_, pageCount).size();
  return valid > 0 && valid < pageCount;
}

void DocumentModel::deleteSelectedPages() {
  if (!pdfDocument_ || !canDeleteSelection()) return;
  const QList<int> indices = validIndices(selection_, pdfDocument_->pageCount());
  selection_ = QSet<int>(indices.begin(), indices.end());

  const std::optional<Snapshot> snapshot = historySnapshot();
  if (snapshot) pushSnapshot(*snapshot);

  QList<uint32_t> pages;
  for (int index : indices) pages.append(uint32_t(index) + 1);
  // Where the engine deletion starts: the engine bytes, or, after viewer-side edits, the same
  // bytes the snapshot describes (carried in the background when it holds no carried bytes).
  // A deletion the engine is still computing is joined rather than waited for: both delete
  // together from where the first started.
  std::optional<EngineBytes> base;
  std::optional<EngineBytes> carryFrom;
  QList<uint32_t> enginePages = pages;
  if (snapshot && !snapshot->deletedPages.isEmpty()) {
    base = snapshot->carryBase.value_or(snapshot->bytes);
    if (snapshot->carryBase) carryFrom = snapshot->bytes;
    enginePages = document::joinDeletions(snapshot->deletedPages, pages);
  } else if (engineBytes_) {
    base = engineBytes_;
  } else if (annotationBase_ && snapshot) {
    if (snapshot->carryBase) {
      base = snapshot->carryBase;
      carryFrom = snapshot->bytes;
    } else {
      base = snapshot->bytes;
    }
  }

  // A page stays with the pages left before it; a deleted one gives way to the next one left.
  keepPlace([&indices](int page) {
    return page - int(std::lower_bound(indices.begin(), indices.end(), page) - indices.begin());
  });
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) pdfDocument_->removePage(*it);

  engineBytes_.reset();
  annotationBase_.reset();
  carriedCache_.reset();
  selection_.clear();
  ++documentVersion_;

  if (base) {
    startDeletion(*base, carryFrom, enginePages);
  } else {
    pendingDeletion_.reset();
  }

  isModified_ = true;
  statusMessage_ = ToolRunState::success(L("Páginas eliminadas."));
  emitChanged();
  syncCanvas();
  // The document the snapshot kept has just lost the pages: undoing opens it anew, ahead, once
  // the pages left are drawn, so as not to hold them up.
  if (pdfView_) {
    connect(
        pdfView_, &platform::PdfView::visiblePagesRendered, this, [this] { openAhead(undoStack_); },
        Qt::SingleShotConnection);
  } else {
    openAhead(undoStack_);
  }
}

void DocumentModel::startDeletion(EngineBytes base, std::optional<EngineBytes> carryFrom,
                                  QList<uint32_t> pages) {
  const ContentStamp stamp = contentStamp();
  pendingDeletion_ = PendingDeletion{base, carryFrom, pages, stamp};
  platform::Background::run(
      this,
      [base, carryFrom, pages]() -> std::optional<EngineBytes> {
        try {
          const EngineBytes from =
              carryFrom ? PdfCoreBridge::carryAnnotations(base, *carryFrom) : base;
          return PdfCoreBridge::deletePages(from, pages);
        } catch (const std::exception&) {
          return std::nullopt;
        }
      },
      [this, stamp](std::optional<EngineBytes> result) {
        if (!result || !pendingDeletion_ || pendingDeletion_->stamp != stamp) return;
        if (!isCurrent(stamp) || engineBytes_) return;
        pendingDeletion_.reset();
        setEngineBytes(std::move(*result));
      });
}

void DocumentModel::exportSelectedPages(Completion completion) {
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes || selection_.isEmpty() || isBusy_ || !pdfDocument_) {
    tell(completion, false);
    return;
  }
  QList<uint32_t> dropped;
  for (int index = 0; index < pdfDocument_->pageCount(); ++index) {
    if (!selection_.contains(index)) dropped.append(uint32_t(index) + 1);
  }
  isBusy_ = true;
  setStatusMessage(ToolRunState::processing());

  using Outcome = std::variant<EngineBytes, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  const QString tail = L("suffix.extractedPages") + QStringLiteral(".pdf");
  const QString suggestedName =
      ServiceOutput::fitBaseName(suggestedBaseName(), tail, ServiceOutput::kNumberRoom) + tail;
  platform::Background::run(
      this,
      [bytes = *bytes, dropped]() -> Outcome {
        if (dropped.isEmpty()) return bytes;
        return document::catching<Outcome>(
            [&] { return PdfCoreBridge::deletePages(bytes, dropped); });
      },
      [self, suggestedName, completion = std::move(completion)](Outcome outcome) {
        if (!self) {
          tell(completion, false);
          return;
        }
        self->isBusy_ = false;
        if (auto* error = std::get_if<std::exception_ptr>(&outcome)) {
          self->setStatusMessage(ToolRunState::failure(document::describe(*error)));
          tell(completion, false);
          return;
        }
        const std::optional<QString> written = ServiceOutput::writeToolResult(
            std::get<EngineBytes>(outcome), suggestedName, true, AppPreferences::shared(),
            ServiceOutput::defaultInteraction(platform::ContentType::pdf), *self->fileSystem_);
        if (!self) {
          tell(completion, false);
          return;
        }
        if (!written) {
          // Cancelled, or failed and already reported: nothing was written.
          self->setStatusMessage(ToolRunState::idle());
          tell(completion, false);
          return;
        }
        self->setStatusMessage(
            ToolRunState::success(L("doc.extract.success", QFileInfo(*written).fileName())));
        tell(completion, true);
      },
      platform::Background::Delivery::always);
}

void DocumentModel::applyReorder(const QList<int>& newOrder, Completion completion) {
  const int pageCount = pdfDocument_ ? pdfDocument_->pageCount() : 0;
  if (newOrder.size() != pageCount) {
    tell(completion, false);
    return;
  }
  QList<uint32_t> order;
  order.reserve(newOrder.size());
  for (int index : newOrder) order.append(uint32_t(index) + 1);
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [order](const EngineBytes& pdf) { return PdfCoreBridge::reorder(pdf, order); },
      [](const EngineBytes&, const EngineBytes&) { return L("Orden de páginas aplicado."); },
      // The page read goes where the new order puts it.
      [newOrder](int page) { return int(newOrder.indexOf(page)); });
}

}  // namespace tessary

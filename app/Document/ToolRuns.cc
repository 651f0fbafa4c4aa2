// The frame every content-changing engine operation runs in: busy flag, background work, stale
// results, the unchanged outcome, the retry after removing an open password, and installing the
// result as one undoable step.
#include <QPointer>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"

namespace tessary {

using document::tell;

// What a run carries from its start to its end on the main thread.
struct DocumentModel::RunEnd {
  EngineBytes input;
  Completion completion;
  std::optional<QString> unlockWith;
  std::optional<QString> unchangedMessage;
  Operation operation;
  SuccessText successMessage;
  PageMap pageMap;
  int version = 0;
  int edits = 0;
};

void DocumentModel::runBridge(Completion completion, std::optional<QString> unlockWith,
                              std::optional<QString> unchangedMessage, Operation operation,
                              SuccessText successMessage, PageMap pageMap) {
  const std::optional<EngineBytes> input = settledData();
  if (!input || isBusy_) {
    tell(completion, false);
    return;
  }
  startRun(*input, std::move(completion), std::move(unlockWith), std::move(unchangedMessage),
           std::move(operation), std::move(successMessage), std::move(pageMap));
}

void DocumentModel::startRun(EngineBytes input, Completion completion,
                             std::optional<QString> unlockWith,
                             std::optional<QString> unchangedMessage, Operation operation,
                             SuccessText successMessage, PageMap pageMap) {
  RunEnd run{std::move(input),      std::move(completion),
             std::move(unlockWith), std::move(unchangedMessage),
             std::move(operation),  std::move(successMessage),
             std::move(pageMap),    documentVersion_,
             pdfKitEdits_};
  isBusy_ = true;
  statusMessage_ = ToolRunState::processing();
  emitChanged();

  using Outcome = std::variant<EngineBytes, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  Operation work = run.operation;
  EngineBytes workInput = run.input;
  platform::Background::run(
      this,
      [work = std::move(work), workInput = std::move(workInput)]() -> Outcome {
        return document::catching<Outcome>([&] { return work(workInput); });
      },
      [self, run = std::move(run)](Outcome outcome) {
        // A tab closed meanwhile: nothing is installed, and the caller hears of it.
        if (!self) {
          tell(run.completion, false);
          return;
        }
        if (auto* output = std::get_if<EngineBytes>(&outcome)) {
          self->finishRun(run, std::move(*output));
        } else {
          self->failRun(run, std::get<std::exception_ptr>(outcome));
        }
      },
      platform::Background::Delivery::always);
}

void DocumentModel::refuseAsStale() {
  statusMessage_ = ToolRunState::failure(L("doc.staleResult"));
  emitChanged();
}

void DocumentModel::finishRun(const RunEnd& run, EngineBytes output) {
  isBusy_ = false;
  if (documentVersion_ != run.version || pdfKitEdits_ != run.edits) {
    refuseAsStale();
    tell(run.completion, false);
    return;
  }
  if (run.unchangedMessage && output == run.input) {
    statusMessage_ = ToolRunState::success(*run.unchangedMessage);
    emitChanged();
    tell(run.completion, true);
    return;
  }
  const QString text = run.successMessage(run.input, output);
  tell(run.completion, applyResult(std::move(output), text, run.unlockWith, run.pageMap));
}

void DocumentModel::failRun(const RunEnd& run, std::exception_ptr error) {
  isBusy_ = false;
  std::optional<PdfCoreError> engineError;
  try {
    std::rethrow_exception(error);
  } catch (const PdfCoreError& caught) {
    engineError = caught;
  } catch (...) {
  }
  const bool encryptedInput = engineError && engineError->kind() == PdfCoreError::Kind::ffi &&
                              engineError->code() == PDFCORE_ENCRYPTED;
  const bool unchanged = documentVersion_ == run.version && pdfKitEdits_ == run.edits;
  if (encryptedInput && openPassword_ && unchanged && confirmRemoveProtection &&
      confirmRemoveProtection()) {
    // The question ran the event loop: the document may have moved on under it.
    if (documentVersion_ != run.version || pdfKitEdits_ != run.edits || isBusy_ || !openPassword_) {
      refuseAsStale();
      tell(run.completion, false);
      return;
    }
    const QString password = *openPassword_;
    std::optional<EngineBytes> unlocked;
    try {
      unlocked = PdfCoreBridge::unlock(run.input, password);
    } catch (const std::exception&) {
      // Reported below as the first failure.
    }
    if (unlocked) {
      if (!applyResult(*unlocked, L("PDF desbloqueado."), std::nullopt)) {
        tell(run.completion, false);
        return;
      }
      const std::optional<EngineBytes> again = settledData();
      if (!again || isBusy_) {
        tell(run.completion, false);
        return;
      }
      // A run that encrypts its own output keeps its password for it. The protection is gone
      // even where the tool then finds nothing to change, and the outcome must not hide that.
      const std::optional<QString> unchanged =
          run.unchangedMessage ? std::optional<QString>(L("doc.onlyProtectionRemoved"))
                               : std::nullopt;
      startRun(*again, run.completion, run.unlockWith ? run.unlockWith : password, unchanged,
               run.operation, run.successMessage, run.pageMap);
      return;
    }
  }
  statusMessage_ = ToolRunState::failure(document::describe(error));
  emitChanged();
  tell(run.completion, false);
}

bool DocumentModel::applyResult(EngineBytes output, const QString& successMessage,
                                std::optional<QString> password, const PageMap& pageMap) {
  const QString reloadFailed = L("No se pudo recargar el documento tras aplicar el cambio.");
  platform::PdfDocumentRef document = platform::PdfDocument::open(output);
  if (!document) {
    setStatusMessage(ToolRunState::failure(reloadFailed));
    return false;
  }
  acceptedPassword_.reset();
  std::optional<QString> chosen;
  if (document->isLocked()) {
    if (password && document->unlock(*password)) {
      chosen = password;
    } else {
      const int version = documentVersion_;
      const int edits = pdfKitEdits_;
      if (!unlockIfNeeded(*document)) {
        setStatusMessage(ToolRunState::failure(reloadFailed));
        return false;
      }
      // The prompt ran the event loop; a result for a document that moved on is not installed.
      if (documentVersion_ != version || pdfKitEdits_ != edits) {
        refuseAsStale();
        return false;
      }
      chosen = acceptedPassword_;
    }
  }
  if (document->isEncrypted()) {
    if (chosen) openPassword_ = chosen;
  } else {
    openPassword_.reset();
  }
  keepPlace(pageMap);
  if (std::optional<Snapshot> snapshot = snapshotNow()) pushSnapshot(std::move(*snapshot));
  pdfDocument_ = std::move(document);
  setEngineBytes(std::move(output));
  selection_.clear();
  ++documentVersion_;
  isModified_ = true;
  statusMessage_ = ToolRunState::success(successMessage);
  emitChanged();
  syncCanvas();
  return true;
}

}  // namespace tessary

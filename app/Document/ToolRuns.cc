// The frame every content-changing engine operation runs in: busy flag, background work, stale
// results, the unchanged outcome, the retry after removing an open password, and installing the
// result as one undoable step.
#include <QPointer>
#include <QThread>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"

namespace tessary {

using document::tell;

// What a run's background work hands back: the engine's output and, when it changed, that output
// opened for the screen.
struct DocumentModel::RunResult {
  EngineBytes output;
  platform::PdfDocumentRef opened;
};

// What a run carries from its start to its end on the main thread.
struct DocumentModel::RunEnd {
  EngineBytes input;
  Completion completion;
  std::optional<QString> unlockWith;
  std::optional<QString> unchangedMessage;
  Operation operation;
  SuccessText successMessage;
  PageMap pageMap;
  ContentStamp stamp;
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
             std::move(pageMap),    contentStamp()};
  isBusy_ = true;
  statusMessage_ = ToolRunState::processing();
  emitChanged();

  using Outcome = std::variant<RunResult, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  Operation work = run.operation;
  EngineBytes workInput = run.input;
  QThread* mainThread = thread();
  platform::Background::run(
      this,
      [work = std::move(work), workInput = std::move(workInput), mainThread]() -> Outcome {
        return document::catching<Outcome>([&] {
          RunResult result{work(workInput), nullptr};
          // Opening reads every page's size: done here, so that the main thread only shows it.
          if (result.output != workInput) {
            result.opened = platform::PdfDocument::open(result.output);
            if (result.opened) result.opened->moveToThread(mainThread);
          }
          return result;
        });
      },
      [self, run = std::move(run)](Outcome outcome) {
        // A tab closed meanwhile: nothing is installed, and the caller hears of it.
        if (!self) {
          tell(run.completion, false);
          return;
        }
        if (auto* result = std::get_if<RunResult>(&outcome)) {
          self->finishRun(run, std::move(*result));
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

void DocumentModel::finishRun(const RunEnd& run, RunResult result) {
  EngineBytes output = std::move(result.output);
  isBusy_ = false;
  if (!isCurrent(run.stamp)) {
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
  tell(run.completion,
       applyResult(std::move(output), text, run.unlockWith, run.pageMap, std::move(result.opened)));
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
  if (encryptedInput && openPassword_ && isCurrent(run.stamp) && confirmRemoveProtection &&
      confirmRemoveProtection()) {
    // The question ran the event loop: the document may have moved on under it.
    if (!isCurrent(run.stamp) || isBusy_ || !openPassword_) {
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
                                std::optional<QString> password, const PageMap& pageMap,
                                platform::PdfDocumentRef opened) {
  const QString reloadFailed = L("No se pudo recargar el documento tras aplicar el cambio.");
  platform::PdfDocumentRef document =
      opened ? std::move(opened) : platform::PdfDocument::open(output);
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
      const ContentStamp before = contentStamp();
      if (!unlockIfNeeded(*document)) {
        setStatusMessage(ToolRunState::failure(reloadFailed));
        return false;
      }
      // The prompt ran the event loop; a result for a document that moved on is not installed.
      if (!isCurrent(before)) {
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

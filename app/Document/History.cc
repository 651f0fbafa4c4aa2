// Undo and redo: whole-document snapshots, restored only when they open.
#include "Document/DocumentModel.h"

namespace tessary {

std::optional<DocumentModel::Snapshot> DocumentModel::snapshotNow() {
  finishPendingDeletion();
  if (engineBytes_) return Snapshot{*engineBytes_, std::nullopt, {}};
  if (annotationBase_) {
    if (carriedCache_ && isCurrent(carriedCache_->first)) {
      return Snapshot{carriedCache_->second, std::nullopt, {}};
    }
    if (std::optional<EngineBytes> edited = serialisation()) {
      return Snapshot{std::move(*edited), annotationBase_, {}};
    }
    return std::nullopt;
  }
  if (std::optional<EngineBytes> edited = serialisation()) {
    return Snapshot{std::move(*edited), std::nullopt, {}};
  }
  return std::nullopt;
}

std::optional<DocumentModel::Snapshot> DocumentModel::historySnapshot() {
  if (pendingDeletion_ && isCurrent(pendingDeletion_->stamp) && !engineBytes_) {
    const PendingDeletion& pending = *pendingDeletion_;
    if (pending.carryFrom) return Snapshot{*pending.carryFrom, pending.base, pending.pages};
    return Snapshot{pending.base, std::nullopt, pending.pages};
  }
  return snapshotNow();
}

void DocumentModel::pushSnapshot(Snapshot snapshot) {
  undoStack_.append(std::move(snapshot));
  redoStack_.clear();
  emitChanged();
}

bool DocumentModel::pushUndoSnapshot() {
  std::optional<Snapshot> snapshot = snapshotNow();
  if (!snapshot) return false;
  pushSnapshot(std::move(*snapshot));
  return true;
}

void DocumentModel::undo() { stepHistory(undoStack_, redoStack_); }

void DocumentModel::redo() { stepHistory(redoStack_, undoStack_); }

bool DocumentModel::stepHistory(QList<Snapshot>& from, QList<Snapshot>& to) {
  if (isBusy_ || from.isEmpty()) return false;
  const Snapshot wanted = from.last();
  const int version = documentVersion_;
  std::optional<QString> password;
  platform::PdfDocumentRef document = openSnapshot(wanted, password);
  // A snapshot that does not open, or whose password is not given, leaves the history as it
  // was; so does a document that changed while its password was asked for.
  if (!document || documentVersion_ != version || isBusy_ || from.isEmpty()) return false;
  from.removeLast();
  if (std::optional<Snapshot> current = historySnapshot()) to.append(std::move(*current));
  restore(wanted, std::move(document), std::move(password));
  return true;
}

platform::PdfDocumentRef DocumentModel::openSnapshot(const Snapshot& snapshot,
                                                     std::optional<QString>& password) {
  platform::PdfDocumentRef document = platform::PdfDocument::open(snapshot.bytes);
  if (!document) return nullptr;
  if (document->isLocked()) {
    // The password that opens the document now usually opens its history too.
    if (openPassword_ && document->unlock(*openPassword_)) {
      password = openPassword_;
    } else {
      if (!unlockIfNeeded(*document)) return nullptr;
      password = acceptedPassword_;
    }
  }
  return document;
}

void DocumentModel::restore(const Snapshot& snapshot, platform::PdfDocumentRef document,
                            std::optional<QString> password) {
  keepPlace();
  if (document->isEncrypted()) {
    openPassword_ = std::move(password);
  } else {
    openPassword_.reset();
  }
  pdfDocument_ = std::move(document);
  pendingDeletion_.reset();
  if (snapshot.carryBase) {
    // The viewer's edits are carried onto the base when the settled bytes are next needed.
    engineBytes_.reset();
    annotationBase_ = snapshot.carryBase;
    carriedCache_.reset();
  } else {
    setEngineBytes(snapshot.bytes);
  }
  if (!snapshot.deletedPages.isEmpty()) {
    for (auto page = snapshot.deletedPages.rbegin(); page != snapshot.deletedPages.rend(); ++page)
      pdfDocument_->removePage(int(*page) - 1);
    engineBytes_.reset();
    annotationBase_.reset();
    carriedCache_.reset();
  }
  selection_.clear();
  ++documentVersion_;
  if (!snapshot.deletedPages.isEmpty()) {
    startDeletion(snapshot.carryBase.value_or(snapshot.bytes),
                  snapshot.carryBase ? std::optional<EngineBytes>(snapshot.bytes) : std::nullopt,
                  snapshot.deletedPages);
  }
  isModified_ = true;
  statusMessage_ = ToolRunState::idle();
  emitChanged();
  syncCanvas();
}

}  // namespace tessary

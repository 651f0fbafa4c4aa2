// Undo and redo: whole-document snapshots, restored only when they open.
#include <QThread>

#include "Document/DocumentModel.h"
#include "Platform/PdfiumPriority.h"

namespace tessary {

std::optional<DocumentModel::Snapshot> DocumentModel::snapshotNow() {
  finishPendingDeletion();
  if (engineBytes_) {
    Snapshot snapshot{*engineBytes_, std::nullopt, {}, nullptr};
    snapshot.shown = shownForSnapshot(snapshot);
    return snapshot;
  }
  if (annotationBase_) {
    if (carriedCache_ && isCurrent(carriedCache_->first)) {
      return Snapshot{carriedCache_->second, std::nullopt, {}, nullptr};
    }
    if (std::optional<EngineBytes> edited = serialisation()) {
      return Snapshot{std::move(*edited), annotationBase_, {}, nullptr};
    }
    return std::nullopt;
  }
  if (std::optional<EngineBytes> edited = serialisation()) {
    return Snapshot{std::move(*edited), std::nullopt, {}, nullptr};
  }
  return std::nullopt;
}

std::optional<DocumentModel::Snapshot> DocumentModel::historySnapshot() {
  if (pendingDeletion_ && isCurrent(pendingDeletion_->stamp) && !engineBytes_) {
    const PendingDeletion& pending = *pendingDeletion_;
    if (pending.carryFrom)
      return Snapshot{*pending.carryFrom, pending.base, pending.pages, nullptr};
    return Snapshot{pending.base, std::nullopt, pending.pages, nullptr};
  }
  return snapshotNow();
}

platform::PdfDocumentRef DocumentModel::shownForSnapshot(const Snapshot& snapshot) const {
  const platform::PdfDocumentRef& shown = pdfDocument_;
  // An encrypted one would need its password remembered with it; it is opened again instead.
  if (!shown || shown->isLocked() || shown->isEncrypted() || shown->isEdited()) return nullptr;
  const EngineBytes& source = shown->sourceBytes();
  if (snapshot.carryBase || !snapshot.deletedPages.isEmpty() ||
      source.data() != snapshot.bytes.data() || source.size() != snapshot.bytes.size())
    return nullptr;
  return shown;
}

bool DocumentModel::showsStep(const Snapshot& snapshot) {
  // A document shown when its snapshot was pushed may have been changed on screen since.
  return snapshot.shown && (snapshot.shownAsLeft || !snapshot.shown->isEdited());
}

void DocumentModel::putOnTop(QList<Snapshot>& stack, Snapshot snapshot) {
  if (!stack.isEmpty()) {
    stack.last().shown.reset();
    stack.last().shownAsLeft = false;
  }
  stack.append(std::move(snapshot));
}

void DocumentModel::pushSnapshot(Snapshot snapshot) {
  putOnTop(undoStack_, std::move(snapshot));
  redoStack_.clear();
  emitChanged();
}

void DocumentModel::openAhead(QList<Snapshot>& stack) {
  if (stack.isEmpty() || showsStep(stack.last())) return;
  stack.last().shown.reset();
  const EngineBytes bytes = stack.last().bytes;
  QThread* mainThread = thread();
  platform::Background::run(
      this,
      [bytes, mainThread] {
        // Behind what the user looks at now.
        platform::PdfiumPriority::yield();
        platform::PdfDocumentRef opened = platform::PdfDocument::open(bytes);
        if (opened) opened->moveToThread(mainThread);
        return opened;
      },
      [this, &stack, bytes](platform::PdfDocumentRef opened) {
        // Only for the step still on top; a locked one asks for its password when reached.
        if (!opened || opened->isLocked() || stack.isEmpty() || stack.last().shown) return;
        const EngineBytes& top = stack.last().bytes;
        if (top.data() == bytes.data() && top.size() == bytes.size())
          stack.last().shown = std::move(opened);
      });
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
  if (std::optional<Snapshot> current = historySnapshot()) {
    // Coming back to this step finds it as it was left, deleted pages and all, with nothing to
    // open or remove again. An encrypted one would need its password kept with it.
    if (pdfDocument_ && !pdfDocument_->isLocked() && !pdfDocument_->isEncrypted()) {
      current->shown = pdfDocument_;
      current->shownAsLeft = true;
    }
    putOnTop(to, std::move(*current));
  }
  const bool asLeft = wanted.shownAsLeft && document == wanted.shown;
  restore(wanted, std::move(document), std::move(password), asLeft);
  openAhead(from);
  return true;
}

platform::PdfDocumentRef DocumentModel::openSnapshot(const Snapshot& snapshot,
                                                     std::optional<QString>& password) {
  if (showsStep(snapshot)) return snapshot.shown;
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
                            std::optional<QString> password, bool asLeft) {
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
    if (!asLeft) {
      for (auto page = snapshot.deletedPages.rbegin(); page != snapshot.deletedPages.rend(); ++page)
        pdfDocument_->removePage(int(*page) - 1);
    }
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

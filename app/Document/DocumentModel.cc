// State, the settled bytes and the registry of live models.
#include "Document/DocumentModel.h"

#include <QFileInfo>

#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Platform/FileContents.h"
#include "Platform/FilePath.h"
#include "Platform/Speech.h"
#include "Services/ServiceOutput.h"

namespace tessary {

namespace {

// Every model ever made whose object may still exist, in creation order; main thread only.
QList<QPointer<DocumentModel>>& registry() {
  // Built on the first call, so it exists however early the first model registers.
  static QList<QPointer<DocumentModel>> models;
  return models;
}

bool askToRemoveProtection() {
  platform::Alert alert;
  alert.message = L("doc.encrypted.removeTitle");
  alert.informativeText = L("doc.encrypted.removeMessage");
  alert.buttons = {L("doc.encrypted.removeButton"), L("unsaved.alert.cancel")};
  // Buttons are numbered in the order listed above, so 0 is the removal button; any other answer
  // keeps the protection.
  return platform::Alerts::run(alert).button == 0;
}

}  // namespace

DocumentModel::DocumentModel()
    : displayMode_(DisplayMode(int(AppPreferences::shared().defaultDisplayMode()))),
      displaysAsBook_(AppPreferences::shared().defaultDisplaysAsBook()),
      fileSystem_(&FileSystemCalls::system()) {
  confirmRemoveProtection = askToRemoveProtection;
  registerModel(this);
}

DocumentModel::~DocumentModel() {
  for (const auto& connection : viewConnections_) disconnect(connection);
  for (const auto& connection : searchConnections_) disconnect(connection);
}

void DocumentModel::registerModel(DocumentModel* model) {
  auto& models = registry();
  // A QPointer turns null when its object is destroyed, so dropping null entries here keeps the
  // list from growing with each closed document.
  models.removeIf([](const QPointer<DocumentModel>& box) { return box.isNull(); });
  models.append(model);
}

QList<DocumentModel*> DocumentModel::modifiedInstances() {
  QList<DocumentModel*> modified;
  for (const auto& box : registry()) {
    // Entries are pruned only when a model registers, so a destroyed one can still be listed and
    // has to be skipped.
    if (box && box->isModified()) modified.append(box.data());
  }
  return modified;
}

void DocumentModel::emitChanged() { emit changed(); }

void DocumentModel::setSelection(QSet<int> selection) {
  if (selection == selection_) return;
  selection_ = std::move(selection);
  emitChanged();
}

void DocumentModel::setStatusMessage(ToolRunState status) {
  statusMessage_ = std::move(status);
  emitChanged();
}

void DocumentModel::setReadingMode(bool reading) {
  if (reading == isReadingMode_) return;
  isReadingMode_ = reading;
  emitChanged();
}

// ---- settled bytes ----

void DocumentModel::setEngineBytes(std::optional<EngineBytes> bytes) {
  // New engine bytes already hold the viewer edits, so the base and the cached carry are dropped.
  // Passing nothing leaves both in place.
  if (bytes) {
    annotationBase_.reset();
    carriedCache_.reset();
  }
  engineBytes_ = std::move(bytes);
}

void DocumentModel::finishPendingDeletion() {
  if (!pendingDeletion_) return;
  // The record is taken out before the work starts, so a deletion that fails is not tried again on
  // the next call.
  const PendingDeletion record = std::move(*pendingDeletion_);
  pendingDeletion_.reset();
  // A changed stamp means the record describes older content, and engine bytes already present
  // need no deletion; either way the record is discarded.
  if (!isCurrent(record.stamp) || engineBytes_) return;
  try {
    // The carry comes before the deletion because `pages` are numbered as in `base`, with the
    // doomed pages still in it.
    const EngineBytes base = record.carryFrom
                                 ? PdfCoreBridge::carryAnnotations(record.base, *record.carryFrom)
                                 : record.base;
    // Neither counter behind the content stamp moves here: the bytes catch up with what the screen
    // already shows, so work stamped earlier stays current.
    setEngineBytes(PdfCoreBridge::deletePages(base, record.pages));
  } catch (const std::exception&) {
    // The on-screen document already lacks the pages; its serialisation stands in.
  }
}

std::optional<EngineBytes> DocumentModel::settledData() {
  finishPendingDeletion();
  return pdfData();
}

std::optional<EngineBytes> DocumentModel::pdfData() {
  // Tried in order: the engine's own bytes, then the viewer edits carried onto the last engine
  // bytes, and last the viewer's plain serialisation.
  if (engineBytes_) return engineBytes_;
  if (auto carried = carriedBytes()) return carried;
  return serialisation();
}

std::optional<EngineBytes> DocumentModel::serialisation() {
  if (!pdfDocument_) return std::nullopt;
  return pdfDocument_->dataRepresentation();
}

std::optional<EngineBytes> DocumentModel::carriedBytes() {
  if (!annotationBase_) return std::nullopt;
  // The stamp is the cache key: a carry made at version 3 with 2 edits is reused until either
  // number changes.
  if (carriedCache_ && isCurrent(carriedCache_->first)) return carriedCache_->second;
  const std::optional<EngineBytes> edited = serialisation();
  if (!edited) return std::nullopt;
  try {
    EngineBytes carried = PdfCoreBridge::carryAnnotations(*annotationBase_, *edited);
    carriedCache_ = std::make_pair(contentStamp(), carried);
    return carried;
  } catch (const std::exception&) {
    // An encrypted base is refused by the engine; the serialisation keeps its encryption.
    return std::nullopt;
  }
}

void DocumentModel::markChangedByPDFKit() {
  // Only the first edit after engine bytes records them as the base. A second edit finds
  // `engineBytes_` already empty, and copying it again would lose the base.
  if (!annotationBase_) annotationBase_ = engineBytes_;
  engineBytes_.reset();
  // Makes every stamp taken earlier stale, including those of the cached carry and a pending
  // deletion.
  ++pdfKitEdits_;
}

// ---- names ----

QString DocumentModel::displayName() const {
  if (!fileURL_) return L("Sin título");
  return platform::displayPath(QFileInfo(*fileURL_).fileName());
}

QString DocumentModel::suggestedBaseName() const {
  if (!fileURL_) return L("file.documentBase");
  const QString name = QFileInfo(*fileURL_).fileName();
  const qsizetype dot = name.lastIndexOf('.');
  // "a.tar.gz" gives "a.tar"; ".notes" (dot at 0) and "notes" (no dot, -1) stay whole.
  return dot > 0 ? name.left(dot) : name;
}

// ---- what the sources share ----

namespace document {

QString describe(const std::exception_ptr& error) {
  try {
    // `error` must hold an exception; rethrowing a null pointer is undefined behaviour.
    std::rethrow_exception(error);
  } catch (const PdfCoreError& engine) {
    return engine.description();
  } catch (const UserFacingError& failure) {
    return failure.description();
  } catch (const std::exception& other) {
    return QString::fromUtf8(other.what());
  } catch (...) {
    return L("engine.error.internal");
  }
}

EngineBytes readWholeFile(const QString& path) {
  int error = 0;
  std::optional<QByteArray> contents = platform::readWholeFile(path, &error);
  if (!contents) throw UserFacingError(fileErrorReason(error));
  return EngineBytes::fromByteArray(std::move(*contents));
}

EngineBytes namingLockedOutsideFiles(const QList<OutsidePdf>& outside,
                                     const std::function<EngineBytes()>& work) {
  try {
    return work();
  } catch (const PdfCoreError& error) {
    // Other engine failures leave unchanged, since only an encryption refusal can be blamed on a
    // locked file.
    if (error.kind() != PdfCoreError::Kind::ffi || error.code() != PDFCORE_ENCRYPTED) throw;
    // Only on this failure: opening each file again costs a load of it.
    for (const OutsidePdf& file : outside) {
      // A negative page count is an error code with its sign flipped. The first locked file in
      // list order is the one named.
      if (PdfCoreBridge::pageCount(file.bytes) == -PDFCORE_ENCRYPTED)
        throw UserFacingError(L("doc.add.needsPassword", file.name));
    }
    // No outside file is locked, so the engine's original error goes on to the caller.
    throw;
  }
}

}  // namespace document

}  // namespace tessary

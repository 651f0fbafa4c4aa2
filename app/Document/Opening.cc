// Opening files and bytes (asking for the open password), saving and the unsaved-changes
// question.
#include <QFileInfo>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Platform/Desktop.h"
#include "Platform/FilePanels.h"
#include "Platform/FilePath.h"
#include "Platform/PdfiumPriority.h"
#include "Services/ServiceOutput.h"

namespace tessary {

bool DocumentModel::unlockIfNeeded(platform::PdfDocument& document) {
  QString informative = L("password.message");
  while (document.isLocked()) {
    platform::Alert alert;
    alert.message = L("password.title");
    alert.informativeText = informative;
    alert.buttons = {L("password.unlock"), L("unsaved.alert.cancel")};
    platform::AlertField field;
    field.secure = true;
    field.size = {240, 24};
    field.placeholder = L("password.placeholder");
    alert.field = field;
    const platform::AlertAnswer answer = platform::Alerts::run(alert);
    if (answer.button != 0) return false;
    if (document.unlock(answer.text)) {
      acceptedPassword_ = answer.text;
      return true;
    }
    informative = L("password.wrong");
  }
  return true;
}

void DocumentModel::openFile(const QString& path) {
  // Read whole, never mapped: a file changed or truncated by another program afterwards must not
  // change (or fault) the document held here.
  std::optional<EngineBytes> bytes;
  QString readFailure;
  try {
    bytes = document::readWholeFile(path);
  } catch (const document::UserFacingError& failure) {
    readFailure = failure.description();
  }
  // The user waits for this one: pictures and thumbnails let it pass until its first pages are
  // asked for, which then go first themselves.
  std::optional<platform::PdfiumPriority::Urgent> urgent;
  urgent.emplace();
  platform::PdfDocumentRef document = bytes ? platform::PdfDocument::open(*bytes) : nullptr;
  if (!document) {
    // The status may be shown on another tab's banner: it names the file it is about.
    const QString name = platform::displayPath(QFileInfo(path).fileName());
    setStatusMessage(ToolRunState::failure(bytes ? L("doc.open.notPdf", name)
                                                 : L("doc.open.unreadable", name, readFailure)));
    return;
  }
  acceptedPassword_.reset();
  if (document->isLocked()) urgent.reset();  // nothing to hurry while the password is asked
  if (!unlockIfNeeded(*document)) return;
  install(std::move(document), std::move(bytes), path, false);
  urgent.reset();
  platform::RecentDocuments::add(path);
}

void DocumentModel::openData(EngineBytes bytes, std::optional<QString> sourcePath, bool unsaved) {
  platform::PdfDocumentRef document = platform::PdfDocument::open(bytes);
  if (!document) {
    setStatusMessage(ToolRunState::failure(
        sourcePath ? L("doc.open.notPdf", platform::displayPath(QFileInfo(*sourcePath).fileName()))
                   : L("No se pudo abrir el PDF.")));
    return;
  }
  acceptedPassword_.reset();
  if (!unlockIfNeeded(*document)) return;
  install(std::move(document), std::move(bytes), std::move(sourcePath), unsaved);
}

void DocumentModel::install(platform::PdfDocumentRef document, std::optional<EngineBytes> bytes,
                            std::optional<QString> path, bool modified) {
  if (document->isEncrypted()) {
    openPassword_ = acceptedPassword_;
  } else {
    openPassword_.reset();
  }
  undoStack_.clear();
  redoStack_.clear();
  fileURL_ = std::move(path);
  pdfDocument_ = std::move(document);
  // Nothing of the previous content may be carried onto or deleted from the new one.
  pendingDeletion_.reset();
  annotationBase_.reset();
  carriedCache_.reset();
  setEngineBytes(std::move(bytes));
  selection_.clear();
  ++documentVersion_;
  isModified_ = modified;
  statusMessage_ = ToolRunState::idle();
  emitChanged();
  syncCanvas();
}

void DocumentModel::save() {
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) {
    setStatusMessage(ToolRunState::failure(L("doc.save.noData")));
    return;
  }
  if (!fileURL_) {
    saveAs();
    return;
  }
  const QString path = *fileURL_;
  const WriteOutcome outcome = ServiceOutput::writeReplacingSafely(path, *bytes, *fileSystem_);
  if (!outcome.ok()) {
    setStatusMessage(ToolRunState::failure(outcome.failure->describe()));
    ServiceOutput::reportWriteFailure(path, *outcome.failure);
    return;
  }
  isModified_ = false;
  setStatusMessage(ToolRunState::success(
      L("doc.save.success", platform::displayPath(QFileInfo(path).fileName()))));
}

void DocumentModel::saveAs() {
  if (!settledData()) {
    setStatusMessage(ToolRunState::failure(L("doc.save.noData")));
    return;
  }
  const QString proposed =
      fileURL_ ? QFileInfo(*fileURL_).fileName() : suggestedBaseName() + QStringLiteral(".pdf");
  const std::optional<QString> chosen =
      platform::FilePanels::savePath(proposed, {platform::ContentType::pdf});
  if (!chosen || chosen->isEmpty()) return;
  // The panel ran the event loop: save the document as it is now, not as it was before.
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) {
    setStatusMessage(ToolRunState::failure(L("doc.save.noData")));
    return;
  }
  const WriteOutcome outcome = ServiceOutput::writeReplacingSafely(*chosen, *bytes, *fileSystem_);
  if (!outcome.ok()) {
    ServiceOutput::reportWriteFailure(*chosen, *outcome.failure);
    return;
  }
  fileURL_ = *chosen;
  isModified_ = false;
  // The file under its new name is the one the user will look for next time.
  platform::RecentDocuments::add(*chosen);
  setStatusMessage(ToolRunState::success(
      L("doc.save.success", platform::displayPath(QFileInfo(*chosen).fileName()))));
}

void DocumentModel::confirmDiscardIfNeeded(std::function<void()> openInNewWindow,
                                           std::function<void()> onProceed) {
  if (!isModified_) {
    if (onProceed) onProceed();
    return;
  }
  enum class Choice { save, saveAs, dontSave, newWindow, cancel };
  QList<Choice> choices{Choice::save, Choice::saveAs, Choice::dontSave};
  if (openInNewWindow) choices << Choice::newWindow;
  choices << Choice::cancel;

  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("unsaved.alert.title", displayName());
  alert.informativeText = L("unsaved.alert.message");
  for (Choice choice : choices) {
    switch (choice) {
      case Choice::save:
        alert.buttons << L("unsaved.alert.save");
        break;
      case Choice::saveAs:
        alert.buttons << L("unsaved.alert.saveAs");
        break;
      case Choice::dontSave:
        alert.buttons << L("unsaved.alert.dontSave");
        break;
      case Choice::newWindow:
        alert.buttons << L("unsaved.alert.newWindow");
        break;
      case Choice::cancel:
        alert.buttons << L("unsaved.alert.cancel");
        break;
    }
  }
  alert.ctrlDButton = int(choices.indexOf(Choice::dontSave));
  alert.escapeButton = int(choices.size()) - 1;
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  const Choice choice = answer.button >= 0 && answer.button < choices.size()
                            ? choices[answer.button]
                            : Choice::cancel;
  // Whether to go on is read after the saving, which itself reads the document afresh.
  switch (choice) {
    case Choice::save:
      if (fileURL_) {
        save();
      } else {
        saveAs();
      }
      if (!isModified_ && onProceed) onProceed();
      break;
    case Choice::saveAs:
      saveAs();
      if (!isModified_ && onProceed) onProceed();
      break;
    case Choice::dontSave:
      if (onProceed) onProceed();
      break;
    case Choice::newWindow:
      if (openInNewWindow) openInNewWindow();
      break;
    case Choice::cancel:
      break;
  }
}

}  // namespace tessary

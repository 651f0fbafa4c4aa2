// Bringing outside files into the tab: PDF files appended (or opened into an empty tab), images
// as new pages or as a new document.
#include <QFileInfo>
#include <QPointer>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Platform/FilePanels.h"
#include "Platform/FilePath.h"

namespace tessary {

using document::tell;

namespace {

QList<EngineBytes> readAll(const QStringList& paths) {
  QList<EngineBytes> contents;
  contents.reserve(paths.size());
  for (const QString& path : paths) contents.append(document::readWholeFile(path));
  return contents;
}

// `documents` merged in order; the first is the open document when `openFirst`, and every other
// one is the file of `paths` at its place.
EngineBytes mergeFiles(QList<EngineBytes> documents, const QStringList& paths, bool openFirst) {
  QList<document::OutsidePdf> outside;
  const qsizetype first = openFirst ? 1 : 0;
  for (qsizetype index = first; index < documents.size(); ++index)
    outside.append(
        {platform::displayPath(QFileInfo(paths[index - first]).fileName()), documents[index]});
  return document::namingLockedOutsideFiles(outside,
                                            [&] { return PdfCoreBridge::merge(documents); });
}

const QList<platform::ContentType> kImageTypes{platform::ContentType::jpeg,
                                               platform::ContentType::png};

}  // namespace

void DocumentModel::addFiles(const QStringList& paths, Completion completion) {
  if (paths.isEmpty()) {
    tell(completion, false);
    return;
  }
  if (pdfData()) {
    runBridge(
        std::move(completion), std::nullopt, std::nullopt,
        [paths](const EngineBytes& pdf) {
          QList<EngineBytes> documents{pdf};
          documents.append(readAll(paths));
          return mergeFiles(std::move(documents), paths, true);
        },
        [](const EngineBytes&, const EngineBytes&) { return L("PDF añadido/unido."); });
    return;
  }

  // Into an empty tab: the files become its document.
  const bool single = paths.size() == 1;
  openMadeDocument(
      [paths] {
        QList<EngineBytes> contents = readAll(paths);
        if (contents.size() == 1) return contents.first();
        return mergeFiles(std::move(contents), paths, false);
      },
      single ? std::optional<QString>(paths.first()) : std::nullopt, !single,
      L("PDF añadido/unido."), std::move(completion));
}

void DocumentModel::addFilesPanel(Completion completion) {
  addFiles(platform::FilePanels::pickFiles({platform::ContentType::pdf}, true),
           std::move(completion));
}

void DocumentModel::createFromImages(const QStringList& paths, Completion completion) {
  if (paths.isEmpty()) {
    tell(completion, false);
    return;
  }
  openMadeDocument([paths] { return PdfCoreBridge::imagesToPdf(readAll(paths)); }, std::nullopt,
                   true, L("PDF creado a partir de las imágenes."), std::move(completion));
}

// Makes a document in the background and opens it into the tab. The user chose the files for
// the tab as it was then: a tab opened or edited meanwhile is not replaced behind them.
void DocumentModel::openMadeDocument(std::function<EngineBytes()> make,
                                     std::optional<QString> sourcePath, bool unsaved,
                                     QString successText, Completion completion) {
  setStatusMessage(ToolRunState::processing());
  const ContentStamp stamp = contentStamp();
  using Outcome = std::variant<EngineBytes, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  platform::Background::run(
      this,
      [make = std::move(make)]() -> Outcome {
        return document::catching<Outcome>([&] { return make(); });
      },
      [self, stamp, sourcePath, unsaved, successText,
       completion = std::move(completion)](Outcome outcome) {
        if (!self) {
          tell(completion, false);
          return;
        }
        if (auto* error = std::get_if<std::exception_ptr>(&outcome)) {
          self->setStatusMessage(ToolRunState::failure(document::describe(*error)));
          tell(completion, false);
          return;
        }
        if (!self->isCurrent(stamp)) {
          self->refuseAsStale();
          tell(completion, false);
          return;
        }
        const int before = self->documentVersion_;
        self->openData(std::get<EngineBytes>(outcome), sourcePath, unsaved);
        if (self->documentVersion_ == before) {
          // Not a PDF (its failure is shown), or its password prompt was cancelled.
          if (self->statusMessage_.kind() == ToolRunState::Kind::processing) {
            self->setStatusMessage(ToolRunState::idle());
          }
          tell(completion, false);
          return;
        }
        self->setStatusMessage(ToolRunState::success(successText));
        tell(completion, true);
      },
      platform::Background::Delivery::always);
}

void DocumentModel::createFromImagesPanel(Completion completion) {
  const QStringList paths = platform::FilePanels::pickFiles(kImageTypes, true);
  if (paths.isEmpty()) {
    tell(completion, false);
    return;
  }
  QPointer<DocumentModel> self(this);
  confirmDiscardIfNeeded({}, [self, paths, completion] {
    if (self) self->createFromImages(paths, completion);
  });
}

void DocumentModel::addImages(const QStringList& paths, Completion completion) {
  if (paths.isEmpty()) {
    tell(completion, false);
    return;
  }
  if (!pdfData()) {
    createFromImages(paths, std::move(completion));
    return;
  }
  const qlonglong count = paths.size();
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [paths](const EngineBytes& pdf) {
        const EngineBytes images = PdfCoreBridge::imagesToPdf(readAll(paths));
        return PdfCoreBridge::merge({pdf, images});
      },
      [count](const EngineBytes&, const EngineBytes&) {
        return L("images.appended.success", count);
      });
}

}  // namespace tessary

// Producing files from the open document without changing it: page images, its text, and parts
// below a size. Outputs are created under names that replace nothing, whole or not at all.
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"

namespace tessary {

using document::tell;

namespace {

// Images of one engine call at most, which bounds the memory one call holds.
constexpr int kRenderRun = 16;

// Writes `base` + `tail` (the page or part and the extension) under a free name; the base gives
// way when the name would be too long, so the tail always tells which page or part it is.
void writeOrThrow(const FileSystemCalls& fs, const QString& folder, const QString& base,
                  const QString& tail, const EngineBytes& bytes) {
  // A throw here ends the caller's loop: pages or parts written before it stay in the folder, the
  // later ones are not tried, and finishExport gets the error.
  const QString name = ServiceOutput::fitBaseName(base, tail, ServiceOutput::kNumberRoom) + tail;
  const WriteOutcome outcome = ServiceOutput::writeNew(folder, name, bytes, fs);
  if (!outcome.ok()) {
    throw document::UserFacingError(L("file.writeFailed",
                                      platform::displayPath(folder + '/' + name),
                                      outcome.failure->describe()));
  }
}

// Counts characters as a reader sees them, where QString::size() counts UTF-16 units: an "e"
// followed by a combining accent has size 2 but counts as 1. The finder starts at position 0,
// which is not counted, and returns -1 past the end, so empty text gives 0.
int graphemeCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

// Ends an export that wrote into `folder`: the status and the completion.
void finishExport(const QPointer<DocumentModel>& self, const QString& folder,
                  const std::optional<std::exception_ptr>& error, const QString& successText,
                  const DocumentModel::Completion& completion) {
  // `self` is null once the model is gone. Only the status depends on it: the folder is still
  // opened when the preference asks for it, and the completion still hears the outcome.
  if (error) {
    if (self) self->setStatusMessage(ToolRunState::failure(document::describe(*error)));
    tell(completion, false);
    return;
  }
  if (AppPreferences::shared().openResultOnFinish()) {
    platform::Desktop::open(QUrl::fromLocalFile(folder));
  }
  if (self) self->setStatusMessage(ToolRunState::success(successText));
  tell(completion, true);
}

}  // namespace

// Groups page indices into runs that one render call can cover. {0, 1, 2, 5} becomes {0, 3} and
// {5, 1}; twenty pages from 0 with a limit of 16 become {0, 16} and {16, 4}. Input must be
// ascending to merge well: an index that does not directly follow the last run, a repeated one
// included, starts a new run.
QList<DocumentModel::PageRun> DocumentModel::contiguousRuns(const QList<int>& indices,
                                                            int maxLength) {
  QList<PageRun> runs;
  for (int index : indices) {
    // The emptiness test has to come first, because last() on an empty list is invalid.
    if (!runs.isEmpty() && index == runs.last().first + runs.last().count &&
        runs.last().count < maxLength) {
      ++runs.last().count;
    } else {
      runs.append({index, 1});
    }
  }
  return runs;
}

// Checks and choices happen here, then rendering and writing run in the background on copies, so
// later edits to the document do not reach an export under way. Each early return reports false
// and comes before the processing status is set, so none leaves that status standing.
void DocumentModel::exportToImages(double dpi, int32_t format, Completion completion) {
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) {
    tell(completion, false);
    return;
  }
  QList<int> indices;
  if (!selection_.isEmpty()) {
    // A QSet has no order, and contiguousRuns merges only neighbours that arrive ascending.
    indices = QList<int>(selection_.begin(), selection_.end());
    std::sort(indices.begin(), indices.end());
  } else {
    const int pageCount = pdfDocument_ ? pdfDocument_->pageCount() : 0;
    for (int index = 0; index < pageCount; ++index) indices.append(index);
  }
  // Reached with no selection and either no document or one without pages.
  if (indices.isEmpty()) {
    tell(completion, false);
    return;
  }
  const std::optional<ServiceOutput::OutputFolder> output = ServiceOutput::resolveOutputFolder();
  if (!output) {
    tell(completion, false);
    return;
  }
  const std::optional<QString> folder = output->path;
  // PDF space has 72 units to the inch, so 144 dpi gives a scale of 2.
  const float scale = float(dpi / 72.0);
  const QString baseName = suggestedBaseName();
  setStatusMessage(ToolRunState::processing());

  // The model may be destroyed while the work runs; the guarded pointer then reads as null in the
  // completion step.
  QPointer<DocumentModel> self(this);
  const QString folderName = QDir(*folder).dirName();
  const qlonglong asked = indices.size();
  platform::Background::run(
      this,
      [fs = fileSystem_, bytes = *bytes, indices, format, scale, baseName,
       folder = *folder]() -> std::optional<std::exception_ptr> {
        try {
          // The same `format` number is cast to ImageFormat for the engine below, so 0 must stay
          // PNG there for extension and content to agree.
          const QString extension = format == 0 ? QStringLiteral("png") : QStringLiteral("jpg");
          // Each run is written before the next is rendered, so one run's images at most are held
          // at a time.
          for (const PageRun& run : contiguousRuns(indices, kRenderRun)) {
            const QList<EngineBytes> images =
                PdfCoreBridge::renderPages(bytes, uint32_t(run.first), uint32_t(run.count), scale,
                                           PdfCoreBridge::ImageFormat(format));
            // Fewer images than pages asked for is a failed export, not a shorter one.
            if (images.size() != run.count) {
              throw document::UserFacingError(L("doc.pdfToImages.pagesMissing"));
            }
            for (int k = 0; k < run.count; ++k) {
              // File names count pages from 1: in the run {4, 3}, k = 2 is index 6 and gives
              // "-p7.png".
              const QString tail = QStringLiteral("-p%1.%2").arg(run.first + k + 1).arg(extension);
              writeOrThrow(*fs, folder, baseName, tail, images[k]);
            }
          }
          return std::nullopt;
        } catch (...) {
          // Carried as a value so that finishExport can describe the failure after the work has
          // ended.
          return std::current_exception();
        }
      },
      [self, folder = *folder, folderName, asked,
       completion = std::move(completion)](std::optional<std::exception_ptr> error) {
        // `asked` equals the number of files written whenever this text is shown, since a missing
        // image or a failed write takes the error path.
        finishExport(self, folder, error, L("doc.pdfToImages.success", asked, folderName),
                     completion);
      },
      platform::Background::Delivery::always);
}

void DocumentModel::extractText(
    std::function<void(std::variant<QString, std::exception_ptr>)> completion) {
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) return;
  // Selected pages go over 1-based and ascending, so a selection of {4, 0} becomes {1, 5}; with
  // nothing selected the list is empty.
  const PdfCoreBridge::Pages pages = selectedPagesOneIndexed().value_or(PdfCoreBridge::Pages{});
  setStatusMessage(ToolRunState::processing());
  using Outcome = std::variant<QString, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  platform::Background::run(
      this,
      [bytes = *bytes, pages]() -> Outcome {
        return document::catching<Outcome>(
            [&] { return PdfCoreBridge::extractText(bytes, pages); });
      },
      [self, completion = std::move(completion)](Outcome outcome) {
        // The status must be set before the completion runs, because the outcome is moved into it
        // and the text could no longer be counted.
        if (self) {
          if (auto* text = std::get_if<QString>(&outcome)) {
            self->setStatusMessage(
                ToolRunState::success(L("doc.extractText.success", graphemeCount(*text))));
          } else {
            self->setStatusMessage(
                ToolRunState::failure(document::describe(std::get<std::exception_ptr>(outcome))));
          }
        }
        if (completion) completion(std::move(outcome));
      },
      platform::Background::Delivery::always);
}

// Computes the parts in memory and writes no file; the completion receives them with their report,
// in the form saveSplitParts takes. A failure shows in the status and reaches the completion as
// nullopt.
void DocumentModel::splitBySize(uint64_t maxBytes,
                                std::function<void(std::optional<SplitBySizeResult>)> completion) {
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) {
    if (completion) completion(std::nullopt);
    return;
  }
  setStatusMessage(ToolRunState::processing());
  using Outcome = std::variant<SplitBySizeResult, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  platform::Background::run(
      this,
      [bytes = *bytes, maxBytes]() -> Outcome {
        return document::catching<Outcome>([&] {
          PdfCoreBridge::SplitBySizeResult split = PdfCoreBridge::splitBySize(bytes, maxBytes);
          return SplitBySizeResult{std::move(split.parts), std::move(split.report)};
        });
      },
      [self, completion = std::move(completion)](Outcome outcome) {
        if (auto* result = std::get_if<SplitBySizeResult>(&outcome)) {
          // Idle rather than success: nothing has been saved yet.
          if (self) self->setStatusMessage(ToolRunState::idle());
          if (completion) completion(std::move(*result));
          // Without this return, the std::get below would throw, as the outcome holds no
          // exception.
          return;
        }
        if (self) {
          self->setStatusMessage(
              ToolRunState::failure(document::describe(std::get<std::exception_ptr>(outcome))));
        }
        if (completion) completion(std::nullopt);
      },
      platform::Background::Delivery::always);
}

void DocumentModel::saveSplitParts(const SplitBySizeResult& result, Completion completion) {
  if (result.parts.isEmpty()) return;
  const std::optional<ServiceOutput::OutputFolder> output = ServiceOutput::resolveOutputFolder();
  if (!output) return;
  const std::optional<QString> folder = output->path;
  const QString baseName = suggestedBaseName();
  // The report is optional; without one this list is empty and the parts are numbered instead.
  const QList<PdfCoreBridge::SplitPart> reported =
      result.report ? result.report->parts : QList<PdfCoreBridge::SplitPart>{};
  setStatusMessage(ToolRunState::processing());

  QPointer<DocumentModel> self(this);
  const QString folderName = QDir(*folder).dirName();
  const qlonglong partCount = result.parts.size();
  // `result` is only a reference, so the work takes its own copy of the parts to outlive this
  // call.
  platform::Background::run(
      this,
      [fs = fileSystem_, parts = result.parts, reported, baseName,
       folder = *folder]() -> std::optional<std::exception_ptr> {
        try {
          for (qsizetype i = 0; i < parts.size(); ++i) {
            // Parts and report entries are matched by position. An entry from 1 to 4 gives
            // "-p1-4.pdf" and one from 5 to 5 gives "-p5.pdf"; a third part with no entry gives
            // "-3.pdf".
            QString suffix = QString::number(i + 1);
            if (i < reported.size()) {
              const PdfCoreBridge::SplitPart& part = reported[i];
              suffix = QStringLiteral("p%1").arg(part.start);
              if (part.end != part.start) suffix += QStringLiteral("-%1").arg(part.end);
            }
            writeOrThrow(*fs, folder, baseName, '-' + suffix + QStringLiteral(".pdf"), parts[i]);
          }
          return std::nullopt;
        } catch (...) {
          return std::current_exception();
        }
      },
      [self, folder = *folder, folderName, partCount,
       completion = std::move(completion)](std::optional<std::exception_ptr> error) {
        finishExport(self, folder, error, L("splitBySize.saved", partCount, folderName),
                     completion);
      },
      platform::Background::Delivery::always);
}

}  // namespace tessary

// Reports about the open document, and writing out one of its attachments. Nothing here changes
// the document, so none of it goes through the tool-run frame.
#include <QFileInfo>
#include <QPointer>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"

namespace tessary {

using document::tell;

namespace {

// The body all report runs share. A failure is shown even for a quiet run; the completion hears
// of the outcome even when the model is gone by then.
template <typename Report>
bool runReport(DocumentModel* model, bool quiet, Report (*engineReport)(const EngineBytes&),
               DocumentModel::ReportCompletion<Report> completion) {
  const std::optional<EngineBytes> bytes = model->settledData();
  // With no settled bytes nothing is started and the completion is never called, so a caller
  // learns of this from the return value alone.
  if (!bytes) return false;
  if (!quiet) model->setStatusMessage(ToolRunState::processing());
  using Outcome = std::variant<Report, std::exception_ptr>;
  // The callback below is delivered even after the model is destroyed. This pointer reads as null
  // by then, so the status is touched only behind a check of it.
  QPointer<DocumentModel> self(model);
  platform::Background::run(
      model,
      [bytes = *bytes, engineReport]() -> Outcome {
        // The job works on its own captured bytes and never touches the model. What the engine
        // throws comes back as the exception_ptr alternative and is told apart on delivery.
        return document::catching<Outcome>([&] { return engineReport(bytes); });
      },
      [self, quiet, completion = std::move(completion)](Outcome outcome) {
        // A quiet run that succeeds leaves the status line as it was, since it never set it to
        // processing either.
        if (std::holds_alternative<Report>(outcome)) {
          if (!quiet && self) self->setStatusMessage(ToolRunState::idle());
        } else if (self) {
          self->setStatusMessage(
              ToolRunState::failure(document::describe(std::get<std::exception_ptr>(outcome))));
        }
        // This comes last because it moves the outcome away, and the failure branch above still
        // has to read the exception from it.
        if (completion) completion(std::move(outcome));
      },
      platform::Background::Delivery::always);
  // True means only that the run was started; whether the engine succeeded is known from the
  // outcome handed to the completion.
  return true;
}

}  // namespace

bool DocumentModel::inspectDocument(bool quiet,
                                    ReportCompletion<PdfCoreBridge::PdfInfoReport> completion) {
  return runReport(this, quiet, &PdfCoreBridge::inspect, std::move(completion));
}

bool DocumentModel::inspectActiveContent(
    bool quiet, ReportCompletion<PdfCoreBridge::ActiveContentReport> completion) {
  return runReport(this, quiet, &PdfCoreBridge::inspectActiveContent, std::move(completion));
}

bool DocumentModel::countAnnotations(bool quiet,
                                     ReportCompletion<PdfCoreBridge::AnnotationCounts> completion) {
  return runReport(this, quiet, &PdfCoreBridge::countAnnotations, std::move(completion));
}

bool DocumentModel::readPageSizes(bool quiet,
                                  ReportCompletion<PdfCoreBridge::PageSizesReport> completion) {
  return runReport(this, quiet, &PdfCoreBridge::readPageSizes, std::move(completion));
}

bool DocumentModel::countFlattenTargets(
    bool quiet, ReportCompletion<PdfCoreBridge::FlattenTargets> completion) {
  return runReport(this, quiet, &PdfCoreBridge::countFlattenTargets, std::move(completion));
}

bool DocumentModel::listAttachments(bool quiet,
                                    ReportCompletion<QList<PdfCoreBridge::Attachment>> completion) {
  return runReport(this, quiet, &PdfCoreBridge::listAttachments, std::move(completion));
}

void DocumentModel::extractAttachment(const PdfCoreBridge::Attachment& attachment,
                                      Completion completion) {
  const std::optional<EngineBytes> bytes = settledData();
  // Unlike the reports, this method returns nothing, so even a run that cannot start is answered
  // through the completion.
  if (!bytes) {
    tell(completion, false);
    return;
  }
  setStatusMessage(ToolRunState::processing());
  using Outcome = std::variant<EngineBytes, std::exception_ptr>;
  QPointer<DocumentModel> self(this);
  // Both names are copied out because the caller's attachment may be gone when the job runs. The
  // engine looks the attachment up by the first; the second names the file to write.
  const QString name = attachment.name;
  const QString fileName = attachment.safeFileName();
  platform::Background::run(
      this,
      [bytes = *bytes, name]() -> Outcome {
        return document::catching<Outcome>(
            [&] { return PdfCoreBridge::extractAttachment(bytes, name); });
      },
      [self, fileName, completion = std::move(completion)](Outcome outcome) {
        if (auto* error = std::get_if<std::exception_ptr>(&outcome)) {
          if (self) self->setStatusMessage(ToolRunState::failure(document::describe(*error)));
          tell(completion, false);
          return;
        }
        // The tab closed while the engine worked: nobody is left to ask where the file goes.
        if (!self) {
          tell(completion, false);
          return;
        }
        // Lower-casing first makes the test ignore case: "Plan.PDF" gives true, "plan.pdf.zip"
        // gives false.
        const bool mayOpen = fileName.toLower().endsWith(QStringLiteral(".pdf"));
        const std::optional<QString> written = ServiceOutput::writeToolResult(
            std::get<EngineBytes>(outcome), fileName, mayOpen, AppPreferences::shared(),
            ServiceOutput::defaultInteraction(std::nullopt), *self->fileSystem_);
        // No path back counts as not extracted but not as an error: the status returns to idle and
        // the completion hears false. The model is checked again because it may have gone during
        // the write.
        if (!written) {
          if (self) self->setStatusMessage(ToolRunState::idle());
          tell(completion, false);
          return;
        }
        if (self) {
          // The message names the file actually written, without its folder: "/tmp/out/notes.txt"
          // is shown as "notes.txt".
          self->setStatusMessage(
              ToolRunState::success(L("attachments.extracted", QFileInfo(*written).fileName())));
        }
        tell(completion, true);
      },
      platform::Background::Delivery::always);
}

}  // namespace tessary

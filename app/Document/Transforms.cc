// The tools that change the open document: each picks its engine operation, its texts and what
// it hands back; the tool-run frame does the rest.
#include <memory>

#include "Document/DocumentModel.h"
#include "Document/ModelSupport.h"
#include "Localization/L10n.h"

namespace tessary {

using document::tell;

namespace {

// A report an operation yields besides its bytes, written on the worker before the operation
// returns and read on the main thread after the frame has come back there.
template <typename Report>
struct ReportBox {
  // Empty until the operation stores its report, and still empty if the engine throws first. A
  // retry after removing the protection runs a copy of the same operation, which shares this box
  // and overwrites the value.
  std::optional<Report> value;
};

// Receives the report once the result is installed, and nullopt when the tool refused to start or
// the run failed.
template <typename Report>
using ReportCallback = std::function<void(std::optional<Report>)>;

// Adapts a callback that wants a report to the frame's yes/no completion. The box is read when the
// completion is called, not when it is built, because the operation has yet to fill it. A false
// outcome gives nullopt even if the box is full: a result refused as stale has a report, but none
// of its changes reached the document.
template <typename Report>
DocumentModel::Completion handingOver(std::shared_ptr<ReportBox<Report>> box,
                                      ReportCallback<Report> completion) {
  return [box, completion = std::move(completion)](bool outcome) {
    // The callback is optional, and calling an empty std::function would throw.
    if (completion) completion(outcome ? box->value : std::nullopt);
  };
}

// For tools whose message does not depend on the bytes. The text is put together when the tool
// starts, so it can only hold what is known before the run.
std::function<QString(const EngineBytes&, const EngineBytes&)> fixedText(QString text) {
  return [text = std::move(text)](const EngineBytes&, const EngineBytes&) { return text; };
}

// Lower resolutions get stronger compression. Each bound belongs to the step above it: 99 gives
// 60, 100 gives 65, 150 gives 75, 200 gives 80, and 300 or more gives 85.
uint8_t jpegQualityFor(int photosDPI) {
  if (photosDPI < 100) return 60;
  if (photosDPI < 150) return 65;
  if (photosDPI < 200) return 75;
  if (photosDPI < 300) return 80;
  return 85;
}

}  // namespace

void DocumentModel::runRotate(int32_t angle, Completion completion) {
  // Read here on the main thread and copied into the operation, which runs on a worker. The copy
  // also serves the retry after removing a password: installing the unlocked document clears the
  // selection, so it could not be read again then. Without a selection the engine gets an empty
  // list.
  const PdfCoreBridge::Pages pages = selectedPagesOneIndexed().value_or(PdfCoreBridge::Pages{});
  // The two empty options are the password for opening the output and the text for an unchanged
  // result. Without the latter, the frame installs the output as an undoable step even if it
  // equals the input.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [angle, pages](const EngineBytes& pdf) { return PdfCoreBridge::rotate(pdf, angle, pages); },
      fixedText(L("Rotación aplicada.")));
}

void DocumentModel::runCrop(float llx, float lly, float urx, float ury, bool alsoMediaBox,
                            Completion completion) {
  const PdfCoreBridge::Pages pages = selectedPagesOneIndexed().value_or(PdfCoreBridge::Pages{});
  // The capture copies the parameters and the pages. No member is used inside, so the work never
  // reaches into the model from the worker thread.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        return PdfCoreBridge::crop(pdf, llx, lly, urx, ury, pages, alsoMediaBox);
      },
      fixedText(L("Recorte aplicado.")));
}

void DocumentModel::runWatermark(const QString& text, float fontSize, float opacity,
                                 std::optional<float> rotation, Completion completion) {
  const PdfCoreBridge::Pages pages = selectedPagesOneIndexed().value_or(PdfCoreBridge::Pages{});
  // Although `text` is a reference, the capture copies the string itself. The caller's string may
  // be gone by the time the worker reads it.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        return PdfCoreBridge::watermark(pdf, text, fontSize, opacity, rotation, pages);
      },
      fixedText(L("Marca de agua aplicada.")));
}

void DocumentModel::runPageNumbers(const QString& numberTemplate, int32_t position, float fontSize,
                                   Completion completion) {
  const PdfCoreBridge::Pages pages = selectedPagesOneIndexed().value_or(PdfCoreBridge::Pages{});
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        // The template is handed on as typed; nothing here checks or expands it.
        return PdfCoreBridge::pageNumbers(pdf, numberTemplate, position, fontSize, pages);
      },
      fixedText(L("Numeración de páginas aplicada.")));
}

void DocumentModel::runHeaderFooter(const QString& header, int32_t headerAlign,
                                    const QString& footer, int32_t footerAlign, float fontSize,
                                    Completion completion) {
  const PdfCoreBridge::Pages pages = selectedPagesOneIndexed().value_or(PdfCoreBridge::Pages{});
  // Header and footer go through one engine call, so a single undo takes back both.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        return PdfCoreBridge::headerFooter(pdf, header, headerAlign, footer, footerAlign, fontSize,
                                           pages);
      },
      fixedText(L("Cabecera/pie aplicados.")));
}

// Without a resolution this is the engine's plain compression. With one, the images are compressed
// too, at a JPEG quality chosen from that resolution.
void DocumentModel::runCompress(std::optional<int> photosDPI, Completion completion) {
  if (photosDPI && *photosDPI <= 0) {
    // The engine's resolution is unsigned; the form never offers such a value.
    tell(completion, false);
    return;
  }
  Operation operation = [photosDPI](const EngineBytes& pdf) {
    if (!photosDPI) return PdfCoreBridge::compress(pdf);
    // The check above keeps this cast from wrapping, as -1 would become 4294967295. A request for
    // 150 DPI goes out with quality 75.
    return PdfCoreBridge::compressImages(pdf, uint32_t(*photosDPI), jpegQualityFor(*photosDPI));
  };
  // If the output equals the input, the frame shows this text and reports success without adding
  // an undo step. The success text below is therefore only built for bytes that differ. Its first
  // size is that of the run's own input, which after a retry is the unlocked document.
  runBridge(std::move(completion), std::nullopt, L("doc.compress.alreadyOptimal"),
            std::move(operation), [](const EngineBytes& input, const EngineBytes& output) {
              return L("doc.compress.success", qlonglong(input.size()), qlonglong(output.size()));
            });
}

void DocumentModel::runBookmarks(const QList<PdfCoreBridge::BookmarkEntry>& entries,
                                 Completion completion) {
  if (entries.isEmpty()) {
    // Refused before the frame is entered: the busy flag and the status message stay as they were,
    // and only the completion hears of it.
    tell(completion, false);
    return;
  }
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [entries](const EngineBytes& pdf) { return PdfCoreBridge::bookmarks(pdf, entries); },
      fixedText(L("Marcadores añadidos.")));
}

void DocumentModel::runProtect(const QString& userPassword,
                               const std::optional<QString>& ownerPassword, Completion completion) {
  // Only the user password is required. A missing or empty owner password goes on to the engine as
  // given.
  if (userPassword.isEmpty()) {
    tell(completion, false);
    return;
  }
  // The new password is also passed as the one to open the output with. The result comes back
  // locked, and the frame can then unlock and install it without asking the user for what was just
  // typed. If the old protection has to be removed first, the retry keeps this password instead of
  // the old one.
  runBridge(
      std::move(completion), userPassword, std::nullopt,
      [userPassword, ownerPassword](const EngineBytes& pdf) {
        return PdfCoreBridge::protect(pdf, userPassword, ownerPassword);
      },
      fixedText(L("PDF protegido con contraseña.")));
}

void DocumentModel::runUnlock(const QString& password, Completion completion) {
  if (password.isEmpty()) {
    tell(completion, false);
    return;
  }
  // The engine refuses a document in the clear only with its generic text for bad options.
  if (pdfDocument_ && !isBusy_ && !pdfDocument_->isEncrypted()) {
    // Set here because no run starts that could report it. While another run is busy this branch
    // is skipped, so its processing message is not overwritten; runBridge then refuses the call.
    setStatusMessage(ToolRunState::failure(L("unlock.notProtected")));
    tell(completion, false);
    return;
  }
  // The password typed here is used for the engine call only. When the installed result is no
  // longer encrypted, applyResult drops the remembered open password.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [password](const EngineBytes& pdf) { return PdfCoreBridge::unlock(pdf, password); },
      fixedText(L("PDF desbloqueado.")));
}

void DocumentModel::runStripMetadata(
    const std::optional<QList<PdfCoreBridge::MetadataField>>& fields, bool stripXmp,
    bool annotationAuthors, Completion completion) {
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        // A missing field list and an empty one are different values, and both reach the engine as
        // they are.
        return PdfCoreBridge::stripMetadata(pdf, fields, stripXmp, annotationAuthors);
      },
      fixedText(L("doc.stripMetadata.success")));
}

void DocumentModel::runSanitize(bool keepAttachments, Completion completion) {
  // No text for an unchanged result is given, so a document with nothing to remove still gets an
  // undo step and the success message.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [keepAttachments](const EngineBytes& pdf) {
        return PdfCoreBridge::sanitize(pdf, keepAttachments);
      },
      fixedText(L("sanitize.success")));
}

void DocumentModel::runRemoveAnnotations(bool comments, bool marks, bool stamps, bool links,
                                         Completion completion) {
  // One chosen kind is enough to go on; the engine receives all four flags.
  if (!comments && !marks && !stamps && !links) {
    // Nothing chosen: nothing to remove, and nothing was changed.
    tell(completion, false);
    return;
  }
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        return PdfCoreBridge::removeAnnotations(pdf, comments, marks, stamps, links);
      },
      fixedText(L("removeAnnotations.success")));
}

void DocumentModel::runScalePages(float width, float height, bool stretch, Completion completion) {
  // Pages that already have the wanted size may come back as identical bytes. The frame then shows
  // this text and leaves the document and its undo history alone.
  runBridge(
      std::move(completion), std::nullopt, L("scalePages.alreadyUniform"),
      [=](const EngineBytes& pdf) {
        return PdfCoreBridge::scalePages(pdf, width, height, stretch);
      },
      fixedText(L("scalePages.success")));
}

void DocumentModel::runNUp(uint32_t layout, int32_t orientation, float margin, float gutter,
                           bool border, float borderWidth, Completion completion) {
  // Zero is also refused because the success text below divides by `layout`.
  if (layout == 0) {
    tell(completion, false);
    return;
  }
  // Counted before the run, since the message needs the pages of the source document and not those
  // of the result.
  const qlonglong pages = pdfDocument_ ? pdfDocument_->pageCount() : 0;
  // The message rounds the number of sheets up: 10 pages with a layout of 4 give (10 + 4 - 1) / 4
  // = 3.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        // This calls the engine's C function directly, so the border flag is turned into 1 or 0,
        // and `consume` turns the result into the bytes the frame expects.
        return PdfCoreBridge::consume(pdfcore_n_up(pdf.data(), pdf.size(), layout, orientation,
                                                   margin, gutter, border ? 1 : 0, borderWidth,
                                                   0.0f, 0.0f));
      },
      fixedText(L("nUp.success", pages, (pages + layout - 1) / layout)));
}

void DocumentModel::runOverlay(
    EngineBytes overlayData, QString overlayName, int32_t mode, float opacity, bool behind,
    int32_t position, bool scaleToFit,
    std::function<void(std::optional<PdfCoreBridge::OverlayReport>)> completion) {
  // Shared by the operation, the success text and the completion, which run at different times and
  // outlive this method.
  auto box = std::make_shared<ReportBox<PdfCoreBridge::OverlayReport>>();
  runBridge(
      handingOver(box, std::move(completion)), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        // The frame answers an encryption error by offering to unlock the open document, which
        // would not help if the overlay is the locked one. The wrapper is therefore given the
        // overlay's name and bytes.
        return document::namingLockedOutsideFiles({{overlayName, overlayData}}, [&] {
          auto result =
              PdfCoreBridge::overlay(pdf, overlayData, mode, opacity, behind, position, scaleToFit);
          box->value = result.report;
          return result.pdf;
        });
      },
      [box](const EngineBytes&, const EngineBytes&) {
        // The frame builds this text before it calls the completion. Both read the box, so the
        // report must not be moved out here.
        return L("overlay.success", box->value ? box->value->pagesOverlaid : 0);
      });
}

void DocumentModel::runFlatten(
    bool forms, bool annotations,
    std::function<void(std::optional<PdfCoreBridge::FlattenReport>)> completion) {
  if (!forms && !annotations) {
    // Called directly, as the adapter around the completion has not been made yet.
    if (completion) completion(std::nullopt);
    return;
  }
  auto box = std::make_shared<ReportBox<PdfCoreBridge::FlattenReport>>();
  runBridge(
      handingOver(box, std::move(completion)), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        auto result = PdfCoreBridge::flatten(pdf, forms, annotations);
        box->value = result.report;
        return result.pdf;
      },
      [box](const EngineBytes&, const EngineBytes&) {
        // Skipped fields take precedence over the counts in the message. The run still counts as a
        // success, and the caller finds the skipped fields in the report.
        if (box->value && !box->value->skippedFields.isEmpty()) {
          return L("flatten.partial", box->value->skippedFields.size());
        }
        return box->value ? L("flatten.success", box->value->formFields, box->value->annotations)
                          : L("flatten.success", 0, 0);
      });
}

void DocumentModel::runAddAttachments(
    const QList<PdfCoreBridge::NewAttachment>& files,
    std::function<void(std::optional<PdfCoreBridge::AddAttachmentsReport>)> completion) {
  if (files.isEmpty()) {
    if (completion) completion(std::nullopt);
    return;
  }
  auto box = std::make_shared<ReportBox<PdfCoreBridge::AddAttachmentsReport>>();
  // Used only if there is no report. Otherwise the message counts what the engine attached: 3
  // files given and 2 attached are shown as 2.
  const qlonglong given = files.size();
  runBridge(
      handingOver(box, std::move(completion)), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        auto result = PdfCoreBridge::addAttachments(pdf, files);
        box->value = result.report;
        return result.pdf;
      },
      [box, given](const EngineBytes&, const EngineBytes&) {
        return L("attachments.added", box->value ? qlonglong(box->value->attached.size()) : given);
      });
}

void DocumentModel::runRemoveAttachments(
    const QStringList& names,
    std::function<void(std::optional<PdfCoreBridge::RemoveAttachmentsReport>)> completion) {
  // Without names there is nothing to run, so the caller gets no report and the status message
  // stays.
  if (names.isEmpty()) {
    if (completion) completion(std::nullopt);
    return;
  }
  auto box = std::make_shared<ReportBox<PdfCoreBridge::RemoveAttachmentsReport>>();
  const qlonglong given = names.size();
  runBridge(
      handingOver(box, std::move(completion)), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        auto result = PdfCoreBridge::removeAttachments(pdf, names);
        box->value = result.report;
        return result.pdf;
      },
      [box, given](const EngineBytes&, const EngineBytes&) {
        // The count comes from the report, so names the engine did not remove are not counted.
        return L("attachments.removed", box->value ? qlonglong(box->value->removed.size()) : given);
      });
}

void DocumentModel::runSign(EngineBytes signature, uint32_t page, float x, float y, float width,
                            float height, Completion completion) {
  // Unlike the page tools above, signing ignores the selection. The page number given goes
  // unchanged to both the engine and the message.
  runBridge(
      std::move(completion), std::nullopt, std::nullopt,
      [=](const EngineBytes& pdf) {
        return PdfCoreBridge::sign(pdf, signature, page, x, y, width, height);
      },
      fixedText(L("sign.success", qlonglong(page))));
}

}  // namespace tessary

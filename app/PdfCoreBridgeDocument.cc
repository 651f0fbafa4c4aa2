// The wrappers of the cleanup, security, inspection and attachment entry points.
#include <QStringDecoder>
#include <cstring>
#include <vector>

#include "PdfCoreBridge.h"
#include "PdfCoreBridgeCall.h"

namespace tessary {

using namespace bridge;

// ---- cleanup and security ---------------------------------------------------------------------

EngineBytes PdfCoreBridge::sanitize(const EngineBytes& pdf, bool keepAttachments) {
  return consume(pdfcore_sanitize(dataOf(pdf), pdf.size(), keepAttachments));
}

// The engine answers with JSON in the same kind of buffer as it uses for documents, so the answer
// goes through consume first and only then to the decoder. The report is the whole result here,
// hence decodeOrThrow and not decodeIfPresent.
Bridge::ActiveContentReport PdfCoreBridge::inspectActiveContent(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_inspect_active_content(dataOf(pdf), pdf.size())),
                       &decodeActiveContent, "active content");
}

// The four switches are neighbouring bools, so a swapped pair would still compile. Their order has
// to stay the same here and in the engine call.
EngineBytes PdfCoreBridge::removeAnnotations(const EngineBytes& pdf, bool comments, bool marks,
                                             bool stamps, bool links) {
  return consume(
      pdfcore_remove_annotations(dataOf(pdf), pdf.size(), comments, marks, stamps, links));
}

EngineBytes PdfCoreBridge::drawMissingAppearances(const EngineBytes& pdf) {
  return consume(pdfcore_draw_missing_appearances(dataOf(pdf), pdf.size()));
}

Bridge::AnnotationCounts PdfCoreBridge::countAnnotations(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_count_annotations(dataOf(pdf), pdf.size())),
                       &decodeAnnotationCounts, "annotation counts");
}

Bridge::WithReport<Bridge::FlattenReport> PdfCoreBridge::flatten(const EngineBytes& pdf, bool forms,
                                                                 bool annotations) {
  ReportBuffer report;
  // The engine gets report.out() in this call, so report.json() can be read only once the call has
  // returned. Keep the call in a statement of its own.
  PdfBuffer result = pdfcore_flatten(dataOf(pdf), pdf.size(), forms, annotations, report.out());
  // A braced list is evaluated from left to right, so the document is consumed before the report
  // is decoded.
  return {consume(result), decodeIfPresent(report.json(), &decodeFlattenReport)};
}

Bridge::FlattenTargets PdfCoreBridge::countFlattenTargets(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_count_flatten_targets(dataOf(pdf), pdf.size())),
                       &decodeFlattenTargets, "flatten targets");
}

// An absent owner password is turned into an empty text, so the engine receives the same arguments
// for no owner password and for an empty one.
EngineBytes PdfCoreBridge::protect(const EngineBytes& pdf, const QString& userPassword,
                                   const std::optional<QString>& ownerPassword) {
  CallTexts texts;
  CallTexts::Text user = texts.add(userPassword);
  // The text of the user password is still read after this second add, so adding a text must leave
  // the earlier ones where they are.
  CallTexts::Text owner = texts.add(ownerPassword.value_or(QString()));
  return consume(
      pdfcore_protect(dataOf(pdf), pdf.size(), user.data, user.size, owner.data, owner.size));
}

EngineBytes PdfCoreBridge::unlock(const EngineBytes& pdf, const QString& password) {
  CallTexts texts;
  CallTexts::Text secret = texts.add(password);
  return consume(pdfcore_unlock(dataOf(pdf), pdf.size(), secret.data, secret.size));
}

// The engine answers with a plain number instead of a buffer, so there is nothing to consume and
// errors have to be told apart here.
bool PdfCoreBridge::passwordOpensAsUser(const EngineBytes& pdf, const QString& password) {
  CallTexts texts;
  CallTexts::Text secret = texts.add(password);
  int32_t answer =
      pdfcore_password_opens_as_user(dataOf(pdf), pdf.size(), secret.data, secret.size);
  // A negative answer is an error code with its sign turned: -3 is thrown as code 3. Of the rest
  // only 1 means yes; 0 or 2 would both give false.
  if (answer < 0) throw PdfCoreError::ffi(-answer, {});
  return answer == 1;
}

// The page number and the rectangle go to the engine without conversion or range check, so callers
// must already use the engine's page numbering and units.
EngineBytes PdfCoreBridge::sign(const EngineBytes& pdf, const EngineBytes& signatureImage,
                                uint32_t page, float x, float y, float width, float height) {
  return consume(pdfcore_sign(dataOf(pdf), pdf.size(), dataOf(signatureImage),
                              signatureImage.size(), page, x, y, width, height));
}

// ---- inspection -------------------------------------------------------------------------------

Bridge::PdfInfoReport PdfCoreBridge::inspect(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_pdf_info(dataOf(pdf), pdf.size())), &decodePdfInfo,
                       "document information");
}

// The selection reaches the engine in one of two forms. With no fields and no annotationAuthors
// there is no list at all; otherwise there is a list with at least one name. An empty field list
// without annotationAuthors is sent as the single name "none", while stripXmp travels separately
// in both forms.
EngineBytes PdfCoreBridge::stripMetadata(const EngineBytes& pdf,
                                         const std::optional<QList<MetadataField>>& fields,
                                         bool stripXmp, bool annotationAuthors) {
  if (!fields && !annotationAuthors) {
    return consume(pdfcore_strip_metadata(dataOf(pdf), pdf.size(), nullptr, nullptr, 0, stripXmp));
  }
  // Once a list is passed the engine's default selection no longer applies, so it is
  // spelled out; a list that names nothing says so, since no list means the default.
  Column names;
  // The size excludes the terminating zero, so "none" is added with a size of 4.
  auto addName = [&names](const char* name) {
    names.add(reinterpret_cast<const uint8_t*>(name), std::strlen(name));
  };
  // Without a field list this names all fields. Asking only for annotationAuthors therefore sends
  // every name from allMetadataFields() followed by "annotation-authors", and does not narrow the
  // cleanup to the authors.
  for (MetadataField field : fields.value_or(allMetadataFields())) addName(engineName(field));
  if (annotationAuthors) addName("annotation-authors");
  if (names.count() == 0) addName("none");
  return consume(pdfcore_strip_metadata(dataOf(pdf), pdf.size(), names.data(), names.sizes(),
                                        names.count(), stripXmp));
}

QString PdfCoreBridge::extractText(const EngineBytes& pdf, const Pages& pages) {
  return textFromEngine(
      consume(pdfcore_extract_text(dataOf(pdf), pdf.size(), pagesOf(pages), pages.size())));
}

// Decodes strictly: malformed UTF-8 raises an error instead of returning text with replacement
// characters in it.
QString PdfCoreBridge::textFromEngine(const EngineBytes& text) {
  // Stateless makes a sequence cut off at the end of the input count as an error; otherwise the
  // decoder would keep it and wait for more bytes.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() returns a lazy object and the work happens in its conversion to QString. The type
  // must stay spelled out, since with auto the error check below would run before any decoding.
  QString decoded = decoder.decode(text.view());
  if (decoder.hasError()) throw PdfCoreError::invalidUTF8();
  return decoded;
}

EngineBytes PdfCoreBridge::bookmarks(const EngineBytes& pdf, const QList<BookmarkEntry>& entries) {
  CallTexts texts;
  Column titles;
  std::vector<uint32_t> pages;
  // Titles and pages grow together, so the same index in both describes one entry and
  // entries.size() is the length of both.
  for (const BookmarkEntry& entry : entries) {
    titles.add(texts.add(entry.title));
    pages.push_back(entry.page);
  }
  return consume(pdfcore_bookmarks(dataOf(pdf), pdf.size(), titles.data(), titles.sizes(),
                                   pages.empty() ? nullptr : pages.data(), entries.size()));
}

// Both arguments have the same type, so a swap would compile; the original comes first and the
// edited document second.
EngineBytes PdfCoreBridge::carryAnnotations(const EngineBytes& original,
                                            const EngineBytes& edited) {
  return consume(
      pdfcore_carry_annotations(dataOf(original), original.size(), dataOf(edited), edited.size()));
}

// ---- attachments -------------------------------------------------------------------------------

Bridge::WithReport<Bridge::AddAttachmentsReport> PdfCoreBridge::addAttachments(
    const EngineBytes& pdf, const QList<NewAttachment>& files) {
  CallTexts texts;
  Column names, contents, mimeTypes, descriptions;
  // Each file adds one entry to all four columns, even if its description is empty. Skipping one
  // would shift the later entries against their names, and names.count() is the only length the
  // engine is given.
  for (const NewAttachment& file : files) {
    names.add(texts.add(file.name));
    contents.add(dataOf(file.bytes), file.bytes.size());
    mimeTypes.add(texts.add(file.mimeType));
    descriptions.add(texts.add(file.description));
  }
  ReportBuffer report;
  PdfBuffer result = pdfcore_add_attachments(dataOf(pdf), pdf.size(), names.data(), names.sizes(),
                                             contents.data(), contents.sizes(), mimeTypes.data(),
                                             mimeTypes.sizes(), descriptions.data(),
                                             descriptions.sizes(), names.count(), report.out());
  return {consume(result), decodeIfPresent(report.json(), &decodeAddAttachmentsReport)};
}

QList<Bridge::Attachment> PdfCoreBridge::listAttachments(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_list_attachments(dataOf(pdf), pdf.size())),
                       &decodeAttachments, "attachment list");
}

EngineBytes PdfCoreBridge::extractAttachment(const EngineBytes& pdf, const QString& name) {
  CallTexts texts;
  CallTexts::Text wanted = texts.add(name);
  return consume(pdfcore_extract_attachment(dataOf(pdf), pdf.size(), wanted.data, wanted.size));
}

Bridge::WithReport<Bridge::RemoveAttachmentsReport> PdfCoreBridge::removeAttachments(
    const EngineBytes& pdf, const QStringList& names) {
  CallTexts texts;
  Column column;
  // Names are passed in order and duplicates are kept: the same name given twice makes a count of
  // 2.
  for (const QString& name : names) column.add(texts.add(name));
  ReportBuffer report;
  PdfBuffer result = pdfcore_remove_attachments(dataOf(pdf), pdf.size(), column.data(),
                                                column.sizes(), column.count(), report.out());
  return {consume(result), decodeIfPresent(report.json(), &decodeRemoveAttachmentsReport)};
}

}  // namespace tessary

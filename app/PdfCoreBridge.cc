/*
 * Turns the engine's raw results into owned bytes or typed exceptions, and its names and numbers
 * into values the application can use. A result struct passes once through consume or consumeList,
 * which either hand its memory to EngineBytes or copy out the error, free the struct and throw
 * PdfCoreError. The error keeps the engine's code, from which the user's text is looked up on
 * demand. Attachment names are reduced here to plain file names before they reach a folder.
 */
#include "PdfCoreBridge.h"

#include <QList>
#include <algorithm>

namespace tessary {

// ---- errors ---------------------------------------------------------------

PdfCoreError::PdfCoreError(Kind kind, int32_t code, QString message)
    : kind_(kind), code_(code), message_(std::move(message)) {
  // Built here because what() is noexcept and returns a pointer into this array. The message is
  // filled in last, so a "%1" inside it stays as it is.
  what_ = kind_ == Kind::invalidUTF8
              ? QByteArray("engine text is not valid UTF-8")
              : QStringLiteral("engine error %1: %2").arg(code_).arg(message_).toUtf8();
}

PdfCoreError PdfCoreError::ffi(int32_t code, const QString& message) {
  return {Kind::ffi, code, message.isEmpty() ? QStringLiteral("error desconocido") : message};
}

PdfCoreError PdfCoreError::invalidUTF8() { return {Kind::invalidUTF8, 0, {}}; }

// Codes without a text of their own share the internal-error key, as does invalidUTF8. Returning a
// key lets description() follow a later change of language.
const char* PdfCoreError::descriptionKey() const {
  if (kind_ == Kind::ffi) {
    switch (code_) {
      case PDFCORE_INVALID_ARGUMENT:
        return LKey("engine.error.invalidArgument");
      case PDFCORE_PARSE_ERROR:
        return LKey("engine.error.parse");
      case PDFCORE_WRITE_ERROR:
        return LKey("engine.error.write");
      case PDFCORE_ENCRYPTED:
        return LKey("engine.error.encrypted");
      case PDFCORE_WRONG_PASSWORD:
        return LKey("engine.error.wrongPassword");
      case PDFCORE_LIMIT_EXCEEDED:
        return LKey("engine.error.limit");
      default:
        break;
    }
  }
  return LKey("engine.error.internal");
}

QString PdfCoreError::description() const { return L(descriptionKey()); }

namespace {

using Bridge = PdfCoreBridge;

// ---- file names -----------------------------------------------------------------

bool isDirectionControl(char32_t c) {
  // The Unicode marks, embeddings, overrides and isolates that can make a name display in another
  // order than it is stored.
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// C0, DEL and C1: none of them belongs in a file name, NUL least of all.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Keeps the longest prefix of whole code points within both limits, so no UTF-8 sequence is split.
// With limits 200 and 255, a run of "é" (2 bytes each) stops at 127 characters, 254 bytes, while
// plain ASCII stops at 200.
QString keepAtMost(const QList<uint>& codePoints, qsizetype maxCharacters, qsizetype maxBytes) {
  QString kept;
  qsizetype characters = 0;
  qsizetype bytes = 0;
  for (char32_t c : codePoints) {
    qsizetype width = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (characters == maxCharacters || bytes + width > maxBytes) break;
    kept += QString::fromUcs4(&c, 1);
    ++characters;
    bytes += width;
  }
  return kept;
}

}  // namespace

// ---- records ------------------------------------------------------------------------

std::optional<Bridge::ImageSourceFormat> PdfCoreBridge::imageSourceFormatFromRaw(int32_t raw) {
  // -1 is a valid answer, unknown; a number outside the enum, such as 4, gives nothing instead of
  // an unnamed value.
  switch (raw) {
    case 0:
    case 1:
    case 2:
    case 3:
    case -1:
      return static_cast<ImageSourceFormat>(raw);
    default:
      return std::nullopt;
  }
}

const QList<Bridge::MetadataField>& PdfCoreBridge::allMetadataFields() {
  static const QList<MetadataField> all = {MetadataField::title,   MetadataField::author,
                                           MetadataField::subject, MetadataField::keywords,
                                           MetadataField::creator, MetadataField::producer,
                                           MetadataField::dates};
  return all;
}

const char* PdfCoreBridge::engineName(MetadataField field) {
  switch (field) {
    case MetadataField::title:
      return "title";
    case MetadataField::author:
      return "author";
    case MetadataField::subject:
      return "subject";
    case MetadataField::keywords:
      return "keywords";
    case MetadataField::creator:
      return "creator";
    case MetadataField::producer:
      return "producer";
    case MetadataField::dates:
      return "dates";
  }
  return "none";
}

// Tests presence, not content: a title that is present but empty still counts as metadata.
bool PdfCoreBridge::PdfInfoReport::Metadata::isEmpty() const {
  return !title && !author && !subject && !keywords && !creator && !producer && !creationDate &&
         !modificationDate;
}

QString PdfCoreBridge::Attachment::safeFileName(const QString& fallback) const {
  // lastIndexOf gives -1 when a separator is absent, so a bare name is kept from index 0.
  // "a/b\c.pdf" becomes "c.pdf", and "a/" leaves nothing, which ends in the fallback.
  qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  QList<char32_t> kept;
  for (char32_t c : name.mid(cut + 1).toUcs4()) {
    if (!isDirectionControl(c) && !isControl(c)) kept.push_back(c);
  }
  // Dots and spaces in turn until neither leads, so that " . .." cannot become "..".
  QString cleaned = QString::fromUcs4(kept.constData(), kept.size()).trimmed();
  while (cleaned.startsWith(u'.')) {
    qsizetype firstNonDot = 0;
    while (firstNonDot < cleaned.size() && cleaned[firstNonDot] == u'.') ++firstNonDot;
    cleaned = cleaned.mid(firstNonDot).trimmed();
  }
  // 255 bytes is the longest name most Linux file systems accept.
  QString result = keepAtMost(cleaned.toUcs4(), 200, 255).trimmed();
  // The fallback is returned as given, without the filtering above.
  return result.isEmpty() ? fallback : result;
}

// ---- results --------------------------------------------------------------------------

EngineBytes PdfCoreBridge::consume(PdfBuffer buffer) {
  if (buffer.error_code != 0) {
    // The text belongs to the buffer, so it is copied before the buffer is freed.
    QString message = buffer.error_message ? QString::fromUtf8(buffer.error_message) : QString();
    int32_t code = buffer.error_code;
    pdfcore_buffer_free(buffer);
    throw PdfCoreError::ffi(code, message);
  }
  if (buffer.data && buffer.len > 0) return EngineBytes::adopt(buffer);
  // A success without data has nothing to adopt, so the struct is released here.
  pdfcore_buffer_free(buffer);
  return {};
}

QList<EngineBytes> PdfCoreBridge::consumeList(PdfBufferList list) {
  if (list.error_code != 0) {
    QString message = list.error_message ? QString::fromUtf8(list.error_message) : QString();
    int32_t code = list.error_code;
    pdfcore_buffer_list_free(list);
    throw PdfCoreError::ffi(code, message);
  }
  // An empty list is no error.
  return EngineBytes::adoptList(list);
}

}  // namespace tessary

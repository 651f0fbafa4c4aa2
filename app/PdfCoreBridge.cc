#include "PdfCoreBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>

namespace tessary {

// ---- errors ---------------------------------------------------------------

PdfCoreError::PdfCoreError(Kind kind, int32_t code, QString message)
    : kind_(kind), code_(code), message_(std::move(message)) {
  what_ = kind_ == Kind::invalidUTF8
              ? QByteArray("engine text is not valid UTF-8")
              : QStringLiteral("engine error %1: %2").arg(code_).arg(message_).toUtf8();
}

PdfCoreError PdfCoreError::ffi(int32_t code, const QString& message) {
  return {Kind::ffi, code, message.isEmpty() ? QStringLiteral("error desconocido") : message};
}

PdfCoreError PdfCoreError::invalidUTF8() { return {Kind::invalidUTF8, 0, {}}; }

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

// ---- arguments --------------------------------------------------------------

// Empty bytes go to the engine as (null, 0).
const uint8_t* dataOf(const EngineBytes& bytes) { return bytes.isEmpty() ? nullptr : bytes.data(); }

const uint32_t* pagesOf(const Bridge::Pages& pages) {
  return pages.isEmpty() ? nullptr : pages.constData();
}

// The UTF-8 texts of one call, alive until the call returns.
class CallTexts {
 public:
  struct Text {
    const uint8_t* data;
    size_t size;
  };

  Text add(const QString& text) {
    const QByteArray& utf8 = storage_.emplace_back(text.toUtf8());
    // Never null, not even when empty: list entries must point somewhere.
    return {reinterpret_cast<const uint8_t*>(utf8.constData()), static_cast<size_t>(utf8.size())};
  }

  // A NUL-terminated copy, for the entry points that take C strings.
  const char* cString(const QString& text) {
    return storage_.emplace_back(text.toUtf8()).constData();
  }

 private:
  std::deque<QByteArray> storage_;  // a deque never moves what it holds
};

struct Column {
  std::vector<const uint8_t*> pointers;
  std::vector<size_t> lengths;

  void add(const uint8_t* data, size_t size) {
    pointers.push_back(data);
    lengths.push_back(size);
  }
  void add(CallTexts::Text text) { add(text.data, text.size); }
  const uint8_t* const* data() const { return pointers.empty() ? nullptr : pointers.data(); }
  const size_t* sizes() const { return lengths.empty() ? nullptr : lengths.data(); }
  size_t count() const { return pointers.size(); }
};

Column documentsColumn(const QList<EngineBytes>& documents) {
  Column column;
  for (const EngineBytes& document : documents) column.add(dataOf(document), document.size());
  return column;
}

// The report out-parameter of one call, released however the call ends.
class ReportBuffer {
 public:
  ReportBuffer() = default;
  ReportBuffer(const ReportBuffer&) = delete;
  ReportBuffer& operator=(const ReportBuffer&) = delete;
  ~ReportBuffer() { pdfcore_buffer_free(buffer_); }

  PdfBuffer* out() { return &buffer_; }
  // The report's JSON; empty when the engine gave none.
  QByteArrayView json() const {
    if (buffer_.error_code != 0 || !buffer_.data || buffer_.len == 0) return {};
    return {reinterpret_cast<const char*>(buffer_.data), qsizetype(buffer_.len)};
  }

 private:
  PdfBuffer buffer_{nullptr, 0, 0, nullptr};
};

template <typename Report>
std::optional<Report> decodeIfPresent(QByteArrayView json,
                                      std::optional<Report> (*decode)(QByteArrayView)) {
  if (json.isEmpty()) return std::nullopt;
  return decode(json);
}

template <typename Report>
Report decodeOrThrow(const EngineBytes& json, std::optional<Report> (*decode)(QByteArrayView),
                     const char* what) {
  std::optional<Report> report = decode(json.view());
  if (!report) throw ReportDecodeError(std::string("undecodable engine report: ") + what);
  return *std::move(report);
}

// ---- JSON reading -------------------------------------------------------------

// Reads the fields of one JSON object strictly: a missing or mistyped field marks the
// whole record as undecodable, as a typed decoder would.
class Fields {
 public:
  explicit Fields(const QJsonValue& value, bool& ok) : ok_(ok) {
    if (!value.isObject()) ok_ = false;
    object_ = value.toObject();
  }

  qint64 integer(const char* key) { return integerOf(object_.value(QLatin1String(key))); }
  int count(const char* key) {
    qint64 value = integer(key);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      ok_ = false;
      return 0;
    }
    return static_cast<int>(value);
  }
  double number(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isDouble()) ok_ = false;
    return value.toDouble();
  }
  bool boolean(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isBool()) ok_ = false;
    return value.toBool();
  }
  QString text(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isString()) ok_ = false;
    return value.toString();
  }
  std::optional<QString> optionalText(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    if (!value.isString()) ok_ = false;
    return value.toString();
  }
  std::optional<qint64> optionalInteger(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return integerOf(value);
  }
  QStringList texts(const char* key) {
    QStringList list;
    for (const QJsonValue& item : array(key)) {
      if (!item.isString()) ok_ = false;
      list.push_back(item.toString());
    }
    return list;
  }
  QJsonArray array(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isArray()) ok_ = false;
    return value.toArray();
  }
  QJsonValue value(const char* key) const { return object_.value(QLatin1String(key)); }
  // Nested records share the verdict of the record that holds them.
  bool& verdict() { return ok_; }
  void fail() { ok_ = false; }

 private:
  qint64 integerOf(const QJsonValue& value) {
    double number = value.toDouble(std::nan(""));
    // 2^53: beyond it a JSON number no longer holds every integer.
    if (!value.isDouble() || std::trunc(number) != number ||
        std::fabs(number) > 9007199254740992.0) {
      ok_ = false;
      return 0;
    }
    return static_cast<qint64>(number);
  }

  bool& ok_;
  QJsonObject object_;
};

std::optional<QJsonValue> parse(QByteArrayView json) {
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError) return std::nullopt;
  if (document.isObject()) return QJsonValue(document.object());
  return QJsonValue(document.array());
}

template <typename Record, typename Read>
std::optional<Record> decodeObject(QByteArrayView json, Read read) {
  std::optional<QJsonValue> root = parse(json);
  if (!root) return std::nullopt;
  bool ok = true;
  Fields fields(*root, ok);
  Record record = read(fields);
  if (!ok) return std::nullopt;
  return record;
}

template <typename Record, typename Read>
std::optional<QList<Record>> decodeArray(QByteArrayView json, Read read) {
  std::optional<QJsonValue> root = parse(json);
  if (!root || !root->isArray()) return std::nullopt;
  bool ok = true;
  QList<Record> records;
  for (const QJsonValue& item : root->toArray()) {
    Fields fields(item, ok);
    records.push_back(read(fields));
  }
  if (!ok) return std::nullopt;
  return records;
}

// ---- file names -----------------------------------------------------------------

bool isDirectionControl(char32_t c) {
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// C0, DEL and C1: none of them belongs in a file name, NUL least of all.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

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

bool PdfCoreBridge::PdfInfoReport::Metadata::isEmpty() const {
  return !title && !author && !subject && !keywords && !creator && !producer && !creationDate &&
         !modificationDate;
}

QString PdfCoreBridge::Attachment::safeFileName(const QString& fallback) const {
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
  return result.isEmpty() ? fallback : result;
}

// ---- results --------------------------------------------------------------------------

EngineBytes PdfCoreBridge::consume(PdfBuffer buffer) {
  if (buffer.error_code != 0) {
    QString message = buffer.error_message ? QString::fromUtf8(buffer.error_message) : QString();
    int32_t code = buffer.error_code;
    pdfcore_buffer_free(buffer);
    throw PdfCoreError::ffi(code, message);
  }
  if (buffer.data && buffer.len > 0) return EngineBytes::adopt(buffer);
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
  return EngineBytes::adoptList(list);
}

// ---- page structure -------------------------------------------------------------------

EngineBytes PdfCoreBridge::rotate(const EngineBytes& pdf, int32_t angle, const Pages& pages) {
  return consume(pdfcore_rotate(dataOf(pdf), pdf.size(), angle, pagesOf(pages), pages.size()));
}

EngineBytes PdfCoreBridge::crop(const EngineBytes& pdf, float llx, float lly, float urx, float ury,
                                const Pages& pages, bool alsoMediaBox) {
  return consume(pdfcore_crop(dataOf(pdf), pdf.size(), pagesOf(pages), pages.size(), llx, lly, urx,
                              ury, alsoMediaBox));
}

EngineBytes PdfCoreBridge::deletePages(const EngineBytes& pdf, const Pages& pages) {
  return consume(pdfcore_delete_pages(dataOf(pdf), pdf.size(), pagesOf(pages), pages.size()));
}

EngineBytes PdfCoreBridge::reorder(const EngineBytes& pdf, const Pages& order) {
  return consume(pdfcore_reorder(dataOf(pdf), pdf.size(), pagesOf(order), order.size()));
}

EngineBytes PdfCoreBridge::split(const EngineBytes& pdf, uint32_t fromPage, uint32_t toPage) {
  return consume(pdfcore_split(dataOf(pdf), pdf.size(), fromPage, toPage));
}

EngineBytes PdfCoreBridge::merge(const QList<EngineBytes>& documents) {
  Column inputs = documentsColumn(documents);
  return consume(pdfcore_merge(inputs.data(), inputs.sizes(), inputs.count()));
}

int32_t PdfCoreBridge::pageCount(const EngineBytes& pdf) {
  return pdfcore_page_count(dataOf(pdf), pdf.size());
}

// ---- size -------------------------------------------------------------------------------

EngineBytes PdfCoreBridge::compress(const EngineBytes& pdf) {
  return consume(pdfcore_compress(dataOf(pdf), pdf.size()));
}

EngineBytes PdfCoreBridge::compressImages(const EngineBytes& pdf, uint32_t maxDpi,
                                          uint8_t jpegQuality) {
  return consume(pdfcore_compress_images(dataOf(pdf), pdf.size(), maxDpi, jpegQuality));
}

Bridge::SplitBySizeResult PdfCoreBridge::splitBySize(const EngineBytes& pdf, uint64_t maxBytes) {
  ReportBuffer report;
  PdfBufferList parts = pdfcore_split_by_size(dataOf(pdf), pdf.size(), maxBytes, report.out());
  SplitBySizeResult result;
  result.parts = consumeList(parts);
  result.report = decodeIfPresent(report.json(), &decodeSplitBySizeReport);
  return result;
}

// ---- stamping ---------------------------------------------------------------------------

EngineBytes PdfCoreBridge::watermark(const EngineBytes& pdf, const QString& text, float fontSize,
                                     float opacity, std::optional<float> rotationDegrees,
                                     const Pages& pages) {
  CallTexts texts;
  CallTexts::Text mark = texts.add(text);
  return consume(pdfcore_watermark(dataOf(pdf), pdf.size(), mark.data, mark.size, fontSize, opacity,
                                   rotationDegrees.has_value(), rotationDegrees.value_or(0.0f),
                                   pagesOf(pages), pages.size()));
}

EngineBytes PdfCoreBridge::pageNumbers(const EngineBytes& pdf, const QString& numberTemplate,
                                       int32_t position, float fontSize, const Pages& pages) {
  CallTexts texts;
  CallTexts::Text format = texts.add(numberTemplate);
  return consume(pdfcore_page_numbers(dataOf(pdf), pdf.size(), format.data, format.size, position,
                                      fontSize, pagesOf(pages), pages.size()));
}

EngineBytes PdfCoreBridge::headerFooter(const EngineBytes& pdf, const QString& header,
                                        int32_t headerAlign, const QString& footer,
                                        int32_t footerAlign, float fontSize, const Pages& pages) {
  CallTexts texts;
  CallTexts::Text top = texts.add(header);
  CallTexts::Text bottom = texts.add(footer);
  return consume(pdfcore_header_footer(dataOf(pdf), pdf.size(), top.data, top.size, headerAlign,
                                       bottom.data, bottom.size, footerAlign, fontSize,
                                       pagesOf(pages), pages.size()));
}

void PdfCoreBridge::setTextLanguage(const QString& language) {
  CallTexts texts;
  pdfcore_set_text_language(texts.cString(language));
}

// ---- layout -------------------------------------------------------------------------------

EngineBytes PdfCoreBridge::nUp(const EngineBytes& pdf, uint32_t pagesPerSheet, int32_t orientation,
                               float margin, float gutter, bool border, float borderWidth,
                               float sheetWidth, float sheetHeight) {
  return consume(pdfcore_n_up(dataOf(pdf), pdf.size(), pagesPerSheet, orientation, margin, gutter,
                              border, borderWidth, sheetWidth, sheetHeight));
}

EngineBytes PdfCoreBridge::scalePages(const EngineBytes& pdf, float width, float height,
                                      bool stretch) {
  return consume(pdfcore_scale_pages(dataOf(pdf), pdf.size(), width, height, stretch));
}

QList<Bridge::PagePreset> PdfCoreBridge::pagePresets() {
  return decodeOrThrow(consume(pdfcore_page_presets()), &decodePagePresets, "page presets");
}

Bridge::PageSizesReport PdfCoreBridge::readPageSizes(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_read_page_sizes(dataOf(pdf), pdf.size())), &decodePageSizes,
                       "page sizes");
}

Bridge::WithReport<Bridge::OverlayReport> PdfCoreBridge::overlay(const EngineBytes& base,
                                                                 const EngineBytes& overlay,
                                                                 int32_t mode, float opacity,
                                                                 bool behind, int32_t position,
                                                                 bool scaleToFit) {
  ReportBuffer report;
  PdfBuffer result = pdfcore_overlay(dataOf(base), base.size(), dataOf(overlay), overlay.size(),
                                     mode, opacity, behind, position, scaleToFit, report.out());
  return {consume(result), decodeIfPresent(report.json(), &decodeOverlayReport)};
}

// ---- images and rendering -------------------------------------------------------------------

EngineBytes PdfCoreBridge::imageConvert(const EngineBytes& image, ImageFormat format,
                                        int32_t quality, float svgScale) {
  return consume(pdfcore_image_convert(dataOf(image), image.size(), static_cast<int32_t>(format),
                                       quality, svgScale));
}

int32_t PdfCoreBridge::imageSourceFormat(const EngineBytes& image) {
  if (image.isEmpty()) return static_cast<int32_t>(ImageSourceFormat::unknown);
  return pdfcore_image_source_format(image.data(), image.size());
}

EngineBytes PdfCoreBridge::imagesToPdf(const QList<EngineBytes>& images) {
  Column inputs = documentsColumn(images);
  return consume(pdfcore_images_to_pdf(inputs.data(), inputs.sizes(), inputs.count()));
}

EngineBytes PdfCoreBridge::renderPage(const EngineBytes& pdf, uint32_t pageIndex, float scale,
                                      ImageFormat format) {
  return consume(
      pdfcore_render_page(dataOf(pdf), pdf.size(), pageIndex, scale, static_cast<int32_t>(format)));
}

QList<EngineBytes> PdfCoreBridge::renderPages(const EngineBytes& pdf, uint32_t firstPage,
                                              uint32_t count, float scale, ImageFormat format) {
  return consumeList(pdfcore_render_pages(dataOf(pdf), pdf.size(), firstPage, count, scale,
                                          static_cast<int32_t>(format)));
}

// ---- cleanup and security ---------------------------------------------------------------------

EngineBytes PdfCoreBridge::sanitize(const EngineBytes& pdf, bool keepAttachments) {
  return consume(pdfcore_sanitize(dataOf(pdf), pdf.size(), keepAttachments));
}

Bridge::ActiveContentReport PdfCoreBridge::inspectActiveContent(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_inspect_active_content(dataOf(pdf), pdf.size())),
                       &decodeActiveContent, "active content");
}

EngineBytes PdfCoreBridge::removeAnnotations(const EngineBytes& pdf, bool comments, bool marks,
                                             bool stamps, bool links) {
  return consume(
      pdfcore_remove_annotations(dataOf(pdf), pdf.size(), comments, marks, stamps, links));
}

Bridge::AnnotationCounts PdfCoreBridge::countAnnotations(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_count_annotations(dataOf(pdf), pdf.size())),
                       &decodeAnnotationCounts, "annotation counts");
}

Bridge::WithReport<Bridge::FlattenReport> PdfCoreBridge::flatten(const EngineBytes& pdf, bool forms,
                                                                 bool annotations) {
  ReportBuffer report;
  PdfBuffer result = pdfcore_flatten(dataOf(pdf), pdf.size(), forms, annotations, report.out());
  return {consume(result), decodeIfPresent(report.json(), &decodeFlattenReport)};
}

Bridge::FlattenTargets PdfCoreBridge::countFlattenTargets(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_count_flatten_targets(dataOf(pdf), pdf.size())),
                       &decodeFlattenTargets, "flatten targets");
}

EngineBytes PdfCoreBridge::protect(const EngineBytes& pdf, const QString& userPassword,
                                   const std::optional<QString>& ownerPassword) {
  CallTexts texts;
  CallTexts::Text user = texts.add(userPassword);
  CallTexts::Text owner = texts.add(ownerPassword.value_or(QString()));
  return consume(
      pdfcore_protect(dataOf(pdf), pdf.size(), user.data, user.size, owner.data, owner.size));
}

EngineBytes PdfCoreBridge::unlock(const EngineBytes& pdf, const QString& password) {
  CallTexts texts;
  CallTexts::Text secret = texts.add(password);
  return consume(pdfcore_unlock(dataOf(pdf), pdf.size(), secret.data, secret.size));
}

bool PdfCoreBridge::passwordOpensAsUser(const EngineBytes& pdf, const QString& password) {
  CallTexts texts;
  CallTexts::Text secret = texts.add(password);
  int32_t answer =
      pdfcore_password_opens_as_user(dataOf(pdf), pdf.size(), secret.data, secret.size);
  if (answer < 0) throw PdfCoreError::ffi(-answer, {});
  return answer == 1;
}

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

EngineBytes PdfCoreBridge::stripMetadata(const EngineBytes& pdf,
                                         const std::optional<QList<MetadataField>>& fields,
                                         bool stripXmp, bool annotationAuthors) {
  if (!fields && !annotationAuthors) {
    return consume(pdfcore_strip_metadata(dataOf(pdf), pdf.size(), nullptr, nullptr, 0, stripXmp));
  }
  // Once a list is passed the engine's default selection no longer applies, so it is
  // spelled out; a list that names nothing says so, since no list means the default.
  Column names;
  auto addName = [&names](const char* name) {
    names.add(reinterpret_cast<const uint8_t*>(name), std::strlen(name));
  };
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

QString PdfCoreBridge::textFromEngine(const EngineBytes& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder.decode(text.view());
  if (decoder.hasError()) throw PdfCoreError::invalidUTF8();
  return decoded;
}

EngineBytes PdfCoreBridge::bookmarks(const EngineBytes& pdf, const QList<BookmarkEntry>& entries) {
  CallTexts texts;
  Column titles;
  std::vector<uint32_t> pages;
  for (const BookmarkEntry& entry : entries) {
    titles.add(texts.add(entry.title));
    pages.push_back(entry.page);
  }
  return consume(pdfcore_bookmarks(dataOf(pdf), pdf.size(), titles.data(), titles.sizes(),
                                   pages.empty() ? nullptr : pages.data(), entries.size()));
}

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
  for (const QString& name : names) column.add(texts.add(name));
  ReportBuffer report;
  PdfBuffer result = pdfcore_remove_attachments(dataOf(pdf), pdf.size(), column.data(),
                                                column.sizes(), column.count(), report.out());
  return {consume(result), decodeIfPresent(report.json(), &decodeRemoveAttachmentsReport)};
}

// ---- report decoding ----------------------------------------------------------------------------

std::optional<Bridge::PdfInfoReport> PdfCoreBridge::decodePdfInfo(QByteArrayView json) {
  return decodeObject<PdfInfoReport>(json, [](Fields& f) {
    PdfInfoReport r;
    r.version = f.text("version");
    r.pageCount = f.count("pageCount");
    r.fileSize = f.integer("fileSize");
    r.encrypted = f.boolean("encrypted");
    r.hasXmpMetadata = f.boolean("hasXmpMetadata");
    r.formFieldCount = f.count("formFieldCount");
    r.hasJavaScript = f.boolean("hasJavaScript");
    r.hasOpenAction = f.boolean("hasOpenAction");
    r.annotationCount = f.count("annotationCount");
    for (const QJsonValue& item : f.array("pageSizes")) {
      Fields page(item, f.verdict());
      r.pageSizes.push_back({page.count("page"), page.number("width"), page.number("height"),
                             page.count("rotation")});
    }
    r.attachments = f.texts("attachments");
    Fields m(f.value("metadata"), f.verdict());
    r.metadata = {m.optionalText("title"),        m.optionalText("author"),
                  m.optionalText("subject"),      m.optionalText("keywords"),
                  m.optionalText("creator"),      m.optionalText("producer"),
                  m.optionalText("creationDate"), m.optionalText("modificationDate")};
    return r;
  });
}

std::optional<Bridge::ActiveContentReport> PdfCoreBridge::decodeActiveContent(QByteArrayView json) {
  return decodeObject<ActiveContentReport>(json, [](Fields& f) {
    return ActiveContentReport{
        f.count("javaScript"),        f.count("openAction"), f.count("pageActions"),
        f.count("annotationActions"), f.count("launch"),     f.count("submit"),
        f.count("embeddedFiles"),     f.count("xfa"),        f.count("other"),
        f.count("executable"),        f.count("total")};
  });
}

std::optional<Bridge::AnnotationCounts> PdfCoreBridge::decodeAnnotationCounts(QByteArrayView json) {
  return decodeObject<AnnotationCounts>(json, [](Fields& f) {
    return AnnotationCounts{f.count("comments"), f.count("marks"),   f.count("stamps"),
                            f.count("links"),    f.count("widgets"), f.count("popups"),
                            f.count("other"),    f.count("total")};
  });
}

std::optional<Bridge::PageSizesReport> PdfCoreBridge::decodePageSizes(QByteArrayView json) {
  return decodeObject<PageSizesReport>(json, [](Fields& f) {
    PageSizesReport r;
    for (const QJsonValue& item : f.array("pages")) {
      Fields p(item, f.verdict());
      r.pages.push_back({p.count("page"), p.number("width"), p.number("height"),
                         p.count("rotation"), p.optionalText("preset"), p.boolean("landscape")});
    }
    r.mixed = f.boolean("mixed");
    return r;
  });
}

std::optional<Bridge::FlattenTargets> PdfCoreBridge::decodeFlattenTargets(QByteArrayView json) {
  return decodeObject<FlattenTargets>(json, [](Fields& f) {
    return FlattenTargets{f.count("formFields"), f.count("annotations"), f.boolean("xfa")};
  });
}

std::optional<Bridge::FlattenReport> PdfCoreBridge::decodeFlattenReport(QByteArrayView json) {
  return decodeObject<FlattenReport>(json, [](Fields& f) {
    return FlattenReport{f.count("formFields"), f.count("annotations"), f.texts("skippedFields"),
                         f.count("annotationsWithoutAppearance"), f.count("linksKept")};
  });
}

std::optional<Bridge::OverlayReport> PdfCoreBridge::decodeOverlayReport(QByteArrayView json) {
  return decodeObject<OverlayReport>(json, [](Fields& f) {
    return OverlayReport{f.count("basePageCount"), f.count("overlayPageCount"),
                         f.count("pagesOverlaid"), f.boolean("pageMismatch")};
  });
}

std::optional<Bridge::SplitBySizeReport> PdfCoreBridge::decodeSplitBySizeReport(
    QByteArrayView json) {
  return decodeObject<SplitBySizeReport>(json, [](Fields& f) {
    SplitBySizeReport r;
    r.totalPages = f.count("totalPages");
    r.partCount = f.count("partCount");
    for (const QJsonValue& item : f.array("oversizedPages")) {
      QJsonObject holder{{"n", item}};
      Fields number(holder, f.verdict());
      r.oversizedPages.push_back(number.count("n"));
    }
    for (const QJsonValue& item : f.array("parts")) {
      Fields p(item, f.verdict());
      r.parts.push_back(
          {p.count("start"), p.count("end"), p.integer("size"), p.boolean("oversized")});
    }
    return r;
  });
}

std::optional<Bridge::AddAttachmentsReport> PdfCoreBridge::decodeAddAttachmentsReport(
    QByteArrayView json) {
  return decodeObject<AddAttachmentsReport>(json, [](Fields& f) {
    return AddAttachmentsReport{f.texts("attached"), f.texts("kept"), f.integer("addedBytes")};
  });
}

std::optional<Bridge::RemoveAttachmentsReport> PdfCoreBridge::decodeRemoveAttachmentsReport(
    QByteArrayView json) {
  return decodeObject<RemoveAttachmentsReport>(json, [](Fields& f) {
    return RemoveAttachmentsReport{f.texts("removed"), f.texts("notFound"), f.texts("remaining"),
                                   f.integer("removedBytes"), f.boolean("changed")};
  });
}

std::optional<QList<Bridge::Attachment>> PdfCoreBridge::decodeAttachments(QByteArrayView json) {
  return decodeArray<Attachment>(json, [](Fields& f) {
    Attachment a;
    a.name = f.text("name");
    a.size = f.optionalInteger("size");
    a.mimeType = f.optionalText("mimeType");
    a.description = f.optionalText("description");
    QString source = f.text("source");
    if (source == u"names") {
      a.source = Attachment::Source::names;
    } else if (source == u"annotation") {
      a.source = Attachment::Source::annotation;
    } else {
      f.fail();
    }
    if (std::optional<qint64> page = f.optionalInteger("page")) a.page = static_cast<int>(*page);
    return a;
  });
}

std::optional<QList<Bridge::PagePreset>> PdfCoreBridge::decodePagePresets(QByteArrayView json) {
  return decodeArray<PagePreset>(json, [](Fields& f) {
    return PagePreset{f.text("id"), f.number("width"), f.number("height")};
  });
}

}  // namespace tessary

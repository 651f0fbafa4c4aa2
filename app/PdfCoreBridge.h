// The application's side of the engine's C interface.
//
// Every call is synchronous and runs the engine on the calling thread: callers
// choose the thread. Inputs are borrowed for the call; results come back as
// EngineBytes over the engine's own memory, and failures as PdfCoreError.
#pragma once

#include <pdfcore.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

#include "Localization/L10n.h"
#include "Platform/EngineBytes.h"

namespace tessary {

class PdfCoreError : public std::exception {
 public:
  enum class Kind { ffi, invalidUTF8 };

  // An engine failure; an empty message becomes the engine's word for "unknown error".
  static PdfCoreError ffi(int32_t code, const QString& message);
  static PdfCoreError invalidUTF8();

  Kind kind() const { return kind_; }
  int32_t code() const { return code_; }
  const QString& message() const { return message_; }
  // The string-table key of the text shown to the user for this failure.
  const char* descriptionKey() const;
  // That text in the interface language.
  QString description() const;
  const char* what() const noexcept override { return what_.constData(); }

 private:
  PdfCoreError(Kind kind, int32_t code, QString message);

  Kind kind_;
  int32_t code_;
  QString message_;
  QByteArray what_;
};

// A report the engine returned that does not have the expected shape.
class ReportDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PdfCoreBridge {
 public:
  PdfCoreBridge() = delete;

  // ---- records ------------------------------------------------------------

  enum class ImageFormat : int32_t { png = 0, jpeg = 1, webp = 2 };

  enum class ImageSourceFormat : int32_t { png = 0, jpeg = 1, webp = 2, svg = 3, unknown = -1 };
  static std::optional<ImageSourceFormat> imageSourceFormatFromRaw(int32_t raw);

  enum class MetadataField { title, author, subject, keywords, creator, producer, dates };
  static const QList<MetadataField>& allMetadataFields();
  static const char* engineName(MetadataField field);

  struct PagePreset {
    QString id;
    double width = 0;
    double height = 0;
    friend bool operator==(const PagePreset&, const PagePreset&) = default;
  };

  struct PdfInfoReport {
    struct PageSize {
      int page = 0;
      double width = 0;
      double height = 0;
      int rotation = 0;
    };
    struct Metadata {
      std::optional<QString> title, author, subject, keywords, creator, producer;
      std::optional<QString> creationDate, modificationDate;
      bool isEmpty() const;
    };
    QString version;
    int pageCount = 0;
    qint64 fileSize = 0;
    bool encrypted = false;
    bool hasXmpMetadata = false;
    int formFieldCount = 0;
    bool hasJavaScript = false;
    bool hasOpenAction = false;
    int annotationCount = 0;
    QList<PageSize> pageSizes;
    QStringList attachments;
    Metadata metadata;
  };

  struct ActiveContentReport {
    int javaScript = 0, openAction = 0, pageActions = 0, annotationActions = 0, launch = 0,
        submit = 0, embeddedFiles = 0, xfa = 0, other = 0, executable = 0, total = 0;
  };

  struct AnnotationCounts {
    int comments = 0, marks = 0, stamps = 0, links = 0, widgets = 0, popups = 0, other = 0,
        total = 0;
  };

  struct PageSizeInfo {
    int page = 0;
    double width = 0;
    double height = 0;
    int rotation = 0;
    std::optional<QString> preset;
    bool landscape = false;
  };
  struct PageSizesReport {
    QList<PageSizeInfo> pages;
    bool mixed = false;
  };

  struct FlattenTargets {
    int formFields = 0;
    int annotations = 0;
    bool xfa = false;
  };

  struct FlattenReport {
    int formFields = 0;
    int annotations = 0;
    QStringList skippedFields;
    int annotationsWithoutAppearance = 0;
    int linksKept = 0;
  };

  struct OverlayReport {
    int basePageCount = 0;
    int overlayPageCount = 0;
    int pagesOverlaid = 0;
    bool pageMismatch = false;
  };

  struct SplitPart {
    int start = 0;
    int end = 0;
    qint64 size = 0;
    bool oversized = false;
    friend bool operator==(const SplitPart&, const SplitPart&) = default;
  };
  struct SplitBySizeReport {
    int totalPages = 0;
    int partCount = 0;
    QList<int> oversizedPages;
    QList<SplitPart> parts;
  };

  struct AddAttachmentsReport {
    QStringList attached;
    QStringList kept;
    qint64 addedBytes = 0;
  };

  struct RemoveAttachmentsReport {
    QStringList removed;
    QStringList notFound;
    QStringList remaining;
    qint64 removedBytes = 0;
    bool changed = false;
  };

  static constexpr const char* kFallbackFileNameKey = LKey("attachments.fallbackFileName");

  struct Attachment {
    enum class Source { names, annotation };
    QString name;
    std::optional<qint64> size;
    std::optional<QString> mimeType;
    std::optional<QString> description;
    Source source = Source::names;
    std::optional<int> page;

    // A name that is safe to create in a folder: no path, no control or direction
    // characters, no leading dots, at most 200 characters and 255 bytes of UTF-8;
    // `fallback` when nothing is left.
    QString safeFileName(const QString& fallback = L(kFallbackFileNameKey)) const;
  };

  struct NewAttachment {
    QString name;
    EngineBytes bytes;
    QString mimeType;
    QString description;
  };

  struct BookmarkEntry {
    QString title;
    uint32_t page = 0;  // 1-based
  };

  template <typename Report>
  struct WithReport {
    EngineBytes pdf;
    std::optional<Report> report;  // absent when the engine gave none or it did not decode
  };

  struct SplitBySizeResult {
    QList<EngineBytes> parts;
    std::optional<SplitBySizeReport> report;
  };

  // Page lists are 1-based; an empty list means every page.
  using Pages = QList<uint32_t>;

  // ---- results ------------------------------------------------------------

  // Takes over an engine result: a failure is released and thrown; data is shared
  // without a copy and released through the engine when its last holder goes.
  static EngineBytes consume(PdfBuffer buffer);
  static QList<EngineBytes> consumeList(PdfBufferList list);
  // Engine text as a string; throws invalidUTF8 when it is not UTF-8.
  static QString textFromEngine(const EngineBytes& text);

  // ---- page structure -----------------------------------------------------

  static EngineBytes rotate(const EngineBytes& pdf, int32_t angle, const Pages& pages = {});
  static EngineBytes crop(const EngineBytes& pdf, float llx, float lly, float urx, float ury,
                          const Pages& pages, bool alsoMediaBox);
  static EngineBytes deletePages(const EngineBytes& pdf, const Pages& pages);
  static EngineBytes reorder(const EngineBytes& pdf, const Pages& order);
  static EngineBytes split(const EngineBytes& pdf, uint32_t fromPage, uint32_t toPage);
  static EngineBytes merge(const QList<EngineBytes>& documents);
  static int32_t pageCount(const EngineBytes& pdf);  // negated engine code on failure

  // ---- size ---------------------------------------------------------------

  static EngineBytes compress(const EngineBytes& pdf);
  static EngineBytes compressImages(const EngineBytes& pdf, uint32_t maxDpi, uint8_t jpegQuality);
  static SplitBySizeResult splitBySize(const EngineBytes& pdf, uint64_t maxBytes);

  // ---- stamping -----------------------------------------------------------

  static EngineBytes watermark(const EngineBytes& pdf, const QString& text, float fontSize,
                               float opacity, std::optional<float> rotationDegrees,
                               const Pages& pages = {});
  static EngineBytes pageNumbers(const EngineBytes& pdf, const QString& numberTemplate,
                                 int32_t position, float fontSize, const Pages& pages = {});
  static EngineBytes headerFooter(const EngineBytes& pdf, const QString& header,
                                  int32_t headerAlign, const QString& footer, int32_t footerAlign,
                                  float fontSize, const Pages& pages = {});
  static void setTextLanguage(const QString& language);

  // ---- layout -------------------------------------------------------------

  // Orientation 0 portrait, 1 landscape; a sheet size of 0 takes the first page's.
  static EngineBytes nUp(const EngineBytes& pdf, uint32_t pagesPerSheet, int32_t orientation,
                         float margin, float gutter, bool border, float borderWidth,
                         float sheetWidth = 0, float sheetHeight = 0);
  static EngineBytes scalePages(const EngineBytes& pdf, float width, float height, bool stretch);
  static QList<PagePreset> pagePresets();
  static PageSizesReport readPageSizes(const EngineBytes& pdf);
  static WithReport<OverlayReport> overlay(const EngineBytes& base, const EngineBytes& overlay,
                                           int32_t mode, float opacity, bool behind,
                                           int32_t position, bool scaleToFit);

  // ---- images and rendering -----------------------------------------------

  static EngineBytes imageConvert(const EngineBytes& image, ImageFormat format, int32_t quality,
                                  float svgScale);
  static int32_t imageSourceFormat(const EngineBytes& image);  // never fails
  static EngineBytes imagesToPdf(const QList<EngineBytes>& images);
  static EngineBytes renderPage(const EngineBytes& pdf, uint32_t pageIndex, float scale,
                                ImageFormat format);
  static QList<EngineBytes> renderPages(const EngineBytes& pdf, uint32_t firstPage, uint32_t count,
                                        float scale, ImageFormat format);

  // ---- cleanup and security -----------------------------------------------

  static EngineBytes sanitize(const EngineBytes& pdf, bool keepAttachments);
  static ActiveContentReport inspectActiveContent(const EngineBytes& pdf);
  static EngineBytes removeAnnotations(const EngineBytes& pdf, bool comments, bool marks,
                                       bool stamps, bool links);
  static AnnotationCounts countAnnotations(const EngineBytes& pdf);
  static EngineBytes drawMissingAppearances(const EngineBytes& pdf);
  static WithReport<FlattenReport> flatten(const EngineBytes& pdf, bool forms, bool annotations);
  static FlattenTargets countFlattenTargets(const EngineBytes& pdf);
  static EngineBytes protect(const EngineBytes& pdf, const QString& userPassword,
                             const std::optional<QString>& ownerPassword = std::nullopt);
  static EngineBytes unlock(const EngineBytes& pdf, const QString& password);
  static bool passwordOpensAsUser(const EngineBytes& pdf, const QString& password);
  // The visible image stamp on a 1-based page.
  static EngineBytes sign(const EngineBytes& pdf, const EngineBytes& signatureImage, uint32_t page,
                          float x, float y, float width, float height);

  // ---- inspection ---------------------------------------------------------

  static PdfInfoReport inspect(const EngineBytes& pdf);
  // No fields: the engine's own selection. An empty list removes no information field.
  static EngineBytes stripMetadata(const EngineBytes& pdf,
                                   const std::optional<QList<MetadataField>>& fields, bool stripXmp,
                                   bool annotationAuthors);
  static QString extractText(const EngineBytes& pdf, const Pages& pages = {});
  static EngineBytes bookmarks(const EngineBytes& pdf, const QList<BookmarkEntry>& entries);
  static EngineBytes carryAnnotations(const EngineBytes& original, const EngineBytes& edited);

  // ---- attachments --------------------------------------------------------

  static WithReport<AddAttachmentsReport> addAttachments(const EngineBytes& pdf,
                                                         const QList<NewAttachment>& files);
  static QList<Attachment> listAttachments(const EngineBytes& pdf);
  static EngineBytes extractAttachment(const EngineBytes& pdf, const QString& name);
  static WithReport<RemoveAttachmentsReport> removeAttachments(const EngineBytes& pdf,
                                                               const QStringList& names);

  // ---- report decoding, exposed for the records' own tests ----------------

  static std::optional<PdfInfoReport> decodePdfInfo(QByteArrayView json);
  static std::optional<ActiveContentReport> decodeActiveContent(QByteArrayView json);
  static std::optional<AnnotationCounts> decodeAnnotationCounts(QByteArrayView json);
  static std::optional<PageSizesReport> decodePageSizes(QByteArrayView json);
  static std::optional<FlattenTargets> decodeFlattenTargets(QByteArrayView json);
  static std::optional<FlattenReport> decodeFlattenReport(QByteArrayView json);
  static std::optional<OverlayReport> decodeOverlayReport(QByteArrayView json);
  static std::optional<SplitBySizeReport> decodeSplitBySizeReport(QByteArrayView json);
  static std::optional<AddAttachmentsReport> decodeAddAttachmentsReport(QByteArrayView json);
  static std::optional<RemoveAttachmentsReport> decodeRemoveAttachmentsReport(QByteArrayView json);
  static std::optional<QList<Attachment>> decodeAttachments(QByteArrayView json);
  static std::optional<QList<PagePreset>> decodePagePresets(QByteArrayView json);
};

}  // namespace tessary

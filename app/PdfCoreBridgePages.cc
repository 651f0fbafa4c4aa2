// The wrappers of the page, size, stamping, layout and image entry points.
#include "PdfCoreBridge.h"
#include "PdfCoreBridgeCall.h"

namespace tessary {

using namespace bridge;

// ---- page structure -------------------------------------------------------------------

EngineBytes PdfCoreBridge::rotate(const EngineBytes& pdf, int32_t angle, const Pages& pages) {
  // The angle is passed on as it is, negative values included; nothing here reduces it to a
  // quarter turn or a full circle.
  return consume(pdfcore_rotate(dataOf(pdf), pdf.size(), angle, pagesOf(pages), pages.size()));
}

// The box is given by its corners, not by a width and height. The engine takes the pages before
// the box, while this method takes them after it, so the argument order differs on purpose between
// signature and call.
EngineBytes PdfCoreBridge::crop(const EngineBytes& pdf, float llx, float lly, float urx, float ury,
                                const Pages& pages, bool alsoMediaBox) {
  return consume(pdfcore_crop(dataOf(pdf), pdf.size(), pagesOf(pages), pages.size(), llx, lly, urx,
                              ury, alsoMediaBox));
}

EngineBytes PdfCoreBridge::deletePages(const EngineBytes& pdf, const Pages& pages) {
  return consume(pdfcore_delete_pages(dataOf(pdf), pdf.size(), pagesOf(pages), pages.size()));
}

// Here the list is a sequence and not a selection: its order matters and must not be sorted on the
// way. Missing or repeated pages are left for the engine to judge.
EngineBytes PdfCoreBridge::reorder(const EngineBytes& pdf, const Pages& order) {
  return consume(pdfcore_reorder(dataOf(pdf), pdf.size(), pagesOf(order), order.size()));
}

// Both page numbers go through unchanged, with no check that fromPage comes before toPage.
EngineBytes PdfCoreBridge::split(const EngineBytes& pdf, uint32_t fromPage, uint32_t toPage) {
  return consume(pdfcore_split(dataOf(pdf), pdf.size(), fromPage, toPage));
}

EngineBytes PdfCoreBridge::merge(const QList<EngineBytes>& documents) {
  // The column is kept in a variable because the call reads its pointers, sizes and count
  // separately, and all three must come from the same column.
  Column inputs = documentsColumn(documents);
  return consume(pdfcore_merge(inputs.data(), inputs.sizes(), inputs.count()));
}

// The engine's number is returned untouched. It does not pass through consume, so no exception is
// raised here for a negative answer and the caller has to look at the value itself.
int32_t PdfCoreBridge::pageCount(const EngineBytes& pdf) {
  return pdfcore_page_count(dataOf(pdf), pdf.size());
}

// ---- size -------------------------------------------------------------------------------

EngineBytes PdfCoreBridge::compress(const EngineBytes& pdf) {
  return consume(pdfcore_compress(dataOf(pdf), pdf.size()));
}

// The resolution limit and the quality are not clamped here. The quality is an 8-bit number, so a
// larger value is already cut by the conversion at the caller: 300 would arrive as 44.
EngineBytes PdfCoreBridge::compressImages(const EngineBytes& pdf, uint32_t maxDpi,
                                          uint8_t jpegQuality) {
  return consume(pdfcore_compress_images(dataOf(pdf), pdf.size(), maxDpi, jpegQuality));
}

Bridge::SplitBySizeResult PdfCoreBridge::splitBySize(const EngineBytes& pdf, uint64_t maxBytes) {
  ReportBuffer report;
  // The engine returns a list of buffers here, which is why consumeList takes the place of
  // consume. The report is passed out through the same call and can be read only afterwards.
  PdfBufferList parts = pdfcore_split_by_size(dataOf(pdf), pdf.size(), maxBytes, report.out());
  SplitBySizeResult result;
  result.parts = consumeList(parts);
  // The report is decoded after the parts have been taken over, in the same order as in the
  // wrappers that return a single document.
  result.report = decodeIfPresent(report.json(), &decodeSplitBySizeReport);
  return result;
}

// ---- stamping ---------------------------------------------------------------------------

EngineBytes PdfCoreBridge::watermark(const EngineBytes& pdf, const QString& text, float fontSize,
                                     float opacity, std::optional<float> rotationDegrees,
                                     const Pages& pages) {
  CallTexts texts;
  CallTexts::Text mark = texts.add(text);
  // An optional cannot cross the C interface, so the rotation travels as a flag and a number. No
  // rotation is sent as false and 0, a rotation of zero degrees as true and 0; the engine needs
  // the flag to tell them apart.
  return consume(pdfcore_watermark(dataOf(pdf), pdf.size(), mark.data, mark.size, fontSize, opacity,
                                   rotationDegrees.has_value(), rotationDegrees.value_or(0.0f),
                                   pagesOf(pages), pages.size()));
}

// The template is handed over as plain text; nothing in it is replaced or checked on this side.
EngineBytes PdfCoreBridge::pageNumbers(const EngineBytes& pdf, const QString& numberTemplate,
                                       int32_t position, float fontSize, const Pages& pages) {
  CallTexts texts;
  CallTexts::Text format = texts.add(numberTemplate);
  return consume(pdfcore_page_numbers(dataOf(pdf), pdf.size(), format.data, format.size, position,
                                      fontSize, pagesOf(pages), pages.size()));
}

// Both texts are always sent, each with its own alignment. An empty header or footer is passed as
// an empty text and not left out.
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

// This takes no document and returns nothing, so a language the engine does not accept raises no
// error here. The text is passed without a size, hence cString instead of add.
void PdfCoreBridge::setTextLanguage(const QString& language) {
  CallTexts texts;
  pdfcore_set_text_language(texts.cString(language));
}

// ---- layout -------------------------------------------------------------------------------

EngineBytes PdfCoreBridge::nUp(const EngineBytes& pdf, uint32_t pagesPerSheet, int32_t orientation,
                               float margin, float gutter, bool border, float borderWidth,
                               float sheetWidth, float sheetHeight) {
  // borderWidth is passed even when border is false, so the engine has to go by the flag and not
  // by the width.
  return consume(pdfcore_n_up(dataOf(pdf), pdf.size(), pagesPerSheet, orientation, margin, gutter,
                              border, borderWidth, sheetWidth, sheetHeight));
}

EngineBytes PdfCoreBridge::scalePages(const EngineBytes& pdf, float width, float height,
                                      bool stretch) {
  return consume(pdfcore_scale_pages(dataOf(pdf), pdf.size(), width, height, stretch));
}

// The presets come from the engine without any document as input, so there is no second table of
// sizes to keep in step here.
QList<Bridge::PagePreset> PdfCoreBridge::pagePresets() {
  return decodeOrThrow(consume(pdfcore_page_presets()), &decodePagePresets, "page presets");
}

Bridge::PageSizesReport PdfCoreBridge::readPageSizes(const EngineBytes& pdf) {
  return decodeOrThrow(consume(pdfcore_read_page_sizes(dataOf(pdf), pdf.size())), &decodePageSizes,
                       "page sizes");
}

// Base and overlay have the same type and a swap would compile. The base goes first; behind is a
// separate switch and does not change the order of the two documents.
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
  // The enum crosses the interface as its number, so the values of ImageFormat must agree with the
  // engine's format codes. Renumbering the enum would silently select another format.
  return consume(pdfcore_image_convert(dataOf(image), image.size(), static_cast<int32_t>(format),
                                       quality, svgScale));
}

int32_t PdfCoreBridge::imageSourceFormat(const EngineBytes& image) {
  // Empty input is answered here without calling the engine, with the same number type as its own
  // answers. The caller therefore sees unknown and not an engine error.
  if (image.isEmpty()) return static_cast<int32_t>(ImageSourceFormat::unknown);
  return pdfcore_image_source_format(image.data(), image.size());
}

// Images are packed by the same helper as documents, since both are just lists of byte buffers at
// this point.
EngineBytes PdfCoreBridge::imagesToPdf(const QList<EngineBytes>& images) {
  Column inputs = documentsColumn(images);
  return consume(pdfcore_images_to_pdf(inputs.data(), inputs.sizes(), inputs.count()));
}

EngineBytes PdfCoreBridge::renderPage(const EngineBytes& pdf, uint32_t pageIndex, float scale,
                                      ImageFormat format) {
  return consume(
      pdfcore_render_page(dataOf(pdf), pdf.size(), pageIndex, scale, static_cast<int32_t>(format)));
}

// The range is a first page and a count, not a first and last page. The number of images returned
// is not compared with count, so callers should go by the size of the list.
QList<EngineBytes> PdfCoreBridge::renderPages(const EngineBytes& pdf, uint32_t firstPage,
                                              uint32_t count, float scale, ImageFormat format) {
  return consumeList(pdfcore_render_pages(dataOf(pdf), pdf.size(), firstPage, count, scale,
                                          static_cast<int32_t>(format)));
}

}  // namespace tessary

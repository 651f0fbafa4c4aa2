/*
 * Writes a header line, a footer line or both into the margins of the chosen pages. Empty bands
 * are discarded and the font size checked first; then a route that works on the file as written is
 * tried, and if it gives no result the document is loaded and drawn on through the PDF library.
 * Both routes shape each line once, position it in every page's own frame with the same code, and
 * finish the fonts after the last page.
 */
#include "error.h"
#include "fonts/text_fonts.h"
#include "pdfutil/as_written.h"
#include "pdfutil/content.h"
#include "pdfutil/writer.h"
#include "tools/stamp_frame.h"
#include "tools/stamped_file.h"
#include "tools/stamping.h"

namespace pdfcore::tools::header_footer {

using error::PdfCoreError;

namespace {

// Kept from all four edges of the frame, except that centered text ignores it.
constexpr float kMargin = 36;
constexpr float kTopBaseline = 0.8f;  // of the size, below the top margin line

float aligned_x(const StampFrame& frame, HAlign align, float width) {
  switch (align) {
    case HAlign::Left:
      return frame.left() + kMargin;
    case HAlign::Center:
      return frame.left() + (frame.right() - frame.left() - width) * 0.5f;
    case HAlign::Right:
      break;
  }
  return frame.right() - kMargin - width;
}

struct ShapedBand {
  fonts::ShapedLine line;
  HAlign align;
};

// Shaping does not depend on the page, so it is done once and reused; an absent band stays absent.
std::optional<ShapedBand> shaped(fonts::TextFonts& fonts, const std::optional<Band>& band) {
  if (!band) return std::nullopt;
  return ShapedBand{fonts.shape(band->text), band->align};
}

// The bands' drawing on a page, with their lines' fonts given to `add_font`.
template <typename AddFont>
pdfutil::ContentOperations bands(fonts::TextFonts& fonts, const StampFrame& frame,
                                 const std::optional<ShapedBand>& top,
                                 const std::optional<ShapedBand>& bottom, float font_size,
                                 AddFont&& add_font) {
  pdfutil::ContentOperations operations;
  auto draw = [&](const ShapedBand& band, float baseline) {
    add_font(band.line);
    // The shaped width is in thousandths of the font size: 5000 at size 12 is 60.
    const float x = aligned_x(frame, band.align, band.line.width * font_size / 1000);
    for (auto& operation :
         fonts.draw_operations(band.line, std::nullopt, font_size, x, baseline, 0, 0))
      operations.push_back(std::move(operation));
  };
  // At size 10 the header's baseline lies 36 + 8 = 44 below the frame's top, leaving room for the
  // letters under the margin line. The footer's baseline sits on its margin line, so descenders
  // reach below it.
  if (top) draw(*top, frame.top() - kMargin - kTopBaseline * font_size);
  if (bottom) draw(*bottom, frame.bottom() + kMargin);
  return frame.place(std::move(operations));
}

// The bands on a file read as written; nothing for a file left to the PDF library.
std::optional<Bytes> bands_as_written(std::string_view input, const std::optional<Band>& header,
                                      const std::optional<Band>& footer, float font_size,
                                      const pdfutil::PageSelection& selection) {
  auto file = StampedFile::open(input, selection);
  if (!file) return std::nullopt;
  auto fonts = fonts::TextFonts::embed(file->unused_prefix("PdfCoreHeaderFooter"));
  const std::optional<ShapedBand> top = shaped(fonts, header), bottom = shaped(fonts, footer);
  for (QPDFObjGen page : file->chosen()) {
    // After one refused font resource the rest are not tried and the whole attempt is given up. No
    // partial result leaves this function, and the caller starts again from the input.
    bool added = true;
    auto operations =
        bands(fonts, file->frame(page), top, bottom, font_size, [&](const fonts::ShapedLine& line) {
          for (const auto& resource : fonts.font_resources(file->objects(), line))
            added = added && file->add_resource(page, "/Font", resource.name, resource.font);
        });
    if (!added) return std::nullopt;
    file->append(page, operations);
  }
  // Finishing consumes the fonts, so it has to follow the last page's drawing.
  std::move(fonts).finish(file->objects());
  return file->save();
}

}  // namespace

Bytes header_footer(std::string_view input, const std::optional<Band>& given_header,
                    const std::optional<Band>& given_footer, float font_size,
                    const pdfutil::PageSelection& pages) {
  // A band with empty text is treated as not given, so two empty bands are an error and not an
  // unchanged file.
  auto present = [](const std::optional<Band>& band) {
    return band && !band->text.empty() ? band : std::nullopt;
  };
  const std::optional<Band> header = present(given_header), footer = present(given_footer);
  if (!header && !footer)
    throw PdfCoreError::invalid_argument(
        "header_footer requiere al menos un header o footer no vacío");
  check_font_size(font_size);

  if (auto written = pdfutil::as_written(
          [&] { return bands_as_written(input, header, footer, font_size, pages); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  const auto page_map = pdfutil::get_pages_or_err(*document);
  const auto chosen = pdfutil::resolve_selected_pages(page_map, pages);

  auto fonts =
      fonts::TextFonts::embed(pdfutil::unused_resource_prefix(*document, "PdfCoreHeaderFooter"));
  const std::optional<ShapedBand> top = shaped(fonts, header), bottom = shaped(fonts, footer);
  for (const auto& page : chosen) {
    // Done before the fonts are added, so that they go into resources belonging to this page.
    pdfutil::ensure_own_resources(page);
    auto operations =
        bands(fonts, stamp_frame(page), top, bottom, font_size,
              [&](const fonts::ShapedLine& line) { fonts.add_to_page(*document, page, line); });
    pdfutil::append_page_operations(*document, page, operations);
  }
  std::move(fonts).finish(*document);
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::header_footer

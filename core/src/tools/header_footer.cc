#include "error.h"
#include "fonts/text_fonts.h"
#include "pdfutil/content.h"
#include "pdfutil/writer.h"
#include "tools/stamp_frame.h"
#include "tools/stamping.h"

namespace pdfcore::tools::header_footer {

using error::PdfCoreError;

namespace {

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

std::optional<ShapedBand> shaped(fonts::TextFonts& fonts, const std::optional<Band>& band) {
  if (!band) return std::nullopt;
  return ShapedBand{fonts.shape(band->text), band->align};
}

}  // namespace

Bytes header_footer(std::string_view input, const std::optional<Band>& given_header,
                    const std::optional<Band>& given_footer, float font_size,
                    const pdfutil::PageSelection& pages) {
  auto present = [](const std::optional<Band>& band) {
    return band && !band->text.empty() ? band : std::nullopt;
  };
  const std::optional<Band> header = present(given_header), footer = present(given_footer);
  if (!header && !footer)
    throw PdfCoreError::invalid_argument(
        "header_footer requiere al menos un header o footer no vacío");
  check_font_size(font_size);

  auto document = pdfutil::load_document(input);
  const auto page_map = pdfutil::get_pages_or_err(*document);
  const auto chosen = pdfutil::resolve_selected_pages(page_map, pages);

  auto fonts =
      fonts::TextFonts::embed(pdfutil::unused_resource_prefix(*document, "PdfCoreHeaderFooter"));
  const std::optional<ShapedBand> top = shaped(fonts, header), bottom = shaped(fonts, footer);
  for (const auto& page : chosen) {
    pdfutil::ensure_own_resources(page);
    const StampFrame frame = stamp_frame(page);
    pdfutil::ContentOperations operations;
    auto draw = [&](const ShapedBand& band, float baseline) {
      fonts.add_to_page(*document, page, band.line);
      const float x = aligned_x(frame, band.align, band.line.width * font_size / 1000);
      for (auto& operation :
           fonts.draw_operations(band.line, std::nullopt, font_size, x, baseline, 0, 0))
        operations.push_back(std::move(operation));
    };
    if (top) draw(*top, frame.top() - kMargin - kTopBaseline * font_size);
    if (bottom) draw(*bottom, frame.bottom() + kMargin);
    pdfutil::append_page_operations(*document, page, frame.place(std::move(operations)));
  }
  std::move(fonts).finish(*document);
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::header_footer

#include <unordered_set>

#include "error.h"
#include "fonts/text_fonts.h"
#include "pdfutil/content.h"
#include "pdfutil/objgen.h"
#include "pdfutil/writer.h"
#include "tools/stamp_frame.h"
#include "tools/stamping.h"

namespace pdfcore::tools::page_numbers {

using error::PdfCoreError;

namespace {

constexpr float kMargin = 36;
constexpr float kTopBaseline = 0.8f;  // of the size, below the top margin

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

struct Point {
  float x, y;
};

Point position_in(const StampFrame& frame, Corner corner, float width, float size) {
  const float left = frame.left() + kMargin;
  const float centre = frame.left() + (frame.right() - frame.left() - width) * 0.5f;
  const float right = frame.right() - kMargin - width;
  const float top = frame.top() - kMargin - kTopBaseline * size;
  const float bottom = frame.bottom() + kMargin;
  switch (corner) {
    case Corner::TopLeft:
      return {left, top};
    case Corner::TopCenter:
      return {centre, top};
    case Corner::TopRight:
      return {right, top};
    case Corner::BottomLeft:
      return {left, bottom};
    case Corner::BottomCenter:
      return {centre, bottom};
    case Corner::BottomRight:
      return {right, bottom};
    case Corner::Center:
      break;
  }
  return {centre, frame.bottom() + (frame.top() - frame.bottom() - size) * 0.5f};
}

}  // namespace

Bytes page_numbers(std::string_view input, std::string_view text, Corner position, float font_size,
                   const pdfutil::PageSelection& pages) {
  if (text.empty()) throw PdfCoreError::invalid_argument("template no puede estar vacío");
  check_font_size(font_size);

  auto document = pdfutil::load_document(input);
  const auto page_map = pdfutil::get_pages_or_err(*document);
  const std::string total = std::to_string(page_map.size());
  const auto chosen = pdfutil::resolve_selected_pages_numbered(page_map, pages);

  auto fonts =
      fonts::TextFonts::embed(pdfutil::unused_resource_prefix(*document, "PdfCorePageNum"));
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> made_own;
  for (const auto& [number, page] : chosen) {
    if (made_own.insert(page.getObjGen()).second) pdfutil::ensure_own_resources(page);
    const std::string filled = replace_all(
        replace_all(std::string(text), "{page}", std::to_string(number)), "{total}", total);
    const fonts::ShapedLine line = fonts.shape(filled);
    fonts.add_to_page(*document, page, line);
    const StampFrame frame = stamp_frame(page);
    const Point at = position_in(frame, position, line.width * font_size / 1000, font_size);
    pdfutil::append_page_operations(
        *document, page,
        frame.place(fonts.draw_operations(line, std::nullopt, font_size, at.x, at.y, 0, 0)));
  }
  std::move(fonts).finish(*document);
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::page_numbers

#include <unordered_set>

#include "error.h"
#include "fonts/text_fonts.h"
#include "pdfutil/as_written.h"
#include "pdfutil/budget.h"
#include "pdfutil/content.h"
#include "pdfutil/objgen.h"
#include "pdfutil/writer.h"
#include "tools/stamp_frame.h"
#include "tools/stamped_file.h"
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

std::string filled_in(std::string_view text, uint32_t number, const std::string& total) {
  return replace_all(replace_all(std::string(text), "{page}", std::to_string(number)), "{total}",
                     total);
}

// The numbers stamped on a file read as written; nothing for a file left to the PDF library.
std::optional<Bytes> number_as_written(std::string_view input, std::string_view text,
                                       Corner position, float font_size,
                                       const pdfutil::PageSelection& selection) {
  auto file = StampedFile::open(input, selection);
  if (!file) return std::nullopt;
  const std::string total = std::to_string(file->page_count());
  const std::vector<uint32_t>& numbers = file->chosen_numbers();
  const std::vector<QPDFObjGen>& chosen = file->chosen();

  auto fonts = fonts::TextFonts::embed(file->unused_prefix("PdfCorePageNum"));
  for (size_t i = 0; i < numbers.size(); ++i) {
    const fonts::ShapedLine line = fonts.shape(filled_in(text, numbers[i], total));
    for (const auto& resource : fonts.font_resources(file->objects(), line))
      if (!file->add_resource(chosen[i], "/Font", resource.name, resource.font))
        return std::nullopt;
    const StampFrame& frame = file->frame(chosen[i]);
    const Point at = position_in(frame, position, line.width * font_size / 1000, font_size);
    file->append(chosen[i], frame.place(fonts.draw_operations(line, std::nullopt, font_size, at.x,
                                                              at.y, 0, 0)));
  }
  std::move(fonts).finish(file->objects());
  return file->save();
}

}  // namespace

Bytes page_numbers(std::string_view input, std::string_view text, Corner position, float font_size,
                   const pdfutil::PageSelection& pages) {
  if (text.empty()) throw PdfCoreError::invalid_argument("template no puede estar vacío");
  check_font_size(font_size);

  if (auto written = pdfutil::as_written(
          [&] { return number_as_written(input, text, position, font_size, pages); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  const auto page_map = pdfutil::get_pages_or_err(*document);
  const std::string total = std::to_string(page_map.size());
  const auto chosen = pdfutil::resolve_selected_pages_numbered(page_map, pages);

  auto fonts =
      fonts::TextFonts::embed(pdfutil::unused_resource_prefix(*document, "PdfCorePageNum"));
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> made_own;
  for (const auto& [number, page] : chosen) {
    if (made_own.insert(page.getObjGen()).second) pdfutil::ensure_own_resources(page);
    const fonts::ShapedLine line = fonts.shape(filled_in(text, number, total));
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

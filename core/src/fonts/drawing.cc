// A shaped line as content operations: positioned runs of CIDs, with the
// logical text attached when part of it runs right to left.
#include <cmath>

#include "fonts/text_fonts.h"

namespace pdfcore::fonts {

using pdfutil::ContentOperations;
using pdfutil::integer_operand;
using pdfutil::name_operand;
using pdfutil::real_operand;

namespace {

// Degrees to radians as the single-precision constant pi / 180.
constexpr float kRadiansPerDegree = 0.017453292f;

QPDFObjectHandle actual_text_span(const std::string& text) {
  std::string utf16be = "\xFE\xFF";
  for (char16_t unit : to_utf16(text)) {
    utf16be += static_cast<char>(unit >> 8);
    utf16be += static_cast<char>(unit & 0xFF);
  }
  QPDFObjectHandle properties = QPDFObjectHandle::newDictionary();
  properties.replaceKey("/ActualText", QPDFObjectHandle::newString(utf16be));
  return properties;
}

}  // namespace

void TextFonts::add_to_page(QPDF& document, QPDFObjectHandle page, const ShapedLine& line) {
  for (const FontResource& resource : font_resources(document, line))
    pdfutil::add_font_resource(document, page, resource.font, resource.name);
}

ContentOperations TextFonts::draw_operations(const ShapedLine& line,
                                             const std::optional<std::string>& graphics_state,
                                             float size, float x, float y, float rotation,
                                             float gray) const {
  const float scale = size / 1000;
  ContentOperations ops;
  ops.push_back({"q", {}});
  if (graphics_state) ops.push_back({"gs", {name_operand(*graphics_state)}});
  ops.push_back({"cm",
                 {integer_operand(1), integer_operand(0), integer_operand(0), integer_operand(1),
                  real_operand(x), real_operand(y)}});
  if (rotation != 0) {
    const float radians = rotation * kRadiansPerDegree;
    const float cos = std::cos(radians), sin = std::sin(radians);
    ops.push_back({"cm",
                   {real_operand(cos), real_operand(sin), real_operand(-sin), real_operand(cos),
                    integer_operand(0), integer_operand(0)}});
  }
  if (line.actual_text)
    ops.push_back({"BDC", {name_operand("Span"), actual_text_span(*line.actual_text)}});
  ops.push_back({"BT", {}});
  ops.push_back({"g", {real_operand(gray)}});

  // Glyphs that sit where the previous one's nominal advance ends share one string.
  std::string codes;
  auto flush = [&] {
    if (codes.empty()) return;
    ops.push_back({"Tj", {QPDFObjectHandle::newString(codes)}});
    codes.clear();
  };
  auto move_to = [&](const ShapedGlyph& glyph) {
    ops.push_back({"Tm",
                   {integer_operand(1), integer_operand(0), integer_operand(0), integer_operand(1),
                    real_operand(glyph.x * scale), real_operand(glyph.y * scale)}});
  };
  std::optional<size_t> current_slot;
  float pen = 0, previous_y = 0;
  for (const ShapedGlyph& glyph : line.glyphs) {
    if (glyph.slot != current_slot) {
      flush();
      ops.push_back({"Tf", {name_operand(resource_name(glyph.slot)), real_operand(size)}});
      move_to(glyph);
      current_slot = glyph.slot;
    } else if (!(std::abs(pen - glyph.x) < 0.5f && std::abs(previous_y - glyph.y) < 0.5f)) {
      flush();
      move_to(glyph);
    }
    codes += static_cast<char>(glyph.cid >> 8);
    codes += static_cast<char>(glyph.cid & 0xFF);
    pen = glyph.x + glyph.advance;
    previous_y = glyph.y;
  }
  flush();
  ops.push_back({"ET", {}});
  if (line.actual_text) ops.push_back({"EMC", {}});
  ops.push_back({"Q", {}});
  return ops;
}

}  // namespace pdfcore::fonts

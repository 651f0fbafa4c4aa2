#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "error.h"
#include "fonts/text_fonts.h"
#include "pdfutil/as_written.h"
#include "pdfutil/budget.h"
#include "pdfutil/content.h"
#include "pdfutil/flate.h"
#include "pdfutil/numbers.h"
#include "pdfutil/writer.h"
#include "tools/stamp_frame.h"
#include "tools/stamped_file.h"
#include "tools/stamping.h"

namespace pdfcore::tools::watermark {

using error::PdfCoreError;
using pdfutil::format_real;
using pdfutil::real_operand;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDefaultAngle = 0.7853982f;  // 45 degrees
constexpr float kGray = 0.55f;
// The baseline sits this far below the form's origin, so that the middle of
// the capitals falls near it.
constexpr float kBaselineDrop = 0.35f;

QPDFObjectHandle real(float value) { return QPDFObjectHandle::newReal(format_real(value)); }
QPDFObjectHandle name(const char* text) { return QPDFObjectHandle::newName(text); }

// The text drawn once, centred on the origin, in a square that holds it at
// any angle. A translucent text is one knockout group, so that where glyphs
// overlap it is no darker. Opaque or invisible text needs no group, and
// leaving it out spares readers compositing the whole page.
QPDFObjectHandle text_form(QPDF& document, fonts::TextFonts& fonts, const fonts::ShapedLine& line,
                           float size, bool translucent) {
  const float width = line.width * size / 1000;
  const float half = width / 2 + 2 * size;
  if (!std::isfinite(half))
    throw PdfCoreError::invalid_argument(
        fmt::format("font_size {} es demasiado grande para el texto", format_real(size)));
  std::string content;
  try {
    content = pdfutil::encode_operations(fonts.draw_operations(line, std::nullopt, size, -width / 2,
                                                               -kBaselineDrop * size, 0, kGray));
  } catch (const std::invalid_argument& failure) {
    throw PdfCoreError::write(
        fmt::format("no se pudo escribir la marca de agua: {}", failure.what()));
  }

  QPDFObjectHandle font_names = QPDFObjectHandle::newDictionary();
  for (const auto& resource : fonts.font_resources(document, line))
    font_names.replaceKey("/" + resource.name, document.getObject(resource.font));
  QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
  resources.replaceKey("/Font", font_names);
  QPDFObjectHandle bbox = QPDFObjectHandle::newArray();
  for (float value : {-half, -half, half, half}) bbox.appendItem(real(value));

  QPDFObjectHandle form = pdfutil::new_flate_stream(document, content);
  QPDFObjectHandle dict = form.getDict();
  dict.replaceKey("/Type", name("/XObject"));
  dict.replaceKey("/Subtype", name("/Form"));
  dict.replaceKey("/BBox", bbox);
  dict.replaceKey("/Resources", resources);
  if (translucent) {
    QPDFObjectHandle group = QPDFObjectHandle::newDictionary();
    group.replaceKey("/Type", name("/Group"));
    group.replaceKey("/S", name("/Transparency"));
    group.replaceKey("/I", QPDFObjectHandle::newBool(true));
    group.replaceKey("/K", QPDFObjectHandle::newBool(true));
    dict.replaceKey("/Group", group);
  }
  return form;
}

// The placement of the form at the middle of what the frame shows, turned by the angle.
pdfutil::ContentOperations drawing(const StampFrame& frame, const std::string& state_name,
                                   const std::string& form_name, float cos, float sin) {
  const float cx = frame.left() + (frame.right() - frame.left()) * 0.5f;
  const float cy = frame.bottom() + (frame.top() - frame.bottom()) * 0.5f;
  return frame.place({{"q", {}},
                      {"gs", {pdfutil::name_operand(state_name)}},
                      {"cm",
                       {real_operand(cos), real_operand(sin), real_operand(-sin), real_operand(cos),
                        real_operand(cx), real_operand(cy)}},
                      {"Do", {pdfutil::name_operand(form_name)}},
                      {"Q", {}}});
}

// The watermark on a file read as written; nothing for a file left to the PDF library. The
// pages share one graphics state, as they share the form.
std::optional<Bytes> mark_as_written(std::string_view input, std::string_view text, float font_size,
                                     float alpha, float angle,
                                     const pdfutil::PageSelection& selection) {
  auto file = StampedFile::open(input, selection);
  if (!file) return std::nullopt;

  const std::string prefix = file->unused_prefix("PdfCoreWatermark");
  const std::string state_name = prefix + "GS", form_name = prefix + "Form";
  auto fonts = fonts::TextFonts::embed(prefix);
  const fonts::ShapedLine line = fonts.shape(text);
  QPDF& objects = file->objects();
  QPDFObjectHandle form = text_form(objects, fonts, line, font_size, alpha > 0 && alpha < 1);
  QPDFObjectHandle state = pdfutil::new_alpha_gstate(objects, alpha);

  const float cos = std::cos(angle), sin = std::sin(angle);
  for (QPDFObjGen page : file->chosen()) {
    if (!file->add_resource(page, "/ExtGState", state_name, state.getObjGen()) ||
        !file->add_resource(page, "/XObject", form_name, form.getObjGen()))
      return std::nullopt;
    file->append(page, drawing(file->frame(page), state_name, form_name, cos, sin));
  }
  std::move(fonts).finish(objects);
  return file->save();
}

}  // namespace

Bytes watermark(std::string_view input, std::string_view text, float font_size, float opacity,
                std::optional<float> rotation, const pdfutil::PageSelection& pages) {
  if (text.empty()) throw PdfCoreError::invalid_argument("text no puede estar vacío");
  check_font_size(font_size);
  // Out of range clamps; only a value that is no number at all has no meaning.
  if (std::isnan(opacity))
    throw PdfCoreError::invalid_argument("opacity debe ser un número (recibido NaN)");
  if (rotation && !std::isfinite(*rotation))
    throw PdfCoreError::invalid_argument(
        fmt::format("rotation debe ser finita (recibido {})", format_real(*rotation)));
  const float angle = rotation ? *rotation * kRadiansPerDegree : kDefaultAngle;

  const float alpha = std::clamp(opacity, 0.0f, 1.0f);
  if (auto written = pdfutil::as_written(
          [&] { return mark_as_written(input, text, font_size, alpha, angle, pages); }))
    return std::move(*written);

  auto document = pdfutil::load_document(input);
  const auto page_map = pdfutil::get_pages_or_err(*document);
  const auto chosen = pdfutil::resolve_selected_pages(page_map, pages);

  const std::string prefix = pdfutil::unused_resource_prefix(*document, "PdfCoreWatermark");
  const std::string state_name = prefix + "GS", form_name = prefix + "Form";
  auto fonts = fonts::TextFonts::embed(prefix);
  const fonts::ShapedLine line = fonts.shape(text);
  QPDFObjectHandle form = text_form(*document, fonts, line, font_size, alpha > 0 && alpha < 1);

  const float cos = std::cos(angle), sin = std::sin(angle);
  for (const auto& page : chosen) {
    pdfutil::ensure_own_resources(page);
    pdfutil::add_alpha_gstate(*document, page, state_name, alpha);
    pdfutil::add_xobject_resource(page, form, form_name);
    pdfutil::append_page_operations(*document, page,
                                    drawing(stamp_frame(page), state_name, form_name, cos, sin));
  }
  std::move(fonts).finish(*document);
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::watermark

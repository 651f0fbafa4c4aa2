// Entry points of the text-stamping tools and the language hint.
#include "tools/stamping.h"

#include <cstring>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "fonts/text_fonts.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

extern "C" {

PDFCORE_API PdfBuffer pdfcore_page_numbers(const uint8_t* input, size_t input_len,
                                           const uint8_t* template_text, size_t template_len,
                                           int32_t position, float font_size, const uint32_t* pages,
                                           size_t page_count) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    std::string text = bytes_to_string(template_text, template_len, "template");
    Corner corner = corner_from_i32(position);
    auto selection = pages_from_raw(pages, page_count);
    return tools::page_numbers::page_numbers(document, text, corner, font_size, selection);
  }));
}

PDFCORE_API PdfBuffer pdfcore_header_footer(const uint8_t* input, size_t input_len,
                                            const uint8_t* header, size_t header_len,
                                            int32_t header_align, const uint8_t* footer,
                                            size_t footer_len, int32_t footer_align,
                                            float font_size, const uint32_t* pages,
                                            size_t page_count) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    std::string header_text = bytes_to_string(header, header_len, "header");
    std::string footer_text = bytes_to_string(footer, footer_len, "footer");
    // An empty band is absent: its alignment is never looked at.
    auto band = [](std::string text, int32_t align) -> std::optional<tools::header_footer::Band> {
      if (text.empty()) return std::nullopt;
      return tools::header_footer::Band{std::move(text), halign_from_i32(align)};
    };
    auto top = band(std::move(header_text), header_align);
    auto bottom = band(std::move(footer_text), footer_align);
    auto selection = pages_from_raw(pages, page_count);
    return tools::header_footer::header_footer(document, top, bottom, font_size, selection);
  }));
}

PDFCORE_API PdfBuffer pdfcore_watermark(const uint8_t* input, size_t input_len, const uint8_t* text,
                                        size_t text_len, float font_size, float opacity,
                                        int32_t has_rotation, float rotation, const uint32_t* pages,
                                        size_t page_count) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    std::string watermark_text = bytes_to_string(text, text_len, "text");
    std::optional<float> angle;
    if (has_rotation != 0) angle = rotation;
    auto selection = pages_from_raw(pages, page_count);
    return tools::watermark::watermark(document, watermark_text, font_size, opacity, angle,
                                       selection);
  }));
}

// Runs on the caller's thread and never fails: an unusable code changes nothing.
PDFCORE_API void pdfcore_set_text_language(const char* language) {
  if (!language) return;
  try {
    auto bytes = reinterpret_cast<const uint8_t*>(language);
    fonts::set_text_language(bytes_to_string(bytes, std::strlen(language), "language"));
  } catch (...) {
  }
}

}  // extern "C"

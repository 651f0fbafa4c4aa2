// Entry points of the layout tools.
#include <cmath>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "pdfutil/numbers.h"
#include "tools/n_up.h"
#include "tools/overlay.h"
#include "tools/pdf_info.h"
#include "tools/scale_pages.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

extern "C" {

PDFCORE_API PdfBuffer pdfcore_n_up(const uint8_t* input, size_t input_len, uint32_t pages_per_sheet,
                                   int32_t orientation, float margin, float gutter, int32_t border,
                                   float border_width, float sheet_width, float sheet_height) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    tools::n_up::NUpOptions options;
    options.orientation = sheet_orientation_from_i32(orientation);
    // Anything but two positive sides (NaN included) asks for the first page's size.
    if (sheet_width > 0 && sheet_height > 0) options.sheet_size = {sheet_width, sheet_height};
    options.pages_per_sheet = pages_per_sheet;
    options.margin = margin;
    options.gutter = gutter;
    options.border = border != 0;
    options.border_width = border_width;
    return tools::n_up::n_up(document, options);
  }));
}

PDFCORE_API PdfBuffer pdfcore_scale_pages(const uint8_t* input, size_t input_len, float width,
                                          float height, int32_t stretch) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    // ScaleTarget holds one of two alternatives; MatchFirst stands unless the caller names a size.
    tools::scale_pages::ScaleTarget target = tools::scale_pages::MatchFirst{};
    // Both sides must be zero to keep MatchFirst. A size of 0 by 500 becomes Custom, and so does
    // NaN, since it compares unequal to 0. This differs from pdfcore_n_up, where an unusable side
    // falls back to the first page's size.
    if (!(width == 0 && height == 0)) target = tools::scale_pages::Custom{width, height};
    return tools::scale_pages::scale_pages(document, target, stretch != 0);
  }));
}

PDFCORE_API PdfBuffer pdfcore_page_presets(void) {
  // There is no input to check, but the frame still turns a failure while building the text into
  // an error or fault record.
  return finish(guarded([] {
    std::string json = "[";
    for (const auto& preset : tools::scale_pages::PAGE_PRESETS) {
      // The text starts as "[", so a size above 1 means an entry has already been written and a
      // comma is due. The first preset therefore gets none.
      if (json.size() > 1) json += ',';
      json += "{\"id\":";
      tools::pdf_info::json_string(json, preset.id);
      json += ",\"width\":" + pdfutil::format_real(preset.width);
      json += ",\"height\":" + pdfutil::format_real(preset.height) + "}";
    }
    json += ']';
    return Bytes(json);
  }));
}

PDFCORE_API PdfBuffer pdfcore_read_page_sizes(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    auto sizes = tools::scale_pages::read_page_sizes(document_arg(input, input_len));
    return Bytes(sizes.to_json());
  }));
}

PDFCORE_API PdfBuffer pdfcore_overlay(const uint8_t* base, size_t base_len, const uint8_t* overlay,
                                      size_t overlay_len, int32_t mode, float opacity,
                                      int32_t behind, int32_t position, int32_t scale_to_fit,
                                      PdfBuffer* report) {
  auto outcome = guarded([&] {
    // Names the real parameters; the default text of document_arg would blame "input" for either
    // one.
    if (!base || !overlay) throw PdfCoreError::invalid_argument("base u overlay es NULL");
    auto base_document = document_arg(base, base_len);
    auto overlay_document = document_arg(overlay, overlay_len);
    tools::overlay::OverlayOptions options;
    // Mode and position are converted before the tool runs, so an exception from a conversion ends
    // the call with no overlay work done.
    options.mode = overlay_mode_from_i32(mode);
    options.position = overlay_position_from_i32(position);
    options.opacity = opacity;
    options.behind = behind != 0;
    options.scale_to_fit = scale_to_fit != 0;
    return tools::overlay::overlay(base_document, overlay_document, options);
  });
  // The JSON comes from value.report and the document from value.bytes. finish_with_report writes
  // the report before it moves the bytes out, so the JSON is built from an intact value.
  return finish_with_report(std::move(outcome), report,
                            [](auto& value) { return value.report.to_json(); });
}

}  // extern "C"

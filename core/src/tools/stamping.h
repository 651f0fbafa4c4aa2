// The text-stamping tools: page numbers, header and footer, watermark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bytes.h"
#include "options.h"
#include "pdfutil/document.h"

namespace pdfcore::tools {

namespace page_numbers {
// `text` with "{page}" and "{total}" filled in, at `position` of each page.
Bytes page_numbers(std::string_view input, std::string_view text, pdfcore::Corner position,
                   float font_size, const pdfutil::PageSelection& pages);
}  // namespace page_numbers

namespace header_footer {
struct Band {
  std::string text;
  pdfcore::HAlign align;
};
Bytes header_footer(std::string_view input, const std::optional<Band>& header,
                    const std::optional<Band>& footer, float font_size,
                    const pdfutil::PageSelection& pages);
}  // namespace header_footer

namespace watermark {
// `rotation` in degrees counter-clockwise; 45 when absent.
Bytes watermark(std::string_view input, std::string_view text, float font_size, float opacity,
                std::optional<float> rotation, const pdfutil::PageSelection& pages);
}  // namespace watermark

}  // namespace pdfcore::tools

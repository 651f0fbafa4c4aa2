// Liberation Sans Regular, the one face SVG text is drawn with.
#pragma once

#include <string_view>

namespace pdfcore::codec {

std::string_view svg_font();

}  // namespace pdfcore::codec

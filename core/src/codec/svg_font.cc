// The font SVG text is drawn with, carried inside the library.
#include "codec/svg_font.h"

#include "tessary/embed_file.h"

TESSARY_EMBED_FILE(pdfcore_svg_font, TESSARY_SVG_FONT_PATH);

namespace pdfcore::codec {

std::string_view svg_font() {
  return {reinterpret_cast<const char*>(pdfcore_svg_font_begin),
          static_cast<size_t>(pdfcore_svg_font_end - pdfcore_svg_font_begin)};
}

}  // namespace pdfcore::codec

// The font SVG text is drawn with, carried inside the library.
#include "codec/svg_font.h"

asm(".section .rodata.pdfcore_svg_font,\"a\"\n"
    ".balign 16\n"
    ".hidden pdfcore_svg_font_start\n"
    ".hidden pdfcore_svg_font_end\n"
    "pdfcore_svg_font_start:\n"
    ".incbin \"" TESSARY_SVG_FONT_PATH
    "\"\n"
    "pdfcore_svg_font_end:\n"
    ".previous\n");

extern "C" const unsigned char pdfcore_svg_font_start[];
extern "C" const unsigned char pdfcore_svg_font_end[];

namespace pdfcore::codec {

std::string_view svg_font() {
  return {reinterpret_cast<const char*>(pdfcore_svg_font_start),
          static_cast<size_t>(pdfcore_svg_font_end - pdfcore_svg_font_start)};
}

}  // namespace pdfcore::codec

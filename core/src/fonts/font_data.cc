#include "fonts/font_data.h"

#include "codec/svg_font.h"
#include "fonts/font_files.h"

// Each file goes into read-only data between two hidden symbols, so that the
// fonts are mapped with the library and never copied.
// clang-format off
#define EMBED_FONT(symbol, path)                                     \
  __asm__(".pushsection .rodata.tessary_" #symbol ",\"a\",@progbits\n" \
          ".balign 16\n"                                             \
          ".globl " #symbol "_begin\n"                               \
          ".hidden " #symbol "_begin\n"                              \
          #symbol "_begin:\n"                                        \
          ".incbin \"" path "\"\n"                                   \
          ".globl " #symbol "_end\n"                                 \
          ".hidden " #symbol "_end\n"                                \
          #symbol "_end:\n"                                          \
          ".popsection\n");                                          \
  extern "C" const uint8_t symbol##_begin[];                         \
  extern "C" const uint8_t symbol##_end[]
// clang-format on

EMBED_FONT(tessary_noto_sans_arabic, FONT_FILE_NOTO_SANS_ARABIC);
EMBED_FONT(tessary_noto_sans_hebrew, FONT_FILE_NOTO_SANS_HEBREW);
EMBED_FONT(tessary_noto_sans_sc, FONT_FILE_NOTO_SANS_SC);
EMBED_FONT(tessary_noto_sans_jp, FONT_FILE_NOTO_SANS_JP);
EMBED_FONT(tessary_noto_sans_kr, FONT_FILE_NOTO_SANS_KR);

namespace pdfcore::fonts {

namespace {

std::span<const uint8_t> between(const uint8_t* begin, const uint8_t* end) {
  return {begin, static_cast<size_t>(end - begin)};
}

// SVG text is drawn with the same file: the library carries it once.
std::span<const uint8_t> liberation_sans() {
  std::string_view font = codec::svg_font();
  return {reinterpret_cast<const uint8_t*>(font.data()), font.size()};
}

}  // namespace

const std::array<EmbeddedFont, kSlotCount>& embedded_fonts() {
  static const std::array<EmbeddedFont, kSlotCount> fonts{{
      {"LiberationSans", liberation_sans()},
      {"NotoSansArabic", between(tessary_noto_sans_arabic_begin, tessary_noto_sans_arabic_end)},
      {"NotoSansHebrew", between(tessary_noto_sans_hebrew_begin, tessary_noto_sans_hebrew_end)},
      {"NotoSansSC", between(tessary_noto_sans_sc_begin, tessary_noto_sans_sc_end)},
      {"NotoSansJP", between(tessary_noto_sans_jp_begin, tessary_noto_sans_jp_end)},
      {"NotoSansKR", between(tessary_noto_sans_kr_begin, tessary_noto_sans_kr_end)},
  }};
  return fonts;
}

}  // namespace pdfcore::fonts

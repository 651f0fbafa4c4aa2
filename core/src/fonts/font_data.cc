#include "fonts/font_data.h"

#include "codec/svg_font.h"
#include "fonts/font_files.h"
#include "tessary/embed_file.h"

TESSARY_EMBED_FILE(tessary_noto_sans_arabic, FONT_FILE_NOTO_SANS_ARABIC);
TESSARY_EMBED_FILE(tessary_noto_sans_hebrew, FONT_FILE_NOTO_SANS_HEBREW);
TESSARY_EMBED_FILE(tessary_noto_sans_sc, FONT_FILE_NOTO_SANS_SC);
TESSARY_EMBED_FILE(tessary_noto_sans_jp, FONT_FILE_NOTO_SANS_JP);
TESSARY_EMBED_FILE(tessary_noto_sans_kr, FONT_FILE_NOTO_SANS_KR);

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

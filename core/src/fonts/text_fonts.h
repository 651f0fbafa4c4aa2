// Stamped text: the embedded fonts of one tool run, script-aware shaping of a
// line into positioned glyphs, and the subset fonts written at the end.
//
// A TextFonts serves one run on one document and one thread. Every glyph it
// shapes in a slot goes into that slot's one subset font, so a run writes at
// most six fonts however many pages it stamps.
#pragma once

#include <hb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fonts/font_data.h"
#include "fonts/sfnt.h"
#include "pdfutil/content.h"

namespace pdfcore::fonts {

// Units are thousandths of an em: v becomes v x size / 1000 points.
struct ShapedGlyph {
  size_t slot = 0;
  float x = 0;        // origin from the line's start
  float y = 0;        // vertical offset
  float advance = 0;  // the font's nominal advance, not the shaped one
  uint16_t cid = 0;
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;  // in drawing order, left to right
  // The text in logical order when part of it runs right to left, for extraction.
  std::optional<std::string> actual_text;
  float width = 0;
};

// One embedded font and what a run has used of it.
class FontSlot {
 public:
  // Parse failure: "fuente OFL embebida ilegible ({key}): {what}".
  FontSlot(std::span<const uint8_t> data, std::string_view key);
  FontSlot(FontSlot&&) noexcept = default;
  FontSlot& operator=(FontSlot&&) noexcept = default;

  std::string_view key() const { return key_; }
  const SfntFace& face() const { return face_; }
  hb_face_t* hb_face() const { return hb_face_.get(); }
  bool has(char32_t code) const { return face_.has(code); }
  float advance_1000(uint16_t glyph) const;
  // Font units to thousandths of an em, in single precision.
  float to_1000(float units) const { return units * 1000.0f / face_.units_per_em(); }

  // The shaping font, prepared on first use and kept for the run.
  hb_font_t* shaper();

  // The CID showing `glyph` for `text`, handed out on first use; CID 0 once all are taken.
  uint16_t cid_for(uint16_t glyph, const std::string& text);

  // Glyph ids of the font in order of first use, .notdef first.
  const std::vector<uint16_t>& used_glyphs() const { return used_glyphs_; }
  // Entry i: the glyph CID i shows.
  const std::vector<uint16_t>& cid_glyphs() const { return cid_glyphs_; }
  // CIDs that stand for text, in ascending order.
  const std::map<uint16_t, std::string>& cid_text() const { return cid_text_; }

  std::optional<QPDFObjGen> font_id;  // the Type0 font reserved in the document

 private:
  struct HbFaceFree {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  };
  struct HbFontFree {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  };

  std::string_view key_;
  SfntFace face_;
  std::unique_ptr<hb_face_t, HbFaceFree> hb_face_;
  std::unique_ptr<hb_font_t, HbFontFree> shaper_;
  std::vector<uint16_t> used_glyphs_{0};
  std::unordered_map<uint16_t, uint16_t> used_position_{{0, 0}};
  std::vector<uint16_t> cid_glyphs_{0};
  std::map<std::pair<uint16_t, std::string>, uint16_t> cid_by_glyph_text_;
  std::map<uint16_t, std::string> cid_text_;
};

struct FontResource {
  std::string name;
  QPDFObjGen font;
};

class TextFonts {
 public:
  // The six embedded fonts; resource names are `prefix` followed by the slot number.
  static TextFonts embed(std::string prefix);
  // The same over other font files, in slot order (for tests of damaged fonts).
  static TextFonts embed(std::string prefix, std::span<const EmbeddedFont, kSlotCount> fonts);

  // One line in visual order: normalised, controls dropped, right-to-left
  // runs reordered, each character from the first font that covers it.
  ShapedLine shape(std::string_view text);

  std::string resource_name(size_t slot) const;
  const std::string& prefix() const { return prefix_; }
  const FontSlot& slot(size_t index) const { return slots_.at(index); }

  // One (name, font) per slot the line uses, in slot order; reserves a font
  // object for a slot the first time it is placed.
  std::vector<FontResource> font_resources(QPDF& document, const ShapedLine& line);

  // Registers the line's fonts in the page's /Resources/Font; the first
  // failure ends the registration.
  void add_to_page(QPDF& document, QPDFObjectHandle page, const ShapedLine& line);

  // Draws the line with its baseline starting at (x, y), turned `rotation`
  // degrees counter-clockwise about that point, in gray level `gray`.
  pdfutil::ContentOperations draw_operations(const ShapedLine& line,
                                             const std::optional<std::string>& graphics_state,
                                             float size, float x, float y, float rotation,
                                             float gray) const;

  // Writes a subset font for every slot that was placed; the run ends here.
  // Failure: Write "no se pudo recortar la fuente {key}: {what}".
  void finish(QPDF& document) &&;

 private:
  TextFonts(std::string prefix, std::vector<FontSlot> slots)
      : prefix_(std::move(prefix)), slots_(std::move(slots)) {}

  std::string prefix_;
  std::vector<FontSlot> slots_;
};

// The CJK font for Han text that neither kana nor Hangul decides: a slot
// number 3, 4 or 5, shared by every run of the process.
size_t cjk_hint();
// "ja..." chooses the Japanese font, "ko..." the Korean one, anything else Chinese.
void set_text_language(std::string_view tag);

// UTF-16 code units of a UTF-8 text, for ToUnicode maps and /ActualText.
std::u16string to_utf16(std::string_view text);

}  // namespace pdfcore::fonts

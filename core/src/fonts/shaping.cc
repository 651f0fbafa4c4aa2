// Turning a text into one line of positioned glyphs: NFC, bidi reordering,
// a font per character by script and coverage, and OpenType shaping.
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "fonts/text_fonts.h"

namespace pdfcore::fonts {

namespace {

struct Char {
  char32_t code;
  size_t byte;  // offset in the filtered text
  UScriptCode script;
};

// The same characters in UTF-8 for HarfBuzz and in UTF-16 for ICU, with the maps that join the
// two. For "a", an emoji and "b", the chars start at bytes 0, 1 and 5, and char_of_unit is 0, 1,
// 1, 2.
struct FilteredText {
  std::string utf8;
  std::vector<Char> chars;
  std::vector<UChar> utf16;
  std::vector<size_t> char_of_unit;  // UTF-16 unit -> index in chars
  // Turns an exclusive char index into the byte where the range ends; the index past the last char
  // gives the length of the text.
  size_t byte_end(size_t char_index) const {
    return char_index < chars.size() ? chars[char_index].byte : utf8.size();
  }
};

// Tabs and line breaks are among these, so the text stays on a single line.
bool is_control(char32_t code) { return code <= 0x1F || (code >= 0x7F && code <= 0x9F); }

UScriptCode script_of(char32_t code) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
  return U_SUCCESS(status) ? script : USCRIPT_UNKNOWN;
}

// Such characters, like spaces, digits and combining marks, say nothing about the script and take
// it from their neighbours.
bool is_common_or_inherited(UScriptCode script) {
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

// NFC, without control characters, with "?" for what no font covers.
FilteredText filter(std::string_view text, const std::vector<FontSlot>& slots) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString source = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  icu::UnicodeString normalised = U_SUCCESS(status) ? nfc->normalize(source, status) : source;
  // When normalisation fails the text is used as it was given, rather than refused.
  if (U_FAILURE(status)) normalised = source;

  FilteredText out;
  const UChar* units = normalised.getBuffer();
  for (int32_t i = 0, length = normalised.length(); i < length;) {
    UChar32 code;
    U16_NEXT(units, i, length, code);
    auto c = static_cast<char32_t>(code);
    if (is_control(c)) continue;
    // The swap comes before the character is recorded, so its script, the shaped text and the text
    // kept for extraction all agree on the "?".
    if (std::none_of(slots.begin(), slots.end(), [&](const FontSlot& s) { return s.has(c); }))
      c = U'?';
    // Recorded before its bytes are appended, so the size of utf8 is the offset where the
    // character starts.
    out.chars.push_back({c, out.utf8.size(), script_of(c)});
    // Scalar values from a normalised string: the unchecked appends cannot overflow.
    char bytes[4];
    int32_t written = 0;
    U8_APPEND_UNSAFE(bytes, written, static_cast<UChar32>(c));
    out.utf8.append(bytes, static_cast<size_t>(written));
    UChar pair[2];
    int32_t count = 0;
    U16_APPEND_UNSAFE(pair, count, static_cast<UChar32>(c));
    for (int32_t k = 0; k < count; ++k) {
      out.utf16.push_back(pair[k]);
      out.char_of_unit.push_back(out.chars.size() - 1);
    }
  }
  return out;
}

// Kana decide for Japanese and Hangul for Korean; Han alone follows the hint.
size_t preferred_cjk(const FilteredText& text, size_t hint) {
  auto any = [&](UScriptCode script) {
    return std::any_of(text.chars.begin(), text.chars.end(),
                       [&](const Char& c) { return c.script == script; });
  };
  // Kana are tested first, so a text with both kana and Hangul goes to the Japanese font.
  if (any(USCRIPT_HIRAGANA) || any(USCRIPT_KATAKANA)) return kJapaneseSlot;
  if (any(USCRIPT_HANGUL)) return kKoreanSlot;
  return hint;
}

// Latin first, so that digits and punctuation come from Liberation Sans wherever they stand.
std::array<size_t, kSlotCount> fallback_order(size_t preferred) {
  // The loop fills the last two places with the CJK slots that were not preferred, so `preferred`
  // must be one of those three; any other value would make it write past the end. Korean gives
  // Latin, Arabic, Hebrew, Korean, Chinese, Japanese.
  std::array<size_t, kSlotCount> order{kLatinSlot, kArabicSlot, kHebrewSlot, preferred, 0, 0};
  size_t next = 4;
  for (size_t cjk : {kChineseSlot, kJapaneseSlot, kKoreanSlot})
    if (cjk != preferred) order[next++] = cjk;
  return order;
}

struct VisualRun {
  size_t first, last;  // char indices, logical order, last exclusive
  bool rtl;
};

struct Bidi {
  bool any_rtl = false;
  std::vector<VisualRun> runs;
};

// Gives the runs from left to right as they are drawn, while the indices inside each run stay in
// logical order.
Bidi analyse_bidi(const FilteredText& text) {
  Bidi out;
  const auto units = static_cast<int32_t>(text.utf16.size());
  UErrorCode status = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_openSized(units, 0, &status);
  // The first strongly directional character sets the direction of the line; without one it is
  // left to right.
  if (U_SUCCESS(status))
    ubidi_setPara(bidi, text.utf16.data(), units, UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi, &status) : nullptr;
  const int32_t runs = U_SUCCESS(status) ? ubidi_countRuns(bidi, &status) : 0;
  if (U_FAILURE(status) || !levels) {
    // Left to right in logical order is the best a failed analysis leaves.
    out.runs.push_back({0, text.chars.size(), false});
    if (bidi) ubidi_close(bidi);
    return out;
  }
  // A mixed line counts too, not only one that is wholly right to left.
  out.any_rtl = ubidi_getDirection(bidi) != UBIDI_LTR;
  for (int32_t i = 0; i < runs; ++i) {
    int32_t start = 0, length = 0;
    ubidi_getVisualRun(bidi, i, &start, &length);
    if (length <= 0) continue;
    size_t first = text.char_of_unit[static_cast<size_t>(start)];
    // Maps the last unit of the run and then adds one, which also holds when the run ends in a
    // surrogate pair, whose two units share a char.
    size_t last = text.char_of_unit[static_cast<size_t>(start + length - 1)] + 1;
    // Odd embedding levels run right to left. The levels belong to `bidi`, so it is closed only
    // after the loop.
    out.runs.push_back({first, last, (levels[start] & 1) != 0});
  }
  ubidi_close(bidi);
  return out;
}

struct Segment {
  size_t slot, first, last;  // char indices, last exclusive
};

// Cuts a run into stretches drawn with one font each, walking it in logical order.
std::vector<Segment> segment_by_font(const FilteredText& text, const VisualRun& run,
                                     const std::vector<FontSlot>& slots,
                                     const std::array<size_t, kSlotCount>& order) {
  std::vector<Segment> segments;
  for (size_t i = run.first; i < run.last; ++i) {
    const Char& c = text.chars[i];
    // Stays in force when no font covers the character, which can happen for the "?" that filter
    // puts in.
    size_t slot = kLatinSlot;
    // A space or mark keeps the font before it if that font has it, so that a mark is shaped
    // together with its base and a word is not split.
    if (!segments.empty() && is_common_or_inherited(c.script) &&
        slots[segments.back().slot].has(c.code)) {
      slot = segments.back().slot;
    } else {
      for (size_t candidate : order) {
        if (slots[candidate].has(c.code)) {
          slot = candidate;
          break;
        }
      }
    }
    if (!segments.empty() && segments.back().slot == slot) {
      segments.back().last = i + 1;
    } else {
      segments.push_back({slot, i, i + 1});
    }
  }
  // The shaper puts each segment's glyphs in visual order; the segments themselves are ours to
  // turn.
  if (run.rtl) std::reverse(segments.begin(), segments.end());
  return segments;
}

// The first character with a script of its own decides: "(abc" is shaped as Latin because the
// bracket is passed over. With none, the script is left unset.
hb_script_t segment_script(const FilteredText& text, const Segment& segment) {
  for (size_t i = segment.first; i < segment.last; ++i) {
    UScriptCode script = text.chars[i].script;
    if (is_common_or_inherited(script) || script == USCRIPT_UNKNOWN) continue;
    return hb_script_from_string(uscript_getShortName(script), -1);
  }
  return HB_SCRIPT_INVALID;
}

struct HbBuffer {
  HbBuffer() : buffer(hb_buffer_create()) {}
  ~HbBuffer() { hb_buffer_destroy(buffer); }
  // A copy would release the same buffer twice.
  HbBuffer(const HbBuffer&) = delete;
  HbBuffer& operator=(const HbBuffer&) = delete;
  hb_buffer_t* buffer;
};

}  // namespace

// Shapes each font segment of each bidi run and lays the results side by side. `pen` carries the
// position across segments and runs, so both must come in visual order. Text that is empty after
// filtering gives a line with no glyphs and width 0.
ShapedLine TextFonts::shape(std::string_view input) {
  ShapedLine line;
  const size_t hint = cjk_hint();
  FilteredText text = filter(input, slots_);
  if (text.chars.empty()) return line;
  const auto order = fallback_order(preferred_cjk(text, hint));
  Bidi bidi = analyse_bidi(text);
  if (bidi.any_rtl) line.actual_text = text.utf8;

  HbBuffer shaping;
  float pen = 0;
  for (const VisualRun& run : bidi.runs) {
    for (const Segment& segment : segment_by_font(text, run, slots_, order)) {
      FontSlot& slot = slots_[segment.slot];
      const size_t begin = text.chars[segment.first].byte;
      const std::string_view part =
          std::string_view(text.utf8).substr(begin, text.byte_end(segment.last) - begin);

      hb_buffer_t* buffer = shaping.buffer;
      hb_buffer_clear_contents(buffer);
      // Only this segment is passed, starting at offset 0, so the cluster values that come back
      // are byte offsets into `part`.
      hb_buffer_add_utf8(buffer, part.data(), static_cast<int>(part.size()), 0,
                         static_cast<int>(part.size()));
      hb_buffer_set_direction(buffer, run.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
      hb_buffer_set_script(buffer, segment_script(text, segment));
      hb_shape(slot.shaper(), buffer, nullptr, 0);

      unsigned count = 0;
      const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

      // A cluster's characters go with its widest glyph, so that a ligature
      // carries all it replaces and marks carry nothing.
      std::vector<uint32_t> clusters;
      // Right-to-left segments give their clusters in falling order, so they are sorted before
      // each one's end can be read from the next.
      for (unsigned i = 0; i < count; ++i) clusters.push_back(infos[i].cluster);
      std::sort(clusters.begin(), clusters.end());
      clusters.erase(std::unique(clusters.begin(), clusters.end()), clusters.end());
      std::vector<std::string> texts(count);
      for (size_t k = 0; k < clusters.size(); ++k) {
        int carrier = -1;
        for (unsigned i = 0; i < count; ++i) {
          if (infos[i].cluster != clusters[k]) continue;
          // The strict comparison leaves the first glyph as carrier on a tie. Each cluster value
          // came from a glyph, so a carrier is always found.
          if (carrier < 0 || positions[i].x_advance > positions[carrier].x_advance)
            carrier = static_cast<int>(i);
        }
        // For "ffix" with an ffi ligature the clusters are 0 and 3: the ligature carries "ffi" and
        // the next glyph "x".
        const size_t end = k + 1 < clusters.size() ? clusters[k + 1] : part.size();
        texts[static_cast<size_t>(carrier)] =
            std::string(part.substr(clusters[k], end - clusters[k]));
      }

      for (unsigned i = 0; i < count; ++i) {
        // After shaping, this field holds the glyph id and no longer a character.
        const auto glyph = static_cast<uint16_t>(infos[i].codepoint);
        ShapedGlyph shaped;
        shaped.slot = segment.slot;
        // The offset shifts this glyph alone; the pen moves only by the shaped advance. With 2048
        // units per em, an advance of 1024 moves it by 500.
        shaped.x = pen + slot.to_1000(static_cast<float>(positions[i].x_offset));
        shaped.y = slot.to_1000(static_cast<float>(positions[i].y_offset));
        shaped.advance = slot.advance_1000(glyph);
        shaped.cid = slot.cid_for(glyph, texts[i]);
        line.glyphs.push_back(shaped);
        pen += slot.to_1000(static_cast<float>(positions[i].x_advance));
      }
    }
  }
  line.width = pen;
  return line;
}

}  // namespace pdfcore::fonts

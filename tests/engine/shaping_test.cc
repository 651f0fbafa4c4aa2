// Shaping stamped text: which font each character comes from, visual order,
// the texts behind the CIDs, and the language hint.
#include <gtest/gtest.h>

#include <set>

#include "error.h"
#include "fonts/text_fonts.h"

using pdfcore::fonts::ShapedLine;
using pdfcore::fonts::TextFonts;

namespace {

struct HintScope {
  explicit HintScope(const char* tag) { pdfcore::fonts::set_text_language(tag); }
  ~HintScope() { pdfcore::fonts::set_text_language(""); }
};

std::vector<size_t> slots_of(const ShapedLine& line) {
  std::vector<size_t> slots;
  for (auto& glyph : line.glyphs) slots.push_back(glyph.slot);
  return slots;
}

// The text each glyph stands for, in drawing order.
std::vector<std::string> texts_of(const TextFonts& fonts, const ShapedLine& line) {
  std::vector<std::string> texts;
  for (auto& glyph : line.glyphs) {
    auto& cid_text = fonts.slot(glyph.slot).cid_text();
    auto found = cid_text.find(glyph.cid);
    texts.push_back(found == cid_text.end() ? "" : found->second);
  }
  return texts;
}

uint16_t glyph_of(const TextFonts& fonts, const pdfcore::fonts::ShapedGlyph& glyph) {
  return fonts.slot(glyph.slot).cid_glyphs().at(glyph.cid);
}

uint16_t nominal_glyph(const TextFonts& fonts, size_t slot, char32_t code) {
  hb_codepoint_t glyph = 0;
  hb_font_t* font = hb_font_create(fonts.slot(slot).hb_face());
  hb_font_get_nominal_glyph(font, code, &glyph);
  hb_font_destroy(font);
  return static_cast<uint16_t>(glyph);
}

}  // namespace

TEST(Shaping, EachScriptComesFromItsFont) {
  struct Case {
    const char* text;
    const char* hint;
    std::set<size_t> slots;
  };
  const Case cases[] = {
      {"Page 1 of 3", "", {0}},  {"Ελληνικά Кириллица", "", {0}},
      {"שלום", "", {2}},         {"مرحبا", "", {1}},
      {"中文", "", {3}},         {"中文", "ja", {4}},
      {"中文", "ko", {5}},       {"中文です", "", {4}},  // kana decide whatever the hint
      {"中文한국어", "ja", {5}},                         // and so does Hangul
      {"ー", "", {3}},  // the prolonged sound mark is Common: it decides nothing
      {"中a文", "", {3, 0}},     {"😀", "", {0}},  // covered by no font: a question mark
  };
  for (const auto& c : cases) {
    HintScope hint(c.hint);
    auto fonts = TextFonts::embed("F");
    auto line = fonts.shape(c.text);
    auto slots = slots_of(line);
    EXPECT_EQ(std::set<size_t>(slots.begin(), slots.end()), c.slots)
        << c.text << " hint " << c.hint;
  }
  auto fonts = TextFonts::embed("F");
  EXPECT_EQ(texts_of(fonts, fonts.shape("😀")), std::vector<std::string>{"?"});
}

TEST(Shaping, LatinLineAdvancesByItsShapedWidths) {
  auto fonts = TextFonts::embed("F");
  auto line = fonts.shape("Page 1 of 3");
  ASSERT_EQ(line.glyphs.size(), 11u);
  EXPECT_FALSE(line.actual_text);
  EXPECT_EQ(texts_of(fonts, line),
            (std::vector<std::string>{"P", "a", "g", "e", " ", "1", " ", "o", "f", " ", "3"}));
  // Liberation Sans: 2048 units per em; "P" is 1366 units wide.
  EXPECT_FLOAT_EQ(line.glyphs[0].advance, 1366 * 1000.0f / 2048);
  for (size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
  EXPECT_GT(line.width, line.glyphs.back().x);
  EXPECT_FLOAT_EQ(line.width, line.glyphs.back().x + line.glyphs.back().advance);
}

TEST(Shaping, KerningMovesAGlyphOffItsNominalPlace) {
  auto fonts = TextFonts::embed("F");
  auto line = fonts.shape("AV");
  ASSERT_EQ(line.glyphs.size(), 2u);
  EXPECT_LT(line.glyphs[1].x, line.glyphs[0].x + line.glyphs[0].advance - 0.5f);
}

TEST(Shaping, ArabicIsJoinedAndDrawnRightToLeftAfterItsDigits) {
  auto fonts = TextFonts::embed("F");
  auto line = fonts.shape("سلام 12");
  ASSERT_TRUE(line.actual_text);
  EXPECT_EQ(*line.actual_text, "سلام 12");
  // Drawing order: the digits' own left-to-right run, then the space and the word, reversed.
  EXPECT_EQ(slots_of(line), (std::vector<size_t>{0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(texts_of(fonts, line), (std::vector<std::string>{"1", "2", " ", "م", "ا", "ل", "س"}));
  // Joined forms, not the letters' isolated glyphs: initial seen, medial lam.
  EXPECT_NE(glyph_of(fonts, line.glyphs[6]), nominal_glyph(fonts, 1, U'س'));
  EXPECT_NE(glyph_of(fonts, line.glyphs[5]), nominal_glyph(fonts, 1, U'ل'));
}

TEST(Shaping, HebrewAfterEnglishKeepsTheLineLeftToRight) {
  auto fonts = TextFonts::embed("F");
  auto line = fonts.shape("Hello שלום");
  ASSERT_TRUE(line.actual_text);
  EXPECT_EQ(*line.actual_text, "Hello שלום");
  EXPECT_EQ(texts_of(fonts, line),
            (std::vector<std::string>{"H", "e", "l", "l", "o", " ", "ם", "ו", "ל", "ש"}));
  EXPECT_EQ(slots_of(line), (std::vector<size_t>{0, 0, 0, 0, 0, 0, 2, 2, 2, 2}));
}

TEST(Shaping, TextIsNormalisedAndControlsVanish) {
  auto fonts = TextFonts::embed("F");
  EXPECT_EQ(texts_of(fonts, fonts.shape("a\tb\nc")), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(texts_of(fonts, fonts.shape("e\u0301")), std::vector<std::string>{"\u00e9"});
  for (const char* nothing : {"", "\n", "\t\x7f"}) {
    auto line = fonts.shape(nothing);
    EXPECT_TRUE(line.glyphs.empty());
    EXPECT_EQ(line.width, 0);
    EXPECT_FALSE(line.actual_text);
  }
}

TEST(Shaping, AGlyphGetsACidForEachTextItStandsFor) {
  auto fonts = TextFonts::embed("F");
  auto alone = fonts.shape("ש");   // shin
  auto dotted = fonts.shape("שׁ");  // shin with its dot: one cluster, a mark in it
  ASSERT_EQ(alone.glyphs.size(), 1u);
  ASSERT_EQ(dotted.glyphs.size(), 2u);
  EXPECT_EQ(alone.glyphs[0].cid, 1);
  // Right to left: the mark is drawn first; the base, the widest glyph, carries both characters.
  EXPECT_EQ(texts_of(fonts, dotted), (std::vector<std::string>{"", "שׁ"}));
  EXPECT_EQ(glyph_of(fonts, alone.glyphs[0]), glyph_of(fonts, dotted.glyphs[1]));
  EXPECT_NE(alone.glyphs[0].cid, dotted.glyphs[1].cid);
  EXPECT_FALSE(fonts.slot(2).cid_text().count(dotted.glyphs[0].cid));
  // Shaping again hands out nothing new.
  const size_t cids = fonts.slot(2).cid_glyphs().size();
  EXPECT_EQ(fonts.shape("שׁ").glyphs[1].cid, dotted.glyphs[1].cid);
  EXPECT_EQ(fonts.slot(2).cid_glyphs().size(), cids);
  EXPECT_EQ(fonts.slot(2).used_glyphs().size(), 3u);  // .notdef, shin, dot
}

TEST(Shaping, LanguageTagsChooseTheHanFont) {
  const std::pair<const char*, size_t> cases[] = {
      {"ja-JP", 4}, {"ja", 4}, {"jav", 4}, {"ja\u00e9", 4}, {"JA", 3},    {"ko-KR", 5},
      {"ko", 5},    {"k", 3},  {"", 3},    {"zh-Hant", 3},  {"\u00e9", 3}};
  for (auto [tag, slot] : cases) {
    HintScope hint(tag);
    EXPECT_EQ(pdfcore::fonts::cjk_hint(), slot) << tag;
  }
  EXPECT_EQ(pdfcore::fonts::cjk_hint(), 3u);
}

TEST(Shaping, AFontThatDoesNotParseStopsTheRun) {
  const uint8_t junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', 0, 0, 0, 0, 0, 0};
  auto fonts = pdfcore::fonts::embedded_fonts();
  fonts[2] = {"Broken", std::span<const uint8_t>(junk)};
  try {
    TextFonts::embed("F", fonts);
    FAIL() << "a damaged font was accepted";
  } catch (const pdfcore::error::PdfCoreError& error) {
    EXPECT_EQ(error.status(), 2);
    EXPECT_EQ(error.payload().rfind("fuente OFL embebida ilegible (Broken): ", 0), 0u)
        << error.payload();
  }
}

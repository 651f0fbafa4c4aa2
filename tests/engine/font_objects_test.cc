// The subset fonts a run writes: their objects, metrics, maps and programs.
#include <gtest/gtest.h>
#include <hb.h>

#include <qpdf/QPDF.hh>
#include <regex>

#include "fonts/text_fonts.h"
#include "pdfutil/document.h"
#include "support/pdf_builder.h"

using pdfcore::fonts::ShapedLine;
using pdfcore::fonts::TextFonts;

namespace {

// One stamping run over a one-page document. Call place as often as needed, then finish once, and
// use type0 only after that. Members are initialised in the order declared, so pdf must stay above
// document, which is loaded from it.
struct StampRun {
  std::string pdf = fixture::pages_pdf(1);
  pdfcore::pdfutil::LoadedDocument document = pdfcore::pdfutil::load_document(pdf);
  TextFonts fonts = TextFonts::embed("F");

  // Shapes and places the text, returning the resources it needs.
  std::vector<pdfcore::fonts::FontResource> place(const std::string& text) {
    // Shaping alone does not claim a font slot. Asking for the line's resources does, and the last
    // font test depends on that difference.
    ShapedLine line = fonts.shape(text);
    return fonts.font_resources(*document, line);
  }
  // Ends the run, keeping what the tests compare the objects with.
  void finish() {
    // The ids and CID tables must be copied out before the move below, because fonts is moved from
    // afterwards. A slot that nothing was placed in leaves an empty font_id here.
    for (size_t slot = 0; slot < pdfcore::fonts::kSlotCount; ++slot) {
      font_ids.push_back(fonts.slot(slot).font_id);
      cid_glyphs.push_back(fonts.slot(slot).cid_glyphs());
    }
    std::move(fonts).finish(*document);
  }
  // Before finish has run, at() throws because font_ids is still empty. The optional is
  // dereferenced unchecked, so ask only for slots that text was placed in.
  QPDFObjectHandle type0(size_t slot) const { return document->getObject(*font_ids.at(slot)); }

  // Both vectors are indexed by slot. Within cid_glyphs the inner index is the CID and the value
  // is the glyph number in the original, unreduced font.
  std::vector<std::optional<QPDFObjGen>> font_ids;
  std::vector<std::vector<uint16_t>> cid_glyphs;
};

// Covers one to three byte sequences, so c must not exceed U+FFFF. For example, 0x4E00 gives E4 B8
// 80: the top 4 bits, then the middle 6, then the low 6.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// A Type 0 font has exactly one descendant, so item 0 is the whole array.
QPDFObjectHandle descendant_of(QPDFObjectHandle type0) {
  return type0.getKey("/DescendantFonts").getArrayItem(0);
}

// Undoes general filters such as Flate. The string is built from pointer and size because font
// programs and glyph maps contain zero bytes.
std::string decoded(QPDFObjectHandle stream) {
  auto data = stream.getStreamData(qpdf_dl_generalized);
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

std::vector<long long> integers(QPDFObjectHandle array) {
  std::vector<long long> out;
  for (auto& item : array.aitems()) out.push_back(item.getIntValue());
  return out;
}

// Owns a HarfBuzz face and font read from a font program in memory. The bytes are duplicated, so
// the caller may pass a temporary string. A copy of this struct would destroy both handles twice,
// so build it in place.
struct HbFont {
  explicit HbFont(const std::string& data) {
    hb_blob_t* blob = hb_blob_create(data.data(), static_cast<unsigned>(data.size()),
                                     HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    face = hb_face_create(blob, 0);
    // The face holds its own reference to the blob, so this one can be dropped at once.
    hb_blob_destroy(blob);
    font = hb_font_create(face);
  }
  ~HbFont() {
    hb_font_destroy(font);
    hb_face_destroy(face);
  }
  hb_face_t* face;
  hb_font_t* font;
};

}  // namespace

TEST(FontObjects, LiberationSansIsAType0FontWithItsOwnMetrics) {
  StampRun run;
  auto resources = run.place("Hello");
  ASSERT_EQ(resources.size(), 1u);
  EXPECT_EQ(resources[0].name, "F0");
  run.finish();

  QPDFObjectHandle type0 = run.type0(0);
  EXPECT_EQ(type0.getKey("/Subtype").getName(), "/Type0");
  EXPECT_EQ(type0.getKey("/Encoding").getName(), "/Identity-H");
  const std::string base_font = type0.getKey("/BaseFont").getName();
  EXPECT_TRUE(std::regex_match(base_font, std::regex("/[A-Z]{6}\\+LiberationSans"))) << base_font;

  QPDFObjectHandle cid_font = descendant_of(type0);
  EXPECT_EQ(cid_font.getKey("/Subtype").getName(), "/CIDFontType2");
  EXPECT_EQ(cid_font.getKey("/BaseFont").getName(), base_font);
  EXPECT_EQ(cid_font.getKey("/CIDSystemInfo").getKey("/Ordering").getStringValue(), "Identity");
  QPDFObjectHandle descriptor = cid_font.getKey("/FontDescriptor");
  EXPECT_EQ(descriptor.getKey("/FontName").getName(), base_font);
  EXPECT_EQ(integers(descriptor.getKey("/FontBBox")),
            (std::vector<long long>{-203, -303, 1050, 910}));
  EXPECT_EQ(descriptor.getKey("/Ascent").getIntValue(), 905);
  EXPECT_EQ(descriptor.getKey("/Descent").getIntValue(), -212);
  EXPECT_EQ(descriptor.getKey("/CapHeight").getIntValue(), 688);
  EXPECT_EQ(descriptor.getKey("/Flags").getIntValue(), 4);
  EXPECT_EQ(descriptor.getKey("/StemV").getIntValue(), 80);

  // CIDs 0 (.notdef), H, e, l, o: one width each, rounded thousandths of an em.
  QPDFObjectHandle w = cid_font.getKey("/W");
  // One start CID and one list of widths are enough, since the CIDs run from 0 without gaps.
  ASSERT_EQ(w.getArrayNItems(), 2);
  EXPECT_EQ(w.getArrayItem(0).getIntValue(), 0);
  EXPECT_EQ(integers(w.getArrayItem(1)), (std::vector<long long>{365, 722, 556, 222, 556}));

  // CIDs are numbered by first use: H 1, e 2, l 3, o 4. The second l reuses CID 3, and CID 0 gets
  // no text entry.
  EXPECT_EQ(decoded(type0.getKey("/ToUnicode")),
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
            "4 beginbfchar\n<0001> <0048>\n<0002> <0065>\n<0003> <006C>\n<0004> <006F>\nendbfchar\n"
            "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
}

TEST(FontObjects, EachCidShowsItsOwnGlyphInTheSubset) {
  StampRun run;
  run.place("Tessary 2024 — ÆØÅ");
  run.place("مرحبا بالعالم");
  run.place("漢字かな交じり文");
  run.finish();
  for (size_t slot : {size_t{0}, size_t{1}, size_t{4}}) {
    const auto& cid_glyphs = run.cid_glyphs[slot];
    QPDFObjectHandle cid_font = descendant_of(run.type0(slot));
    QPDFObjectHandle program = cid_font.getKey("/FontDescriptor").getKey("/FontFile2");
    const std::string subset = decoded(program);
    // /Length1 is the length of the font program after decoding, so it is compared with the
    // decoded bytes and not the stored ones.
    EXPECT_EQ(program.getDict().getKey("/Length1").getIntValue(),
              static_cast<long long>(subset.size()));
    const std::string map = decoded(cid_font.getKey("/CIDToGIDMap"));
    // The map holds two bytes per CID, high byte first, with CID 0 included. Bytes 01 02 would
    // mean glyph 258. The casts to uint8_t below stop a signed char from spreading its sign into
    // the high bits.
    ASSERT_EQ(map.size(), 2 * cid_glyphs.size());

    // Outlines and advances of every CID's glyph are the original glyph's.
    HbFont original(std::string(
        reinterpret_cast<const char*>(pdfcore::fonts::embedded_fonts()[slot].data.data()),
        pdfcore::fonts::embedded_fonts()[slot].data.size()));
    HbFont reduced(subset);
    EXPECT_LT(hb_face_get_glyph_count(reduced.face), 64u) << slot;
    // CID 0 is .notdef, so the comparison starts at 1.
    for (size_t cid = 1; cid < cid_glyphs.size(); ++cid) {
      const unsigned old_glyph = cid_glyphs[cid];
      const unsigned new_glyph =
          static_cast<uint8_t>(map[2 * cid]) << 8 | static_cast<uint8_t>(map[2 * cid + 1]);
      hb_glyph_extents_t before{}, after{};
      hb_font_get_glyph_extents(original.font, old_glyph, &before);
      hb_font_get_glyph_extents(reduced.font, new_glyph, &after);
      EXPECT_EQ(hb_font_get_glyph_h_advance(original.font, old_glyph),
                hb_font_get_glyph_h_advance(reduced.font, new_glyph))
          << slot << " cid " << cid;
      EXPECT_EQ(std::tie(before.x_bearing, before.y_bearing, before.width, before.height),
                std::tie(after.x_bearing, after.y_bearing, after.width, after.height))
          << slot << " cid " << cid;
    }
  }
}

TEST(FontObjects, ManyTextsGoIntoBlocksOfAHundred) {
  StampRun run;
  std::string text;
  // 250 consecutive ideographs, U+4E00 to U+4EF9, each a new glyph and so a new CID. A bfchar
  // block may hold at most 100 entries, which splits them into 100, 100 and 50.
  for (char32_t c = 0x4E00; c < 0x4E00 + 250; ++c) text += utf8(c);
  run.place(text);
  run.finish();
  const std::string cmap = decoded(run.type0(3).getKey("/ToUnicode"));
  std::vector<std::string> counts;
  std::regex block("(\\d+) beginbfchar\n");
  for (auto it = std::sregex_iterator(cmap.begin(), cmap.end(), block);
       it != std::sregex_iterator(); ++it)
    counts.push_back((*it)[1]);
  EXPECT_EQ(counts, (std::vector<std::string>{"100", "100", "50"}));
  // The last CID is 250, or 00FA, and its text is 0x4E00 + 249 = 4EF9. Matching through endcmap
  // shows that no block follows it.
  EXPECT_NE(cmap.find("<00FA> <4EF9>\nendbfchar\nendcmap"), std::string::npos);
}

TEST(FontObjects, SlotsNeverPlacedWriteNothingAndEqualSubsetsShareATag) {
  auto base_font_for = [](const std::vector<std::string>& texts, bool place_arabic) {
    StampRun run;
    for (auto& text : texts) run.place(text);
    run.fonts.shape("مرحبا");  // shaped, maybe placed
    if (place_arabic) run.place("مرحبا");
    run.finish();
    // With place_arabic false the Arabic text was still shaped, yet its slot must have no font
    // object.
    EXPECT_EQ(run.font_ids[1].has_value(), place_arabic);
    return run.type0(0).getKey("/BaseFont").getName();
  };
  const std::string first = base_font_for({"Tessary"}, false);
  // The tag in slot 0 ignores what other slots hold. "Tess" then "ary" meets T, e, s, a, r, y in
  // the same order as "Tessary", so the tag is equal, while the added "!" changes the subset and
  // with it the tag.
  EXPECT_EQ(base_font_for({"Tessary"}, true), first);
  EXPECT_EQ(base_font_for({"Tess", "ary"}, false), first);
  EXPECT_NE(base_font_for({"Tessary!"}, false), first);
}

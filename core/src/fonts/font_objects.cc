// The fonts of a run as PDF objects: one Type0 font per placed slot over a
// subset TrueType program, with widths, a CID-to-glyph map and a ToUnicode map.
#include <fmt/format.h>
#include <hb-subset.h>
#include <unicode/unistr.h>

#include <cmath>

#include "error.h"
#include "fonts/text_fonts.h"
#include "pdfutil/flate.h"

namespace pdfcore::fonts {

using error::PdfCoreError;

namespace {

QPDFObjectHandle name(std::string_view text) {
  return QPDFObjectHandle::newName(std::string(text));
}
QPDFObjectHandle integer(long long value) { return QPDFObjectHandle::newInteger(value); }

// Font units to thousandths of an em, halves away from zero.
long long scaled(const FontSlot& slot, int units) {
  return std::lround(slot.to_1000(static_cast<float>(units)));
}

// Six letters from the glyphs the subset holds, so that equal subsets get equal names.
std::string subset_tag(const std::vector<uint16_t>& glyphs) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (uint16_t glyph : glyphs) {
    for (uint8_t byte : {static_cast<uint8_t>(glyph >> 8), static_cast<uint8_t>(glyph & 0xFF)}) {
      hash ^= byte;
      hash *= 0x100000001b3ull;
    }
  }
  std::string tag;
  for (int i = 0; i < 6; ++i) {
    tag += static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag;
}

std::string hex4(unsigned value) { return fmt::format("{:04X}", value); }

std::string to_unicode_cmap(const std::map<uint16_t, std::string>& cid_text) {
  std::string out =
      "/CIDInit /ProcSet findresource begin\n"
      "12 dict begin\n"
      "begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n"
      "/CMapType 2 def\n"
      "1 begincodespacerange\n"
      "<0000> <FFFF>\n"
      "endcodespacerange\n";
  auto entry = cid_text.begin();
  while (entry != cid_text.end()) {
    const size_t block =
        std::min<size_t>(100, static_cast<size_t>(std::distance(entry, cid_text.end())));
    out += fmt::format("{} beginbfchar\n", block);
    for (size_t i = 0; i < block; ++i, ++entry) {
      out += '<' + hex4(entry->first) + "> <";
      for (char16_t unit : to_utf16(entry->second)) out += hex4(unit);
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  out +=
      "endcmap\n"
      "CMapName currentdict /CMap defineresource pop\n"
      "end\n"
      "end\n";
  return out;
}

struct Subset {
  std::string program;
  std::vector<uint16_t> new_glyph;  // by old glyph id; 0 when not kept
};

// The glyphs the run used, new ids taken from the subsetter's own mapping.
Subset subset_font(const FontSlot& slot) {
  auto fail = [&](std::string_view what) -> Subset {
    throw PdfCoreError::write(
        fmt::format("no se pudo recortar la fuente {}: {}", slot.key(), what));
  };
  std::unique_ptr<hb_subset_input_t, void (*)(hb_subset_input_t*)> input(
      hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  if (!input) return fail("sin memoria para el plan");
  hb_set_t* glyphs = hb_subset_input_glyph_set(input.get());
  for (uint16_t glyph : slot.used_glyphs()) hb_set_add(glyphs, glyph);
  // Readers take the glyphs by CID and their widths from the font dictionary:
  // layout, vertical metrics and hinting would only add weight.
  hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "STAT", "kern", "vhea",
                          "vmtx", "VORG", "FFTM", "gasp"})
    hb_set_add(dropped, hb_tag_from_string(tag, 4));
  hb_subset_input_set_flags(input.get(),
                            HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

  std::unique_ptr<hb_subset_plan_t, void (*)(hb_subset_plan_t*)> plan(
      hb_subset_plan_create_or_fail(slot.hb_face(), input.get()), hb_subset_plan_destroy);
  if (!plan) return fail("el plan de recorte falló");
  Subset out;
  out.new_glyph.assign(size_t{slot.face().glyph_count()} + 1, 0);
  const hb_map_t* old_to_new = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
  for (uint16_t glyph : slot.used_glyphs()) {
    hb_codepoint_t mapped = hb_map_get(old_to_new, glyph);
    if (glyph < out.new_glyph.size() && mapped != HB_MAP_VALUE_INVALID)
      out.new_glyph[glyph] = static_cast<uint16_t>(mapped);
  }
  hb_face_t* subset = hb_subset_plan_execute_or_fail(plan.get());
  if (!subset) return fail("el recorte no produjo fuente");
  hb_blob_t* blob = hb_face_reference_blob(subset);
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  out.program.assign(data ? data : "", length);
  hb_blob_destroy(blob);
  hb_face_destroy(subset);
  if (out.program.empty()) return fail("la fuente recortada está vacía");
  return out;
}

void write_slot(QPDF& document, const FontSlot& slot) {
  Subset subset = subset_font(slot);
  const std::string font_name = subset_tag(slot.used_glyphs()) + "+" + std::string(slot.key());

  QPDFObjectHandle program = pdfutil::new_flate_stream(document, subset.program);
  program.getDict().replaceKey("/Length1", integer(static_cast<long long>(subset.program.size())));

  const DescriptorMetrics metrics = slot.face().descriptor_metrics();
  const long long ascent = scaled(slot, metrics.ascent);
  QPDFObjectHandle bbox = QPDFObjectHandle::newArray();
  for (int16_t value : metrics.bbox) bbox.appendItem(integer(scaled(slot, value)));
  QPDFObjectHandle descriptor = QPDFObjectHandle::newDictionary();
  descriptor.replaceKey("/Type", name("/FontDescriptor"));
  descriptor.replaceKey("/FontName", name("/" + font_name));
  descriptor.replaceKey("/Flags", integer(4));
  descriptor.replaceKey("/FontBBox", bbox);
  descriptor.replaceKey("/ItalicAngle", integer(0));
  descriptor.replaceKey("/Ascent", integer(ascent));
  descriptor.replaceKey("/Descent", integer(scaled(slot, metrics.descent)));
  descriptor.replaceKey("/CapHeight",
                        integer(metrics.cap_height ? scaled(slot, *metrics.cap_height) : ascent));
  descriptor.replaceKey("/StemV", integer(80));
  descriptor.replaceKey("/FontFile2", program);
  descriptor = document.makeIndirectObject(descriptor);

  std::string cid_to_gid;
  QPDFObjectHandle widths = QPDFObjectHandle::newArray();
  for (uint16_t glyph : slot.cid_glyphs()) {
    const uint16_t mapped = glyph < subset.new_glyph.size() ? subset.new_glyph[glyph] : 0;
    cid_to_gid += static_cast<char>(mapped >> 8);
    cid_to_gid += static_cast<char>(mapped & 0xFF);
    widths.appendItem(integer(std::lround(slot.advance_1000(glyph))));
  }
  QPDFObjectHandle cid_map = pdfutil::new_flate_stream(document, cid_to_gid);

  QPDFObjectHandle system_info = QPDFObjectHandle::newDictionary();
  system_info.replaceKey("/Registry", QPDFObjectHandle::newString("Adobe"));
  system_info.replaceKey("/Ordering", QPDFObjectHandle::newString("Identity"));
  system_info.replaceKey("/Supplement", integer(0));
  QPDFObjectHandle w = QPDFObjectHandle::newArray();
  w.appendItem(integer(0));
  w.appendItem(widths);
  QPDFObjectHandle descendant = QPDFObjectHandle::newDictionary();
  descendant.replaceKey("/Type", name("/Font"));
  descendant.replaceKey("/Subtype", name("/CIDFontType2"));
  descendant.replaceKey("/BaseFont", name("/" + font_name));
  descendant.replaceKey("/CIDSystemInfo", system_info);
  descendant.replaceKey("/FontDescriptor", descriptor);
  descendant.replaceKey("/W", w);
  descendant.replaceKey("/CIDToGIDMap", cid_map);
  descendant = document.makeIndirectObject(descendant);

  QPDFObjectHandle to_unicode =
      pdfutil::new_flate_stream(document, to_unicode_cmap(slot.cid_text()));

  // Filled in place: the pages already refer to the reserved object.
  QPDFObjectHandle type0 = document.getObject(*slot.font_id);
  type0.replaceKey("/Type", name("/Font"));
  type0.replaceKey("/Subtype", name("/Type0"));
  type0.replaceKey("/BaseFont", name("/" + font_name));
  type0.replaceKey("/Encoding", name("/Identity-H"));
  QPDFObjectHandle descendants = QPDFObjectHandle::newArray();
  descendants.appendItem(descendant);
  type0.replaceKey("/DescendantFonts", descendants);
  type0.replaceKey("/ToUnicode", to_unicode);
}

}  // namespace

std::u16string to_utf16(std::string_view text) {
  icu::UnicodeString units = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  return std::u16string(units.getBuffer(), static_cast<size_t>(units.length()));
}

TextFonts TextFonts::embed(std::string prefix) {
  return embed(std::move(prefix), embedded_fonts());
}

TextFonts TextFonts::embed(std::string prefix, std::span<const EmbeddedFont, kSlotCount> fonts) {
  std::vector<FontSlot> slots;
  slots.reserve(fonts.size());
  for (const EmbeddedFont& font : fonts) slots.emplace_back(font.data, font.key);
  return TextFonts(std::move(prefix), std::move(slots));
}

std::string TextFonts::resource_name(size_t slot) const { return prefix_ + std::to_string(slot); }

std::vector<FontResource> TextFonts::font_resources(QPDF& document, const ShapedLine& line) {
  std::vector<bool> used(slots_.size(), false);
  for (const ShapedGlyph& glyph : line.glyphs) used.at(glyph.slot) = true;
  std::vector<FontResource> resources;
  for (size_t index = 0; index < slots_.size(); ++index) {
    if (!used[index]) continue;
    FontSlot& slot = slots_[index];
    if (!slot.font_id) {
      QPDFObjectHandle placeholder = QPDFObjectHandle::newDictionary();
      placeholder.replaceKey("/Type", name("/Font"));
      placeholder.replaceKey("/Subtype", name("/Type0"));
      slot.font_id = document.makeIndirectObject(placeholder).getObjGen();
    }
    resources.push_back({resource_name(index), *slot.font_id});
  }
  return resources;
}

void TextFonts::finish(QPDF& document) && {
  for (const FontSlot& slot : slots_)
    if (slot.font_id) write_slot(document, slot);
}

}  // namespace pdfcore::fonts

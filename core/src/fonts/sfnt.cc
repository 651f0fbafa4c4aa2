/*
 * Reads a TrueType file in place: parse checks the header and the table directory, then keeps the
 * location of each table it needs, and the other methods decode values from the borrowed bytes on
 * demand. Coverage goes from has through the cmap records to subtable_has, which picks the decoder
 * for the subtable's format. Reads go through Reader, whose zeros past the end turn into "no
 * glyph" or "no metric". The bytes must stay alive as long as the face.
 */
#include "fonts/sfnt.h"

#include <cstring>

namespace pdfcore::fonts {

namespace {

// Big-endian reads that answer 0 past the end, so a damaged table reads as empty.
struct Reader {
  std::span<const uint8_t> data;

  bool within(size_t at, size_t size) const {
    // Compares by subtraction because at + size could wrap round: with 10 bytes, at 8 and size 4,
    // the test is 4 <= 2 and fails.
    return at <= data.size() && size <= data.size() - at;
  }
  uint8_t u8(size_t at) const { return within(at, 1) ? data[at] : 0; }
  uint16_t u16(size_t at) const {
    return within(at, 2) ? static_cast<uint16_t>(data[at] << 8 | data[at + 1]) : 0;
  }
  int16_t i16(size_t at) const { return static_cast<int16_t>(u16(at)); }
  uint32_t u32(size_t at) const {
    // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 does not
    // fit a signed int.
    return within(at, 4) ? uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 |
                               uint32_t{data[at + 2]} << 8 | data[at + 3]
                         : 0;
  }
};

// Format 4: segments of 16-bit codes, found by binary search on their ends.
uint16_t format4_glyph(const Reader& r, size_t at, char32_t code) {
  if (code > 0xFFFF) return 0;
  const size_t segments = r.u16(at + 6) / 2;
  // The extra 2 skips a padding word between the ends and the starts. With 3 segments the ends lie
  // at 14, the starts at 22, the deltas at 28 and the range offsets at 34, counted from the
  // subtable.
  const size_t ends = at + 14, starts = ends + 2 * segments + 2;
  const size_t deltas = starts + 2 * segments, range_offsets = deltas + 2 * segments;
  size_t low = 0, high = segments;
  while (low < high) {
    size_t mid = (low + high) / 2;
    if (r.u16(ends + 2 * mid) < code) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  // The search gives the first segment that ends at or after the code; if it starts later, the
  // code falls in a gap between segments.
  if (low == segments || r.u16(starts + 2 * low) > code) return 0;
  const uint16_t delta = r.u16(deltas + 2 * low);
  const size_t range_at = range_offsets + 2 * low;
  const uint16_t range_offset = r.u16(range_at);
  // The sum is meant to wrap at 16 bits: code 65 with delta 65508, which stands for -28, gives
  // glyph 37.
  if (range_offset == 0) return static_cast<uint16_t>(code + delta);
  // The range offset counts from its own position in the table. An entry at 34 holding 6, for the
  // third code of its segment, reads the glyph at 34 + 6 + 4 = 44.
  const uint16_t glyph = r.u16(range_at + range_offset + 2 * (code - r.u16(starts + 2 * low)));
  // A zero in the glyph array means no glyph, so the delta must not be added to it.
  return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + delta);
}

// Format 2: one or two bytes per code, the first choosing a sub-header.
uint16_t format2_glyph(const Reader& r, size_t at, char32_t code) {
  if (code > 0xFFFF) return 0;
  const size_t keys = at + 6, headers = keys + 512;
  size_t header = 0;
  uint32_t low_byte = code;
  if (code < 0x100) {
    if (r.u16(keys + 2 * code) != 0) return 0;  // a lead byte, not a character
  } else {
    // Keys hold the sub-header number times 8. Code 0x8145 reads key 0x81 and then looks up 0x45;
    // number 0 is kept for single bytes, so it rules out a two-byte code.
    header = r.u16(keys + 2 * (code >> 8)) / 8;
    if (header == 0) return 0;
    low_byte = code & 0xFF;
  }
  const size_t sub = headers + 8 * header;
  const uint16_t first = r.u16(sub), count = r.u16(sub + 2);
  if (low_byte < first || low_byte >= uint32_t{first} + count) return 0;
  // Like in format 4, the offset counts from the field that holds it, 6 bytes into the sub-header.
  const size_t glyph_at = sub + 6 + r.u16(sub + 6) + 2 * (low_byte - first);
  const uint16_t glyph = r.u16(glyph_at);
  return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + r.u16(sub + 4));
}

// Formats 12 and 13: groups of 32-bit codes, found by binary search.
uint32_t grouped_glyph(const Reader& r, size_t at, char32_t code, bool constant) {
  const uint32_t groups = r.u32(at + 12);
  // A group count larger than the bytes can hold is refused before the search.
  if (!r.within(at + 16, size_t{groups} * 12)) return 0;
  uint32_t low = 0, high = groups;
  while (low < high) {
    uint32_t mid = low + (high - low) / 2;
    size_t group = at + 16 + size_t{mid} * 12;
    if (r.u32(group + 4) < code) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  if (low == groups) return 0;
  size_t group = at + 16 + size_t{low} * 12;
  uint32_t start = r.u32(group);
  if (code < start) return 0;
  // With a group that starts at 0x1F600 and glyph 100, code 0x1F602 gives 102 in format 12 and 100
  // in format 13, where the whole group shares one glyph.
  return constant ? r.u32(group + 8) : r.u32(group + 8) + (code - start);
}

}  // namespace

std::optional<SfntFace> SfntFace::parse(std::span<const uint8_t> data, std::string& failure) {
  SfntFace face;
  face.data_ = data;
  Reader r{data};
  const uint32_t version = r.u32(0);
  if (version != 0x00010000 && version != 0x74727565 /* true */) {
    failure = "no es una fuente TrueType";
    return std::nullopt;
  }
  const uint16_t tables = r.u16(4);
  // table() compares tags directly in the bytes, without Reader, so the whole directory has to be
  // present before its first call.
  if (!r.within(12, size_t{tables} * 16)) {
    failure = "directorio de tablas truncado";
    return std::nullopt;
  }
  face.head_ = face.table("head");
  auto maxp = face.table("maxp");
  face.hhea_ = face.table("hhea");
  // The lengths cover the last field read from each table: the bounding box and units per em in
  // head, the glyph count in maxp.
  if (!face.head_ || face.head_->length < 54 || !maxp || maxp->length < 6) {
    failure = "faltan las tablas head o maxp";
    return std::nullopt;
  }
  face.units_per_em_ = r.u16(face.head_->offset + 18);
  // Scaling to thousandths of an em divides by this value.
  if (face.units_per_em_ == 0) {
    failure = "unitsPerEm es 0";
    return std::nullopt;
  }
  face.glyph_count_ = r.u16(maxp->offset + 4);
  face.cmap_ = face.table("cmap");
  face.os2_ = face.table("OS/2");
  face.hmtx_ = face.table("hmtx");
  // Without a usable hhea the count stays 0 and advance gives nothing for any glyph.
  if (face.hhea_ && face.hhea_->length >= 36) face.long_metrics_ = r.u16(face.hhea_->offset + 34);
  return face;
}

std::optional<SfntFace::Table> SfntFace::table(const char tag[4]) const {
  Reader r{data_};
  for (size_t i = 0, count = r.u16(4); i < count; ++i) {
    const size_t record = 12 + 16 * i;
    if (std::memcmp(data_.data() + record, tag, 4) != 0) continue;
    Table found{r.u32(record + 8), r.u32(record + 12)};
    // A table that reaches past the end of the file counts as missing. Callers rely on this check
    // when they cut a subspan from the result.
    if (!r.within(found.offset, found.length)) return std::nullopt;
    return found;
  }
  return std::nullopt;
}

bool SfntFace::has(char32_t code) const {
  if (!cmap_) return false;
  Reader r{data_.subspan(cmap_->offset, cmap_->length)};
  for (size_t i = 0, count = r.u16(2); i < count; ++i) {
    const size_t record = 4 + 8 * i;
    const uint16_t platform = r.u16(record), encoding = r.u16(record + 2);
    const size_t at = r.u32(record + 4);
    const uint16_t format = r.u16(at);
    const bool unicode = platform == 0 || (platform == 3 && encoding == 1) ||
                         (platform == 3 && encoding == 10 && (format == 12 || format == 13));
    // A miss goes on to the next record, so a code found only in a later Unicode subtable still
    // counts.
    if (unicode && subtable_has(at, code)) return true;
  }
  return false;
}

bool SfntFace::subtable_has(size_t at, char32_t code) const {
  Reader r{data_.subspan(cmap_->offset, cmap_->length)};
  switch (r.u16(at)) {
    case 0:
      return code < 256 && r.u8(at + 6 + code) != 0;
    case 2:
      return format2_glyph(r, at, code) != 0;
    case 4:
      return format4_glyph(r, at, code) != 0;
    case 6: {
      const uint16_t first = r.u16(at + 6), count = r.u16(at + 8);
      return code >= first && code < uint32_t{first} + count && r.u16(at + 10 + 2 * (code - first));
    }
    case 10: {
      const uint32_t first = r.u32(at + 12), count = r.u32(at + 16);
      // The difference is compared with the count because first + count could wrap at 32 bits.
      return code >= first && code - first < count && r.u16(at + 20 + 2 * size_t{code - first});
    }
    case 12:
      return grouped_glyph(r, at, code, false) != 0;
    case 13:
      return grouped_glyph(r, at, code, true) != 0;
    // Other formats map nothing, among them format 14, which lists variation sequences under
    // platform 0.
    default:
      return false;
  }
}

std::optional<uint16_t> SfntFace::advance(uint16_t glyph) const {
  if (!hmtx_ || long_metrics_ == 0 || glyph >= glyph_count_) return std::nullopt;
  Reader r{data_.subspan(hmtx_->offset, hmtx_->length)};
  // Glyphs past the long metrics share the last advance.
  const size_t record = 4 * size_t{glyph < long_metrics_ ? glyph : uint16_t(long_metrics_ - 1)};
  if (!r.within(record, 2)) return std::nullopt;
  return r.u16(record);
}

DescriptorMetrics SfntFace::descriptor_metrics() const {
  Reader r{data_};
  DescriptorMetrics m;
  // parse refuses a font without head, so this needs no test.
  const size_t head = head_->offset;
  m.bbox = {r.i16(head + 36), r.i16(head + 38), r.i16(head + 40), r.i16(head + 42)};

  int hhea_ascender = 0, hhea_descender = 0;
  if (hhea_) {
    hhea_ascender = r.i16(hhea_->offset + 4);
    hhea_descender = r.i16(hhea_->offset + 6);
  }
  uint16_t os2_version = 0;
  bool use_typo = false;
  int typo_ascender = 0, typo_descender = 0, win_ascent = 0, win_descent = 0;
  // 78 bytes reach the end of the Windows descent, the last field of the shortest layout read
  // here; the cap height needs 90.
  if (os2_ && os2_->length >= 78) {
    const size_t os2 = os2_->offset;
    os2_version = r.u16(os2);
    use_typo = os2_version >= 4 && (r.u16(os2 + 62) & 0x80);
    typo_ascender = r.i16(os2 + 68);
    typo_descender = r.i16(os2 + 70);
    win_ascent = r.u16(os2 + 74);
    // The table stores this descent as a positive distance below the baseline, while the other two
    // sources use negative values.
    win_descent = -int{r.u16(os2 + 76)};
    if (os2_version >= 2 && os2_->length >= 90) m.cap_height = r.i16(os2 + 88);
  }
  // The font's own flag for typographic metrics wins. Otherwise zero counts as unset: hhea 0, typo
  // 0 and win 1900 give 1900. Ascent and descent are picked separately and may come from different
  // tables.
  auto pick = [&](int typo, int hhea, int win) {
    if (use_typo) return typo;
    if (hhea != 0) return hhea;
    if (typo != 0) return typo;
    return win;
  };
  m.ascent = pick(typo_ascender, hhea_ascender, win_ascent);
  m.descent = pick(typo_descender, hhea_descender, win_descent);
  return m;
}

}  // namespace pdfcore::fonts

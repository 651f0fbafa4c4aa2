// A reader of the TrueType tables the engine needs without a shaper: Unicode
// coverage straight from the cmap subtables, advances and the metrics of a
// PDF font descriptor. It borrows the font bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pdfcore::fonts {

// In font units.
struct DescriptorMetrics {
  std::array<int16_t, 4> bbox{};  // xMin yMin xMax yMax of head
  int ascent = 0;
  int descent = 0;
  std::optional<int> cap_height;  // from OS/2 version 2 and later
};

class SfntFace {
 public:
  // The face, or nothing with `failure` telling what is wrong.
  static std::optional<SfntFace> parse(std::span<const uint8_t> data, std::string& failure);

  uint16_t units_per_em() const { return units_per_em_; }
  uint16_t glyph_count() const { return glyph_count_; }
  // Whether a Unicode subtable of cmap maps `code` to a glyph.
  bool has(char32_t code) const;
  // The horizontal advance in font units; nothing for a glyph without metrics.
  std::optional<uint16_t> advance(uint16_t glyph) const;
  DescriptorMetrics descriptor_metrics() const;

 private:
  struct Table {
    size_t offset = 0;
    size_t length = 0;
  };
  std::optional<Table> table(const char tag[4]) const;
  bool subtable_has(size_t offset, char32_t code) const;

  std::span<const uint8_t> data_;
  std::optional<Table> cmap_, hmtx_, hhea_, os2_, head_;
  uint16_t units_per_em_ = 0;
  uint16_t glyph_count_ = 0;
  uint16_t long_metrics_ = 0;
};

}  // namespace pdfcore::fonts

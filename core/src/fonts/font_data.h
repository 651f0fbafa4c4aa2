// The fonts stamped text is drawn with: whole TrueType files inside the library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pdfcore::fonts {

struct EmbeddedFont {
  // Also the PostScript name written into documents and quoted in messages.
  std::string_view key;
  std::span<const uint8_t> data;
};

inline constexpr size_t kSlotCount = 6;
inline constexpr size_t kLatinSlot = 0;
inline constexpr size_t kArabicSlot = 1;
inline constexpr size_t kHebrewSlot = 2;
inline constexpr size_t kChineseSlot = 3;
inline constexpr size_t kJapaneseSlot = 4;
inline constexpr size_t kKoreanSlot = 5;

// In slot order: Liberation Sans, Noto Sans Arabic, Hebrew, SC, JP, KR.
const std::array<EmbeddedFont, kSlotCount>& embedded_fonts();

}  // namespace pdfcore::fonts

/*
 * Opens one embedded font for coverage and shaping, and numbers what a run uses of it. The
 * constructor parses the bytes with SfntFace and gives the same bytes to HarfBuzz without a copy,
 * so they must outlive the slot. After that, cid_for grows the tables of CIDs, glyphs and texts as
 * glyphs come in. The language hint stands apart: one process-wide atomic that steers Han text.
 */
#include <fmt/format.h>

#include <atomic>

#include "error.h"
#include "fonts/text_fonts.h"

namespace pdfcore::fonts {

using error::PdfCoreError;

namespace {

std::atomic<size_t> preferred_cjk_slot{kChineseSlot};

[[noreturn]] void unreadable(std::string_view key, std::string_view what) {
  throw PdfCoreError::parse(fmt::format("fuente OFL embebida ilegible ({}): {}", key, what));
}

}  // namespace

size_t cjk_hint() { return preferred_cjk_slot.load(std::memory_order_relaxed); }

void set_text_language(std::string_view tag) {
  size_t slot = kChineseSlot;
  if (tag.substr(0, 2) == "ja") slot = kJapaneseSlot;
  if (tag.substr(0, 2) == "ko") slot = kKoreanSlot;
  preferred_cjk_slot.store(slot, std::memory_order_relaxed);
}

FontSlot::FontSlot(std::span<const uint8_t> data, std::string_view key) : key_(key) {
  std::string failure;
  auto face = SfntFace::parse(data, failure);
  if (!face) unreadable(key, failure);
  face_ = *face;
  // The shaper reads the same bytes in place.
  hb_blob_t* blob = hb_blob_create_or_fail(reinterpret_cast<const char*>(data.data()),
                                           static_cast<unsigned>(data.size()),
                                           HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  if (!blob) unreadable(key, "HarfBuzz no puede leer los datos");
  // The face takes its own reference to the blob, so ours is dropped at once. A face that could
  // not be made shows up as one with zero glyphs.
  hb_face_.reset(hb_face_create(blob, 0));
  hb_blob_destroy(blob);
  if (hb_face_get_glyph_count(hb_face_.get()) == 0) unreadable(key, "HarfBuzz no encuentra glifos");
}

float FontSlot::advance_1000(uint16_t glyph) const {
  // The fonts are static: without variation coordinates HVAR adds nothing.
  auto units = face_.advance(glyph);
  return units ? to_1000(static_cast<float>(*units)) : 0.0f;
}

hb_font_t* FontSlot::shaper() {
  if (!shaper_) shaper_.reset(hb_font_create(hb_face_.get()));  // scale: font units
  return shaper_.get();
}

uint16_t FontSlot::cid_for(uint16_t glyph, const std::string& text) {
  auto key = std::make_pair(glyph, text);
  if (auto found = cid_by_glyph_text_.find(key); found != cid_by_glyph_text_.end())
    return found->second;
  // Entry 0 is filled from the start, so the first call hands out CID 1 and the last possible one
  // is 65535.
  if (cid_glyphs_.size() > UINT16_MAX) return 0;
  // A glyph shown for two different texts gets two CIDs but a single place in used_glyphs_.
  if (used_position_.emplace(glyph, static_cast<uint16_t>(used_glyphs_.size())).second)
    used_glyphs_.push_back(glyph);
  const auto cid = static_cast<uint16_t>(cid_glyphs_.size());
  cid_glyphs_.push_back(glyph);
  cid_by_glyph_text_.emplace(std::move(key), cid);
  if (!text.empty()) cid_text_.emplace(cid, text);
  return cid;
}

}  // namespace pdfcore::fonts

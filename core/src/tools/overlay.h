// Pages of one document drawn over or under the pages of another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bytes.h"
#include "options.h"

namespace pdfcore::tools::overlay {

struct OverlayOptions {
  float opacity = 1;  // 0..1
  OverlayPosition position = OverlayPosition::Center;
  // Repeat: overlay page 1 on every base page; sequential: page i on page i.
  OverlayMode mode = OverlayMode::Repeat;
  bool behind = false;        // under the base page's content
  bool scale_to_fit = false;  // shrinks a larger overlay page; never enlarges
};

struct OverlayReport {
  uint32_t base_page_count = 0;
  uint32_t overlay_page_count = 0;
  uint32_t pages_overlaid = 0;
  bool page_mismatch = false;  // sequential, and the page counts differ
  std::string to_json() const;
};

struct OverlayResult {
  Bytes bytes;
  OverlayReport report;
};

OverlayResult overlay(std::string_view base, std::string_view overlay,
                      const OverlayOptions& options);

}  // namespace pdfcore::tools::overlay

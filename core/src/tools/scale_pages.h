// Named paper sizes, the size of every page, and resizing every page to one size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bytes.h"
#include "form_xobject.h"

namespace pdfcore::tools::scale_pages {

struct PagePreset {
  std::string_view id;
  float width;  // portrait
  float height;
};

// In listing order, which is also the order in which pages are matched.
inline constexpr std::array<PagePreset, 6> PAGE_PRESETS{{
    {"a4", 595.28f, 841.89f},
    {"letter", 612, 792},
    {"legal", 612, 1008},
    {"a3", 841.89f, 1190.55f},
    {"a5", 419.53f, 595.28f},
    {"tabloid", 792, 1224},
}};

// Ids are lower case and matched exactly.
std::optional<std::pair<float, float>> preset_size(std::string_view id);
// The first preset within 2 points of both sides, in either orientation.
std::optional<std::string_view> match_page_preset(float width, float height);

struct PageDimensions {
  uint32_t page = 0;  // 1-based
  float width = 0;    // displayed, rounded to hundredths
  float height = 0;
  int32_t rotation = 0;
  std::optional<std::string> preset;
  bool landscape = false;  // wider than high; a square page is not
};

PageDimensions dimensions_of(uint32_t page, const form_xobject::PageGeometry& geometry);

struct DocumentPageSizes {
  std::vector<PageDimensions> pages;
  bool mixed = false;  // some page differs from the first by more than a point, orientation aside
  std::string to_json() const;
};

DocumentPageSizes read_page_sizes(std::string_view input);

struct Preset {
  std::string id;
};
struct MatchFirst {};
struct Custom {
  float width = 0;
  float height = 0;
};
using ScaleTarget = std::variant<Preset, MatchFirst, Custom>;

// Every page drawn into a page of the target size, oriented like it: scaled
// uniformly and centred, or stretched to fill. A document whose pages all
// have the target size already comes back byte for byte.
Bytes scale_pages(std::string_view input, const ScaleTarget& target, bool stretch);

}  // namespace pdfcore::tools::scale_pages

// Several pages of a document on each sheet of a new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "bytes.h"
#include "options.h"

namespace pdfcore::tools::n_up {

struct NUpOptions {
  // Width and height; none takes the first page's displayed size.
  std::optional<std::pair<float, float>> sheet_size;
  uint32_t pages_per_sheet = 4;
  SheetOrientation orientation = SheetOrientation::Portrait;
  float margin = 0;  // empty band along every sheet edge
  float gutter = 0;  // gap between neighbouring cells
  bool border = false;
  float border_width = 1;  // checked even when border is off
};

// A page as displayed: its visible box, turned by its rotation.
struct PageSize {
  float width = 0;
  float height = 0;
  int32_t rotation = 0;
};

struct NUpPlacement {
  size_t page = 0;     // 0-based source page
  size_t sheet = 0;    // 0-based
  size_t slot = 0;     // position on the sheet, rows from the top, left to right
  float x = 0, y = 0;  // lower-left corner on the sheet
  float scale = 1;
  float placed_width = 0, placed_height = 0;
};

struct NUpPlan {
  std::vector<NUpPlacement> placements;  // in page order
  float sheet_width = 0, sheet_height = 0;
  uint32_t columns = 0, rows = 0;
  float cell_width = 0, cell_height = 0;
  size_t sheets = 0;
};

// Columns and rows of the sheet.
std::pair<uint32_t, uint32_t> n_up_grid(uint32_t pages_per_sheet, SheetOrientation orientation);

// The layout, or the first argument error; touches no document.
NUpPlan plan_n_up(std::span<const PageSize> pages, const NUpOptions& options);

std::vector<PageSize> read_page_boxes(std::string_view input);

// A document of sheets only: the source's pages become forms drawn into
// cells; its catalog, outlines, forms and annotations are left behind, its
// optional-content settings are kept.
Bytes n_up(std::string_view input, const NUpOptions& options);

}  // namespace pdfcore::tools::n_up

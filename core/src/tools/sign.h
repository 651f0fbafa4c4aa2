// The visible signature: an image drawn in a rectangle of a page.
#pragma once

#include <cstdint>
#include <string_view>

#include "bytes.h"

namespace pdfcore::tools::sign {

struct Placement {
  uint32_t page = 0;                          // 1-based
  float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size, in points
};

Bytes sign(std::string_view input, std::string_view image, const Placement& placement);

}  // namespace pdfcore::tools::sign

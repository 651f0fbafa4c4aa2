// The page-structure, size and compression tools.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"
#include "pdfutil/document.h"

namespace pdfcore::tools {

namespace rotate {
Bytes rotate(std::string_view input, int32_t angle, const pdfutil::PageSelection& pages);
}

namespace crop {
struct Rect {
  float llx, lly, urx, ury;
};
Bytes crop(std::string_view input, Rect rect, const pdfutil::PageSelection& pages,
           bool also_media_box);
}  // namespace crop

namespace reorder {
Bytes reorder(std::string_view input, std::span<const uint32_t> order);
}

namespace delete_pages {
Bytes delete_pages(std::string_view input, std::span<const uint32_t> pages);
std::vector<QPDFObjGen> page_annot_ids(QPDFObjectHandle page);
}  // namespace delete_pages

namespace split {
Bytes split(std::string_view input, uint32_t from_page, uint32_t to_page);
}

namespace merge {
Bytes merge(const std::vector<std::string_view>& inputs);
}

namespace compress {
Bytes compress(std::string_view input);
}

namespace split_by_size {
struct SplitBySizePart {
  Bytes bytes;
  uint32_t first_page = 0;
  uint32_t last_page = 0;
  bool oversized = false;
};
struct SplitBySizeResult {
  std::vector<SplitBySizePart> parts;
  std::vector<uint32_t> oversized_pages;
  uint32_t total_pages = 0;
  std::string to_json() const;
};
using Progress = std::function<void(uint32_t done, uint32_t total)>;
SplitBySizeResult split_by_size_with_progress(std::string_view input, uint64_t max_bytes,
                                              const Progress& progress);
SplitBySizeResult split_by_size(std::string_view input, uint64_t max_bytes);
}  // namespace split_by_size

}  // namespace pdfcore::tools

// Removing annotations by category, and counting them.
#pragma once

#include <cstdint>
#include <string_view>

#include "bytes.h"

namespace pdfcore::tools::remove_annotations {

struct AnnotationCounts {
  uint32_t comments = 0;
  uint32_t marks = 0;
  uint32_t stamps = 0;
  uint32_t links = 0;
  uint32_t widgets = 0;
  uint32_t popups = 0;
  uint32_t other = 0;
  uint32_t total = 0;
};

// true removes that category; pop-ups go with their parent. Without anything
// to remove the input comes back unchanged.
Bytes remove_annotations(std::string_view input, bool comments, bool marks, bool stamps,
                         bool links);

// Each annotation once, however many pages list it.
AnnotationCounts count_annotations(std::string_view input);

}  // namespace pdfcore::tools::remove_annotations

// Reading the marker segments of JPEG files without decoding them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdfcore::jpeg {

// One marker segment before the first scan. `start` is the first 0xFF before
// the marker, so fill bytes belong to the segment they precede; `marker_at`
// is the offset of the marker byte itself, from which the contents are read.
struct Segment {
  size_t start = 0;
  size_t marker_at = 0;
  size_t end = 0;
  uint8_t marker = 0;
};

struct Segments {
  std::vector<Segment> list;
  size_t scan = 0;  // offset of the start-of-scan marker's first 0xFF
};

// The segments up to the first scan; nothing when the file is not a JPEG or
// ends before a scan.
std::optional<Segments> segments(std::string_view bytes);

struct Info {
  bool adobe = false;  // an APP14 "Adobe" segment, whose CMYK data is stored inverted
  uint8_t components = 0;
  uint8_t precision = 0;  // bits per sample of the frame
};

// From the first start-of-frame segment; nothing without one.
std::optional<Info> info(std::string_view bytes);

// The JPEG without its Exif, XMP, Photoshop, IPTC and comment segments;
// nothing when there is nothing to remove or the segments cannot be read.
std::optional<std::string> strip_metadata(std::string_view bytes);

// The Exif orientation (1 to 8) of the first Exif segment; 1 when there is
// none or it cannot be read.
int exif_orientation(std::string_view bytes);

}  // namespace pdfcore::jpeg

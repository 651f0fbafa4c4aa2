// Decoded 8-bit images and the pixel operations the image tools share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "codec/encode.h"

namespace pdfcore::codec {

// The one cap on the pixels of any raster the engine decodes or creates.
inline constexpr uint64_t kMaxPixels = 80'000'000;

// Rows packed top to bottom: 1 grey, 2 grey+alpha, 3 RGB or 4 RGBA samples per pixel.
struct Raster {
  uint32_t width = 0;
  uint32_t height = 0;
  int channels = 0;
  std::vector<uint8_t> pixels;

  size_t row_bytes() const { return size_t{width} * static_cast<size_t>(channels); }
  RasterView view() const { return {pixels.data(), width, height, row_bytes(), channels}; }
};

Raster to_rgba(const Raster& raster);
// Composited over opaque white, for formats without transparency.
Raster to_rgb_over_white(const Raster& raster);

// Turns stored pixels upright as an Exif orientation (1 to 8) says.
Raster apply_orientation(const Raster& raster, int orientation);

// Catmull-Rom resampling to exactly width x height; throws std::runtime_error.
Raster resize_catmull_rom(const Raster& raster, uint32_t width, uint32_t height);

}  // namespace pdfcore::codec

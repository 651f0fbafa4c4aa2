// Encoding 8-bit rasters as PNG, JPEG and WebP.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes.h"

namespace pdfcore::codec {

// Rows of 8-bit samples: 1 (grey), 3 (RGB) or 4 (RGBA) channels per pixel.
struct RasterView {
  const uint8_t* pixels = nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
  size_t stride = 0;
  int channels = 0;
};

enum class PngEffort { Fast, Small };

// Failures are PdfCoreError::Write "no se pudo codificar la imagen de salida: {}".
Bytes encode_png(const RasterView& raster, PngEffort effort);
// Baseline JPEG; an alpha channel is dropped. quality 1..100.
Bytes encode_jpeg(const RasterView& raster, int quality);
// Fails as encode_jpeg does when a raster of this size cannot be a JPEG, so that a caller can
// refuse it before making the raster.
void check_jpeg_size(uint64_t width, uint64_t height);
// Lossless WebP with the encoder's default settings; grey and RGB count as opaque.
Bytes encode_webp_lossless(const RasterView& raster);

}  // namespace pdfcore::codec

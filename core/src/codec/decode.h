// Decoding PNG, JPEG and WebP files into 8-bit rasters.
//
// Failures throw DecodeError with the decoder's own text. Decoders run under
// an allocation limit; the callers bound the pixel count from the header
// first, so no pixel buffer is taken for an image over the cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "codec/raster.h"

namespace pdfcore::codec {

inline constexpr size_t kDecoderMemory = 512u << 20;

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JpegHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int components = 0;
  bool grey = false;  // the decoder's colour space is luminance only
};

JpegHeader read_jpeg_header(std::string_view bytes);
// 1 channel for grey, 3 for colour. A four-component (CMYK) file is turned
// into RGB when `cmyk_to_rgb`, and refused otherwise.
Raster decode_jpeg(std::string_view bytes, bool cmyk_to_rgb);

struct Dimensions {
  uint32_t width = 0;
  uint32_t height = 0;
};

Dimensions read_png_dimensions(std::string_view bytes);
// Palettes expanded, transparency as alpha, 16-bit samples reduced to 8.
Raster decode_png(std::string_view bytes);

Dimensions read_webp_dimensions(std::string_view bytes);
// 3 channels, or 4 when the file has alpha.
Raster decode_webp(std::string_view bytes);

}  // namespace pdfcore::codec

// Converting one image file into another raster format, and the checks that
// every raster input goes through.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bytes.h"
#include "codec/raster.h"

namespace pdfcore::tools::image_convert {

enum class SourceFormat { Png = 0, Jpeg = 1, WebP = 2, Svg = 3, Unknown = 4 };

// The output formats; the page renderer uses PNG and JPEG of these.
enum class ImageFormat { Png = 0, Jpeg = 1, WebP = 2 };

// "png", "jpeg"/"jpg" or "webp", in any case.
std::optional<ImageFormat> image_format_from_id(std::string_view id);

enum class RasterKind { Png, Jpeg, WebP };

struct ConvertOptions {
  float svg_scale = 1.0f;  // pixels per SVG user unit
  uint8_t quality = 90;    // JPEG output only; 0 counts as 1, above 100 as 100
  ImageFormat format = ImageFormat::Png;
};

// The kind of an image file, from its first bytes. Cannot fail.
SourceFormat detect_source_format(std::string_view bytes);

// Reads only the header; refuses an unreadable one (Parse) and one over the
// pixel cap (LimitExceeded) before any pixel memory is taken. `label` names
// the kind in the messages.
void ensure_raster_fits(std::string_view bytes, RasterKind kind, std::string_view label);

// ensure_raster_fits, then the whole image.
codec::Raster decode_raster(std::string_view bytes, RasterKind kind, std::string_view label);

// PNG, JPEG, WebP or SVG in; the encoded output format out.
Bytes image_convert(std::string_view input, const ConvertOptions& options);

}  // namespace pdfcore::tools::image_convert

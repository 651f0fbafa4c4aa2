/*
 * Converts an image to PNG, JPEG or WebP, recognizing the source by its bytes and not by a name.
 * PNG, JPEG and WebP sources have their header dimensions checked before any pixels are decoded,
 * while SVG is rasterized at the requested scale. Each path ends in the same raster type, which is
 * then given the channels the output format needs and encoded. Decoder and encoder failures are
 * rethrown with the format's name in the message.
 */
#include "tools/image_convert.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "codec/decode.h"
#include "codec/encode.h"
#include "codec/svg.h"
#include "error.h"
#include "jpeg.h"

namespace pdfcore::tools::image_convert {

using error::PdfCoreError;

namespace {

// An opening <svg that starts beyond this many bytes is not found.
constexpr size_t kSvgWindow = 1024;

bool starts_with(std::string_view bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

bool is_space(char ch) { return ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r' || ch == ' '; }

// After an optional UTF-8 byte order mark and white space the text must open with '<'. The tag
// itself may come later in the window and in any case, so an XML declaration or a comment can
// stand before it.
bool looks_like_svg(std::string_view bytes) {
  std::string_view window = bytes.size() < 12 ? bytes : bytes.substr(0, kSvgWindow);
  if (starts_with(window, "\xEF\xBB\xBF")) window.remove_prefix(3);
  size_t first = 0;
  while (first < window.size() && is_space(window[first])) ++first;
  if (first == window.size() || window[first] != '<' || window.size() < 4) return false;
  for (size_t i = 0; i + 4 <= window.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values, which bytes above 0x7F have
    // where char is signed.
    if (window[i] == '<' && std::tolower(static_cast<unsigned char>(window[i + 1])) == 's' &&
        std::tolower(static_cast<unsigned char>(window[i + 2])) == 'v' &&
        std::tolower(static_cast<unsigned char>(window[i + 3])) == 'g')
      return true;
  }
  return false;
}

codec::Dimensions header_dimensions(std::string_view bytes, RasterKind kind) {
  switch (kind) {
    case RasterKind::Png:
      return codec::read_png_dimensions(bytes);
    case RasterKind::Jpeg: {
      codec::JpegHeader header = codec::read_jpeg_header(bytes);
      return {header.width, header.height};
    }
    case RasterKind::WebP:
      return codec::read_webp_dimensions(bytes);
  }
  return {};
}

// The encoder's own reason, without the generic prefix it carries.
std::string encoder_reason(const PdfCoreError& failure) {
  // The caller puts its own introduction before the reason; cutting this one keeps the message
  // from saying it twice. Text that starts otherwise is kept whole.
  constexpr std::string_view kPrefix = "no se pudo codificar la imagen de salida: ";
  std::string_view text = failure.payload();
  if (starts_with(text, kPrefix)) text.remove_prefix(kPrefix.size());
  return std::string(text);
}

// Whatever kind of PdfCoreError the encoder threw, it leaves here as a write error.
template <class Encode>
Bytes encode_as(const char* name, Encode&& encode) {
  try {
    return encode();
  } catch (const PdfCoreError& failure) {
    throw PdfCoreError::write(
        fmt::format("no se pudo escribir el {}: {}", name, encoder_reason(failure)));
  }
}

}  // namespace

std::optional<ImageFormat> image_format_from_id(std::string_view id) {
  // Only ASCII letters are lowered, without regard to locale, so "JPG" and "jpeg" both match.
  std::string lower(id);
  for (char& ch : lower)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  if (lower == "png") return ImageFormat::Png;
  if (lower == "jpeg" || lower == "jpg") return ImageFormat::Jpeg;
  if (lower == "webp") return ImageFormat::WebP;
  return std::nullopt;
}

SourceFormat detect_source_format(std::string_view bytes) {
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) return SourceFormat::Png;
  if (starts_with(bytes, "\xFF\xD8")) return SourceFormat::Jpeg;
  // RIFF is a container other formats use too, so bytes 8 to 11 decide; that takes at least 12
  // bytes.
  if (bytes.size() >= 12 && starts_with(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP")
    return SourceFormat::WebP;
  // Asked last, since it searches text while the others compare fixed signatures.
  if (looks_like_svg(bytes)) return SourceFormat::Svg;
  return SourceFormat::Unknown;
}

void ensure_raster_fits(std::string_view bytes, RasterKind kind, std::string_view label) {
  codec::Dimensions size;
  try {
    size = header_dimensions(bytes, kind);
  } catch (const codec::DecodeError& failure) {
    throw PdfCoreError::parse(fmt::format("{} ilegible: {}", label, failure.what()));
  }
  // The product is taken in 64 bits: 70000 x 70000 is 4,900,000,000, which in 32 bits would wrap
  // to 605,032,704 and could slip under the limit.
  if (uint64_t{size.width} * size.height > codec::kMaxPixels)
    throw PdfCoreError::limit_exceeded(
        fmt::format("la imagen {} mide {}x{} px, por encima del tope de {} píxeles", label,
                    size.width, size.height, codec::kMaxPixels));
}

codec::Raster decode_raster(std::string_view bytes, RasterKind kind, std::string_view label) {
  // The header check comes first, so an oversized image is refused before memory is spent on its
  // pixels.
  ensure_raster_fits(bytes, kind, label);
  try {
    switch (kind) {
      case RasterKind::Png:
        return codec::decode_png(bytes);
      case RasterKind::Jpeg:
        return codec::decode_jpeg(bytes, true);
      case RasterKind::WebP:
        return codec::decode_webp(bytes);
    }
  } catch (const codec::DecodeError& failure) {
    throw PdfCoreError::parse(fmt::format("{} ilegible: {}", label, failure.what()));
  }
  return {};
}

Bytes image_convert(std::string_view input, const ConvertOptions& options) {
  if (input.empty()) throw PdfCoreError::invalid_argument("la imagen de entrada está vacía");

  codec::Raster image;
  switch (detect_source_format(input)) {
    case SourceFormat::Png:
      image = decode_raster(input, RasterKind::Png, "PNG");
      break;
    case SourceFormat::Jpeg:
      // A camera's sideways photo is stored as shot: turn it as its Exif says.
      image = codec::apply_orientation(decode_raster(input, RasterKind::Jpeg, "JPEG"),
                                       jpeg::exif_orientation(input));
      break;
    case SourceFormat::WebP:
      image = decode_raster(input, RasterKind::WebP, "WebP");
      break;
    case SourceFormat::Svg:
      image = codec::rasterize_svg(input, options.svg_scale);
      break;
    case SourceFormat::Unknown:
      throw PdfCoreError::invalid_argument(
          "formato de imagen no reconocido (se aceptan PNG, JPEG, WebP y SVG de entrada)");
  }

  switch (options.format) {
    case ImageFormat::WebP:
      // Lossless, so the quality option has no effect here; PNG ignores it as well.
      return encode_as("WebP",
                       [&] { return codec::encode_webp_lossless(codec::to_rgba(image).view()); });
    case ImageFormat::Jpeg: {
      // Out-of-range values are pulled in and not refused: 0 becomes 1 and 150 becomes 100.
      int quality = std::clamp<int>(options.quality, 1, 100);
      return encode_as("JPEG", [&] {
        // JPEG has no alpha channel, so transparent areas are laid over white.
        return codec::encode_jpeg(codec::to_rgb_over_white(image).view(), quality);
      });
    }
    case ImageFormat::Png:
      break;
  }
  return encode_as("PNG", [&] {
    return codec::encode_png(codec::to_rgba(image).view(), codec::PngEffort::Fast);
  });
}

}  // namespace pdfcore::tools::image_convert

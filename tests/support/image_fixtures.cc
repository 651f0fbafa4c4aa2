#include "support/image_fixtures.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <cmath>
#include <stdexcept>

#include "codec/encode.h"
#include "support/pdf_builder.h"

namespace fixture {

using pdfcore::codec::Raster;

namespace {

Raster blank(uint32_t width, uint32_t height, int channels) {
  Raster raster{width, height, channels, {}};
  raster.pixels.resize(raster.row_bytes() * height);
  return raster;
}

std::string be32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

}  // namespace

Raster photo(uint32_t width, uint32_t height, int channels) {
  Raster raster = blank(width, height, channels);
  uint32_t seed = 12345;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        seed = seed * 1103515245u + 12345u;
        double shade = 128 + 90 * std::sin(x * 0.013 + c) * std::cos(y * 0.017 - c);
        int noise = static_cast<int>(seed >> 27) - 16;
        raster.pixels[(size_t{y} * width + x) * channels + c] =
            static_cast<uint8_t>(std::clamp(static_cast<int>(shade) + noise, 0, 255));
      }
    }
  }
  return raster;
}

Raster diagram(uint32_t width, uint32_t height, int channels) {
  Raster raster = blank(width, height, channels);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
        raster.pixels[(size_t{y} * width + x) * channels + c] =
            static_cast<uint8_t>(((x / 40 + y / 30 + c) % 4) * 80);
  return raster;
}

std::string jpeg(const Raster& raster, int quality) {
  pdfcore::Bytes bytes = pdfcore::codec::encode_jpeg(raster.view(), quality);
  return bytes.str();
}

std::string cmyk_jpeg(uint32_t width, uint32_t height) {
  Raster raster = photo(width, height, 4);
  tjhandle handle = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  if (tjCompress2(handle, raster.pixels.data(), static_cast<int>(width), 0,
                  static_cast<int>(height), TJPF_CMYK, &out, &size, TJSAMP_444, 90, 0) != 0)
    throw std::runtime_error(tjGetErrorStr2(handle));
  std::string bytes(reinterpret_cast<char*>(out), size);
  tjFree(out);
  tjDestroy(handle);
  return bytes;
}

std::string png_chunk(const char type[4], const std::string& data) {
  std::string body = std::string(type, 4) + data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return be32(static_cast<uint32_t>(data.size())) + body + be32(static_cast<uint32_t>(crc));
}

std::string png(uint32_t width, uint32_t height, int color_type, int bit_depth,
                const std::string& rows, const std::string& extra_chunks) {
  static const int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
  size_t row_bytes = (size_t{width} * kChannels[color_type] * bit_depth + 7) / 8;
  std::string filtered;
  for (size_t at = 0; at + row_bytes <= rows.size(); at += row_bytes)
    filtered += '\0' + rows.substr(at, row_bytes);
  std::string header =
      be32(width) + be32(height) +
      std::string{static_cast<char>(bit_depth), static_cast<char>(color_type), 0, 0, 0};
  std::string out = "\x89PNG\r\n\x1a\n" + png_chunk("IHDR", header) + extra_chunks;
  if (filtered.empty()) {
    out += png_chunk("IDAT", std::string(8, '\0'));  // a header to read, no image to decode
  } else {
    uLongf size = compressBound(filtered.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(filtered.data()), filtered.size(), 1);
    packed.resize(size);
    out += png_chunk("IDAT", packed);
  }
  return out + png_chunk("IEND", "");
}

std::string png(const Raster& raster) {
  static const int kType[] = {0, 0, 4, 2, 6};
  return png(raster.width, raster.height, kType[raster.channels], 8,
             std::string(raster.pixels.begin(), raster.pixels.end()));
}

std::string with_segment(const std::string& jpeg, uint8_t marker, const std::string& contents) {
  size_t length = contents.size() + 2;
  std::string segment = {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                         static_cast<char>(length)};
  return jpeg.substr(0, 2) + segment + contents + jpeg.substr(2);
}

std::string exif(int orientation, bool little_endian) {
  auto u16 = [&](unsigned v) {
    return little_endian ? std::string{static_cast<char>(v), static_cast<char>(v >> 8)}
                         : std::string{static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  auto u32 = [&](unsigned v) {
    return little_endian ? u16(v & 0xFFFF) + u16(v >> 16) : u16(v >> 16) + u16(v & 0xFFFF);
  };
  std::string tiff = little_endian ? std::string("II*\0", 4) : std::string("MM\0*", 4);
  tiff += u32(8) + u16(2);
  tiff += u16(0x010F) + u16(2) + u32(4) + std::string("Cam\0", 4);  // Make
  tiff += u16(0x0112) + u16(3) + u32(1) + u16(static_cast<unsigned>(orientation)) + u16(0);
  tiff += u32(0);
  return std::string("Exif\0\0", 6) + tiff;
}

size_t find_marker(const std::string& jpeg, uint8_t marker) {
  for (size_t i = 2; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == '\xFF' && static_cast<uint8_t>(jpeg[i + 1]) == marker) return i;
  return std::string::npos;
}

std::string image_pdf(const std::string& image_entries, const std::string& data,
                      const std::string& placement, const std::vector<std::string>& extra) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Im1 4 0 R "
      ">> >> /Contents 5 0 R >>",
      stream("/Type /XObject /Subtype /Image " + image_entries, data),
      stream("", "q " + placement + " cm /Im1 Do Q"),
  };
  objects.insert(objects.end(), extra.begin(), extra.end());
  return build_pdf(objects);
}

}  // namespace fixture

#include "codec/encode.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "error.h"

namespace pdfcore::codec {

namespace {

[[noreturn]] void fail(const std::string& why) {
  throw error::PdfCoreError::write("no se pudo codificar la imagen de salida: " + why);
}

void check(const RasterView& raster) {
  if (!raster.pixels || raster.width == 0 || raster.height == 0) fail("imagen vacía");
  if (raster.channels != 1 && raster.channels != 3 && raster.channels != 4)
    fail("canales no admitidos");
  if (raster.stride < static_cast<size_t>(raster.width) * static_cast<size_t>(raster.channels))
    fail("paso de fila demasiado corto");
}

void put32(Bytes& out, uint32_t value) {
  char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                   static_cast<char>(value >> 8), static_cast<char>(value)};
  out.append(bytes, 4);
}

void chunk(Bytes& out, const char type[4], const char* data, size_t size) {
  put32(out, static_cast<uint32_t>(size));
  size_t start = out.size();
  out.append(type, 4);
  out.append(data, size);
  uint32_t crc = libdeflate_crc32(0, out.data() + start, size + 4);
  put32(out, crc);
}

inline uint8_t paeth_of(uint8_t a, uint8_t b, uint8_t c) {
  int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Calls emit(i, prediction) for each byte of a row under one filter type. Bytes left of the first
// pixel count as zero; `up` is the row above, zeros for the first row. One plain loop per type,
// so that the compiler can vectorise each.
template <class Emit>
void predict_row(int type, const uint8_t* row, const uint8_t* up, size_t n, size_t bpp,
                 Emit&& emit) {
  size_t head = std::min(bpp, n);
  switch (type) {
    case 0:
      for (size_t i = 0; i < n; ++i) emit(i, 0);
      break;
    case 1:
      for (size_t i = 0; i < head; ++i) emit(i, 0);
      for (size_t i = head; i < n; ++i) emit(i, row[i - bpp]);
      break;
    case 2:
      for (size_t i = 0; i < n; ++i) emit(i, up[i]);
      break;
    case 3:
      for (size_t i = 0; i < head; ++i) emit(i, up[i] >> 1);
      for (size_t i = head; i < n; ++i) emit(i, (row[i - bpp] + up[i]) >> 1);
      break;
    default:
      for (size_t i = 0; i < head; ++i) emit(i, up[i]);
      for (size_t i = head; i < n; ++i) emit(i, paeth_of(row[i - bpp], up[i], up[i - bpp]));
  }
}

// Adaptive filtering: each row takes the filter whose bytes, read as signed, have the smallest
// sum of absolute values (the lower type on a tie); only that filter is written. A filter stops
// being summed once it can no longer win: a page drawn as one row can be 80 million pixels long.
void filter_row(const uint8_t* row, const uint8_t* up, size_t n, size_t bpp, uint8_t* out) {
  constexpr size_t kStretch = 64 * 1024;  // bytes summed between looks at the best so far
  int best = 0;
  uint64_t best_sum = UINT64_MAX;
  for (int type = 0; type <= 4; ++type) {
    uint64_t sum = 0;
    // What the filter makes of the first `length` bytes from `at`, as a row of its own.
    auto weigh = [&](const uint8_t* at, const uint8_t* above, size_t length) {
      predict_row(type, at, above, length, bpp, [&](size_t i, int predicted) {
        uint8_t value = static_cast<uint8_t>(at[i] - predicted);
        sum += value < 128 ? value : 256 - value;
      });
    };
    for (size_t from = 0; from < n && sum < best_sum; from += kStretch) {
      const size_t length = std::min(kStretch, n - from);
      // A stretch starts a pixel early, so that its first bytes are predicted from their true
      // neighbours; what that pixel adds, predicted as the start of a row, is taken off again.
      const size_t left = std::min(from, bpp);
      const uint64_t before = sum;
      weigh(row + from - left, up + from - left, left);
      const uint64_t lead = sum - before;
      weigh(row + from - left, up + from - left, length + left);
      sum -= 2 * lead;
    }
    if (sum < best_sum) {
      best_sum = sum;
      best = type;
    }
  }
  out[0] = static_cast<uint8_t>(best);
  predict_row(best, row, up, n, bpp, [&](size_t i, int predicted) {
    out[1 + i] = static_cast<uint8_t>(row[i] - predicted);
  });
}

}  // namespace

Bytes encode_png(const RasterView& raster, PngEffort effort) {
  check(raster);
  const size_t row_bytes = static_cast<size_t>(raster.width) * static_cast<size_t>(raster.channels);
  std::vector<uint8_t> filtered((row_bytes + 1) * raster.height);
  const std::vector<uint8_t> above_first(row_bytes, 0);
  for (uint32_t y = 0; y < raster.height; ++y) {
    const uint8_t* row = raster.pixels + y * raster.stride;
    const uint8_t* up = y ? row - raster.stride : above_first.data();
    filter_row(row, up, row_bytes, static_cast<size_t>(raster.channels),
               filtered.data() + y * (row_bytes + 1));
  }
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(effort == PngEffort::Fast ? 1 : 9), libdeflate_free_compressor);
  if (!compressor) fail("sin memoria para comprimir");
  std::vector<char> idat(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()));
  size_t idat_size = libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(),
                                              idat.data(), idat.size());
  if (idat_size == 0) fail("la compresión no cupo");

  static const int kColorType[] = {0, 0, 0, 2, 6};
  char header[13];
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<char>(raster.width >> (24 - 8 * i));
    header[4 + i] = static_cast<char>(raster.height >> (24 - 8 * i));
  }
  header[8] = 8;
  header[9] = static_cast<char>(kColorType[raster.channels]);
  header[10] = header[11] = header[12] = 0;
  Bytes out;
  out.reserve(idat_size + 64);
  out.append("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", header, sizeof header);
  chunk(out, "IDAT", idat.data(), idat_size);
  chunk(out, "IEND", nullptr, 0);
  return out;
}

void check_jpeg_size(uint64_t width, uint64_t height) {
  // JPEG stores each side in 16 bits, and the library keeps a margin below that.
  constexpr uint64_t kLongestSide = 65'500;
  if (width > kLongestSide || height > kLongestSide)
    fail(fmt::format("Maximum supported image dimension is {} pixels", kLongestSide));
}

Bytes encode_jpeg(const RasterView& raster, int quality) {
  check(raster);
  check_jpeg_size(raster.width, raster.height);
  std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
  if (!handle) fail("no se pudo iniciar el codificador JPEG");
  static const int kFormat[] = {0, TJPF_GRAY, 0, TJPF_RGB, TJPF_RGBX};
  int subsampling = raster.channels == 1 ? TJSAMP_GRAY : TJSAMP_420;
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  if (tjCompress2(handle.get(), raster.pixels, static_cast<int>(raster.width),
                  static_cast<int>(raster.stride), static_cast<int>(raster.height),
                  kFormat[raster.channels], &jpeg, &size, subsampling, std::clamp(quality, 1, 100),
                  0) != 0) {
    std::string why = tjGetErrorStr2(handle.get());
    tjFree(jpeg);
    fail(why);
  }
  Bytes out;
  out.append(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  return out;
}

namespace {

const char* webp_error_text(WebPEncodingError error) {
  switch (error) {
    case VP8_ENC_ERROR_OUT_OF_MEMORY:
    case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY:
      return "sin memoria";
    case VP8_ENC_ERROR_BAD_DIMENSION:
      return "dimensiones no admitidas (hasta 16383 px por lado)";
    case VP8_ENC_ERROR_FILE_TOO_BIG:
      return "el archivo pasaría de 4 GiB";
    default:
      return "fallo del codificador";
  }
}

}  // namespace

Bytes encode_webp_lossless(const RasterView& raster) {
  check(raster);
  std::vector<uint8_t> rgba;
  const uint8_t* pixels = raster.pixels;
  size_t stride = raster.stride;
  if (raster.channels != 4) {
    rgba.resize(size_t{raster.width} * raster.height * 4);
    for (uint32_t y = 0; y < raster.height; ++y) {
      const uint8_t* row = raster.pixels + y * raster.stride;
      uint8_t* out = rgba.data() + size_t{y} * raster.width * 4;
      for (uint32_t x = 0; x < raster.width; ++x, out += 4) {
        const uint8_t* p = row + size_t{x} * static_cast<size_t>(raster.channels);
        out[0] = p[0];
        out[1] = raster.channels == 3 ? p[1] : p[0];
        out[2] = raster.channels == 3 ? p[2] : p[0];
        out[3] = 255;
      }
    }
    pixels = rgba.data();
    stride = size_t{raster.width} * 4;
  }
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
    fail("versión de libwebp incompatible");
  config.lossless = 1;
  picture.use_argb = 1;
  picture.width = static_cast<int>(raster.width);
  picture.height = static_cast<int>(raster.height);
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  bool ok = raster.width <= WEBP_MAX_DIMENSION && raster.height <= WEBP_MAX_DIMENSION &&
            WebPPictureImportRGBA(&picture, pixels, static_cast<int>(stride)) &&
            WebPEncode(&config, &picture);
  WebPEncodingError error = raster.width > WEBP_MAX_DIMENSION || raster.height > WEBP_MAX_DIMENSION
                                ? VP8_ENC_ERROR_BAD_DIMENSION
                                : picture.error_code;
  WebPPictureFree(&picture);
  Bytes out;
  if (ok) out.append(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPMemoryWriterClear(&writer);
  if (!ok) fail(webp_error_text(error));
  return out;
}

}  // namespace pdfcore::codec

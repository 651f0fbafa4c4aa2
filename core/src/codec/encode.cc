#include "codec/encode.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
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

// Calls emit(i, prediction) for the n bytes of a piece of a row under one filter type; `row` and
// `up` point at the piece in the row and in the row above. Bytes left of the piece are read before
// those pointers when `has_left`, and count as zero at the row's start. One plain loop per type,
// so that the compiler can vectorise each.
template <class Emit>
void predict_piece(int type, const uint8_t* row, const uint8_t* up, size_t n, size_t bpp,
                   bool has_left, Emit&& emit) {
  size_t head = has_left ? 0 : std::min(bpp, n);
  // The pixel to the left, by a signed index: a piece's first bytes reach before its pointers.
  const auto left = [bpp](const uint8_t* at, size_t i) {
    return at[static_cast<ptrdiff_t>(i) - static_cast<ptrdiff_t>(bpp)];
  };
  switch (type) {
    case 0:
      for (size_t i = 0; i < n; ++i) emit(i, 0);
      break;
    case 1:
      for (size_t i = 0; i < head; ++i) emit(i, 0);
      for (size_t i = head; i < n; ++i) emit(i, left(row, i));
      break;
    case 2:
      for (size_t i = 0; i < n; ++i) emit(i, up[i]);
      break;
    case 3:
      for (size_t i = 0; i < head; ++i) emit(i, up[i] >> 1);
      for (size_t i = head; i < n; ++i) emit(i, (left(row, i) + up[i]) >> 1);
      break;
    default:
      for (size_t i = 0; i < head; ++i) emit(i, up[i]);
      for (size_t i = head; i < n; ++i) emit(i, paeth_of(left(row, i), up[i], left(up, i)));
  }
}

// Rows are filtered and compressed a piece at a time, so that encoding needs no copy of the
// image, however wide a row is: a multiple of every pixel size.
constexpr size_t kPiece = size_t{3} << 18;

// Filtered images up to this size are compressed whole, by libdeflate, which makes the smallest
// files fastest; larger ones go through zlib a piece at a time, so that no copy of them is held.
constexpr size_t kWholeImage = size_t{48} << 20;

// A PNG written as it is compressed: the pixels are filtered a piece at a time and come out as
// IDAT chunks of a bounded size, or as one chunk when the image is compressed whole.
class PngWriter {
 public:
  PngWriter(const RasterView& raster, PngEffort effort) : raster_(raster), effort_(effort) {
    row_bytes_ = static_cast<size_t>(raster.width) * static_cast<size_t>(raster.channels);
    const uint64_t filtered = (uint64_t{row_bytes_} + 1) * raster.height;
    whole_ = filtered <= kWholeImage;
    // Past that, zlib's levels at which its files are no larger than libdeflate's.
    if (whole_) {
      pending_.reserve(static_cast<size_t>(filtered));
    } else if (deflateInit(&stream_, effort == PngEffort::Fast ? 6 : 9) != Z_OK) {
      fail("sin memoria para comprimir");
    }
  }
  ~PngWriter() {
    if (!whole_) deflateEnd(&stream_);
  }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  Bytes write() {
    static const int kColorType[] = {0, 0, 0, 2, 6};
    char header[13];
    for (int i = 0; i < 4; ++i) {
      header[i] = static_cast<char>(raster_.width >> (24 - 8 * i));
      header[4 + i] = static_cast<char>(raster_.height >> (24 - 8 * i));
    }
    header[8] = 8;
    header[9] = static_cast<char>(kColorType[raster_.channels]);
    header[10] = header[11] = header[12] = 0;
    out_.append("\x89PNG\r\n\x1a\n", 8);
    chunk(out_, "IHDR", header, sizeof header);
    const size_t bpp = static_cast<size_t>(raster_.channels);
    // The row above the first, zeros; `bpp` more in front for the bytes left of a piece.
    const std::vector<uint8_t> zeros(std::min(row_bytes_, kPiece) + bpp, 0);
    for (uint32_t y = 0; y < raster_.height; ++y) {
      const uint8_t* row = raster_.pixels + y * raster_.stride;
      const uint8_t* up = y ? row - raster_.stride : nullptr;
      auto above = [&](size_t begin) { return up ? up + begin : zeros.data() + bpp; };
      // Adaptive filtering: each row takes the filter whose bytes, read as signed, have the
      // smallest sum of absolute values (the lower type on a tie). A filter is no longer weighed
      // once it cannot win: a page drawn as one row can be 80 million pixels long.
      int best = 0;
      uint64_t best_sum = UINT64_MAX;
      for (int type = 0; type <= 4; ++type) {
        uint64_t sum = 0;
        for (size_t begin = 0; begin < row_bytes_ && sum < best_sum; begin += kPiece) {
          size_t n = std::min(kPiece, row_bytes_ - begin);
          predict_piece(type, row + begin, above(begin), n, bpp, begin > 0,
                        [&](size_t i, int predicted) {
                          uint8_t value = static_cast<uint8_t>(row[begin + i] - predicted);
                          sum += value < 128 ? value : 256 - value;
                        });
        }
        if (sum < best_sum) {
          best_sum = sum;
          best = type;
        }
      }
      pending_.push_back(static_cast<uint8_t>(best));
      for (size_t begin = 0; begin < row_bytes_; begin += kPiece) {
        size_t n = std::min(kPiece, row_bytes_ - begin);
        uint8_t* into = grow(n);
        predict_piece(best, row + begin, above(begin), n, bpp, begin > 0,
                      [&](size_t i, int predicted) {
                        into[i] = static_cast<uint8_t>(row[begin + i] - predicted);
                      });
        // Narrow rows go to zlib many at a time.
        if (pending_.size() >= kPiece) compress();
      }
    }
    compress();
    finish();
    chunk(out_, "IEND", nullptr, 0);
    return std::move(out_);
  }

 private:
  static constexpr size_t kIdatChunk = size_t{1} << 20;

  uint8_t* grow(size_t n) {
    size_t used = pending_.size();
    pending_.resize(used + n);
    return pending_.data() + used;
  }

  void compress() {
    if (whole_) return;
    stream_.next_in = pending_.data();
    stream_.avail_in = static_cast<uInt>(pending_.size());
    while (stream_.avail_in > 0) run(Z_NO_FLUSH);
    pending_.clear();
  }

  void finish() {
    if (whole_) return compress_whole();
    while (run(Z_FINISH) != Z_STREAM_END) {
    }
    flush_idat();
  }

  void compress_whole() {
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(effort_ == PngEffort::Fast ? 1 : 9),
        libdeflate_free_compressor);
    if (!compressor) fail("sin memoria para comprimir");
    std::vector<char> idat(libdeflate_zlib_compress_bound(compressor.get(), pending_.size()));
    size_t size = libdeflate_zlib_compress(compressor.get(), pending_.data(), pending_.size(),
                                           idat.data(), idat.size());
    if (size == 0) fail("la compresión no cupo");
    std::vector<uint8_t>().swap(pending_);
    chunk(out_, "IDAT", idat.data(), size);
  }

  int run(int flush) {
    if (idat_used_ == idat_.size()) flush_idat();
    stream_.next_out = idat_.data() + idat_used_;
    stream_.avail_out = static_cast<uInt>(idat_.size() - idat_used_);
    int status = deflate(&stream_, flush);
    idat_used_ = idat_.size() - stream_.avail_out;
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
      fail("la compresión falló");
    return status;
  }

  void flush_idat() {
    if (idat_used_ == 0) return;
    chunk(out_, "IDAT", reinterpret_cast<const char*>(idat_.data()), idat_used_);
    idat_used_ = 0;
  }

  const RasterView& raster_;
  const PngEffort effort_;
  bool whole_ = false;
  size_t row_bytes_ = 0;
  z_stream stream_{};
  std::vector<uint8_t> pending_;  // filtered rows not yet compressed
  std::vector<uint8_t> idat_ = std::vector<uint8_t>(kIdatChunk);
  size_t idat_used_ = 0;
  Bytes out_;
};

}  // namespace

Bytes encode_png(const RasterView& raster, PngEffort effort) {
  check(raster);
  return PngWriter(raster, effort).write();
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

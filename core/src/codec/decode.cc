/*
 * Turns compressed JPEG, PNG and WebP bytes into rasters, or reads only their headers. JPEG and
 * PNG share one pattern: a job struct carries input, output and error text into a run function
 * that holds the setjmp point and returns false on failure, and its wrapper then throws
 * DecodeError. A null output raster selects the header-only mode. WebP reports status codes
 * instead of jumping, so its functions throw directly. Pixel caps are tested before the pixel
 * buffer is sized.
 */
#include "codec/decode.h"

#include <fmt/format.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace pdfcore::codec {

namespace {

void check_cap(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0) throw DecodeError("la imagen no tiene píxeles");
  // Widening comes before the multiplication: 70000 x 70000 is 4,900,000,000, which would wrap to
  // 605,032,704 in 32 bits.
  if (uint64_t{width} * height > kMaxPixels)
    throw DecodeError(
        fmt::format("{}x{} px supera el tope de {} píxeles", width, height, kMaxPixels));
}

// ---- JPEG: libjpeg reports errors by longjmp, so the code between the jump
// point and libjpeg's calls holds nothing that needs destroying.

struct JpegErrors {
  // Must stay the first member: libjpeg hands back a pointer to the manager, and jpeg_fail casts
  // it to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char text[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which exits the process. It must not return, so it formats
// the message and jumps back into run_jpeg.
void jpeg_fail(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->text);
  std::longjmp(errors->jump, 1);
}

// Warnings are ignored, except running out of data, which libjpeg would paper over with grey.
void jpeg_note(j_common_ptr cinfo, int level) {
  // Negative levels are warnings, the others trace messages. At the end of the data the message
  // code is already set, so jpeg_fail can format it like a fatal error.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) jpeg_fail(cinfo);
}

struct JpegJob {
  std::string_view bytes;
  bool decode = false;
  JpegHeader header;
  bool adobe = false;
  Raster* out = nullptr;
  char error[JMSG_LENGTH_MAX] = {};
};

// Reads the header and, when job.decode is set, the pixels into job.out. On failure it leaves the
// text in job.error and returns false; it never throws DecodeError itself.
bool run_jpeg(JpegJob& job) {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpeg_fail;
  errors.manager.emit_message = jpeg_note;
  std::memset(errors.text, 0, sizeof errors.text);
  if (setjmp(errors.jump)) {
    // The text sits in this frame, so it is copied to the job before returning. Both arrays have
    // JMSG_LENGTH_MAX bytes.
    std::memcpy(job.error, errors.text, sizeof job.error);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kDecoderMemory;
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(job.bytes.data()),
               static_cast<unsigned long>(job.bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  job.header = {cinfo.image_width, cinfo.image_height, cinfo.num_components,
                cinfo.jpeg_color_space == JCS_GRAYSCALE};
  job.adobe = cinfo.saw_Adobe_marker;
  if (job.decode) {
    // Raised through libjpeg's own error path rather than thrown, so that the cleanup at the jump
    // point also covers it.
    if (uint64_t{cinfo.image_width} * cinfo.image_height > kMaxPixels || cinfo.image_width == 0)
      ERREXIT(&cinfo, JERR_IMAGE_TOO_BIG);
    // Set after jpeg_read_header, which fills in defaults, and before decompression starts.
    // Four-component files stay CMYK because libjpeg does not convert them to RGB.
    cinfo.out_color_space = cinfo.num_components == 1   ? JCS_GRAYSCALE
                            : cinfo.num_components == 4 ? JCS_CMYK
                                                        : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Raster& out = *job.out;
    out.width = cinfo.output_width;
    out.height = cinfo.output_height;
    out.channels = cinfo.output_components;
    out.pixels.resize(out.row_bytes() * out.height);
    // jpeg_read_scanlines advances output_scanline, which both picks the destination row and ends
    // the loop.
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row = out.pixels.data() + size_t{cinfo.output_scanline} * out.row_bytes();
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
  }
  jpeg_destroy_decompress(&cinfo);
  return true;
}

JpegJob jpeg_job(std::string_view bytes, Raster* out) {
  JpegJob job;
  job.bytes = bytes;
  job.decode = out != nullptr;
  job.out = out;
  // Thrown only once run_jpeg has returned, so the exception crosses neither libjpeg's frames nor
  // the jump point.
  if (!run_jpeg(job)) throw DecodeError(job.error);
  return job;
}

// Adobe's CMYK files store the inks inverted.
Raster cmyk_to_rgb(const Raster& cmyk, bool inverted) {
  Raster out{cmyk.width, cmyk.height, 3, {}};
  const size_t pixels = size_t{cmyk.width} * cmyk.height;
  out.pixels.resize(pixels * 3);
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = cmyk.pixels.data() + 4 * i;
    // In both cases k and ink end up as the light let through, 255 meaning no ink. Uninverted
    // samples of 55 for a colour and 127 for black give 200 and 128, and (200 * 128 + 127) / 255
    // is 100; adding 127 rounds to nearest.
    unsigned k = inverted ? p[3] : 255u - p[3];
    for (int c = 0; c < 3; ++c) {
      unsigned ink = inverted ? p[c] : 255u - p[c];
      out.pixels[3 * i + c] = static_cast<uint8_t>((ink * k + 127) / 255);
    }
  }
  return out;
}

// ---- PNG: libpng also reports errors by longjmp.

struct PngJob {
  std::string_view bytes;
  size_t at = 0;
  bool decode = false;
  Dimensions dimensions;
  Raster* out = nullptr;
  // Points to a vector owned by png_job, outside the function that longjmp returns to, so a jump
  // skips no destructor.
  std::vector<png_bytep>* rows = nullptr;
  char error[256] = {};
};

// libpng requires that an error handler not return. Text longer than the job's buffer is cut to
// 255 characters.
void png_fail(png_structp png, png_const_charp text) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->error, sizeof job->error, "%s", text);
  png_longjmp(png, 1);
}

void png_quiet(png_structp, png_const_charp) {}

void png_read_bytes(png_structp png, png_bytep out, png_size_t count) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  // `at` never passes the size, so the subtraction cannot wrap. With 100 bytes and `at` 96, a
  // request for 8 exceeds the 4 left, and png_error jumps away before the copy.
  if (count > job->bytes.size() - job->at) png_error(png, "unexpected end of file");
  std::memcpy(out, job->bytes.data() + job->at, count);
  job->at += count;
}

bool run_png(PngJob& job) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, png_fail, png_quiet);
  if (!png) {
    std::snprintf(job.error, sizeof job.error, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // A null info short-circuits past setjmp into the same cleanup, and gets its own message since
  // png_fail never ran.
  if (!info || setjmp(png_jmpbuf(png))) {
    if (!info) std::snprintf(job.error, sizeof job.error, "out of memory");
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // The engine applies its own pixel cap; libpng's allocations stay under the decoder limit.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_chunk_malloc_max(png, kDecoderMemory);
  png_set_read_fn(png, &job, png_read_bytes);
  png_read_info(png, info);
  job.dimensions = {png_get_image_width(png, info), png_get_image_height(png, info)};
  if (job.decode) {
    if (uint64_t{job.dimensions.width} * job.dimensions.height > kMaxPixels)
      png_error(png, "image over the pixel cap");
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_interlace_handling(png);
    // Applies the transformations requested above to info; the channel count and bit depth read
    // below would otherwise still describe the file's own layout.
    png_read_update_info(png, info);
    Raster& out = *job.out;
    out.width = job.dimensions.width;
    out.height = job.dimensions.height;
    out.channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || out.channels < 1 || out.channels > 4)
      png_error(png, "unsupported sample layout");
    out.pixels.resize(out.row_bytes() * out.height);
    // png_read_image needs every row's address at once, because an interlaced file revisits rows
    // over several passes.
    job.rows->resize(out.height);
    for (uint32_t y = 0; y < out.height; ++y)
      (*job.rows)[y] = out.pixels.data() + size_t{y} * out.row_bytes();
    png_read_image(png, job.rows->data());
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

PngJob png_job(std::string_view bytes, Raster* out) {
  std::vector<png_bytep> rows;
  PngJob job;
  job.bytes = bytes;
  job.decode = out != nullptr;
  job.out = out;
  job.rows = &rows;
  if (!run_png(job)) throw DecodeError(job.error);
  return job;
}

// ---- WebP

const char* webp_status_text(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_STATUS_INVALID_PARAM:
      return "invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR:
      return "bitstream error";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return "unsupported feature";
    case VP8_STATUS_SUSPENDED:
      return "suspended";
    case VP8_STATUS_USER_ABORT:
      return "user abort";
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return "not enough data";
    default:
      return "unknown error";
  }
}

WebPBitstreamFeatures webp_features(std::string_view bytes) {
  WebPBitstreamFeatures features;
  VP8StatusCode status =
      WebPGetFeatures(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &features);
  if (status != VP8_STATUS_OK) throw DecodeError(webp_status_text(status));
  return features;
}

}  // namespace

JpegHeader read_jpeg_header(std::string_view bytes) { return jpeg_job(bytes, nullptr).header; }

Raster decode_jpeg(std::string_view bytes, bool cmyk_to_rgb_wanted) {
  Raster out;
  JpegJob job = jpeg_job(bytes, &out);
  if (out.channels == 4) {
    if (!cmyk_to_rgb_wanted) throw DecodeError("JPEG CMYK");
    return cmyk_to_rgb(out, job.adobe);
  }
  return out;
}

Dimensions read_png_dimensions(std::string_view bytes) {
  return png_job(bytes, nullptr).dimensions;
}

Raster decode_png(std::string_view bytes) {
  Raster out;
  png_job(bytes, &out);
  return out;
}

Dimensions read_webp_dimensions(std::string_view bytes) {
  WebPBitstreamFeatures features = webp_features(bytes);
  return {static_cast<uint32_t>(features.width), static_cast<uint32_t>(features.height)};
}

Raster decode_webp(std::string_view bytes) {
  WebPBitstreamFeatures features = webp_features(bytes);
  // The library's sizes are signed, so they are tested before the casts to unsigned.
  if (features.width <= 0 || features.height <= 0) throw DecodeError("invalid dimensions");
  check_cap(static_cast<uint32_t>(features.width), static_cast<uint32_t>(features.height));
  Raster out{static_cast<uint32_t>(features.width),
             static_cast<uint32_t>(features.height),
             features.has_alpha ? 4 : 3,
             {}};
  out.pixels.resize(out.row_bytes() * out.height);
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) throw DecodeError("incompatible decoder version");
  // Must agree with the raster's channel count, since libwebp writes 4 or 3 bytes per pixel
  // straight into out.pixels.
  config.output.colorspace = features.has_alpha ? MODE_RGBA : MODE_RGB;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = out.pixels.data();
  config.output.u.RGBA.stride = static_cast<int>(out.row_bytes());
  config.output.u.RGBA.size = out.pixels.size();
  VP8StatusCode status =
      WebPDecode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &config);
  // Runs before the status test so that a failed decode is released too. The pixels are marked as
  // external memory, so they stay with the raster.
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) throw DecodeError(webp_status_text(status));
  return out;
}

}  // namespace pdfcore::codec

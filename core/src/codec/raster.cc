/*
 * Converts, reorients and resamples packed 8-bit rasters, each operation reading its input by
 * const reference and returning a separate Raster. One helper sizes the output buffer from width,
 * height and channel count, and the pixel loops then index it without bounds checks, so they rely
 * on the input vector holding height rows of row_bytes(). Flattening onto white builds on the RGBA
 * conversion. Resizing instead copies one channel at a time into aligned planes, runs a zimg graph
 * over them and copies the result back.
 */
#include "codec/raster.h"

#include <zimg.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace pdfcore::codec {

namespace {

// Samples start at zero because resize value-initialises them; the callers then overwrite the
// whole buffer.
Raster blank(uint32_t width, uint32_t height, int channels) {
  Raster out{width, height, channels, {}};
  out.pixels.resize(out.row_bytes() * height);
  return out;
}

// zimg wants its buffers and row strides aligned to its widest vector unit.
constexpr size_t kAlign = 64;

struct AlignedFree {
  void operator()(uint8_t* p) const { std::free(p); }
};
using Aligned = std::unique_ptr<uint8_t[], AlignedFree>;

// Rounds up to a multiple of 64: a width of 100 gives (100 + 63) / 64 = 2 blocks, so 128 bytes,
// while 64 stays 64.
size_t aligned_stride(uint32_t width) { return (size_t{width} + kAlign - 1) / kAlign * kAlign; }

Aligned aligned_buffer(size_t size) {
  // aligned_alloc expects a size that is a multiple of the alignment, hence the rounding here too.
  // The memory has to go back through std::free, which is why Aligned carries its own deleter.
  void* p = std::aligned_alloc(kAlign, (size + kAlign - 1) / kAlign * kAlign);
  if (!p) throw std::bad_alloc();
  return Aligned(static_cast<uint8_t*>(p));
}

[[noreturn]] void zimg_failure() {
  char text[1024];
  zimg_get_last_error(text, sizeof text);
  throw std::runtime_error(std::string("no se pudo reescalar: ") + text);
}

// Source and target use this same description apart from their size, so the graph resamples
// without converting depth or range.
zimg_image_format plane_format(uint32_t width, uint32_t height) {
  zimg_image_format format;
  zimg_image_format_default(&format, ZIMG_API_VERSION);
  format.width = width;
  format.height = height;
  format.pixel_type = ZIMG_PIXEL_BYTE;
  format.depth = 8;
  format.pixel_range = ZIMG_RANGE_FULL;
  format.color_family = ZIMG_COLOR_GREY;
  return format;
}

}  // namespace

Raster to_rgba(const Raster& raster) {
  if (raster.channels == 4) return raster;
  Raster out = blank(raster.width, raster.height, 4);
  const size_t pixels = size_t{raster.width} * raster.height;
  const uint8_t* in = raster.pixels.data();
  uint8_t* o = out.pixels.data();
  for (size_t i = 0; i < pixels; ++i, o += 4) {
    switch (raster.channels) {
      case 1:
        o[0] = o[1] = o[2] = in[i];
        o[3] = 255;
        break;
      case 2:
        o[0] = o[1] = o[2] = in[2 * i];
        o[3] = in[2 * i + 1];
        break;
      // Any channel count other than 1, 2 or 4 is read as three samples per pixel.
      default:
        o[0] = in[3 * i];
        o[1] = in[3 * i + 1];
        o[2] = in[3 * i + 2];
        o[3] = 255;
        break;
    }
  }
  return out;
}

Raster to_rgb_over_white(const Raster& raster) {
  Raster rgba = to_rgba(raster);
  Raster out = blank(raster.width, raster.height, 3);
  const size_t pixels = size_t{raster.width} * raster.height;
  for (size_t i = 0; i < pixels; ++i) {
    // The added 127 makes the division round to nearest. A sample of 100 at alpha 128 gives (12800
    // + 32385 + 127) / 255 = 177; at alpha 255 the sample comes back unchanged, so grey and RGB
    // input pass through intact.
    unsigned a = rgba.pixels[4 * i + 3];
    for (int c = 0; c < 3; ++c)
      out.pixels[3 * i + c] =
          static_cast<uint8_t>((rgba.pixels[4 * i + c] * a + 255 * (255 - a) + 127) / 255);
  }
  return out;
}

Raster apply_orientation(const Raster& raster, int orientation) {
  if (orientation < 2 || orientation > 8) return raster;
  const uint32_t w = raster.width, h = raster.height;
  // Orientations 5 to 8 exchange rows and columns, so the output is as wide as the stored image is
  // high.
  const bool swapped = orientation >= 5;
  Raster out = blank(swapped ? h : w, swapped ? w : h, raster.channels);
  const size_t n = static_cast<size_t>(raster.channels);
  for (uint32_t r = 0; r < h; ++r) {
    for (uint32_t c = 0; c < w; ++c) {
      uint32_t x = c, y = r;  // where the stored pixel shows
      switch (orientation) {
        case 2:
          x = w - 1 - c;
          break;
        case 3:
          x = w - 1 - c;
          y = h - 1 - r;
          break;
        case 4:
          y = h - 1 - r;
          break;
        case 5:
          x = r;
          y = c;
          break;
        // A quarter turn clockwise: with w = 4 and h = 3 the output is 3 x 4, and the stored pixel
        // at row 0, column 0 lands at x = 2, y = 0, the top right corner.
        case 6:
          x = h - 1 - r;
          y = c;
          break;
        case 7:
          x = h - 1 - r;
          y = w - 1 - c;
          break;
        case 8:
          x = r;
          y = w - 1 - c;
          break;
      }
      const uint8_t* from = raster.pixels.data() + (size_t{r} * w + c) * n;
      uint8_t* to = out.pixels.data() + (size_t{y} * out.width + x) * n;
      for (size_t k = 0; k < n; ++k) to[k] = from[k];
    }
  }
  return out;
}

Raster resize_catmull_rom(const Raster& raster, uint32_t width, uint32_t height) {
  zimg_image_format from = plane_format(raster.width, raster.height);
  zimg_image_format to = plane_format(width, height);
  zimg_graph_builder_params params;
  zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
  params.resample_filter = ZIMG_RESIZE_BICUBIC;
  params.filter_param_a = 0;    // b
  params.filter_param_b = 0.5;  // c
  // The graph handles a single grey plane and depends only on the two sizes, so it is built once
  // and run again for each channel.
  std::unique_ptr<zimg_filter_graph, void (*)(zimg_filter_graph*)> graph(
      zimg_filter_graph_build(&from, &to, &params), zimg_filter_graph_free);
  if (!graph) zimg_failure();
  size_t scratch_size = 0;
  if (zimg_filter_graph_get_tmp_size(graph.get(), &scratch_size)) zimg_failure();
  Aligned scratch = aligned_buffer(scratch_size);

  const size_t in_stride = aligned_stride(raster.width), out_stride = aligned_stride(width);
  Aligned in_plane = aligned_buffer(in_stride * raster.height);
  Aligned out_plane = aligned_buffer(out_stride * height);
  Raster out = blank(width, height, raster.channels);
  const size_t n = static_cast<size_t>(raster.channels);
  for (size_t channel = 0; channel < n; ++channel) {
    for (uint32_t y = 0; y < raster.height; ++y) {
      const uint8_t* row = raster.pixels.data() + y * raster.row_bytes();
      uint8_t* plane_row = in_plane.get() + y * in_stride;
      for (uint32_t x = 0; x < raster.width; ++x) plane_row[x] = row[x * n + channel];
    }
    zimg_image_buffer_const in;
    in.version = ZIMG_API_VERSION;
    zimg_image_buffer result;
    result.version = ZIMG_API_VERSION;
    for (int p = 0; p < 4; ++p) {
      // A grey graph works on plane 0; the other entries get the same pointers rather than staying
      // unset. ZIMG_BUFFER_MAX says that the buffer holds the whole plane, not a ring of rows.
      in.plane[p] = {in_plane.get(), static_cast<ptrdiff_t>(in_stride), ZIMG_BUFFER_MAX};
      result.plane[p] = {out_plane.get(), static_cast<ptrdiff_t>(out_stride), ZIMG_BUFFER_MAX};
    }
    if (zimg_filter_graph_process(graph.get(), &in, &result, scratch.get(), nullptr, nullptr,
                                  nullptr, nullptr))
      zimg_failure();
    for (uint32_t y = 0; y < height; ++y) {
      const uint8_t* plane_row = out_plane.get() + y * out_stride;
      uint8_t* row = out.pixels.data() + y * out.row_bytes();
      for (uint32_t x = 0; x < width; ++x) row[x * n + channel] = plane_row[x];
    }
  }
  return out;
}

}  // namespace pdfcore::codec

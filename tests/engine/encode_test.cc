/*
 * Encodes small synthetic rasters with the codec and reads the results back through libpng and
 * TurboJPEG, so the encoder is judged by independent decoders. PNG output has to return the exact
 * input bytes, JPEG output only values close to them. The last test checks the error raised for a
 * raster without pixels.
 */
#include "codec/encode.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <vector>

#include "error.h"

using namespace pdfcore;

namespace {

std::vector<uint8_t> gradient(uint32_t width, uint32_t height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  // The shifted term changes every 32 bytes, so the pattern is no plain ramp: byte 31 is 217 ^ 0 =
  // 217, byte 32 is 224 ^ 1 = 225.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7) ^ (i >> 5));
  return pixels;
}

}  // namespace

TEST(Encode, PngReadsBackPixelForPixel) {
  // Rows wider than the encoder filters at a time are filtered across the seams as one; an image
  // too large to be compressed whole (the last, with four channels) is compressed in pieces.
  const struct { uint32_t width, height; } sizes[] = {{37, 23}, {300'001, 3}, {1'024, 13'000}};
  for (auto [width, height] : sizes) {
    for (int channels : {1, 3, 4}) {
      for (auto effort : {codec::PngEffort::Fast, codec::PngEffort::Small}) {
        // The tall image runs only with four channels, where it holds 1,024 * 13,000 * 4 =
        // 53,248,000 bytes.
        if (height > 10'000 && channels != 4) continue;
        auto pixels = gradient(width, height, channels);
        codec::RasterView view{pixels.data(), width, height, width * channels, channels};
        Bytes png = codec::encode_png(view, effort);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
        // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from it. Matching the
        // input's channels keeps libpng from converting the pixels.
        image.format = channels == 1   ? PNG_FORMAT_GRAY
                       : channels == 3 ? PNG_FORMAT_RGB
                                       : PNG_FORMAT_RGBA;
        std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr))
            << image.message;
        EXPECT_EQ(image.width, width);
        EXPECT_TRUE(back == pixels) << width << " wide, " << channels << " channels";
      }
    }
  }
}

TEST(Encode, JpegIsBaselineAndDropsAlpha) {
  // Alpha is 200 as well, so blending would show: over white the colour would become about 212,
  // outside the tolerance of 3 below.
  std::vector<uint8_t> pixels(64 * 32 * 4, 200);
  codec::RasterView view{pixels.data(), 64, 32, 64 * 4, 4};
  Bytes jpeg = codec::encode_jpeg(view, 75);
  tjhandle handle = tjInitDecompress();
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  ASSERT_EQ(tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(jpeg.data()),
                                jpeg.size(), &width, &height, &subsampling, &colorspace),
            0);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);
  EXPECT_EQ(colorspace, TJCS_YCbCr);
  std::vector<uint8_t> rgb(64 * 32 * 3);
  ASSERT_EQ(tjDecompress2(handle, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(),
                          rgb.data(), 64, 0, 32, TJPF_RGB, 0),
            0);
  tjDestroy(handle);
  for (uint8_t value : rgb) EXPECT_NEAR(value, 200, 3);
  // SOF0 marks a baseline frame.
  EXPECT_NE(jpeg.view().find("\xFF\xC0"), std::string_view::npos);
}

TEST(Encode, EmptyRastersAreAWriteError) {
  codec::RasterView empty{};
  try {
    codec::encode_png(empty, codec::PngEffort::Fast);
    FAIL();
  } catch (const error::PdfCoreError& failure) {
    EXPECT_EQ(failure.status(), 3);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(failure.payload().rfind("no se pudo codificar la imagen de salida: ", 0), 0u);
  }
}

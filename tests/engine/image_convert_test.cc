// Image conversion through its entry points, the kind detection, and the SVG
// rasteriser's isolation from files and the network.
#include "tools/image_convert.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "codec/decode.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::ptr;
using fixture::take;

namespace {

// Passed as the plain int format of the C entry point, so these values have to agree with the
// numbering spelled out in the out-of-range message tested below.
enum Format { kPng = 0, kJpeg = 1, kWebP = 2 };

// The format stays an int rather than the enum so that a test can also send a value outside it,
// such as -1.
fixture::Result convert(const std::string& input, int format, int quality = 90, float scale = 1) {
  return take(pdfcore_image_convert(ptr(input), input.size(), format, quality, scale));
}

// Reads the PNG back into samples, so that tests compare pixels and sizes and do not depend on how
// the encoder compresses.
codec::Raster converted_png(const std::string& input, float scale = 1) {
  auto result = convert(input, kPng, 90, scale);
  EXPECT_EQ(result.status, 0) << result.message;
  return codec::decode_png(result.bytes);
}

std::string svg(const std::string& size, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
         size + ">" + body + "</svg>";
}

// Rows are packed with no padding, so in a 16-pixel-wide RGB image the pixel (8, 8) starts at (8 *
// 16 + 8) * 3 = 408. Widening y first keeps the product out of 32-bit arithmetic. The pointer
// borrows from the raster and is valid only while that raster lives unchanged.
const uint8_t* pixel(const codec::Raster& image, uint32_t x, uint32_t y) {
  return image.pixels.data() + (size_t{y} * image.width + x) * static_cast<size_t>(image.channels);
}

}  // namespace

TEST(ImageSourceFormat, KindsFromTheFirstBytes) {
  std::string bom_svg = "\xEF\xBB\xBF\n<svg></svg>";
  // The declaration takes 21 bytes, so the tag starts at offset 21 + 1010 = 1031. Detection looks
  // at a limited prefix and answers -1 here, although the same text with less space would count as
  // SVG.
  std::string late_svg = "<?xml version=\"1.0\"?>" + std::string(1010, ' ') + "<svg></svg>";
  // The RIFF cases give their length, 16, because the size field holds NULs that would cut a plain
  // literal short. They differ in one letter of WEBP, which shows that the RIFF tag alone is not
  // enough.
  struct Case {
    std::string bytes;
    int kind;
  } cases[] = {
      {fixture::png(fixture::photo(2, 2, 3)), 0},
      {"\xFF\xD8\xFF", 1},
      {std::string("RIFF\x10\x00\x00\x00WEBPVP8L", 16), 2},
      {std::string("RIFF\x10\x00\x00\x00WEBXVP8L", 16), -1},
      {"<svg></svg>", 3},
      {bom_svg, 3},
      {"<?xml version=\"1.0\"?>\n<!-- drawn -->\n<SVG xmlns=\"x\"/>", 3},
      {late_svg, -1},
      {"<html><body>no</body></html>", -1},
      {"      ", -1},
      {"GIF89a\x01\x00\x01\x00", -1},
  };
  for (auto& c : cases)
    EXPECT_EQ(pdfcore_image_source_format(ptr(c.bytes), c.bytes.size()), c.kind) << c.bytes;
  EXPECT_EQ(pdfcore_image_source_format(nullptr, 0), -1);
  // The pointer leads to a real PNG, but a length of zero decides the answer.
  EXPECT_EQ(pdfcore_image_source_format(ptr(cases[0].bytes), 0), -1);
}

TEST(ImageFormat, NamesAreReadInAnyCase) {
  using tools::image_convert::image_format_from_id;
  using tools::image_convert::ImageFormat;
  EXPECT_EQ(image_format_from_id("png"), ImageFormat::Png);
  EXPECT_EQ(image_format_from_id("JPG"), ImageFormat::Jpeg);
  EXPECT_EQ(image_format_from_id("Jpeg"), ImageFormat::Jpeg);
  EXPECT_EQ(image_format_from_id("webP"), ImageFormat::WebP);
  // The whole name has to match: the prefix "jpe" and the trailing space in "png " are both
  // refused, and "svg" is no output format.
  for (const char* other : {"", "svg", "gif", "jpe", "png "})
    EXPECT_EQ(image_format_from_id(other), std::nullopt) << other;
}

TEST(ImageConvert, EveryOutputIsRgbaOrRgbWhateverTheInput) {
  std::string grey_jpeg = fixture::jpeg(fixture::photo(24, 16, 1), 95);
  codec::Raster png = converted_png(grey_jpeg);
  EXPECT_EQ(png.channels, 4);
  EXPECT_EQ(png.width, 24u);
  // Starting at 3 with a step of 4 visits the alpha bytes only. ASSERT stops at the first bad one
  // instead of reporting hundreds.
  for (size_t i = 3; i < png.pixels.size(); i += 4) ASSERT_EQ(png.pixels[i], 255);

  auto webp = convert(grey_jpeg, kWebP);
  ASSERT_EQ(webp.status, 0) << webp.message;
  codec::Raster back = codec::decode_webp(webp.bytes);
  EXPECT_EQ(back.channels, 3);                         // opaque
  EXPECT_EQ(codec::to_rgba(back).pixels, png.pixels);  // lossless

  codec::Raster rgba = fixture::photo(12, 8, 4);
  auto webp_rgba = convert(fixture::png(rgba), kWebP);
  ASSERT_EQ(webp_rgba.status, 0);
  // Equal vectors also prove that alpha survived: 12 * 8 pixels need 384 bytes with four channels,
  // and three would give only 288.
  EXPECT_EQ(codec::decode_webp(webp_rgba.bytes).pixels, rgba.pixels);

  auto jpeg = convert(fixture::png(rgba), kJpeg);
  ASSERT_EQ(jpeg.status, 0);
  EXPECT_EQ(codec::decode_jpeg(jpeg.bytes, false).channels, 3);
}

TEST(ImageConvert, TransparencyIsCompositedOverWhiteForJpeg) {
  // Pixel one has alpha 128, so white contributes 255 - 128 = 127 to each channel: red becomes 128
  // + 127 = 255, green and blue 0 + 127. Pixel two has alpha 0 and must become pure white whatever
  // colour it carries.
  codec::Raster image{2, 1, 4, {255, 0, 0, 128, 10, 20, 30, 0}};
  codec::Raster flat = codec::to_rgb_over_white(image);
  EXPECT_EQ(flat.pixels, (std::vector<uint8_t>{255, 127, 127, 255, 255, 255}));

  // The same blend through the whole conversion. JPEG is lossy, so the picture is one flat colour,
  // is encoded at quality 100 and is checked with a tolerance of 3.
  codec::Raster block{16, 16, 4, {}};
  for (int i = 0; i < 256; ++i) block.pixels.insert(block.pixels.end(), {255, 0, 0, 128});
  auto result = convert(fixture::png(block), kJpeg, 100);
  ASSERT_EQ(result.status, 0);
  codec::Raster back = codec::decode_jpeg(result.bytes, false);
  const uint8_t* p = pixel(back, 8, 8);
  EXPECT_NEAR(p[0], 255, 3);
  EXPECT_NEAR(p[1], 127, 3);
  EXPECT_NEAR(p[2], 127, 3);
}

TEST(ImageConvert, QualityIsClampedAtTheEntryPoint) {
  std::string png = fixture::png(fixture::photo(64, 64, 3));
  EXPECT_EQ(convert(png, kJpeg, 0).bytes, convert(png, kJpeg, 1).bytes);
  EXPECT_EQ(convert(png, kJpeg, 1000).bytes, convert(png, kJpeg, 100).bytes);
  // Guards the two checks above: if quality were ignored altogether, they would pass as well.
  EXPECT_NE(convert(png, kJpeg, 1).bytes, convert(png, kJpeg, 100).bytes);
}

TEST(ImageConvert, ExifOrientationTurnsThePixels) {
  // A wide picture, left half black and right half white, shot turned 90 degrees clockwise.
  codec::Raster wide{40, 20, 3, {}};
  for (uint32_t y = 0; y < 20; ++y)
    for (uint32_t x = 0; x < 40; ++x) wide.pixels.insert(wide.pixels.end(), 3, x < 20 ? 0 : 255);
  // Orientation 6 asks the viewer to turn the stored picture 90 degrees clockwise, so 40x20
  // becomes 20x40 and the stored columns 0 to 19 become the rows 0 to 19.
  std::string jpeg = fixture::with_segment(fixture::jpeg(wide, 95), 0xE1, fixture::exif(6, false));
  codec::Raster upright = converted_png(jpeg);
  ASSERT_EQ(upright.width, 20u);
  ASSERT_EQ(upright.height, 40u);
  EXPECT_LT(pixel(upright, 10, 5)[0], 40);  // the stored left half is now on top
  // Rows 5 and 35 lie well away from the black and white border at row 20, where JPEG ringing
  // could blur the result. The limits 40 and 215 leave room for the remaining loss.
  EXPECT_GT(pixel(upright, 10, 35)[0], 215);

  // Orientation 3 is a half turn, which reverses the two pixels. Calling the function directly
  // avoids JPEG loss, so exact values can be compared.
  codec::Raster three = codec::apply_orientation({2, 1, 1, {1, 2}}, 3);
  EXPECT_EQ(three.pixels, (std::vector<uint8_t>{2, 1}));
  // Orientation 8 is a quarter turn anticlockwise: the right-hand pixel, 2, ends on top and the
  // 2x1 image becomes 1x2.
  codec::Raster eight = codec::apply_orientation({2, 1, 1, {1, 2}}, 8);
  EXPECT_EQ(eight.height, 2u);
  EXPECT_EQ(eight.pixels, (std::vector<uint8_t>{2, 1}));
}

TEST(ImageConvert, RefusalsAndTheirMessages) {
  std::string png = fixture::png(fixture::photo(32, 32, 3));
  std::string jpeg = fixture::jpeg(fixture::photo(32, 32, 3));
  auto webp_result = convert(png, kWebP);
  std::string webp = webp_result.bytes;
  // The oversized PNG has a header but no pixel data. Its 10000 * 8001 = 80010000 pixels must give
  // status 6 and not the unreadable status 2, which shows that the size is checked before
  // decoding.
  struct Case {
    std::string input;
    int status;
    std::string message;
  } cases[] = {
      {"GIF89a\x01\x00\x01\x00", 1,
       "argumento inválido: formato de imagen no reconocido (se aceptan PNG, JPEG, WebP y SVG de "
       "entrada)"},
      {png.substr(0, png.size() / 2), 2, "error de parseo PDF: PNG ilegible: "},
      {jpeg.substr(0, jpeg.size() / 2), 2, "error de parseo PDF: JPEG ilegible: "},
      {jpeg.substr(0, 30), 2, "error de parseo PDF: JPEG ilegible: "},
      {webp.substr(0, webp.size() / 2), 2, "error de parseo PDF: WebP ilegible: "},
      {fixture::png(10000, 8001, 0, 8, ""), 6,
       "límite superado: la imagen PNG mide 10000x8001 px, por encima del tope de 80000000 "
       "píxeles"},
      {"<svg", 2, "error de parseo PDF: SVG ilegible: "},
      {svg("width=\"10000\" height=\"10000\""), 6,
       "límite superado: el SVG pide 10000x10000 px al rasterizar, por encima del tope de 80000000 "
       "píxeles: baja svg_scale o recorta el SVG"},
  };
  for (auto& c : cases) {
    auto result = convert(c.input, kPng);
    EXPECT_EQ(result.status, c.status) << c.message;
    // Only the prefix is compared, because the texts ending in "ilegible: " are followed by detail
    // that the test leaves open.
    EXPECT_EQ(result.message.substr(0, c.message.size()), c.message);
  }
  EXPECT_EQ(
      convert(png, -1).message,
      "argumento inválido: format fuera de rango (0=PNG, 1=JPEG, 2=WebP, recibido -1). SVG NO es "
      "un formato de salida: de un raster no se puede reconstruir el vector");
  EXPECT_EQ(take(pdfcore_image_convert(ptr(png), 0, 0, 90, 1)).message,
            "argumento inválido: la imagen de entrada está vacía");
  // Pointer and length are both bad here, and the NULL pointer is the one reported.
  EXPECT_EQ(take(pdfcore_image_convert(nullptr, 0, 0, 90, 1)).message,
            "argumento inválido: input es NULL");
}

TEST(ImageConvert, PixelCapIsExactAndReadFromTheHeader) {
  // Exactly at the cap the header passes and decoding starts (and fails: there is no data).
  auto at_cap = convert(fixture::png(10000, 8000, 0, 8, ""), kPng);
  // 10000 * 8000 is exactly 80000000, so the cap refuses only what is above it. The 34 is the byte
  // length of the expected text, and the two have to change together.
  EXPECT_EQ(at_cap.message.substr(0, 34), "error de parseo PDF: PNG ilegible:");
}

TEST(SvgConvert, CanvasFollowsSizeAndScale) {
  std::string square =
      svg("width=\"100\" height=\"100\"", "<rect width=\"100\" height=\"100\" fill=\"blue\"/>");
  struct Case {
    float scale;
    uint32_t side;
  } cases[] = {{2, 200},
               {0, 100},
               {-1, 100},
               {std::numeric_limits<float>::infinity(), 100},
               {std::numeric_limits<float>::quiet_NaN(), 100},
               {0.5f, 50}};
  // Zero, negative, infinite and NaN scales all behave as 1, while 0.5 is honoured and halves the
  // side.
  for (auto& c : cases) {
    codec::Raster image = converted_png(square, c.scale);
    EXPECT_EQ(image.width, c.side) << c.scale;
    EXPECT_EQ(image.height, c.side) << c.scale;
    // Checks that the drawing grows with the canvas: at scale 2 the centre is (100, 100), just
    // outside a rectangle left at its unscaled 100x100, and would not be blue.
    EXPECT_EQ(pixel(image, image.width / 2, image.height / 2)[2], 255);
  }
  // A side under one pixel still gives a 1x1 image rather than an empty canvas.
  codec::Raster tiny = converted_png(svg("width=\"0.4\" height=\"0.4\""));
  EXPECT_EQ(tiny.width, 1u);
  EXPECT_EQ(tiny.height, 1u);
  // A scale that overflows is over the cap, not an endless canvas.
  for (float huge : {1e30f, std::numeric_limits<float>::max()})
    EXPECT_EQ(convert(square, kPng, 90, huge).status, 6) << huge;
}

TEST(SvgConvert, TextIsDrawnWithTheEmbeddedFace) {
  std::string text =
      svg("width=\"120\" height=\"40\"",
          "<text x=\"5\" y=\"30\" font-size=\"28\" font-family=\"No Such Font\">Abc</text>");
  codec::Raster image = converted_png(text);
  size_t inked = 0;
  // The background stays transparent, so alpha above 128 marks a pixel covered by a glyph. Without
  // a usable font the count would be zero.
  for (size_t i = 3; i < image.pixels.size(); i += 4) inked += image.pixels[i] > 128;
  EXPECT_GT(inked, 100u);
  // Families of the system, serif or not, and none at all: all drawn with the one face.
  for (const char* family : {"DejaVu Serif", "serif", "monospace", "Liberation Sans"}) {
    std::string named = text;
    // 12 is the length of "No Such Font"; only the family changes, so any pixel difference would
    // come from choosing another face.
    named.replace(named.find("No Such Font"), 12, family);
    EXPECT_EQ(converted_png(named).pixels, image.pixels) << family;
  }
  std::string unnamed = text;
  // 27 characters cover the leading space, the attribute name, the equals sign and the quoted
  // family, leaving a text element with no family at all.
  unnamed.erase(unnamed.find(" font-family"), 27);
  EXPECT_EQ(converted_png(unnamed).pixels, image.pixels);
}

TEST(SvgConvert, EmbeddedImagesOverTheCapAreNotDrawn) {
  // A black grey PNG just over the cap, and a small one; both as data URLs.
  std::string huge = fixture::png(10000, 8001, 0, 8, std::string(size_t{10000} * 8001, '\0'));
  std::string small = fixture::png(10, 10, 0, 8, std::string(100, '\0'));
  // Base64: three bytes fill 24 bits, which are read out as four 6-bit digits. A lone last byte
  // 0x4D gives g = 0x4D0000, digits 19 and 16, and so "TQ==".
  auto data_url = [](const std::string& png) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out = "data:image/png;base64,";
    for (size_t i = 0; i < png.size(); i += 3) {
      // Without the cast to uint8_t, a byte from 0x80 up would be sign-extended where char is
      // signed and would spoil the upper bits of g.
      uint32_t g = static_cast<uint8_t>(png[i]) << 16;
      if (i + 1 < png.size()) g |= static_cast<uint8_t>(png[i + 1]) << 8;
      if (i + 2 < png.size()) g |= static_cast<uint8_t>(png[i + 2]);
      out += kDigits[g >> 18 & 63];
      out += kDigits[g >> 12 & 63];
      out += i + 1 < png.size() ? kDigits[g >> 6 & 63] : '=';
      out += i + 2 < png.size() ? kDigits[g & 63] : '=';
    }
    return out;
  };
  // The small image is the control: it proves that the data URL and the markup work, so the
  // transparent centre in the other run comes from the cap. In both runs the conversion itself
  // succeeds.
  for (bool over : {true, false}) {
    std::string image = "<image width=\"50\" height=\"50\" preserveAspectRatio=\"none\" href=\"" +
                        data_url(over ? huge : small) + "\"/>";
    codec::Raster out = converted_png(svg("width=\"50\" height=\"50\"", image));
    EXPECT_EQ(pixel(out, 25, 25)[3], over ? 0 : 255) << over;
  }
}

TEST(SvgConvert, ReadsNoFileAndNoNetwork) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("svg-isolation-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::string secret_png = fixture::png(fixture::photo(4, 4, 3));
  for (const char* name : {"secret.png", "secret.svg", "secret.txt"}) {
    std::FILE* file = std::fopen((folder / name).c_str(), "wb");
    std::fwrite(secret_png.data(), 1, secret_png.size(), file);
    std::fclose(file);
  }
  // Non-blocking, so that the final read returns -1 at once when no event is queued instead of
  // hanging the test.
  int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  // The watch has to start after the files are written, since the fopen calls above would
  // otherwise queue open events of their own.
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_ACCESS), 0);

  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at zero, so the system picks a free one; getsockname then reads it back for
  // the URLs.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 8), 0);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::string http = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  std::string file = "file://" + (folder / "secret.png").string();

  std::string body =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "xmlns:xi=\"http://www.w3.org/2001/XInclude\" width=\"40\" height=\"40\">"
      "<image width=\"40\" height=\"40\" href=\"" +
      file +
      "\"/>"
      "<image width=\"40\" height=\"40\" xlink:href=\"" +
      (folder / "secret.png").string() +
      "\"/>"
      "<image width=\"40\" height=\"40\" href=\"" +
      http +
      "/a.png\"/>"
      "<use href=\"" +
      (folder / "secret.svg").string() +
      "#x\"/>"
      "<use href=\"" +
      http +
      "/b.svg#x\"/>"
      "<text x=\"1\" y=\"20\"><xi:include href=\"" +
      file +
      "\" parse=\"text\"/></text>"
      "<style>@import url(\"" +
      http +
      "/c.css\");</style>"
      "</svg>";
  // Tries file and network references through images, use, XInclude and a style import. They are
  // ignored rather than treated as errors, hence status 0.
  auto result = convert(body, kPng);
  EXPECT_EQ(result.status, 0) << result.message;
  // An external entity is refused as unreadable, without being read.
  std::string entity = "<!DOCTYPE svg [<!ENTITY leak SYSTEM \"" + (folder / "secret.txt").string() +
                       "\">]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">"
                       "<text>&leak;</text></svg>";
  EXPECT_EQ(convert(entity, kPng).status, 2);

  char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 0) << "a file beside the SVG was opened";
  // The system completes a connection into the backlog without an accept call, so one attempt
  // after both conversions is enough to notice any contact.
  EXPECT_LT(accept(listener, nullptr, nullptr), 0) << "the SVG reached the network";
  close(watch);
  close(listener);
  // Comes after the event check, because deleting the folder opens it and would itself trigger the
  // watch.
  fs::remove_all(folder);
}

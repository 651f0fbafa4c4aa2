// The visible signature drawn into its rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "support/image_fixtures.h"
#include "support/pdf_builder.h"
#include "support/render.h"

using fixture::ptr;
using fixture::take;

namespace {

// An 8 x 4 RGB image in pure red, encoded as PNG. The 96 bytes start at zero, and the loop steps
// by the three channels, so only bytes 0, 3, 6 and so on, the red ones, become 255.
std::string red_png() {
  pdfcore::codec::Raster red;
  red.width = 8;
  red.height = 4;
  red.channels = 3;
  red.pixels.assign(8 * 4 * 3, 0);
  for (size_t i = 0; i < red.pixels.size(); i += 3) red.pixels[i] = 255;
  return fixture::png(red);
}

// Every placement in these tests goes through here, so status, message and bytes are read the same
// way for a success and for a refusal.
fixture::Result sign(const std::string& pdf, const std::string& image, uint32_t page, float x,
                     float y, float width, float height) {
  return take(
      pdfcore_sign(ptr(pdf), pdf.size(), ptr(image), image.size(), page, x, y, width, height));
}

}  // namespace

TEST(SignImage, DrawsTheImageIntoItsRectangle) {
  std::string pdf = fixture::pages_pdf(2);
  auto result = sign(pdf, red_png(), 2, 20, 40, 60, 30);
  ASSERT_EQ(result.status, 0) << result.message;
  auto page = fixture::render(result.bytes, 2);
  // The rectangle covers x 20 to 80 and y 40 to 70, counted from the bottom left. Two samples sit
  // just inside opposite corners, and the two white ones lie just left of it and just above it.
  EXPECT_EQ(page.at(50, 55), fixture::kRed);
  EXPECT_EQ(page.at(21, 41), fixture::kRed);
  EXPECT_EQ(page.at(78, 68), fixture::kRed);
  EXPECT_EQ(page.at(15, 55), fixture::kWhite);
  EXPECT_EQ(page.at(50, 75), fixture::kWhite);
  // Pages count from 1: asking for page 2 must leave the first page blank.
  EXPECT_EQ(fixture::render(result.bytes, 1).at(50, 55), fixture::kWhite);
  // A second signature on the same page gets a name of its own.
  auto again = sign(result.bytes, red_png(), 2, 100, 200, 20, 20);
  ASSERT_EQ(again.status, 0) << again.message;
  auto twice = fixture::render(again.bytes, 2);
  EXPECT_EQ(twice.at(50, 55), fixture::kRed);
  EXPECT_EQ(twice.at(110, 210), fixture::kRed);
}

TEST(SignImage, RefusesBadPlacementsAndImages) {
  std::string pdf = fixture::pages_pdf(1);
  std::string image = red_png();
  // Only page, x and width vary; y stays 0 and height 10, so each row breaks one thing. The NAN
  // row matters because NAN compares false with everything: a check written as "width <= 0" would
  // let it pass.
  struct Case {
    uint32_t page;
    float x, width;
    int32_t status;
    const char* message;
  } cases[] = {
      {1, 0, 0, 1, "argumento inválido: width y height de la firma deben ser > 0"},
      {1, 0, NAN, 1, "argumento inválido: width y height de la firma deben ser > 0"},
      {1, INFINITY, 10, 1,
       "argumento inválido: la posición de la firma tiene coordenadas no finitas"},
      {2, 0, 10, 1, "argumento inválido: la página 2 no existe en el PDF (tiene 1)"},
      {0, 0, 10, 1, "argumento inválido: la página 0 no existe en el PDF (tiene 1)"},
  };
  for (auto& c : cases) {
    auto refused = sign(pdf, image, c.page, c.x, 0, c.width, 10);
    EXPECT_EQ(refused.status, c.status);
    EXPECT_EQ(refused.message, c.message);
  }
  EXPECT_EQ(sign(pdf, "", 1, 0, 0, 10, 10).message,
            "argumento inválido: signature es NULL o está vacía");
  // Document and image are both missing here, and the message names the document, which fixes the
  // order of the two checks.
  EXPECT_EQ(take(pdfcore_sign(nullptr, 0, nullptr, 0, 1, 0, 0, 1, 1)).message,
            "argumento inválido: input es NULL");
  EXPECT_NE(sign(pdf, "not an image", 1, 0, 0, 10, 10).status, 0);
  // With a user password the file cannot be opened as it stands; status 4 is also what a signing
  // session gives for an encrypted file.
  std::string locked = fixture::encrypt(pdf, "u", "o");
  EXPECT_EQ(sign(locked, image, 1, 0, 0, 10, 10).status, 4);
}

TEST(SignImage, StandsUprightAsThePageIsShownOnEveryTurnAndCrop) {
  // Red on the left half, green top right, blue bottom right: any turn or mirror shows.
  pdfcore::codec::Raster marked;
  marked.width = 8;
  marked.height = 4;
  marked.channels = 3;
  marked.pixels.assign(8 * 4 * 3, 0);
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 8; ++x)
      marked.pixels[(y * 8 + x) * 3 + (x < 4 ? 0 : y < 2 ? 1 : 2)] = 255;
  const std::string image = fixture::png(marked);
  // The rectangle as shown, 2:1 like the image; the page 200 x 300 before turning.
  const float x = 20, y = 30, w = 80, h = 40;
  for (int rotation : {0, 90, 180, 270}) {
    for (bool cropped : {false, true}) {
      // Width and height of the page as shown: a quarter turn swaps 200 x 300 into 300 x 200.
      const float W = rotation % 180 ? 300 : 200, H = rotation % 180 ? 200 : 300;
      // Into the unturned page, as the placement preview converts it.
      float px = x, py = y, pw = w, ph = h;
      // At 90 degrees the shown rectangle (20, 30, 80 x 40) becomes px = 200 - 30 - 40 = 130, py =
      // 20, 40 wide and 80 high.
      if (rotation == 90) px = H - y - h, py = x, pw = h, ph = w;
      if (rotation == 180) px = W - x - w, py = H - y - h;
      if (rotation == 270) px = y, py = W - x - w, pw = h, ph = w;
      std::string entries = "/MediaBox [0 0 200 300] /Rotate " + std::to_string(rotation);
      if (cropped) entries += " /CropBox [10 10 190 290]";
      std::string pdf = fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                                            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                            "<< /Type /Page /Parent 2 0 R " + entries + " >>"});
      auto result = sign(pdf, image, 1, px, py, pw, ph);
      ASSERT_EQ(result.status, 0) << result.message;
      auto shown = fixture::render(result.bytes);
      const int shift = cropped ? 10 : 0;  // the crop's margin is 10 on every side
      // Takes fractions of the shown rectangle, v growing upwards: (0.75, 0.75) is the point (80,
      // 60), in the green quarter. Values above 1 fall outside it.
      auto at = [&](float u, float v) {
        return shown.at(static_cast<int>(x + u * w) - shift, static_cast<int>(y + v * h) - shift);
      };
      const std::string where = std::to_string(rotation) + (cropped ? " cropped" : "");
      EXPECT_EQ(at(0.25f, 0.5f), fixture::kRed) << where;
      EXPECT_EQ(at(0.75f, 0.75f), fixture::kGreen) << where;
      EXPECT_EQ(at(0.75f, 0.25f), fixture::kBlue) << where;
      EXPECT_EQ(at(0.5f, 1.2f), fixture::kWhite) << where;
      EXPECT_EQ(at(1.1f, 0.5f), fixture::kWhite) << where;
    }
  }
}

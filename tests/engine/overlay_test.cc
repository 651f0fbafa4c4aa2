// Overlay: which overlay page lands on which base page, where, how, and the report.
#include "tools/overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/expect_error.h"
#include "engine/layout_fixtures.h"
#include "support/pdf_builder.h"
#include "support/render.h"

using namespace pdfcore::tools::overlay;
using fixture::error_of;
using fixture::fill;
using fixture::ptr;
using fixture::take;
using pdfcore::OverlayMode;
using pdfcore::OverlayPosition;

namespace {

// The two arrays run in parallel: entry i of kRgb is the rendered form of entry i of kColours.
// Change them together, and keep squares() to at most five pages.
const char* const kColours[] = {"1 0 0", "0 1 0", "0 0 1", "0 1 1", "1 0 1"};
const fixture::Rgb kRgb[] = {
    fixture::kRed, fixture::kGreen, fixture::kBlue, {0, 255, 255}, {255, 0, 255}};

// Overlay pages of 100 x 100, page i filled with colour i.
std::string squares(int count) {
  // Centred at full size on a 300 x 300 base page, a square covers 100 to 200 on both axes. The
  // middle pixel (150, 150) thus shows the overlay, and (5, 5) shows the mark of the base.
  std::vector<fixture::PaintedPage> pages;
  for (int i = 0; i < count; ++i)
    pages.push_back({"/MediaBox [0 0 100 100]", fill(kColours[i], 0, 0, 100, 100)});
  return fixture::painted_pdf(pages);
}

// Base pages of 300 x 300 with a black mark in the lower left corner.
std::string base_pages(int count) {
  std::vector<fixture::PaintedPage> pages(
      count, fixture::PaintedPage{"/MediaBox [0 0 300 300]", fill("0 0 0", 0, 0, 20, 20)});
  return fixture::painted_pdf(pages);
}

// Raw codes as the C entry point takes them: mode 0 repeats and 1 is sequential, position 0 is the
// centre and 3 the bottom left. A test names just the fields it changes.
struct Call {
  int32_t mode = 0;
  float opacity = 1;
  bool behind = false;
  int32_t position = 0;
  bool fit = false;
};

struct Outcome {
  fixture::Result result;
  fixture::Result report;
};

// The report comes back in a buffer of its own with its own status and message, so a failed call
// can be checked on both sides.
Outcome call(const std::string& base, const std::string& layer, const Call& c = {}) {
  PdfBuffer report{};
  auto result = take(pdfcore_overlay(ptr(base), base.size(), ptr(layer), layer.size(), c.mode,
                                     c.opacity, c.behind, c.position, c.fit, &report));
  return {result, take(report)};
}

OverlayOptions options(OverlayPosition position, bool fit) {
  OverlayOptions o;
  o.position = position;
  o.scale_to_fit = fit;
  return o;
}

// The placement drawn last on page 1 of the result.
std::vector<float> placement(const OverlayResult& result) {
  // An overlay in front is appended after the page's own content, so its cm is in the last stream.
  // Of the six operands, 0 and 3 are the scales and 4 and 5 the offset.
  auto page = fixture::result_pages(result.bytes.str())[0];
  return fixture::cm_operands(fixture::content_texts(page).back());
}

}  // namespace

// Repeat mode puts the first overlay page on all base pages and reports no mismatch, even with 5
// pages against 3. Sequential mode pairs pages by index and flags differing counts in either
// direction; with 3 base pages and 2 overlay pages it overlays 2 and leaves the third as it was.
TEST(Overlay, RepeatAndSequentialChooseTheOverlayPages) {
  std::string base = base_pages(3);
  struct Case {
    int32_t mode;
    std::string layer;
    std::vector<int> shown;  // overlay page seen on each base page, -1 for none
    const char* report;
  } cases[] = {
      {0,
       squares(5),
       {0, 0, 0},
       "{\"basePageCount\":3,\"overlayPageCount\":5,\"pagesOverlaid\":3,\"pageMismatch\":false}"},
      {1,
       squares(5),
       {0, 1, 2},
       "{\"basePageCount\":3,\"overlayPageCount\":5,\"pagesOverlaid\":3,\"pageMismatch\":true}"},
      {1,
       squares(3),
       {0, 1, 2},
       "{\"basePageCount\":3,\"overlayPageCount\":3,\"pagesOverlaid\":3,\"pageMismatch\":false}"},
      {1,
       squares(2),
       {0, 1, -1},
       "{\"basePageCount\":3,\"overlayPageCount\":2,\"pagesOverlaid\":2,\"pageMismatch\":true}"},
  };
  for (auto& c : cases) {
    auto [result, report] = call(base, c.layer, {.mode = c.mode});
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(report.bytes, c.report);
    for (int page = 0; page < 3; ++page) {
      auto picture = fixture::render(result.bytes, page + 1);
      const int shown = c.shown[static_cast<size_t>(page)];
      EXPECT_EQ(picture.at(150, 150), shown < 0 ? fixture::kWhite : kRgb[shown])
          << c.report << " page " << page + 1;
      // The base's own mark must survive on every page, including the one that gets no overlay.
      EXPECT_EQ(picture.at(5, 5), (fixture::Rgb{0, 0, 0}));
    }
  }
}

// The base pages share a resource dictionary, directly or through the page tree. If the overlay
// form were added to the shared object under one name, the last page's form would replace the
// others and all three pages would show it, so each page needs resources of its own.
TEST(Overlay, SequentialPagesSharingResourcesEachShowTheirOwn) {
  const std::string content = fixture::stream("", fill("0 0 0", 0, 0, 20, 20));
  struct Case {
    const char* what;
    std::string pdf;
  } cases[] = {
      {"one resource object",
       fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                           "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources 6 0 R"
                           " /Contents 7 0 R >>",
                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources 6 0 R"
                           " /Contents 7 0 R >>",
                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources 6 0 R"
                           " /Contents 7 0 R >>",
                           "<< /XObject << >> /ExtGState 8 0 R >>", content, "<< >>"})},
      {"inherited resources",
       fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                           "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /MediaBox [0 0 300 "
                           "300] /Resources << /XObject 6 0 R >> >>",
                           "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
                           "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
                           "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>", "<< >>", content})},
  };
  for (auto& c : cases) {
    // At opacity 1 just /XObject gains an entry; at 0.999 /ExtGState is written as well, which
    // exercises the second shared dictionary. The colour then shifts by less than one level of
    // 255, hence the tolerance of 1 below.
    for (float opacity : {1.0f, 0.999f}) {
      auto [result, report] = call(c.pdf, squares(3), {.mode = 1, .opacity = opacity});
      ASSERT_EQ(result.status, 0) << result.message;
      for (int page = 0; page < 3; ++page) {
        auto seen = fixture::render(result.bytes, page + 1).at(150, 150);
        for (int channel = 0; channel < 3; ++channel)
          EXPECT_NEAR(seen[channel], kRgb[page][channel], 1) << c.what << " page " << page + 1;
      }
    }
  }
}

TEST(Overlay, PositionsAndScalesAgainstTheVisibleBox) {
  // "0 0 m" paints nothing, but it gives the page content; an overlay page without any would be
  // refused as blank.
  std::string a4 = fixture::painted_pdf({{"/MediaBox [0 0 595.28 841.89]", "0 0 m"}});
  std::string small = fixture::painted_pdf({{"/MediaBox [0 0 100 50]", "0 0 m"}});
  std::string letter = fixture::painted_pdf({{"/MediaBox [0 0 612 792]", "0 0 m"}});
  std::string cropped =
      fixture::painted_pdf({{"/MediaBox [0 0 612 792] /CropBox [50 50 550 750]", "0 0 m"}});
  // The base and layer members are references to the strings above, which therefore have to
  // outlive the table.
  struct Case {
    const char* what;
    const std::string& base;
    const std::string& layer;
    OverlayOptions options;
    float x, y, scale;
  } cases[] = {
      {"A4 fitted on letter", letter, a4, options(OverlayPosition::Center, true), 26, 0, 0.94074f},
      {"A4 overhangs letter", letter, a4, options(OverlayPosition::Center, false), 8.36f, -24.945f,
       1},
      {"small stays small", letter, small, options(OverlayPosition::BottomRight, true), 512, 0, 1},
      {"top left", letter, small, options(OverlayPosition::TopLeft, false), 0, 742, 1},
      {"top right of the crop box", cropped, small, options(OverlayPosition::TopRight, false), 450,
       700, 1},
      {"bottom left of the crop box", cropped, small, options(OverlayPosition::BottomLeft, false),
       50, 50, 1},
      {"centre of the crop box", cropped, small, options(OverlayPosition::Center, false), 250, 375,
       1},
  };
  // Fitting A4 on letter takes min(612 / 595.28, 792 / 841.89) = 0.94074, which leaves (612 - 560)
  // / 2 = 26 at each side. Fitting shrinks but does not enlarge, so the small page keeps scale 1
  // and lands at 612 - 100 = 512. With a crop box the offsets count from its edges: top right is
  // 550 - 100 = 450 and 750 - 50 = 700, and the centre is 50 + (500 - 100) / 2 = 250.
  for (auto& c : cases) {
    auto cm = placement(overlay(c.base, c.layer, c.options));
    ASSERT_EQ(cm.size(), 6u) << c.what;
    // Equal values in operands 0 and 3 mean that the page keeps its proportions.
    EXPECT_NEAR(cm[0], c.scale, 1e-5) << c.what;
    EXPECT_NEAR(cm[3], c.scale, 1e-5) << c.what;
    EXPECT_NEAR(cm[4], c.x, 1e-2) << c.what;
    EXPECT_NEAR(cm[5], c.y, 1e-2) << c.what;
  }
}

TEST(Overlay, TurnedOverlayPageIsDrawnUpright) {
  // Red on the lower left of a 100 x 50 page that /Rotate 90 shows as 50 x 100, red on top.
  std::string turned =
      fixture::painted_pdf({{"/MediaBox [0 0 100 50] /Rotate 90", fill("1 0 0", 0, 0, 50, 50)}});
  // Position 3 puts the displayed 50 x 100 page in the bottom left corner, so its coordinates are
  // those of the base page.
  auto [result, report] = call(base_pages(1), turned, {.position = 3});
  ASSERT_EQ(result.status, 0) << result.message;
  auto picture = fixture::render(result.bytes);
  // The red half covers y 50 to 100. Drawn without the turn, the page would be 50 high with red at
  // its left, so (25, 75) would be white and (25, 30) red.
  EXPECT_EQ(picture.at(25, 75), fixture::kRed);
  EXPECT_EQ(picture.at(25, 30), fixture::kWhite);
  EXPECT_EQ(picture.at(75, 25), fixture::kWhite);
}

TEST(Overlay, BehindPutsTheOverlayUnderTheBaseContent) {
  std::string base =
      fixture::painted_pdf({{"/MediaBox [0 0 300 300]", fill("1 0 0", 125, 125, 50, 50)}});
  for (bool behind : {false, true}) {
    auto [result, report] = call(base, squares(3), {.behind = behind});
    ASSERT_EQ(result.status, 0) << result.message;
    auto picture = fixture::render(result.bytes);
    EXPECT_EQ(picture.at(150, 150), behind ? fixture::kRed : kRgb[0]) << behind;
    EXPECT_EQ(picture.at(110, 110), kRgb[0]) << behind;
  }
}

TEST(Overlay, OpacityIsCheckedFirstAndSharesOneGraphicsState) {
  // NaN compares false with both bounds, so a check that just looks for values below 0 or above 1
  // would let it through.
  for (float opacity : {1.2f, -0.5f, NAN, INFINITY}) {
    auto failure = error_of([&] {
      OverlayOptions o;
      o.opacity = opacity;
      // Neither input is a PDF, so getting the opacity error rather than a parse error shows that
      // the options are checked before anything is opened.
      overlay("not a pdf", "nor this", o);
    });
    EXPECT_EQ(failure.kind(), pdfcore::error::Kind::InvalidArgument);
    // rfind with position 0 tests for a prefix; the text after it varies with the value.
    EXPECT_EQ(failure.payload().rfind("la opacidad tiene que estar entre 0 y 1 (llegó ", 0), 0u)
        << failure.payload();
  }
  EXPECT_EQ(call("x", "y", {.opacity = 1.5f}).report.message,
            "argumento inválido: la opacidad tiene que estar entre 0 y 1 (llegó 1.5)");

  auto [opaque, opaque_report] = call(base_pages(2), squares(1));
  ASSERT_EQ(opaque.status, 0) << opaque.message;
  auto plain = fixture::result_pages(opaque.bytes);
  // Full opacity needs neither a graphics state nor a transparency group, so the output has
  // neither.
  EXPECT_FALSE(plain[0].getKey("/Resources").hasKey("/ExtGState"));
  QPDFObjectHandle plain_form =
      plain[0].getKey("/Resources").getKey("/XObject").getKey("/PdfCoreOverlay");
  EXPECT_FALSE(plain_form.getDict().hasKey("/Group"));

  // An overlay page with a group of its own keeps it.
  std::string grouped =
      fixture::painted_pdf({{"/MediaBox [0 0 100 100] /Group << /S /Transparency /I true >>",
                             fill("1 0 0", 0, 0, 100, 100)},
                            {"/MediaBox [0 0 100 100]", fill("1 0 0", 0, 0, 100, 100)}});
  // Negative zero is not below 0 and so passes the range check; it must behave like plain zero.
  for (float opacity : {0.5f, 0.0f, -0.0f}) {
    // Sequential mode gives base page 1 the overlay page that has its own group, and base page 2
    // the one without.
    auto [result, report] = call(base_pages(2), grouped, {.mode = 1, .opacity = opacity});
    ASSERT_EQ(result.status, 0) << result.message;
    auto pages = fixture::result_pages(result.bytes);
    QPDFObjectHandle first =
        pages[0].getKey("/Resources").getKey("/ExtGState").getKey("/PdfCoreOverlayGS");
    QPDFObjectHandle second =
        pages[1].getKey("/Resources").getKey("/ExtGState").getKey("/PdfCoreOverlayGS");
    // The same object number on both pages means that the graphics state is written once and
    // shared, not copied for each page.
    EXPECT_EQ(first.getObjGen(), second.getObjGen());
    EXPECT_EQ(first.getKey("/ca").getNumericValue(), std::fabs(opacity));
    EXPECT_EQ(first.getKey("/CA").getNumericValue(), std::fabs(opacity));
    auto group = [&](QPDFObjectHandle page) {
      return page.getKey("/Resources")
          .getKey("/XObject")
          .getKey("/PdfCoreOverlay")
          .getDict()
          .getKey("/Group")
          .unparse();
    };
    // An existing group is kept as it is, and a page without one gets a DeviceRGB group. The group
    // makes the opacity apply to the page as a whole instead of to each object in it, where
    // overlapping shapes would show through one another.
    EXPECT_EQ(group(pages[0]), "<< /I true /S /Transparency >>");
    EXPECT_EQ(group(pages[1]), "<< /CS /DeviceRGB /S /Transparency >>");
    EXPECT_NE(fixture::content_texts(pages[0]).back().find("/PdfCoreOverlayGS gs"),
              std::string::npos);
    // Half transparent red over white is pink; fully transparent shows nothing.
    auto seen = fixture::render(result.bytes).at(150, 150);
    // Red over white leaves the red channel at 255 whatever the opacity. Green drops to 255 x 0.5
    // = 127.5 at half opacity and stays at 255 when the overlay is fully transparent.
    EXPECT_EQ(seen[0], 255);
    EXPECT_NEAR(seen[1], opacity == 0.5f ? 128 : 255, 1);
  }
}

TEST(Overlay, SecondRunTakesAFreshNameAndKeepsTheFirstDrawing) {
  // The first run takes the name /PdfCoreOverlay. The second finds it in use on the page and moves
  // on to /PdfCoreOverlay_2, with "GS" added for the graphics state; reusing the name would
  // replace the first drawing.
  auto once = overlay(base_pages(1), squares(1), options(OverlayPosition::BottomRight, false));
  OverlayOptions faint = options(OverlayPosition::TopLeft, false);
  faint.opacity = 0.5f;
  auto twice = overlay(once.bytes.str(), squares(2).substr(0), faint);
  auto page = fixture::result_pages(twice.bytes.str())[0];
  EXPECT_TRUE(page.getKey("/Resources").getKey("/XObject").hasKey("/PdfCoreOverlay"));
  EXPECT_TRUE(page.getKey("/Resources").getKey("/XObject").hasKey("/PdfCoreOverlay_2"));
  EXPECT_TRUE(page.getKey("/Resources").getKey("/ExtGState").hasKey("/PdfCoreOverlay_2GS"));
  auto picture = fixture::render(twice.bytes.str());
  // The bottom right square covers x 200 to 300 and y 0 to 100, the top left one x 0 to 100 and y
  // 200 to 300. They do not overlap, so each sample shows one run: solid red, then red at half
  // opacity.
  EXPECT_EQ(picture.at(250, 50), fixture::kRed);
  EXPECT_EQ(picture.at(50, 250), (fixture::Rgb{255, 128, 128}));
}

TEST(Overlay, BlankOverlayPageIsRefused) {
  std::string blank_first = fixture::painted_pdf(
      {{"/MediaBox [0 0 100 100]", std::nullopt}, {"/MediaBox [0 0 100 100]", "0 0 m"}});
  // Both modes start with the first overlay page, the one without content, so both must refuse,
  // even though the second page has content.
  for (int32_t mode : {0, 1}) {
    auto [result, report] = call(base_pages(2), blank_first, {.mode = mode});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.message,
        "argumento inválido: la página del overlay está en blanco: no hay nada que superponer");
    EXPECT_EQ(report.message, result.message);
  }
}

TEST(Overlay, EntryPointChecksItsArgumentsInOrderAndReportsAlike) {
  std::string base = base_pages(2), layer = squares(1);
  // Opacity, behind and fit are fixed at valid values, so a refusal comes from the arguments
  // passed in. Each call also checks that the report repeats the status and message and carries no
  // bytes.
  auto refused = [&](const uint8_t* b, size_t bl, const uint8_t* o, size_t ol, int32_t mode,
                     int32_t position) {
    PdfBuffer report{};
    auto result = take(pdfcore_overlay(b, bl, o, ol, mode, 1, 0, position, 0, &report));
    auto echoed = take(report);
    EXPECT_EQ(echoed.status, result.status);
    EXPECT_EQ(echoed.message, result.message);
    EXPECT_TRUE(echoed.bytes.empty());
    return result.message;
  };
  EXPECT_EQ(refused(ptr(base), base.size(), nullptr, 0, 0, 0),
            "argumento inválido: base u overlay es NULL");
  // Base is null and its length is out of range as well; the null must be reported first.
  EXPECT_EQ(refused(nullptr, SIZE_MAX, ptr(layer), layer.size(), 0, 0),
            "argumento inválido: base u overlay es NULL");
  // The pointer is valid but the string is far shorter than SIZE_MAX, so the length has to be
  // refused before any byte is read.
  EXPECT_EQ(refused(ptr(base), SIZE_MAX, ptr(layer), layer.size(), 0, 0),
            "argumento inválido: longitud fuera de rango: " + std::to_string(SIZE_MAX));
  EXPECT_EQ(refused(ptr(base), base.size(), ptr(layer), layer.size(), 1, 9),
            "argumento inválido: position fuera de rango (0-4, recibido 9)");
  // Mode and position are both out of range here, and mode is the one reported.
  EXPECT_EQ(refused(ptr(base), base.size(), ptr(layer), layer.size(), 5, 9),
            "argumento inválido: mode fuera de rango (0=repetir, 1=secuencial, recibido 5)");
  EXPECT_EQ(refused(ptr("x"), 1, ptr(layer), layer.size(), 0, 0).rfind("error de parseo PDF", 0),
            0u);

  // The report is optional: passing null must succeed and give byte for byte the same document,
  // which also requires the output to be repeatable from one run to the next.
  auto with_report = call(base, layer, {.position = 2});
  auto without = take(
      pdfcore_overlay(ptr(base), base.size(), ptr(layer), layer.size(), 0, 1, 0, 2, 0, nullptr));
  ASSERT_EQ(without.status, 0) << without.message;
  EXPECT_EQ(without.bytes, with_report.result.bytes);
}

TEST(Overlay, WhatTheOverlayHidesInALayerStaysHidden) {
  // A letterhead: green shown, red in a draft layer that is off.
  std::string layer = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D << /OFF [5 0 R]"
      " /Order [5 0 R 6 0 R] >> >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << /Properties << /Draft "
      "5 0 R /Head 6 0 R >> >> /Contents 4 0 R >>",
      fixture::stream("", "/OC /Draft BDC " + fill("1 0 0", 0, 0, 50, 100) + " EMC /OC /Head BDC " +
                              fill("0 1 0", 50, 0, 50, 100) + " EMC"),
      "<< /Type /OCG /Name (Borrador) >>",
      "<< /Type /OCG /Name (Membrete) >>",
  });
  // Bases without layers, and with a layer of their own under a default of off.
  std::string plain = base_pages(1);
  // The base hides layers that are not listed in /ON, while the overlay shows layers that are not
  // listed in /OFF. Its /Head layer is in no list, so it would vanish under the base's default
  // unless the merged settings turn it on explicitly.
  std::string layered = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R] /D << /BaseState /OFF /ON "
      "[5 0 R] >> >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << /Properties << /Own "
      "5 0 R >> >> /Contents 4 0 R >>",
      fixture::stream("", "/OC /Own BDC " + fill("0 0 0", 0, 0, 20, 20) + " EMC"),
      "<< /Type /OCG /Name (Propia) >>",
  });
  for (const std::string& base : {plain, layered}) {
    // At the bottom left and full size, overlay coordinates equal page coordinates: the hidden red
    // covers x 0 to 50 and the shown green x 50 to 100.
    auto [result, report] = call(base, layer, {.position = 3});
    ASSERT_EQ(result.status, 0) << result.message;
    auto picture = fixture::render(result.bytes);
    EXPECT_EQ(picture.at(25, 50), fixture::kWhite);
    EXPECT_EQ(picture.at(75, 50), fixture::kGreen);
    // The hidden red lies over this point too and in front of the base, so black here needs both
    // the overlay's layer off and the base's content on.
    EXPECT_EQ(picture.at(10, 10), (fixture::Rgb{0, 0, 0}));  // the base's own layer still shows
    auto document = fixture::open(result.bytes);
    QPDFObjectHandle properties = document->getRoot().getKey("/OCProperties");
    // The overlay brings both of its layers, hidden one included; the second base adds its own to
    // make three.
    EXPECT_EQ(properties.getKey("/OCGs").getArrayNItems(), base == plain ? 2 : 3);
  }
}

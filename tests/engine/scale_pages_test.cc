// Paper sizes, the page-size report and scaling every page to one size.
#include "tools/scale_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/expect_error.h"
#include "engine/layout_fixtures.h"
#include "pdfutil/document.h"
#include "support/pdf_builder.h"
#include "support/render.h"

using namespace pdfcore::tools::scale_pages;
using fixture::error_of;
using fixture::fill;
using fixture::ptr;
using fixture::take;

namespace {

// Each entry is the text of one page's dictionary entries. The pages get the same small red square
// at the origin, so they differ in nothing but their boxes and rotation.
std::string sized_pages(const std::vector<std::string>& entries) {
  std::vector<fixture::PaintedPage> pages;
  for (auto& page : entries) pages.push_back({page, fill("1 0 0", 0, 0, 10, 10)});
  return fixture::painted_pdf(pages);
}

// Sizes are in points. Passing 0 for both sides asks for the size of the first page; stretch false
// keeps the proportions and centres the page, true fills both sides.
fixture::Result scale(const std::string& pdf, float width, float height, bool stretch = false) {
  return take(pdfcore_scale_pages(ptr(pdf), pdf.size(), width, height, stretch));
}

}  // namespace

// The text is compared whole, so the order of the table and the way its numbers are printed are
// fixed here too; the list of valid names in the unknown-preset message has the same order.
TEST(PagePresets, EntryPointListsTheTableAsJson) {
  auto result = take(pdfcore_page_presets());
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.bytes,
            "[{\"id\":\"a4\",\"width\":595.28,\"height\":841.89},"
            "{\"id\":\"letter\",\"width\":612,\"height\":792},"
            "{\"id\":\"legal\",\"width\":612,\"height\":1008},"
            "{\"id\":\"a3\",\"width\":841.89,\"height\":1190.55},"
            "{\"id\":\"a5\",\"width\":419.53,\"height\":595.28},"
            "{\"id\":\"tabloid\",\"width\":792,\"height\":1224}]");
  EXPECT_EQ(preset_size("a3"), std::pair(841.89f, 1190.55f));
  // Lookup by id respects case, so the capital letter finds nothing.
  EXPECT_FALSE(preset_size("A4"));
  // Matching looks at both orientations: legal is 612 x 1008 and is found with its long side
  // first. The 600 x 800 below is 12 and 8 points away from letter, too far to match.
  EXPECT_EQ(match_page_preset(1008, 612), "legal");
  EXPECT_FALSE(match_page_preset(600, 800));
}

// Page 2 is 1.28 points narrower than a4 and still matches, page 3 is 2.72 wider and does not, so
// the tolerance lies between the two. Page 5 is upright in its media box and landscape once
// /Rotate is applied. Page 6 is measured by its crop box, not its media box.
TEST(PageSizes, ReportsDisplayedSizesPresetsAndOrientation) {
  std::string pdf = sized_pages({
      "/MediaBox [0 0 595.28 841.89]",
      "/MediaBox [0 0 594 842]",
      "/MediaBox [0 0 598 842]",
      "/MediaBox [0 0 841.89 595.28]",
      "/MediaBox [0 0 595.28 841.89] /Rotate 90",
      "/MediaBox [0 0 612 792] /CropBox [0 0 300.004 300.005]",
  });
  auto result = take(pdfcore_read_page_sizes(ptr(pdf), pdf.size()));
  ASSERT_EQ(result.status, 0) << result.message;
  // The sides are floats printed with all the digits of a double, which turns 595.28 into
  // 595.280029296875. They are rounded to hundredths first: on page 6, 300.004 comes out as 300
  // and 300.005 as the float nearest 300.01.
  EXPECT_EQ(result.bytes,
            "{\"pages\":["
            "{\"page\":1,\"width\":595.280029296875,\"height\":841.8900146484375,\"rotation\":0,"
            "\"preset\":\"a4\",\"landscape\":false},"
            "{\"page\":2,\"width\":594,\"height\":842,\"rotation\":0,\"preset\":\"a4\","
            "\"landscape\":false},"
            "{\"page\":3,\"width\":598,\"height\":842,\"rotation\":0,\"preset\":null,"
            "\"landscape\":false},"
            "{\"page\":4,\"width\":841.8900146484375,\"height\":595.280029296875,\"rotation\":0,"
            "\"preset\":\"a4\",\"landscape\":true},"
            "{\"page\":5,\"width\":841.8900146484375,\"height\":595.280029296875,\"rotation\":90,"
            "\"preset\":\"a4\",\"landscape\":true},"
            "{\"page\":6,\"width\":300,\"height\":300.010009765625,\"rotation\":0,\"preset\":null,"
            "\"landscape\":false}"
            "],\"mixed\":true}");
}

// Two pages count as one size when each side differs by no more than a point. 595 x 842 against
// 596 x 843 is exactly one point on both sides and passes; 843.01 against 842 is 1.01 and makes
// the document mixed. Turned pages are compared as if they lay the same way.
TEST(PageSizes, MixedIgnoresOrientationAndAPointOfDifference) {
  struct Case {
    const char* first;
    const char* second;
    bool mixed;
  } cases[] = {
      {"[0 0 595 842]", "[0 0 596 843]", false},
      {"[0 0 595 842]", "[0 0 612 792]", true},
      {"[0 0 595.28 841.89]", "[0 0 841.89 595.28]", false},
      {"[0 0 595 842]", "[0 0 595 843.01]", true},
  };
  for (auto& c : cases) {
    std::string pdf =
        sized_pages({std::string("/MediaBox ") + c.first, std::string("/MediaBox ") + c.second});
    auto sizes = read_page_sizes(pdf);
    EXPECT_EQ(sizes.mixed, c.mixed) << c.first << " " << c.second;
  }
  EXPECT_EQ(take(pdfcore_read_page_sizes(ptr("x"), 1)).status, 2);
}

TEST(ScalePages, RefusesUnknownPresetsAndSizesThatAreNoSize) {
  std::string pdf = fixture::pages_pdf(2);
  // These two calls go to the C++ function, because a preset name has no place in the C entry
  // point used by scale. The payload is the bare text, without the "argumento inválido: " that the
  // C messages below put in front.
  auto unknown = error_of([&] { scale_pages(pdf, Preset{"b5"}, false); });
  EXPECT_EQ(unknown.payload(),
            "tamaño de página desconocido: \"b5\" (válidos: a4, letter, legal, a3, a5, tabloid)");
  EXPECT_EQ(error_of([&] { scale_pages(pdf, Preset{"A4"}, false); }).kind(),
            pdfcore::error::Kind::InvalidArgument);

  // One bad side is enough to refuse the size. The 0 here stands beside a real height; a pair of
  // zeros is a valid request to match the first page, as the end of this test uses it.
  const float sizes[][2] = {{-10, 500}, {0, 842}, {NAN, 842}, {595, INFINITY}};
  // Paired with sizes by index, so a new size needs its text here and a higher loop bound.
  const char* shown[] = {"-10 x 500", "0 x 842", "NaN x 842", "595 x inf"};
  for (size_t i = 0; i < 4; ++i) {
    auto refused = scale(pdf, sizes[i][0], sizes[i][1]);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.message, std::string("argumento inválido: tamaño de página inválido: ") +
                                   shown[i] + " puntos");
  }
  // The document is read before the target is judged.
  EXPECT_EQ(scale("not a pdf", -10, 500).status, 2);
  // A first page too wide for a float has no usable box: it is the default page, and the
  // others are scaled to that.
  const std::string far = "3" + std::string(38, '0') + ".0";
  // Each edge, 3e38, still fits a float, whose largest value is about 3.4e38, but the width
  // between them is 6e38 and does not.
  std::string huge =
      sized_pages({"/MediaBox [-" + far + " 0 " + far + " 100]", "/MediaBox [0 0 10 10]"});
  auto matched = scale(huge, 0, 0);
  ASSERT_EQ(matched.status, 0) << matched.message;
  for (auto& page : fixture::result_pages(matched.bytes))
    EXPECT_EQ(pdfcore::pdfutil::page_media_box(page), (pdfcore::pdfutil::Box{0, 0, 595, 842}));
}

TEST(PageSizes, BoxesWiderThanAFloatCanSayAreNoBoxAndEveryReportStaysJson) {
  // PDF numbers have no exponent form, so 3e38 has to be written out digit by digit.
  const std::string far = "3" + std::string(38, '0') + ".0";
  // Page 1 is 6e38 wide and page 2 has a crop box of that width, both beyond a float. Page 3
  // starts at 0 and is 3e38 wide, which fits, so its size must be reported and not replaced.
  std::string pdf = sized_pages({"/MediaBox [-" + far + " 0 " + far + " 100]",
                                 "/MediaBox [0 0 612 792] /CropBox [-" + far + " 0 " + far + " 9]",
                                 "/MediaBox [0 0 " + far + " 100]"});
  auto sizes = take(pdfcore_read_page_sizes(ptr(pdf), pdf.size()));
  auto info = take(pdfcore_pdf_info(ptr(pdf), pdf.size()));
  // Neither infinity nor NaN can be written as a JSON number, so one of them anywhere would spoil
  // the whole report.
  for (auto* report : {&sizes, &info}) {
    ASSERT_EQ(report->status, 0) << report->message;
    EXPECT_EQ(report->bytes.find("inf"), std::string::npos) << report->bytes;
    EXPECT_EQ(report->bytes.find("NaN"), std::string::npos) << report->bytes;
  }
  // The unusable media box is the default page; an unusable crop box leaves the media box.
  EXPECT_NE(sizes.bytes.find("\"width\":595,\"height\":842"), std::string::npos) << sizes.bytes;
  EXPECT_NE(sizes.bytes.find("\"width\":612,\"height\":792"), std::string::npos) << sizes.bytes;
  // A float holds about seven significant digits, so the comparison stops after the first seven of
  // the width.
  EXPECT_NE(info.bytes.find("{\"page\":3,\"width\":3000000"), std::string::npos) << info.bytes;
}

TEST(ScalePages, FitsOrStretchesEachPageOrientedLikeIt) {
  // A letter page filled red, a turned letter page, and a page without content, in a
  // document with a hidden layer, an outline and a link.
  std::vector<fixture::PaintedPage> pages = {
      {"/MediaBox [0 0 612 792] /Annots [10 0 R]", fill("1 0 0", 0, 0, 612, 792)},
      {"/MediaBox [0 0 792 612]", fill("0 0 1", 0, 0, 792, 612)},
      {"/MediaBox [0 0 612 792]", std::nullopt},
  };
  // The added objects are referred to by number: 9 is the layer that the catalog turns off, 10 the
  // link in the first page's /Annots. Changing the list of pages can shift both numbers.
  std::string pdf = fixture::painted_pdf(
      pages, "/OCProperties << /OCGs [9 0 R] /D << /OFF [9 0 R] >> >> /Outlines << /Count 0 >>",
      {"<< /Type /OCG /Name (layer) >>",
       "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /Dest [3 0 R /Fit] >>"});
  // The expected matrix of the first page. The side ratios are 595.28 / 612 = 0.97268 and 841.89 /
  // 792 = 1.06299. Fitting takes the smaller for both axes: the page becomes 770.36 high, and half
  // of the 71.53 left over gives the offset 35.76. Stretching uses each ratio on its own axis and
  // needs no offset.
  struct Case {
    bool stretch;
    std::vector<float> cm;
  } cases[] = {
      {false, {0.97268f, 0, 0, 0.97268f, 0, 35.76f}},
      {true, {0.97268f, 0, 0, 1.06299f, 0, 0}},
  };
  for (auto& c : cases) {
    auto result = scale(pdf, 595.28f, 841.89f, c.stretch);
    ASSERT_EQ(result.status, 0) << result.message;
    auto document = fixture::open(result.bytes);
    auto resized = document->getAllPages();
    ASSERT_EQ(resized.size(), 3u);
    EXPECT_EQ(resized[0].getKey("/MediaBox").unparse(), "[ 0 0 595.28 841.89 ]");
    // The target is turned for a landscape page, so its sides are swapped.
    EXPECT_EQ(resized[1].getKey("/MediaBox").unparse(), "[ 0 0 841.89 595.28 ]");
    EXPECT_EQ(resized[2].getKey("/MediaBox").unparse(), "[ 0 0 595.28 841.89 ]");
    EXPECT_FALSE(resized[2].hasKey("/Contents"));
    // The exact set of keys shows that /Annots is gone: the link's rectangle and destination
    // belong to the page as it was before scaling.
    EXPECT_EQ(resized[0].getKeys(),
              (std::set<std::string>{"/Type", "/Parent", "/MediaBox", "/Resources", "/Contents"}));
    QPDFObjectHandle root = document->getRoot();
    // The outline goes, but the layer settings must stay, /OFF list included, or a hidden layer
    // would show up in the scaled pages.
    EXPECT_EQ(root.getKeys(), (std::set<std::string>{"/Type", "/Pages", "/OCProperties"}));
    EXPECT_EQ(root.getKey("/OCProperties").getKey("/D").getKey("/OFF").getArrayNItems(), 1);
    EXPECT_TRUE(resized[0].getKey("/Resources").getKey("/XObject").hasKey("/PdfCoreScaled"));
    // The operands are taken from the last content text of the page, the one expected to place the
    // old page. Scale factors are held to 1e-5, offsets to a hundredth of a point.
    auto cm = fixture::cm_operands(fixture::content_texts(resized[0]).back());
    ASSERT_EQ(cm.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(cm[i], c.cm[i], i < 4 ? 1e-5 : 1e-2) << i;

    auto picture = fixture::render(result.bytes, 1);
    EXPECT_EQ(picture.at(297, 420), fixture::kRed);
    // Fitting leaves a band of about 36 points above and below the picture. Rows 20 and 830 of
    // roughly 842 fall inside those bands, so they are white when fitted and red when stretched.
    EXPECT_EQ(picture.at(297, 20), c.stretch ? fixture::kRed : fixture::kWhite);
    EXPECT_EQ(picture.at(297, 830), c.stretch ? fixture::kRed : fixture::kWhite);
    EXPECT_EQ(fixture::render(result.bytes, 2).at(420, 297), fixture::kBlue);
  }
}

TEST(ScalePages, MatchesTheFirstPageAndLeavesUniformDocumentsAlone) {
  // The second page is the first one turned, and the third is off by 0.28 and 0.41 points. That is
  // close enough to a4 for the input to come back byte for byte, and stretching makes no
  // difference to it.
  std::string a4 = sized_pages({"/MediaBox [0 0 595.28 841.89]", "/MediaBox [0 0 841.89 595.28]",
                                "/MediaBox [0 0 595 842.3]"});
  auto same = scale(a4, 595.28f, 841.89f);
  ASSERT_EQ(same.status, 0) << same.message;
  EXPECT_EQ(same.bytes, a4);
  EXPECT_EQ(scale_pages(a4, Preset{"a4"}, true).str(), a4);

  std::string mixed = sized_pages({"/MediaBox [0 0 200 300]", "/MediaBox [0 0 612 792]"});
  // Negative zero must count as zero here and not as a negative size.
  auto matched = scale(mixed, -0.0f, 0);
  ASSERT_EQ(matched.status, 0) << matched.message;
  auto pages = fixture::result_pages(matched.bytes);
  // The first page sets the size, so it keeps its own while the letter page shrinks to it.
  EXPECT_EQ(pages[0].getKey("/MediaBox").unparse(), "[ 0 0 200 300 ]");
  EXPECT_EQ(pages[1].getKey("/MediaBox").unparse(), "[ 0 0 200 300 ]");
}

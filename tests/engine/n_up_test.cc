// N-up: the layout plan, the sheets it gives and the entry point's arguments.
#include "tools/n_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/expect_error.h"
#include "engine/layout_fixtures.h"
#include "support/pdf_builder.h"
#include "support/render.h"

using namespace pdfcore::tools::n_up;
using fixture::error_of;
using fixture::fill;
using fixture::ptr;
using fixture::take;
using pdfcore::SheetOrientation;

namespace {

// Fields not set here keep the defaults of NUpOptions; with no sheet size given, the plan takes
// the sheet from the first page.
NUpOptions options(uint32_t per_sheet, SheetOrientation orientation = SheetOrientation::Portrait) {
  NUpOptions o;
  o.pages_per_sheet = per_sheet;
  o.orientation = orientation;
  return o;
}

// The three constants after the margin are a gutter of 0, the border switched off and a line width
// of 1. Sheet sides left at 0 mean that no size was given.
fixture::Result n_up_call(const std::string& pdf, uint32_t per_sheet, int32_t orientation,
                          float sheet_width = 0, float sheet_height = 0, float margin = 0) {
  return take(pdfcore_n_up(ptr(pdf), pdf.size(), per_sheet, orientation, margin, 0, 0, 1,
                           sheet_width, sheet_height));
}

}  // namespace

TEST(NUpPlan, GridCellsAndPlacementsFollowTheSheet) {
  // The pair is columns, then rows. Portrait puts the larger count in the rows and landscape swaps
  // the two; a square count such as 9 is the same either way.
  EXPECT_EQ(n_up_grid(2, SheetOrientation::Portrait), std::pair(1u, 2u));
  EXPECT_EQ(n_up_grid(2, SheetOrientation::Landscape), std::pair(2u, 1u));
  EXPECT_EQ(n_up_grid(6, SheetOrientation::Portrait), std::pair(2u, 3u));
  EXPECT_EQ(n_up_grid(6, SheetOrientation::Landscape), std::pair(3u, 2u));
  EXPECT_EQ(n_up_grid(9, SheetOrientation::Landscape), std::pair(3u, 3u));

  std::vector<PageSize> letter(4, PageSize{612, 792, 0});
  NUpOptions spaced = options(4);
  spaced.margin = 24;
  spaced.gutter = 12;
  NUpPlan plan = plan_n_up(letter, spaced);
  // Two margins and one gutter come off each side before halving: (612 - 48 - 12) / 2 = 276 and
  // (792 - 48 - 12) / 2 = 366.
  EXPECT_EQ(plan.cell_width, 276);
  EXPECT_EQ(plan.cell_height, 366);
  EXPECT_EQ(plan.sheets, 1u);
  // The scale is the smaller of 276 / 612 = 0.45098 and 366 / 792 = 0.46212, so width decides and
  // the page is 357.18 high. Half of the spare 8.82 goes below it: the lower row starts at 24 +
  // 4.41 and the upper at 24 + 366 + 12 + 4.41 = 406.41. Slots run left to right from the top row,
  // while y grows upwards.
  const float corners[][2] = {{24, 406.41f}, {312, 406.41f}, {24, 28.41f}, {312, 28.41f}};
  for (size_t i = 0; i < 4; ++i) {
    const NUpPlacement& placed = plan.placements[i];
    EXPECT_EQ(placed.slot, i);
    EXPECT_NEAR(placed.scale, 0.45098f, 1e-5);
    EXPECT_NEAR(placed.placed_width, 276, 1e-3);
    EXPECT_NEAR(placed.placed_height, 357.18f, 1e-2);
    EXPECT_NEAR(placed.x, corners[i][0], 1e-2) << i;
    EXPECT_NEAR(placed.y, corners[i][1], 1e-2) << i;
  }

  // A4 pages two to a sheet: side by side on a turned sheet, one above the other upright.
  std::vector<PageSize> a4(2, PageSize{595.28f, 841.89f, 0});
  NUpPlan wide = plan_n_up(a4, options(2, SheetOrientation::Landscape));
  // No sheet size is set, so it comes from the first page, with its sides swapped to suit
  // landscape.
  EXPECT_EQ(std::pair(wide.sheet_width, wide.sheet_height), std::pair(841.89f, 595.28f));
  EXPECT_LT(wide.placements[0].x, wide.placements[1].x);
  EXPECT_EQ(wide.placements[0].y, wide.placements[1].y);
  NUpPlan tall = plan_n_up(a4, options(2));
  EXPECT_EQ(std::pair(tall.sheet_width, tall.sheet_height), std::pair(595.28f, 841.89f));
  EXPECT_GT(tall.placements[0].y, tall.placements[1].y);

  // A given sheet is turned to the orientation asked for.
  NUpOptions given = options(2);
  given.sheet_size = std::pair(842.0f, 595.0f);
  NUpPlan turned = plan_n_up(a4, given);
  EXPECT_EQ(std::pair(turned.sheet_width, turned.sheet_height), std::pair(595.0f, 842.0f));

  // Five pages four to a sheet: the fifth starts the second sheet, top left.
  NUpPlan five = plan_n_up(std::vector<PageSize>(5, PageSize{200, 300, 0}), options(4));
  EXPECT_EQ(five.sheets, 2u);
  // Page index 4 divided by 4 per sheet gives sheet 1, remainder slot 0; both numbers count from
  // zero.
  EXPECT_EQ(five.placements[4].sheet, 1u);
  EXPECT_EQ(five.placements[4].slot, 0u);
  EXPECT_EQ(five.placements[4].x, five.placements[0].x);
  EXPECT_EQ(five.placements[4].y, five.placements[0].y);
}

TEST(NUpPlan, RefusesBadArgumentsBeforeAnything) {
  // The third page has no width, yet the cases with bad options must report the option. That pins
  // the order of checks: options and room on the sheet first, page sizes last, which is why just
  // the final case reaches the page error.
  const std::vector<PageSize> pages = {{200, 300, 0}, {200, 300, 0}, {0, 792, 0}};
  struct Case {
    const char* what;
    std::function<void(NUpOptions&)> change;
    std::vector<PageSize> pages;
    const char* message;
  } cases[] = {
      {"no pages", [](NUpOptions&) {}, {}, "el documento no tiene páginas que combinar"},
      {"3 per sheet", [](NUpOptions& o) { o.pages_per_sheet = 3; }, pages,
       "disposición no admitida: 3 páginas por hoja (válidas: 2, 4, 6, 9)"},
      {"negative margin", [](NUpOptions& o) { o.margin = -5; }, pages,
       "el margen debe ser cero o más (llegó -5)"},
      {"NaN gutter", [](NUpOptions& o) { o.gutter = NAN; }, pages,
       "la separación debe ser cero o más (llegó NaN)"},
      {"infinite margin", [](NUpOptions& o) { o.margin = INFINITY; }, pages,
       "el margen debe ser cero o más (llegó inf)"},
      {"line width with border off", [](NUpOptions& o) { o.border_width = -1; }, pages,
       "el grosor de la línea debe ser cero o más (llegó -1)"},
      {"infinite sheet", [](NUpOptions& o) { o.sheet_size = std::pair(INFINITY, 595.0f); }, pages,
       "el ancho de la hoja debe ser un número positivo (llegó inf)"},
      {"margin fills the sheet", [](NUpOptions& o) { o.margin = 100; }, pages,
       "el margen y la separación no dejan sitio para las páginas en la hoja"},
      {"huge gutter", [](NUpOptions& o) { o.gutter = 3e38f; }, pages,
       "el margen y la separación no dejan sitio para las páginas en la hoja"},
      {"page without width", [](NUpOptions&) {}, pages,
       "el ancho de la página 3 debe ser un número positivo (llegó 0)"},
  };
  // The default sheet is the first page's 200 x 300, so a margin of 100 on both sides uses up the
  // whole width. The gutter of 3e38 is finite and passes the number check, but leaves a negative
  // cell. Payloads lack the "argumento inválido: " prefix that the entry point's messages carry.
  for (auto& c : cases) {
    NUpOptions o = options(4);
    c.change(o);
    auto failure = error_of([&] { plan_n_up(c.pages, o); });
    EXPECT_EQ(failure.kind(), pdfcore::error::Kind::InvalidArgument) << c.what;
    EXPECT_EQ(failure.payload(), c.message) << c.what;
  }
}

TEST(NUp, DrawsEveryPageInItsCellOnNewSheets) {
  // Five coloured pages, the third without content; a rotated /Pages root with an outline,
  // a form, an annotation and optional content that must not all survive.
  std::vector<fixture::PaintedPage> pages;
  // A null colour marks the page that gets no /Contents; it still has to take up slot 2 and keep
  // its frame.
  const char* colours[] = {"1 0 0", "0 1 0", nullptr, "0 0 1", "1 1 0"};
  for (const char* colour : colours) {
    // Five pages and their contents fill objects 3 to 12, so the widget is object 13 and the layer
    // object 14. Adding a page shifts both numbers, here and in the catalog entries.
    fixture::PaintedPage page{"/MediaBox [0 0 200 300] /Annots [13 0 R]", std::nullopt};
    if (colour) page.content = fill(colour, 0, 0, 200, 300);
    pages.push_back(page);
  }
  std::string pdf =
      fixture::painted_pdf(pages,
                           "/Outlines << /Count 0 >> /AcroForm << /Fields [13 0 R] >> "
                           "/OCProperties << /OCGs [14 0 R] /D << /OFF [14 0 R] >> >>",
                           {"<< /Type /Annot /Subtype /Widget /FT /Tx /T (f) /Rect [0 0 10 10] >>",
                            "<< /Type /OCG /Name (layer) >>"},
                           "/Root 1 0 R /Info << /Title (kept) >>");
  // Four per sheet, portrait, margin 10, gutter 10, border on with a line width of 2, and no sheet
  // size, so sheets are 200 x 300 like the first page.
  auto result = take(pdfcore_n_up(ptr(pdf), pdf.size(), 4, 0, 10, 10, 1, 2, 0, 0));
  ASSERT_EQ(result.status, 0) << result.message;

  auto document = fixture::open(result.bytes);
  auto sheets = document->getAllPages();
  ASSERT_EQ(sheets.size(), 2u);
  for (auto& sheet : sheets) {
    EXPECT_EQ(sheet.getKey("/MediaBox").unparse(), "[ 0 0 200 300 ]");
    // Comparing the whole key set also proves that nothing else, such as /Annots, was carried over
    // to the sheet.
    EXPECT_EQ(sheet.getKeys(),
              (std::set<std::string>{"/Type", "/Parent", "/MediaBox", "/Resources", "/Contents"}));
  }
  // Form names follow the page index, so the blank third page leaves a gap at 2.
  EXPECT_EQ(sheets[0].getKey("/Resources").getKey("/XObject").getKeys(),
            (std::set<std::string>{"/PdfCoreNUp0", "/PdfCoreNUp1", "/PdfCoreNUp3"}));
  QPDFObjectHandle root = document->getRoot();
  // The outline and the form are dropped, but the layer settings stay, with the hidden layer still
  // listed as off.
  EXPECT_EQ(root.getKeys(), (std::set<std::string>{"/Type", "/Pages", "/OCProperties"}));
  EXPECT_EQ(root.getKey("/OCProperties").getKey("/D").getKey("/OFF").getArrayNItems(), 1);
  EXPECT_EQ(document->getTrailer().getKey("/Info").getKey("/Title").getStringValue(), "kept");

  // Cells of 85 x 135 hold pages scaled to 85 x 127.5; the blank page keeps its frame.
  auto contents = fixture::content_texts(sheets[0]);
  ASSERT_EQ(contents.size(), 7u);  // three forms and four frames
  // Each page's frame follows its form, so index 4 is the blank page's frame: form, frame, form,
  // frame, then this one. Its scale is min(85 / 200, 135 / 300) = 0.425, its height 127.5, and its
  // y 10 + (135 - 127.5) / 2 = 13.75.
  EXPECT_EQ(contents[4], "q\n0.55 G\n2 w\n10 13.75 85 127.5 re\nS\nQ");
  auto first = fixture::render(result.bytes, 1);
  // Pixels are addressed in page coordinates with y upwards, so 220 lies in the top row. The
  // columns start at 10 and 105 and are 85 wide, which puts 52 and 147 near their centres.
  EXPECT_EQ(first.at(52, 220), fixture::kRed);
  EXPECT_EQ(first.at(147, 220), fixture::kGreen);
  EXPECT_EQ(first.at(52, 77), fixture::kWhite);
  EXPECT_EQ(first.at(147, 77), fixture::kBlue);
  // The 2 wide line is centred on x = 10 and covers 9 to 11. Its grey 0.55 is about 140 of 255,
  // and the range leaves room for antialiasing.
  auto frame = first.at(10, 77);
  EXPECT_TRUE(frame[0] == frame[1] && frame[1] == frame[2] && frame[0] > 120 && frame[0] < 160)
      << int(frame[0]);
  auto second = fixture::render(result.bytes, 2);
  EXPECT_EQ(second.at(52, 220), (fixture::Rgb{255, 255, 0}));
  EXPECT_EQ(second.at(147, 220), fixture::kWhite);
  EXPECT_EQ(second.at(52, 77), fixture::kWhite);
}

TEST(NUp, PlacesTurnedAndCroppedPagesAsTheyAreDisplayed) {
  // Red on the lower left of the unturned page, which /Rotate 90 shows top left. The second
  // page's crop box keeps only its green middle.
  std::string pdf = fixture::painted_pdf(
      {{"/MediaBox [0 0 200 300] /Rotate 90", fill("1 0 0", 0, 0, 100, 150)},
       {"/MediaBox [0 0 400 300] /CropBox [50 50 350 250]",
        fill("0 0 1", 0, 0, 400, 300) + " " + fill("0 1 0", 50, 50, 300, 200)}});
  auto result = n_up_call(pdf, 2, 1);
  ASSERT_EQ(result.status, 0) << result.message;
  // Landscape sheet 300 x 200 of two 150 x 200 cells; each page 150 x 100, centred.
  auto sheet = fixture::render(result.bytes);
  EXPECT_EQ(sheet.width, 300);
  // Turned clockwise, the red 100 x 150 area becomes 150 x 100 at the top left. At half scale,
  // with the page spanning y 50 to 150, it covers x 0 to 75 and y 100 to 150.
  EXPECT_EQ(sheet.at(37, 125), fixture::kRed);
  EXPECT_EQ(sheet.at(112, 75), fixture::kWhite);
  EXPECT_EQ(sheet.at(112, 60), fixture::kWhite);
  // Two samples just inside opposite corners show that the crop box fills the whole 150 x 100
  // placement. The sample at (225, 40) lies just below it, where the blue outside the crop box
  // would show if the form were not clipped.
  EXPECT_EQ(sheet.at(152, 52), fixture::kGreen);
  EXPECT_EQ(sheet.at(297, 147), fixture::kGreen);
  EXPECT_EQ(sheet.at(225, 40), fixture::kWhite);
  // The turn is already part of the placement; a /Rotate left on the sheet would turn everything
  // again.
  EXPECT_FALSE(fixture::result_pages(result.bytes)[0].hasKey("/Rotate"));

  // The sizes the plan works from are the displayed ones.
  auto sizes = read_page_boxes(pdf);
  ASSERT_EQ(sizes.size(), 2u);
  // Width and height are swapped for the quarter turn, while the rotation is still reported so
  // that the drawing can apply it.
  EXPECT_EQ(sizes[0].width, 300);
  EXPECT_EQ(sizes[0].height, 200);
  EXPECT_EQ(sizes[0].rotation, 90);
  EXPECT_EQ(sizes[1].width, 300);
  EXPECT_EQ(sizes[1].height, 200);
  EXPECT_EQ(sizes[1].rotation, 0);
}

TEST(NUp, EntryPointDecodesOrientationAndSheetSize) {
  std::string pdf = fixture::pages_pdf(3);
  auto bad = n_up_call(pdf, 2, 2);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.message,
            "argumento inválido: orientation fuera de rango (0=vertical, 1=apaisada, recibido 2)");
  auto three = n_up_call(pdf, 3, 0);
  EXPECT_EQ(
      three.message,
      "argumento inválido: disposición no admitida: 3 páginas por hoja (válidas: 2, 4, 6, 9)");
  EXPECT_EQ(take(pdfcore_n_up(nullptr, 0, 2, 0, 0, 0, 0, 1, 0, 0)).message,
            "argumento inválido: input es NULL");
  // Both sides are above zero, so this counts as a given size and is refused for being infinite,
  // unlike the NaN below, which falls back to the first page.
  EXPECT_EQ(n_up_call(pdf, 2, 0, 842, INFINITY).message,
            "argumento inválido: el alto de la hoja debe ser un número positivo (llegó inf)");
  EXPECT_EQ(n_up_call(pdf, 2, 0, 0, 0, NAN).status, 1);

  // One side missing, negative or NaN: sheets of the first page's size (200 x 300).
  const float halves[][2] = {{595, 0}, {-595, 842}, {NAN, 842}};
  for (auto& sides : halves) {
    auto result = n_up_call(pdf, 2, 0, sides[0], sides[1]);
    ASSERT_EQ(result.status, 0) << result.message;
    auto sheets = fixture::result_pages(result.bytes);
    // Three pages at two per sheet need a second, half filled sheet.
    EXPECT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].getKey("/MediaBox").unparse(), "[ 0 0 200 300 ]") << sides[0];
  }
  auto given = n_up_call(pdf, 2, 1, 595, 842);
  ASSERT_EQ(given.status, 0) << given.message;
  EXPECT_EQ(fixture::result_pages(given.bytes)[0].getKey("/MediaBox").unparse(), "[ 0 0 842 595 ]");
}

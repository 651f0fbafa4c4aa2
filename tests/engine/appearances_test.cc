// Appearances drawn for ink and notes (as the icon they name) that come without one, so that
// a printer's renderer draws them as the viewer does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

#include "support/pdf_builder.h"
#include "support/render.h"

using fixture::ptr;
using fixture::Renderer;
using fixture::take;

namespace {

// Red ink 4 wide without an appearance; blue ink of no width whose appearance names a missing
// object; a note without appearance or colour; hidden ink; ink with its own green appearance.
std::string annotated() {
  return fixture::one_page_pdf(
      "/MediaBox [0 0 300 300] /Annots [4 0 R 5 0 R 6 0 R 7 0 R 8 0 R]",
      {
          "<< /Type /Annot /Subtype /Ink /F 4 /Rect [20 20 140 140]"
          " /C [1 0 0] /BS << /W 4 >> /InkList [[30 30 130 130]] >>",
          "<< /Type /Annot /Subtype /Ink /F 4 /Rect [160 20 280 140]"
          " /C [0 0 1] /Border [0 0 0] /AP << /N 99 0 R >>"
          " /InkList [[170 30 270 130]] >>",
          "<< /Type /Annot /Subtype /Text /F 4 /Rect [200 200 240 240]"
          " /Contents (note) >>",
          "<< /Type /Annot /Subtype /Ink /F 6 /Rect [20 160 140 280]"
          " /C [1 0 0] /InkList [[30 170 130 270]] >>",
          "<< /Type /Annot /Subtype /Ink /F 4 /Rect [150 150 190 190]"
          " /C [1 0 0] /InkList [[150 150 190 190]] /AP << /N 9 0 R >> >>",
          fixture::stream("/Type /XObject /Subtype /Form /BBox [150 150 190 190]",
                          "0 1 0 rg 150 150 40 40 re f"),
      });
}

bool near(const fixture::Raster& raster, int x, int y, fixture::Rgb colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (raster.at(x + dx, y + dy) == colour) return true;
  return false;
}

// Within the rounding of a colour written with three decimals.
bool about(fixture::Rgb shown, fixture::Rgb wanted) {
  for (size_t i = 0; i < 3; ++i)
    if (std::abs(int(shown[i]) - int(wanted[i])) > 1) return false;
  return true;
}

}  // namespace

TEST(DrawMissingAppearances, PopplerAndMuPdfDrawTheInkAndNoteAsTheViewerDoes) {
  const std::string pdf = annotated();
  auto result = take(pdfcore_draw_missing_appearances(ptr(pdf), pdf.size()));
  ASSERT_EQ(result.status, 0) << result.message;
  for (Renderer renderer : {Renderer::poppler, Renderer::mupdf}) {
    SCOPED_TRACE(renderer == Renderer::poppler ? "poppler" : "mupdf");
    const fixture::Raster page = fixture::render(result.bytes, 1, renderer);
    EXPECT_TRUE(near(page, 80, 80, fixture::kRed)) << "ink without an appearance";
    EXPECT_TRUE(near(page, 81, 79, fixture::kRed)) << "drawn 4 wide";
    EXPECT_TRUE(near(page, 220, 80, fixture::kBlue)) << "ink whose appearance names nothing";
    EXPECT_TRUE(about(page.at(208, 218), {255, 214, 10})) << "the note's sheet";
    EXPECT_TRUE(about(page.at(220, 221), {64, 64, 64})) << "a line written on it";
    EXPECT_EQ(page.at(80, 220), fixture::kWhite) << "hidden ink stays hidden";
    EXPECT_EQ(page.at(170, 170), fixture::kGreen) << "an appearance of its own is kept";
  }
  // Only the three that needed one got an appearance.
  auto document = fixture::open(result.bytes);
  QPDFObjectHandle page = document->getAllPages().at(0);
  auto annots = page.getKey("/Annots");
  EXPECT_TRUE(annots.getArrayItem(0).getKey("/AP").getKey("/N").isStream());
  EXPECT_TRUE(annots.getArrayItem(1).getKey("/AP").getKey("/N").isStream());
  EXPECT_TRUE(annots.getArrayItem(2).getKey("/AP").getKey("/N").isStream());
  EXPECT_FALSE(annots.getArrayItem(3).hasKey("/AP"));
  EXPECT_EQ(fixture::stream_text(annots.getArrayItem(4).getKey("/AP").getKey("/N")),
            "0 1 0 rg 150 150 40 40 re f");
}

// Each named icon, and an unknown name, 40 points wide in a row: in each, a point that shows
// the note's colour and one that shows the marks on it (dark on a light colour) or the page.
TEST(DrawMissingAppearances, ANoteShowsTheIconItNames) {
  struct Spot {
    double x, y;  // on the icon's grid of 20 by 20
    fixture::Rgb colour;
  };
  const fixture::Rgb fill{255, 255, 0}, mark{64, 64, 64}, page = fixture::kWhite;
  struct Case {
    const char* name;
    Spot coloured, other;
  };
  const Case cases[] = {
      {"Note", {4, 9, fill}, {10, 10.5, mark}},          // a sheet with lines
      {"Comment", {6, 4.4, fill}, {10, 14, mark}},       // a bubble's tail, a line in it
      {"Key", {6, 13, fill}, {5, 10.25, page}},          // the bow and its hole
      {"Help", {3.5, 10, fill}, {10, 4.6, mark}},        // a disc, the question mark's dot
      {"Paragraph", {7, 14, fill}, {6, 5, page}},        // the bowl, under it
      {"NewParagraph", {4.5, 8, fill}, {10, 14, page}},  // an arrow's head, beside it
      {"Insert", {10, 15, fill}, {10, 6, page}},         // a caret's point, under it
      {"Bogus", {4, 9, fill}, {10, 10.5, mark}},         // an unknown name: a note
  };
  std::string annots;
  std::vector<std::string> bodies;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int left = 10 + 50 * int(i);
    annots += std::to_string(4 + i) + " 0 R ";
    bodies.push_back("<< /Type /Annot /Subtype /Text /F 4 /C [1 1 0] /Name /" +
                     std::string(cases[i].name) + " /Rect [" + std::to_string(left) + " 100 " +
                     std::to_string(left + 40) + " 140] >>");
  }
  const std::string pdf =
      fixture::one_page_pdf("/MediaBox [0 0 400 200] /Annots [" + annots + "]", bodies);
  auto result = take(pdfcore_draw_missing_appearances(ptr(pdf), pdf.size()));
  ASSERT_EQ(result.status, 0) << result.message;
  for (Renderer renderer : {Renderer::poppler, Renderer::mupdf}) {
    SCOPED_TRACE(renderer == Renderer::poppler ? "poppler" : "mupdf");
    const fixture::Raster raster = fixture::render(result.bytes, 1, renderer);
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].name);
      for (const Spot& spot : {cases[i].coloured, cases[i].other}) {
        const int x = int(std::lround(10 + 50 * int(i) + 2 * spot.x));
        const int y = int(std::lround(100 + 2 * spot.y));
        EXPECT_TRUE(about(raster.at(x, y), spot.colour)) << spot.x << "," << spot.y;
      }
    }
  }
}

TEST(DrawMissingAppearances, WithNothingToDrawTheInputComesBackAndEncryptedInputIsRefused) {
  const std::string plain = fixture::pages_pdf(2);
  auto same = take(pdfcore_draw_missing_appearances(ptr(plain), plain.size()));
  ASSERT_EQ(same.status, 0) << same.message;
  EXPECT_EQ(same.bytes, plain);

  const std::string locked = fixture::encrypt(annotated(), "", "owner");
  EXPECT_EQ(take(pdfcore_draw_missing_appearances(ptr(locked), locked.size())).status, 4);
}

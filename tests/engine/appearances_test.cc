// Appearances drawn for ink and notes that come without one, so that a printer's renderer
// draws them as the viewer does.
#include <gtest/gtest.h>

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
    EXPECT_TRUE(about(page.at(204, 220), {255, 214, 10})) << "the note's sheet";
    EXPECT_EQ(page.at(220, 220), fixture::kWhite) << "the note's inner square";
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

TEST(DrawMissingAppearances, WithNothingToDrawTheInputComesBackAndEncryptedInputIsRefused) {
  const std::string plain = fixture::pages_pdf(2);
  auto same = take(pdfcore_draw_missing_appearances(ptr(plain), plain.size()));
  ASSERT_EQ(same.status, 0) << same.message;
  EXPECT_EQ(same.bytes, plain);

  const std::string locked = fixture::encrypt(annotated(), "", "owner");
  EXPECT_EQ(take(pdfcore_draw_missing_appearances(ptr(locked), locked.size())).status, 4);
}

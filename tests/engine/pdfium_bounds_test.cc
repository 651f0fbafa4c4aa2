// What PDFium is given to do is judged before it does it: the size of the image it is to draw,
// and the work of pages whose content hides behind encryption, glyph procedures and patterns.
#include <gtest/gtest.h>
#include <pdfcore.h>

#include <string>

#include "support/pdf_builder.h"

using fixture::ptr;
using fixture::stream;
using fixture::take;

namespace {

[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

constexpr uint64_t kMiB = 1 << 20;

TEST(PdfiumBounds, AnImageTheOutputFormatCannotHoldIsRefusedBeforePdfiumDrawsIt) {
  // A sliver kept to the pixel cap is 80 million pixels wide; its content would pass the stream
  // cap, so a page that PDFium drew would fail on that instead.
  const std::string pdf =
      fixture::one_page_pdf("/MediaBox [0 0 3400000000 57] /Contents 4 0 R",
                            {stream("/Filter /FlateDecode", fixture::zero_bomb("", 300 * kMiB))});
  const std::string refused =
      "error al escribir PDF: no se pudo codificar la imagen de salida: Maximum supported image "
      "dimension is 65500 pixels";
  auto one = take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 1.0f, 1));
  EXPECT_EQ(one.status, 3);
  EXPECT_EQ(one.message, refused);
  PdfBufferList list = pdfcore_render_pages(ptr(pdf), pdf.size(), 0, 2, 1.0f, 1);
  EXPECT_EQ(std::string(list.error_message ? list.error_message : ""), refused);
  pdfcore_buffer_list_free(list);
}

}  // namespace

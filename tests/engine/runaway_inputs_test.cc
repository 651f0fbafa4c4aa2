// Damaged and hostile documents that once kept a call busy without end: each now finishes.
#include <gtest/gtest.h>
#include <pdfcore.h>

#include <string>

#include "support/pdf_builder.h"

using fixture::ptr;
using fixture::shared_fields_pdf;
using fixture::take;

namespace {

[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// A widget with an appearance, so that flattening draws it and takes it out of the tree.
const std::string kDrawnLeaf = " /Subtype /Widget /Rect [72 600 172 620] /AP << /N 4 0 R >>";

TEST(RunawayInputs, FlatteningAFieldTreeThatSharesItsKidsDecidesEachFieldOnce) {
  // Thirty levels: within the depth a form is walked to, with a billion paths to the leaf.
  const std::string pdf = shared_fields_pdf(30, kDrawnLeaf);
  PdfBuffer report{};
  auto flattened = take(pdfcore_flatten(ptr(pdf), pdf.size(), 1, 1, &report));
  pdfcore_buffer_free(report);
  ASSERT_EQ(flattened.status, 0) << flattened.message;
  // The only field went, and with it the form.
  auto loaded = fixture::load(flattened.bytes);
  EXPECT_FALSE(loaded->getRoot().hasKey("/AcroForm"));
}

TEST(RunawayInputs, AFieldTreeBehindADamagedDictionaryIsJudgedAsPdfiumReadsIt) {
  // PDFium reads past the stray byte and finds the kids; so must the walk that bounds it.
  const std::string pdf = shared_fields_pdf(40, "", 4);
  auto text = take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0));
  EXPECT_EQ(text.status, 0) << text.message;
  EXPECT_EQ(text.bytes, "Shared fields\n");
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0)).status, 0);
}

}  // namespace

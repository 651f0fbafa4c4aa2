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

TEST(RunawayInputs, AFieldTreeIsJudgedAsPdfiumMayReadItWhereTheFileIsDamaged) {
  const std::string shared = shared_fields_pdf(40);
  const struct {
    const char* name;
    std::string pdf;
  } cases[] = {
      // PDFium reads past the stray byte and finds the kids; so must the walk that bounds it.
      {"a stray byte in a field", shared_fields_pdf(40, "", 4)},
      // A later, broken copy of a field after the end of the file, which the cross-reference
      // table does not list: PDFium reads the first.
      {"a broken later copy",
       shared + "11 0 obj\n<< /T (f5) /Kids [12 0 R 12 0 R\x9B >>\nendobj\n"},
      // The same for the catalog, which names the form.
      {"a broken later copy of the catalog", shared + "1 0 obj\n/FT /Tx >>\nendobj\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto text = take(pdfcore_extract_text(ptr(c.pdf), c.pdf.size(), nullptr, 0));
    EXPECT_EQ(text.status, 0) << text.message;
    EXPECT_EQ(text.bytes, "Shared fields\n");
    EXPECT_EQ(take(pdfcore_render_page(ptr(c.pdf), c.pdf.size(), 0, 0.2f, 0)).status, 0);
  }
}

}  // namespace

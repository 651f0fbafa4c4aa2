// Damaged and hostile documents that once kept a call busy without end: each now finishes.
#include <gtest/gtest.h>
#include <pdfcore.h>

#include <string>
#include <vector>

#include "support/pdf_builder.h"

using fixture::ptr;
using fixture::shared_fields_pdf;
using fixture::stream;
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

// A page after a page tree node whose kids are one empty node listed twice, then its kids the
// same, `depth` levels down: 2^depth paths with no page on any. `count` is each node's /Count
// entry, none when empty; `bottom` what the last node has for kids.
std::string shared_empty_kids_pdf(int depth, const std::string& count = "",
                                  const std::string& bottom = "/Kids []") {
  const int first = 4, page = first + depth;
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [" + std::to_string(first) + " 0 R " +
                                          std::to_string(page) + " 0 R] " + count + " >>",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  for (int level = 0; level < depth; ++level) {
    std::string kid = std::to_string(first + level + 1) + " 0 R";
    objects.push_back("<< /Type /Pages " +
                      (level + 1 < depth ? "/Kids [" + kid + " " + kid + "]" : bottom) + " " +
                      count + " >>");
  }
  objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents " +
                    std::to_string(page + 1) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
  objects.push_back(stream("", "BT /F1 24 Tf 20 100 Td (Shared kids) Tj ET"));
  return fixture::build_pdf(objects);
}

TEST(RunawayInputs, APageTreePdfiumWouldCountWithoutEndIsRefusedBeforeItLoads) {
  // PDFium counts the pages as it loads a document, going down every path to a node whose
  // count it cannot trust: an absent one, or 0.
  // A node of type /Pages without /Kids is one PDFium goes into all the same, and finds empty.
  for (const auto& [count, bottom] :
       {std::pair{"", "/Kids []"}, std::pair{"/Count 0", "/Kids []"}, std::pair{"", ""}}) {
    SCOPED_TRACE(count + std::string(" ") + bottom);
    const std::string pdf = shared_empty_kids_pdf(30, count, bottom);
    const std::string limit =
        "límite superado: page tree exceeds the 2000000-node limit of counting its pages";
    EXPECT_EQ(pdfcore_page_count(ptr(pdf), pdf.size()), -6);
    auto text = take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0));
    EXPECT_EQ(text.status, 6);
    EXPECT_EQ(text.message, limit);
    auto image = take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 1, 0));
    EXPECT_EQ(image.status, 6);
    EXPECT_EQ(image.message, limit);
    PdfBufferList images = pdfcore_render_pages(ptr(pdf), pdf.size(), 0, 2, 1, 0);
    EXPECT_EQ(images.error_code, 6);
    pdfcore_buffer_list_free(images);
  }
  // Depth d has PDFium go into 2^d - 1 nodes: the limit falls between 20 and 21 levels.
  const std::string within = shared_empty_kids_pdf(20), beyond = shared_empty_kids_pdf(21);
  EXPECT_EQ(pdfcore_page_count(ptr(within), within.size()), 1);
  EXPECT_EQ(pdfcore_page_count(ptr(beyond), beyond.size()), -6);
  // Shared as far as a count costs little, the tree is read, its one page found behind the
  // empty kids.
  const std::string shallow = shared_empty_kids_pdf(12);
  EXPECT_EQ(pdfcore_page_count(ptr(shallow), shallow.size()), 1);
  auto text = take(pdfcore_extract_text(ptr(shallow), shallow.size(), nullptr, 0));
  EXPECT_EQ(text.status, 0) << text.message;
  EXPECT_EQ(text.bytes, "Shared kids\n");
  // A count PDFium trusts at the top spares it the walk; finding the page would not end, and
  // that page is refused as one that asks too much.
  const std::string trusted = shared_empty_kids_pdf(30, "/Count 1");
  EXPECT_EQ(pdfcore_page_count(ptr(trusted), trusted.size()), 1);
  EXPECT_EQ(take(pdfcore_render_page(ptr(trusted), trusted.size(), 0, 1, 0)).status, 6);
}

}  // namespace

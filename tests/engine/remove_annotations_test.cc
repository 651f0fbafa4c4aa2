// Removing annotations by category, and counting them.
#include <gtest/gtest.h>

#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

#include "support/pdf_builder.h"

using fixture::open;
using fixture::ptr;
using fixture::take;

namespace {

// Page 3 lists two comments (one with a reply and a pop-up), two marks, a
// stamp, a link, a widget, a pop-up, a sound and a direct square; page 4 lists
// the highlight again. The structure tree refers to the text note.
std::string annotated() {
  // Objects take their numbers from their place in this list, starting at 1: the pages are 3 and
  // 4, the annotations 5 to 14, the structure tree root 16. Inserting an entry shifts those after
  // it and breaks the references, which are written out as text.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /StructTreeRoot 16 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [5 0 R 6 0 R 7 0 R 8 0 R"
      " 9 0 R 10 0 R 11 0 R 12 0 R 13 0 R 14 0 R << /Subtype /Square /Rect [0 0 5 5] >>] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [7 0 R] >>",
      "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents (note) /Popup 12 0 R >>",
      "<< /Type /Annot /Subtype /FreeText /Rect [0 0 10 10] /Contents (typed) >>",
      "<< /Type /Annot /Subtype /Highlight /Rect [0 0 10 10] >>",
      "<< /Type /Annot /Subtype /Stamp /Rect [0 0 10 10] /Name /Approved >>",
      "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /A << /S /URI /URI (https://x.org) >> >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [0 0 10 10] >>",
      "<< /Type /Annot /Subtype /Ink /Rect [0 0 10 10] /InkList [[0 0 5 5]] >>",
      "<< /Type /Annot /Subtype /Popup /Rect [0 0 50 50] /Parent 5 0 R >>",
      "<< /Type /Annot /Subtype /Sound /Rect [0 0 10 10] >>",
      "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /IRT 7 0 R /Contents (reply) >>",
      "",
      "<< /Type /StructTreeRoot /K << /S /Annot /K << /Type /OBJR /Obj 5 0 R >> >> >>",
  });
}

// A page of a result; the document stays open for the rest of the run.
QPDFObjectHandle page_of(const std::string& pdf, size_t index) {
  // A QPDF handle reads through the document it came from, so the static vector owns each opened
  // document; a local one would be destroyed on return and leave the caller a dead handle.
  static std::vector<std::unique_ptr<QPDF>> documents;
  documents.push_back(open(pdf));
  QPDFObjectHandle page = documents.back()->getAllPages().at(index);
  return page;
}

// Keeps the order of the /Annots array. A page without the key and a page with an empty array both
// give an empty list, so the removal test needs hasKey to tell them apart.
std::vector<std::string> subtypes(const std::string& pdf, size_t page) {
  std::vector<std::string> out;
  auto annots = page_of(pdf, page).getKey("/Annots");
  if (!annots.isArray()) return out;
  for (auto& annot : annots.aitems()) out.push_back(annot.getKey("/Subtype").getName());
  return out;
}

fixture::Result remove(const std::string& pdf, int32_t comments, int32_t marks, int32_t stamps,
                       int32_t links) {
  return take(pdfcore_remove_annotations(ptr(pdf), pdf.size(), comments, marks, stamps, links));
}

}  // namespace

TEST(CountAnnotations, CountsEachAnnotationOnceByCategory) {
  std::string pdf = annotated();
  auto counts = take(pdfcore_count_annotations(ptr(pdf), pdf.size()));
  ASSERT_EQ(counts.status, 0) << counts.message;
  // The total is 11 rather than 12 because the highlight, listed on both pages, counts once.
  // Comments are the note, the typed text and the reply; marks are the highlight, the ink and the
  // direct square.
  EXPECT_EQ(counts.bytes,
            "{\"comments\":3,\"marks\":3,\"stamps\":1,\"links\":1,\"widgets\":1,\"popups\":1,"
            "\"other\":1,\"total\":11}");
}

TEST(RemoveAnnotations, RemovesChosenCategoriesWithTheirPopups) {
  std::string pdf = annotated();
  auto result = remove(pdf, 2, 0, 0, 0);  // any non-zero value means on
  ASSERT_EQ(result.status, 0) << result.message;
  // With comments alone chosen, objects 5, 6 and 14 go, and pop-up 12 goes with its parent note:
  // 11 entries less 4 leaves these 7 in their old order.
  EXPECT_EQ(subtypes(result.bytes, 0),
            (std::vector<std::string>{"/Highlight", "/Stamp", "/Link", "/Widget", "/Ink", "/Sound",
                                      "/Square"}));
  // Nothing refers to the removed note any more, so it is not in the file.
  auto document = open(result.bytes);
  for (auto& object : document->getAllObjects()) {
    if (!object.isDictionary()) continue;
    // getKey gives null for a missing key and unparse turns that into "null", so a dictionary
    // without /Subtype passes.
    EXPECT_NE(object.getKey("/Subtype").unparse(), "/Text");
    EXPECT_NE(object.getKey("/Subtype").unparse(), "/Popup");
  }
  // The structure element and its object reference stay in the tree; it is the target that reads
  // as null.
  auto marker = document->getRoot().getKey("/StructTreeRoot").getKey("/K").getKey("/K");
  EXPECT_TRUE(marker.getKey("/Obj").isNull());

  auto marks = remove(pdf, 0, 1, 1, 1);
  ASSERT_EQ(marks.status, 0) << marks.message;
  EXPECT_EQ(subtypes(marks.bytes, 0), (std::vector<std::string>{"/Text", "/FreeText", "/Widget",
                                                                "/Popup", "/Sound", "/Text"}));
  EXPECT_EQ(subtypes(marks.bytes, 1), std::vector<std::string>{});
  // The highlight was this page's sole annotation, so the key itself goes instead of leaving an
  // empty array.
  EXPECT_FALSE(page_of(marks.bytes, 1).hasKey("/Annots"));
  // The reply outlives the highlight it answered.
  auto reply = page_of(marks.bytes, 0).getKey("/Annots").getArrayItem(5);
  EXPECT_EQ(reply.getKey("/Contents").getStringValue(), "reply");
  EXPECT_TRUE(reply.getKey("/IRT").isNull());
}

TEST(RemoveAnnotations, NothingChosenOrNothingToRemoveReturnsTheInput) {
  std::string pdf = annotated();
  // Compared byte for byte: with no work to do the input comes back, not a rewritten equivalent.
  EXPECT_EQ(remove(pdf, 0, 0, 0, 0).bytes, pdf);
  std::string plain = fixture::pages_pdf(2);
  EXPECT_EQ(remove(plain, 1, 1, 1, 1).bytes, plain);
}

TEST(RemoveAnnotations, RefusesEncryptedInput) {
  std::string locked = fixture::encrypt(annotated(), "user", "owner");
  // Status 4 stands for encrypted input, in counting as in removing; bytes that cannot be parsed
  // give 2 below.
  EXPECT_EQ(remove(locked, 1, 1, 1, 1).status, 4);
  EXPECT_EQ(take(pdfcore_count_annotations(ptr(locked), locked.size())).status, 4);
  EXPECT_EQ(take(pdfcore_count_annotations(nullptr, 0)).message,
            "argumento inválido: input es NULL");
  EXPECT_EQ(remove("%PDF-1.4 junk", 1, 0, 0, 0).status, 2);
}

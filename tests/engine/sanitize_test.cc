// Removing active content, judged by reading every object of the result.
#include <gtest/gtest.h>

#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

#include "support/pdf_builder.h"

using fixture::open;
using fixture::ptr;
using fixture::take;

namespace {

fixture::Result sanitize(const std::string& pdf, int32_t keep_attachments) {
  return take(pdfcore_sanitize(ptr(pdf), pdf.size(), keep_attachments));
}

std::string inspect(const std::string& pdf) {
  auto result = take(pdfcore_inspect_active_content(ptr(pdf), pdf.size()));
  EXPECT_EQ(result.status, 0) << result.message;
  return result.bytes;
}

// Every object of a document in its textual form, streams by their dictionary.
std::string all_objects(const std::string& pdf) {
  auto document = open(pdf);
  std::string text;
  for (auto& object : document->getAllObjects())
    text += (object.isStream() ? object.getDict() : object).unparseResolved() + "\n";
  return text;
}

// One of everything that may run, and navigation that must stay.
//  1 catalog: an opening action that prints and launches, document triggers, XFA
//  4 page with triggers and six annotations; 10 a page that lists the link again
std::string active_document() {
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /OpenAction 20 0 R /AA << /WC 21 0 R /WS << /S /Hide /T (x) "
      ">> >>"
      " /Names << /JavaScript 22 0 R /EmbeddedFiles 23 0 R >> /AcroForm 24 0 R"
      " /Outlines 26 0 R /NeedsRendering true /AF [25 0 R] >>",
      "<< /Type /Pages /Kids [4 0 R 10 0 R] /Count 2 >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 5 0 R"
      " /AA << /O << /S /JavaScript /JS (app.alert\\(1\\)) >> /C << /S /Named /N /NextPage >> >>"
      " /Annots [6 0 R 7 0 R 8 0 R 9 0 R 11 0 R 12 0 R] >>",
      fixture::stream("", "BT /F1 12 Tf 20 20 Td (page) Tj ET"),
      // a link to the web whose chain also runs a script: the script goes, the link stays
      "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /A << /S /URI /URI (https://example.org)"
      " /Next [<< /S /JavaScript /JS (x) >> << /S /GoTo /D [4 0 R /Fit] >>] >> >>",
      "<< /Type /Annot /Subtype /Link /Rect [0 20 10 30] /A << /S /GoTo /D [4 0 R /Fit] >> >>",
      "<< /Type /Annot /Subtype /Link /Rect [0 40 10 50] /A << /S /Launch /F (calc.exe) >> >>",
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (send) /Rect [0 60 10 70]"
      " /A << /S /SubmitForm /F (https://example.org) >> /AA << /D << /S /Named /N /Print >> >> >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [6 0 R] >>",
      "<< /Type /Annot /Subtype /FileAttachment /Rect [0 80 10 90] /FS 25 0 R /Popup 12 0 R >>",
      "<< /Type /Annot /Subtype /Popup /Rect [0 80 50 120] /Parent 11 0 R >>",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      // 20 the opening action; 21 a script both triggered and in the script tree
      "<< /S /Named /N /Print /Next << /S /Launch /F (cmd) >> >>",
      "<< /S /JavaScript /JS (bye\\(\\)) >>",
      "<< /Names [(a) 21 0 R (b) << /S /JavaScript /JS (b\\(\\)) >>] >>",
      "<< /Names [(notes.txt) 25 0 R] >>",
      "<< /Fields [9 0 R] /XFA 28 0 R >>",
      "<< /Type /Filespec /F (notes.txt) /EF << /F 27 0 R >> >>",
      "<< /Type /Outlines /First 29 0 R /Count 1 >>",
      fixture::stream("/Type /EmbeddedFile", "secret notes"),
      fixture::stream("", "<xdp/>"),
      "<< /Title (Start) /Parent 26 0 R /A << /S /JavaScript /JS (o\\(\\)) >> >>",
  });
}

constexpr const char* kActiveCounts =
    "{\"javaScript\":5,\"openAction\":1,\"pageActions\":1,\"annotationActions\":1,\"launch\":2,"
    "\"submit\":1,\"embeddedFiles\":1,\"xfa\":1,\"other\":1,\"executable\":13,\"total\":14}";

}  // namespace

TEST(Sanitize, CountsEachItemOnceByKindBeforePlace) {
  // Scripts: the document's trigger (also the tree's first entry), the tree's
  // second entry, the page's trigger, the link's chain, the outline item.
  // Launches come from the opening action's chain and a link; the printing
  // actions count by their place; the file is listed three times, counted once.
  std::string pdf = active_document();
  EXPECT_EQ(inspect(pdf), kActiveCounts);
}

TEST(Sanitize, RemovesWhatRunsKeepsNavigationAndLeavesNoTrace) {
  std::string pdf = active_document();
  auto result = sanitize(pdf, 0);
  ASSERT_EQ(result.status, 0) << result.message;

  std::string objects = all_objects(result.bytes);
  for (const char* trace :
       {"/JavaScript", "/JS", "/Launch", "/SubmitForm", "/AA", "/XFA", "/EmbeddedFile",
        "/NeedsRendering", "/FileAttachment", "/Popup", "secret", "calc.exe", "/AF"})
    EXPECT_EQ(objects.find(trace), std::string::npos) << trace << " in\n" << objects;

  auto document = open(result.bytes);
  auto pages = document->getAllPages();
  auto annots = pages[0].getKey("/Annots");
  ASSERT_EQ(annots.getArrayNItems(), 4);  // web link, jump, the launcher without action, widget
  EXPECT_EQ(annots.getArrayItem(0).getKey("/A").getKey("/URI").getStringValue(),
            "https://example.org");
  // The chain keeps its jump and loses its script.
  auto next = annots.getArrayItem(0).getKey("/A").getKey("/Next");
  ASSERT_TRUE(next.isArray());
  ASSERT_EQ(next.getArrayNItems(), 1);
  EXPECT_EQ(next.getArrayItem(0).getKey("/S").getName(), "/GoTo");
  EXPECT_EQ(annots.getArrayItem(1).getKey("/A").getKey("/S").getName(), "/GoTo");
  EXPECT_FALSE(annots.getArrayItem(2).hasKey("/A"));
  EXPECT_FALSE(document->getRoot().hasKey("/OpenAction"));
  EXPECT_FALSE(document->getRoot().hasKey("/Names"));
  EXPECT_EQ(pages[1].getKey("/Annots").getArrayItem(0).getObjGen(),
            annots.getArrayItem(0).getObjGen());

  std::string zero =
      "{\"javaScript\":0,\"openAction\":0,\"pageActions\":0,\"annotationActions\":0,\"launch\":0,"
      "\"submit\":0,\"embeddedFiles\":0,\"xfa\":0,\"other\":0,\"executable\":0,\"total\":0}";
  EXPECT_EQ(inspect(result.bytes), zero);
  auto again = sanitize(result.bytes, 0);
  EXPECT_EQ(again.bytes, result.bytes);
  // Inspecting changes nothing.
  EXPECT_EQ(inspect(pdf), kActiveCounts);
}

TEST(Sanitize, KeptAttachmentsSurviveWithTheirAnnotation) {
  auto result = sanitize(active_document(), 1);
  ASSERT_EQ(result.status, 0) << result.message;
  std::string objects = all_objects(result.bytes);
  EXPECT_NE(objects.find("/EmbeddedFile"), std::string::npos);
  EXPECT_NE(objects.find("/FileAttachment"), std::string::npos);
  EXPECT_EQ(objects.find("/JavaScript"), std::string::npos);
  std::string left = inspect(result.bytes);
  EXPECT_NE(left.find("\"executable\":0,\"total\":1}"), std::string::npos) << left;
  EXPECT_EQ(sanitize(result.bytes, 1).bytes, result.bytes);
}

TEST(Sanitize, CleanDocumentsComeBackByteForByte) {
  std::vector<std::string> clean = {
      fixture::pages_pdf(2),
      // a plain opening destination, a jump and an empty trigger dictionary stay
      fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R /OpenAction [3 0 R /Fit] >>",
                          "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                          "<< /Type /Page /Parent 2 0 R /AA << >> /Annots [4 0 R] >>",
                          "<< /Type /Annot /Subtype /Link /Rect [0 0 1 1]"
                          " /A << /S /GoTo /D [3 0 R /Fit] >> >>"}),
      fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R"
                          " /OpenAction << /S /GoTo /D [3 0 R /XYZ 0 0 1] >> >>",
                          "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                          "<< /Type /Page /Parent 2 0 R >>"}),
  };
  for (auto& pdf : clean) {
    auto result = sanitize(pdf, 0);
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(result.bytes, pdf);
  }
}

TEST(Sanitize, AScriptTreeBeyondTheWalkLimitsGoesWhole) {
  // The root holds one script; a chain of 40 nodes hides another where no walk reaches.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R /Names << /JavaScript 4 0 R >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< /Names [(top) << /S /JavaScript /JS (top\\(\\)) >>] /Kids [5 0 R] >>",
  };
  for (int level = 0; level < 40; ++level)
    objects.push_back("<< /Kids [" + std::to_string(objects.size() + 2) + " 0 R] >>");
  objects.push_back("<< /Names [(deep) << /S /JavaScript /JS (deep\\(\\)) >>] >>");
  std::string pdf = fixture::build_pdf(objects);

  EXPECT_NE(inspect(pdf).find("{\"javaScript\":1,"), std::string::npos);
  auto result = sanitize(pdf, 0);
  ASSERT_EQ(result.status, 0) << result.message;
  std::string left = all_objects(result.bytes);
  EXPECT_EQ(left.find("deep"), std::string::npos);
  // No node of the tree is left: the only /Kids is the page tree's.
  EXPECT_EQ(left.find("/Names"), std::string::npos);
  EXPECT_EQ(left.find("/Kids"), left.rfind("/Kids"));
}

TEST(Sanitize, RefusesEncryptedAndUnreadableInput) {
  std::string locked = fixture::encrypt(active_document(), "user", "owner");
  auto encrypted = sanitize(locked, 0);
  EXPECT_EQ(encrypted.status, 4);
  auto inspected = take(pdfcore_inspect_active_content(ptr(locked), locked.size()));
  EXPECT_EQ(inspected.status, 4);
  // Opening without a password is not enough either: the tool would write it in the clear.
  std::string open_locked = fixture::encrypt(fixture::pages_pdf(1), "", "owner");
  EXPECT_EQ(sanitize(open_locked, 0).status, 4);

  EXPECT_EQ(sanitize("not a pdf", 0).status, 2);
  auto null = take(pdfcore_sanitize(nullptr, 0, 0));
  EXPECT_EQ(null.message, "argumento inválido: input es NULL");
  auto null_inspect = take(pdfcore_inspect_active_content(nullptr, 0));
  EXPECT_EQ(null_inspect.message, "argumento inválido: input es NULL");
}

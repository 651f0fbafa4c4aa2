// Flattening, judged by rendering pages before and after and by reading the result back.
#include <gtest/gtest.h>

#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

#include "support/pdf_builder.h"
#include "support/render.h"

using fixture::open;
using fixture::ptr;
using fixture::take;

namespace {

struct Outcome {
  fixture::Result document;
  fixture::Result report;
};

Outcome flatten(const std::string& pdf, int32_t forms, int32_t annotations) {
  PdfBuffer report{};
  Outcome out;
  out.document = take(pdfcore_flatten(ptr(pdf), pdf.size(), forms, annotations, &report));
  out.report = take(report);
  return out;
}

std::string targets(const std::string& pdf) {
  auto result = take(pdfcore_count_flatten_targets(ptr(pdf), pdf.size()));
  EXPECT_EQ(result.status, 0) << result.message;
  return result.bytes;
}

std::string box(const char* colour, int width, int height) {
  return std::string(colour) + " rg 0 0 " + std::to_string(width) + " " + std::to_string(height) +
         " re f";
}

// A form: a text field, a checked box (whose unchecked look must not show), a
// parent with a street (appearance turned by its /Matrix) and a city without
// appearance, a hidden field, and a widget whose field is not in the form.
// The page's own content leaves its matrix scaled.
std::string form_document() {
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm 20 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R"
      " /Annots [10 0 R 11 0 R 13 0 R 14 0 R 15 0 R 16 0 R] >>",
      fixture::stream("", "2 0 0 2 0 0 cm 0 0 0 rg 0 0 5 5 re f"),
      fixture::stream("/BBox [0 0 40 10]", box("0 0 1", 40, 10)),
      fixture::stream("/BBox [0 0 10 10]", box("0 1 0", 10, 10)),
      fixture::stream("/BBox [0 0 10 10]", box("1 0 0", 10, 10)),
      fixture::stream("/BBox [0 0 20 10] /Matrix [0 1 -1 0 0 0]", box("0 0 1", 20, 10)),
      fixture::stream("/BBox [0 0 40 10]", box("1 0 0", 40, 10)),
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [20 200 60 210]"
      " /AP << /N 5 0 R >> >>",
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect [20 180 30 190] /AS /Yes"
      " /AP << /N << /Yes 6 0 R /Off 7 0 R >> >> >>",
      "<< /T (address) /Kids [13 0 R 17 0 R] >>",
      "<< /Type /Annot /Subtype /Widget /Parent 12 0 R /T (street) /FT /Tx"
      " /Rect [100 100 110 120] /AP << /N 8 0 R >> >>",
      "<< /Type /Annot /Subtype /Widget /T (secret) /FT /Tx /F 2 /Rect [20 160 60 170]"
      " /AP << /N 9 0 R >> >>",
      "<< /Type /Annot /Subtype /Widget /Parent 17 0 R /Rect [20 140 60 150] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (loose) /Rect [150 20 160 30] /AP << /N 6 0 R "
      ">> >>",
      "<< /T (city) /FT /Tx /Parent 12 0 R /Kids [15 0 R] >>",
      "",
      "",
      "<< /Fields [10 0 R 11 0 R 12 0 R 14 0 R] /CO [10 0 R] /DA (/Helv 0 Tf 0 g) >>",
  });
}

// Page 1: a square with a pop-up, a link, a redaction mark, a hidden stamp and
// a circle on a layer that is off. Page 2: a note without appearance.
std::string annotated_document() {
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [15 0 R] /D << /OFF [15 0 R] >> >> >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300]"
      " /Annots [5 0 R 6 0 R 7 0 R 8 0 R 9 0 R 10 0 R] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [11 0 R] >>",
      "<< /Type /Annot /Subtype /Square /Rect [10 10 50 30] /Popup 6 0 R /AP << /N 12 0 R >> >>",
      "<< /Type /Annot /Subtype /Popup /Rect [60 60 160 120] /Parent 5 0 R >>",
      "<< /Type /Annot /Subtype /Link /Rect [0 250 50 260] /A << /S /URI /URI (https://x.org) >> "
      ">>",
      "<< /Type /Annot /Subtype /Redact /Rect [100 100 120 120] /AP << /N 13 0 R >> >>",
      "<< /Type /Annot /Subtype /Stamp /F 2 /Rect [100 200 140 220] /AP << /N 13 0 R >> >>",
      "<< /Type /Annot /Subtype /Circle /OC 15 0 R /Rect [150 10 170 30] /AP << /N 12 0 R >> >>",
      "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /Contents (note) >>",
      fixture::stream("/BBox [0 0 40 20]", box("0 0 1", 40, 20)),
      fixture::stream("/BBox [0 0 20 20]", box("1 0 0", 20, 20)),
      "",
      "<< /Type /OCG /Name (hidden layer) >>",
  });
}

// Pixels that differ between two renderings of the same size.
size_t differing_pixels(const fixture::Raster& a, const fixture::Raster& b) {
  if (a.width != b.width || a.height != b.height) return SIZE_MAX;
  size_t count = 0;
  for (size_t i = 0; i + 2 < a.rgb.size(); i += 3)
    if (a.rgb.compare(i, 3, b.rgb, i, 3) != 0) ++count;
  return count;
}

QPDFObjectHandle page_of(const std::string& pdf, size_t index) {
  static std::vector<std::unique_ptr<QPDF>> documents;
  documents.push_back(open(pdf));
  return documents.back()->getAllPages().at(index);
}

}  // namespace

TEST(Flatten, FormLooksAsItDidAndKeepsOnlyFieldsWithoutAppearance) {
  std::string pdf = form_document();
  auto result = flatten(pdf, 1, 0);
  ASSERT_EQ(result.document.status, 0) << result.document.message;
  EXPECT_EQ(result.report.bytes,
            "{\"formFields\":5,\"annotations\":0,\"skippedFields\":[\"address.city\"],"
            "\"annotationsWithoutAppearance\":0,\"linksKept\":0}");

  auto before = fixture::render(pdf), after = fixture::render(result.document.bytes);
  EXPECT_EQ(differing_pixels(before, after), 0u);
  EXPECT_EQ(after.at(25, 185), fixture::kGreen);  // the checked state, not the unchecked one
  EXPECT_EQ(after.at(105, 110), fixture::kBlue);  // the turned appearance fills its rectangle
  EXPECT_EQ(after.at(40, 165), fixture::kWhite);  // the hidden field is not drawn

  auto page = page_of(result.document.bytes, 0);
  auto annots = page.getKey("/Annots");
  ASSERT_EQ(annots.getArrayNItems(), 1);
  EXPECT_EQ(annots.getArrayItem(0).getKey("/Parent").getKey("/T").getUTF8Value(), "city");
  auto form = page.getOwningQPDF()->getRoot().getKey("/AcroForm");
  ASSERT_EQ(form.getKey("/Fields").getArrayNItems(), 1);
  auto address = form.getKey("/Fields").getArrayItem(0);
  EXPECT_EQ(address.getKey("/T").getUTF8Value(), "address");
  ASSERT_EQ(address.getKey("/Kids").getArrayNItems(), 1);
  EXPECT_EQ(form.getKey("/CO").getArrayNItems(), 0);  // the flattened field is gone from it too

  // Flattening the rest changes nothing more: the city has nothing to draw with.
  EXPECT_EQ(flatten(result.document.bytes, 1, 1).document.bytes, result.document.bytes);
}

TEST(Flatten, AnEmptiedFormGoesUnlessItCarriesXfa) {
  for (bool xfa : {false, true}) {
    std::string pdf = fixture::build_pdf({
        std::string("<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R]") +
            (xfa ? " /XFA 6 0 R" : "") + " >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [4 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (only) /Rect [0 0 10 10] /AP << /N 5 0 R >> "
        ">>",
        fixture::stream("/BBox [0 0 10 10]", box("0 0 1", 10, 10)),
        fixture::stream("", "<xdp/>"),
    });
    EXPECT_EQ(targets(pdf), std::string("{\"formFields\":1,\"annotations\":0,\"xfa\":") +
                                (xfa ? "true}" : "false}"));
    auto result = flatten(pdf, 1, 1);
    ASSERT_EQ(result.document.status, 0) << result.document.message;
    auto catalog = page_of(result.document.bytes, 0).getOwningQPDF()->getRoot();
    EXPECT_EQ(catalog.hasKey("/AcroForm"), xfa);
    if (xfa) {
      EXPECT_EQ(catalog.getKey("/AcroForm").getKey("/Fields").getArrayNItems(), 0);
    }
  }
}

TEST(Flatten, AnnotationsAreDrawnAsShownLinksAndRedactionsStay) {
  std::string pdf = annotated_document();
  EXPECT_EQ(targets(pdf), "{\"formFields\":0,\"annotations\":3,\"xfa\":false}");
  auto result = flatten(pdf, 0, 1);
  ASSERT_EQ(result.document.status, 0) << result.document.message;
  EXPECT_EQ(result.report.bytes,
            "{\"formFields\":0,\"annotations\":3,\"skippedFields\":[],"
            "\"annotationsWithoutAppearance\":1,\"linksKept\":1}");

  auto after = fixture::render(result.document.bytes);
  EXPECT_EQ(differing_pixels(fixture::render(pdf), after), 0u);
  EXPECT_EQ(after.at(30, 20), fixture::kBlue);
  EXPECT_EQ(after.at(160, 20), fixture::kWhite);  // its layer is off
  EXPECT_EQ(after.at(120, 210), fixture::kWhite);

  std::vector<std::string> left;
  for (auto& annot : page_of(result.document.bytes, 0).getKey("/Annots").aitems())
    left.push_back(annot.getKey("/Subtype").getName());
  EXPECT_EQ(left, (std::vector<std::string>{"/Link", "/Redact"}));
  // The note had nothing to draw it with: it is gone, undrawn.
  EXPECT_FALSE(page_of(result.document.bytes, 1).hasKey("/Annots"));
  // The drawing of the circle carries its layer.
  bool layered = false;
  auto document = open(result.document.bytes);
  for (auto& object : document->getAllObjects())
    if (object.isStream() && object.getDict().getKey("/OC").isDictionary()) layered = true;
  EXPECT_TRUE(layered);

  // Without annotations chosen, a document without form fields comes back as it was.
  EXPECT_EQ(flatten(pdf, 1, 0).document.bytes, pdf);
}

TEST(Flatten, CountsTerminalFieldsOnceByReferenceWithinTheDepthLimit) {
  // A field listed twice, one given directly, and a chain of 40 parents whose
  // last child lies beyond the limit; the form's main fixture adds a parent
  // with a field and a widget-only field, counted as one each.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 4 0 R << /T (direct) >> 5 0 R]"
      " >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< /T (twice) >>",
  };
  for (int level = 0; level < 40; ++level)
    objects.push_back("<< /T (p" + std::to_string(level) + ") /Kids [" +
                      std::to_string(objects.size() + 2) + " 0 R] >>");
  objects.push_back("<< /T (deep) >>");
  EXPECT_EQ(targets(fixture::build_pdf(objects)),
            "{\"formFields\":1,\"annotations\":0,\"xfa\":false}");
  EXPECT_EQ(targets(form_document()), "{\"formFields\":5,\"annotations\":0,\"xfa\":false}");
}

TEST(Flatten, RefusesNothingToDoInBothResults) {
  const std::string text =
      "argumento inválido: no hay nada que aplanar: activa formularios, anotaciones, o las dos";
  auto both_off = flatten("not even a pdf", 0, 0);
  EXPECT_EQ(both_off.document.status, 1);
  EXPECT_EQ(both_off.document.message, text);
  EXPECT_EQ(both_off.report.status, 1);
  EXPECT_EQ(both_off.report.message, text);
  std::string pdf = fixture::pages_pdf(1);
  auto no_report = take(pdfcore_flatten(ptr(pdf), pdf.size(), 0, 0, nullptr));
  EXPECT_EQ(no_report.message, text);
  auto unreadable = flatten("%PDF-1.7 nothing", 1, 1);
  EXPECT_EQ(unreadable.document.status, 2);
  EXPECT_EQ(unreadable.report.message, unreadable.document.message);
  EXPECT_EQ(take(pdfcore_count_flatten_targets(nullptr, 0)).message,
            "argumento inválido: input es NULL");
}

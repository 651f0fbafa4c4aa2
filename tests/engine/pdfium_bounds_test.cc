// What PDFium is given to do is judged before it does it: the size of the image it is to draw,
// and the work of pages whose content hides behind encryption, glyph procedures and patterns.
#include <gtest/gtest.h>
#include <pdfcore.h>
#include <tessary/pdfium.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>

#include "pdfium_pages.h"
#include "support/pdf_builder.h"

using fixture::ptr;
using fixture::refused_pages;
using fixture::stream;
using fixture::take;

namespace {

[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

constexpr uint64_t kMiB = 1 << 20;

namespace pdfium = tessary::pdfium;

const std::string kWorkMessage =
    "límite superado: page content exceeds the 10000000-operation limit";

// The document written again by the PDF library with `encrypt` deciding how.
std::string rewritten(const std::string& pdf, const std::function<void(QPDFWriter&)>& encrypt,
                      bool object_streams = false) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processMemoryFile("fixture", pdf.data(), pdf.size());
  QPDFWriter writer(document);
  writer.setOutputMemory();
  if (object_streams) writer.setObjectStreamMode(qpdf_o_generate);
  encrypt(writer);
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

std::function<void(QPDFWriter&)> rc4(const char* user, const char* owner) {
  return [=](QPDFWriter& writer) {
    writer.setR3EncryptionParametersInsecure(user, owner, true, true, true, true, true, true,
                                             qpdf_r3p_full);
  };
}
std::function<void(QPDFWriter&)> aes128(const char* user, const char* owner) {
  return [=](QPDFWriter& writer) {
    writer.setR4EncryptionParametersInsecure(user, owner, true, true, true, true, true, true,
                                             qpdf_r3p_full, true, true);
  };
}
std::function<void(QPDFWriter&)> aes256(const char* user, const char* owner) {
  return [=](QPDFWriter& writer) {
    writer.setR6EncryptionParameters(user, owner, true, true, true, true, true, true, qpdf_r3p_full,
                                     true);
  };
}

TEST(PdfiumBounds, EncryptionHidesNoPagesWorkFromTheCount) {
  // A million drawings of the last form on the second page, encrypted with an empty user
  // password, which opens the document without one.
  const std::string fan = fixture::form_fan_out_pdf(6);
  const struct {
    const char* name;
    std::string pdf;
  } cases[] = {
      {"RC4, 128 bits", rewritten(fan, rc4("", "owner"))},
      {"AES, 128 bits, objects packed in encrypted streams",
       rewritten(fan, aes128("", "owner"), true)},
      {"AES, 256 bits", rewritten(fan, aes256("", "owner"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(take(pdfcore_render_page(ptr(c.pdf), c.pdf.size(), 1, 0.2f, 0)).message,
              kWorkMessage);
    EXPECT_EQ(take(pdfcore_extract_text(ptr(c.pdf), c.pdf.size(), nullptr, 0)).message,
              kWorkMessage);
    EXPECT_EQ(take(pdfcore_render_page(ptr(c.pdf), c.pdf.size(), 2, 0.2f, 0)).status, 0);
    const uint32_t outer[] = {1, 3};
    EXPECT_EQ(take(pdfcore_extract_text(ptr(c.pdf), c.pdf.size(), outer, 2)).bytes,
              "First page\n\nThird page\n");
  }
}

TEST(PdfiumBounds, TheCountReadsAnEncryptedDocumentWithThePasswordItIsOpenedWith) {
  const std::string fan = fixture::form_fan_out_pdf(6);
  const std::vector<bool> second_refused = {false, true, false};
  for (const auto& [name, encrypt] :
       {std::pair{"RC4", rc4("geheim", "eigner")}, std::pair{"AES", aes256("geheim", "eigner")}}) {
    SCOPED_TRACE(name);
    const std::string pdf = rewritten(fan, encrypt);
    EXPECT_EQ(refused_pages(pdf, {}, "geheim"), second_refused);
    EXPECT_EQ(refused_pages(pdf, {}, "eigner"), second_refused);
  }
}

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

TEST(PdfiumBounds, APageWhoseBoxHasNoFiniteSizeIsNotDrawn) {
  // Corners a float holds, further apart than one can say: the engine's page lookup cannot use
  // that box, and PDFium, which can, lays the page out over an endless width.
  const std::string pdf = fixture::one_page_pdf(
      "/MediaBox [-340000000000000000000000000000000000000.0 0 "
      "340000000000000000000000000000000000000.0 100] /Contents 4 0 R"
      " /Resources << /Font << /F1 5 0 R >> >>",
      {stream("", "BT /F1 24 Tf 72 50 Td (Absurd box) Tj ET"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
  const std::string refused =
      "límite superado: page 0 is too large to be drawn: its box has no finite size";
  for (int32_t format : {0, 1}) {
    auto one = take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 1.0f, format));
    EXPECT_EQ(one.status, 6);
    EXPECT_EQ(one.message, refused);
    PdfBufferList list = pdfcore_render_pages(ptr(pdf), pdf.size(), 0, 2, 1.0f, format);
    EXPECT_EQ(list.error_code, 6);
    EXPECT_EQ(std::string(list.error_message ? list.error_message : ""), refused);
    pdfcore_buffer_list_free(list);
  }
  // Its text is still read, and its size reported as the default box's.
  EXPECT_EQ(take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0)).bytes, "Absurd box\n");
  EXPECT_NE(take(pdfcore_pdf_info(ptr(pdf), pdf.size())).bytes.find(R"("width":595,"height":842)"),
            std::string::npos);
}

// Forms from object `first` on, each drawing the next ten times, `levels` deep, the last a
// filled square: 10^(levels - 1) drawings of it.
std::vector<std::string> fan_out(int first, int levels) {
  std::vector<std::string> forms;
  for (int level = 0; level < levels; ++level) {
    const bool last = level + 1 == levels;
    std::string draws;
    for (int i = 0; i < 10; ++i) draws += "/Next Do ";
    const std::string resources = last ? ""
                                       : " /Resources << /XObject << /Next " +
                                             std::to_string(first + level + 1) + " 0 R >> >>";
    forms.push_back(stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1]" + resources,
                           last ? "0 0 1 1 re f" : draws));
  }
  return forms;
}

// A 200-point page whose content is `content` over `resources`; its objects 4 on are `more`.
std::string page_drawing(const std::string& resources, const std::string& content,
                         std::vector<std::string> more) {
  more.insert(more.begin(), stream("", content));
  return fixture::one_page_pdf(
      "/MediaBox [0 0 200 200] /Resources << " + resources + " >> /Contents 4 0 R", more);
}

// Shows "aaaa" in a Type 3 font whose glyph draws `glyph`, with `forms` beside it from object 7.
std::string type3_page(const std::string& glyph, const std::vector<std::string>& forms) {
  std::vector<std::string> more = {
      "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000]"
      " /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /a 6 0 R >>"
      " /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97"
      " /Widths [1000] /Resources << /XObject << /Fan 7 0 R >> >> >>",
      stream("", "1000 0 d0 " + glyph)};
  more.insert(more.end(), forms.begin(), forms.end());
  return page_drawing("/Font << /T3 5 0 R >>", "BT /T3 12 Tf 10 10 Td (aaaa) Tj ET", more);
}

// Fills the page with a tiling pattern of one-point cells, each drawing `cell`.
std::string pattern_page(const std::string& cell, const std::vector<std::string>& forms) {
  std::vector<std::string> more = {
      stream("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1"
             " /Resources << /XObject << /Fan 6 0 R >> >>",
             cell)};
  more.insert(more.end(), forms.begin(), forms.end());
  return page_drawing("/Pattern << /P1 5 0 R >>", "/Pattern cs /P1 scn 0 0 200 200 re f", more);
}

TEST(PdfiumBounds, GlyphProceduresAndPatternCellsCountForEachTimeTheyAreDrawn) {
  const struct {
    const char* name;
    std::string pdf;
    bool refused;
  } cases[] = {
      // A hundred thousand drawings for each of four glyphs, though one glyph would pass.
      {"a Type 3 glyph that fans out", type3_page("/Fan Do", fan_out(7, 6)), true},
      {"a Type 3 glyph that is a square", type3_page("0 0 1000 1000 re f", {}), false},
      // Forty thousand cells, each drawing a form ten times.
      {"pattern cells that fan out", pattern_page("/Fan Do", fan_out(6, 2)), true},
      {"pattern cells that are squares", pattern_page("0 0 1 1 re f", {}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = take(pdfcore_render_page(ptr(c.pdf), c.pdf.size(), 0, 0.2f, 0));
    EXPECT_EQ(page.message, c.refused ? kWorkMessage : "");
  }
}

TEST(PdfiumBounds, ThePageJudgedIsThePagePdfiumLoadsWhateverTheCountsSay) {
  // The first branch claims no pages, the second all three: PDFium walks the kids and finds the
  // fan-out page first all the same. The third kid lists itself, which PDFium passes over.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R 4 0 R] /Count 3 >>",
      "<< /Type /Pages /Parent 2 0 R /Kids [5 0 R 3 0 R] /Count 0 >>",
      "<< /Type /Pages /Parent 2 0 R /Kids [6 0 R] /Count 3 >>",
      "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 200 200] /Contents 7 0 R"
      " /Resources << /XObject << /Fan 8 0 R >> >> >>",
      "<< /Type /Page /Parent 4 0 R /MediaBox [0 0 200 200] >>",
      stream("", "/Fan Do")};
  for (const std::string& form : fan_out(8, 8)) objects.push_back(form);
  const std::string pdf = fixture::build_pdf(objects);
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0)).message, kWorkMessage);
  for (uint32_t index : {1u, 2u})
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), index, 0.2f, 0)).message, "") << index;
}

TEST(PdfiumBounds, APageTreeThatSharesItsKidsWithoutEndIsRefused) {
  // Forty levels, each listing the next twice, and no page at the bottom: a walk looking for
  // the first page goes down each of 2^40 paths.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"};
  for (int level = 0; level < 40; ++level) {
    const std::string kid = std::to_string(4 + level) + " 0 R";
    objects.push_back("<< /Type /Pages /Kids [" + kid + " " + kid + "] /Count 1 >>");
  }
  objects.push_back("<< /Type /Pages /Kids [] /Count 0 >>");
  const std::string pdf = fixture::build_pdf(objects);
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0)).message, kWorkMessage);
}

TEST(PdfiumBounds, ACatalogPdfiumMayTakeFromADamagedFileHasItsPagesJudged) {
  // A broken copy of the catalog after the end, which the cross-reference table does not list.
  const std::string pdf = fixture::form_fan_out_pdf(8) + "1 0 obj\n(broken)\nendobj\n";
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 1, 0.2f, 0)).message, kWorkMessage);
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 2, 0.2f, 0)).message, "");
  // A table that lists no catalog, which PDFium then finds by rebuilding the table.
  std::string unlisted = fixture::form_fan_out_pdf(8);
  const size_t first = unlisted.find("65535 f \n", unlisted.rfind("\nxref\n")) + 9;
  unlisted.replace(first, 18, "0000000000 00000 f");
  EXPECT_EQ(take(pdfcore_render_page(ptr(unlisted), unlisted.size(), 1, 0.2f, 0)).message,
            kWorkMessage);
  EXPECT_EQ(take(pdfcore_render_page(ptr(unlisted), unlisted.size(), 2, 0.2f, 0)).status, 0);
}

TEST(PdfiumBounds, FormsAreReadAsPdfiumReadsThemWhereBytesAreOdd) {
  // Each way of writing the first form's dictionary still names the next form for PDFium.
  const std::pair<const char*, const char*> odd[] = {
      {"/Resources <<", "/Resources \xFF\xFF <<"},  // 0xFF is white space
      {"/BBox", "/Junk \xA2\xA2 8 /BBox"},          // a value that is no object is dropped
      {"/BBox", "/Junk } /BBox"},
      // A number with a byte no number has is a word that ends the array: the entries after it
      // are the dictionary's.
      {"/BBox [0 0 1 1]", "/BBox [0 0 1 1\xDD"},
      {"/BBox [0 0 1 1]", "/BBox [0 0 1 1x ]"},
  };
  for (auto [written, odd_bytes] : odd) {
    std::vector<std::string> forms = fan_out(5, 8);
    forms[0].replace(forms[0].find(written), std::string_view(written).size(), odd_bytes);
    const std::string pdf = page_drawing("/XObject << /Fan 5 0 R >>", "/Fan Do", forms);
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0)).message, kWorkMessage)
        << odd_bytes;
  }
}

TEST(PdfiumBounds, APageDrawingWithAStreamRefusedOnAnEarlierPageIsMarkedToo) {
  // Both pages use one embedded font, whose program PDFium reads once for the document; it
  // makes more than a page may decode. The third page uses none.
  std::string program;
  uint32_t seed = 11;
  while (program.size() < 200'000) {
    seed = seed * 1103515245 + 12345;
    program += static_cast<char>(seed >> 16);
  }
  const std::string page =
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 6 0 R"
      " /Resources << /Font << /F1 7 0 R >> >> >>";
  const std::string pdf = fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
       page, page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
       stream("", "BT /F1 12 Tf 10 10 Td (Shared) Tj ET"),
       "<< /Type /Font /Subtype /TrueType /BaseFont /Shared /FirstChar 32 /LastChar 126"
       " /FontDescriptor 8 0 R >>",
       "<< /Type /FontDescriptor /FontName /Shared /Flags 32 /FontBBox [0 0 1000 1000]"
       " /ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /FontFile2 9 0 R >>",
       stream("/Filter /FlateDecode", fixture::deflate(program))});
  pdfium::Limits limits;
  limits.page_budget = 100'000;
  EXPECT_EQ(refused_pages(pdf, limits), (std::vector<bool>{true, true, false}));
}

// A page drawing form 5, which shows an "x" a little higher than the last and then draws
// `draws` with the resources `resources`; `more` from object 6 on. The font is object 6 when
// `more` is empty.
std::string forms_drawing_forms(const std::string& resources, const std::string& draws,
                                std::vector<std::string> more = {}) {
  const std::string content = "BT /F1 1 Tf 0 0 Td (x) Tj ET 1 0 0 1 0 1.5 cm " + draws;
  std::vector<std::string> objects = {
      stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Filter /FlateDecode /Resources << " +
                 resources + " /Font << /F1 6 0 R >> >>",
             fixture::deflate(content))};
  if (more.empty()) more.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  objects.insert(objects.end(), more.begin(), more.end());
  return page_drawing("/XObject << /Self 5 0 R >>", "/Self Do", objects);
}

TEST(PdfiumBounds, FormsDrawingThemselvesCountAsOftenAsPdfiumDrawsThem) {
  // PDFium reads a form afresh each time it draws it, itself included, forty forms deep: the
  // count follows it that far.
  const std::string once = forms_drawing_forms("/XObject << /Self 5 0 R >>", "/Self Do");
  auto text = take(pdfcore_extract_text(ptr(once), once.size(), nullptr, 0));
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(std::count(text.bytes.begin(), text.bytes.end(), 'x'), 40);
  const struct {
    const char* name;
    std::string pdf;
  } refused[] = {
      // 2^40 drawings of each.
      {"a form drawing itself twice",
       forms_drawing_forms("/XObject << /Self 5 0 R >>", "q /Self Do Q /Self Do")},
      // A form whose resources have no XObject category draws with the page's.
      {"a form drawing itself twice through the page's resources",
       forms_drawing_forms("", "q /Self Do Q /Self Do")},
      {"two forms drawing each other twice",
       forms_drawing_forms("/XObject << /Other 7 0 R >>", "q /Other Do Q /Other Do",
                           {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                            stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1]"
                                   " /Resources << /XObject << /Back 5 0 R >> >>",
                                   "q /Back Do Q /Back Do")})},
      // PDFium reads a stream by its /Length though "endstream" is missing.
      {"two forms drawing each other twice, one without its end",
       forms_drawing_forms("/XObject << /Other 7 0 R >>", "q /Other Do Q /Other Do",
                           {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                            "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Length 21"
                            " /Resources << /XObject << /Back 5 0 R >> >> >>\nstream\n"
                            "q /Back Do Q /Back Do\nendstr%am"})},
  };
  // PDFium reads a stream up to "endstream" when its /Length does not end there.
  std::string short_length = refused[0].pdf;
  short_length.replace(short_length.find("/Length 8 >>"), 12, "/Length 4 >>");
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(take(pdfcore_render_page(ptr(c.pdf), c.pdf.size(), 0, 0.2f, 0)).message,
              kWorkMessage);
    EXPECT_EQ(take(pdfcore_extract_text(ptr(c.pdf), c.pdf.size(), nullptr, 0)).message,
              kWorkMessage);
  }
  EXPECT_EQ(take(pdfcore_render_page(ptr(short_length), short_length.size(), 0, 0.2f, 0)).message,
            kWorkMessage);
  // Nor does the name /endobj end it: PDFium looks for the keywords between white space.
  std::string named_end = page_drawing(
      "/XObject << /Self 5 0 R >>", "/endobj /Self Do",
      {stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /XObject << /Self 5 0 R"
              " >> >>",
              "q /Self Do Q /Self Do")});
  named_end.replace(named_end.find("/Length 16 >>"), 13, "/Length 1  >>");
  EXPECT_EQ(take(pdfcore_render_page(ptr(named_end), named_end.size(), 0, 0.2f, 0)).message,
            kWorkMessage);
  EXPECT_EQ(take(pdfcore_render_page(ptr(once), once.size(), 0, 0.2f, 0)).status, 0);
}

// `pdf` with `objects` (by number) written after its end as an update, plain, with a
// cross-reference section and a trailer carrying the encryption dictionary on.
std::string updated(const std::string& pdf, const std::map<int, std::string>& objects) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processMemoryFile("fixture", pdf.data(), pdf.size());
  QPDFObjectHandle trailer = document.getTrailer();
  std::string out = pdf;
  std::string table = "xref\n";
  for (const auto& [number, body] : objects) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", out.size());
    table += std::to_string(number) + " 1\n" + entry;
    out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  const size_t previous = std::stoul(pdf.substr(pdf.rfind("startxref") + 9));
  const int size =
      std::max(trailer.getKey("/Size").getIntValueAsInt(), objects.rbegin()->first + 1);
  const size_t at = out.size();
  out += table + "trailer\n<< /Size " + std::to_string(size) + " /Root " +
         trailer.getKey("/Root").unparse() + " /Encrypt " + trailer.getKey("/Encrypt").unparse() +
         " /ID " + trailer.getKey("/ID").unparse() + " /Prev " + std::to_string(previous) +
         " >>\nstartxref\n" + std::to_string(at) + "\n%%EOF\n";
  return out;
}

// The object `number` of `pdf` as written there, from its header's end to "endobj".
std::string object_body(const std::string& pdf, int number) {
  const std::string header = "\n" + std::to_string(number) + " 0 obj\n";
  const size_t start = pdf.find(header) + header.size();
  return pdf.substr(start, pdf.find("\nendobj", start) - start);
}

TEST(PdfiumBounds, AStreamIsDecryptedAsPdfiumDecryptsItWhateverCryptFilterItNames) {
  // PDFium decrypts every stream with the document's stream filter and passes over the crypt
  // filter a stream names: another of the document's filters (here one of RC4), Identity, or
  // none. A million squares on the second page, drawn by forms that say so.
  const std::string encrypted = rewritten(fixture::form_fan_out_pdf(7), [](QPDFWriter& writer) {
    aes128("", "owner")(writer);
    writer.setCompressStreams(false);  // so that the forms name no filter but the crypt one
  });
  QPDF reread;
  reread.setSuppressWarnings(true);
  reread.processMemoryFile("encrypted", encrypted.data(), encrypted.size());
  const int encryption = reread.getTrailer().getKey("/Encrypt").getObjectID();
  std::vector<int> forms;
  for (QPDFObjectHandle object : reread.getAllObjects())
    if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
      forms.push_back(object.getObjectID());
  ASSERT_EQ(forms.size(), 7u);
  std::string with_rc4 = object_body(encrypted, encryption);
  with_rc4.insert(with_rc4.find("/CF <<") + 6, " /RC << /CFM /V2 /Length 16 >>");
  for (const char* crypt :
       {"/Filter /Crypt", "/Filter [/Crypt] /DecodeParms [<< /Name /Identity >>]",
        "/Filter /Crypt /DecodeParms << /Name /RC >>"}) {
    SCOPED_TRACE(crypt);
    // The forms as encrypted, now naming the crypt filter.
    std::map<int, std::string> named = {{encryption, with_rc4}};
    for (int form : forms) {
      std::string body = object_body(encrypted, form);
      named[form] = body.insert(2, std::string(" ") + crypt);
    }
    const std::string pdf = updated(encrypted, named);
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 1, 0.2f, 0)).message, kWorkMessage);
    // The same forms written plain: PDFium decrypts them into noise and draws nothing of them.
    std::map<int, std::string> plain = {{encryption, with_rc4}};
    int next = 0;
    for (std::string form : fan_out(forms.front(), 7)) {
      form.insert(3, std::string(crypt) + " ");
      plain[forms[next++]] = form;
    }
    const std::string noise = updated(encrypted, plain);
    auto drawn = take(pdfcore_render_page(ptr(noise), noise.size(), 1, 0.2f, 0));
    EXPECT_EQ(drawn.status, 0) << drawn.message;
  }
}

// A cross-reference table's offset field.
std::string fmt_offset(size_t offset) {
  char field[16];
  std::snprintf(field, sizeof field, "%010zu", offset);
  return field;
}

TEST(PdfiumBounds, ObjectsAreTakenWherePdfiumFindsThemNotWhereTheirHeadersLook) {
  // A million squares through forms, and after them a stream whose data holds a harmless
  // definition of the first form: a document within a document.
  std::vector<std::string> more = fan_out(5, 7);
  more.push_back(stream("", "5 0 obj\n<< /Type /XObject /Subtype /Form >>\nendobj\n"));
  const std::string pdf = fixture::one_page_pdf(
      "/MediaBox [0 0 200 200] /Contents 4 0 R /PieceInfo 12 0 R"
      " /Resources << /XObject << /Fan 5 0 R >> >>",
      [&] {
        more.insert(more.begin(), stream("", "/Fan Do"));
        return more;
      }());
  // The table names where each object is; without it, PDFium rebuilds one passing over stream
  // data.
  std::string untabled = pdf;
  untabled.replace(untabled.rfind("startxref") + 10, 1, "9");
  // Page content whose /Length falls short and which lacks "endstream": PDFium ends its data at
  // the object's end, so the first form's header after it is one PDFium finds.
  std::vector<std::string> unended = fan_out(5, 7);
  unended.insert(unended.begin(), "<< /Length 4 >>\nstream\n/Fan Do");
  std::string unended_untabled = fixture::one_page_pdf(
      "/MediaBox [0 0 200 200] /Contents 4 0 R /Resources << /XObject << /Fan 5 0 R >> >>",
      unended);
  unended_untabled.replace(unended_untabled.rfind("startxref") + 10, 1, "9");
  // A writer's cross-reference stream, with a predictor, and a stray header after the end.
  const std::string packed = rewritten(
      fixture::form_fan_out_pdf(7), [](QPDFWriter&) {}, true);
  QPDF reread;
  reread.processMemoryFile("packed", packed.data(), packed.size());
  const int fan = QPDFObjectHandle(reread.getAllPages()[1])
                      .getKey("/Resources")
                      .getKey("/XObject")
                      .getKey("/Fan")
                      .getObjectID();
  // A table with one entry wrong, for the third page's text, and a stray copy of the first form
  // after the end: PDFium trusts the rest of the table, and finds no text for that page.
  std::string one_wrong = fixture::form_fan_out_pdf(7);
  const size_t entries = one_wrong.find('\n', one_wrong.find("xref\n") + 5) + 1;
  const size_t third_text = entries + 20 * 9;
  one_wrong.replace(third_text, 10, fmt_offset(std::stoul(one_wrong.substr(third_text, 10)) + 1));
  one_wrong += "11 0 obj\n<< /Type /XObject /Subtype /Form >>\nendobj\n";
  // An entry whose generation is damaged: PDFium reads the table's entries as records of 20
  // bytes and takes the digits a field starts with, so it keeps the table and the form it names.
  std::string odd_generation = fixture::form_fan_out_pdf(7);
  odd_generation.replace(entries + 20 * 12 + 11, 5, "000.0");
  odd_generation += "11 0 obj\n<< /Type /XObject /Subtype /Form >>\nendobj\n";
  // Page content whose /Length ends right before "endstream", with no white space between them,
  // and whose object lacks its "endobj": PDFium takes the length, so the first form's header
  // after it is no part of the content, in a rebuilt table as in the given one.
  std::vector<std::string> abutting = fan_out(5, 7);
  abutting.insert(abutting.begin(), "<< /Length 7 >>\nstream\n/Fan Doendstream\nendob");
  const std::string abutting_tabled = fixture::one_page_pdf(
      "/MediaBox [0 0 200 200] /Contents 4 0 R /Resources << /XObject << /Fan 5 0 R >> >>",
      abutting);
  std::string abutting_untabled = abutting_tabled;
  abutting_untabled.replace(abutting_untabled.rfind("startxref") + 10, 1, "9");
  const struct {
    const char* name;
    std::string pdf;
    uint32_t page;
  } cases[] = {
      {"by its table", pdf, 0},
      {"by a rebuilt table", untabled, 0},
      {"by a rebuilt table, past a stream without its end", unended_untabled, 0},
      {"by a table one entry of which is wrong", one_wrong, 1},
      {"by a table one entry of which has an odd generation", odd_generation, 1},
      {"by its table, past content whose length ends at endstream", abutting_tabled, 0},
      {"by a rebuilt table, past content whose length ends at endstream", abutting_untabled, 0},
      {"by its cross-reference stream",
       packed + std::to_string(fan) + " 0 obj\n<< /Type /XObject /Subtype /Form >>\nendobj\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(take(pdfcore_render_page(ptr(c.pdf), c.pdf.size(), c.page, 0.2f, 0)).message,
              kWorkMessage);
  }
}

}  // namespace

// What PDFium is given to do is judged before it does it: the size of the image it is to draw,
// and the work of pages whose content hides behind encryption, glyph procedures and patterns.
#include <gtest/gtest.h>
#include <pdfcore.h>
#include <tessary/pdfium.h>

#include <functional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>

#include "support/pdf_builder.h"

using fixture::ptr;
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

// Whether each page of the document opened with `password` is refused.
std::vector<bool> refused_pages(const std::string& pdf, const char* password) {
  const pdfium::Api* api = pdfium::bind(pdfium::default_path()).api;
  if (!api) {
    ADD_FAILURE() << "PDFium is not bound";
    return {};
  }
  pdfium::Lock lock(*api);
  unsigned long error = 0;
  auto document = pdfium::Document::open(lock, pdf, error, password);
  if (!document) {
    ADD_FAILURE() << "PDFium cannot open it: " << error;
    return {};
  }
  std::vector<bool> refused;
  for (int index = 0; index < document->page_count(lock); ++index) {
    uint64_t before = document->refusals(lock);
    auto page = pdfium::Page::load(lock, *document, index);
    refused.push_back(document->refusals(lock) != before);
  }
  return refused;
}

TEST(PdfiumBounds, TheCountReadsAnEncryptedDocumentWithThePasswordItIsOpenedWith) {
  const std::string fan = fixture::form_fan_out_pdf(6);
  const std::vector<bool> second_refused = {false, true, false};
  for (const auto& [name, encrypt] :
       {std::pair{"RC4", rc4("geheim", "eigner")}, std::pair{"AES", aes256("geheim", "eigner")}}) {
    SCOPED_TRACE(name);
    const std::string pdf = rewritten(fan, encrypt);
    EXPECT_EQ(refused_pages(pdf, "geheim"), second_refused);
    EXPECT_EQ(refused_pages(pdf, "eigner"), second_refused);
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

}  // namespace

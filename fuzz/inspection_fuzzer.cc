// Arbitrary bytes as a document, through the inspection and attachment tools.
#include <pdfcore.h>

#include <cstddef>
#include <cstdint>

#include "sound_inputs.h"

// PDFium keeps its fonts (FreeType faces) in process-wide caches until exit, which the leak
// checker reports after each input; whether our handles close is tested by counting them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpdfium.so\nleak:libfreetype.so\n";
}

namespace {

void drop(PdfBuffer buffer) { pdfcore_buffer_free(buffer); }

const uint8_t* text(const char* value) { return reinterpret_cast<const uint8_t*>(value); }

// A small sound document to carry edits between, both ways.
constexpr const auto& kPlain = fuzz::kPlainDocument;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  drop(pdfcore_pdf_info(data, size));
  drop(pdfcore_extract_text(data, size, nullptr, 0));
  const uint8_t* fields[] = {text("title"), text("annotation-authors")};
  size_t field_lens[] = {5, 18};
  drop(pdfcore_strip_metadata(data, size, fields, field_lens, 2, 1));
  drop(pdfcore_strip_metadata(data, size, nullptr, nullptr, 0, 0));
  const uint8_t* titles[] = {text("Índice")};
  size_t title_lens[] = {7};
  uint32_t pages[] = {1};
  drop(pdfcore_bookmarks(data, size, titles, title_lens, pages, 1));
  drop(pdfcore_carry_annotations(data, size, text(kPlain), sizeof kPlain - 1));
  drop(pdfcore_carry_annotations(text(kPlain), sizeof kPlain - 1, data, size));

  drop(pdfcore_list_attachments(data, size));
  drop(pdfcore_extract_attachment(data, size, text("a.txt"), 5));
  const uint8_t* names[] = {text("a.txt")};
  size_t name_lens[] = {5};
  PdfBuffer report{};
  drop(pdfcore_add_attachments(data, size, names, name_lens, names, name_lens, nullptr, nullptr,
                               nullptr, nullptr, 1, &report));
  drop(report);
  report = {};
  drop(pdfcore_remove_attachments(data, size, names, name_lens, 1, &report));
  drop(report);
  return 0;
}

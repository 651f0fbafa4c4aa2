// Documents through every call that hands them to PDFium: counting, drawing and reading pages.
#include <pdfcore.h>

#include <cstddef>
#include <cstdint>

// PDFium keeps its fonts (FreeType faces) in process-wide caches until exit, which the leak
// checker reports after each input; whether our handles close is tested by counting them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpdfium.so\nleak:libfreetype.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pdfcore_page_count(data, size);
  // Small scales: what matters is reaching the pages, not the pixels.
  pdfcore_buffer_free(pdfcore_render_page(data, size, 0, 0.1f, 0));
  pdfcore_buffer_list_free(pdfcore_render_pages(data, size, 0, 3, 0.05f, 1));
  uint32_t second[] = {2};
  pdfcore_buffer_free(pdfcore_extract_text(data, size, second, 1));
  return 0;
}

// Arbitrary text stamped on a small document in every way text is stamped.
#include <pdfcore.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Built on the first call and kept for the process, so every input is stamped on the same bytes.
const std::string& document() {
  static const std::string pdf = [] {
    // The crop box is inset by 10 from the media box and the page is turned 90 degrees, so a
    // stamp's place depends on both.
    std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /CropBox [10 10 290 390] /Rotate 90 "
        ">>",
    };
    std::string out = "%PDF-1.4\n";
    std::string table;
    for (int i = 0; i < 3; ++i) {
      char line[32];
      // A cross-reference entry is exactly 20 bytes, hence the space before the newline. Object 1
      // follows the 9-byte header, so its offset is 0000000009.
      snprintf(line, sizeof line, "%010zu 00000 n \n", out.size());
      table += line;
      out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Taken before the table is appended, since startxref must give the offset of the word xref.
    size_t start = out.size();
    out += "xref\n0 4\n0000000000 65535 f \n" + table +
           "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
    return out;
  }();
  return pdf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto* pdf = reinterpret_cast<const uint8_t*>(document().data());
  size_t len = document().size();
  pdfcore_buffer_free(pdfcore_watermark(pdf, len, data, size, 30, 0.5f, 1, 45, nullptr, 0));
  pdfcore_buffer_free(pdfcore_page_numbers(pdf, len, data, size, 4, 10, nullptr, 0));
  pdfcore_buffer_free(pdfcore_header_footer(pdf, len, data, size, 0, data, size, 2, 9, nullptr, 0));
  return 0;
}

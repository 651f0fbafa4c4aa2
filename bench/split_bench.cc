// Split-by-size benchmark: documents of 16,000, 32,000 and 64,000 pages (each page its own
// content of about 1 KB that does not compress) split into parts of at most 200 KB. Every trial
// part should cost what its own pages cost, so the time should follow the page count.
//
//   split_bench [PAGES ...]
//
// Prints "split_PAGES seconds parts" per document, the median of three runs; the exit status
// is 0 whatever the figures are: this measures, it does not judge.
#include <pdfcore.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A flat page tree over `pages` pages, written as a classic file with a cross-reference table.
std::string build_document(unsigned pages) {
  std::string out = "%PDF-1.7\n";
  std::vector<size_t> offsets;
  auto open = [&](unsigned number) {
    if (offsets.size() < number + 1) offsets.resize(number + 1);
    offsets[number] = out.size();
    out += std::to_string(number) + " 0 obj\n";
  };
  std::mt19937 random(7);
  open(1);
  out += "<</Type/Catalog/Pages 2 0 R>>\nendobj\n";
  open(2);
  out += "<</Type/Pages/Count " + std::to_string(pages) + "/Kids[";
  for (unsigned i = 0; i < pages; ++i) out += std::to_string(3 + 2 * i) + " 0 R ";
  out += "]>>\nendobj\n";
  for (unsigned i = 0; i < pages; ++i) {
    const unsigned page = 3 + 2 * i, content = page + 1;
    open(page);
    out += "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Contents " + std::to_string(content) +
           " 0 R>>\nendobj\n";
    std::string text = "BT /F1 12 Tf 72 720 Td (";
    for (int k = 0; k < 1000; ++k) text += static_cast<char>('a' + random() % 26);
    text += ") Tj ET";
    open(content);
    out += "<</Length " + std::to_string(text.size()) + ">>\nstream\n" + text +
           "\nendstream\nendobj\n";
  }
  const size_t xref = out.size();
  out += "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
  char line[32];
  for (size_t n = 1; n < offsets.size(); ++n) {
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets[n]);
    out += line;
  }
  out += "trailer\n<</Size " + std::to_string(offsets.size()) + "/Root 1 0 R>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<unsigned> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<unsigned>(std::atoi(argv[i])));
  if (sizes.empty()) sizes = {16000, 32000, 64000};
  for (unsigned pages : sizes) {
    const std::string document = build_document(pages);
    std::vector<double> seconds;
    size_t parts = 0;
    for (int run = 0; run < 3; ++run) {
      auto start = std::chrono::steady_clock::now();
      PdfBufferList list = pdfcore_split_by_size(reinterpret_cast<const uint8_t*>(document.data()),
                                                 document.size(), 200 * 1000, nullptr);
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (list.error_code != 0) {
        std::fprintf(stderr, "split failed: %s\n", list.error_message);
        return 1;
      }
      parts = list.count;
      pdfcore_buffer_list_free(list);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("split_%u %.2f s %zu parts\n", pages, seconds[1], parts);
    std::fflush(stdout);
  }
  return 0;
}

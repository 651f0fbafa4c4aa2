#include "error.h"
#include "pdfutil/document.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::compress {

namespace {

// A file read as written, rewritten; nothing for a file left to the PDF library.
std::optional<Bytes> rewrite_as_written(std::string_view input) {
  auto file = pdfutil::RawFile::open(input);
  if (!file || !file->pages()) return std::nullopt;
  return pdfutil::raw_save(*file, {}, nullptr, nullptr, true);
}

}  // namespace

Bytes compress(std::string_view input) {
  if (auto rewritten = rewrite_as_written(input)) {
    if (rewritten->size() < input.size()) return std::move(*rewritten);
    return Bytes(input);
  }
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw error::PdfCoreError::encrypted_input();
  // Nothing here walks the pages; a page the reader lost would go missing unnoticed.
  pdfutil::collect_pages(*document);
  Bytes rewritten = pdfutil::standard_save(*document, true);
  if (rewritten.size() < input.size()) return rewritten;
  return Bytes(input);
}

}  // namespace pdfcore::tools::compress

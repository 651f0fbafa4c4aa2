#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/budget.h"
#include "pdfutil/document.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::compress {

namespace {

// A file read as written, rewritten with its plain streams deflated; nothing for a file left
// to the PDF library.
std::optional<Bytes> rewrite_as_written(std::string_view input) {
  auto file = pdfutil::RawFile::open(input, 0, pdfutil::RawFile::Reading::Texts);
  if (!file || !file->pages()) return std::nullopt;
  pdfutil::Writer writer({file.get()});
  writer.compress_plain_streams(true);
  return pdfutil::raw_write(writer, *file, {0, *file->root()},
                            pdfutil::save_version(file->version()));
}

}  // namespace

Bytes compress(std::string_view input) {
  auto rewritten = pdfutil::as_written([&] { return rewrite_as_written(input); });
  if (!rewritten) {
    auto document = pdfutil::load_document(input);
    if (pdfutil::is_encrypted(*document)) throw error::PdfCoreError::encrypted_input();
    // Nothing here walks the pages; a page the reader lost would go missing unnoticed.
    pdfutil::collect_pages(*document);
    rewritten = pdfutil::standard_save(*document, true);
  }
  if (rewritten->size() < input.size()) return std::move(*rewritten);
  return Bytes(input);
}

}  // namespace pdfcore::tools::compress

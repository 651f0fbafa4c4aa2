#include "error.h"
#include "pdfutil/document.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::compress {

Bytes compress(std::string_view input) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw error::PdfCoreError::encrypted_input();
  // Nothing here walks the pages; a page the reader lost would go missing unnoticed.
  pdfutil::collect_pages(*document);
  Bytes rewritten = pdfutil::standard_save(*document, true);
  if (rewritten.size() < input.size()) return rewritten;
  return Bytes(input);
}

}  // namespace pdfcore::tools::compress

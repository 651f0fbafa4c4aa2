#include "error.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::compress {

Bytes compress(std::string_view input) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw error::PdfCoreError::encrypted_input();
  Bytes rewritten = pdfutil::standard_save(*document, true);
  if (rewritten.size() < input.size()) return rewritten;
  return Bytes(input);
}

}  // namespace pdfcore::tools::compress

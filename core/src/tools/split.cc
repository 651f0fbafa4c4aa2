#include <fmt/format.h>

#include "error.h"
#include "pdfutil/page_tree.h"
#include "tools/page_tools.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::split {

using error::PdfCoreError;

Bytes split(std::string_view input, uint32_t from_page, uint32_t to_page) {
  if (from_page - 1 >= to_page)
    throw PdfCoreError::invalid_argument(fmt::format(
        "rango de páginas inválido: {}-{} (1-indexed, from <= to, ambos > 0)", from_page, to_page));
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document, input);
  if (to_page > pages.size())
    throw PdfCoreError::invalid_argument(fmt::format(
        "to_page ({}) excede el número de páginas del PDF ({})", to_page, pages.size()));
  std::vector<QPDFObjectHandle> kept(pages.begin() + (from_page - 1), pages.begin() + to_page);
  QPDFObjectHandle placeholder = pdfutil::tree_placeholder(*document);
  for (auto& page : kept) pdfutil::adopt_page(page, placeholder);
  return rebuild::save_subset(*document, pages, kept, placeholder);
}

}  // namespace pdfcore::tools::split

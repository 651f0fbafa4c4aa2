#include <fmt/format.h>

#include "error.h"
#include "pdfutil/page_tree.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::reorder {

using error::PdfCoreError;

namespace {

void validate_permutation(std::span<const uint32_t> order, size_t count) {
  if (order.size() != count)
    throw PdfCoreError::invalid_argument(
        fmt::format("order tiene {} elementos pero el PDF tiene {} páginas", order.size(), count));
  std::vector<bool> seen(count, false);
  for (uint32_t number : order) {
    if (number == 0 || number > count)
      throw PdfCoreError::invalid_argument(
          fmt::format("order contiene la página {}, fuera de rango 1..={}", number, count));
    if (seen[number - 1])
      throw PdfCoreError::invalid_argument(fmt::format("order repite la página {}", number));
    seen[number - 1] = true;
  }
}

}  // namespace

Bytes reorder(std::string_view input, std::span<const uint32_t> order) {
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document);
  validate_permutation(order, pages.size());

  QPDFObjectHandle catalog = document->getTrailer().getKey("/Root");
  if (!catalog.isDictionary())
    throw PdfCoreError::parse(
        "el PDF no tiene /Catalog: el /Root del trailer no es un diccionario");
  QPDFObjectHandle root = catalog.getKey("/Pages");
  if (!root.isIndirect() || !root.isDictionary())
    throw PdfCoreError::parse("/Catalog sin /Pages válido: no es una referencia a un diccionario");

  std::vector<QPDFObjectHandle> kids;
  kids.reserve(order.size());
  for (uint32_t number : order) kids.push_back(pages[number - 1]);
  for (auto& page : pages) {
    if (page.isDictionary()) pdfutil::adopt_page(page, root);
  }
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (auto& kid : kids) array.appendItem(kid);
  root.replaceKey("/Kids", array);
  root.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(pages.size())));
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::reorder

#include <fmt/format.h>

#include <set>

#include "error.h"
#include "pdfutil/page_tree.h"
#include "tools/page_tools.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::delete_pages {

using error::PdfCoreError;

std::vector<QPDFObjGen> page_annot_ids(QPDFObjectHandle page) {
  std::vector<QPDFObjGen> ids;
  if (!page.isDictionary()) return ids;
  QPDFObjectHandle annots = page.getKey("/Annots");
  if (!annots.isArray()) return ids;
  for (auto& item : annots.aitems())
    if (item.isIndirect()) ids.push_back(item.getObjGen());
  return ids;
}

Bytes delete_pages(std::string_view input, std::span<const uint32_t> numbers) {
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document);
  std::set<uint32_t> requested(numbers.begin(), numbers.end());
  for (uint32_t number : requested)
    if (number == 0 || number > pages.size())
      throw PdfCoreError::invalid_argument(
          fmt::format("la página {} no existe (el PDF tiene {})", number, pages.size()));
  if (requested.size() == pages.size())
    throw PdfCoreError::invalid_argument("no se pueden borrar todas las páginas");

  std::vector<QPDFObjectHandle> kept;
  std::set<QPDFObjGen> removed_annots, kept_annots;
  for (size_t i = 0; i < pages.size(); ++i) {
    bool deleted = requested.count(static_cast<uint32_t>(i + 1)) > 0;
    if (!deleted) kept.push_back(pages[i]);
    for (auto& og : page_annot_ids(pages[i])) (deleted ? removed_annots : kept_annots).insert(og);
  }
  for (auto& og : kept_annots) removed_annots.erase(og);

  QPDFObjectHandle catalog = document->getTrailer().getKey("/Root");
  if (!catalog.isIndirect()) throw PdfCoreError::parse("el PDF no tiene catálogo (/Root)");
  if (!catalog.isDictionary())
    throw PdfCoreError::parse("el catálogo (/Root) no es un diccionario");
  QPDFObjectHandle placeholder = pdfutil::tree_placeholder(*document);
  for (auto& page : kept) pdfutil::adopt_page(page, placeholder);
  catalog.replaceKey("/Pages", placeholder);

  pdfutil::RebuiltTree tree(pages, kept);
  // What pointed at a deleted page now holds null; lists lose the annotations that went with it.
  for (auto& og : removed_annots) tree.omit(og);
  return rebuild::save_with_own_catalog(*document, kept, placeholder, tree);
}

}  // namespace pdfcore::tools::delete_pages

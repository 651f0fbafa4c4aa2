#include <fmt/format.h>

#include <set>
#include <unordered_set>

#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/objgen.h"
#include "pdfutil/page_tree.h"
#include "pdfutil/raw_file.h"
#include "tools/page_tools.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::delete_pages {

using error::PdfCoreError;
using pdfutil::ObjectKey;
using PageIds = std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash>;

std::vector<QPDFObjGen> page_annot_ids(QPDFObjectHandle page) {
  std::vector<QPDFObjGen> ids;
  if (!page.isDictionary()) return ids;
  QPDFObjectHandle annots = page.getKey("/Annots");
  if (!annots.isArray()) return ids;
  for (auto& item : annots.aitems())
    if (item.isIndirect()) ids.push_back(item.getObjGen());
  return ids;
}

namespace {

void check_request(const std::set<uint32_t>& requested, size_t count) {
  for (uint32_t number : requested)
    if (number == 0 || number > count)
      throw PdfCoreError::invalid_argument(
          fmt::format("la página {} no existe (el PDF tiene {})", number, count));
  if (requested.size() == count)
    throw PdfCoreError::invalid_argument("no se pueden borrar todas las páginas");
}

// The annotations a page of a file read as written lists by reference; nothing when its list
// holds anything else, which is left to the PDF library.
std::optional<std::vector<QPDFObjGen>> raw_annot_ids(const pdfutil::RawFile& file,
                                                     QPDFObjGen page) {
  auto text = file.text(page);
  auto entries = text ? pdfutil::raw_entries(*text) : std::nullopt;
  if (!entries) return std::nullopt;
  std::optional<std::string_view> array;
  for (auto& entry : *entries)
    if (entry.key == "/Annots") array = entry.value;
  if (!array) return std::vector<QPDFObjGen>{};
  if (auto reference = pdfutil::raw_reference(*array)) array = file.text(*reference);
  if (!array || array->empty() || array->front() != '[') return std::nullopt;
  return pdfutil::raw_reference_array(*array);
}

// The pages kept of a file read as written, each made a leaf of the new tree, and what only the
// deleted pages' annotation lists held left out of every list; nothing for a file left to the
// PDF library.
std::optional<Bytes> delete_as_written(std::string_view input,
                                       const std::set<uint32_t>& requested) {
  // Objects are read as the writer reaches them: those only deleted pages reach are not.
  auto file = pdfutil::RawFile::open(input, 0, false);
  auto pages = file ? file->pages() : std::nullopt;
  auto tree = file ? file->page_tree() : std::nullopt;
  if (!pages || !tree) return std::nullopt;
  check_request(requested, pages->size());

  pdfutil::Writer writer({file.get()});
  std::vector<ObjectKey> kept;
  PageIds removed_annots, kept_annots;
  for (size_t i = 0; i < pages->size(); ++i) {
    QPDFObjGen page = (*pages)[i];
    const bool deleted = requested.count(static_cast<uint32_t>(i + 1)) > 0;
    auto annots = raw_annot_ids(*file, page);
    if (!annots) return std::nullopt;
    for (QPDFObjGen og : *annots) (deleted ? removed_annots : kept_annots).insert(og);
    if (!deleted) kept.push_back({0, page});
  }
  for (QPDFObjGen og : kept_annots) removed_annots.erase(og);
  // The catalog keeps every entry; its /Pages, like the kept pages' /Parent, now names the new
  // tree.
  auto leaves = pdfutil::raw_leaves_under_new_tree(writer, *file, *tree, *pages, kept);
  if (!leaves) return std::nullopt;

  // What pointed at a deleted page now holds null; lists lose the annotations that went with it.
  const QPDFObjGen catalog = *file->root();
  writer.set_raw_fate([&](ObjectKey key) {
    if (key.og == catalog) return pdfutil::Fate::Keep;
    if (removed_annots.count(key.og)) return pdfutil::Fate::Omit;
    return (*leaves)(*file, key.og);
  });
  return pdfutil::raw_write(writer, *file, {0, catalog}, pdfutil::save_version(file->version()));
}

}  // namespace

Bytes delete_pages(std::string_view input, std::span<const uint32_t> numbers) {
  std::set<uint32_t> requested(numbers.begin(), numbers.end());
  if (auto written = pdfutil::as_written([&] { return delete_as_written(input, requested); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document);
  check_request(requested, pages.size());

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

/*
 * Puts a PDF's pages into a caller-given order, numbered from 1, by one of two routes. The first
 * works on the file's raw text: it rewrites each page as a direct leaf of the tree root, gives the
 * root a new /Kids and /Count, and saves. When that route returns nothing, the document is loaded
 * through QPDF and the same flattening is done on its objects. Both routes run the same check on
 * the order before they change a page.
 */
#include <fmt/format.h>

#include <unordered_set>

#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/objgen.h"
#include "pdfutil/page_tree.h"
#include "pdfutil/raw_file.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::reorder {

using error::PdfCoreError;

namespace {

// Equal length, range and no repeats together mean that each page appears exactly once. With three
// pages, 3 1 2 passes and 1 1 2 fails at the second 1. The range test must come before the lookup
// in `seen`, because number - 1 is used as an index and 0 would wrap.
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

// The pages of a file read as written put in `order` as the kids of the tree's root, each a leaf
// of it, and every other object as the file has it; nothing for a file left to the PDF library.
std::optional<Bytes> reorder_as_written(std::string_view input, std::span<const uint32_t> order) {
  // Every object is written, so all are read at once.
  auto file = pdfutil::RawFile::open(input, 0, pdfutil::RawFile::Reading::Texts);
  auto pages = file ? file->pages() : std::nullopt;
  auto tree = file ? file->page_tree() : std::nullopt;
  if (!pages || !tree) return std::nullopt;
  validate_permutation(order, pages->size());

  std::vector<std::pair<QPDFObjGen, pdfutil::Template>> changed;
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> made_leaves;
  for (QPDFObjGen page : *pages) {
    // A page object listed twice in the tree is rewritten once, though `kids` still names it for
    // both of its page numbers.
    if (!made_leaves.insert(page).second) continue;
    auto leaf = pdfutil::raw_leaf_page(*file, page, *tree);
    auto made = leaf ? file->make(*leaf) : std::nullopt;
    if (!made) return std::nullopt;
    changed.emplace_back(page, std::move(*made));
  }
  std::string kids = "[";
  for (uint32_t number : order) {
    QPDFObjGen page = (*pages)[number - 1];
    // The size is 1 while only the bracket is there, so the first reference gets no space before
    // it.
    kids += fmt::format("{}{} {} R", kids.size() > 1 ? " " : "", page.getObj(), page.getGen());
  }
  kids += "]";
  std::string root(*file->text(*tree));
  for (auto [key, value] : {std::pair<const char*, std::string>{"/Kids", kids},
                            {"/Count", std::to_string(pages->size())}}) {
    // Parsed again on each round, since entries read before /Kids was replaced no longer describe
    // the new text.
    auto entries = pdfutil::raw_entries(root);
    if (!entries) return std::nullopt;
    root = pdfutil::raw_with_entry(root, *entries, key, value);
  }
  auto made = file->make(root);
  if (!made) return std::nullopt;
  changed.emplace_back(*tree, std::move(*made));
  return pdfutil::raw_save(*file, std::move(changed));
}

}  // namespace

Bytes reorder(std::string_view input, std::span<const uint32_t> order) {
  if (auto written = pdfutil::as_written([&] { return reorder_as_written(input, order); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document);
  validate_permutation(order, pages.size());

  QPDFObjectHandle catalog = document->getTrailer().getKey("/Root");
  if (!catalog.isDictionary())
    throw PdfCoreError::parse(
        "el PDF no tiene /Catalog: el /Root del trailer no es un diccionario");
  QPDFObjectHandle root = catalog.getKey("/Pages");
  // The pages will hang straight from this node, and a /Parent has to be an indirect reference.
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

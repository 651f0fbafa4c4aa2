/*
 * Extracts a contiguous page range into a new PDF by one of two routes. The first works on the raw
 * file: it builds a new page tree over the kept pages and a fresh catalog, then writes the result.
 * When that route yields nothing, the document is loaded through QPDF, the kept pages are adopted
 * by a placeholder tree node and the subset is saved. Both routes check the upper bound as soon as
 * the page count is known.
 */
#include <fmt/format.h>

#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/objgen.h"
#include "pdfutil/page_tree.h"
#include "pdfutil/raw_file.h"
#include "tools/page_tools.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::split {

using error::PdfCoreError;
using pdfutil::ObjectKey;

namespace {

void check_last_page(uint32_t to_page, size_t count) {
  if (to_page > count)
    throw PdfCoreError::invalid_argument(
        fmt::format("to_page ({}) excede el número de páginas del PDF ({})", to_page, count));
}

// The range of a file read as written, copying the objects it keeps as the file has them;
// nothing for a file left to the PDF library.
std::optional<Bytes> split_as_written(std::string_view input, uint32_t from_page,
                                      uint32_t to_page) {
  // A few pages of a long file: only the objects they reach are read.
  auto file = pdfutil::RawFile::open(input, 0, false);
  auto pages = file ? file->pages() : std::nullopt;
  auto tree = file ? file->page_tree() : std::nullopt;
  if (!pages || !tree) return std::nullopt;
  // Must come before the loop below, which indexes the page list with number - 1.
  check_last_page(to_page, pages->size());

  pdfutil::Writer writer({file.get()});
  std::vector<ObjectKey> kept;
  for (uint32_t number = from_page; number <= to_page; ++number)
    kept.push_back({0, (*pages)[number - 1]});
  auto leaves = pdfutil::raw_leaves_under_new_tree(writer, *file, *tree, *pages, kept);
  if (!leaves) return std::nullopt;

  pdfutil::Template catalog;
  catalog.text = "<</Type/Catalog/Pages ";
  // The slot records the offset in the text where the reference to the new root belongs, so it is
  // taken before more text is appended.
  catalog.slots.push_back({static_cast<uint32_t>(catalog.text.size()), leaves->root, false});
  auto old_catalog = pdfutil::raw_entries(*file->text(*file->root()));
  for (auto& entry : *old_catalog) {
    // Other entries of the old catalog are dropped. /OCProperties survives when it is a
    // dictionary, direct or behind a reference; if it cannot be converted, the whole raw route is
    // given up.
    if (entry.key != "/OCProperties") continue;
    auto reference = pdfutil::raw_reference(entry.value);
    auto text = reference ? file->text(*reference) : std::optional<std::string_view>(entry.value);
    if (!text || text->substr(0, 2) != "<<") continue;
    auto value = file->make(entry.value);
    if (!value) return std::nullopt;
    catalog.text += "/OCProperties ";
    pdfutil::append_template(catalog, *value);
  }
  catalog.text += ">>";
  ObjectKey catalog_key = writer.add_synthetic(std::move(catalog));

  writer.set_raw_fate([&](ObjectKey key) { return (*leaves)(*file, key.og); });
  return pdfutil::raw_write(writer, *file, catalog_key, pdfutil::save_version(file->version()));
}

}  // namespace

Bytes split(std::string_view input, uint32_t from_page, uint32_t to_page) {
  // A from_page of 0 wraps to 4294967295, so one comparison rejects it along with to_page 0 and
  // reversed ranges: 3-2 gives 2 >= 2, while 3-3 gives 2 >= 3 and passes.
  if (from_page - 1 >= to_page)
    throw PdfCoreError::invalid_argument(fmt::format(
        "rango de páginas inválido: {}-{} (1-indexed, from <= to, ambos > 0)", from_page, to_page));
  if (auto written =
          pdfutil::as_written([&] { return split_as_written(input, from_page, to_page); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document, input);
  check_last_page(to_page, pages.size());
  std::vector<QPDFObjectHandle> kept(pages.begin() + (from_page - 1), pages.begin() + to_page);
  QPDFObjectHandle placeholder = pdfutil::tree_placeholder(*document);
  for (auto& page : kept) pdfutil::adopt_page(page, placeholder);
  return rebuild::save_subset(*document, pages, kept, placeholder);
}

}  // namespace pdfcore::tools::split

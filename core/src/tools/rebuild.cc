/*
 * Writes part of a document under a fresh page tree. Both routes build the pages node first, alias
 * the placeholder to it so that the kept pages' /Parent leads to the new node, set the fate of the
 * other objects and then write. One makes a small new catalog, the other starts from the
 * document's own.
 */
#include "tools/rebuild.h"

#include "pdfutil/writer.h"

namespace pdfcore::tools::rebuild {

using pdfutil::ObjectKey;

Bytes save_subset(QPDF& document, const pdfutil::PageMap& all_pages,
                  const std::vector<QPDFObjectHandle>& kept, QPDFObjectHandle placeholder,
                  pdfutil::TemplateCache* cache) {
  return save_subset(document, pdfutil::RebuiltTree::page_set(all_pages), kept, placeholder, cache);
}

Bytes save_subset(QPDF& document, std::shared_ptr<const pdfutil::RebuiltTree::PageSet> all_pages,
                  const std::vector<QPDFObjectHandle>& kept, QPDFObjectHandle placeholder,
                  pdfutil::TemplateCache* cache) {
  pdfutil::Writer writer({&document});
  if (cache) writer.use_cache(0, cache);
  ObjectKey root = pdfutil::add_pages_node(writer, kept);
  writer.alias({0, placeholder.getObjGen()}, root);

  pdfutil::Template catalog;
  catalog.text = "<</Type/Catalog/Pages ";
  // The slot's offset is the text length at this moment, so it has to be pushed before more text
  // is appended.
  catalog.slots.push_back({static_cast<uint32_t>(catalog.text.size()), root, false});
  QPDFObjectHandle old_catalog = document.getRoot();
  if (old_catalog.isDictionary() && old_catalog.getKey("/OCProperties").isDictionary()) {
    catalog.text += "/OCProperties ";
    pdfutil::append_value(catalog, 0, old_catalog.getKey("/OCProperties"), false);
  }
  catalog.text += ">>";
  ObjectKey catalog_key = writer.add_synthetic(std::move(catalog));

  // The fate callback holds this by reference, so it must live until write returns.
  pdfutil::RebuiltTree tree(std::move(all_pages), kept);
  writer.set_fate([&tree](uint32_t, QPDFObjectHandle object) { return tree(object); });
  return writer.write(catalog_key, document.getTrailer().getKey("/Info"),
                      document.getTrailer().getKey("/ID"), pdfutil::save_version(document));
}

Bytes save_with_own_catalog(QPDF& document, const std::vector<QPDFObjectHandle>& kept,
                            QPDFObjectHandle placeholder, const pdfutil::RebuiltTree& tree) {
  pdfutil::Writer writer({&document});
  ObjectKey root = pdfutil::add_pages_node(writer, kept);
  writer.alias({0, placeholder.getObjGen()}, root);
  QPDFObjectHandle catalog = document.getRoot();
  writer.set_fate([&tree, &catalog](uint32_t, QPDFObjectHandle object) {
    // The catalog is the root of this write, so it is kept whatever `tree` would answer for it.
    return object.getObjGen() == catalog.getObjGen() ? pdfutil::Fate::Keep : tree(object);
  });
  return writer.write({0, catalog.getObjGen()}, document.getTrailer().getKey("/Info"),
                      document.getTrailer().getKey("/ID"), pdfutil::save_version(document));
}

}  // namespace pdfcore::tools::rebuild

#include "tools/rebuild.h"

#include "pdfutil/writer.h"

namespace pdfcore::tools::rebuild {

using pdfutil::ObjectKey;

Bytes save_rebuilt(QPDF& document, QPDFObjectHandle catalog, const pdfutil::RebuiltTree& tree) {
  pdfutil::Writer writer({&document});
  writer.set_fate([&tree](uint32_t, QPDFObjectHandle object) { return tree(object); });
  QPDFObjectHandle trailer = document.getTrailer();
  std::optional<ObjectKey> info;
  QPDFObjectHandle info_object = trailer.getKey("/Info");
  if (info_object.isIndirect() && info_object.isDictionary()) info = ObjectKey{0, info_object.getObjGen()};
  return writer.write({0, catalog.getObjGen()}, info, trailer.getKey("/ID"),
                      pdfutil::save_version(document));
}

Bytes save_with_new_catalog(QPDF& document, const std::vector<QPDFObjectHandle>& all_pages,
                            const std::vector<QPDFObjectHandle>& kept) {
  QPDFObjectHandle old_catalog = document.getTrailer().getKey("/Root");
  QPDFObjectHandle root = pdfutil::new_pages_node(document, kept);
  for (auto& page : kept) pdfutil::adopt_page(document, page, root);
  QPDFObjectHandle catalog = QPDFObjectHandle::newDictionary();
  catalog.replaceKey("/Type", QPDFObjectHandle::newName("/Catalog"));
  catalog.replaceKey("/Pages", root);
  if (old_catalog.isDictionary() && old_catalog.getKey("/OCProperties").isDictionary())
    catalog.replaceKey("/OCProperties", old_catalog.getKey("/OCProperties"));
  catalog = document.makeIndirectObject(catalog);
  pdfutil::RebuiltTree tree(all_pages, kept);
  tree.keep(root);
  tree.keep(catalog);
  return save_rebuilt(document, catalog, tree);
}

}  // namespace pdfcore::tools::rebuild

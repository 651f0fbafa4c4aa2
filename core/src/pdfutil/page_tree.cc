#include "pdfutil/page_tree.h"

#include "pdfutil/document.h"

namespace pdfcore::pdfutil {

QPDFObjectHandle deep_copy_direct(QPDFObjectHandle value) {
  if (value.isIndirect()) return value;
  if (value.isArray()) {
    QPDFObjectHandle copy = QPDFObjectHandle::newArray();
    for (auto& item : value.aitems()) copy.appendItem(deep_copy_direct(item));
    return copy;
  }
  if (value.isDictionary()) {
    QPDFObjectHandle copy = QPDFObjectHandle::newDictionary();
    for (auto& [key, item] : value.ditems()) copy.replaceKey(key, deep_copy_direct(item));
    return copy;
  }
  return value;
}

void adopt_page(QPDF& document, QPDFObjectHandle page, QPDFObjectHandle parent) {
  QPDFObjectHandle leaf = leaf_page_dict_with_inherited_attrs(page);
  for (const char* key : {"/Resources", "/Rotate", "/MediaBox", "/CropBox"})
    if (leaf.hasKey(key)) leaf.replaceKey(key, deep_copy_direct(leaf.getKey(key)));
  leaf.replaceKey("/Parent", parent);
  document.replaceObject(page.getObjGen(), leaf);
}

QPDFObjectHandle new_pages_node(QPDF& document, const std::vector<QPDFObjectHandle>& kids) {
  QPDFObjectHandle node = QPDFObjectHandle::newDictionary();
  node.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
  node.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(kids.size())));
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (auto& kid : kids) array.appendItem(kid);
  node.replaceKey("/Kids", array);
  return document.makeIndirectObject(node);
}

RebuiltTree::RebuiltTree(const std::vector<QPDFObjectHandle>& all_pages,
                         const std::vector<QPDFObjectHandle>& kept_pages) {
  for (auto& page : all_pages) pages_.insert(page.getObjGen());
  for (auto& page : kept_pages) kept_.insert(page.getObjGen());
}

Fate RebuiltTree::operator()(QPDFObjectHandle object) const {
  QPDFObjGen og = object.getObjGen();
  if (omit_.count(og)) return Fate::Omit;
  if (kept_.count(og) || keep_.count(og)) return Fate::Keep;
  if (pages_.count(og)) return Fate::Null;
  if (object.isDictionary()) {
    QPDFObjectHandle type = object.getKey("/Type");
    if (type.isName()) {
      const std::string& name = type.getName();
      if (name == "/Page" || name == "/Pages" || name == "/Catalog") return Fate::Null;
    }
  }
  return Fate::Keep;
}

}  // namespace pdfcore::pdfutil

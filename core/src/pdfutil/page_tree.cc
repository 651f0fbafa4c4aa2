#include "pdfutil/page_tree.h"

#include <unordered_map>

#include "pdfutil/document.h"
#include "pdfutil/raw_file.h"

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

void adopt_page(QPDFObjectHandle page, QPDFObjectHandle parent) {
  // Changed in place: replacing the object would make the library read every object.
  QPDFObjectHandle leaf = leaf_page_dict_with_inherited_attrs(page);
  for (const char* key : {"/Resources", "/Rotate", "/MediaBox", "/CropBox"})
    if (leaf.hasKey(key)) page.replaceKey(key, deep_copy_direct(leaf.getKey(key)));
  page.replaceKey("/Parent", parent);
}

QPDFObjectHandle tree_placeholder(QPDF& document) {
  QPDFObjectHandle pages = document.getRoot().getKey("/Pages");
  if (pages.isIndirect()) return pages;
  return document.makeIndirectObject(QPDFObjectHandle::newNull());
}

ObjectKey add_pages_node(Writer& writer, const std::vector<ObjectKey>& kids,
                         const std::function<Template(const ObjectKey&)>& copy) {
  Template node;
  node.text = "<</Type/Pages/Kids[";
  std::unordered_set<ObjectKey, ObjectKeyHash> listed;
  for (ObjectKey key : kids) {
    if (!listed.insert(key).second) key = writer.add_synthetic(copy(key));
    node.slots.push_back({static_cast<uint32_t>(node.text.size()), key, true});
    node.text += ' ';
  }
  node.text += "]/Count " + std::to_string(kids.size()) + ">>";
  return writer.add_synthetic(std::move(node));
}

ObjectKey add_pages_node(Writer& writer,
                         const std::vector<std::pair<uint32_t, QPDFObjectHandle>>& kids) {
  std::vector<ObjectKey> keys;
  std::unordered_map<ObjectKey, QPDFObjectHandle, ObjectKeyHash> objects;
  for (auto& [source, kid] : kids) {
    keys.push_back({source, kid.getObjGen()});
    objects.emplace(keys.back(), kid);
  }
  return add_pages_node(writer, keys, [&objects](const ObjectKey& key) {
    return *make_template(key.source, objects.at(key));
  });
}

ObjectKey add_pages_node(Writer& writer, const std::vector<QPDFObjectHandle>& kids) {
  std::vector<std::pair<uint32_t, QPDFObjectHandle>> from_first;
  from_first.reserve(kids.size());
  for (auto& kid : kids) from_first.emplace_back(0, kid);
  return add_pages_node(writer, from_first);
}

std::shared_ptr<const RebuiltTree::PageSet> RebuiltTree::page_set(
    const std::vector<QPDFObjectHandle>& pages) {
  auto set = std::make_shared<PageSet>();
  set->reserve(pages.size());
  for (auto& page : pages) set->insert(page.getObjGen());
  return set;
}

RebuiltTree::RebuiltTree(const std::vector<QPDFObjectHandle>& all_pages,
                         const std::vector<QPDFObjectHandle>& kept_pages)
    : RebuiltTree(page_set(all_pages), kept_pages) {}

RebuiltTree::RebuiltTree(std::shared_ptr<const PageSet> all_pages,
                         const std::vector<QPDFObjectHandle>& kept_pages)
    : pages_(std::move(all_pages)) {
  for (auto& page : kept_pages) kept_.insert(page.getObjGen());
}

std::optional<RawLeaves> raw_leaves_under_new_tree(Writer& writer, const RawFile& file,
                                                   QPDFObjGen tree,
                                                   const std::vector<QPDFObjGen>& all_pages,
                                                   const std::vector<ObjectKey>& kept) {
  RawLeaves leaves;
  leaves.all.insert(all_pages.begin(), all_pages.end());
  for (const ObjectKey& key : kept) {
    if (leaves.pages.count(key.og)) continue;
    auto leaf = raw_leaf_page(file, key.og, tree);
    auto made = leaf ? file.make(*leaf) : std::nullopt;
    if (!made) return std::nullopt;
    auto& page = leaves.pages[key.og];
    page = std::make_shared<const Template>(std::move(*made));
    writer.replace(key, page);
  }
  leaves.root = add_pages_node(
      writer, kept, [&leaves](const ObjectKey& key) { return *leaves.pages.at(key.og); });
  writer.alias({0, tree}, leaves.root);
  return leaves;
}

Fate RawLeaves::operator()(const RawFile& file, QPDFObjGen og) const {
  if (pages.count(og)) return Fate::Keep;
  if (all.count(og)) return Fate::Null;
  return raw_type_among(file, og, {"/Page", "/Pages", "/Catalog"}) ? Fate::Null : Fate::Keep;
}

Fate RebuiltTree::operator()(QPDFObjectHandle object) const {
  QPDFObjGen og = object.getObjGen();
  if (omit_.count(og)) return Fate::Omit;
  if (kept_.count(og)) return Fate::Keep;
  if (pages_->count(og)) return Fate::Null;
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

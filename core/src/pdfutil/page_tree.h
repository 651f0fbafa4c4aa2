// Rebuilding a document's page tree as one /Pages node over leaf pages.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pdfutil/objgen.h"
#include "pdfutil/writer.h"

namespace pdfcore::pdfutil {

// A direct value copied at every level; an indirect one is returned as it is.
QPDFObjectHandle deep_copy_direct(QPDFObjectHandle value);

// Replaces the page by its leaf copy, what it inherited made its own, with
// /Parent set to `parent`.
void adopt_page(QPDFObjectHandle page, QPDFObjectHandle parent);

// The object that stands for a new page tree until a writer puts the tree in
// its place (an alias): the catalog's /Pages. Adding objects to a loaded
// document makes the library read every object first, so it is avoided.
QPDFObjectHandle tree_placeholder(QPDF& document);

// A /Pages node over `kids` (source, page), made by the writer itself. A page
// that the old tree listed twice is written twice, the second time as a copy.
ObjectKey add_pages_node(Writer& writer,
                         const std::vector<std::pair<uint32_t, QPDFObjectHandle>>& kids);
ObjectKey add_pages_node(Writer& writer, const std::vector<QPDFObjectHandle>& kids);
// The same over any objects, with `copy` making the second listing of one.
ObjectKey add_pages_node(Writer& writer, const std::vector<ObjectKey>& kids,
                         const std::function<Template(const ObjectKey&)>& copy);

class RawFile;

// The pages `kept` (source 0) of a file read as written, each made a leaf with what it inherits
// its own, under a /Pages node that takes the place of the old tree `tree` in `writer`: the new
// node, and each page's template. Nothing when a page needs what that reader leaves to the PDF
// library.
struct RawLeaves {
  ObjectKey root;
  std::unordered_map<QPDFObjGen, std::shared_ptr<const Template>, ObjGenHash> pages;
  std::unordered_set<QPDFObjGen, ObjGenHash> all;  // every page of the old tree
  // What the writer makes of an object of the old structure, as RebuiltTree decides it.
  Fate operator()(const RawFile& file, QPDFObjGen og) const;
};
std::optional<RawLeaves> raw_leaves_under_new_tree(Writer& writer, const RawFile& file,
                                                   QPDFObjGen tree,
                                                   const std::vector<QPDFObjGen>& all_pages,
                                                   const std::vector<ObjectKey>& kept);

// What a writer makes of the old structure once pages moved under new nodes:
// pages that were left out, page-tree nodes and catalogs become null, and so
// do references to them from kept objects.
class RebuiltTree {
 public:
  using PageSet = std::unordered_set<QPDFObjGen, ObjGenHash>;
  static std::shared_ptr<const PageSet> page_set(const std::vector<QPDFObjectHandle>& pages);

  RebuiltTree(const std::vector<QPDFObjectHandle>& all_pages,
              const std::vector<QPDFObjectHandle>& kept_pages);
  // With the document's pages gathered once, so that a tree over a few of many pages costs what
  // those few cost (split by size makes many).
  RebuiltTree(std::shared_ptr<const PageSet> all_pages,
              const std::vector<QPDFObjectHandle>& kept_pages);
  void omit(QPDFObjGen og) { omit_.insert(og); }
  Fate operator()(QPDFObjectHandle object) const;

 private:
  std::shared_ptr<const PageSet> pages_;
  std::unordered_set<QPDFObjGen, ObjGenHash> kept_;
  std::unordered_set<QPDFObjGen, ObjGenHash> omit_;
};

}  // namespace pdfcore::pdfutil

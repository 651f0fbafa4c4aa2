/*
 * Joins the pages of two or more PDFs into one new document. The first route copies objects in the
 * text they have in the files; when it gives nothing, the inputs are loaded through the PDF
 * library instead. Both routes hand a Writer the same parts: a page tree built from the pages in
 * input order, an alias from each old tree to the new root, a new catalog, and a rule for which
 * old objects become null. Objects are keyed by input index and object id, so equal ids in
 * different inputs stay apart.
 */
#include <fmt/format.h>

#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/budget.h"
#include "pdfutil/content.h"
#include "pdfutil/page_tree.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/syntax.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::merge {

using error::PdfCoreError;
using pdfutil::ObjectKey;
using pdfutil::Template;

namespace {

// One input on the library route. The handles in pages and parent belong to document, so the
// inputs must live until the writer has finished.
struct Input {
  pdfutil::LoadedDocument document;
  pdfutil::PageMap pages;
  QPDFObjectHandle parent;  // stands for the new page tree in this input
  std::unique_ptr<pdfutil::RebuiltTree> tree;
};

// Each input's optional-content groups and settings, joined. Each input's default
// configuration decides its own groups: the result shows every group but those hidden there.
void append_optional_content(Template& catalog, std::vector<Input>& inputs) {
  // The input's index travels with its properties, because a reference in them has meaning only
  // within that input.
  std::vector<std::pair<uint32_t, QPDFObjectHandle>> configs;
  for (uint32_t s = 0; s < inputs.size(); ++s) {
    QPDFObjectHandle properties = inputs[s].document->getRoot().getKey("/OCProperties");
    if (properties.isDictionary()) configs.emplace_back(s, properties);
  }
  if (configs.empty()) return;
  // Writes one key with a single array that joins the items of all inputs in input order: groups A
  // and B from one and C from the next give /OCGs[A B C ].
  auto list = [&](const char* key, auto&& items_of) {
    catalog.text += key;
    catalog.text += '[';
    for (auto& [source, properties] : configs)
      for (auto& item : items_of(properties)) {
        pdfutil::append_value(catalog, source, item, true);
        catalog.text += ' ';
      }
    catalog.text += ']';
  };
  // A missing or malformed entry counts as an empty list, so one input without it does not disturb
  // the others.
  auto items = [](QPDFObjectHandle array) {
    return array.isArray() ? array.getArrayAsVector() : std::vector<QPDFObjectHandle>();
  };
  auto groups = [&](QPDFObjectHandle properties) { return items(properties.getKey("/OCGs")); };
  // Each group is judged by its own input's /D. The joined configuration has no /BaseState, whose
  // default is ON, so every hidden group has to be named under /OFF.
  auto hidden = [&](QPDFObjectHandle properties) {
    std::vector<QPDFObjectHandle> off;
    QPDFObjectHandle config = properties.getKey("/D");
    for (auto& group : groups(properties))
      if (!pdfutil::layer_shown(config, group)) off.push_back(group);
    return off;
  };
  catalog.text += "/OCProperties<<";
  list("/OCGs", groups);
  catalog.text += "/D<<";
  list("/OFF", hidden);
  for (const char* key : {"/Order", "/RBGroups", "/Locked", "/AS"})
    list(key,
         [&](QPDFObjectHandle properties) { return items(properties.getKey("/D").getKey(key)); });
  catalog.text += ">>>>";
}

// The inputs read as written, copying their objects as the files have them; nothing when one
// of them is left to the PDF library, or holds optional content to be joined.
std::optional<Bytes> merge_as_written(const std::vector<std::string_view>& sources) {
  struct File {
    std::unique_ptr<pdfutil::RawFile> file;
    std::vector<QPDFObjGen> pages;
    QPDFObjGen tree;
    // Objects of the kinds the result leaves out, read before the texts are let go.
    std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> dropped;
  };
  std::vector<File> files(sources.size());
  std::vector<const pdfutil::RawFile*> readers;
  std::unordered_map<ObjectKey, std::shared_ptr<const Template>, pdfutil::ObjectKeyHash> leaves;
  // One input after another, each holding only its templates once read: the decoded object
  // streams of all the inputs are never held together.
  for (uint32_t s = 0; s < sources.size(); ++s) {
    File& input = files[s];
    input.file = pdfutil::RawFile::open(sources[s], s);
    // Giving up on any input gives up the whole route. Nothing has been written by then, and merge
    // starts again with the library.
    if (!input.file) return std::nullopt;
    auto pages = input.file->pages();
    auto tree = input.file->page_tree();
    auto catalog_text = input.file->text(*input.file->root());
    auto catalog = catalog_text ? pdfutil::raw_entries(*catalog_text) : std::nullopt;
    if (!pages || !tree || !catalog) return std::nullopt;
    for (auto& entry : *catalog)
      if (entry.key == "/OCProperties") return std::nullopt;
    input.pages = std::move(*pages);
    input.tree = *tree;
    for (QPDFObjGen page : input.pages) {
      ObjectKey key{s, page};
      // A page listed twice in one input needs a single template; it still appears twice among the
      // kids below.
      if (leaves.count(key)) continue;
      auto leaf = pdfutil::raw_leaf_page(*input.file, page, input.tree);
      auto made = leaf ? input.file->make(*leaf) : std::nullopt;
      if (!made) return std::nullopt;
      leaves[key] = std::make_shared<const Template>(std::move(*made));
    }
    std::vector<QPDFObjGen> ids = input.file->ids();
    // One char per object and not vector<bool>, whose packed bits would make threads write to the
    // same byte.
    std::vector<char> drop(ids.size(), 0);
    // Blocks of 1024 ids, rounded up: 2500 ids make 3 blocks, the last covering 2048 to 2499. The
    // set is filled afterwards on one thread, since inserting from several would be a data race.
    pdfutil::parallel_for((ids.size() + 1023) / 1024, [&](size_t chunk) {
      for (size_t i = chunk * 1024; i < std::min(ids.size(), chunk * 1024 + 1024); ++i) {
        std::string type = pdfutil::raw_type(*input.file, ids[i]);
        drop[i] = type == "/Outlines" || type == "/Outline" || type == "/Page" ||
                  type == "/Pages" || type == "/Catalog";
      }
    });
    for (size_t i = 0; i < ids.size(); ++i)
      if (drop[i]) input.dropped.insert(ids[i]);
    input.file->forget_stream_texts();
    readers.push_back(input.file.get());
  }

  pdfutil::Writer writer(readers);
  std::vector<ObjectKey> kids;
  for (uint32_t s = 0; s < files.size(); ++s)
    for (QPDFObjGen page : files[s].pages) kids.push_back({s, page});
  for (auto& [key, leaf] : leaves) writer.replace(key, leaf);
  ObjectKey root = pdfutil::add_pages_node(
      writer, kids, [&leaves](const ObjectKey& key) { return *leaves.at(key); });
  // References to an input's old page tree now lead to the new root.
  for (uint32_t s = 0; s < files.size(); ++s) writer.alias({s, files[s].tree}, root);

  Template catalog;
  catalog.text = "<</Type/Catalog/Pages ";
  // A slot marks the offset in the text where a reference goes, here 22, right after "/Pages ". It
  // must be taken before more text is appended.
  catalog.slots.push_back({static_cast<uint32_t>(catalog.text.size()), root, false});
  catalog.text += ">>";
  ObjectKey catalog_key = writer.add_synthetic(std::move(catalog));

  writer.set_raw_fate([&](ObjectKey key) {
    // Merged pages are usually of type /Page and so stand in dropped as well; without this test
    // first they would be written as null. Pages outside the merged ones do become null.
    if (leaves.count(key)) return pdfutil::Fate::Keep;
    return files[key.source].dropped.count(key.og) ? pdfutil::Fate::Null : pdfutil::Fate::Keep;
  });
  try {
    return writer.write(catalog_key, std::nullopt, "", "1.5");
  } catch (const std::exception& failure) {
    throw PdfCoreError::write(failure.what());
  }
}

}  // namespace

Bytes merge(const std::vector<std::string_view>& sources) {
  if (sources.size() < 2)
    throw PdfCoreError::invalid_argument("merge requiere al menos 2 PDFs de entrada");

  if (auto written = pdfutil::as_written([&] { return merge_as_written(sources); }))
    return std::move(*written);

  // The inputs are independent documents: read them side by side.
  std::vector<Input> inputs(sources.size());
  // An exception must not leave a worker thread, so each input keeps its own. The first in input
  // order is rethrown, whichever thread failed first.
  std::vector<std::exception_ptr> failures(sources.size());
  pdfutil::parallel_for(sources.size(), [&](size_t i) {
    try {
      Input& input = inputs[i];
      input.document = pdfutil::load_document(sources[i]);
      input.pages = pdfutil::collect_pages(*input.document);
      if (input.pages.empty())
        throw PdfCoreError::parse(
            "uno de los PDFs de entrada no tiene páginas (¿está cifrado o roto?)");
      input.parent = input.document->getRoot().getKey("/Pages");
      // The alias below works by object id, so a /Pages that is not an indirect object is replaced
      // by a fresh null object that has one.
      if (!input.parent.isIndirect())
        input.parent = input.document->makeIndirectObject(QPDFObjectHandle::newNull());
      for (auto& page : input.pages) pdfutil::adopt_page(page, input.parent);
      input.tree = std::make_unique<pdfutil::RebuiltTree>(input.pages, input.pages);
    } catch (...) {
      failures[i] = std::current_exception();
    }
  });
  for (auto& failure : failures)
    if (failure) std::rethrow_exception(failure);

  // Same order as inputs: the index s in the keys and the source passed to the fate callback both
  // rely on it.
  std::vector<QPDF*> documents;
  for (auto& input : inputs) documents.push_back(input.document.get());
  pdfutil::Writer writer(documents);

  std::vector<std::pair<uint32_t, QPDFObjectHandle>> kids;
  for (uint32_t s = 0; s < inputs.size(); ++s)
    for (auto& page : inputs[s].pages) kids.emplace_back(s, page);
  ObjectKey root = pdfutil::add_pages_node(writer, kids);
  for (uint32_t s = 0; s < inputs.size(); ++s)
    writer.alias({s, inputs[s].parent.getObjGen()}, root);

  Template catalog;
  catalog.text = "<</Type/Catalog/Pages ";
  // Taken before the optional content is appended, while the end of the text is still the place
  // for the root reference.
  catalog.slots.push_back({static_cast<uint32_t>(catalog.text.size()), root, false});
  append_optional_content(catalog, inputs);
  catalog.text += ">>";
  ObjectKey catalog_key = writer.add_synthetic(std::move(catalog));

  // Old bookmarks are left out, so their objects become null; the input's RebuiltTree decides
  // about everything else. The lambda refers to inputs, which has to outlive the write call.
  writer.set_fate([&inputs](uint32_t source, QPDFObjectHandle object) {
    if (object.isDictionary()) {
      QPDFObjectHandle type = object.getKey("/Type");
      if (type.isName() && (type.getName() == "/Outlines" || type.getName() == "/Outline"))
        return pdfutil::Fate::Null;
    }
    return (*inputs[source].tree)(object);
  });
  return writer.write(catalog_key, QPDFObjectHandle(), QPDFObjectHandle(), "1.5");
}

}  // namespace pdfcore::tools::merge

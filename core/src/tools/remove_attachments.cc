/*
 * Removes attachments by name, both from the embedded-files tree and from annotations that carry
 * files. It first marks the matches, widens the marks to entries sharing a removed file
 * specification and fills in the report; only then does it alter the name tree, the page
 * annotations, their pop-ups and the /AF arrays. The marks sit in vectors that run parallel to the
 * lists found, so those lists must keep their order until the end.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "error.h"
#include "pdfutil/objgen.h"
#include "pdfutil/writer.h"
#include "tools/annotations.h"
#include "tools/attachment_files.h"
#include "tools/pdf_info.h"

namespace pdfcore::tools::add_attachments {

using error::PdfCoreError;

namespace {

using SpecSet = std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash>;

// Compares object ids, so only an indirect specification can match; a direct one has no identity
// to share.
bool names_removed_spec(QPDFObjectHandle value, const SpecSet& removed) {
  auto spec = pdfutil::resolve(value);
  return spec && spec->isDictionary() && spec->isIndirect() && removed.count(spec->getObjGen());
}

// The tree as one node without the removed entries; no tree when none is left.
void rewrite_tree(QPDFObjectHandle names, const EmbeddedFiles& files,
                  const std::vector<bool>& removed) {
  // A name tree stores keys and values in turn: two entries left give [k1 v1 k2 v2]. They stay in
  // the order they were read, since lookups in a name tree count on sorted keys.
  QPDFObjectHandle kept = QPDFObjectHandle::newArray();
  for (size_t i = 0; i < files.entries.size(); ++i) {
    if (removed[i]) continue;
    kept.appendItem(QPDFObjectHandle::newString(files.entries[i].first));
    kept.appendItem(files.entries[i].second);
  }
  auto root = pdfutil::resolve(files.root);
  if (kept.getArrayNItems() == 0 || !root || !root->isDictionary()) {
    names.removeKey("/EmbeddedFiles");
    return;
  }
  // Changed where it is: the old kids are then no longer reached and not written.
  root->replaceKey("/Names", kept);
  // A root holds either /Names or /Kids, and /Limits belongs to the nodes below it.
  root->removeKey("/Kids");
  root->removeKey("/Limits");
}

// An /AF entry left behind would keep the removed specification reachable, and with it the file. A
// holder that loses nothing keeps its array untouched.
void drop_associated_files(QPDFObjectHandle holder, const SpecSet& removed) {
  if (!holder.isDictionary()) return;
  auto files = pdfutil::resolve(holder.getKey("/AF"));
  if (!files || !files->isArray()) return;
  QPDFObjectHandle kept = QPDFObjectHandle::newArray();
  bool lost = false;
  for (auto& entry : files->aitems()) {
    if (names_removed_spec(entry, removed)) {
      lost = true;
    } else {
      kept.appendItem(entry);
    }
  }
  if (!lost) return;
  if (kept.getArrayNItems() == 0) {
    holder.removeKey("/AF");
  } else {
    holder.replaceKey("/AF", kept);
  }
}

void append_names(std::string& out, const char* key, const std::vector<std::string>& names,
                  bool first) {
  if (!first) out += ',';
  pdf_info::json_string(out, key);
  out += ":[";
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += ',';
    pdf_info::json_string(out, names[i]);
  }
  out += ']';
}

}  // namespace

RemoveAttachmentsResult remove_attachments(std::string_view input,
                                           const std::vector<std::string>& names) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  RemoveAttachmentsResult result;
  annotations::ObjectSet removed_annotations;
  try {
    auto pages = pdfutil::collect_pages(*document);
    EmbeddedFiles files = embedded_files(*document);
    auto annotations = annotation_attachments(pages);
    std::set<std::string> wanted(names.begin(), names.end());
    // Rewriting a tree that was read only in part would lose the entries not read. With no names
    // asked for nothing is rewritten, so the call goes on and lists what it found.
    if (!wanted.empty() && !files.complete)
      throw PdfCoreError::limit_exceeded(fmt::format(
          "el árbol de adjuntos pasa de {} entradas o {} niveles: no se puede reescribir entero",
          kTreeEntries, kTreeDepth));

    SpecSet removed_specs;
    std::set<std::string> matched;
    // Answers whether the attachment goes, and on the way notes the matched name and the
    // specification's id. Attachments that share a wanted name are all taken.
    auto take = [&](const FoundAttachment& found) {
      if (!wanted.count(found.info.name)) return false;
      matched.insert(found.info.name);
      auto spec = pdfutil::resolve(found.filespec);
      if (spec && spec->isIndirect() && spec->isDictionary())
        removed_specs.insert(spec->getObjGen());
      return true;
    };
    // Relies on files.attachments and files.entries sharing an index: a mark set for an attachment
    // is later read for the entry at the same place.
    std::vector<bool> tree_removed(files.entries.size());
    for (size_t i = 0; i < files.attachments.size(); ++i)
      tree_removed[i] = take(files.attachments[i]);
    std::vector<bool> annotation_removed(annotations.size());
    // Both lists go through `take` before the sharing check: a specification matched here may also
    // sit in the tree under another name.
    for (size_t i = 0; i < annotations.size(); ++i) annotation_removed[i] = take(annotations[i]);
    // An entry that shares a removed file specification goes with it.
    for (size_t i = 0; i < files.entries.size(); ++i)
      tree_removed[i] =
          tree_removed[i] || names_removed_spec(files.entries[i].second, removed_specs);
    for (size_t i = 0; i < annotations.size(); ++i)
      annotation_removed[i] =
          annotation_removed[i] || names_removed_spec(annotations[i].filespec, removed_specs);

    for (auto& name : names) {
      // A name asked for twice is reported once, and both lists follow the order of the request.
      auto& list = matched.count(name) ? result.removed : result.not_found;
      if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    }
    for (size_t i = 0; i < files.attachments.size(); ++i)
      if (!tree_removed[i]) result.remaining.push_back(files.attachments[i].info.name);
    for (size_t i = 0; i < annotations.size(); ++i)
      if (!annotation_removed[i]) result.remaining.push_back(annotations[i].info.name);

    result.changed = std::count(tree_removed.begin(), tree_removed.end(), true) +
                         std::count(annotation_removed.begin(), annotation_removed.end(), true) >
                     0;
    if (!result.changed) {
      result.bytes = Bytes(input);
      return result;
    }

    if (std::count(tree_removed.begin(), tree_removed.end(), true) > 0)
      rewrite_tree(*pdfutil::resolve(document->getRoot().getKey("/Names")), files, tree_removed);
    // A direct annotation has no id to collect; it is dropped by its position in the loop below.
    for (size_t i = 0; i < annotations.size(); ++i)
      if (annotation_removed[i] && annotations[i].annotation.isIndirect())
        removed_annotations.insert(annotations[i].annotation.getObjGen());
    // The pop-ups of removed annotations go with them: a pop-up's /Parent would keep the
    // annotation, its author and its text in the file.
    annotations::ObjectSet popups = annotations::popups_of(pages, removed_annotations);
    for (size_t p = 0; p < pages.size(); ++p) {
      std::set<size_t> dropped;
      // info.page counts from 1 and p from 0: the first page is p = 0 with info.page 1.
      for (size_t i = 0; i < annotations.size(); ++i)
        if (annotation_removed[i] && annotations[i].info.page == p + 1)
          dropped.insert(annotations[i].annotation_index);
      // Positions refer to the array as it was first read, so this comes before drop_from_page,
      // which may shorten it. With [a b c] and 1 in `dropped`, a and c are kept. They go into a
      // new array, because other pages may refer to the old one.
      if (!dropped.empty()) {
        auto annots = pdfutil::resolve(pages[p].getKey("/Annots"));
        QPDFObjectHandle kept = QPDFObjectHandle::newArray();
        for (int i = 0; i < annots->getArrayNItems(); ++i)
          if (!dropped.count(static_cast<size_t>(i))) kept.appendItem(annots->getArrayItem(i));
        pages[p].replaceKey("/Annots", kept);
      }
      annotations::drop_from_page(pages[p], [&](QPDFObjectHandle stored) {
        return annotations::names_one_of(stored, popups);
      });
    }
    // Merged after the loop, which still compares against `popups`; the save then gets both sets
    // of ids.
    removed_annotations.merge(popups);
    drop_associated_files(document->getRoot(), removed_specs);
    for (auto& page : pages) drop_associated_files(page, removed_specs);
  } catch (const PdfCoreError&) {
    throw;
  } catch (const std::exception& failure) {
    // Callers see one error type for this block: a PdfCoreError passes through as it is, and other
    // standard exceptions, QPDF's among them, are converted.
    throw PdfCoreError::from(failure);
  }
  result.bytes = annotations::save_without(*document, removed_annotations);
  // Signed, because the rewritten file can come out larger: 1000 bytes in and 1010 out give -10.
  result.removed_bytes =
      static_cast<int64_t>(input.size()) - static_cast<int64_t>(result.bytes.size());
  return result;
}

// Reports the outcome without the new file's bytes. The first list opens the object without a
// comma and each later member writes its own, so "removed" has to stay first.
std::string RemoveAttachmentsResult::to_json() const {
  std::string out = "{";
  append_names(out, "removed", removed, true);
  append_names(out, "notFound", not_found, false);
  append_names(out, "remaining", remaining, false);
  pdf_info::json_field_num(out, "removedBytes", false, static_cast<double>(removed_bytes));
  pdf_info::json_field_bool(out, "changed", changed);
  return out + "}";
}

}  // namespace pdfcore::tools::add_attachments

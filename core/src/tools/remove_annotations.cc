/*
 * Counts a PDF's annotations by category and removes chosen categories. Removal goes over the
 * pages twice: the first pass collects the object ids of chosen annotations, the second drops the
 * matching entries together with their pop-ups. Direct annotations have no id, so the second pass
 * judges them by category again.
 */
#include "tools/remove_annotations.h"

#include "error.h"
#include "tools/annotations.h"

namespace pdfcore::tools::remove_annotations {

using annotations::Category;
using error::PdfCoreError;

namespace {

pdfutil::LoadedDocument load_readable(std::string_view input) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  return document;
}

}  // namespace

AnnotationCounts count_annotations(std::string_view input) {
  auto document = load_readable(input);
  auto pages = annotations::unique_pages(pdfutil::get_pages_or_err(*document));
  AnnotationCounts counts;
  // One walk for the whole document, so that first_sighting can hold across pages.
  annotations::Walk walk;
  for (auto& page : pages) {
    walk.page(page, [&](const annotations::Entry& entry) {
      if (!entry.first_sighting) return;
      switch (annotations::category_of(entry.annotation)) {
        case Category::Comment:
          ++counts.comments;
          break;
        case Category::Mark:
          ++counts.marks;
          break;
        case Category::Stamp:
          ++counts.stamps;
          break;
        case Category::Link:
          ++counts.links;
          break;
        case Category::Widget:
          ++counts.widgets;
          break;
        case Category::Popup:
          ++counts.popups;
          break;
        case Category::Other:
          ++counts.other;
          break;
      }
      ++counts.total;
    });
  }
  return counts;
}

Bytes remove_annotations(std::string_view input, bool comments, bool marks, bool stamps,
                         bool links) {
  auto document = load_readable(input);
  auto pages = annotations::unique_pages(pdfutil::get_pages_or_err(*document));
  auto chosen = [&](QPDFObjectHandle annotation) {
    switch (annotations::category_of(annotation)) {
      case Category::Comment:
        return comments;
      case Category::Mark:
        return marks;
      case Category::Stamp:
        return stamps;
      case Category::Link:
        return links;
      // Widgets, pop-ups and the rest cannot be chosen by category; a pop-up leaves through its
      // parent.
      default:
        return false;
    }
  };

  annotations::ObjectSet removed;
  bool direct_removed = false;  // direct dictionaries have no id to remember
  annotations::Walk walk;
  for (auto& page : pages) {
    walk.page(page, [&](const annotations::Entry& entry) {
      if (!chosen(entry.annotation)) return;
      if (entry.stored.isIndirect()) {
        removed.insert(entry.stored.getObjGen());
      } else {
        direct_removed = true;
      }
    });
  }
  // Testing the set alone would return the input with its chosen direct annotations still there.
  if (removed.empty() && !direct_removed) return Bytes(input);
  // Needs the parents' ids, so it follows the first pass; the pop-ups it adds are then matched by
  // id below and passed on to the save.
  removed.merge(annotations::popups_of(pages, removed));

  for (auto& page : pages) {
    annotations::drop_from_page(page, [&](QPDFObjectHandle stored) {
      if (!stored.isDictionary()) return false;
      if (annotations::names_one_of(stored, removed)) return true;
      // An indirect entry was already judged in the first pass. What remains is direct: it goes if
      // its category is chosen, or if it is a pop-up whose /Parent is being removed.
      if (stored.isIndirect()) return false;
      return chosen(stored) || (annotations::category_of(stored) == Category::Popup &&
                                annotations::names_one_of(stored.getKey("/Parent"), removed));
    });
  }
  return annotations::save_without(*document, removed);
}

}  // namespace pdfcore::tools::remove_annotations

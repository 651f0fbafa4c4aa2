/*
 * Replaces a document's outline with a flat list of bookmarks, each leading to a page. Page
 * numbers are checked first, then object keys are reserved, the items and their root are defined
 * as templates, and the catalog is pointed at the new root before saving.
 */
#include <fmt/format.h>

#include "error.h"
#include "pdfutil/edit.h"
#include "pdfutil/text.h"
#include "tools/inspection.h"

namespace pdfcore::tools::bookmarks {

using error::PdfCoreError;
using pdfutil::ObjectKey;
using pdfutil::Template;

namespace {

// Writes the key and marks the spot after it for a reference: "/First" added to the 16 characters
// of "<</Type/Outlines" puts the slot at offset 23.
void refer(Template& t, const char* key, ObjectKey target) {
  t.text += key;
  t.text += ' ';
  t.slots.push_back({static_cast<uint32_t>(t.text.size()), target, false});
}

}  // namespace

Bytes bookmarks(std::string_view input, const std::vector<Bookmark>& entries) {
  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document);
  // Pages count from 1; the destination below subtracts 1 without checking again.
  for (auto& entry : entries)
    if (entry.page == 0 || entry.page > pages.size())
      throw PdfCoreError::invalid_argument(
          fmt::format("la página {} no existe en el PDF", entry.page));
  QPDFObjectHandle catalog = document->getRoot();
  if (!catalog.isIndirect() || !catalog.isDictionary())
    throw PdfCoreError::parse("el catálogo (/Root) no es un diccionario");

  // The old outline is no longer referred to, so the writer leaves it out.
  pdfutil::DocumentEdit edit({document.get()});
  ObjectKey outline = edit.reserve();
  std::vector<ObjectKey> items;
  // All keys come first because an item's /Next names one that is defined later.
  for (size_t i = 0; i < entries.size(); ++i) items.push_back(edit.reserve());
  for (size_t i = 0; i < entries.size(); ++i) {
    Template item;
    item.text = "<</Title ";
    item.text += pdfutil::text_string(entries[i].title).unparse();
    refer(item, "/Parent", outline);
    if (i > 0) refer(item, "/Prev", items[i - 1]);
    if (i + 1 < entries.size()) refer(item, "/Next", items[i + 1]);
    item.text += "/Dest[";
    item.slots.push_back({static_cast<uint32_t>(item.text.size()),
                          {0, pages[entries[i].page - 1].getObjGen()},
                          true});
    // The nulls leave the reader's position and zoom as they are.
    item.text += " /XYZ null null null]>>";
    edit.define(items[i], std::move(item));
  }
  Template root;
  root.text = "<</Type/Outlines";
  if (!items.empty()) {
    refer(root, "/First", items.front());
    refer(root, "/Last", items.back());
  }
  // In a flat list every item is visible, so the count is simply their number. Without entries the
  // root has /Count 0 and no /First or /Last.
  root.text += fmt::format("/Count {}>>", items.size());
  edit.define(outline, std::move(root));
  edit.set_entry(catalog, "/Outlines", outline);
  return edit.save();
}

}  // namespace pdfcore::tools::bookmarks

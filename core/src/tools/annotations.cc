/*
 * Classifies page annotations, walks over them and removes chosen ones. Removal works in two ways:
 * drop_from_page edits one page's /Annots in the loaded document, while save_without leaves the
 * document alone and omits objects as the new file is written. Sets of object numbers connect the
 * steps: popups_of takes the set to be removed and finds the popups that belong to it. Direct
 * objects have no number of their own, so they can't be tracked in such sets.
 */
#include "tools/annotations.h"

#include <string_view>
#include <unordered_map>

#include "pdfutil/writer.h"

namespace pdfcore::tools::annotations {

namespace {

constexpr int kHiddenFlag = 1 << 1;
constexpr int kNoViewFlag = 1 << 5;

}  // namespace

std::string subtype_of(QPDFObjectHandle annotation) {
  if (!annotation.isDictionary()) return {};
  QPDFObjectHandle subtype = annotation.getKey("/Subtype");
  // The stored name includes its slash: "/Link" gives "Link".
  return subtype.isName() ? subtype.getName().substr(1) : std::string();
}

Category category_of(QPDFObjectHandle annotation) {
  static const std::unordered_map<std::string_view, Category> kCategories = {
      {"Text", Category::Comment},   {"FreeText", Category::Comment}, {"Highlight", Category::Mark},
      {"Underline", Category::Mark}, {"StrikeOut", Category::Mark},   {"Squiggly", Category::Mark},
      {"Ink", Category::Mark},       {"Line", Category::Mark},        {"Square", Category::Mark},
      {"Circle", Category::Mark},    {"Polygon", Category::Mark},     {"PolyLine", Category::Mark},
      {"Caret", Category::Mark},     {"Stamp", Category::Stamp},      {"Link", Category::Link},
      {"Widget", Category::Widget},  {"Popup", Category::Popup},
  };
  // A missing or unknown subtype falls to Other; the lookup is case-sensitive.
  auto found = kCategories.find(subtype_of(annotation));
  return found == kCategories.end() ? Category::Other : found->second;
}

bool is_hidden(QPDFObjectHandle annotation) {
  QPDFObjectHandle flags = annotation.getKey("/F");
  if (!flags.isInteger()) return false;
  // Either bit is enough: /F 34 (2 + 32) and /F 2 count as hidden, /F 4 does not.
  return (flags.getIntValue() & (kHiddenFlag | kNoViewFlag)) != 0;
}

std::vector<QPDFObjectHandle> unique_pages(const pdfutil::PageMap& pages) {
  std::vector<QPDFObjectHandle> unique;
  ObjectSet seen;
  for (auto& page : pages)
    if (!page.isIndirect() || seen.insert(page.getObjGen()).second) unique.push_back(page);
  return unique;
}

void Walk::page(QPDFObjectHandle page, const std::function<void(const Entry&)>& visit) {
  if (!page.isDictionary()) return;
  QPDFObjectHandle annots = page.getKey("/Annots");
  if (!annots.isArray()) return;
  for (auto& stored : annots.aitems()) {
    if (!stored.isDictionary()) continue;
    // `seen_` lasts as long as the Walk, so one Walk over several pages marks an annotation shared
    // between them as first only once. Repeats are still visited.
    bool first = !stored.isIndirect() || seen_.insert(stored.getObjGen()).second;
    visit({stored, stored, first});
  }
}

bool drop_from_page(QPDFObjectHandle page, const std::function<bool(QPDFObjectHandle)>& drop) {
  QPDFObjectHandle annots = page.getKey("/Annots");
  if (!annots.isArray()) return false;
  // A new array is built instead of editing the old one, which another page may share. With
  // nothing dropped, the page stays untouched.
  QPDFObjectHandle kept = QPDFObjectHandle::newArray();
  bool dropped = false;
  for (auto& stored : annots.aitems()) {
    if (drop(stored)) {
      dropped = true;
    } else {
      kept.appendItem(stored);
    }
  }
  if (!dropped) return false;
  if (kept.getArrayNItems() == 0) {
    page.removeKey("/Annots");
  } else {
    page.replaceKey("/Annots", kept);
  }
  return true;
}

bool names_one_of(QPDFObjectHandle stored, const ObjectSet& objects) {
  return stored.isIndirect() && objects.count(stored.getObjGen()) > 0;
}

// Looks from both sides, as either link may be missing: a removed annotation's /Popup, and a
// popup's /Parent. The result holds just what was found, not `removed` itself.
ObjectSet popups_of(const std::vector<QPDFObjectHandle>& pages, const ObjectSet& removed) {
  ObjectSet popups;
  if (removed.empty()) return popups;
  Walk walk;
  for (auto& page : pages) {
    walk.page(page, [&](const Entry& entry) {
      QPDFObjectHandle annotation = entry.annotation;
      if (names_one_of(entry.stored, removed)) {
        QPDFObjectHandle popup = annotation.getKey("/Popup");
        if (popup.isIndirect() && category_of(popup) == Category::Popup)
          popups.insert(popup.getObjGen());
      } else if (category_of(annotation) == Category::Popup &&
                 names_one_of(annotation.getKey("/Parent"), removed) && entry.stored.isIndirect()) {
        popups.insert(entry.stored.getObjGen());
      }
    });
  }
  return popups;
}

Bytes save_without(QPDF& document, const ObjectSet& removed,
                   const std::function<bool(QPDFObjectHandle)>& also) {
  pdfutil::Writer writer({&document});
  // Omit takes the object out of arrays such as /Annots and writes null for other references to
  // it. `also` may be an empty function.
  writer.set_fate([&](uint32_t, QPDFObjectHandle object) {
    bool gone = removed.count(object.getObjGen()) || (also && also(object));
    return gone ? pdfutil::Fate::Omit : pdfutil::Fate::Keep;
  });
  QPDFObjectHandle trailer = document.getTrailer();
  QPDFObjectHandle root = trailer.getKey("/Root");
  // The writer needs a key for the root, so a direct /Root is first made into an object of its
  // own.
  pdfutil::ObjectKey root_key = root.isIndirect()
                                    ? pdfutil::ObjectKey{0, root.getObjGen()}
                                    : writer.add_synthetic(*pdfutil::make_template(0, root));
  return writer.write(root_key, trailer.getKey("/Info"), trailer.getKey("/ID"),
                      pdfutil::save_version(document));
}

}  // namespace pdfcore::tools::annotations

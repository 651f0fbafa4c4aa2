// What the cleanup tools share about annotations: their categories, their
// flags, the lists on pages, and saving once some of them are gone.
#pragma once

#include <functional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <unordered_set>
#include <vector>

#include "bytes.h"
#include "pdfutil/document.h"
#include "pdfutil/objgen.h"

namespace pdfcore::tools::annotations {

using ObjectSet = std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash>;

// The categories users choose from; pop-ups go with their parent.
enum class Category { Comment, Mark, Stamp, Link, Widget, Popup, Other };

// /Subtype without its slash; empty when there is none.
std::string subtype_of(QPDFObjectHandle annotation);
Category category_of(QPDFObjectHandle annotation);

// Hidden or NoView: a viewer does not show it on screen.
bool is_hidden(QPDFObjectHandle annotation);

// Each page once, in page order, also when the tree lists one twice.
std::vector<QPDFObjectHandle> unique_pages(const pdfutil::PageMap& pages);

// One annotation met on a page: the entry as stored and the object it names.
struct Entry {
  QPDFObjectHandle stored;
  QPDFObjectHandle annotation;  // a dictionary
  bool first_sighting;          // false for an object already met on an earlier entry
};

// Walks every page's /Annots once; entries that do not name a dictionary are skipped.
class Walk {
 public:
  void page(QPDFObjectHandle page, const std::function<void(const Entry&)>& visit);

 private:
  ObjectSet seen_;
};

// Rewrites the page's /Annots as a direct array without the entries `drop`
// chooses; an emptied list is removed. Returns whether anything went.
bool drop_from_page(QPDFObjectHandle page, const std::function<bool(QPDFObjectHandle)>& drop);

// The pop-ups whose parent is in `removed`, found on `pages` (both directions
// of the link are followed: a parent's /Popup and a pop-up's /Parent).
ObjectSet popups_of(const std::vector<QPDFObjectHandle>& pages, const ObjectSet& removed);

// Whether the stored entry names one of `objects`.
bool names_one_of(QPDFObjectHandle stored, const ObjectSet& objects);

// The standard save, where every reference to a removed object is written as
// null (left out of arrays), so that nothing removed survives through links
// the tools do not walk, such as the structure tree or /IRT replies.
// `also` removes further objects by what they are.
Bytes save_without(QPDF& document, const ObjectSet& removed,
                   const std::function<bool(QPDFObjectHandle)>& also = {});

}  // namespace pdfcore::tools::annotations

/*
 * Brings the form values and page annotations of an edited copy into the original document,
 * leaving the rest of the original in place. Both versions are loaded and their pages matched by
 * position; fields are compared first, then each page's annotations, and only differences are
 * recorded in one shared edit. If nothing differs, the original bytes are returned. Otherwise the
 * edited pages are aliased to the original ones, and a filter decides which objects of the edited
 * copy may come along when the edit is saved.
 */
#include <fmt/format.h>

#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/content.h"
#include "pdfutil/edit.h"
#include "pdfutil/forms.h"
#include "pdfutil/objgen.h"
#include "tools/inspection.h"

namespace pdfcore::tools::carry_annotations {

using error::PdfCoreError;
using pdfutil::ObjectKey;

namespace {

// These are positions in the document list given to DocumentEdit, so they must follow its order:
// the original first, the edited copy second.
constexpr uint32_t kOriginal = 0;
constexpr uint32_t kEdited = 1;

bool same_bytes(Buffer& a, Buffer& b) {
  return a.getSize() == b.getSize() && std::memcmp(a.getBuffer(), b.getBuffer(), a.getSize()) == 0;
}

// /FT counts as well, which also covers field dictionaries that are not themselves annotations;
// the filter used at saving relies on this to keep the edited copy's form out.
bool is_widget(QPDFObjectHandle annotation) {
  return annotation.getKey("/Subtype").isNameAndEquals("/Widget") || annotation.hasKey("/FT");
}
bool is_link(QPDFObjectHandle annotation) {
  return annotation.getKey("/Subtype").isNameAndEquals("/Link");
}

// Whether an object of the original means the same as one of the edited copy, whatever
// their numbering and stream encoding. Pages match by position. A pair met again is taken
// as equal within one comparison, which settles cycles; a comparison that grows too large counts as
// a difference.
class Sameness {
 public:
  Sameness(const pdfutil::PageMap& original, const pdfutil::PageMap& edited) {
    // One map for each document, since the same object number can mean different things in the
    // two.
    for (size_t i = 0; i < original.size(); ++i) page_of_[original[i].getObjGen()] = i;
    for (size_t i = 0; i < edited.size(); ++i) edited_page_of_[edited[i].getObjGen()] = i;
  }

  bool same(QPDFObjectHandle a, QPDFObjectHandle b) {
    // Pairs assumed equal during a comparison that then failed must not count as equal in the next
    // one, so each starts afresh with its own work allowance.
    assumed_.clear();
    work_ = 0;
    return same(a, b, 0);
  }

 private:
  static constexpr long kMaxWork = 100'000;
  static constexpr int kMaxDepth = 64;

  bool same(QPDFObjectHandle a, QPDFObjectHandle b, int depth) {
    // Giving up reports a difference, so at worst the edited version is carried over needlessly.
    if (++work_ > kMaxWork || depth > kMaxDepth) return false;
    if (a.isIndirect() && b.isIndirect()) {
      // Pages are compared by position and not entered, or an annotation's /P would draw the whole
      // page into the comparison. A page against any other object is a difference.
      auto pa = page_of_.find(a.getObjGen());
      auto pb = edited_page_of_.find(b.getObjGen());
      if (pa != page_of_.end() || pb != edited_page_of_.end())
        return pa != page_of_.end() && pb != edited_page_of_.end() && pa->second == pb->second;
      // The pair is noted before its contents are compared. An annotation whose /Popup leads to a
      // pop-up whose /Parent leads back meets its own pair again and stops there. The true is
      // provisional: a real difference is still found by the comparison under way.
      if (!assumed_.insert({a.getObjGen(), b.getObjGen()}).second) return true;
    }
    if (a.getTypeCode() != b.getTypeCode()) return a.isNull() && b.isNull();
    switch (a.getTypeCode()) {
      case ::ot_array: {
        if (a.getArrayNItems() != b.getArrayNItems()) return false;
        for (int i = 0; i < a.getArrayNItems(); ++i)
          if (!same(a.getArrayItem(i), b.getArrayItem(i), depth + 1)) return false;
        return true;
      }
      case ::ot_dictionary:
        // /M is the modification date, which may change on saving although nothing else did.
        return same_entries(a, b, depth, {"/M"});
      // The keys that describe the encoding are left out here, as the same content may be
      // compressed differently in the two files.
      case ::ot_stream:
        return same_entries(a.getDict(), b.getDict(), depth,
                            {"/Length", "/Filter", "/DecodeParms"}) &&
               same_data(a, b);
      case ::ot_string:
        return a.getStringValue() == b.getStringValue();
      default:
        return a.unparse() == b.unparse();
    }
  }

  bool same_entries(QPDFObjectHandle a, QPDFObjectHandle b, int depth,
                    std::initializer_list<const char*> ignored) {
    // The keys of both sides are joined, so an entry that only one side has is compared with null
    // and differs. A null value means the same as an absent key and adds none.
    std::set<std::string> keys;
    for (auto* side : {&a, &b})
      for (auto& [key, value] : side->ditems())
        if (!value.isNull()) keys.insert(key);
    for (const char* key : ignored) keys.erase(key);
    for (auto& key : keys)
      if (!same(a.getKey(key), b.getKey(key), depth + 1)) return false;
    return true;
  }

  bool same_data(QPDFObjectHandle a, QPDFObjectHandle b) {
    // With the same filters and the same stored bytes there is no need to decode. Differing stored
    // bytes prove nothing yet, so the decoded contents decide.
    if (a.getDict().getKey("/Filter").unparse() == b.getDict().getKey("/Filter").unparse() &&
        a.getDict().getKey("/DecodeParms").unparse() ==
            b.getDict().getKey("/DecodeParms").unparse() &&
        same_bytes(*a.getRawStreamData(), *b.getRawStreamData()))
      return true;
    try {
      return pdfutil::decompressed_content(a) == pdfutil::decompressed_content(b);
    } catch (const PdfCoreError& failure) {
      // Going over a limit ends the whole operation instead of passing for a difference; other
      // decoding failures count as one.
      if (failure.kind() == error::Kind::LimitExceeded) throw;
      return false;
    }
  }

  std::unordered_map<QPDFObjGen, size_t, pdfutil::ObjGenHash> page_of_, edited_page_of_;
  std::set<std::pair<QPDFObjGen, QPDFObjGen>> assumed_;
  long work_ = 0;
};

bool raw_equal(QPDFObjectHandle a, QPDFObjectHandle b) { return a.unparse() == b.unparse(); }

// The widgets of two readings of one field, in pairs: by position when both list as many,
// else by rectangle.
std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> widget_pairs(pdfutil::FormField original,
                                                                        pdfutil::FormField edited) {
  std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> pairs;
  if (original.widgets.size() == edited.widgets.size()) {
    for (size_t i = 0; i < original.widgets.size(); ++i)
      pairs.emplace_back(original.widgets[i], edited.widgets[i]);
    return pairs;
  }
  // The first edited widget with the same rectangle is taken. An original widget without a match
  // gets no pair, so its state is neither compared nor carried.
  for (auto& widget : original.widgets)
    for (auto& other : edited.widgets)
      if (raw_equal(widget.getKey("/Rect"), other.getKey("/Rect"))) {
        pairs.emplace_back(widget, other);
        break;
      }
  return pairs;
}

void carry_entry(pdfutil::DocumentEdit& edit, QPDFObjectHandle holder, QPDFObjectHandle from,
                 const char* key) {
  // A key the edited copy lacks is removed, so that clearing a value is carried over too. The
  // value is passed with its source because its references are numbered in the edited copy.
  if (from.hasKey(key)) {
    edit.set_entry(holder, key, kEdited, from.getKey(key));
  } else {
    edit.remove_entry(holder, key);
  }
}

// Field values, and the states and appearances of the widgets of fields that changed.
// Signature fields are never touched.
bool carry_fields(QPDF& original, QPDF& edited, Sameness& sameness, pdfutil::DocumentEdit& edit) {
  std::map<std::string, pdfutil::FormField> edited_fields;
  // Fields are matched by name; where a name occurs twice, emplace keeps the first.
  for (auto& field : pdfutil::terminal_fields(edited)) edited_fields.emplace(field.name, field);
  bool changed = false;
  for (auto& field : pdfutil::terminal_fields(original)) {
    auto found = edited_fields.find(field.name);
    // A field missing from the edited copy keeps its original value.
    if (found == edited_fields.end() || field.type == "/Sig" || found->second.type == "/Sig")
      continue;
    pdfutil::FormField& other = found->second;
    bool value_changed = !sameness.same(field.field.getKey("/V"), other.field.getKey("/V"));
    auto pairs = widget_pairs(field, other);
    bool state_changed = false;
    for (auto& [widget, edited_widget] : pairs)
      state_changed =
          state_changed || !sameness.same(widget.getKey("/AS"), edited_widget.getKey("/AS"));
    // A differing /AP alone is not a change; it is carried only along with a new value or state.
    if (!value_changed && !state_changed) continue;
    changed = true;
    carry_entry(edit, field.field, other.field, "/V");
    for (auto& [widget, edited_widget] : pairs) {
      // A direct widget has no object of its own to be rewritten.
      if (!widget.isIndirect()) continue;
      carry_entry(edit, widget, edited_widget, "/AS");
      // /AS selects one of the streams in /AP, so the two have to come from the same version.
      carry_entry(edit, widget, edited_widget, "/AP");
    }
  }
  return changed;
}

using ObjectSet = std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash>;

// The annotations the edited copy lists on its pages.
ObjectSet listed_annotations(const pdfutil::PageMap& pages) {
  ObjectSet listed;
  // Direct entries are left out, as no other object can refer to them.
  for (auto& page : pages)
    for (auto& entry : pdfutil::annots_entries(page))
      if (entry.isIndirect()) listed.insert(entry.getObjGen());
  return listed;
}

bool is_popup(QPDFObjectHandle annotation) {
  return annotation.getKey("/Subtype").isNameAndEquals("/Popup");
}

// A pop-up whose annotation the user removed: a viewer that removes an annotation leaves its
// pop-up behind, whose /Parent would bring the removed one back.
bool orphaned_popup(QPDFObjectHandle annotation, const ObjectSet& listed) {
  if (!is_popup(annotation)) return false;
  QPDFObjectHandle parent = annotation.getKey("/Parent");
  // Only a /Parent that is a reference to a dictionary can make a pop-up an orphan; one without
  // such a parent is carried like other annotations.
  return parent.isIndirect() && parent.isDictionary() && !listed.count(parent.getObjGen());
}

// Each page's comments, marks, stamps and the rest from the edited copy; its links and
// widgets stay the original's.
bool carry_page_annotations(const pdfutil::PageMap& pages, const pdfutil::PageMap& edited_pages,
                            const ObjectSet& listed, Sameness& sameness,
                            pdfutil::DocumentEdit& edit) {
  bool changed = false;
  for (size_t i = 0; i < pages.size(); ++i) {
    // The original's entries are split in two: those that stay whatever the edited copy says,
    // including entries that do not resolve to a dictionary, and those the edited copy replaces.
    std::vector<QPDFObjectHandle> kept, markups, edited_markups;
    for (auto& entry : pdfutil::annots_entries(pages[i])) {
      auto annotation = pdfutil::resolve(entry);
      bool fixed = !annotation || !annotation->isDictionary() || is_link(*annotation) ||
                   is_widget(*annotation);
      (fixed ? kept : markups).push_back(entry);
    }
    for (auto& entry : pdfutil::annots_entries(edited_pages[i])) {
      auto annotation = pdfutil::resolve(entry);
      if (annotation && annotation->isDictionary() && !is_link(*annotation) &&
          !is_widget(*annotation) && !orphaned_popup(*annotation, listed))
        edited_markups.push_back(entry);
    }
    // Annotations are compared in list order, so a mere reordering counts as a change, as the
    // order decides what is drawn on top.
    bool same = markups.size() == edited_markups.size();
    for (size_t k = 0; same && k < markups.size(); ++k)
      same = sameness.same(markups[k], edited_markups[k]);
    if (same) continue;
    // Without an object of its own the page cannot be given a new list, so it stays as it is and
    // does not count as changed.
    if (!pages[i].isIndirect()) continue;
    changed = true;
    pdfutil::Template list;
    list.text = "[";
    // What stays goes first, then the edited markups in their order: an original of link,
    // highlight, widget and an edited copy that adds a note give link, widget, highlight, note. If
    // both lists are empty the page gets an empty array.
    for (auto& entry : kept) {
      pdfutil::append_value(list, kOriginal, entry, true);
      list.text += ' ';
    }
    for (auto& entry : edited_markups) {
      pdfutil::append_value(list, kEdited, entry, true);
      list.text += ' ';
    }
    list.text += ']';
    edit.set_entry(pages[i], "/Annots", edit.add(std::move(list)));
  }
  return changed;
}

}  // namespace

Bytes carry_annotations(std::string_view original, std::string_view edited) {
  auto document = pdfutil::load_document(original);
  auto edited_document = pdfutil::load_document(edited);
  auto pages = pdfutil::get_pages_or_err(*document);
  auto edited_pages = pdfutil::get_pages_or_err(*edited_document);
  // Everything after this pairs pages by index and relies on equal counts.
  if (pages.size() != edited_pages.size())
    throw PdfCoreError::invalid_argument(
        fmt::format("las dos versiones no tienen las mismas páginas ({} y {})", pages.size(),
                    edited_pages.size()));
  if (original == edited) return Bytes(original);

  pdfutil::DocumentEdit edit({document.get(), edited_document.get()});
  Sameness sameness(pages, edited_pages);
  const ObjectSet listed = listed_annotations(edited_pages);
  bool changed = false;
  try {
    changed = carry_fields(*document, *edited_document, sameness, edit);
    // The call stands before the || so that it runs even when fields have already changed.
    changed = carry_page_annotations(pages, edited_pages, listed, sameness, edit) || changed;
  } catch (const PdfCoreError&) {
    // Errors of this kind pass through with their kind intact; other exceptions, such as those
    // from qpdf, are converted below.
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  // Unchanged, the original's bytes: a rewrite would break its signatures.
  if (!changed) return Bytes(original);
  // Written anew it would lose its encryption.
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();

  // A reference to the edited copy's third page, such as a carried annotation's /P, thus leads to
  // the original's third page.
  for (size_t i = 0; i < pages.size(); ++i)
    edit.alias({kEdited, edited_pages[i].getObjGen()}, {kOriginal, pages[i].getObjGen()});
  // What the carried annotations lead to in the edited copy, except its structure and form,
  // and the annotations the user removed (which a reply's /IRT still names).
  edit.set_fate([&listed](uint32_t source, QPDFObjectHandle object) {
    // Objects of the original are kept, and so are the edited copy's arrays, streams and plain
    // values. The lambda holds listed by reference, so the set must live until save has run.
    if (source != kEdited || !object.isDictionary()) return pdfutil::Fate::Keep;
    QPDFObjectHandle type = object.getKey("/Type");
    if (type.isNameAndEquals("/Catalog") || type.isNameAndEquals("/Pages") ||
        type.isNameAndEquals("/Page") || is_widget(object))
      return pdfutil::Fate::Null;
    // /Type is optional in an annotation, so a /Subtype name together with a /Rect also marks one.
    const bool annotation = type.isNameAndEquals("/Annot") ||
                            (object.getKey("/Subtype").isName() && object.hasKey("/Rect"));
    // Pop-ups are exempt because a listed annotation may name one that is not itself in a page's
    // list; orphaned ones were already left out of the new lists.
    if (annotation && !is_popup(object) && !listed.count(object.getObjGen()))
      return pdfutil::Fate::Null;
    return pdfutil::Fate::Keep;
  });
  return edit.save();
}

}  // namespace pdfcore::tools::carry_annotations

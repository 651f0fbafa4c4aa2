/*
 * Strips active content from a PDF and counts what it finds. clean() loads the document, refuses
 * an encrypted one and lets a Cleaner walk the catalog, form fields, outlines, pages, annotations
 * and structure tree. The Cleaner edits the objects in place, raises one counter per item and
 * collects the object numbers of what goes. sanitize() then saves without those objects, or hands
 * back the input bytes when nothing changed. The order of the walk matters, because an indirect
 * action or file is counted only where it is first met.
 */
#include "tools/sanitize.h"

#include <cctype>
#include <qpdf/QUtil.hh>
#include <vector>

#include "error.h"
#include "pdfutil/content.h"
#include "pdfutil/writer.h"

namespace pdfcore::tools::sanitize {

using annotations::ObjectSet;
using error::PdfCoreError;

namespace {

// Limits for walks over data that may be deep or circular. kChainDepth bounds both /Next chains
// and the structure tree, and kFieldDepth bounds the way down through /Kids as well as the climb
// from a widget to its ancestors. The depth tests use >, so a field at depth 32 is still handled
// and one at 33 is not.
constexpr uint8_t kTreeDepth = 32;
constexpr size_t kTreeEntries = 50'000;
constexpr int kChainDepth = 256;
constexpr int kFieldDepth = 32;

// Where an action was found decides its counter unless its kind does.
enum class Place { OpenAction, Page, Annotation, Document };

// What may stay in a slot: an /A of a link, outline item or widget keeps
// navigation, the opening action keeps a jump, /AA triggers keep nothing.
enum class Slot { Activation, Opening, Trigger };

// Other stands for an action whose /S has no case of its own. It is in neither list of what may
// stay, so an unfamiliar type is removed.
enum class Kind { NotAnAction, GoTo, Uri, JavaScript, Launch, Submit, Other };

// Skips leading white space and ignores case, so "  JavaScript:x" matches.
bool starts_with_javascript_scheme(std::string text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  static const std::string kScheme = "javascript:";
  // `at` never exceeds the size, so the subtraction cannot wrap, and this test keeps the loop
  // below inside the text.
  if (text.size() - at < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != kScheme[i]) return false;
  return true;
}

// An action is recognised by being a dictionary with a name under /S. Anything else is
// NotAnAction, which is neither counted nor, on an /A or /OpenAction, removed.
Kind kind_of(QPDFObjectHandle action) {
  if (!action.isDictionary()) return Kind::NotAnAction;
  QPDFObjectHandle type = action.getKey("/S");
  if (!type.isName()) return Kind::NotAnAction;
  const std::string& name = type.getName();
  if (name == "/GoTo") return Kind::GoTo;
  if (name == "/URI") {
    QPDFObjectHandle uri = action.getKey("/URI");
    // A viewer that follows the link would run it.
    if (uri.isString() && starts_with_javascript_scheme(uri.getStringValue()))
      return Kind::JavaScript;
    return Kind::Uri;
  }
  if (name == "/JavaScript") return Kind::JavaScript;
  if (name == "/Launch") return Kind::Launch;
  if (name == "/SubmitForm") return Kind::Submit;
  return Kind::Other;
}

// A /URI action stays on a link but not as the opening action, where only /GoTo may remain. A
// /Named action is of kind Other and goes from both.
bool stays(Kind kind, Slot slot) {
  if (kind == Kind::NotAnAction) return slot != Slot::Trigger;
  if (slot == Slot::Activation) return kind == Kind::GoTo || kind == Kind::Uri;
  if (slot == Slot::Opening) return kind == Kind::GoTo;
  return false;
}

bool is_nonempty_array(QPDFObjectHandle value) {
  return value.isArray() && value.getArrayNItems() > 0;
}

// Made for a single run: the counters and the sets of things seen build up over the whole walk and
// are not reset, apart from visiting_, which is cleared for each slot.
class Cleaner {
 public:
  Cleaner(QPDF& document, bool keep_attachments)
      : document_(document), keep_attachments_(keep_attachments) {}

  // The opening action comes first, so one that a page trigger shares is counted as an opening
  // action. fields() must precede annotations(), which marks ancestor fields as seen without going
  // down to their kids. embedded_files() comes after annotations() because its decision on
  // /Collection uses the files counted there.
  void run(const std::vector<QPDFObjectHandle>& pages) {
    QPDFObjectHandle catalog = document_.getRoot();
    if (catalog.isDictionary()) {
      opening(catalog);
      triggers(catalog, Place::Document);
      scripts(catalog);
      xfa(catalog);
      fields(catalog);
      outlines(catalog);
    }
    for (auto& page : pages) triggers(page, Place::Page);
    annotations(pages);
    if (catalog.isDictionary()) {
      embedded_files(catalog, pages);
      // Both name trees have been dealt with by now. A /Names that was already empty on input
      // stays, since the flag is set only by removing a tree.
      if (names_emptied_ && catalog.getKey("/Names").getKeys().empty())
        remove_key(catalog, "/Names");
    }
    counts_.executable = counts_.java_script + counts_.open_action + counts_.page_actions +
                         counts_.annotation_actions + counts_.launch + counts_.submit +
                         counts_.xfa + counts_.other;
    counts_.total = counts_.executable + counts_.embedded_files;
  }

  const ActiveContentCounts& counts() const { return counts_; }
  bool changed() const { return changed_; }
  ObjectSet& removed() { return removed_; }

 private:
  void remove_key(QPDFObjectHandle holder, const char* key) {
    // The object number has to be read before the key goes. A direct value has none and disappears
    // with its key.
    QPDFObjectHandle value = holder.getKey(key);
    if (value.isIndirect()) removed_.insert(value.getObjGen());
    holder.removeKey(key);
    changed_ = true;
  }

  void count(Kind kind, Place place) {
    switch (kind) {
      case Kind::NotAnAction:
        return;
      case Kind::JavaScript:
        ++counts_.java_script;
        return;
      case Kind::Launch:
        ++counts_.launch;
        return;
      case Kind::Submit:
        ++counts_.submit;
        return;
      default:
        break;
    }
    // Reached by GoTo, Uri and Other only. A /GoTo in a page's /AA therefore adds to page_actions,
    // while a /Launch in the same place has already added to launch.
    switch (place) {
      case Place::OpenAction:
        ++counts_.open_action;
        break;
      case Place::Page:
        ++counts_.page_actions;
        break;
      case Place::Annotation:
        ++counts_.annotation_actions;
        break;
      case Place::Document:
        ++counts_.other;
        break;
    }
  }

  // Counts an action that goes, with everything its /Next chain holds. A
  // document-level script counts as one whatever its dictionary says.
  void count_removed(QPDFObjectHandle action, Place place, int depth = 0, bool script = false) {
    if (!action.isDictionary() || depth > kChainDepth) return;
    // Counts a shared action once in the whole run and also ends circular chains. Direct actions
    // have no number to remember, so for them the depth limit is the only bound.
    if (action.isIndirect() && !counted_.insert(action.getObjGen()).second) return;
    Kind kind = kind_of(action);
    // The flag is not passed on to the /Next chain, so what follows a document script is counted
    // by its own kind.
    count(script && kind != Kind::NotAnAction ? Kind::JavaScript : kind, place);
    // Navigation may be shared with a link that keeps it.
    if (action.isIndirect() && kind != Kind::GoTo && kind != Kind::Uri && kind != Kind::NotAnAction)
      removed_.insert(action.getObjGen());
    QPDFObjectHandle next = action.getKey("/Next");
    if (next.isDictionary()) count_removed(next, place, depth + 1);
    if (next.isArray())
      for (auto& item : next.aitems()) count_removed(item, place, depth + 1);
  }

  // Whether the action in a slot stays; one that stays loses the part of its
  // /Next chain that may not.
  bool keeps(QPDFObjectHandle action, Place place, Slot slot, int depth = 0) {
    // Covers an opening destination given as an array or a name, and a slot that is empty.
    if (!action.isDictionary()) return true;
    // When the head of a chain goes, all that follows goes with it. On a link, a /Launch followed
    // by a /GoTo adds one to launch and one to annotation_actions, and the jump is lost too.
    if (!stays(kind_of(action), slot)) {
      count_removed(action, place, depth);
      return false;
    }
    if (depth > kChainDepth) return true;
    // An action met again within the same slot is already being filtered, so a chain that leads
    // back to itself ends here.
    if (action.isIndirect() && !visiting_.insert(action.getObjGen()).second) return true;
    QPDFObjectHandle next = action.getKey("/Next");
    if (next.isDictionary() && !keeps(next, place, slot, depth + 1)) {
      action.removeKey("/Next");
      changed_ = true;
    } else if (next.isArray()) {
      // The surviving items are gathered in a new array, which replaces /Next only if one was
      // dropped. From /GoTo, /Launch and /URI on a link, the first and last remain; if none
      // remains, the key itself goes.
      QPDFObjectHandle kept = QPDFObjectHandle::newArray();
      bool dropped = false;
      for (auto& item : next.aitems()) {
        if (keeps(item, place, slot, depth + 1)) {
          kept.appendItem(item);
        } else {
          dropped = true;
        }
      }
      if (dropped) {
        if (kept.getArrayNItems() == 0) {
          action.removeKey("/Next");
        } else {
          action.replaceKey("/Next", kept);
        }
        changed_ = true;
      }
    }
    return true;
  }

  void activation(QPDFObjectHandle holder, Place place) {
    QPDFObjectHandle action = holder.getKey("/A");
    // Cleared for each slot because what may stay depends on the slot: an action seen under one
    // rule has to be judged again under another.
    visiting_.clear();
    if (action.isDictionary() && !keeps(action, place, Slot::Activation)) remove_key(holder, "/A");
  }

  // An /AA dictionary goes whole once it holds one action.
  void triggers(QPDFObjectHandle holder, Place place) {
    QPDFObjectHandle triggers = holder.getKey("/AA");
    if (!triggers.isDictionary()) return;
    bool any = false;
    for (auto& [key, action] : triggers.ditems()) {
      // Entries that are no actions do not condemn the dictionary, so an /AA holding only those is
      // left alone and marks no change.
      if (kind_of(action) == Kind::NotAnAction) continue;
      any = true;
      count_removed(action, place);
    }
    if (any) remove_key(holder, "/AA");
  }

  // A destination stays; an action only when it jumps.
  void opening(QPDFObjectHandle catalog) {
    QPDFObjectHandle action = catalog.getKey("/OpenAction");
    visiting_.clear();
    if (action.isDictionary() && !keeps(action, Place::OpenAction, Slot::Opening))
      remove_key(catalog, "/OpenAction");
  }

  // The walk of a name tree may stop at its limits; what it reached is
  // counted, and the tree goes whole, so that nothing it did not reach
  // survives. `tally` returns whether any entry was readable.
  bool remove_tree(QPDFObjectHandle names, const char* key,
                   const std::function<bool(const pdfutil::NameTree&)>& tally,
                   uint32_t& unreadable_counter) {
    QPDFObjectHandle root = names.getKey(key);
    if (!root.isDictionary()) return false;
    // A tree with neither names nor kids holds nothing, so it stays and is not counted.
    if (!is_nonempty_array(root.getKey("/Names")) && !is_nonempty_array(root.getKey("/Kids")))
      return false;
    auto tree = pdfutil::walk_name_tree(root, kTreeDepth, kTreeEntries);
    // What no walk can read still holds something for some reader.
    if (!tally(tree)) ++unreadable_counter;
    // The numbers of the tree's own nodes are recorded too, because remove_key only knows the
    // root.
    for (auto& og : tree.node_ids) removed_.insert(og);
    remove_key(names, key);
    names_emptied_ = names.getKeys().empty();
    return true;
  }

  void scripts(QPDFObjectHandle catalog) {
    QPDFObjectHandle names = catalog.getKey("/Names");
    if (!names.isDictionary()) return;
    auto tally = [&](const pdfutil::NameTree& tree) {
      bool readable = false;
      for (auto [name, action] : tree.entries) {
        if (kind_of(action) == Kind::NotAnAction) continue;
        // Set even if the action was counted earlier; otherwise a script shared with another place
        // would make the tree look unreadable and add one more to the counter.
        readable = true;
        count_removed(action, Place::Document, 0, true);
      }
      return readable;
    };
    remove_tree(names, "/JavaScript", tally, counts_.java_script);
  }

  void xfa(QPDFObjectHandle catalog) {
    QPDFObjectHandle form = catalog.getKey("/AcroForm");
    if (!form.isDictionary() || !form.hasKey("/XFA")) return;
    ++counts_.xfa;
    remove_key(form, "/XFA");
    // The flag asks a viewer to build the pages from the XFA form, which is gone at this point.
    if (catalog.hasKey("/NeedsRendering")) remove_key(catalog, "/NeedsRendering");
  }

  void field(QPDFObjectHandle node, int depth) {
    if (!node.isDictionary() || depth > kFieldDepth) return;
    // Shared by the walk from /Fields and the climb from widgets, so a field reached both ways is
    // handled once.
    if (node.isIndirect() && !fields_seen_.insert(node.getObjGen()).second) return;
    triggers(node, Place::Annotation);
    activation(node, Place::Annotation);
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (kids.isArray())
      for (auto& kid : kids.aitems()) field(kid, depth + 1);
  }

  void fields(QPDFObjectHandle catalog) {
    QPDFObjectHandle form = catalog.getKey("/AcroForm");
    if (!form.isDictionary()) return;
    QPDFObjectHandle entries = form.getKey("/Fields");
    if (!entries.isArray()) return;
    for (auto& entry : entries.aitems()) field(entry, 0);
  }

  void outlines(QPDFObjectHandle catalog) {
    QPDFObjectHandle root = catalog.getKey("/Outlines");
    if (!root.isDictionary()) return;
    ObjectSet seen;
    // An explicit stack instead of recursion, so a long list of siblings does not deepen the call
    // stack.
    std::vector<QPDFObjectHandle> pending{root.getKey("/First")};
    while (!pending.empty()) {
      QPDFObjectHandle item = pending.back();
      pending.pop_back();
      // A missing /Next or /First reads as null and is dropped here, which ends that branch, and
      // `seen` stops items that point back to each other.
      if (!item.isDictionary() || !item.isIndirect() || !seen.insert(item.getObjGen()).second)
        continue;
      activation(item, Place::Document);
      pending.push_back(item.getKey("/Next"));
      pending.push_back(item.getKey("/First"));
    }
  }

  void count_file(QPDFObjectHandle spec) {
    // An indirect file specification named by an annotation, an /AF and the name tree counts as
    // one file. A direct one has no number and counts at each sighting.
    if (spec.isIndirect() && !files_seen_.insert(spec.getObjGen()).second) return;
    ++counts_.embedded_files;
  }

  // Works in two passes: the first filters actions and notes which attachments go, the second
  // takes them off the pages. Popups are looked up between the two, while the annotations are
  // still in place.
  void annotations(const std::vector<QPDFObjectHandle>& pages) {
    ObjectSet attachments;
    bool direct_attachment = false;
    annotations::Walk walk;
    for (auto& page : pages) {
      walk.page(page, [&](const annotations::Entry& entry) {
        QPDFObjectHandle annotation = entry.annotation;
        if (!entry.first_sighting) return;
        // A widget merged with its field has usually been through fields() already. Its removed
        // keys are gone by then, so nothing is counted twice.
        triggers(annotation, Place::Annotation);
        activation(annotation, Place::Annotation);
        associated_files(annotation);
        if (annotations::subtype_of(annotation) == "Widget") {
          // A widget's field may sit outside the form's tree and still carry triggers.
          QPDFObjectHandle parent = annotation.getKey("/Parent");
          for (int level = 0; level < kFieldDepth && parent.isDictionary(); ++level) {
            // Starting at the limit handles this one ancestor and stops at its kids: 32 passes the
            // depth test, 33 does not.
            field(parent, kFieldDepth);
            parent = parent.getKey("/Parent");
          }
        }
        if (annotations::subtype_of(annotation) == "FileAttachment") {
          count_file(annotation.getKey("/FS"));
          // Leaves the callback for this annotation only; the file has been counted, and nothing
          // is marked for removal.
          if (keep_attachments_) return;
          QPDFObjectHandle spec = annotation.getKey("/FS");
          if (spec.isIndirect()) removed_.insert(spec.getObjGen());
          if (entry.stored.isIndirect()) {
            attachments.insert(entry.stored.getObjGen());
          } else {
            // A direct annotation has no object number to put in the set, so the second pass
            // recognises it by its subtype.
            direct_attachment = true;
          }
        }
      });
    }
    if (attachments.empty() && !direct_attachment) return;
    attachments.merge(annotations::popups_of(pages, attachments));
    for (auto& page : pages) {
      annotations::drop_from_page(page, [&](QPDFObjectHandle stored) {
        if (annotations::names_one_of(stored, attachments)) return true;
        return !stored.isIndirect() && annotations::subtype_of(stored) == "FileAttachment";
      });
    }
    removed_.merge(attachments);
    changed_ = true;
  }

  void associated_files(QPDFObjectHandle holder) {
    QPDFObjectHandle files = holder.getKey("/AF");
    if (!is_nonempty_array(files)) return;
    for (auto& spec : files.aitems()) {
      // Entries that are no dictionaries are not counted, yet they go with the array when files
      // are not kept.
      if (!spec.isDictionary()) continue;
      count_file(spec);
      if (!keep_attachments_ && spec.isIndirect()) removed_.insert(spec.getObjGen());
    }
    if (!keep_attachments_) remove_key(holder, "/AF");
  }

  void embedded_files(QPDFObjectHandle catalog, const std::vector<QPDFObjectHandle>& pages) {
    QPDFObjectHandle names = catalog.getKey("/Names");
    bool removed_tree = false;
    // With attachments kept, the tree is only read for the count and stays as it is.
    if (names.isDictionary() && keep_attachments_) {
      QPDFObjectHandle root = names.getKey("/EmbeddedFiles");
      if (root.isDictionary()) {
        auto tree = pdfutil::walk_name_tree(root, kTreeDepth, kTreeEntries);
        for (auto [name, spec] : tree.entries)
          if (spec.isDictionary()) count_file(spec);
      }
    } else if (names.isDictionary()) {
      auto tally = [&](const pdfutil::NameTree& tree) {
        bool readable = false;
        for (auto [name, spec] : tree.entries) {
          if (!spec.isDictionary()) continue;
          readable = true;
          count_file(spec);
          if (spec.isIndirect()) removed_.insert(spec.getObjGen());
        }
        return readable;
      };
      removed_tree = remove_tree(names, "/EmbeddedFiles", tally, counts_.embedded_files);
    }
    associated_files(catalog);
    for (auto& page : pages) associated_files(page);
    structure_files(catalog);
    // /Collection describes how a viewer presents the attached files, so it goes when they do. The
    // count covers files found in annotations, /AF arrays and the structure tree, not just in the
    // name tree.
    if (!keep_attachments_ && (removed_tree || counts_.embedded_files > 0) &&
        catalog.hasKey("/Collection"))
      remove_key(catalog, "/Collection");
  }

  // Tagged documents attach files to structure elements too (formula sources).
  void structure_files(QPDFObjectHandle catalog) {
    QPDFObjectHandle root = catalog.getKey("/StructTreeRoot");
    if (!root.isDictionary()) return;
    ObjectSet seen;
    std::vector<std::pair<QPDFObjectHandle, int>> pending{{root.getKey("/K"), 0}};
    while (!pending.empty()) {
      // Copied out by value, because pop_back destroys the stored pair.
      auto [node, depth] = pending.back();
      pending.pop_back();
      if (depth > kChainDepth) continue;
      // /K may hold one element, an array or a plain content number, and numbers fall through both
      // tests. An array takes a level of its own, so elements nested through arrays use two levels
      // each.
      if (node.isArray()) {
        for (auto& item : node.aitems()) pending.emplace_back(item, depth + 1);
        continue;
      }
      if (!node.isDictionary()) continue;
      if (node.isIndirect() && !seen.insert(node.getObjGen()).second) continue;
      associated_files(node);
      pending.emplace_back(node.getKey("/K"), depth + 1);
    }
  }

  QPDF& document_;
  bool keep_attachments_;
  ActiveContentCounts counts_;
  // Decides whether sanitize() saves at all, so every edit of the document has to set it.
  bool changed_ = false;
  bool names_emptied_ = false;
  ObjectSet removed_;
  ObjectSet counted_;   // actions already counted
  ObjectSet visiting_;  // actions on the chain being filtered
  ObjectSet fields_seen_;
  ObjectSet files_seen_;
};

// A stream is matched by its /Type, a file specification by its /EF. A specification without /EF
// only names an outside file and does not match.
bool is_embedded_file(QPDFObjectHandle object) {
  if (object.isStream()) {
    QPDFObjectHandle type = object.getDict().getKey("/Type");
    return type.isName() && type.getName() == "/EmbeddedFile";
  }
  return object.isDictionary() && object.getKey("/EF").isDictionary();
}

}  // namespace

Cleaned clean(std::string_view input, bool keep_attachments) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  // Reduced to distinct pages, so a page the tree lists twice is walked once.
  auto pages = annotations::unique_pages(pdfutil::get_pages_or_err(*document));

  Cleaner cleaner(*document, keep_attachments);
  cleaner.run(pages);
  Cleaned result;
  result.counts = cleaner.counts();
  result.changed = cleaner.changed();
  result.removed = std::move(cleaner.removed());
  result.document = std::move(document);
  return result;
}

Sanitized sanitize(std::string_view input, bool keep_attachments) {
  Cleaned cleaned = clean(input, keep_attachments);
  Sanitized result;
  result.counts = cleaned.counts;
  result.changed = cleaned.changed;
  // The input is copied without going through a save, so an unchanged document keeps its exact
  // bytes.
  if (!cleaned.changed) {
    result.bytes = Bytes(input);
  } else if (keep_attachments) {
    result.bytes = annotations::save_without(*cleaned.document, cleaned.removed);
  } else {
    // Files reached through places the walk does not visit (the /AF of a form) go as well.
    result.bytes = annotations::save_without(*cleaned.document, cleaned.removed, is_embedded_file);
  }
  return result;
}

}  // namespace pdfcore::tools::sanitize

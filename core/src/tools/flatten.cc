/*
 * Turns form widgets and annotations into ordinary page content, then takes them out of the page
 * lists, the form's tree and the saved bytes. The field tree is read first, so the fate of a field
 * is settled over all its widgets before a page is touched. Pages are then drawn and stripped one
 * by one, the pop-ups of what was removed follow, and the tree is pruned last. These steps share
 * sets of object ids, and the ids gathered for removal go to the save step. A separate counting
 * call uses the same field walk and appearance test without changing the document.
 */
#include "tools/flatten.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "error.h"
#include "form_xobject.h"
#include "pdfutil/content.h"
#include "pdfutil/page_tree.h"
#include "tools/annotations.h"
#include "tools/pdf_info.h"

namespace pdfcore::tools::flatten {

using annotations::Category;
using annotations::ObjectSet;
using error::PdfCoreError;

namespace {

// Levels count from 0, so a /Fields entry is level 0 and level 32 is the last one read. The same
// bound ends the climb through /Parent, which would not finish on a cycle, and the descent while
// pruning.
constexpr int kFieldDepth = 32;

// ---- The form's fields

struct TerminalField {
  // An indirect object, since the walk refuses direct ones; its id can therefore stand for the
  // field in the sets below.
  QPDFObjectHandle node;
  std::string name;  // partial names joined by "."
  // Holds the field's own node when field and widget are one dictionary.
  std::vector<QPDFObjectHandle> widgets;
};

// A missing /T, or one that is not a string, gives an empty name, which joined() leaves out of the
// full name.
std::string partial_name(QPDFObjectHandle field) {
  QPDFObjectHandle name = field.getKey("/T");
  return name.isString() ? name.getUTF8Value() : std::string();
}

// "a" and "b" give "a.b"; an empty side adds no dot, so a level without a name leaves no trace.
std::string joined(const std::string& parent, const std::string& part) {
  if (parent.empty()) return part;
  if (part.empty()) return parent;
  return parent + "." + part;
}

// The walk and the pruning both use this test, so they split a field's kids in the same way.
bool is_child_field(QPDFObjectHandle kid) { return kid.isDictionary() && kid.hasKey("/T"); }

// Each /Fields entry is walked; a field is walked once, only by reference and
// at most 32 levels down. A field with kids that have /T is a parent: only
// those kids are walked. Otherwise it is terminal, and its kids (or, without
// kids, the field itself) are its widgets.
class FieldWalk {
 public:
  std::vector<TerminalField> fields;
  // Parents are in here as well as terminal fields. Pruning keeps whatever is not in this set.
  ObjectSet nodes;  // every field walked

  explicit FieldWalk(QPDFObjectHandle form) {
    if (!form.isDictionary()) return;
    QPDFObjectHandle entries = form.getKey("/Fields");
    if (!entries.isArray()) return;
    for (auto& entry : entries.aitems()) walk(entry, 0, {});
  }

 private:
  void walk(QPDFObjectHandle node, int depth, const std::string& parent) {
    // The insertion is tested last, so a node refused for its depth is not recorded and a shorter
    // path can still reach it. A repeated id ends cycles in /Kids.
    if (!node.isIndirect() || depth > kFieldDepth || !nodes.insert(node.getObjGen()).second) return;
    if (!node.isDictionary()) return;
    std::string name = joined(parent, partial_name(node));
    std::vector<QPDFObjectHandle> children, widgets;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (kids.isArray()) {
      for (auto& kid : kids.aitems()) {
        if (is_child_field(kid)) {
          children.push_back(kid);
        } else if (kid.isDictionary()) {
          widgets.push_back(kid);
        }
      }
    }
    // Widgets found beside named kids are not recorded for the parent; on a page they are judged
    // as widgets outside the form.
    if (!children.empty()) {
      for (auto& child : children) walk(child, depth + 1, name);
      return;
    }
    if (widgets.empty()) widgets.push_back(node);
    fields.push_back({node, name, widgets});
  }
};

// The name of a widget found on a page outside the form's tree.
std::string name_up_the_tree(QPDFObjectHandle widget) {
  std::vector<std::string> parts;
  QPDFObjectHandle node = widget;
  for (int level = 0; level <= kFieldDepth && node.isDictionary(); ++level) {
    std::string part = partial_name(node);
    if (!part.empty()) parts.push_back(part);
    node = node.getKey("/Parent");
  }
  // The climb collects names from the leaf up, so they are joined in reverse: "c", "b", "a"
  // becomes "a.b.c".
  std::string name;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) name = joined(name, *part);
  return name;
}

// ---- Appearances

enum class Look {
  Missing,  // no usable /AP /N: nothing to draw a page with
  Nothing,  // hidden, or a state without a drawing (an unchecked box)
  Drawn,
};

// The stream is set only when the look is Drawn.
struct Appearance {
  Look look = Look::Missing;
  QPDFObjectHandle stream;
};

// Without four numbers in /BBox the drawing cannot be fitted to a rectangle, so such a stream
// counts as no appearance.
bool usable_form(QPDFObjectHandle stream) {
  return stream.isStream() && form_xobject::read_numbers(stream, "/BBox", 4).has_value();
}

// The hidden test comes first: a hidden widget without /AP is Nothing and not Missing, so it does
// not hold back its field.
Appearance appearance_of(QPDFObjectHandle annotation) {
  if (annotations::is_hidden(annotation)) return {Look::Nothing, {}};
  QPDFObjectHandle normal;
  if (auto ap = pdfutil::lookup_dict(annotation, "/AP")) normal = ap->getKey("/N");
  // The handle is still uninitialized when the annotation has no /AP dictionary, hence the first
  // test.
  if (!normal.isInitialized() || !(normal.isStream() || normal.isDictionary())) return {};
  QPDFObjectHandle chosen = normal;
  if (normal.isDictionary()) {
    QPDFObjectHandle state = annotation.getKey("/AS");
    // A dictionary under /N holds one stream for each state. With /AS /Off and only /Yes under /N,
    // there is nothing to draw, which is a valid look and not a missing one.
    if (!state.isName() || !normal.getKey(state.getName()).isStream()) return {Look::Nothing, {}};
    chosen = normal.getKey(state.getName());
  }
  if (!usable_form(chosen)) return {};
  return {Look::Drawn, chosen};
}

// A rectangle such as [100 100 100 120] has no width and shows nothing, so a widget like that may
// lack an appearance without blocking its field. Corners are only compared for being different, so
// their order does not matter.
bool has_area(QPDFObjectHandle annotation) {
  auto rect = form_xobject::read_numbers(annotation, "/Rect", 4);
  return rect && (*rect)[0] != (*rect)[2] && (*rect)[1] != (*rect)[3];
}

// Flattened annotations of these kinds the page keeps as they are.
bool stays_interactive(QPDFObjectHandle annotation) {
  // Widgets are listed for the counting call, which leaves them to the field count; goes() handles
  // them before it asks this.
  Category category = annotations::category_of(annotation);
  return category == Category::Link || category == Category::Popup ||
         category == Category::Widget || annotations::subtype_of(annotation) == "Redact";
}

// ---- Flattening

struct Drawing {
  QPDFObjectHandle annotation;
  QPDFObjectHandle stream;
};

// Serves one run over one document: its sets and counters only grow. The caller reads the three
// public members after run().
class Flattener {
 public:
  Flattener(QPDF& document, bool forms, bool annotations)
      : document_(document), forms_(forms), annotations_(annotations) {}

  FlattenSummary summary;
  // Ids of annotations, pop-ups, fields and possibly the form itself, for the save step to leave
  // out.
  ObjectSet removed;
  // While this stays false, the caller returns the input bytes without saving the document again.
  bool changed = false;

  void run(const std::vector<QPDFObjectHandle>& pages) {
    QPDFObjectHandle catalog = document_.getRoot();
    QPDFObjectHandle form =
        catalog.isDictionary() ? catalog.getKey("/AcroForm") : QPDFObjectHandle();
    // Has to precede the pages, because goes() looks up each widget in the sets filled here.
    if (forms_) choose_fields(form, pages);
    for (auto& page : pages) flatten_page(page);
    // Pop-ups are looked for after the last page, once the set of removed annotations is complete.
    ObjectSet popups = annotations::popups_of(pages, removed);
    if (!popups.empty()) {
      for (auto& page : pages)
        annotations::drop_from_page(page, [&](QPDFObjectHandle stored) {
          return annotations::names_one_of(stored, popups);
        });
      removed.merge(popups);
    }
    if (forms_ && !flattened_fields_.empty()) prune_form(catalog, form);
  }

 private:
  // Which fields go: those whose every visible widget on a page has an appearance.
  void choose_fields(QPDFObjectHandle form, const std::vector<QPDFObjectHandle>& pages) {
    FieldWalk walk(form);
    field_nodes_ = walk.nodes;
    if (form.isDictionary()) default_resources_ = form.getKey("/DR");
    // A widget that no page lists is never seen, so it cannot hold back its field.
    ObjectSet on_pages;
    annotations::Walk listing;
    for (auto& page : pages)
      listing.page(page, [&](const annotations::Entry& entry) {
        if (entry.stored.isIndirect()) on_pages.insert(entry.stored.getObjGen());
      });
    for (auto& field : walk.fields) {
      bool drawable = true;
      for (auto& widget : field.widgets) {
        bool shown = widget.isIndirect() && on_pages.count(widget.getObjGen());
        // One shown widget that cannot be drawn keeps the whole field. Of two widgets where only
        // the second lacks an appearance, both stay, so the field is never left half flattened.
        if (shown && appearance_of(widget).look == Look::Missing && has_area(widget))
          drawable = false;
      }
      // Widgets of skipped fields are recorded too; that is how goes() tells a widget whose field
      // stays from one the form does not know.
      for (auto& widget : field.widgets)
        if (widget.isIndirect()) field_widgets_.insert(widget.getObjGen());
      if (!drawable) {
        summary.skipped_fields.push_back(field.name);
        continue;
      }
      ++summary.form_fields;
      flattened_fields_.insert(field.node.getObjGen());
      for (auto& widget : field.widgets)
        if (widget.isIndirect()) flattened_widgets_.insert(widget.getObjGen());
    }
  }

  // What becomes of one annotation of a page: drawn (or not) and removed, or kept.
  bool goes(const annotations::Entry& entry, std::vector<Drawing>& drawings) {
    // True means the annotation leaves the page, even if nothing is drawn for it, as with a hidden
    // one.
    QPDFObjectHandle annotation = entry.annotation;
    bool widget = annotations::category_of(annotation) == Category::Widget;
    // An annotation listed on two pages is drawn on both but counted once.
    bool counted = entry.first_sighting;
    if (widget) {
      if (!forms_) return false;
      bool known = entry.stored.isIndirect() && field_widgets_.count(entry.stored.getObjGen());
      if (known) {
        // The field was already counted or listed as skipped in choose_fields, so nothing is added
        // to the summary here.
        if (!flattened_widgets_.count(entry.stored.getObjGen())) return false;
      } else {
        // A widget whose field is not in the form (a merged document) is a field of its own.
        Look look = appearance_of(annotation).look;
        if (look == Look::Missing && has_area(annotation)) {
          if (counted) summary.skipped_fields.push_back(name_up_the_tree(annotation));
          return false;
        }
        if (counted) ++summary.form_fields;
      }
    } else {
      if (!annotations_) return false;
      if (annotations::category_of(annotation) == Category::Link && counted) ++summary.links_kept;
      if (stays_interactive(annotation)) return false;
      Look look = appearance_of(annotation).look;
      // Unlike a widget, an annotation without an appearance still goes; it is counted apart and
      // leaves no drawing.
      if (counted)
        ++(look == Look::Missing ? summary.annotations_without_appearance : summary.annotations);
    }
    Appearance appearance = appearance_of(annotation);
    if (appearance.look == Look::Drawn) drawings.push_back({annotation, appearance.stream});
    return true;
  }

  void flatten_page(QPDFObjectHandle page) {
    QPDFObjectHandle annots = page.getKey("/Annots");
    if (!annots.isArray()) return;
    std::vector<Drawing> drawings;
    // One verdict for each /Annots entry, in order. goes() changes counters and drawings, so it
    // runs once for each entry and its answer is replayed below.
    std::vector<bool> going;
    for (auto& stored : annots.aitems()) {
      // A direct annotation has no id to remember and always counts as a first sighting.
      bool first = !stored.isIndirect() || seen_.insert(stored.getObjGen()).second;
      bool gone = stored.isDictionary() && goes({stored, stored, first}, drawings);
      going.push_back(gone);
      if (gone && stored.isIndirect()) removed.insert(stored.getObjGen());
    }
    draw(page, drawings);
    // The index pairs each question with its verdict, so drop_from_page has to ask about the
    // entries once each and in array order.
    size_t index = 0;
    if (annotations::drop_from_page(page, [&](QPDFObjectHandle) { return going[index++]; }))
      changed = true;
  }

  // All of a page's drawings go into one content stream. Placing them one
  // by one (place_existing_form_in_rect) would decode the page's content
  // again for every annotation.
  void draw(QPDFObjectHandle page, std::vector<Drawing>& drawings) {
    pdfutil::ContentOperations operations;
    for (auto& drawing : drawings) {
      auto rect = form_xobject::read_numbers(drawing.annotation, "/Rect", 4);
      QPDFObjectHandle stream = drawing.stream;
      if (!rect) continue;
      // /Rect may name either pair of opposite corners. [200 50 100 80] becomes x 100, y 50, width
      // 100 and height 30.
      float x0 = std::min((*rect)[0], (*rect)[2]), x1 = std::max((*rect)[0], (*rect)[2]);
      float y0 = std::min((*rect)[1], (*rect)[3]), y1 = std::max((*rect)[1], (*rect)[3]);
      auto filled = form_xobject::fill_rect(stream, {x0, y0, x1 - x0, y1 - y0});
      if (!filled) continue;
      const form_xobject::Placement& placement = *filled;
      // What a viewer cannot place it does not draw either.
      if (!std::isfinite(placement.sx) || !std::isfinite(placement.sy) ||
          !std::isfinite(placement.tx) || !std::isfinite(placement.ty))
        continue;

      QPDFObjectHandle layer = drawing.annotation.getKey("/OC");
      if (layer.isDictionary()) {
        // The annotation's layer decides whether the drawing shows; the
        // appearance may be shared, so the layer goes on a copy.
        stream = stream.copyStream();
        stream.getDict().replaceKey("/OC", layer);
      }
      QPDFObjectHandle dict = stream.getDict();
      bool widget = annotations::category_of(drawing.annotation) == Category::Widget;
      if (widget && !dict.hasKey("/Resources") && default_resources_.isDictionary()) {
        // Viewers draw a widget from the form's resources when its own are missing.
        dict.replaceKey("/Resources", pdfutil::deep_copy_direct(default_resources_));
      }
      // The Do operator needs /Subtype to know the XObject is a form; as an appearance the stream
      // may have lacked it. Keys already present are left alone.
      if (!dict.hasKey("/Type")) dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
      if (!dict.hasKey("/Subtype")) dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));

      // The prefix is searched for only when a first drawing needs it. The number runs on across
      // pages, so no two drawings of the document share a name.
      if (prefix_.empty()) prefix_ = pdfutil::unused_resource_prefix(document_, "PdfCoreFlat");
      std::string name = fmt::format("{}{}", prefix_, next_name_++);
      pdfutil::add_xobject_resource(page, stream, name);
      for (auto& operation : form_xobject::draw_form_ops(name, placement, std::nullopt))
        operations.push_back(std::move(operation));
    }
    // A page with nothing to draw gets no new content, though dropping its annotations may still
    // mark the document as changed.
    if (operations.empty()) return;
    pdfutil::append_page_operations(document_, page, operations);
    changed = true;
  }

  // Removes the flattened fields from the tree, and parents left without any. A field listed
  // twice is decided once: a tree that shares its kids has more paths than time allows.
  bool keeps_node(QPDFObjectHandle node, int depth) {
    // Direct nodes and nodes the walk did not reach are kept as they are.
    if (!node.isIndirect() || !field_nodes_.count(node.getObjGen())) return true;
    // A provisional "stays" is stored before deciding, so a cycle back to this node finds an
    // answer and the recursion ends.
    auto [decided, fresh] = kept_nodes_.try_emplace(node.getObjGen(), true);
    if (!fresh) return decided->second;
    // The recursion may add entries meanwhile; iterators of std::map survive insertions, so this
    // one can still be written through.
    return decided->second = decide_node(node, depth);
  }

  bool decide_node(QPDFObjectHandle node, int depth) {
    if (flattened_fields_.count(node.getObjGen())) {
      removed.insert(node.getObjGen());
      return false;
    }
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray() || depth > kFieldDepth) return true;
    QPDFObjectHandle kept = QPDFObjectHandle::newArray();
    bool dropped = false;
    for (auto& kid : kids.aitems()) {
      if (!is_child_field(kid) || keeps_node(kid, depth + 1)) {
        kept.appendItem(kid);
      } else {
        dropped = true;
      }
    }
    // With nothing dropped, the node keeps its original /Kids array.
    if (!dropped) return true;
    // A parent of "a" and "b" goes when both were flattened; if only "a" was, its /Kids is
    // rewritten to hold "b". Kids without /T count as kept and so hold the parent.
    if (kept.getArrayNItems() == 0) {
      removed.insert(node.getObjGen());
      return false;
    }
    node.replaceKey("/Kids", kept);
    return true;
  }

  // Called only when a field was flattened, which means /Fields was an array the walk could read.
  void prune_form(QPDFObjectHandle catalog, QPDFObjectHandle form) {
    QPDFObjectHandle entries = form.getKey("/Fields");
    QPDFObjectHandle kept = QPDFObjectHandle::newArray();
    for (auto& entry : entries.aitems())
      if (keeps_node(entry, 0)) kept.appendItem(entry);
    changed = true;
    if (kept.getArrayNItems() == 0 && !form.hasKey("/XFA")) {
      // A direct form has no id of its own and disappears with its catalog key.
      if (form.isIndirect()) removed.insert(form.getObjGen());
      catalog.removeKey("/AcroForm");
      return;
    }
    form.replaceKey("/Fields", kept);
  }

  QPDF& document_;
  bool forms_;
  bool annotations_;
  // The form's /DR; it may be absent or of another type, so draw() checks it before use.
  QPDFObjectHandle default_resources_;
  ObjectSet field_nodes_;
  ObjectSet field_widgets_;      // widgets of the form's terminal fields
  ObjectSet flattened_fields_;   // terminal fields that go
  ObjectSet flattened_widgets_;  // and their widgets
  ObjectSet seen_;               // annotations met on an earlier page
  std::string prefix_;
  std::map<QPDFObjGen, bool> kept_nodes_;  // field nodes decided, and whether they stay
  unsigned next_name_ = 0;
};

// Gives the members without braces, so the callers can put other members between two groups.
std::string counts_text(std::initializer_list<std::pair<const char*, double>> counts) {
  std::string out;
  bool first = true;
  for (auto& [key, value] : counts) {
    pdf_info::json_field_num(out, key, first, value);
    first = false;
  }
  return out;
}

}  // namespace

std::string FlattenSummary::to_json() const {
  std::string out = "{" + counts_text({{"formFields", form_fields}, {"annotations", annotations}});
  out += ",\"skippedFields\":[";
  for (size_t i = 0; i < skipped_fields.size(); ++i) {
    if (i) out += ',';
    pdf_info::json_string(out, skipped_fields[i]);
  }
  // The next group starts afresh as if it were the first, so the comma before it is written here.
  out += "],";
  out += counts_text({{"annotationsWithoutAppearance", annotations_without_appearance},
                      {"linksKept", links_kept}});
  return out + "}";
}

std::string FlattenTargets::to_json() const {
  std::string out = "{" + counts_text({{"formFields", form_fields}, {"annotations", annotations}});
  pdf_info::json_field_bool(out, "xfa", xfa);
  return out + "}";
}

Flattened flatten(std::string_view input, bool forms, bool annotations) {
  if (!forms && !annotations)
    throw PdfCoreError::invalid_argument(
        "no hay nada que aplanar: activa formularios, anotaciones, o las dos");
  auto document = pdfutil::load_document(input);
  auto pages = annotations::unique_pages(pdfutil::get_pages_or_err(*document));

  // The flattener keeps a reference to the document, which has to outlive it.
  Flattener flattener(*document, forms, annotations);
  flattener.run(pages);
  Flattened result;
  result.summary = std::move(flattener.summary);
  result.bytes =
      flattener.changed ? annotations::save_without(*document, flattener.removed) : Bytes(input);
  return result;
}

FlattenTargets count_flatten_targets(std::string_view input) {
  auto document = pdfutil::load_document(input);
  auto pages = annotations::unique_pages(pdfutil::get_pages_or_err(*document));
  FlattenTargets targets;
  QPDFObjectHandle catalog = document->getRoot();
  QPDFObjectHandle form = catalog.isDictionary() ? catalog.getKey("/AcroForm") : QPDFObjectHandle();
  // Counts every terminal field the walk finds, including those flattening would skip for want of
  // an appearance.
  targets.form_fields = static_cast<uint32_t>(FieldWalk(form).fields.size());
  targets.xfa = form.isDictionary() && form.hasKey("/XFA");
  annotations::Walk walk;
  for (auto& page : pages) {
    walk.page(page, [&](const annotations::Entry& entry) {
      if (!entry.first_sighting || stays_interactive(entry.annotation)) return;
      // Hidden annotations count too, as they do in the summary of a real run.
      if (appearance_of(entry.annotation).look != Look::Missing) ++targets.annotations;
    });
  }
  return targets;
}

}  // namespace pdfcore::tools::flatten

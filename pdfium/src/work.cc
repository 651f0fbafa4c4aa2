#include "work.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "decode.h"
#include "tessary/pdfium.h"

namespace tessary::pdfium::work {

namespace {

using syntax::is_regular;
using syntax::is_space;
using syntax::Objects;
using syntax::Value;

constexpr int kDeepestTree = 64;  // levels looked through for inherited attributes
constexpr size_t kDeepestWalk = 1024;
constexpr size_t kMostLinksFollowed = 100'000;
// Steps of a page tree walk across all its pages; a tree of real pages needs a few per page.
constexpr uint64_t kMostWalkSteps = 4'000'000;
// Forms drawn inside forms, the page's own drawing the first: PDFium reads a form afresh each
// time it is drawn, itself included, and draws none deeper.
constexpr int kDeepestForm = 40;
// What drawing a form costs PDFium besides its operators, in operators: it parses the form anew
// into objects of its own each time, which takes it as long and as much memory as about this
// many path operators.
constexpr uint64_t kFormDrawing = 50;
constexpr uint64_t kBytesScanned = 16;  // of content, about as long to scan as one operator
// Cells of a tiling pattern counted over one painted area, however small its steps: more than a
// page of one-point cells.
constexpr double kMostCells = 1'000'000;
constexpr size_t kPieceKept = 1 << 20;  // decoded content scanned at a time
constexpr size_t kLongestWord = 64;     // nearer the end than this, a token may go on

uint64_t plus(uint64_t a, uint64_t b, uint64_t cap) {
  return a > cap || b > cap - a ? cap + 1 : a + b;
}

const Value* entry(Objects& objects, const Value* dictionary, std::string_view key) {
  if (!dictionary || !dictionary->is(Value::Kind::dictionary)) return nullptr;
  const Value* value = dictionary->find(key);
  value = value ? objects.resolve(*value) : nullptr;
  return value && value->is(Value::Kind::dictionary) ? value : nullptr;
}

// The page's `key`, its own or the nearest ancestor's, resolved: the first that `usable` takes.
template <class Usable>
const Value* inherited(Objects& objects, const Value& page, std::string_view key, Usable&& usable) {
  const Value* node = &page;
  for (int level = 0; node && node->is(Value::Kind::dictionary) && level < kDeepestTree; ++level) {
    const Value* value = node->find(key);
    value = value ? objects.resolve(*value) : nullptr;
    if (value && usable(*value)) return value;
    const Value* parent = node->find("Parent");
    node = parent ? objects.resolve(*parent) : nullptr;
  }
  return nullptr;
}

const Value* inherited_resources(Objects& objects, const Value& page) {
  return inherited(objects, page, "Resources",
                   [](const Value& value) { return value.is(Value::Kind::dictionary); });
}

}  // namespace

// The root of the page tree a catalog names, when it is a dictionary.
const Value* pages_root(Objects& objects, const Value& catalog) {
  const Value* root = catalog.find("Pages");
  root = root ? objects.resolve(*root) : nullptr;
  return root && root->is(Value::Kind::dictionary) ? root : nullptr;
}

// A node's /Kids, when they are an array.
const Value* kids_of(Objects& objects, const Value& node) {
  const Value* kids = node.find("Kids");
  kids = kids ? objects.resolve(*kids) : nullptr;
  return kids && kids->is(Value::Kind::array) ? kids : nullptr;
}

// The pages in the order PDFium finds them, which is not the order the counts of the tree tell:
// it walks the kids in turn, ignoring /Count. A kid without /Kids is a page, one that is no
// dictionary takes a page's place with none, one listing itself is passed over, and so is one
// whose /Kids is no array. The walk goes only as far as the pages asked for, and ends for good
// where the tree goes deeper than PDFium follows.
class PageTree {
 public:
  // The tree under the catalog `catalog`.
  PageTree(Objects& objects, Value catalog) : objects_(objects), catalog_(std::move(catalog)) {}

  const Value* page(size_t index) {
    if (!started_) start();
    while (index >= found_.size() && !path_.empty()) {
      // Kids shared level after level make a walk that never ends, for PDFium as for this one.
      if (++steps_ > kMostWalkSteps) {
        endless_ = true;
        path_.clear();
        break;
      }
      step();
    }
    return index < found_.size() ? found_[index] : nullptr;
  }

  // Whether the walk gave up before the end of the tree.
  bool endless() const { return endless_; }

 private:
  void start() {
    started_ = true;
    const Value* root = pages_root(objects_, catalog_);
    if (!root) return;
    if (kids_of(objects_, *root))
      path_.push_back({root, 0});
    else
      found_.push_back(root);  // a tree of one page
  }

  void step() {
    Level& level = path_.back();
    const Value* kids = kids_of(objects_, *level.node);
    if (!kids || level.next >= kids->items.size()) {
      path_.pop_back();
      return;
    }
    const Value* kid = objects_.resolve(kids->items[level.next++]);
    if (!kid || !kid->is(Value::Kind::dictionary)) {
      found_.push_back(nullptr);
    } else if (kid == level.node || (kid->find("Kids") && !kids_of(objects_, *kid))) {
      // passed over
    } else if (!kid->find("Kids")) {
      found_.push_back(kid);
    } else if (path_.size() >= kDeepestWalk) {
      path_.clear();
    } else {
      path_.push_back({kid, 0});
    }
  }

  struct Level {
    const Value* node;
    size_t next;
  };
  Objects& objects_;
  const Value catalog_;
  bool started_ = false;
  bool endless_ = false;
  uint64_t steps_ = 0;
  std::vector<const Value*> found_;  // null where a kid is no dictionary
  std::vector<Level> path_;
};

class Counter {
 public:
  Counter(Objects& objects, uint64_t cap, uint64_t stream_cap, PageWork::Measured& measured)
      : objects_(objects), cap_(cap), stream_cap_(stream_cap), measured_(measured) {}

  uint64_t page(const Value& page) {
    const Value* resources = inherited_resources(objects_, page);
    page_resources_ = resources;
    box_ = page_box(page);
    uint64_t total = 0;
    const Value* contents = page.find("Contents");
    if (contents && contents->is(Value::Kind::reference)) {
      const Value* direct = objects_.resolve(*contents);
      if (direct && direct->is(Value::Kind::array))
        contents = direct;
      else
        total = stream(contents->object, resources, 0);
    }
    if (contents && contents->is(Value::Kind::array))
      for (const Value& part : contents->items)
        if (part.is(Value::Kind::reference))
          total = plus(total, stream(part.object, resources, 0), cap_);
    return plus(total, appearances(page), cap_);
  }

 private:
  struct Scan {
    const Value* resources = nullptr;
    int depth = 0;
    uint64_t total = 0;
    std::string name;  // the name operand of the coming operator: what Do draws, Tf selects
    const std::vector<uint64_t>* glyphs = nullptr;  // the Type 3 font selected, if any
    std::string shown;                              // its codes in the coming operator's strings
    uint64_t fill_painting = 0;                     // a tiling pattern's cost for each fill
    uint64_t stroke_painting = 0;                   // and for each stroke
  };

  // The width and height of the area a page shows, where patterns are tiled.
  std::pair<double, double> page_box(const Value& page) {
    auto four_numbers = [](const Value& box) {
      return box.is(Value::Kind::array) && box.items.size() == 4 &&
             std::all_of(box.items.begin(), box.items.end(),
                         [](const Value& v) { return v.is(Value::Kind::number); });
    };
    for (const char* key : {"CropBox", "MediaBox"})
      if (const Value* box = inherited(objects_, page, key, four_numbers))
        return {std::abs(box->items[2].number - box->items[0].number),
                std::abs(box->items[3].number - box->items[1].number)};
    return {612, 792};
  }

  // Every annotation's normal appearance, drawn once with the page.
  uint64_t appearances(const Value& page) {
    const Value* annots = page.find("Annots");
    annots = annots ? objects_.resolve(*annots) : nullptr;
    if (!annots || !annots->is(Value::Kind::array)) return 0;
    uint64_t total = 0;
    for (const Value& item : annots->items) {
      // An annotation is looked at once, for this page alone: it is not kept.
      std::optional<Value> annotation;
      if (item.is(Value::Kind::reference)) annotation = objects_.read(item.object);
      // A chain of references is followed as any other, to the same depth.
      const Value* found = annotation && !annotation->is(Value::Kind::reference)
                               ? &*annotation
                               : objects_.resolve(item);
      const Value* normal = entry(objects_, found, "AP");
      const Value* drawn = normal ? normal->find("N") : nullptr;
      if (!drawn) continue;
      // The states of a check box or radio button, one of which shows: a dictionary of
      // streams, direct or referred to.
      const Value* states = drawn->is(Value::Kind::dictionary) ? drawn : nullptr;
      if (drawn->is(Value::Kind::reference)) {
        const Value* target = objects_.resolve(*drawn);
        if (target && target->is(Value::Kind::dictionary) && !target->find("Length") &&
            !target->find("Subtype"))
          states = target;
        else
          total = plus(total, drawing(drawn->object), cap_);
      }
      if (states)
        for (auto& [state, stream] : states->entries)
          if (stream.is(Value::Kind::reference)) total = plus(total, drawing(stream.object), cap_);
      if (total > cap_) break;
    }
    return total;
  }

  uint64_t drawing(uint32_t form_number) {
    return plus(kFormDrawing, form(form_number, nullptr, 1), cap_);
  }

  // A form XObject drawn once, `depth` forms deep: its own operators and everything it draws. A
  // form without resources of its own uses those it is drawn with.
  uint64_t form(uint32_t number, const Value* outer, int depth) {
    if (depth > kDeepestForm) {
      cut_ = true;
      return 0;
    }
    const Value* dictionary = objects_.get(number);
    if (!dictionary || !dictionary->is(Value::Kind::dictionary)) return 0;
    const Value* own = entry(objects_, dictionary, "Resources");
    const Value* resources = own ? own : outer ? outer : page_resources_;
    const FormKey key{number, own ? nullptr : resources,
                      falls_back(resources) ? page_resources_ : nullptr};
    if (auto known = memo_.find(key); known != memo_.end()) return known->second;
    // What a form costs where drawing stopped at the deepest level below it depends on how deep
    // it is drawn: a form drawing itself twice costs 2^40 drawings from the top, 2 from the
    // bottom.
    auto deep_key = std::make_pair(key, depth);
    if (auto known = deep_memo_.find(deep_key); known != deep_memo_.end()) return known->second;
    const bool outer_cut = std::exchange(cut_, false);
    uint64_t total = stream(number, resources, depth);
    if (cut_)
      deep_memo_[deep_key] = total;
    else
      memo_[key] = total;
    cut_ = cut_ || outer_cut;
    return total;
  }

  // One content stream's operations, decoded piece by piece so that a long one costs little
  // memory, and counted only as far as the cap.
  uint64_t stream(uint32_t number, const Value* resources, int depth) {
    const Value* dictionary = objects_.get(number);
    auto raw = objects_.stream_data(number);
    if (!dictionary || !raw) return 0;
    const size_t start = static_cast<size_t>(raw->data() - objects_.bytes().data());
    if (auto known = measured_.find(start); known != measured_.end() && known->second.over_cap)
      return 0;
    Scan scan;
    scan.resources = resources;
    scan.depth = depth;
    std::string pending;
    // A token left whole for the next piece (a long string, say) waits until the pending text
    // has doubled, so that it is not scanned again for every piece.
    size_t scan_at = kPieceKept;
    uint64_t read = 0;
    // Content past the limit by its bytes alone need not be scanned further, only decoded to
    // learn whether PDFium may have it at all.
    bool skipping = false;
    auto each = [&](std::string_view piece) {
      read += piece.size();
      if (skipping) return true;
      pending.append(piece);
      if (pending.size() >= scan_at) {
        pending.erase(0, operations(scan, pending, false));
        scan_at = std::max(kPieceKept, 2 * pending.size());
      }
      skipping = plus(scan.total, read / kBytesScanned, cap_) > cap_;
      return scan.total <= cap_;
    };
    std::string decrypted;
    auto data = objects_.plain_stream_data(number, decrypted);
    decode::Outcome outcome;
    const bool decoded = decode::decode_into(*data, objects_.with_direct_filters(*dictionary),
                                             stream_cap_, each, outcome);
    if (outcome.over_cap || scan.total <= cap_) measured_[start] = outcome;
    // A stream PDFium is kept from decoding draws nothing.
    if (!decoded) return 0;
    if (!skipping && scan.total <= cap_) operations(scan, pending, true);
    // PDFium scans every byte of the content, operator or not.
    return plus(scan.total, read / kBytesScanned, cap_);
  }

  // A resource category as PDFium looks it up: in the resources drawn with, and in the page's
  // when those have no such category at all.
  const Value* category(const Value* resources, std::string_view name) {
    const Value* found = entry(objects_, resources, name);
    if (found || !resources || resources == page_resources_) return found;
    return entry(objects_, page_resources_, name);
  }

  // Whether looking up a resource in `resources` may end in the page's.
  bool falls_back(const Value* resources) {
    if (!resources || resources == page_resources_) return false;
    for (const char* name : {"XObject", "Pattern", "Font"})
      if (!entry(objects_, resources, name)) return true;
    return false;
  }

  // The stream named `name` in the resource category `kind`, when it is one.
  const Value* named_stream(const Value* resources, const char* kind, const std::string& name) {
    const Value* group = category(resources, kind);
    const Value* target = group ? group->find(name) : nullptr;
    if (!target || !target->is(Value::Kind::reference)) return nullptr;
    return objects_.stream_data(target->object) ? target : nullptr;
  }

  // What one painting with the tiling pattern `name` costs: its cell drawn once for each cell
  // the page's area holds.
  uint64_t pattern_painting(const Scan& scan, const std::string& name) {
    const Value* pattern = named_stream(scan.resources, "Pattern", name);
    const Value* dictionary = pattern ? objects_.get(pattern->object) : nullptr;
    const Value* type = dictionary ? dictionary->find("PatternType") : nullptr;
    if (!type || !type->is(Value::Kind::number) || type->number != 1) return 0;
    auto step = [&](const char* key, int column) {
      const Value* value = dictionary->find(key);
      double length = value && value->is(Value::Kind::number) ? std::abs(value->number) : 0;
      const Value* matrix = dictionary->find("Matrix");
      matrix = matrix ? objects_.resolve(*matrix) : nullptr;
      if (matrix && matrix->is(Value::Kind::array) && matrix->items.size() == 6 &&
          matrix->items[column].is(Value::Kind::number) &&
          matrix->items[column + 1].is(Value::Kind::number))
        length *= std::hypot(matrix->items[column].number, matrix->items[column + 1].number);
      return length;
    };
    const double across = step("XStep", 0), down = step("YStep", 2);
    double cells = kMostCells;
    if (across > 0 && down > 0)
      cells = std::min(kMostCells,
                       (std::ceil(box_.first / across) + 1) * (std::ceil(box_.second / down) + 1));
    if (!(cells >= 1)) cells = kMostCells;
    const uint64_t cell = form(pattern->object, scan.resources, scan.depth + 1);
    const auto count = static_cast<uint64_t>(cells);
    return cell > cap_ / count ? cap_ + 1 : cell * count;
  }

  // What each character code of the Type 3 font `name` costs to show: its glyph procedure, drawn
  // once for every glyph shown. A code the encoding does not name costs as much as the dearest.
  const std::vector<uint64_t>* glyph_costs(const Scan& scan, const std::string& name) {
    const Value* fonts = category(scan.resources, "Font");
    const Value* named = fonts ? fonts->find(name) : nullptr;
    const Value* font = named ? objects_.resolve(*named) : nullptr;
    if (!font || !font->is(Value::Kind::dictionary)) return nullptr;
    const Value* subtype = font->find("Subtype");
    if (!subtype || !subtype->is(Value::Kind::name) || subtype->text != "Type3") return nullptr;
    const Value* procedures = entry(objects_, font, "CharProcs");
    if (!procedures) return nullptr;
    const Value* own = entry(objects_, font, "Resources");
    const Value* resources = own ? own : scan.resources;
    const GlyphKey key{font, resources, falls_back(resources) ? page_resources_ : nullptr};
    if (auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;
    auto& costs = glyphs_[key];
    costs.assign(256, 0);
    auto procedure = [&](const std::string& glyph) -> uint64_t {
      const Value* stream = procedures->find(glyph);
      return stream && stream->is(Value::Kind::reference)
                 ? form(stream->object, resources, scan.depth + 1)
                 : 0;
    };
    uint64_t dearest = 0;
    for (auto& [glyph, stream] : procedures->entries) dearest = std::max(dearest, procedure(glyph));
    std::vector<bool> named_codes(256, false);
    const Value* encoding = entry(objects_, font, "Encoding");
    const Value* differences = encoding ? encoding->find("Differences") : nullptr;
    differences = differences ? objects_.resolve(*differences) : nullptr;
    if (differences && differences->is(Value::Kind::array)) {
      double code = 0;
      for (const Value& item : differences->items) {
        if (item.is(Value::Kind::number)) {
          code = item.number;
        } else if (item.is(Value::Kind::name) && code >= 0 && code < 256) {
          auto index = static_cast<size_t>(code++);
          costs[index] = procedure(item.text);
          named_codes[index] = true;
        }
      }
    }
    for (size_t code = 0; code < 256; ++code)
      if (!named_codes[code]) costs[code] = dearest;
    return &costs;
  }

  const Value* drawn_form(const Value* resources, const std::string& name) {
    const Value* xobjects = category(resources, "XObject");
    const Value* target = xobjects ? xobjects->find(name) : nullptr;
    if (!target || !target->is(Value::Kind::reference)) return nullptr;
    const Value* object = objects_.get(target->object);
    if (!object || !object->is(Value::Kind::dictionary)) return nullptr;
    const Value* subtype = object->find("Subtype");
    return subtype && subtype->is(Value::Kind::name) && subtype->text == "Form" ? target : nullptr;
  }

  // Counts what an operator other than Do costs beyond itself: glyphs of a Type 3 font and cells
  // of a tiling pattern it paints.
  void painting(Scan& scan, std::string_view word) {
    auto add = [&](uint64_t cost) { scan.total = plus(scan.total, cost, cap_); };
    if (word == "Tf") {
      scan.glyphs = glyph_costs(scan, scan.name);
    } else if (word == "Tj" || word == "TJ" || word == "'" || word == "\"") {
      if (scan.glyphs)
        for (unsigned char code : scan.shown) add((*scan.glyphs)[code]);
    } else if (word == "scn") {
      scan.fill_painting = pattern_painting(scan, scan.name);
    } else if (word == "SCN") {
      scan.stroke_painting = pattern_painting(scan, scan.name);
    } else if (word == "sc" || word == "g" || word == "rg" || word == "k") {
      scan.fill_painting = 0;
    } else if (word == "SC" || word == "G" || word == "RG" || word == "K") {
      scan.stroke_painting = 0;
    } else if (word == "f" || word == "F" || word == "f*") {
      add(scan.fill_painting);
    } else if (word == "S" || word == "s") {
      add(scan.stroke_painting);
    } else if (word == "B" || word == "B*" || word == "b" || word == "b*") {
      add(plus(scan.fill_painting, scan.stroke_painting, cap_));
    }
  }

  // The codes of a string operand, kept while a Type 3 font is selected.
  static void keep_shown(Scan& scan, std::string_view operand) {
    if (!scan.glyphs) return;
    size_t at = 0;
    if (auto value = syntax::parse(operand, at)) scan.shown += value->text;
  }

  // Counts the operators in `content`, each form drawn with all it draws. Unless `last`, stops
  // before a token that may go on past the end; returns how far it got.
  size_t operations(Scan& scan, std::string_view content, bool last) {
    size_t at = 0;
    const size_t end = content.size();
    while (scan.total <= cap_) {
      const size_t token = at = syntax::skip_space(content, at);
      if (at >= end || (!last && end - at < kLongestWord)) return last ? end : token;
      char c = content[at];
      if (c == '/') {
        auto value = syntax::parse(content, at);
        if (!value) at = token + 1;
        if (!last && at >= end) return token;
        scan.name = value ? value->text : std::string();
      } else if (c == '(') {
        if (!skip_literal(content, at) && !last) return token;
        keep_shown(scan, content.substr(token, at - token));
      } else if (c == '<' && at + 1 < end && content[at + 1] != '<') {
        size_t close = content.find('>', at);
        if (close == std::string_view::npos && !last) return token;
        at = close == std::string_view::npos ? end : close + 1;
        keep_shown(scan, content.substr(token, at - token));
      } else if (!is_regular(c)) {
        ++at;
      } else {
        while (at < end && is_regular(content[at])) ++at;
        std::string_view word = content.substr(token, at - token);
        if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9') || word == "true" ||
            word == "false" || word == "null")
          continue;
        if (word == "ID") {
          if (!skip_inline_image(content, at) && !last) return token;
        }
        scan.total = plus(scan.total, 1, cap_);
        if (word == "Do") {
          if (const Value* drawn = drawn_form(scan.resources, scan.name))
            scan.total =
                plus(scan.total,
                     plus(kFormDrawing, form(drawn->object, scan.resources, scan.depth + 1), cap_),
                     cap_);
        } else {
          painting(scan, word);
        }
        scan.name.clear();
        scan.shown.clear();
      }
    }
    return end;
  }

  // Whether the string closed before the end.
  static bool skip_literal(std::string_view content, size_t& at) {
    int open = 0;
    for (; at < content.size(); ++at) {
      char c = content[at];
      if (c == '\\') {
        ++at;
      } else if (c == '(') {
        ++open;
      } else if (c == ')' && --open == 0) {
        ++at;
        return true;
      }
    }
    return false;
  }

  // An inline image's data runs to an "EI" between white space; whether it was found.
  static bool skip_inline_image(std::string_view content, size_t& at) {
    for (size_t ei = content.find("EI", at); ei != std::string_view::npos;
         ei = content.find("EI", ei + 1)) {
      if (ei > at && is_space(content[ei - 1]) &&
          (ei + 2 == content.size() || !is_regular(content[ei + 2]))) {
        at = ei + 2;
        return true;
      }
    }
    at = content.size();
    return false;
  }

  Objects& objects_;
  const uint64_t cap_;
  const uint64_t stream_cap_;  // beyond it PDFium gets nothing of a stream
  PageWork::Measured& measured_;
  // A form's cost by the form, the resources it is drawn with when it has none, and the page's
  // resources when its lookups may end there; a Type 3 font's glyph costs alike.
  using FormKey = std::tuple<uint32_t, const Value*, const Value*>;
  using GlyphKey = std::tuple<const Value*, const Value*, const Value*>;
  std::map<FormKey, uint64_t> memo_;
  std::map<GlyphKey, std::vector<uint64_t>> glyphs_;
  const Value* page_resources_ = nullptr;    // of the page being counted
  std::pair<double, double> box_{612, 792};  // of the page being counted
  // Forms whose cost depends on the depth they are drawn at, with that depth.
  std::map<std::pair<FormKey, int>, uint64_t> deep_memo_;
  bool cut_ = false;  // whether the form being counted draws below the deepest level
};

PageWork::PageWork(Objects& objects, uint64_t cap, uint64_t stream_cap, Measured& measured)
    : objects_(objects),
      cap_(cap),
      counter_(std::make_unique<Counter>(objects, cap, stream_cap, measured)) {}

std::vector<const Value*> PageWork::pages(int index) {
  if (!trees_) {
    trees_.emplace();
    for (Value& catalog : objects_.catalogs())
      trees_->push_back(std::make_unique<PageTree>(objects_, std::move(catalog)));
  }
  std::vector<const Value*> found;
  if (index < 0) return found;
  for (auto& tree : *trees_)
    if (const Value* page = tree->page(static_cast<size_t>(index)))
      if (std::find(found.begin(), found.end(), page) == found.end()) found.push_back(page);
  return found;
}

PageWork::~PageWork() = default;

bool PageWork::reaches(int index, const std::set<uint32_t>& numbers) {
  if (numbers.empty()) return false;
  for (const Value* page : pages(index))
    if (reaches(*page, numbers)) return true;
  return false;
}

bool PageWork::reaches(const Value& page, const std::set<uint32_t>& numbers) {
  // What the page draws with: its resources, and its annotations' appearances with theirs. Links
  // back up the page tree lead everywhere and are not followed.
  std::vector<const Value*> pending;
  if (const Value* resources = inherited_resources(objects_, page)) pending.push_back(resources);
  const Value* annots = page.find("Annots");
  annots = annots ? objects_.resolve(*annots) : nullptr;
  if (annots && annots->is(Value::Kind::array))
    for (const Value& item : annots->items)
      if (const Value* appearance = entry(objects_, objects_.resolve(item), "AP"))
        pending.push_back(appearance);
  std::set<uint32_t> seen;
  for (size_t steps = 0; !pending.empty() && steps < kMostLinksFollowed; ++steps) {
    const Value* value = pending.back();
    pending.pop_back();
    if (value->is(Value::Kind::reference)) {
      if (numbers.count(value->object)) return true;
      if (!seen.insert(value->object).second) continue;
      if (const Value* target = objects_.get(value->object)) pending.push_back(target);
    }
    for (const Value& item : value->items) pending.push_back(&item);
    for (const auto& [key, item] : value->entries)
      if (key != "Parent" && key != "P") pending.push_back(&item);
  }
  return false;
}

std::optional<uint64_t> PageWork::operations(int index) {
  // Where the file is damaged, each catalog PDFium may take has its say; the dearest page counts.
  std::optional<uint64_t> most;
  for (const Value* page : pages(index)) most = std::max(most.value_or(0), counter_->page(*page));
  // A page PDFium would look for without end is as good as one that asks too much.
  if (!most)
    for (auto& tree : *trees_)
      if (tree->endless()) return cap_ + 1;
  return most;
}

}  // namespace tessary::pdfium::work

/*
 * Opens PDF bytes with QPDF, lists the pages in tree order and reads the attributes a page takes
 * from its ancestors. open_document parses; collect_pages walks /Kids into a list of object ids
 * and turns them into handles, and checked makes an empty list an error. From 4 MiB of input on,
 * the two-argument get_pages_or_err opens the top of the tree itself and lets helper readers over
 * the same bytes walk the rest in slices. While opening and walking, library exceptions become
 * PdfCoreError, and decode_limit_failure is asked even when nothing was thrown.
 */
#include "pdfutil/document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <qpdf/QPDFExc.hh>
#include <unordered_set>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/chain_depth.h"
#include "pdfutil/objgen.h"
#include "pdfutil/parallel.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;

namespace {

constexpr int kInheritanceDepth = 64;

// A NaN gives way to the other operand, which std::min alone would not guarantee: its answer with
// a NaN depends on the order of the arguments.
float nan_min(float a, float b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::min(a, b); }
float nan_max(float a, float b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::max(a, b); }

// PDF allows a rectangle to be given by any two opposite corners: {100, 200, 0, 0} becomes {0, 0,
// 100, 200}, so width and height can be taken as plain differences afterwards.
Box normalised(const Box& box) {
  return {nan_min(box[0], box[2]), nan_min(box[1], box[3]), nan_max(box[0], box[2]),
          nan_max(box[1], box[3])};
}

}  // namespace

namespace {

// `trusted`: bytes that load_document has already read once, for helper readers.
LoadedDocument open_document(std::string_view bytes, bool trusted) {
  register_stream_filters();
  LoadedDocument document(new QPDF);
  document->setSuppressWarnings(true);
  try {
    document->processMemoryFile("input", bytes.data(), bytes.size());
    // Helper readers skip this check because the first reading of the same bytes has already made
    // it.
    if (!trusted) check_chain_depth(*document, bytes);
  } catch (const QPDFExc& failure) {
    // The decode limit is asked first, so a password error counts as encryption only when no limit
    // was hit; otherwise the exception goes through the general conversion.
    if (!decode_limit_failure() && failure.getErrorCode() == qpdf_e_password)
      throw PdfCoreError::encrypted_input();
    throw PdfCoreError::from(failure);
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  // A limit can be on record although parsing returned normally, and such a document is not handed
  // out.
  if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
  return document;
}

}  // namespace

LoadedDocument load_document(std::string_view bytes) { return open_document(bytes, false); }

bool is_encrypted(QPDF& document) { return document.isEncrypted(); }

namespace {

// A kid that has /Kids is a tree node, unless it says it is a page.
bool is_tree_node(QPDFObjectHandle kid) {
  // /Type decides when it is one of the two known names; with another name, or none, the presence
  // of a /Kids array does.
  QPDFObjectHandle type = kid.getKey("/Type");
  if (type.isName()) {
    if (type.getName() == "/Pages") return true;
    if (type.getName() == "/Page") return false;
  }
  return kid.getKey("/Kids").isArray();
}

// A kid that the file defines but that reads as null: the PDF library makes an object it
// cannot parse (nested too deeply, broken) null. A page there would be lost by a rewrite, so
// it is refused instead of skipped.
class LostPages {
 public:
  LostPages() = default;
  explicit LostPages(QPDF& document) : document_(&document) {}
  void check(QPDFObjectHandle kid) {
    if (!kid.isNull()) return;
    // The set of defined objects is built at the first null kid and kept, so a file without null
    // kids never pays for copying the cross-reference table.
    if (!defined_) {
      defined_.emplace();
      for (auto& [og, entry] : document_->getXRefTable()) defined_->insert(og);
    }
    if (!defined_->count(kid.getObjGen())) return;  // a reference to nothing: nothing to lose
    // A null kid may be the result of a decode limit, so that is reported in preference to an
    // unreadable page.
    if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
    throw PdfCoreError::parse(fmt::format("página ilegible: el objeto {} no se puede leer",
                                          kid.getObjGen().unparse(' ')));
  }

 private:
  QPDF* document_ = nullptr;
  std::optional<std::unordered_set<QPDFObjGen, ObjGenHash>> defined_;
};

// Depth first through /Kids. Each node is entered once, so a cycle neither
// loops nor repeats pages; the visits are bounded by the object count.
struct PageWalk {
  LostPages lost;
  size_t visit_limit = 0;
  size_t visits = 0;
  std::unordered_set<QPDFObjGen, ObjGenHash> nodes;
  std::vector<QPDFObjGen> pages;

  void kid(QPDFObjectHandle kid, int depth) {
    // Direct kids are skipped because pages are recorded by object id. The limit starts at 0, so a
    // walk finds nothing until visit_limit is set; past the limit, further kids are dropped
    // without an error.
    if (!kid.isIndirect() || ++visits > visit_limit) return;
    lost.check(kid);
    if (!kid.isDictionary()) return;
    if (!is_tree_node(kid)) {
      // Only tree nodes are deduplicated: a page listed twice under /Kids is recorded twice and
      // counts as two pages.
      pages.push_back(kid.getObjGen());
    } else if (depth < 255 && nodes.insert(kid.getObjGen()).second) {
      QPDFObjectHandle kids = kid.getKey("/Kids");
      if (kids.isArray())
        for (auto& item : kids.aitems()) this->kid(item, depth + 1);
    }
  }
};

size_t object_count(QPDF& document) { return document.getXRefTable().size() + 1; }

// Turns ids into handles that belong to `document`. The parallel walk needs this, since its ids
// come from helper documents that are gone by then.
PageMap handles(QPDF& document, const std::vector<QPDFObjGen>& ids) {
  PageMap pages;
  pages.reserve(ids.size());
  for (auto& og : ids) pages.push_back(document.getObject(og));
  return pages;
}

// The last step of both get_pages_or_err paths: a page list leaves here only if no decode limit
// was hit and it has at least one page.
PageMap checked(QPDF& document, PageMap pages) {
  if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
  if (pages.empty()) {
    // With /Encrypt in the trailer, a lack of pages is blamed on the encryption rather than on the
    // page tree.
    if (document.getTrailer().getKey("/Encrypt").isDictionary())
      throw PdfCoreError::encrypted_input();
    throw PdfCoreError::parse("el PDF de entrada no tiene páginas");
  }
  return pages;
}

// An uninitialised handle stands for a missing, direct or non-dictionary /Pages, so callers test
// isInitialized() before using the result.
QPDFObjectHandle tree_root(QPDF& document) {
  QPDFObjectHandle root = document.getRoot().getKey("/Pages");
  return root.isIndirect() && root.isDictionary() ? root : QPDFObjectHandle();
}

}  // namespace

PageMap collect_pages(QPDF& document) {
  PageWalk walk;
  // LostPages needs the document before the first kid is visited: its default constructor leaves a
  // null pointer, which a null kid would make it follow.
  walk.lost = LostPages(document);
  walk.visit_limit = object_count(document);
  try {
    QPDFObjectHandle root = tree_root(document);
    if (root.isInitialized()) {
      // The root counts as entered from the start, so a descendant that lists it as a kid does not
      // walk the whole tree again.
      walk.nodes.insert(root.getObjGen());
      QPDFObjectHandle kids = root.getKey("/Kids");
      if (kids.isArray())
        for (auto& item : kids.aitems()) walk.kid(item, 1);
    }
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
  return handles(document, walk.pages);
}

PageMap get_pages_or_err(QPDF& document) { return checked(document, collect_pages(document)); }

PageMap get_pages_or_err(QPDF& document, std::string_view bytes) {
  constexpr size_t kParallelFrom = 4u << 20;
  constexpr size_t kSlices = 8;
  if (bytes.size() < kParallelFrom) return get_pages_or_err(document);
  try {
    // Open the top of the tree here until there is work for several readers.
    QPDFObjectHandle root = tree_root(document);
    // An empty list makes checked throw, as encrypted input or as a PDF without pages, so this
    // path returns no pages silently.
    if (!root.isInitialized()) return checked(document, {});
    std::unordered_set<QPDFObjGen, ObjGenHash> top_nodes{root.getObjGen()};
    struct Entry {
      QPDFObjGen og;
      bool page;
    };
    // The frontier stays in page order: at each level a node is replaced, in its own place, by its
    // kids. `page` marks entries already known to be leaves, which need no second look.
    std::vector<Entry> frontier;
    for (auto& item : root.getKey("/Kids").aitems())
      if (item.isIndirect()) frontier.push_back({item.getObjGen(), false});
    LostPages lost(document);
    // Stops at 32 entries, four for each of the 8 slices, or after 4 levels, so a narrow, deep
    // tree is not opened entirely by this one reader.
    for (int level = 0; level < 4 && frontier.size() < 4 * kSlices; ++level) {
      std::vector<Entry> next;
      for (auto& entry : frontier) {
        QPDFObjectHandle kid = document.getObject(entry.og);
        if (!entry.page) lost.check(kid);
        // Known pages are carried over to the next level; other entries that are not dictionaries
        // are dropped.
        if (entry.page || !kid.isDictionary()) {
          if (entry.page) next.push_back(entry);
        } else if (!is_tree_node(kid)) {
          next.push_back({entry.og, true});
        } else if (top_nodes.insert(entry.og).second) {
          for (auto& item : kid.getKey("/Kids").aitems())
            if (item.isIndirect()) next.push_back({item.getObjGen(), false});
        }
      }
      frontier = std::move(next);
    }

    // The rest of the tree is read by helper documents over the same bytes, side by side;
    // object numbers are the same in every reading.
    const size_t per_slice = (frontier.size() + kSlices - 1) / kSlices;
    std::vector<PageWalk> walks((frontier.size() + per_slice - 1) / std::max<size_t>(per_slice, 1));
    parallel_for(walks.size(), [&](size_t slice) {
      // Each slice has a QPDF of its own, and writes only to its own element of `walks`. The
      // frontier and top_nodes are shared, but only read here.
      auto reader = open_document(bytes, true);
      PageWalk& walk = walks[slice];
      walk.lost = LostPages(*reader);
      walk.visit_limit = object_count(*reader);
      // Nodes opened above are taken as entered, so a link back to one of them from inside a slice
      // is not followed.
      walk.nodes = top_nodes;
      size_t end = std::min(frontier.size(), (slice + 1) * per_slice);
      for (size_t i = slice * per_slice; i < end; ++i) {
        if (frontier[i].page) {
          walk.pages.push_back(frontier[i].og);
        } else {
          walk.kid(reader->getObject(frontier[i].og), 1);
        }
      }
    });
    // Joining the slices in index order, not in the order they finish, keeps the pages in tree
    // order.
    std::vector<QPDFObjGen> ids;
    std::unordered_set<QPDFObjGen, ObjGenHash> seen_nodes;
    size_t node_total = 0;
    for (auto& walk : walks) {
      ids.insert(ids.end(), walk.pages.begin(), walk.pages.end());
      // Every walk began with a copy of top_nodes, so those are subtracted to count just the nodes
      // the slice entered itself. If two slices entered 3 and 2 nodes and one is common to both,
      // node_total is 5 while seen_nodes gains only 4.
      node_total += walk.nodes.size() - top_nodes.size();
      for (auto& og : walk.nodes) seen_nodes.insert(og);
    }
    // A node shared between slices would repeat its pages: read it all here instead.
    if (seen_nodes.size() - top_nodes.size() != node_total) return get_pages_or_err(document);
    return checked(document, handles(document, ids));
  } catch (const PdfCoreError&) {
    // Errors already in this form pass unchanged, which leaves only foreign exceptions for the
    // conversion below.
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
}

std::optional<QPDFObjectHandle> resolve(QPDFObjectHandle object) {
  if (!object.isInitialized() || object.isNull()) return std::nullopt;
  return object;
}

std::optional<QPDFObjectHandle> lookup_dict(QPDFObjectHandle dict, const char* key) {
  if (!dict.isDictionary() && !dict.isStream()) return std::nullopt;
  // A stream keeps its entries in its dictionary, so both kinds of object can be asked in the same
  // way.
  QPDFObjectHandle value = (dict.isStream() ? dict.getDict() : dict).getKey(key);
  if (value.isDictionary()) return value;
  return std::nullopt;
}

std::optional<QPDFObjectHandle> lookup_array(QPDFObjectHandle dict, const char* key) {
  if (!dict.isDictionary() && !dict.isStream()) return std::nullopt;
  QPDFObjectHandle value = (dict.isStream() ? dict.getDict() : dict).getKey(key);
  if (value.isArray()) return value;
  return std::nullopt;
}

// Integers beyond 2^24 may be rounded: 16777217 becomes 16777216.
std::optional<float> object_as_f32(QPDFObjectHandle object) {
  if (object.isInteger()) return static_cast<float>(object.getIntValue());
  if (object.isReal()) return static_cast<float>(object.getNumericValue());
  return std::nullopt;
}

// Accepts exactly four finite numbers and leaves the corners in stored order. A box with no area
// passes too; normalising and the test for emptiness belong to media_box_of and crop_box_of.
std::optional<Box> box_of(QPDFObjectHandle object) {
  if (!object.isArray() || object.getArrayNItems() != 4) return std::nullopt;
  Box box;
  for (int i = 0; i < 4; ++i) {
    auto value = object_as_f32(object.getArrayItem(i));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    box[static_cast<size_t>(i)] = *value;
  }
  // Corners a float holds can still be further apart than one can say.
  if (!std::isfinite(box[2] - box[0]) || !std::isfinite(box[3] - box[1])) return std::nullopt;
  return box;
}

// The nearest value wins whatever its kind, so a malformed one hides a good one further up. The
// level limit also ends a /Parent chain that forms a cycle.
std::optional<QPDFObjectHandle> find_inherited_page_attr(QPDFObjectHandle node, const char* key) {
  for (int level = 0; level < kInheritanceDepth; ++level) {
    if (!node.isDictionary()) return std::nullopt;
    if (node.hasKey(key)) return node.getKey(key);
    node = node.getKey("/Parent");
  }
  return std::nullopt;
}

// Unlike find_inherited_page_attr, passes over a value that box_of rejects and goes on to the
// parent.
std::optional<Box> read_inherited_box(QPDFObjectHandle page, const char* key) {
  QPDFObjectHandle node = page;
  for (int level = 0; level < kInheritanceDepth; ++level) {
    if (!node.isDictionary()) return std::nullopt;
    if (auto box = box_of(node.getKey(key))) return box;
    node = node.getKey("/Parent");
  }
  return std::nullopt;
}

Box media_box_of(const std::optional<Box>& found) {
  return found ? normalised(*found) : kDefaultPageBox;
}

std::optional<Box> crop_box_of(const std::optional<Box>& found) {
  if (!found) return std::nullopt;
  Box n = normalised(*found);
  // A crop box without width or height, such as {10, 10, 10, 50}, counts as none. As
  // read_inherited_box has already settled on it, page_crop_box does not try an ancestor's box
  // instead.
  if (!(n[2] - n[0] > 0) || !(n[3] - n[1] > 0)) return std::nullopt;
  return n;
}

Box page_media_box(QPDFObjectHandle page) {
  return media_box_of(read_inherited_box(page, "/MediaBox"));
}

std::optional<Box> page_crop_box(QPDFObjectHandle page) {
  return crop_box_of(read_inherited_box(page, "/CropBox"));
}

// Reducing with fmod first keeps the cast to an integer in range for huge values. 405 leaves 45,
// half a step, which rounds to 1 and gives 90; -100 rounds to -1 step, and -90 is lifted to 270.
int normalise_rotation(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double steps = std::round(std::fmod(degrees, 360.0) / 90.0);  // halves away from zero
  long long turned = static_cast<long long>(steps) * 90 % 360;
  return static_cast<int>(turned < 0 ? turned + 360 : turned);
}

int page_rotate(QPDFObjectHandle page) {
  auto value = find_inherited_page_attr(page, "/Rotate");
  // A /Rotate of the wrong kind means 0, even if an ancestor has a usable number.
  if (!value || !value->isNumber()) return 0;
  if (value->isInteger()) return rotation_of_integer(value->getIntValue());
  return normalise_rotation(value->getNumericValue());
}

// Rounds in integers by adding half a step before dividing: 134 gives 179 / 90 = 1, so 90, while
// 135 gives 180 / 90 = 2, so 180. Negative values are mirrored to round halves away from zero as
// well: -45 gives -90, then 270. The second % 360 turns 359, rounded up to 360, into 0.
int rotation_of_integer(long long v) {
  long long r = v >= 0 ? (v % 360 + 45) / 90 * 90 : -(((-v) % 360 + 45) / 90 * 90);
  r %= 360;
  return static_cast<int>(r < 0 ? r + 360 : r);
}

const char* kind_name(QPDFObjectHandle object) {
  switch (object.getTypeCode()) {
    case ::ot_boolean:
      return "Boolean";
    case ::ot_integer:
      return "Integer";
    case ::ot_real:
      return "Real";
    case ::ot_name:
      return "Name";
    case ::ot_string:
      return "String";
    case ::ot_array:
      return "Array";
    case ::ot_dictionary:
      return "Dictionary";
    case ::ot_stream:
      return "Stream";
    default:
      return "Null";
  }
}

// The null test comes first because kind_name also answers "Null" for every type code it does not
// list.
std::string describe_mismatch(QPDFObjectHandle object, const char* expected) {
  if (!object.isInitialized() || object.isNull()) return "el objeto no existe";
  return fmt::format("se esperaba {} y hay {}", expected, kind_name(object));
}

QPDFObjectHandle page_dict_or_err(QPDFObjectHandle page) {
  if (!page.isDictionary())
    throw PdfCoreError::parse("página inválida: " + describe_mismatch(page, "Dictionary"));
  return page;
}

QPDFObjectHandle leaf_page_dict_with_inherited_attrs(QPDFObjectHandle page) {
  page_dict_or_err(page);
  // The shallow copy has its own set of keys, so filling them in leaves the loaded page as it was.
  // It still carries the page's /Parent.
  QPDFObjectHandle copy = page.shallowCopy();
  QPDFObjectHandle parent = page.getKey("/Parent");
  // Keys present on the page itself are kept, so the search can begin at the parent.
  for (const char* key : {"/Resources", "/Rotate"}) {
    if (copy.hasKey(key)) continue;
    if (auto found = find_inherited_page_attr(parent, key)) copy.replaceKey(key, *found);
  }
  // An unusable box on the page would hide a usable one of an ancestor that the
  // copy no longer has: carry the box that readers see.
  for (const char* key : {"/MediaBox", "/CropBox"}) {
    // When neither the page nor an ancestor has a usable box, the copy's entry stays as it is.
    if (box_of(copy.getKey(key))) continue;
    if (auto box = read_inherited_box(page, key)) {
      copy.replaceKey(key, QPDFObjectHandle::newFromRectangle(QPDFObjectHandle::Rectangle(
                               (*box)[0], (*box)[1], (*box)[2], (*box)[3])));
    }
  }
  return copy;
}

std::vector<uint32_t> selected_page_numbers(size_t count, const PageSelection& selection) {
  std::vector<uint32_t> numbers;
  // An empty list selects every page, exactly like no selection.
  if (!selection || selection->empty()) {
    numbers.reserve(count);
    for (size_t i = 0; i < count; ++i) numbers.push_back(static_cast<uint32_t>(i + 1));
    return numbers;
  }
  // The whole selection is checked before anything is returned. Order and duplicates are kept:
  // with 3 pages, {3, 1, 3} yields pages 3, 1 and 3.
  for (uint32_t number : *selection)
    if (number == 0 || number > count)
      throw PdfCoreError::invalid_argument(fmt::format("la página {} no existe en el PDF", number));
  return *selection;
}

std::vector<std::pair<uint32_t, QPDFObjectHandle>> resolve_selected_pages_numbered(
    const PageMap& pages, const PageSelection& selection) {
  std::vector<std::pair<uint32_t, QPDFObjectHandle>> chosen;
  // Numbers start at 1, and selected_page_numbers has thrown for any outside the map, so the index
  // below is in range.
  for (uint32_t number : selected_page_numbers(pages.size(), selection))
    chosen.emplace_back(number, pages[number - 1]);
  return chosen;
}

std::vector<QPDFObjectHandle> resolve_selected_pages(const PageMap& pages,
                                                     const PageSelection& selection) {
  std::vector<QPDFObjectHandle> chosen;
  for (auto& [number, page] : resolve_selected_pages_numbered(pages, selection))
    chosen.push_back(page);
  return chosen;
}

}  // namespace pdfcore::pdfutil

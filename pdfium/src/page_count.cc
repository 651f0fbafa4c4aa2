// How PDFium counts the pages of a document as it loads it, made before PDFium is given it.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tessary/pdfium.h"
#include "work.h"

namespace tessary::pdfium::work {

namespace {

using syntax::Objects;
using syntax::Value;

// How PDFium counts the pages under a catalog: it trusts a node's /Count only when it is above 0
// and below its page limit, and otherwise goes through each kid that is not on the way down to
// it, counting one page for a kid it takes for a page. The count it works out is written back into
// the node and trusted in turn on the same terms, so a node with no pages below it is counted anew
// on every path to it: kids shared level after level above an empty node make a number of paths
// that doubles with each level. Counted here are the nodes PDFium goes into, up to `most`.
// Once every node below a node has its count written, going into it again always costs the
// same: that cost is kept, so the count takes a step per reference and not per path. A kid
// passed over for lying on the way down makes costs depend on the way, and ends the keeping.
class PageCount {
 public:
  PageCount(Objects& objects, uint64_t most) : objects_(objects), most_(most) {}

  bool bounded(const Value& catalog) {
    const Value* root = pages_root(objects_, catalog);
    if (!root || !root->find("Kids")) return true;
    if (trusted(node(root))) return true;
    std::vector<Frame> path;
    auto enter = [&](Node& entered) {
      entered.on_path = true;
      path.push_back({&entered, entered_, entered.written.has_value()});
    };
    enter(node(root));
    while (!path.empty()) {
      Frame& frame = path.back();
      Node& at = *frame.node;
      if (frame.next >= at.kids.size()) {
        at.written = frame.count;
        if (frame.again && keeping_) at.again_cost = entered_ - frame.entered_before;
        at.on_path = false;
        const int64_t count = frame.count;
        path.pop_back();
        if (!path.empty()) path.back().count += count;
        continue;
      }
      const Value* kid = at.kids[frame.next++];
      if (!kid) continue;
      Node& below = node(kid);
      if (below.on_path) {
        keeping_ = false;
        continue;
      }
      if (!below.counted_as_node) {
        ++frame.count;
        continue;
      }
      if (++entered_ > most_) return false;
      if (std::optional<int64_t> count = trusted(below)) {
        frame.count += *count;
        continue;
      }
      if (keeping_ && below.again_cost) {
        if ((entered_ += *below.again_cost) > most_) return false;
        frame.count += *below.written;
        continue;
      }
      enter(below);
    }
    return true;
  }

 private:
  static constexpr int64_t kPageLimit = 1 << 20;

  // What the count needs of a node, read once however many paths lead to it.
  struct Node {
    std::vector<const Value*> kids;  // resolved; null where a kid is no dictionary
    bool counted_as_node = false;
    int64_t stated = 0;                  // its /Count, 0 when none is a number
    std::optional<int64_t> written;      // the count PDFium writes back into it
    std::optional<uint64_t> again_cost;  // nodes gone into below it when gone into again
    bool on_path = false;
  };

  struct Frame {
    Node* node;
    uint64_t entered_before;  // nodes gone into before this one
    bool again;               // gone into before, every node below it counted
    size_t next = 0;
    int64_t count = 0;
  };

  Node& node(const Value* value) {
    auto [found, fresh] = nodes_.try_emplace(value);
    Node& made = found->second;
    if (!fresh) return made;
    if (const Value* kids = kids_of(objects_, *value)) {
      made.kids.reserve(kids->items.size());
      for (const Value& item : kids->items) {
        const Value* kid = objects_.resolve(item);
        made.kids.push_back(kid && kid->is(Value::Kind::dictionary) ? kid : nullptr);
      }
    }
    made.counted_as_node = counted_as_node(*value);
    const Value* stated = value->find("Count");
    stated = stated ? objects_.resolve(*stated) : nullptr;
    if (stated && stated->is(Value::Kind::number) && std::isfinite(stated->number) &&
        std::abs(stated->number) < 1e18)
      made.stated = static_cast<int64_t>(stated->number);
    return made;
  }

  // How PDFium's count tells a node from a page: by a /Type of /Pages or /Page where there is
  // one (a node with no /Kids counts as none, below which it goes all the same), else by /Kids.
  static bool counted_as_node(const Value& kid) {
    const Value* type = kid.find("Type");
    if (type && type->is(Value::Kind::name) && (type->text == "Pages" || type->text == "Page"))
      return type->text == "Pages";
    return kid.find("Kids") != nullptr;
  }

  static std::optional<int64_t> trusted(const Node& at) {
    const int64_t count = at.written ? *at.written : at.stated;
    if (count > 0 && count < kPageLimit) return count;
    return std::nullopt;
  }

  Objects& objects_;
  const uint64_t most_;
  uint64_t entered_ = 0;
  std::unordered_map<const Value*, Node> nodes_;
  bool keeping_ = true;
};

}  // namespace

bool pages_countable(Objects& objects) {
  // PDFium goes into about four million nodes a second.
  for (const Value& catalog : objects.catalogs())
    if (!PageCount(objects, kMostCountedPageNodes).bounded(catalog)) return false;
  return true;
}

}  // namespace tessary::pdfium::work

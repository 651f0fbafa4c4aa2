// How PDFium counts the pages of a document as it loads it, made before PDFium is given it.
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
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
    if (trusted(*root)) return true;
    std::vector<Frame> path;
    auto enter = [&](const Value* node) {
      on_path_.insert(node);
      path.push_back({node, kids_of(objects_, *node), entered_, written_.count(node) > 0});
    };
    enter(root);
    while (!path.empty()) {
      Frame& frame = path.back();
      if (!frame.kids || frame.next >= frame.kids->items.size()) {
        written_[frame.node] = frame.count;
        if (frame.again && keeping_) again_cost_[frame.node] = entered_ - frame.entered_before;
        on_path_.erase(frame.node);
        const int64_t count = frame.count;
        path.pop_back();
        if (!path.empty()) path.back().count += count;
        continue;
      }
      const Value* kid = objects_.resolve(frame.kids->items[frame.next++]);
      if (!kid || !kid->is(Value::Kind::dictionary)) continue;
      if (on_path_.count(kid)) {
        keeping_ = false;
        continue;
      }
      if (!counted_as_node(*kid)) {
        ++frame.count;
        continue;
      }
      if (++entered_ > most_) return false;
      if (std::optional<int64_t> count = trusted(*kid)) {
        frame.count += *count;
        continue;
      }
      if (auto kept = again_cost_.find(kid); keeping_ && kept != again_cost_.end()) {
        if ((entered_ += kept->second) > most_) return false;
        frame.count += written_.at(kid);
        continue;
      }
      enter(kid);
    }
    return true;
  }

 private:
  static constexpr int64_t kPageLimit = 1 << 20;

  struct Frame {
    const Value* node;
    const Value* kids;
    uint64_t entered_before;  // nodes gone into before this one
    bool again;               // gone into before, every node below it counted
    size_t next = 0;
    int64_t count = 0;
  };

  // How PDFium's count tells a node from a page: by a /Type of /Pages or /Page where there is
  // one (a node with no /Kids counts as none, below which it goes all the same), else by /Kids.
  static bool counted_as_node(const Value& kid) {
    const Value* type = kid.find("Type");
    if (type && type->is(Value::Kind::name) && (type->text == "Pages" || type->text == "Page"))
      return type->text == "Pages";
    return kid.find("Kids") != nullptr;
  }

  std::optional<int64_t> trusted(const Value& node) {
    int64_t count = 0;
    if (auto written = written_.find(&node); written != written_.end()) {
      count = written->second;
    } else {
      const Value* stated = node.find("Count");
      stated = stated ? objects_.resolve(*stated) : nullptr;
      if (stated && stated->is(Value::Kind::number) && std::isfinite(stated->number) &&
          std::abs(stated->number) < 1e18)
        count = static_cast<int64_t>(stated->number);
    }
    if (count > 0 && count < kPageLimit) return count;
    return std::nullopt;
  }

  Objects& objects_;
  const uint64_t most_;
  uint64_t entered_ = 0;
  std::map<const Value*, int64_t> written_;
  std::map<const Value*, uint64_t> again_cost_;  // nodes gone into below one gone into again
  bool keeping_ = true;
  std::set<const Value*> on_path_;
};

}  // namespace

bool pages_countable(Objects& objects) {
  // PDFium goes into about four million nodes a second.
  for (const Value& catalog : objects.catalogs())
    if (!PageCount(objects, kMostCountedPageNodes).bounded(catalog)) return false;
  return true;
}

}  // namespace tessary::pdfium::work

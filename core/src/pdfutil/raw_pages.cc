/*
 * Finds a file's pages and makes self-contained copies of them, working on the objects' text
 * alone. pages() goes down /Kids from the catalog, depth first, while read_ahead() fills the slots
 * of a batch of kids on several threads before the walk takes them in order. raw_leaf_page() goes
 * up /Parent instead and splices inherited entries into a copy of the page's text. Both give
 * nothing when a value is not plain enough to decide on.
 */
#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>

#include "pdfutil/objgen.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/raw_resources.h"
#include "pdfutil/raw_slot.h"
#include "pdfutil/raw_syntax.h"

namespace pdfcore::pdfutil {

using namespace raw;

void RawFile::read_ahead(std::span<const QPDFObjGen> ids,
                         std::vector<std::optional<std::vector<RawEntry>>>& entries) const {
  constexpr size_t kAtATime = 64;
  entries.assign(ids.size(), std::nullopt);
  if (reading_ != Reading::OnDemand || ids.size() < 2 * kAtATime) return;
  std::vector<size_t> chosen;  // places in `ids`, each object once
  std::unordered_set<size_t> seen;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto n = static_cast<size_t>(ids[i].getObj());
    if (ids[i].getObj() <= 0 || n >= slots_.size()) continue;
    const Slot& slot = slots_[n];
    // No two threads may fill one slot, so each number is chosen once. The insert comes last, so a
    // reference with the wrong generation does not use up the number's turn. A repeated id keeps
    // an empty place in `entries`.
    if (slot.kind == Slot::Plain && !slot.ready && !slot.busy &&
        slot.generation == ids[i].getGen() && seen.insert(n).second)
      chosen.push_back(i);
  }
  // Bytes rather than vector<bool>, whose neighbouring bits share storage and could not be written
  // from several threads.
  std::vector<char> read(chosen.size(), 0);
  // Rounded up: 130 chosen places make three chunks, 0 to 63, 64 to 127, and the last two.
  parallel_for((chosen.size() + kAtATime - 1) / kAtATime, [&](size_t chunk) {
    for (size_t k = chunk * kAtATime; k < std::min(chosen.size(), (chunk + 1) * kAtATime); ++k) {
      std::string_view length;
      size_t stream_at = 0;
      size_t i = chosen[k];
      read[k] = read_plain(static_cast<size_t>(ids[i].getObj()), &length, &stream_at, &entries[i]);
    }
  });
  for (size_t k = 0; k < chosen.size(); ++k) {
    size_t i = chosen[k];
    Slot& slot = slots_[static_cast<size_t>(ids[i].getObj())];
    // Settled here, back on one thread. A stream takes the reset below, because its /Length and
    // data position went with the chunk's locals and load() has to find them again.
    if (read[k] && slot.kind != Slot::Stream && settle(slot)) {
      slot.ready = true;
      continue;
    }
    // Read again when asked for, and found wanting then as it would have been.
    slot.kind = Slot::Plain;
    slot.text = {};
    entries[i].reset();
  }
}

std::optional<std::vector<QPDFObjGen>> RawFile::pages() const {
  auto catalog = root_ ? text(*root_) : std::nullopt;
  auto catalog_entries = catalog ? raw_entries(*catalog) : std::nullopt;
  if (!catalog_entries) return std::nullopt;
  auto tree = raw_reference(entry_value(*catalog_entries, "/Pages").value_or(""));
  if (!tree) return std::nullopt;

  // Every kid visited counts, repeats included, which bounds the walk however often an object is
  // listed: with 10 objects defined, the twelfth visit clears `plain`.
  const size_t visit_limit = defined_ + 1;
  size_t visits = 0;
  std::unordered_set<QPDFObjGen, ObjGenHash> nodes{*tree};
  std::vector<QPDFObjGen> pages;
  bool plain = true;
  // Mirrors the walk over the PDF library's objects: a kid that is no dictionary is skipped,
  // anything that walk would have to resolve or refuse is left to it.
  auto kids_of = [&](const std::vector<RawEntry>& entries) -> std::vector<QPDFObjGen> {
    auto kids = entry_value(entries, "/Kids");
    if (!kids) return {};
    auto ids = raw_reference_array(*kids);
    if (!ids) plain = false;
    return ids.value_or(std::vector<QPDFObjGen>{});
  };
  std::function<void(const std::vector<QPDFObjGen>&, int)> kids;
  auto kid = [&](QPDFObjGen og, int depth, std::optional<std::vector<RawEntry>>& read) {
    if (!plain || ++visits > visit_limit) {
      plain = false;
      return;
    }
    auto n = static_cast<size_t>(og.getObj());
    if (n >= slots_.size() || slots_[n].kind == Slot::Missing ||
        slots_[n].generation != og.getGen())
      return;  // a reference to nothing
    std::optional<std::vector<RawEntry>> entries = std::move(read);
    load(n, &entries);
    if (slots_[n].kind == Slot::Null) {
      plain = false;
      return;
    }
    if (slots_[n].kind == Slot::Stream || !direct_dictionary(slots_[n].text)) return;
    if (!entries) entries = raw_entries(slots_[n].text);
    if (!entries) {
      plain = false;
      return;
    }
    // /Type decides when it is /Pages or /Page, so a /Page with /Kids stays a leaf. With another
    // type or none, a /Kids array makes a node, /Kids in another form clears `plain`, and no /Kids
    // means a leaf.
    bool node = false;
    if (auto type = entry_value(*entries, "/Type")) {
      auto name = raw_name(*type);
      if (!name) {
        plain = false;
        return;
      }
      if (*name == "/Pages") node = true;
      if (*name != "/Pages" && *name != "/Page") {
        auto kids = entry_value(*entries, "/Kids");
        if (kids && kids->front() != '[') plain = false;
        node = kids && kids->front() == '[';
      }
    } else if (auto kids = entry_value(*entries, "/Kids")) {
      if (kids->front() != '[') plain = false;
      node = kids->front() == '[';
    }
    if (!node) {
      pages.push_back(og);
    } else if (depth < 255 && nodes.insert(og).second) {
      // The root's kids are at depth 1, and nodes down to depth 254 are opened. A node met again
      // is not opened twice, which ends loops, while a leaf listed twice is kept twice.
      kids(kids_of(*entries), depth + 1);
    }
  };
  // A long node's kids are read a window at a time side by side, and walked in order.
  kids = [&](const std::vector<QPDFObjGen>& ids, int depth) {
    constexpr size_t kWindow = 1024;
    // Local to each call: kid() can come back into this lambda, whose read_ahead() would otherwise
    // overwrite places the outer window has yet to use.
    std::vector<std::optional<std::vector<RawEntry>>> read;
    for (size_t start = 0; start < ids.size(); start += kWindow) {
      auto window = std::span(ids).subspan(start, std::min(kWindow, ids.size() - start));
      read_ahead(window, read);
      for (size_t i = 0; i < window.size(); ++i) kid(window[i], depth, read[i]);
    }
  };
  auto root_text = text(*tree);
  auto root_entries = root_text ? raw_entries(*root_text) : std::nullopt;
  if (!root_entries) return std::nullopt;
  kids(kids_of(*root_entries), 1);
  if (!plain || pages.empty()) return std::nullopt;
  return pages;
}

std::optional<QPDFObjGen> RawFile::page_tree() const {
  auto catalog = root_ ? text(*root_) : std::nullopt;
  auto entries = catalog ? raw_entries(*catalog) : std::nullopt;
  if (!entries) return std::nullopt;
  return raw_reference(entry_value(*entries, "/Pages").value_or(""));
}

std::optional<std::string> raw_leaf_page(const RawFile& file, QPDFObjGen page, QPDFObjGen parent) {
  constexpr int kLevels = 64;
  // The page and its ancestors, as far as the library's lookups would go.
  std::vector<std::pair<std::string_view, std::vector<RawEntry>>> chain;
  std::optional<QPDFObjGen> node = page;
  while (node && chain.size() < kLevels + 1) {
    auto text = file.text(*node);
    if (!text) {
      if (chain.empty()) return std::nullopt;
      break;  // a parent that is no dictionary ends every lookup
    }
    auto entries = raw_entries(*text);
    if (!entries) return std::nullopt;
    // PDF treats an entry whose value is null as absent, while the lookups below would take it as
    // found.
    for (auto& entry : *entries)
      if (entry.value == "null") return std::nullopt;
    node.reset();
    if (auto up = entry_value(*entries, "/Parent")) {
      if (!(node = raw_reference(*up))) return std::nullopt;
    }
    chain.emplace_back(*text, std::move(*entries));
  }
  auto [text, entries] = chain.front();
  std::string out(text);
  // Parses `out` afresh each time, since the previous splice moved the entry spans. Inherited
  // values view the file's text, not `out`, so replacing `out` leaves them valid.
  auto set = [&](std::string_view key, std::string_view value) {
    auto current = raw_entries(out);
    if (!current) return false;
    out = raw_with_entry(out, *current, key, value);
    return true;
  };
  for (const char* key : {"/Resources", "/Rotate"}) {
    if (entry_value(entries, key)) continue;
    for (size_t level = 1; level < chain.size() && level <= kLevels; ++level) {
      if (auto value = entry_value(chain[level].second, key)) {
        if (!set(key, *value)) return std::nullopt;
        break;
      }
    }
  }
  // Unlike the entries above, a page's own box is replaced when unusable, and an unusable one
  // further up is passed over for the next ancestor. The search ends at level 63, as the page
  // counts among the 64 dictionaries.
  for (const char* key : {"/MediaBox", "/CropBox"}) {
    auto own = entry_value(entries, key);
    RawBox kind = own ? raw_box(*own) : RawBox::Unusable;
    if (kind == RawBox::Unknown) return std::nullopt;
    if (kind == RawBox::Usable) continue;
    for (size_t level = 1; level < chain.size() && level < kLevels; ++level) {
      auto value = entry_value(chain[level].second, key);
      RawBox found = value ? raw_box(*value) : RawBox::Unusable;
      if (found == RawBox::Unknown) return std::nullopt;
      if (found == RawBox::Usable) {
        if (!set(key, *value)) return std::nullopt;
        break;
      }
    }
  }
  if (!set("/Parent",
           std::to_string(parent.getObj()) + " " + std::to_string(parent.getGen()) + " R"))
    return std::nullopt;
  return out;
}

}  // namespace pdfcore::pdfutil

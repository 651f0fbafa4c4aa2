// How much drawing a page asks of PDFium, judged before PDFium loads it: PDFium parses every
// form a page draws anew each time it is drawn, so a few small forms that draw each other many
// times, or one long stream of cheap operators, keep it busy without end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "decode.h"
#include "syntax.h"

namespace tessary::pdfium::work {

class Counter;
class PageTree;

// Whether PDFium counts the pages under every catalog of the document in bounded time; it counts
// them as it loads the document, before any page is asked for.
bool pages_countable(syntax::Objects& objects);

// The root of the page tree a catalog names, and a node's /Kids, when they are a dictionary and
// an array.
const syntax::Value* pages_root(syntax::Objects& objects, const syntax::Value& catalog);
const syntax::Value* kids_of(syntax::Objects& objects, const syntax::Value& node);

// The operations of a page (0-based, found as PDFium finds it): its operators, counted through
// every form XObject and annotation appearance it draws, each as often as it is drawn, a cost for
// each drawing of a form and one for every few bytes of content scanned. Counting stops once it
// passes `cap`, so anything above `cap` means "too much". What a form costs is remembered across
// pages.
class PageWork {
 public:
  // What a stream's filters make, by where its data starts in the file: found out by whoever
  // decodes it whole first, so that neither this count nor the screen decodes it again.
  using Measured = std::unordered_map<size_t, decode::Outcome>;
  // No stream beyond `stream_cap` decoded bytes is counted: PDFium is kept from all of it.
  PageWork(syntax::Objects& objects, uint64_t cap, uint64_t stream_cap, Measured& measured);
  ~PageWork();
  // Nothing when the page is not found.
  std::optional<uint64_t> operations(int index);
  // Whether the page draws with any of the objects `numbers`, through its resources or its
  // annotations' appearances.
  bool reaches(int index, const std::set<uint32_t>& numbers);

 private:
  // The page at `index` in each page tree, as PDFium finds it.
  std::vector<const syntax::Value*> pages(int index);
  bool reaches(const syntax::Value& page, const std::set<uint32_t>& numbers);
  syntax::Objects& objects_;
  const uint64_t cap_;
  std::optional<std::vector<std::unique_ptr<PageTree>>> trees_;  // one for each catalog
  std::unique_ptr<Counter> counter_;
};

}  // namespace tessary::pdfium::work

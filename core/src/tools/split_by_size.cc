/*
 * Cuts a document into consecutive parts that fit a byte limit, by saving trial parts and
 * measuring them. For each part the page count is doubled until a trial is too big or the rest of
 * the document fits, then narrowed by bisection. PartMaker does the trial saves from one loaded
 * document and carries a cache across them. The accepted trial itself becomes the part, so it is
 * not saved again.
 */
#include <fmt/format.h>

#include "error.h"
#include "pdfutil/page_tree.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"
#include "tools/pdf_info.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::split_by_size {

using error::PdfCoreError;

namespace {

// Part documents of one source; what every part shares is serialised once.
class PartMaker {
 public:
  // Pages are adopted once here, since the same placeholder goes into each save. The document and
  // page map are held by reference and must outlive the maker.
  PartMaker(QPDF& document, const pdfutil::PageMap& pages)
      : document_(document),
        pages_(pages),
        page_set_(pdfutil::RebuiltTree::page_set(pages)),
        placeholder_(pdfutil::tree_placeholder(document)) {
    for (auto& page : pages) pdfutil::adopt_page(page, placeholder_);
  }

  Bytes make(size_t start, size_t count) {
    std::vector<QPDFObjectHandle> run(pages_.begin() + static_cast<long>(start),
                                      pages_.begin() + static_cast<long>(start + count));
    return rebuild::save_subset(document_, page_set_, run, placeholder_, &cache_);
  }

 private:
  QPDF& document_;
  const pdfutil::PageMap& pages_;
  std::shared_ptr<const pdfutil::RebuiltTree::PageSet> page_set_;
  QPDFObjectHandle placeholder_;
  pdfutil::TemplateCache cache_;
};

}  // namespace

SplitBySizeResult split_by_size_with_progress(std::string_view input, uint64_t max_bytes,
                                              const Progress& progress) {
  if (max_bytes == 0) throw PdfCoreError::invalid_argument("max_bytes tiene que ser mayor que 0");
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  auto pages = pdfutil::get_pages_or_err(*document);
  const size_t total = pages.size();
  PartMaker maker(*document, pages);

  SplitBySizeResult result;
  result.total_pages = static_cast<uint32_t>(total);
  size_t start = 0;
  while (start < total) {
    const size_t remaining = total - start;
    size_t lo = 0, hi = 1, step = 1;
    Bytes best, single;
    bool whole_rest = false;
    // After each accepted trial, lo is the largest count known to fit and best holds its bytes. On
    // leaving without whole_rest, hi is a count known to be too big.
    while (true) {
      Bytes trial = maker.make(start, hi);
      if (trial.size() <= max_bytes) {
        best = std::move(trial);
        lo = hi;
        if (step >= remaining) {
          whole_rest = true;
          break;
        }
        step *= 2;
        hi = std::min(step, remaining);
      } else {
        // A first page that is too big alone leaves lo at 0 and hi at 1, so the bisection is
        // skipped and this trial is used as the part.
        if (hi == 1) single = std::move(trial);
        break;
      }
    }
    // With ten pages left and room for five, the doubling accepts 1, 2 and 4 and refuses 8;
    // bisection then refuses 6 and accepts 5, ending at lo 5, hi 6. This relies on size growing
    // with the page count.
    while (!whole_rest && hi - lo >= 2) {
      size_t mid = (lo + hi) / 2;
      Bytes trial = maker.make(start, mid);
      if (trial.size() <= max_bytes) {
        best = std::move(trial);
        lo = mid;
      } else {
        hi = mid;
      }
    }
    SplitBySizePart part;
    part.first_page = static_cast<uint32_t>(start + 1);
    if (lo >= 1) {
      part.last_page = static_cast<uint32_t>(start + lo);
      part.bytes = std::move(best);
    } else {
      // An oversized page still gets its own part, so start moves on by at least one page and the
      // outer loop ends.
      part.last_page = part.first_page;
      part.bytes = std::move(single);
      part.oversized = true;
      result.oversized_pages.push_back(part.first_page);
    }
    start = part.last_page;
    result.parts.push_back(std::move(part));
    if (progress) progress(static_cast<uint32_t>(start), static_cast<uint32_t>(total));
  }
  return result;
}

SplitBySizeResult split_by_size(std::string_view input, uint64_t max_bytes) {
  return split_by_size_with_progress(input, max_bytes, {});
}

// Reports page ranges and byte sizes, not the bytes of the parts. Page numbers are 1-based and
// both ends are inclusive.
std::string SplitBySizeResult::to_json() const {
  using pdf_info::json_field_num;
  std::string out = "{";
  json_field_num(out, "totalPages", true, total_pages);
  json_field_num(out, "partCount", false, static_cast<double>(parts.size()));
  out += ",\"oversizedPages\":[";
  for (size_t i = 0; i < oversized_pages.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(oversized_pages[i]);
  }
  out += "],\"parts\":[";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += ',';
    out += '{';
    json_field_num(out, "start", true, parts[i].first_page);
    json_field_num(out, "end", false, parts[i].last_page);
    json_field_num(out, "size", false, static_cast<double>(parts[i].bytes.size()));
    out += parts[i].oversized ? ",\"oversized\":true}" : ",\"oversized\":false}";
  }
  out += "]}";
  return out;
}

}  // namespace pdfcore::tools::split_by_size

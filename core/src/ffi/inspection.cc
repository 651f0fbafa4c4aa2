// Entry points of the inspection tools.
#include "tools/inspection.h"

#include <fmt/format.h>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "pdfutil/text.h"

using namespace pdfcore;
using namespace pdfcore::ffi;
using tools::pdf_info::MetadataField;

namespace {

// First count refused: 2^60 pointers of 8 bytes would span 2^63 bytes, one past INT64_MAX.
constexpr size_t kMaxListCount = size_t{1} << 60;

[[noreturn]] void out_of_range(uint64_t count) {
  throw PdfCoreError::invalid_argument(fmt::format("longitud fuera de rango: {}", count));
}

}  // namespace

extern "C" {

PDFCORE_API PdfBuffer pdfcore_pdf_info(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    return Bytes(tools::pdf_info::inspect_pdf(document_arg(input, input_len)).to_json());
  }));
}

PDFCORE_API PdfBuffer pdfcore_strip_metadata(const uint8_t* input, size_t input_len,
                                             const uint8_t* const* fields, const size_t* field_lens,
                                             size_t field_count, int32_t strip_xmp) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    // Keeps two cases apart for strip_metadata: no value when the caller gave no field list, and
    // an engaged list, possibly empty, when it did.
    std::optional<std::vector<MetadataField>> chosen;
    if (fields && field_count > 0) {
      // field_lens is checked only when there are fields to read, so a caller without a list may
      // pass NULL for both.
      if (!field_lens)
        throw PdfCoreError::invalid_argument("field_lens es NULL con field_count > 0");
      if (field_count >= kMaxListCount) out_of_range(field_count);
      // Engaged before the loop, not at the first push_back, so that the single token "none"
      // yields an empty list rather than looking like a missing one.
      chosen.emplace();
      for (size_t i = 0; i < field_count; ++i) {
        if (!fields[i]) throw PdfCoreError::invalid_argument(fmt::format("fields[{}] es NULL", i));
        std::string token = bytes_to_string(fields[i], field_lens[i], fmt::format("fields[{}]", i));
        // "none" adds nothing but does not cancel its neighbours: "none" with "title" selects just
        // the title.
        if (token == "none") continue;
        auto field = tools::pdf_info::parse_metadata_field(token);
        // One unknown token fails the whole call before strip_metadata runs, so no partly stripped
        // document is returned.
        if (!field)
          throw PdfCoreError::invalid_argument(fmt::format(
              "campo de metadatos desconocido: {} (válidos: title, author, subject, keywords, "
              "creator, producer, dates, annotation-authors)",
              pdfutil::quoted(token)));
        chosen->push_back(*field);
      }
    }
    return tools::pdf_info::strip_metadata(document, chosen, strip_xmp != 0);
  }));
}

PDFCORE_API PdfBuffer pdfcore_extract_text(const uint8_t* input, size_t input_len,
                                           const uint32_t* pages, size_t page_count) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    // The list goes to pages_from_raw without a NULL or zero-count check here, unlike the required
    // page list in pdfcore_bookmarks.
    return tools::extract_text::extract_text(document, pages_from_raw(pages, page_count));
  }));
}

PDFCORE_API PdfBuffer pdfcore_bookmarks(const uint8_t* input, size_t input_len,
                                        const uint8_t* const* titles, const size_t* title_lens,
                                        const uint32_t* bookmark_pages, size_t count) {
  return finish(guarded([&] {
    if (!input) throw PdfCoreError::invalid_argument("input es NULL");
    if (!titles || !title_lens || !bookmark_pages)
      throw PdfCoreError::invalid_argument("titles, title_lens o bookmark_pages es NULL");
    if (count == 0) throw PdfCoreError::invalid_argument("count == 0");
    auto document = document_arg(input, input_len);
    // Checked before the span and the reserve below, both of which take count as it is.
    if (count >= kMaxListCount) out_of_range(count);
    auto pages = raw_u32(bookmark_pages, count);
    std::vector<tools::bookmarks::Bookmark> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      // A NULL title is refused even with length 0. The index goes into the text so the caller can
      // find the bad entry.
      if (!titles[i]) throw PdfCoreError::invalid_argument(fmt::format("titles[{}] es NULL", i));
      // Titles and pages are parallel arrays: entry i pairs titles[i] with pages[i]. The page
      // number is passed on as received.
      entries.push_back(
          {bytes_to_string(titles[i], title_lens[i], fmt::format("titles[{}]", i)), pages[i]});
    }
    return tools::bookmarks::bookmarks(document, entries);
  }));
}

PDFCORE_API PdfBuffer pdfcore_carry_annotations(const uint8_t* original, size_t original_len,
                                                const uint8_t* edited, size_t edited_len) {
  return finish(guarded([&] {
    // Checked ahead of document_arg because its default text speaks of "input", a parameter this
    // function does not have.
    if (!original || !edited) throw PdfCoreError::invalid_argument("original o edited es NULL");
    auto before = document_arg(original, original_len);
    auto after = document_arg(edited, edited_len);
    return tools::carry_annotations::carry_annotations(before, after);
  }));
}

}  // extern "C"

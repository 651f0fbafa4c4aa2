// Entry points of the page-structure tools.
#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "tools/page_tools.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

namespace {

// order and page lists that are never optional
std::span<const uint32_t> required_numbers(const uint32_t* numbers, size_t count,
                                           const char* missing_text, const uint8_t* input,
                                           size_t input_len) {
  // The input is tested before the list, so when both are missing the caller is told about the
  // input. document_arg tests it again later, but by then the list would already have been
  // reported.
  if (!input) throw PdfCoreError::invalid_argument("input es NULL");
  // The caller supplies the text so that it names its own parameter, "order" or "pages".
  if (!numbers || count == 0) throw PdfCoreError::invalid_argument(missing_text);
  check_length(input_len);
  // The span points into the caller's array; it stays valid through the tool call because the C
  // caller is blocked until the worker ends.
  return raw_u32(numbers, count);
}

}  // namespace

extern "C" {

PDFCORE_API PdfBuffer pdfcore_rotate(const uint8_t* input, size_t input_len, int32_t angle,
                                     const uint32_t* pages, size_t page_count) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    // The list may be absent as far as this function is concerned: pages_from_raw gets the pointer
    // and count unchecked, where reorder and delete_pages go through required_numbers.
    auto selection = pages_from_raw(pages, page_count);
    return tools::rotate::rotate(document, angle, selection);
  }));
}

PDFCORE_API PdfBuffer pdfcore_crop(const uint8_t* input, size_t input_len, const uint32_t* pages,
                                   size_t page_count, float llx, float lly, float urx, float ury,
                                   int32_t also_media_box) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    auto selection = pages_from_raw(pages, page_count);
    // The box is filled by position: lower left x and y, then upper right x and y. Swapping two
    // arguments would still compile.
    return tools::crop::crop(document, {llx, lly, urx, ury}, selection, also_media_box != 0);
  }));
}

PDFCORE_API PdfBuffer pdfcore_reorder(const uint8_t* input, size_t input_len, const uint32_t* order,
                                      size_t order_len) {
  return finish(guarded([&] {
    auto numbers = required_numbers(order, order_len, "order es NULL o vacío", input, input_len);
    return tools::reorder::reorder(document_arg(input, input_len), numbers);
  }));
}

PDFCORE_API PdfBuffer pdfcore_delete_pages(const uint8_t* input, size_t input_len,
                                           const uint32_t* pages, size_t page_count) {
  return finish(guarded([&] {
    auto numbers = required_numbers(pages, page_count, "pages es NULL o vacío", input, input_len);
    return tools::delete_pages::delete_pages(document_arg(input, input_len), numbers);
  }));
}

PDFCORE_API PdfBuffer pdfcore_split(const uint8_t* input, size_t input_len, uint32_t from_page,
                                    uint32_t to_page) {
  return finish(guarded(
      [&] { return tools::split::split(document_arg(input, input_len), from_page, to_page); }));
}

PDFCORE_API PdfBuffer pdfcore_merge(const uint8_t* const* inputs, const size_t* lens,
                                    size_t count) {
  return finish(guarded([&] {
    if (!inputs || !lens) throw PdfCoreError::invalid_argument("inputs o lens es NULL");
    if (count == 0) throw PdfCoreError::invalid_argument("count == 0");
    // Same bound as for the other pointer arrays: 2^60 entries of 8 bytes pass INT64_MAX by one.
    // It must precede the reserve.
    if (count >= (size_t{1} << 60))
      throw PdfCoreError::invalid_argument("longitud fuera de rango: " + std::to_string(count));
    std::vector<std::string_view> documents;
    documents.reserve(count);
    // Views are gathered in argument order without copying the documents. The message is built for
    // each index up front, so a NULL at index 2 gives "inputs[2] es NULL"; its temporary string
    // lives until push_back returns, which covers the document_arg call that uses it.
    for (size_t i = 0; i < count; ++i)
      documents.push_back(
          document_arg(inputs[i], lens[i], ("inputs[" + std::to_string(i) + "] es NULL").c_str()));
    return tools::merge::merge(documents);
  }));
}

}  // extern "C"

// Arbitrary bytes as a document, through every tool that takes one.
#include <pdfcore.h>

#include <cstddef>
#include <cstdint>

#include "sound_inputs.h"

namespace {

void drop(PdfBuffer buffer) { pdfcore_buffer_free(buffer); }

const uint8_t* bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

}  // namespace

// No result is checked, since arbitrary input may rightly be refused: a fault shows as a crash or
// a sanitizer report. Each call gets the original bytes, not the output of the call before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t first[] = {1};
  uint32_t order[] = {1, 2};
  drop(pdfcore_rotate(data, size, 90, nullptr, 0));
  drop(pdfcore_crop(data, size, first, 1, 10, 10, 100, 100, 1));
  drop(pdfcore_reorder(data, size, order, 2));
  drop(pdfcore_delete_pages(data, size, first, 1));
  drop(pdfcore_split(data, size, 1, 1));
  drop(pdfcore_compress(data, size));
  // The input is merged with itself, so both sides carry the same object numbers and resource
  // names.
  const uint8_t* inputs[] = {data, data};
  size_t lens[] = {size, size};
  drop(pdfcore_merge(inputs, lens, 2));
  // Zeroed so that the drop below reads a known value even if the call leaves it unwritten;
  // `flattened` is zeroed for the same reason.
  PdfBuffer report{};
  pdfcore_buffer_list_free(pdfcore_split_by_size(data, size, 4000, &report));
  drop(report);
  // Both placeholders plus multi-byte UTF-8 characters. The array's size counts the closing NUL,
  // hence the - 1 in the calls.
  const uint8_t text[] = "{page} / {total} \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE4\xB8\xAD";
  drop(pdfcore_page_numbers(data, size, text, sizeof text - 1, 4, 10, nullptr, 0));
  // The second text is the first 6 bytes of the same array, "{page}".
  drop(pdfcore_header_footer(data, size, text, sizeof text - 1, 0, text, 6, 2, 9, nullptr, 0));
  drop(pdfcore_watermark(data, size, text, sizeof text - 1, 40, 0.3f, 0, 0, nullptr, 0));
  drop(pdfcore_sanitize(data, size, 0));
  drop(pdfcore_sanitize(data, size, 1));
  drop(pdfcore_inspect_active_content(data, size));
  drop(pdfcore_remove_annotations(data, size, 1, 1, 0, 1));
  drop(pdfcore_count_annotations(data, size));
  PdfBuffer flattened{};
  drop(pdfcore_flatten(data, size, 1, 1, &flattened));
  drop(flattened);
  drop(pdfcore_count_flatten_targets(data, size));
  drop(pdfcore_read_page_sizes(data, size));
  // As the base and as the overlay; an overlay brings its layers along.
  const size_t plain_len = sizeof fuzz::kPlainDocument - 1;
  drop(pdfcore_overlay(data, size, bytes(fuzz::kPlainDocument), plain_len, 0, 0.5f, 0, 3, 1,
                       nullptr));
  drop(pdfcore_overlay(bytes(fuzz::kPlainDocument), plain_len, data, size, 1, 1, 1, 0, 0, nullptr));
  drop(pdfcore_sign(data, size, fuzz::kTinyPng, sizeof fuzz::kTinyPng, 1, 10, 10, 40, 20));
  // Passed with length 5, which leaves out the closing NUL.
  const uint8_t password[] = "clave";
  drop(pdfcore_protect(data, size, password, 5, nullptr, 0));
  return 0;
}
